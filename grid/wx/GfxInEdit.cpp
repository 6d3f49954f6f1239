/*
 * A single-line text editor laid over one cell of the list, holding the starting text in m_commit.
 * Keys go through the in-edit tables: Enter and Escape hand the focus to the list, and the
 * resulting focus loss runs Finish, which commits unless Escape was marked. Tab and arrow keys at
 * the text's edges report at once and retire with a navigation code. Each typed character is
 * followed by a deferred Widen. m_bDone makes the editor finish only once.
 */
#include "grid/wx/GfxInEdit.h"

#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GridText.h"
#include "grid/wx/InPlaceEditorWindow.h"

using zorvex::EditorKey;

CGfxInEdit::CGfxInEdit(int item, int subItem, const std::string& text, bool openedByClick)
    : m_bOpenedByClick(openedByClick), m_nItem(item), m_nSubItem(subItem), m_commit(text) {}

bool CGfxInEdit::Create(long style, const wxRect& rect, CGfxListCtrl* list, int id) {
    m_pList = list;
    if (!wxTextCtrl::Create(list, id, wxString(), rect.GetPosition(), rect.GetSize(),
                            style | wxBORDER_NONE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB)) {
        return false;
    }
    // The list's font keeps the text in step with Widen, which measures it with the list.
    SetFont(list->GetFont());
    m_guard = std::make_unique<zorvex::EntryTextGuard>(*this, *this, zorvex::WithoutControlCharacters);
    // The starting text is set through the guard as code-set text, then selected whole.
    m_guard->SetByCode(zorvex::TextToWx(m_commit.Committed()));
    Bind(wxEVT_CHAR_HOOK, &CGfxInEdit::OnCharHook, this);
    Bind(wxEVT_KEY_DOWN, &CGfxInEdit::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CGfxInEdit::OnChar, this);
    Bind(wxEVT_KILL_FOCUS, &CGfxInEdit::OnKillFocus, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { zorvex::ForwardDoubleClick(event, m_pList, false); });
    zorvex::AttachEditContextMenu(*this);
    SetFocus();
    SelectAll();
    if (m_bOpenedByClick) zorvex::PlaceCaretAtMouse(*this);
    return true;
}

// m_commit decides whether the text is reported at all, and whether it goes as a cancel with a
// null text.
void CGfxInEdit::EndEdit() {
    zorvex::EndEditNote note = m_commit.End(zorvex::TextFromWx(GetValue()));
    if (!note.send || !m_pList) return;
    m_pList->OnEndLabelEdit(m_nItem, m_nSubItem, note.cancelled ? nullptr : &note.text);
}

// The caret position, the text length and whether a selection exists let InEditKeyDown decide when
// an arrow leaves the cell.
zorvex::CaretState CGfxInEdit::Caret() const {
    long from = 0, to = 0;
    GetSelection(&from, &to);
    return {static_cast<int>(GetInsertionPoint()), static_cast<int>(GetLastPosition()), from != to};
}

void CGfxInEdit::OnCharHook(wxKeyEvent& event) {
    // The editor's keys are its own: the list and a dialog around it leave
    // them alone (they see the hook with the editor as its object).
    event.Skip();
}

void CGfxInEdit::OnKeyDown(wxKeyEvent& event) {
    if (zorvex::ContextMenuKey(event, *this)) return;
    int key = zorvex::EditorKeyFromWx(event.GetKeyCode());
    switch (zorvex::InEditKeyDown(key, Caret(), event.ControlDown())) {
    case EditorKey::MoveLeft: Move(GFXNAV_LEFT); return;
    case EditorKey::MoveRight: Move(GFXNAV_RIGHT); return;
    case EditorKey::MoveUp: Move(GFXNAV_UP); return;
    case EditorKey::MoveDown: Move(GFXNAV_DOWN); return;
    default: event.Skip(); return;
    }
}

void CGfxInEdit::OnChar(wxKeyEvent& event) {
    int code = event.GetKeyCode();
    // Enter, Escape and Tab become the table's own key constants; other codes pass through
    // unchanged.
    int ch = code == WXK_RETURN || code == WXK_NUMPAD_ENTER ? zorvex::kKeyReturn
             : code == WXK_ESCAPE                           ? zorvex::kKeyEscape
             : code == WXK_TAB                              ? zorvex::kKeyTab
                                                            : code;
    switch (zorvex::InEditChar(ch, event.ShiftDown())) {
    case EditorKey::Cancel:
        // Escape only marks the commit; the focus loss then runs Finish, which passes the mark to
        // InEditLosesFocus.
        m_commit.SetEscape();
        m_pList->SetFocus();
        return;
    case EditorKey::Commit: m_pList->SetFocus(); return;
    case EditorKey::MoveNext: Move(GFXNAV_NEXT); return;
    case EditorKey::MovePrev: Move(GFXNAV_PREV); return;
    default:
        event.Skip();
        // The control inserts the character first, and the deferred Widen then measures the new
        // text.
        CallAfter(&CGfxInEdit::Widen);
        return;
    }
}

void CGfxInEdit::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    Finish();
}

void CGfxInEdit::Finish() {
    if (m_bDone) return;
    m_bDone = true;
    if (zorvex::InEditLosesFocus(m_commit.Escaped()) == zorvex::FocusLoss::Commit) EndEdit();
    zorvex::RetireEditor(this, m_pList);
}

void CGfxInEdit::Move(int code) {
    if (m_bDone) return;
    // m_bDone is set first, so the focus loss from SetFocus below finds it and Finish does
    // nothing.
    m_bDone = true;
    EndEdit();
    m_pList->SetFocus();
    zorvex::RetireEditor(this, m_pList, code, m_nItem, m_nSubItem);
}

void CGfxInEdit::Widen() {
    if (m_bDone) return;
    int width = 0;
    m_pList->GetTextExtent(GetValue(), &width, nullptr);
    wxRect rect = GetRect();
    // wx rectangles have inclusive right and bottom edges, so 1 is added: x 10 with width 50 gives
    // GetRight 59, stored as right 60.
    zorvex::GridRect edit{rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1};
    std::optional<zorvex::GridRect> wider = zorvex::WidenEdit(edit, width, m_pList->GetClientSize().x);
    // No result means the editor keeps its size.
    if (!wider) return;
    SetSize(wider->left, wider->top, wider->Width(), wider->Height());
    Refresh();
}
