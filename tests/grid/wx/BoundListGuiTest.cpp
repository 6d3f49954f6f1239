// A list bound to a record set on a temporary SQLite file, driven with real
// clicks and keys: a header click sorts through the record set, a drop-list
// cell edits through the combo editor into the file.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "grid/TempDatabase.h"
#include "grid/wx/FocusedCombo.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxInCombo.h"
#include "grid/wx/GfxListCtrl.h"
#include "platform/DialogMessageBox.h"
#include "platform/wx/WxText.h"
#include "support/wx/GuiTestSupport.h"

// A namespace of its own: test sources are built in unity batches.
namespace bound_list_gui {

using namespace zorvex::gui_test;

constexpr const char* kCrew =
    "CREATE TABLE Crew(Name TEXT, Age INTEGER, Active BOOLEAN, Team INTEGER);"
    "INSERT INTO Crew VALUES('Ann', 41, 1, 2), ('Carl', 29, 0, 1), ('Bob', 35, 1, 1), ('Dora', 52, 0, 2);"
    "CREATE TABLE Teams(Id INTEGER, Name TEXT);"
    "INSERT INTO Teams VALUES(1, 'Red'), (2, 'Blue');";

// Column positions: 0 untitled, then one per field.
constexpr int kName = 1;
constexpr int kAge = 2;
constexpr int kActive = 3;
constexpr int kTeam = 4;

class BoundList : public wxFrame {
public:
    explicit BoundList(const std::string& path) : wxFrame(nullptr, wxID_ANY, "bound", wxPoint(0, 0), wxSize(520, 200)) {
        EXPECT_TRUE(crew.Open(path, "Crew")) << crew.GetLastError();
        EXPECT_TRUE(teams.Open(path, "Teams")) << teams.GetLastError();
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(zorvex::GridScheme::Fixed());
        list->SetSingleSelection(true);
        list->ModifyExStyle(0, GFXLS_SORT | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_FULLROWBKGND);
        list->SetRecordset(&crew);
        EXPECT_TRUE(list->InitColumnsFromRecordset());
        EXPECT_TRUE(list->SetColumnLookupByName("team", &teams, "id", "name"));
        EXPECT_TRUE(list->LoadRecordset());
        Show();
    }
    std::string Cell(int row, int position) const {
        std::string text;
        list->GetCellText(row, position, text);
        return text;
    }
    std::string Column(int position) const {
        std::string texts;
        for (int r = 0; r < list->GetItemCount(); ++r) texts += Cell(r, position) + ";";
        return texts;
    }
    CGfxInCombo* Combo() const { return FocusedCombo(); }

    CRecordset crew, teams;
    CGfxListCtrl* list;
};

void ClickAt(wxWindow& window, const wxPoint& client) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.ClientToScreen(client));
    SyncWithServer();
    mouse.MouseClick();
    SyncWithServer();
}

void ClickHeader(CGfxListCtrl& list, int position) {
    wxRect cell;
    ASSERT_TRUE(list.GetCellRect(0, position, cell));
    ClickAt(*list.GetHeaderCtrl(), wxPoint(cell.x + cell.width / 2, list.GetHeaderCtrl()->GetSize().y / 2));
}

void ClickCell(CGfxListCtrl& list, int row, int position) {
    wxRect cell;
    ASSERT_TRUE(list.GetCellRect(row, position, cell));
    ClickAt(list, cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
}

// A value of the file as it stands, read afresh.
std::string Stored(const std::string& path, const std::string& name, const char* field) {
    CRecordset check;
    if (!check.Open(path, "Crew") || !check.FindFirst(0, name)) return "?";
    FieldValue value;
    check.GetFieldValue(check.FindField(field), value);
    std::string text;
    FormatFieldValue(check.GetFieldInfo(check.FindField(field)).type, value, text);
    return text;
}

TEST(BoundListGui, HeaderClicksSortTheRecordsAndDropListsWriteThrough) {
    TempDatabase db(kCrew);
    auto* frame = new BoundList(db.path);
    CGfxListCtrl* list = frame->list;
    FocusTopLevel(*frame);
    WaitPainted(*frame);
    ASSERT_EQ(frame->Column(kName), "Ann;Carl;Bob;Dora;");
    EXPECT_EQ(frame->Column(kTeam), "Blue;Red;Red;Blue;");

    // Bob selected; a click on "Age" sorts ascending, the next descending,
    // and the selection stays on Bob.
    ClickCell(*list, 2, kName);
    ASSERT_EQ(list->GetFirstSelected(), 2);
    ClickHeader(*list, kAge);
    ASSERT_TRUE(YieldUntil([&] { return frame->Column(kName) == "Carl;Bob;Ann;Dora;"; })) << frame->Column(kName);
    EXPECT_EQ(frame->Column(kAge), "29;35;41;52;");
    EXPECT_EQ(list->GetFirstSelected(), 1);
    ClickHeader(*list, kAge);
    ASSERT_TRUE(YieldUntil([&] { return frame->Column(kName) == "Dora;Ann;Bob;Carl;"; })) << frame->Column(kName);
    EXPECT_EQ(list->GetFirstSelected(), 2);
    EXPECT_EQ(frame->Cell(2, kName), "Bob");
    Capture(*frame, "bound-list-sorted");

    // A second click on a cell of the selected row opens its drop list
    // editor; Down picks the next choice, Enter writes it through.
    auto pickNext = [&](int position, const char* shown, const char* next) {
        ClickCell(*list, 2, position);
        ASSERT_TRUE(YieldUntil([&] { return frame->Combo() != nullptr; }));
        CGfxInCombo* combo = frame->Combo();
        EXPECT_FALSE(combo->IsEditable());
        EXPECT_EQ(combo->ShownText(), shown);
        PressKey(WXK_DOWN);
        EXPECT_EQ(combo->ShownText(), next);
        PressKey(WXK_RETURN);
        ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
        YieldUntil([&] { return frame->Cell(2, position) == next; });
        EXPECT_EQ(frame->Cell(2, position), next);
    };
    // The Boolean column offers "true" and "false".
    pickNext(kActive, "true", "false");
    EXPECT_EQ(Stored(db.path, "Bob", "Active"), "false");
    // The looked-up column shows team names and writes the key.
    pickNext(kTeam, "Red", "Blue");
    EXPECT_EQ(Stored(db.path, "Bob", "Team"), "2");
    Capture(*frame, "bound-list-edited");
    DestroyTopLevel(frame);
}

TEST(BoundListGui, FailuresOnAFileAnotherProgramLocksReachTheOwnerWithTheirReason) {
    TempDatabase db(kCrew);
    auto* frame = new BoundList(db.path);
    frame->crew.SetBusyTimeout(50);
    CGfxListCtrl* list = frame->list;
    FocusTopLevel(*frame);
    WaitPainted(*frame);
    zorvex::ScriptedMessageBoxes boxes;
    OtherProgram other(db.path);

    // A sort that cannot read the file: rows and header mark stay, a box says why.
    other.LockExclusively();
    ClickHeader(*list, kAge);
    ASSERT_TRUE(YieldUntil([&] { return !boxes.Texts().empty(); }));
    EXPECT_NE(boxes.Texts()[0].find("database is locked"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(list->GetModel().Header().SortItem(), -1);
    EXPECT_EQ(frame->Column(kName), "Ann;Carl;Bob;Dora;");
    other.Release();

    // A drop-list pick that cannot be written: the owner handles the report
    // (no box), and the cell shows what the file holds.
    std::vector<std::string> reported;
    frame->Bind(GFX_EVT_RECORDSET_ERROR,
                [&](wxCommandEvent& event) { reported.push_back(zorvex::TextFromWx(event.GetString())); });
    other.Exec("UPDATE Crew SET Active = 0 WHERE Name = 'Bob'");
    other.LockForWriting();
    ClickCell(*list, 2, kName);
    ClickCell(*list, 2, kActive);
    ASSERT_TRUE(YieldUntil([&] { return frame->Combo() != nullptr; }));
    EXPECT_EQ(frame->Combo()->ShownText(), "true");
    PressKey(WXK_DOWN);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return !reported.empty(); }));
    EXPECT_NE(reported[0].find("database is locked"), std::string::npos) << reported[0];
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(frame->Cell(2, kActive), "false");
    Capture(*frame, "bound-list-locked");
    other.Release();

    // Once the lock is gone the same click sorts.
    ClickHeader(*list, kAge);
    ASSERT_TRUE(YieldUntil([&] { return frame->Column(kName) == "Carl;Bob;Ann;Dora;"; })) << frame->Column(kName);
    EXPECT_EQ(list->GetModel().Header().SortItem(), kAge);
    DestroyTopLevel(frame);
}

}  // namespace bound_list_gui
