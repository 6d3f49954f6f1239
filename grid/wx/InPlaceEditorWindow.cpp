/*
 * Gives the grid's in-place editors their shared window behaviour: key translation, caret
 * placement after a click, deferred teardown, double-click forwarding and a context menu for their
 * text controls. The menu's entries come from EditContextMenu. Each captioned command is bound on
 * the text control twice: once to keep its enabled state current through update-UI events computed
 * by AbilitiesOf, and once to run the matching wxTextCtrl operation. Teardown and double-click
 * notices are posted with CallAfter on the list, so they run after the current event has finished.
 */
#include "grid/wx/InPlaceEditorWindow.h"

#include <wx/clipbrd.h>
#include <wx/utils.h>

#include "grid/GfxToolbar.h"
#include "grid/InPlaceEditors.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GfxPopupMenu.h"
#include "grid/wx/GridText.h"
#include "platform/wx/WxText.h"
#include "resources/Commands.h"

namespace zorvex {

namespace {

// The three abilities are undo from the control, a non-empty selection (from != to), and pasting,
// which needs an editable control and text on the clipboard. If the clipboard cannot be opened,
// pasting counts as unavailable.
EditAbilities AbilitiesOf(wxTextCtrl& edit) {
    long from = 0, to = 0;
    edit.GetSelection(&from, &to);
    bool clipboard = false;
    if (wxTheClipboard->Open()) {
        clipboard = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
        wxTheClipboard->Close();
    }
    return EditAbilities{edit.CanUndo(), from != to, edit.IsEditable() && clipboard};
}

void ShowEditContextMenu(wxTextCtrl& edit, wxPoint screen) {
    if (screen == wxDefaultPosition) {
        // From the keyboard: at the caret's line, left of the editor.
        screen = edit.ClientToScreen(wxPoint(0, edit.GetClientSize().y));
    }
    // The menu is built anew each time it is shown.
    CGfxPopupMenu menu;
    BuildEditContextMenu(menu, edit);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, &edit);
}

}  // namespace

// Backspace, Tab and Escape are matched here because VirtualKeyFromWx returns 0 for all three.
int EditorKeyFromWx(int wxKeyCode) {
    switch (wxKeyCode) {
    case WXK_BACK: return kKeyBack;
    case WXK_TAB: return kKeyTab;
    case WXK_ESCAPE: return kKeyEscape;
    default: return VirtualKeyFromWx(wxKeyCode);
    }
}

void PlaceCaretAtMouse(wxTextCtrl& edit) {
    long position = 0;
    wxPoint mouse = edit.ScreenToClient(wxGetMousePosition());
    // If the mouse is over no text position (wxTE_HT_UNKNOWN), the caret stays where it was.
    if (edit.HitTest(mouse, &position) != wxTE_HT_UNKNOWN) edit.SetInsertionPoint(position);
}

void RetireEditor(wxWindow* editor, CGfxListCtrl* list, int navigate, int item, int subItem) {
    // Hiding takes effect at once, but destruction waits for a posted call because this may run
    // inside the editor's own handler. The list then navigates only after the editor is gone, and
    // only for navigate >= 0, so the default -1 just closes the editor.
    editor->Hide();
    list->CallAfter([editor, list, navigate, item, subItem] {
        editor->Destroy();
        if (navigate >= 0) list->OnEditNavigate(navigate, item, subItem);
    });
}

void ForwardDoubleClick(wxMouseEvent& event, CGfxListCtrl* list, bool toParent) {
    event.Skip();  // the editor's own double click first
    // With toParent false, nullptr is passed as the target window.
    list->CallAfter([list, toParent] { list->SendDoubleClickNotify(toParent ? list->GetParent() : nullptr); });
}

void BuildEditContextMenu(CGfxPopupMenu& menu, wxTextCtrl& edit) {
    menu.CreatePopupMenu();
    for (const EditMenuItem& item : EditContextMenu()) {
        // Entries without a caption become separators.
        if (item.caption) {
            menu.Menu().AppendMenu(0, item.command, item.caption);
        } else {
            menu.Menu().AppendMenu(MF_SEPARATOR);
        }
    }
    menu.AddToolBar(IDR_GFX_TOOLBAR);
    menu.RemapMenu(&menu.Menu());
    menu.EnableMenuItems(&menu.Menu(), &edit);
}

void AttachEditContextMenu(wxTextCtrl& edit) {
    wxTextCtrl* control = &edit;
    edit.Bind(wxEVT_CONTEXT_MENU,
              [control](wxContextMenuEvent& event) { ShowEditContextMenu(*control, event.GetPosition()); });
    // Separators get no handlers. Each Bind is limited to its own command id, so the lambdas never
    // see other commands.
    for (const EditMenuItem& item : EditContextMenu()) {
        if (!item.caption) continue;
        const int command = item.command;
        edit.Bind(
            wxEVT_UPDATE_UI,
            [control, command](wxUpdateUIEvent& event) {
                event.Enable(EditCommandEnabled(command, AbilitiesOf(*control)));
            },
            command);
        edit.Bind(
            wxEVT_MENU,
            [control, command](wxCommandEvent&) {
                // Commands without a case here do nothing when chosen.
                switch (command) {
                case ID_EDIT_UNDO: control->Undo(); break;
                case ID_EDIT_CUT: control->Cut(); break;
                case ID_EDIT_COPY: control->Copy(); break;
                case ID_EDIT_PASTE: control->Paste(); break;
                default: break;
                }
            },
            command);
    }
}

bool ContextMenuKey(wxKeyEvent& event, wxTextCtrl& edit) {
    const int key = event.GetKeyCode();
    // Only the menu key, or Shift+F10 with no other modifier, qualifies. Any other key returns
    // false so the caller handles it normally.
    if (key != WXK_MENU && !(key == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT)) return false;
    ShowEditContextMenu(edit, wxDefaultPosition);
    return true;
}

}  // namespace zorvex
