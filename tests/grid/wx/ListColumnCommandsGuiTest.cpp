// The list's column commands from the header's menu, and a list bound to a
// record set on a temporary SQLite file, driven with real mouse and keys.
#include <gtest/gtest.h>

#include <memory>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "grid/GfxColumnDialogs.h"
#include "grid/TempDatabase.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxInEdit.h"
#include "grid/wx/GfxListCtrl.h"
#include "platform/NumText.h"
#include "platform/wx/WxDialogHost.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using namespace zorvex::gui_test;

namespace {

// A 640 by 420 frame at the screen's origin whose list fills the client area; it is made the top
// window and shown at once, so the mouse and key presses below land on it.
class ListFrame : public wxFrame {
public:
    ListFrame() : wxFrame(nullptr, wxID_ANY, "columns", wxPoint(0, 0), wxSize(640, 420)) {
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(GridScheme::Fixed());
        list->SetSingleSelection(true);
        wxTheApp->SetTopWindow(this);
        Show();
    }
    CGfxListCtrl* list;
};

// Reads the header text of each column from the list's model, in the order the list shows them.
std::vector<std::string> Headers(const CGfxListCtrl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetColumnCount(); ++i) out.push_back(list.GetModel().GetColumn(i).text);
    return out;
}

// Sends an update-UI event for `id` through the list's own handler chain, as a menu does before it
// opens, and reports whether the handlers left the command enabled.
bool CommandEnabled(CGfxListCtrl& list, int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(&list);
    list.ProcessWindowEvent(event);
    return event.GetEnabled();
}

// Presses `keys` once a popup menu holds the mouse: it runs a loop of its own.
class KeysForPopup {
public:
    // The timer polls every 20 ms until some window holds the mouse capture, which the open popup
    // does. It stops before pressing the keys, so they go to the menu once only.
    explicit KeysForPopup(std::vector<int> keys) : m_keys(std::move(keys)) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            wxWindow* menu = wxWindow::GetCapture();
            if (!menu) return;
            m_timer.Stop();
            Capture(*menu, "header-menu");
            for (int key : m_keys) PressKey(key);
        });
        m_timer.Start(20);
    }

private:
    std::vector<int> m_keys;
    wxTimer m_timer;
};

// Syncing with the display server after the move makes the pointer arrive before the button goes
// down. Syncing after the click lets the click be handled before the test goes on.
void ClickAt(const wxPoint& screen, int button) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    SyncWithServer();
    mouse.MouseClick(button);
    SyncWithServer();
}

// Four columns are defined but only three are shown, so Notes is the one entry the customize
// dialog offers as free.
TEST(ListColumnCommandsGui, CustomizeFromTheHeaderMenuAddsAColumnToTheHeader) {
    auto* frame = new ListFrame;
    CGfxListCtrl* list = frame->list;
    CGfxColumnManager* columns = list->CreateColumnManager();
    columns->DefineColumn(0, "No.", nullptr, LVCFMT_LEFT, 50, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH);
    columns->DefineColumn(1, "Name", nullptr, LVCFMT_LEFT, 140, GFXCOL_EDIT);
    columns->DefineColumn(2, "Age", nullptr, LVCFMT_RIGHT, 60, GFXCOL_NUMERIC);
    columns->DefineColumn(3, "Notes", nullptr, LVCFMT_LEFT, 160, 0);
    columns->SetShownColumns({0, 1, 2});
    list->ApplyColumns();
    for (int r = 0; r < 8; ++r) list->InsertItemEx(r, r + 1);
    list->EnableHeaderMenu(true);
    FocusTopLevel(*frame);
    // With a column manager and the header menu on, both commands are enabled; the bound list
    // below has them disabled.
    EXPECT_TRUE(CommandEnabled(*list, ID_GFX_CUSTOMIZE_COLUMNS));
    EXPECT_TRUE(CommandEnabled(*list, ID_GFX_FORMAT_COLUMN));

    // The host catches the next dialog and runs the lambda on it; `ran` shows that the dialog
    // really opened.
    WxDialogHost host;
    bool ran = false;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        ran = true;
        EXPECT_EQ(d.Controls().GetCount(kFreeColumnsList), 1);
        d.Controls().SetSel(kFreeColumnsList, 0, true);  // Notes
        FocusTopLevel(window);
        // Alt+A presses the Add button by its mnemonic, moving the selected Notes entry over.
        PressKey('a', wxMOD_ALT);  // &ADD->
        EXPECT_EQ(d.Controls().GetCount(kShownColumnsList), 3);
        EXPECT_GT(Capture(*frame, "customize-over-grid"), 3u);
        d.Controls().SetFocus(kShownColumnsList);
        // Return in the shown list confirms the dialog and hands the new column set back to the
        // list.
        PressKey(WXK_RETURN);
    });
    // The keys must be armed before the click, because the popup's own loop blocks inside the
    // click until the menu closes.
    KeysForPopup keys({WXK_DOWN, WXK_RETURN});  // the first item: customise
    // The point is 80 px into the header and 5 px down, which lies past the 50 px No. column and
    // inside the header strip.
    ClickAt(list->GetHeaderCtrl()->GetScreenRect().GetPosition() + wxPoint(80, 5), wxMOUSE_BTN_RIGHT);
    // Pumps events until the dialog has run and the list carries the fourth column.
    ASSERT_TRUE(YieldUntil([&] { return ran && list->GetColumnCount() == 4; }));
    // Column 0 leads once; the shown list's order follows.
    EXPECT_EQ(Headers(*list), (std::vector<std::string>{"No.", "Age", "Name", "Notes"}));
    EXPECT_EQ(columns->GetShownIds(), (std::vector<int>{0, 2, 1, 3}));
    Capture(*frame, "customized-header");

    // Format column, the menu's second item: the width counted in characters
    // of the dialogs' font goes back to the header.
    int charsShown = -1;
    host.Expect([&](DialogDriver& d, wxDialog&) {
        EXPECT_EQ(d.Controls().GetText(kLabelEdit), "No.");
        charsShown = ClassicAtoi(d.Controls().GetText(kWidthEdit));
        d.Choose(kFormatColumnsList, 0);  // Age
        d.Type(kWidthEdit, "20");
        d.Type(kLabelEdit, "Years");
        d.Focus(kFormatColumnsList);
        d.Ok();
    });
    FocusTopLevel(*frame);  // the keys reach the menu through the focused window
    // Two Downs reach the menu's second item, Format column.
    KeysForPopup again({WXK_DOWN, WXK_DOWN, WXK_RETURN});
    ClickAt(list->GetHeaderCtrl()->GetScreenRect().GetPosition() + wxPoint(80, 5), wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(YieldUntil([&] { return list->GetModel().GetColumn(1).text == "Years"; }));
    // The width was set as 20 characters, so the pixel width divided by 20 gives one character's
    // width. With a 7 px character, Years becomes 140 px wide, and the 50 px No. column was shown
    // as 50 / 7 = 7 characters, since integer division truncates.
    const int charWidth = list->GetColumnWidth(1) / 20;
    EXPECT_GT(charWidth, 2);
    EXPECT_EQ(list->GetColumnWidth(1), 20 * charWidth);
    EXPECT_EQ(charsShown, 50 / charWidth);
    // Destroy defers the deletion to idle time.
    frame->Destroy();
}

TEST(ListColumnCommandsGui, BoundListShowsItsRecordsAndWritesAnEditThrough) {
    // The second row's name holds a doubled quote, so a stored apostrophe is read back as a single
    // one.
    TempDatabase db(
        "CREATE TABLE People(Name TEXT, Age INTEGER, Active BOOLEAN);"
        "INSERT INTO People VALUES('Ann', 41, 1), ('O''Neil', 29, 0), ('Bob', 35, 1);");
    CRecordset people;
    ASSERT_TRUE(people.Open(db.path, "People"));
    auto* frame = new ListFrame;
    CGfxListCtrl* list = frame->list;
    list->CreateColumnManager();
    EXPECT_TRUE(list->SetRecordset(&people));
    ASSERT_TRUE(list->InitColumnsFromRecordset());
    ASSERT_TRUE(list->LoadRecordset());
    // A leading column with an empty header comes before the table's three fields.
    EXPECT_EQ(Headers(*list), (std::vector<std::string>{"", "Name", "Age", "Active"}));
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetModel().CellText(1, 1), "O'Neil");
    // The stored 0 of the boolean column shows as "false".
    EXPECT_EQ(list->GetModel().CellText(1, 3), "false");
    // Once bound to a record set, both column commands are disabled, although a column manager
    // exists.
    EXPECT_FALSE(CommandEnabled(*list, ID_GFX_CUSTOMIZE_COLUMNS));
    EXPECT_FALSE(CommandEnabled(*list, ID_GFX_FORMAT_COLUMN));

    FocusTopLevel(*frame);
    wxRect cell;
    // Row 2, column 2 is Bob's age, 35.
    ASSERT_TRUE(list->GetCellRect(2, 2, cell));  // Bob's age
    ClickAt(list->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)), wxMOUSE_BTN_LEFT);
    PressKey(WXK_RETURN);  // the current cell's editor
    ASSERT_TRUE(YieldUntil([] { return dynamic_cast<CGfxInEdit*>(wxWindow::FindFocus()) != nullptr; }));
    EXPECT_EQ(dynamic_cast<CGfxInEdit*>(wxWindow::FindFocus())->GetValue(), "35");
    // The typed text replaces the whole old value, as the cell reads 36 afterwards and not 3536.
    PressKey('3');
    PressKey('6');
    Capture(*frame, "bound-list-editing");
    PressKey(WXK_RETURN);
    // Return commits the edit, and focus going back to the list marks the editor closed.
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    EXPECT_EQ(list->GetModel().CellText(2, 2), "36");

    // A second record set on the same file proves that the edit reached the database, not only the
    // cell. Age is field 1 there, because the list's column 0 has no field.
    CRecordset again;
    ASSERT_TRUE(again.Open(db.path, "People"));
    ASSERT_TRUE(again.SetAbsolutePosition(2));
    FieldValue age;
    ASSERT_TRUE(again.GetFieldValue(1, age));
    EXPECT_EQ(age, FieldValue::Int(36));

    // Text that is no number is refused by the record and the cell shows the record again.
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([] { return dynamic_cast<CGfxInEdit*>(wxWindow::FindFocus()) != nullptr; }));
    // The x replaces the selected 36, so the committed text is no number.
    PressKey('x');
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    EXPECT_EQ(list->GetModel().CellText(2, 2), "36");
    // The frame goes at the next idle time, after the record set.
    list->SetRecordset(nullptr);
    frame->Destroy();
}

}  // namespace
