#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/popupwin.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/FocusedCombo.h"
#include "grid/wx/GfxInCombo.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GfxPopupMenu.h"
#include "grid/wx/GridText.h"
#include "grid/wx/InPlaceEditorWindow.h"
#include "resources/Commands.h"
#include "support/wx/ForeignSelection.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex::gui_test;

namespace {

constexpr int kBaud = 1;
constexpr int kColour = 2;

// A sample grid: a name column, a baud-rate drop list and a colour
// drop-down, five rows. The owner gives the choices in its own order,
// accepts every edit and logs it.
class ComboGrid : public wxFrame {
public:
    ComboGrid() : wxFrame(nullptr, wxID_ANY, "combo", wxPoint(0, 0), wxSize(420, 260)) {
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(zorvex::GridScheme::Fixed());
        list->SetSingleSelection(true);
        CGfxColumnManager* columns = list->CreateColumnManager();
        columns->DefineColumn(0, "Nome", nullptr, LVCFMT_LEFT, 100, 0);
        columns->DefineColumn(kBaud, "Baud", nullptr, LVCFMT_LEFT, 90, GFXCOL_DROPLIST);
        columns->DefineColumn(kColour, "Colore", nullptr, LVCFMT_LEFT, 120, GFXCOL_DROPDOWN);
        int shown[] = {0, kBaud, kColour};
        columns->SetShownColumns(3, shown);
        list->SubclassHeader();
        list->ApplyColumns();
        for (int r = 0; r < 5; ++r) list->InsertItemEx(r, r + 1);
        list->SetCellInfoCallback([this](CGfxCellInfo* info) {
            if (info->m_nKind == GFXCELL_CHOICES) {
                *info->m_pChoices = info->m_nColumn == kBaud
                                        ? std::vector<std::string>{"4800", "1200", "9600"}
                                        : std::vector<std::string>{"Red", "Blue", "Black", "Green", "Grey", "White"};
                return true;
            }
            if (info->m_nKind != GFXCELL_ENDEDIT) return false;
            ended.push_back(info->m_strText);
            return true;
        });
        Bind(GFX_EVT_GETDISPINFO, [this](CGfxDispInfoEvent& event) {
            const int column = list->GetColumnId(event.GetSubItem());
            event.SetText(column == kBaud     ? "1200"
                          : column == kColour ? "Red"
                                              : "r" + std::to_string(event.GetItemData()));
        });
        Bind(GFX_EVT_DBLCLK, [this](wxCommandEvent&) { ++doubleClicks; });
        Show();
    }
    CGfxInCombo* Combo() const { return FocusedCombo(); }
    // Opens the editor of (row, column position) with Enter.
    CGfxInCombo* Open(int row, int position) {
        list->SetFocus();
        list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list->GetModel().SetCurColumn(position);
        PressKey(WXK_RETURN);
        YieldUntil([this] { return Combo() != nullptr; });
        return Combo();
    }
    std::string Cell(int row, int position) const {
        std::string text;
        list->GetCellText(row, position, text);
        return text;
    }

    CGfxListCtrl* list;
    std::vector<std::string> ended;
    int doubleClicks = 0;
};

void TypeText(const char* text) {
    for (const char* p = text; *p; ++p) PressKey(*p);
}

std::pair<long, long> Selection(wxTextCtrl& edit) {
    long from = 0, to = 0;
    edit.GetSelection(&from, &to);
    return {from, to};
}

void ClickAt(wxWindow& window, const wxPoint& client, int button = wxMOUSE_BTN_LEFT) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.ClientToScreen(client));
    SyncWithServer();
    mouse.MouseClick(button);
    SyncWithServer();
}

TEST(ComboEditGui, DropDownCompletesDropListPicksAndTabMovesOn) {
    auto* grid = new ComboGrid;
    CGfxListCtrl* list = grid->list;
    FocusTopLevel(*grid);
    WaitPainted(*grid);

    CGfxInCombo* combo = grid->Open(1, 2);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->IsEditable());
    CGfxInComboEdit* edit = combo->EditPart();
    EXPECT_EQ(edit->GetValue(), "Red");
    EXPECT_EQ(combo->CurSel(), 0);
    wxRect cell;
    list->GetCellRect(1, 2, cell);
    EXPECT_EQ(combo->GetPosition().x, cell.x + 6);

    // A typed prefix completes to the first choice it starts (case ignored),
    // the completed tail selected so that typing goes on over it.
    PressKey(WXK_HOME);
    PressKey(WXK_END, wxMOD_SHIFT);
    TypeText("b");
    EXPECT_EQ(edit->GetValue(), "Blue");
    EXPECT_EQ(Selection(*edit), std::make_pair(1L, 4L));
    TypeText("la");
    EXPECT_EQ(edit->GetValue(), "Black");
    EXPECT_EQ(Selection(*edit), std::make_pair(3L, 5L));
    PressKey(WXK_BACK);  // takes the tail away without completing again
    EXPECT_EQ(edit->GetValue(), "Bla");
    TypeText("c");
    EXPECT_EQ(edit->GetValue(), "Black");
    EXPECT_EQ(combo->CurSel(), 0) << "completion leaves the current choice";
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended, std::vector<std::string>{"Black"});
    EXPECT_EQ(grid->Cell(1, 2), "Black");

    // The button opens the drop list below the cell, sorted, on the shown
    // text; a click on an entry takes it, the edit goes on.
    combo = grid->Open(1, 2);
    ASSERT_NE(combo, nullptr);
    const wxSize size = combo->GetSize();
    ClickAt(*combo, wxPoint(size.x - 4, size.y / 2));
    ASSERT_TRUE(YieldUntil([&] { return combo->DropList() && wxWindow::FindFocus() == combo->DropList(); }));
    CGfxInComboList* drop = combo->DropList();
    EXPECT_EQ(drop->Entries(), (std::vector<std::string>{"Black", "Blue", "Green", "Grey", "Red", "White"}));
    EXPECT_EQ(drop->GetSelection(), 0);
    const int entry = list->GetTextExtent("X").y + 3;
    EXPECT_EQ(drop->GetSize().y, zorvex::DropListHeight(6, entry));
    EXPECT_EQ(drop->GetPosition(), wxPoint(combo->GetPosition().x, combo->GetRect().GetBottom() + 1));
    Capture(*grid, "combo-drop-list-open");
    ClickAt(*drop, wxPoint(10, entry * 4 + entry / 2));  // "Red"
    ASSERT_TRUE(YieldUntil([&] { return combo->DropList() == nullptr && combo->ShownText() == "Red"; }));
    EXPECT_EQ(combo->CurSel(), 0) << "the owner's position of Red, not the drop list's";
    EXPECT_TRUE(grid->ended.size() == 1) << "nothing committed yet";
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == combo->EditPart(); }));
    // Up and Down step in the owner's order; Tab commits and moves on to
    // the next editable cell: the drop list of the next row.
    PressKey(WXK_UP);
    EXPECT_EQ(combo->ShownText(), "Red") << "nothing before the first choice";
    PressKey(WXK_DOWN);
    EXPECT_EQ(combo->ShownText(), "Blue");
    PressKey(WXK_TAB);
    ASSERT_TRUE(YieldUntil([&] { return grid->Combo() && grid->Combo()->GetItem() == 2; }));
    EXPECT_EQ(grid->ended, (std::vector<std::string>{"Black", "Blue"}));
    EXPECT_EQ(grid->Cell(1, 2), "Blue");
    combo = grid->Combo();
    EXPECT_FALSE(combo->IsEditable());
    EXPECT_EQ(combo->GetSubItem(), 1);
    EXPECT_EQ(list->GetFirstSelected(), 2);

    // The drop list's first-letter search: a repeated letter stays; Escape
    // reports nothing.
    EXPECT_EQ(combo->ShownText(), "1200");
    TypeText("9");
    EXPECT_EQ(combo->StaticPart()->GetText(), "9600");
    TypeText("9");
    EXPECT_EQ(combo->ShownText(), "9600");
    TypeText("4");
    EXPECT_EQ(combo->ShownText(), "4800");
    Capture(*grid, "combo-drop-list-typed");
    PressKey(WXK_ESCAPE);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended.size(), 2u);
    EXPECT_EQ(grid->Cell(2, 1), "1200");

    // Enter with the starting choice shown reports nothing; a picked one is
    // committed.
    combo = grid->Open(2, 1);
    ASSERT_NE(combo, nullptr);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->ended.size(), 2u);
    combo = grid->Open(2, 1);
    ASSERT_NE(combo, nullptr);
    PressKey(WXK_DOWN);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == list; }));
    Settle();
    EXPECT_EQ(grid->Cell(2, 1), "9600");

    // A click elsewhere in the list commits, also with the drop list open.
    combo = grid->Open(3, 2);
    ASSERT_NE(combo, nullptr);
    PressKey(WXK_HOME);
    PressKey(WXK_END, wxMOD_SHIFT);
    TypeText("g");
    EXPECT_EQ(combo->ShownText(), "Green");
    ClickAt(*combo, wxPoint(combo->GetSize().x - 4, combo->GetSize().y / 2));
    ASSERT_TRUE(YieldUntil([&] { return combo->DropList() != nullptr; }));
    wxRect other;
    list->GetCellRect(0, 0, other);
    ClickAt(*list, other.GetPosition() + wxPoint(5, 5));
    ASSERT_TRUE(YieldUntil([&] { return grid->Cell(3, 2) == "Green" && grid->Combo() == nullptr; }));
    EXPECT_EQ(grid->ended.back(), "Green");

    // The window may close while a drop list is open.
    combo = grid->Open(4, 2);
    ASSERT_NE(combo, nullptr);
    ClickAt(*combo, wxPoint(combo->GetSize().x - 4, combo->GetSize().y / 2));
    ASSERT_TRUE(YieldUntil([&] { return combo->DropList() != nullptr; }));
    DestroyTopLevel(grid);
}

void ClearClipboard() {
    wxClipboardLocker locker;
    wxTheClipboard->Clear();
}

std::string ClipboardText() {
    wxClipboardLocker locker;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return "";
    return zorvex::TextFromWx(data.GetText());
}

// Presses `keys` once the context menu of `owner` is open (the menu runs
// its own event loop; a timer reaches into it).
class MenuKeys : public wxTimer {
public:
    MenuKeys(wxWindow& owner, std::vector<int> keys, const char* screenshot = nullptr)
        : m_owner(owner), m_keys(std::move(keys)), m_screenshot(screenshot) {
        Start(20);
    }
    void Notify() override {
        wxWindow* menu = nullptr;
        for (wxWindow* child : m_owner.GetChildren()) {
            if (child->IsShown() && dynamic_cast<wxPopupWindow*>(child)) menu = child;
        }
        if (!menu) return;
        Stop();
        if (m_screenshot) {
            WaitPainted(*menu);
            Capture(*wxGetTopLevelParent(&m_owner), m_screenshot);
        }
        for (int key : m_keys) PressKey(key);
    }

private:
    wxWindow& m_owner;
    std::vector<int> m_keys;
    const char* m_screenshot;
};

TEST(ComboEditGui, ContextMenuOfTheTextPartCopiesAndPastes) {
    auto* grid = new ComboGrid;
    FocusTopLevel(*grid);
    WaitPainted(*grid);
    CGfxInCombo* combo = grid->Open(0, 2);
    ASSERT_NE(combo, nullptr);
    CGfxInComboEdit* edit = combo->EditPart();

    // Enabling: nothing to undo, no selection and nothing to paste grey
    // their items.
    ClearClipboard();
    edit->ChangeValue("Red");
    edit->SetInsertionPointEnd();
    struct Expect {
        int command;
        bool enabled;
    };
    auto check = [&](std::initializer_list<Expect> expected, const char* when) {
        CGfxPopupMenu menu;
        zorvex::BuildEditContextMenu(menu, *edit);
        const zorvex::GfxMenu& items = menu.Menu();
        ASSERT_EQ(items.GetMenuItemCount(), 5);
        for (const Expect& e : expected) {
            int position = 0;
            while (items.GetMenuItemID(position) != e.command) ++position;
            EXPECT_EQ(!(items.GetMenuState(position) & MF_GRAYED), e.enabled) << when << " " << e.command;
        }
    };
    check({{ID_EDIT_UNDO, false}, {ID_EDIT_CUT, false}, {ID_EDIT_COPY, false}, {ID_EDIT_PASTE, false}},
          "caret only, empty clipboard");
    edit->SetSelection(0, 2);
    check({{ID_EDIT_CUT, true}, {ID_EDIT_COPY, true}}, "a selection");

    // The menu key opens the menu; "&Copia" copies the selection.
    PressKey(WXK_HOME);
    PressKey(WXK_END, wxMOD_SHIFT);
    {
        MenuKeys keys(*edit, {WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN}, "combo-context-menu");  // to "&Copia"
        PressKey(WXK_F10, wxMOD_SHIFT);
    }
    ASSERT_TRUE(YieldUntil([] { return ClipboardText() == "Red"; }));
    check({{ID_EDIT_PASTE, true}}, "text on the clipboard");

    // A right click opens it too; "&Incolla" pastes at the caret.
    PressKey(WXK_END);
    {
        MenuKeys keys(*edit, {WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN});  // to "&Incolla"
        ClickAt(*edit, wxPoint(edit->GetSize().x - 10, edit->GetSize().y / 2), wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(YieldUntil([&] { return !keys.IsRunning(); }));
    }
    ASSERT_TRUE(YieldUntil([&] { return edit->GetValue() == "RedRed"; }));
    EXPECT_EQ(wxWindow::FindFocus(), edit) << "the edit goes on";

    // A double click in the text part reaches the list's owner.
    wxUIActionSimulator mouse;
    mouse.MouseMove(edit->ClientToScreen(wxPoint(10, edit->GetSize().y / 2)));
    SyncWithServer();
    mouse.MouseDblClick();
    ASSERT_TRUE(YieldUntil([&] { return grid->doubleClicks == 1; }));
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == grid->list; }));
    Settle();
    EXPECT_EQ(grid->ended, std::vector<std::string>{"RedRed"});
    grid->Destroy();
}

// Another program's primary selection pasted with the middle button into
// the drop-down's text part: control characters stay out of the text the
// owner receives, and a tab or line break ends the pasted value.
TEST(ComboEditGui, MiddleClickPasteIntoTheTextPartKeepsControlCharactersOut) {
    auto* grid = new ComboGrid;
    FocusTopLevel(*grid);
    WaitPainted(*grid);
    CGfxInCombo* combo = grid->Open(1, 2);
    ASSERT_NE(combo, nullptr);
    CGfxInComboEdit* edit = combo->EditPart();
    ASSERT_NE(edit, nullptr);
    ForeignPrimarySelection selection(
        "1\x01"
        "2\x7f"
        "3\t4\n5");
    ASSERT_TRUE(selection.Owned());
    EXPECT_TRUE(MiddleClick(*edit, StartOfText(*edit)));  // pasted at the caret
    EXPECT_EQ(edit->GetValue(), "Red123");
    EXPECT_EQ(edit->GetInsertionPoint(), 6);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([grid] { return wxWindow::FindFocus() == grid->list; }));
    Settle();
    EXPECT_EQ(grid->ended, (std::vector<std::string>{"Red123"}));
    grid->Destroy();
}

}  // namespace
