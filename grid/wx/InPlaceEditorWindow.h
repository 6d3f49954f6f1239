// What the grid's in-place editor windows share: their key codes, where the
// caret goes when a click opened them, how an editor window leaves, its
// double click, and the Italian context menu of their text parts (whose
// pastes keep control characters out).
//
//   zorvex::AttachEditContextMenu(*textPart);       // right click, menu key
//   zorvex::RetireEditor(this, list, GFXNAV_NEXT, item, subItem);
#pragma once

#include <wx/event.h>
#include <wx/textctrl.h>

class CGfxListCtrl;
class CGfxPopupMenu;

namespace zorvex {

// The virtual key of a wx key code as the editors' tables know them (the
// grid's keys plus Backspace, Tab and Escape); 0 for others.
int EditorKeyFromWx(int wxKeyCode);

// Puts the caret of `edit` under the mouse pointer (an editor opened by a
// click continues that click).
void PlaceCaretAtMouse(wxTextCtrl& edit);

// Hides an editor window and destroys it once the current event is done;
// with a navigation code (GFXNAV_*) the list then starts the edit of the
// cell it reaches from (item, subItem).
void RetireEditor(wxWindow* editor, CGfxListCtrl* list, int navigate = -1, int item = -1, int subItem = -1);

// A double click inside an editor reaches the list's owner as the list's own
// double click, once the editor has handled it (`toParent`: to the list's
// parent window, else to its notify window).
void ForwardDoubleClick(wxMouseEvent& event, CGfxListCtrl* list, bool toParent);

// The context menu of a text part: "&Annulla", a separator, "&Taglia",
// "&Copia", "&Incolla", enabled by what `edit` can do now (undo, a
// selection, something to paste).
void BuildEditContextMenu(CGfxPopupMenu& menu, wxTextCtrl& edit);
// Binds the menu to `edit`: a right click or the menu key (also
// Shift+F10) shows it; the commands run the control's undo, cut, copy and
// paste.
void AttachEditContextMenu(wxTextCtrl& edit);
// True for the keys that open the context menu; `edit` then shows it.
bool ContextMenuKey(wxKeyEvent& event, wxTextCtrl& edit);

}  // namespace zorvex
