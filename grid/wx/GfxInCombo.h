// The combo editor: laid over one cell of a CGfxListCtrl for one edit, with
// the owner's choices. A drop list shows its choice in a static part and
// picks by first letter; a drop-down has an edit part that completes typed
// text from the choices. The button on the right opens the drop list (the
// choices sorted) below the cell. Up and Down step through the choices in
// the owner's order; Enter or a click elsewhere commits, Escape cancels, Tab,
// Shift+Tab, Left and Right end the edit and move it. It reports to the list
// once and destroys itself.
//
//   list->EditSubItemCombo(row, position, /*editable=*/true, /*byClick=*/false);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>
#include <wx/window.h>

#include "grid/GfxDefs.h"
#include "grid/InPlaceEditors.h"
#include "platform/wx/EntryTextGuard.h"
#include "platform/wx/WxText.h"

class CGfxInCombo;
class CGfxListCtrl;

// The text part of a drop-down.
class CGfxInComboEdit : public wxTextCtrl {
public:
    bool Create(CGfxInCombo* combo, const wxRect& rect);
    // Shows text the combo or its owner gives (not the user's typing).
    void ShowText(const std::string& text);

    bool m_bOpenedByClick = true;
    CGfxInCombo* m_pCombo = nullptr;
    std::string m_strLastText;   // the text when the part lost the focus
    bool m_bNoComplete = false;  // the next change is not completed

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    // Keeps control characters out, however the text arrives.
    std::unique_ptr<zorvex::EntryTextGuard> m_guard;
};

// The choice shown by a drop list.
class CGfxInComboStatic : public wxWindow {
public:
    bool Create(CGfxInCombo* combo, const wxRect& rect, const std::string& text);
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_strText; }
    bool AcceptsFocus() const override { return false; }

    CGfxInCombo* m_pCombo = nullptr;
    zorvex::ColorRef m_crText = 0;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    std::string m_strText;
};

// The open drop list: the choices sorted, below the combo, a child of the
// list control. Enter or a click takes the selected entry into the combo,
// Escape closes it unchanged; either way the combo has the focus again.
class CGfxInComboList : public wxVListBox {
public:
    CGfxInComboList(CGfxInCombo* combo, std::vector<std::string> entries, int entryHeight);
    ~CGfxInComboList() override;
    bool Create(wxWindow* list, const wxRect& rect, const wxFont& font);
    const std::vector<std::string>& Entries() const { return m_entries; }

    CGfxInCombo* m_pCombo;
    int m_nLastSel = -1;  // the selection when it lost the focus
    std::string m_strLastSel;

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void Remember();
    // The focus goes back to the combo; with `apply` the remembered entry
    // becomes the combo's text.
    void Return(bool apply);

    std::vector<std::string> m_entries;
    int m_nEntryHeight;
};

class CGfxInCombo : public wxWindow {
public:
    CGfxInCombo(int item, int subItem, const std::string& text, std::unique_ptr<std::vector<std::string>> choices,
                bool editable, bool openedByClick);
    ~CGfxInCombo() override;
    // Creates the window over `rect` (list client coordinates) as a child of
    // the list and gives it the focus.
    bool Create(long style, const wxRect& rect, CGfxListCtrl* list, int id = kGfxEditorId);

    int FindChoice(int start, const std::string& text) const { return m_choices.FindChoice(start, text); }
    int FindPrefix(int start, const std::string& text) const { return m_choices.FindPrefix(start, text); }
    std::string AutoComplete(char ch) { return m_choices.AutoComplete(ch); }
    // Makes the choice at `index` (owner's order) current and shows it;
    // nothing when there is no such choice.
    void SelectNext(int index);
    // Reports the text (nullptr: the part's) to the list when it changed
    // since the last report; nothing once the window is gone.
    void EndEdit(const std::string* text = nullptr);
    void MoveNext() { Move(GFXNAV_NEXT); }
    void MovePrev() { Move(GFXNAV_PREV); }
    void MoveLeft() { Move(GFXNAV_LEFT); }
    void MoveRight() { Move(GFXNAV_RIGHT); }
    // A choice taken from the drop list (its position there and its text).
    void OnSetSelection(int index, const std::string& text);
    void DrawButton(wxDC& dc, bool pressed);
    void InvalidateButton();

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    bool IsEditable() const { return m_bEditable; }
    int CurSel() const { return m_choices.CurSel(); }
    const zorvex::ComboChoices& Choices() const { return m_choices; }
    // The text the edit or static part shows.
    std::string ShownText() const;
    CGfxInComboEdit* EditPart() const { return m_wndEdit; }
    CGfxInComboStatic* StaticPart() const { return m_wndStatic; }
    CGfxInComboList* DropList() const { return m_wndList; }
    CGfxListCtrl* List() const { return m_pList; }

    // ---- Calls of the parts ------------------------------------------------
    // A key-down (`isChar` false) or a character for the combo's table;
    // false when the key goes its normal way.
    bool HandleKey(wxKeyEvent& event, bool isChar);
    // A click on the combo (combo client coordinates): opens or closes the
    // drop list.
    void OnButtonDown(const wxPoint& point);
    // A part (or the combo itself) lost the focus; the combo decides once
    // the focus has settled.
    void PartLostFocus(CGfxInComboEdit* editPart);
    // Closes an open drop list.
    void CloseDropList();
    // The drop list window is being destroyed.
    void DropListGone(CGfxInComboList* list);

    wxFont m_hFont;
    bool m_bFlat = true;
    zorvex::ColorRef m_crText;
    bool m_bAutoComplete = true;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OpenDropList();
    void CheckFocus(bool fromEditPart);
    zorvex::FocusTarget TargetOf(wxWindow* window) const;
    void ShowText(const std::string& text);
    void Move(int code);
    void Finish();
    zorvex::ComboLayout Layout() const;

    CGfxListCtrl* m_pList = nullptr;
    bool m_bOpenedByClick;
    bool m_bEditable;
    int m_cxButton;
    int m_nItem;
    int m_nSubItem;
    zorvex::EditCommit m_commit;
    zorvex::ComboChoices m_choices;
    CGfxInComboEdit* m_wndEdit = nullptr;
    CGfxInComboStatic* m_wndStatic = nullptr;
    CGfxInComboList* m_wndList = nullptr;
    bool m_bDone = false;
};
