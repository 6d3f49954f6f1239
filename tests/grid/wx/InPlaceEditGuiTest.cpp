#include <gtest/gtest.h>

#include <map>

#include <wx/clipbrd.h>
#include <wx/frame.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GfxInEdit.h"
#include "grid/wx/GfxListCtrl.h"
#include "support/wx/ForeignSelection.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex::gui_test;

namespace {

// A sample grid: a name column and two edit columns (id 1 right-aligned),
// five rows. The owner keeps accepted texts and logs the end-of-edit requests.
class SampleGrid : public wxFrame {
public:
    SampleGrid() : wxFrame(nullptr, wxID_ANY, "in-place", wxPoint(0, 0), wxSize(420, 200)) {
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(zorvex::GridScheme::Fixed());
        list->SetSingleSelection(true);
        CGfxColumnManager* columns = list->CreateColumnManager();
        columns->DefineColumn(0, "Nome", nullptr, LVCFMT_LEFT, 100, 0);
        columns->DefineColumn(1, "Potenza", nullptr, LVCFMT_RIGHT, 90, GFXCOL_EDIT);
        columns->DefineColumn(2, "Nota", nullptr, LVCFMT_LEFT, 120, GFXCOL_EDIT);
        int shown[] = {0, 1, 2};
        columns->SetShownColumns(3, shown);
        list->SubclassHeader();
        list->ApplyColumns();
        for (int r = 0; r < 5; ++r) list->InsertItemEx(r, r + 1);
        list->SetCellInfoCallback([this](CGfxCellInfo* info) {
            if (info->m_nKind != GFXCELL_ENDEDIT) return false;
            ended.push_back(info->m_strText);
            return info->m_strText != "no";
        });
        Bind(GFX_EVT_GETDISPINFO, [this](CGfxDispInfoEvent& event) {
            event.SetText("c" + std::to_string(event.GetItemData()) + "." +
                          std::to_string(list->GetColumnId(event.GetSubItem())));
        });
        Show();
    }
    CGfxInEdit* Editor() const { return dynamic_cast<CGfxInEdit*>(wxWindow::FindFocus()); }
    // Gives the grid the keyboard with row 1 and `column` current, shown.
    void FocusCell(int column) {
        FocusTopLevel(*this);
        list->SetFocus();
        list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list->GetModel().SetCurColumn(column);
        WaitPainted(*this);
    }

    CGfxListCtrl* list;
    std::vector<std::string> ended;
};

void Type(const char* text) {
    for (const char* p = text; *p; ++p) PressKey(*p);
}

TEST(InPlaceEditGui, TypedTextIsCommittedWithEnterAndTabMovesOn) {
    auto* grid = new SampleGrid;
    CGfxListCtrl* list = grid->list;
    grid->FocusCell(1);

    PressKey(WXK_RETURN);  // GFXLS_ENTEREDIT: the current cell's editor
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() != nullptr; }));
    CGfxInEdit* edit = grid->Editor();
    EXPECT_EQ(edit->GetValue(), "c2.1");
    EXPECT_TRUE(edit->HasFlag(wxTE_RIGHT));
    wxRect cell;
    list->GetCellRect(1, 1, cell);
    EXPECT_EQ(edit->GetPosition().x, cell.x + 6);
    Type("25w");  // replaces the selected text
    Capture(*grid, "inplace-edit-typing");
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended, (std::vector<std::string>{"25w"}));
    std::string text;
    list->GetCellText(1, 1, text);
    EXPECT_EQ(text, "25w");

    // Enter again, then Tab: the unchanged cell reports nothing and the edit
    // moves on to the next editable cell of the row.
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() != nullptr; }));
    PressKey(WXK_TAB);
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() && grid->Editor()->GetSubItem() == 2; }));
    EXPECT_EQ(grid->ended.size(), 1u);
    EXPECT_EQ(list->GetCurColumn(), 2);
    // A refused text: the cell shows the owner's text again. Escape cancels.
    Type("no");
    PressKey(WXK_TAB);  // to row 2, column 1
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() && grid->Editor()->GetItem() == 2; }));
    list->GetCellText(1, 2, text);
    EXPECT_EQ(text, "c2.2");
    Type("x");
    PressKey(WXK_ESCAPE);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended, (std::vector<std::string>{"25w", "no"}));
    EXPECT_EQ(list->GetFirstSelected(), 2);

    // A paste keeps control characters out, with Ctrl+V as with the menu.
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() != nullptr; }));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(
        new wxTextDataObject(wxString::FromUTF8("a\x01"
                                                "b\x7f\tc\r\n")));
    wxTheClipboard->Close();
    PressKey('v', wxMOD_CONTROL);
    YieldUntil([&] { return grid->Editor()->GetValue() != "c2.2"; });
    EXPECT_EQ(grid->Editor()->GetValue(), "ab");  // a tab ends the pasted value
    PressKey(WXK_ESCAPE);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    grid->Destroy();
}

// While an input method composes (Ctrl+Shift+U and a code point), its keys
// are its own: Enter ends the composition and Escape drops it, neither ends
// the edit, and an arrow key does not move the editor to another cell.
TEST(InPlaceEditGui, KeysOfAnOpenCompositionStayInTheEditor) {
    auto* grid = new SampleGrid;
    CGfxListCtrl* list = grid->list;
    grid->FocusCell(2);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() != nullptr; }));
    ComposeCodePoint("43", WXK_RETURN);
    Settle();
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Editor()->GetValue(), "C");
    ComposeCodePoint("4", WXK_DOWN);
    PressKey(WXK_ESCAPE);
    Settle();
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Editor()->GetItem(), 1);
    EXPECT_EQ(grid->Editor()->GetValue(), "C");
    EXPECT_TRUE(grid->ended.empty());
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended, (std::vector<std::string>{"C"}));
    grid->Destroy();
}

// Another program's primary selection pasted with the middle button and
// text dropped on the editor: control characters stay out of the text the
// owner receives, as they do from the keys and the clipboard, and a tab or
// line break ends the pasted value.
TEST(InPlaceEditGui, MiddleClickPasteKeepsControlCharactersOut) {
    auto* grid = new SampleGrid;
    CGfxListCtrl* list = grid->list;
    grid->FocusCell(2);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->Editor() != nullptr; }));
    CGfxInEdit* edit = grid->Editor();
    ForeignPrimarySelection selection(
        "1\x01"
        "2\x7f"
        "3\t4\n5");
    ASSERT_TRUE(selection.Owned());
    EXPECT_TRUE(MiddleClick(*edit, StartOfText(*edit)));
    EXPECT_EQ(edit->GetValue(), "123c2.2");
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended, (std::vector<std::string>{"123c2.2"}));
    grid->Destroy();
}

}  // namespace
