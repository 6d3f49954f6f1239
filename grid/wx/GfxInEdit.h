// The in-place edit: a text editor laid over one cell of a CGfxListCtrl for
// one edit. Enter or a click elsewhere commits, Escape cancels, Tab and
// Shift+Tab move the edit to the next or previous editable cell, Up and Down
// (and Left and Right at the ends of the text) move the current cell. It
// reports to the list once and destroys itself.
#pragma once

#include <memory>
#include <string>

#include <wx/textctrl.h>

#include "grid/InPlaceEditors.h"
#include "platform/wx/EntryTextGuard.h"
#include "platform/wx/WxText.h"

class CGfxListCtrl;

class CGfxInEdit : public wxTextCtrl {
public:
    CGfxInEdit(int item, int subItem, const std::string& text, bool openedByClick);
    // Creates the window over `rect` (list client coordinates) as a child of
    // the list; `style` adds wxTE_RIGHT or wxTE_CENTRE.
    bool Create(long style, const wxRect& rect, CGfxListCtrl* list, int id = kGfxEditorId);

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    // Reports the text to the list when it changed since the last report.
    void EndEdit();

private:
    void OnCharHook(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    // Ends the edit and asks the list to move it (a GFXNAV_ code).
    void Move(int code);
    // Ends the edit (unless cancelled) and removes the window.
    void Finish();
    void Widen();
    zorvex::CaretState Caret() const;

    CGfxListCtrl* m_pList = nullptr;
    bool m_bOpenedByClick;
    int m_nItem;
    int m_nSubItem;
    zorvex::EditCommit m_commit;
    bool m_bDone = false;
    // Keeps control characters out, however the text arrives.
    std::unique_ptr<zorvex::EntryTextGuard> m_guard;
};
