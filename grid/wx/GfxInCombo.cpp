/*
 * The in-cell combo editor is built from the combo window and one part: a text control when
 * editable, a painted label otherwise. A drop list is created on demand as a child of the list
 * control, just below the combo. The combo holds the choices, the commit state and the button, and
 * the parts route their keys and clicks back into it. Focus losses from any of these windows are
 * judged later in CheckFocus, so focus passing among them does not end the edit. m_bDone makes
 * Move and Finish retire the editor only once.
 */
#include "grid/wx/GfxInCombo.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GridText.h"
#include "grid/wx/InPlaceEditorWindow.h"

using zorvex::EditorKey;
using zorvex::FocusLoss;
using zorvex::FocusTarget;
using zorvex::GridRect;
using zorvex::ToWxColour;
using zorvex::ToWxRect;

namespace {

// Used by the constructor when the system metric for the scroll arrow width is zero or negative.
constexpr int kDefaultButtonWidth = 16;

// A frame round `r`: top and left in `topLeft`, bottom and right in
// `bottomRight`.
void Frame3d(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.x, r.GetBottom(), r.x, r.y);
    dc.DrawLine(r.x, r.y, r.GetRight(), r.y);
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.GetRight(), r.y, r.GetRight(), r.GetBottom());
    // The bottom line runs to r.x - 1 because the last point of a wx line is not drawn, so the
    // left corner pixel is still reached.
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.x - 1, r.GetBottom());
}

// The combo's arrow: a downward triangle 7 pixels wide and 4 high.
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 4;

// Each row is one pixel shorter at both ends. With width 7 and the end point left undrawn, rows 0
// to 3 cover 7, 5, 3 and 1 pixels.
void DrawArrow(wxDC& dc, const GridRect& at, const wxColour& colour) {
    dc.SetPen(wxPen(colour));
    for (int line = 0; line < kArrowHeight; ++line) {
        dc.DrawLine(at.left + line, at.top + line, at.left + kArrowWidth - line, at.top + line);
    }
}

}  // namespace

// ---- Edit part ---------------------------------------------------------------------------

bool CGfxInComboEdit::Create(CGfxInCombo* combo, const wxRect& rect) {
    m_pCombo = combo;
    // The part takes the combo's id plus one. Enter and Tab are kept in the control so that
    // HandleKey sees them as characters.
    if (!wxTextCtrl::Create(combo, combo->GetId() + 1, wxString(), rect.GetPosition(), rect.GetSize(),
                            wxBORDER_NONE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB)) {
        return false;
    }
    // The guard is created only after the native control exists, because it wraps this control.
    m_guard = std::make_unique<zorvex::EntryTextGuard>(*this, *this, zorvex::WithoutControlCharacters);
    Bind(wxEVT_KEY_DOWN, &CGfxInComboEdit::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CGfxInComboEdit::OnChar, this);
    Bind(wxEVT_TEXT, &CGfxInComboEdit::OnText, this);
    Bind(wxEVT_KILL_FOCUS, &CGfxInComboEdit::OnKillFocus, this);
    // A double click on the part reaches the list control as if the editor were not there.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { zorvex::ForwardDoubleClick(event, m_pCombo->List(), true); });
    zorvex::AttachEditContextMenu(*this);
    return true;
}

void CGfxInComboEdit::OnKeyDown(wxKeyEvent& event) {
    if (zorvex::ContextMenuKey(event, *this)) return;
    // Up and Down step through the choices in the owner's order. A NoComplete key still goes on to
    // the control, but it marks the change it causes so that change is not completed.
    switch (zorvex::ComboEditKeyDown(zorvex::EditorKeyFromWx(event.GetKeyCode()))) {
    // CurSel() - 1 can be -1 at the first choice; SelectNext then does nothing.
    case EditorKey::SelectPrev: m_pCombo->SelectNext(m_pCombo->CurSel() - 1); return;
    case EditorKey::SelectNext: m_pCombo->SelectNext(m_pCombo->CurSel() + 1); return;
    case EditorKey::NoComplete: m_bNoComplete = true; break;
    default: break;
    }
    event.Skip();
}

void CGfxInComboEdit::OnChar(wxKeyEvent& event) {
    // Enter, Escape and Tab are the combo's.
    if (!m_pCombo->HandleKey(event, true)) event.Skip();
}

// Text set through the guard counts as code-set, not as typing.
void CGfxInComboEdit::ShowText(const std::string& text) { m_guard->SetByCode(zorvex::TextToWx(text)); }

// Completion runs only when all of these hold: the guard passes the change, the combo has
// auto-complete on, and no NoComplete key is pending. A pending flag covers just one change.
void CGfxInComboEdit::OnText(wxCommandEvent&) {
    if (!m_guard->Check()) return;
    if (!m_pCombo->m_bAutoComplete) return;
    if (m_bNoComplete) {
        m_bNoComplete = false;
        return;
    }
    const std::string text = zorvex::TextFromWx(GetValue());
    std::optional<std::string> completed = m_pCombo->Choices().CompleteText(text);
    if (!completed) return;
    // The completed tail is selected, so typing on replaces it.
    ShowText(*completed);
    // Selects from the end of the typed text to the end of the completion. For example, typing
    // "ab" completed to "abacus" selects positions 2 to 6, the "acus" tail.
    SetSelection(static_cast<long>(zorvex::TextToWx(text).length()), GetLastPosition());
}

// Passing this as the part makes CheckFocus use the edit part's focus-loss rule.
void CGfxInComboEdit::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    m_strLastText = zorvex::TextFromWx(GetValue());
    m_pCombo->PartLostFocus(this);
}

// ---- Static part ---------------------------------------------------------------------------

bool CGfxInComboStatic::Create(CGfxInCombo* combo, const wxRect& rect, const std::string& text) {
    m_pCombo = combo;
    m_strText = text;
    if (!wxWindow::Create(combo, combo->GetId() + 1, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE)) {
        return false;
    }
    // The paint background style is set because the wxAutoBufferedPaintDC in OnPaint repaints the
    // whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CGfxInComboStatic::OnPaint, this);
    // Clicks belong to the combo, as if the part were not there.
    Bind(wxEVT_LEFT_DOWN, &CGfxInComboStatic::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CGfxInComboStatic::OnMouse, this);
    return true;
}

void CGfxInComboStatic::SetText(const std::string& text) {
    m_strText = text;
    Refresh();
}

// Fills with the list scheme's window colour and draws the text at the part's origin in m_crText,
// which the combo sets before Create.
void CGfxInComboStatic::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(ToWxColour(m_pCombo->List()->GetScheme().window)));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(m_crText));
    dc.DrawText(zorvex::TextToWx(m_strText), 0, 0);
}

void CGfxInComboStatic::OnMouse(wxMouseEvent& event) {
    // Adding the part's position turns the click into combo client coordinates, which OnButtonDown
    // expects. A press first gives the combo the focus.
    const wxPoint point = event.GetPosition() + GetPosition();
    if (event.GetEventType() == wxEVT_LEFT_DOWN) {
        m_pCombo->SetFocus();
        m_pCombo->OnButtonDown(point);
        return;
    }
    zorvex::ForwardDoubleClick(event, m_pCombo->List(), true);
}

// ---- Drop list ---------------------------------------------------------------------------------

CGfxInComboList::CGfxInComboList(CGfxInCombo* combo, std::vector<std::string> entries, int entryHeight)
    : m_pCombo(combo), m_entries(std::move(entries)), m_nEntryHeight(entryHeight) {}

// When CloseDropList ran first, m_pCombo is already null and the combo is not called.
CGfxInComboList::~CGfxInComboList() {
    // The list control may destroy this window before the combo.
    if (m_pCombo) m_pCombo->DropListGone(this);
}

bool CGfxInComboList::Create(wxWindow* list, const wxRect& rect, const wxFont& font) {
    // Id is the combo's id plus two, distinct from the parts' plus one. The list control is the
    // parent, so the list can extend below the combo's own bounds.
    if (!wxVListBox::Create(list, m_pCombo->GetId() + 2, rect.GetPosition(), rect.GetSize(),
                            wxBORDER_SIMPLE | wxVSCROLL)) {
        return false;
    }
    SetFont(font);
    SetItemCount(m_entries.size());
    Bind(wxEVT_KEY_DOWN, &CGfxInComboList::OnKeyDown, this);
    Bind(wxEVT_LEFT_UP, &CGfxInComboList::OnLeftUp, this);
    Bind(wxEVT_KILL_FOCUS, &CGfxInComboList::OnKillFocus, this);
    return true;
}

// Text sits 2 pixels in and 1 down inside a row that is m_nEntryHeight high.
void CGfxInComboList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    dc.SetFont(GetFont());
    dc.SetTextForeground(
        wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawText(zorvex::TextToWx(m_entries[n]), rect.x + 2, rect.y + 1);
}

wxCoord CGfxInComboList::OnMeasureItem(size_t) const { return m_nEntryHeight; }

// With no selection, m_nLastSel is -1 and the remembered text is empty.
void CGfxInComboList::Remember() {
    m_nLastSel = GetSelection();
    m_strLastSel = m_nLastSel >= 0 ? m_entries[m_nLastSel] : std::string();
}

// The combo, index and text are copied out first, because CloseDropList clears this window's
// m_pCombo and schedules it for destruction. Focus goes back before closing, so the list's own
// focus loss finds the combo focused in CheckFocus and the edit goes on. Nothing is applied when
// no entry was selected.
void CGfxInComboList::Return(bool apply) {
    Remember();
    CGfxInCombo* combo = m_pCombo;
    const int index = m_nLastSel;
    const std::string text = m_strLastSel;
    combo->SetFocus();
    combo->CloseDropList();  // this window goes
    if (apply && index >= 0) combo->OnSetSelection(index, text);
}

void CGfxInComboList::OnKeyDown(wxKeyEvent& event) {
    // Once detached from the combo, the list ignores keys.
    if (!m_pCombo) return;
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: Return(true); return;
    case WXK_ESCAPE: Return(false); return;
    default: event.Skip(); return;
    }
}

// Only a release over an entry takes it. A release where HitTest finds no item leaves the list
// open.
void CGfxInComboList::OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    if (m_pCombo && HitTest(event.GetPosition()) != wxNOT_FOUND) Return(true);
}

// The selection is recorded first; if the focus left the editor, the combo then closes the list
// and decides whether to commit.
void CGfxInComboList::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    Remember();
    if (m_pCombo) m_pCombo->PartLostFocus(nullptr);
}

// ---- Combo -------------------------------------------------------------------------------------

CGfxInCombo::CGfxInCombo(int item, int subItem, const std::string& text,
                         std::unique_ptr<std::vector<std::string>> choices, bool editable, bool openedByClick)
    : m_crText(zorvex::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT))),
      m_bOpenedByClick(openedByClick),
      m_bEditable(editable),
      m_cxButton(wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_X)),
      m_nItem(item),
      m_nSubItem(subItem),
      m_commit(text),
      m_choices(std::move(choices)) {
    if (m_cxButton <= 0) m_cxButton = kDefaultButtonWidth;
}

// The drop list has the list control as its parent, not the combo, so it must be destroyed here
// explicitly.
CGfxInCombo::~CGfxInCombo() {
    // The drop list is the list control's child; it goes with the combo.
    if (m_wndList) m_wndList->Destroy();
}

// The pointer is compared so a stale list going away does not clear a newer one.
void CGfxInCombo::DropListGone(CGfxInComboList* list) {
    if (m_wndList == list) m_wndList = nullptr;
}

bool CGfxInCombo::Create(long style, const wxRect& rect, CGfxListCtrl* list, int id) {
    m_pList = list;
    if (!wxWindow::Create(list, id, rect.GetPosition(), rect.GetSize(), style | wxBORDER_NONE | wxWANTS_CHARS)) {
        return false;
    }
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // m_hFont applies only when the caller set it before Create.
    if (m_hFont.IsOk()) SetFont(m_hFont);
    // The parts are sized from the client area just created; OnSize keeps them in step afterwards.
    const wxRect text = ToWxRect(Layout().text);
    const std::string& start = m_commit.Committed();
    if (m_bEditable) {
        m_wndEdit = new CGfxInComboEdit;
        // The flag is set before Create because Create places the caret from it.
        m_wndEdit->m_bOpenedByClick = m_bOpenedByClick;
        m_wndEdit->Create(this, text);
        m_wndEdit->SetFont(GetFont());
        m_wndEdit->SetForegroundColour(ToWxColour(m_crText));
        m_wndEdit->ShowText(start);
    } else {
        m_wndStatic = new CGfxInComboStatic;
        // The colour is set before Create, since the static part paints with it.
        m_wndStatic->m_crText = m_crText;
        m_wndStatic->Create(this, text, start);
        m_wndStatic->SetFont(GetFont());
    }
    // The current choice starts as the one FindChoice matches to the starting text.
    m_choices.SetCurSel(m_choices.FindChoice(-1, start));
    Bind(wxEVT_PAINT, &CGfxInCombo::OnPaint, this);
    Bind(wxEVT_SIZE, &CGfxInCombo::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CGfxInCombo::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { zorvex::ForwardDoubleClick(event, m_pList, true); });
    Bind(wxEVT_SET_FOCUS, &CGfxInCombo::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CGfxInCombo::OnKillFocus, this);
    Bind(wxEVT_KEY_DOWN, &CGfxInCombo::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CGfxInCombo::OnChar, this);
    // An editable combo gives focus to its edit part, at the mouse when opened by a click.
    // Otherwise the combo itself takes focus so its own key handlers get the keys.
    if (m_wndEdit) {
        m_wndEdit->SetFocus();
        if (m_bOpenedByClick) zorvex::PlaceCaretAtMouse(*m_wndEdit);
    } else {
        SetFocus();
    }
    return true;
}

zorvex::ComboLayout CGfxInCombo::Layout() const {
    const wxSize client = GetClientSize();
    return zorvex::LayoutCombo(client.x, client.y, m_cxButton);
}

// The text is empty when neither part exists.
std::string CGfxInCombo::ShownText() const {
    if (m_wndEdit) return zorvex::TextFromWx(m_wndEdit->GetValue());
    return m_wndStatic ? m_wndStatic->GetText() : std::string();
}

void CGfxInCombo::ShowText(const std::string& text) {
    if (m_wndEdit) {
        m_wndEdit->ShowText(text);
        // After a code-set text the caret goes to the end.
        m_wndEdit->SetInsertionPointEnd();
    } else if (m_wndStatic) {
        m_wndStatic->SetText(text);
    }
}

void CGfxInCombo::SelectNext(int index) {
    // The text changes only when the choices accept the index.
    if (m_choices.SelectNext(index)) ShowText(m_choices.At(index));
}

void CGfxInCombo::OnSetSelection(int index, const std::string& text) {
    ShowText(text);
    // The drop list is sorted: the current choice is found by its text in
    // the owner's order, not by the position it had there.
    if (index >= 0) m_choices.TakeFromDropList(text);
}

void CGfxInCombo::EndEdit(const std::string* text) {
    // Nothing is reported once the native window is gone or no list is attached.
    if (!GetHandle() || !m_pList) return;
    std::string value;
    if (text) {
        value = *text;
    } else if (m_wndEdit) {
        // Precedence: the text given, else the edit part's current value, else the static text.
        // m_commit.End decides whether to report at all, and a cancelled edit reports a null text.
        value = zorvex::TextFromWx(m_wndEdit->GetValue());
    } else {
        value = ShownText();
    }
    zorvex::EndEditNote note = m_commit.End(value);
    if (note.send) m_pList->OnEndLabelEdit(m_nItem, m_nSubItem, note.cancelled ? nullptr : &note.text);
}

// ---- Keys ----------------------------------------------------------------------------------------

bool CGfxInCombo::HandleKey(wxKeyEvent& event, bool isChar) {
    // After the editor is done, every key is swallowed.
    if (m_bDone) return true;
    const int code = isChar ? event.GetKeyCode() : zorvex::EditorKeyFromWx(event.GetKeyCode());
    // Enter arriving as a character is handled again as a key-down, so it goes through the
    // key-down mapping.
    if (isChar && (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)) return HandleKey(event, false);
    // The last argument tells the table the combo is a non-editable drop list, which is what
    // enables first-letter picking.
    switch (zorvex::ComboWindowKey(code, isChar, event.ShiftDown(), !m_bEditable)) {
    case EditorKey::SelectPrev: SelectNext(CurSel() - 1); return true;
    case EditorKey::SelectNext: SelectNext(CurSel() + 1); return true;
    // The commit is reported, then focus goes to the list. The resulting focus loss retires the
    // editor, and m_commit keeps a second EndEdit there from reporting again.
    case EditorKey::Commit:
        EndEdit();
        m_pList->SetFocus();
        return true;
    case EditorKey::Cancel:
        // Escape only marks the commit state; the focus loss then finishes the edit with that
        // mark.
        m_commit.SetEscape();
        m_pList->SetFocus();
        return true;
    case EditorKey::MoveNext: MoveNext(); return true;
    case EditorKey::MovePrev: MovePrev(); return true;
    case EditorKey::MoveLeft: MoveLeft(); return true;
    case EditorKey::MoveRight: MoveRight(); return true;
    case EditorKey::AutoComplete: {
        // A match is shown only in the static part. A drop-down's text comes from its edit part.
        std::string found = AutoComplete(static_cast<char>(code));
        if (!found.empty() && m_wndStatic) m_wndStatic->SetText(found);
        return true;
    }
    default: return false;
    }
}

void CGfxInCombo::OnKeyDown(wxKeyEvent& event) {
    if (!HandleKey(event, false)) event.Skip();
}

void CGfxInCombo::OnChar(wxKeyEvent& event) {
    if (!HandleKey(event, true)) event.Skip();
}

// ---- Moving and ending -------------------------------------------------------------------------

void CGfxInCombo::Move(int code) {
    // The report is made before m_bDone is set. Once it is set, the focus loss caused by giving
    // the list focus finds the editor done and does nothing.
    if (m_bDone) return;
    EndEdit();
    m_bDone = true;
    CloseDropList();
    m_pList->SetFocus();
    zorvex::RetireEditor(this, m_pList, code, m_nItem, m_nSubItem);
}

void CGfxInCombo::Finish() {
    // Retires without a navigation code, so the list moves to no other cell.
    if (m_bDone) return;
    m_bDone = true;
    CloseDropList();
    zorvex::RetireEditor(this, m_pList);
}

// ---- Focus ---------------------------------------------------------------------------------------

FocusTarget CGfxInCombo::TargetOf(wxWindow* window) const {
    if (!window) return FocusTarget::NoWindow;
    if (window == this) return FocusTarget::Combo;
    if (m_wndList && window == m_wndList) return FocusTarget::DropList;
    // Any direct child, either the edit part or the static part, counts as inside the combo.
    if (window->GetParent() == this) return FocusTarget::ComboChild;
    return FocusTarget::Elsewhere;
}

void CGfxInCombo::OnSetFocus(wxFocusEvent& event) {
    event.Skip();
    if (!m_wndEdit) return;
    // A drop-down's focus belongs to its edit part.
    CallAfter([this] {
        if (!m_bDone && FindFocus() == this) m_wndEdit->SetFocus();
    });
}

void CGfxInCombo::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    PartLostFocus(nullptr);
}

void CGfxInCombo::PartLostFocus(CGfxInComboEdit* editPart) {
    if (m_bDone) return;
    // The focus moves on in steps (a click gives it to the combo before the
    // drop list opens); the combo looks where it settled.
    CallAfter([this, editPart] { CheckFocus(editPart != nullptr); });
}

void CGfxInCombo::CheckFocus(bool fromEditPart) {
    if (m_bDone) return;
    const FocusTarget target = TargetOf(FindFocus());
    // Focus still on the combo, a part or the drop list keeps the edit open.
    if (target == FocusTarget::Combo || target == FocusTarget::ComboChild || target == FocusTarget::DropList) return;
    CloseDropList();
    // The edit part's Escape is the combo's (its characters go to the
    // combo's table), so the part commits its text even then; the report
    // then carries no text.
    const FocusLoss loss =
        fromEditPart ? zorvex::ComboEditLosesFocus(target, false) : zorvex::ComboLosesFocus(target, m_commit.Escaped());
    // Stay leaves the edit open with the drop list closed; otherwise the edit commits if told to,
    // then retires.
    if (loss == FocusLoss::Stay) return;
    if (loss == FocusLoss::Commit) EndEdit();
    Finish();
}

// ---- Drop list -----------------------------------------------------------------------------------

void CGfxInCombo::OnLeftDown(wxMouseEvent& event) {
    // Not skipped: a click on the combo leaves the focus where it is (the
    // drop list takes it when it opens).
    OnButtonDown(event.GetPosition());
}

void CGfxInCombo::OnButtonDown(const wxPoint& point) {
    const GridRect button = Layout().button;
    // The button counts only when there are choices, and x must lie in [left, right). For example,
    // with left 84 and right 100, x from 84 to 99 hits.
    const bool onButton = m_choices.HasChoices() && point.x >= button.left && point.x < button.right;
    // A click on the button toggles the list. Any other click closes it.
    if (onButton && !m_wndList) {
        OpenDropList();
    } else {
        CloseDropList();
    }
    // Repaints the button so it shows pressed or raised to match the list.
    InvalidateButton();
}

void CGfxInCombo::OpenDropList() {
    // Rows are the list font's text height plus 3, e.g. 13 becomes 16.
    const int entryHeight = m_pList->GetTextExtent("X").y + 3;
    std::vector<std::string> entries = m_choices.DropListEntries();
    const int count = static_cast<int>(entries.size());
    // The combo's position is in list client coordinates, so the drop list starts one pixel below
    // the combo's bottom edge, at the same width.
    const wxRect at(GetPosition().x, GetRect().GetBottom() + 1, GetSize().x,
                    zorvex::DropListHeight(count, entryHeight));
    const std::string shown = ShownText();
    auto* list = new CGfxInComboList(this, std::move(entries), entryHeight);
    // On failure the list is deleted without being stored, and its destructor's DropListGone
    // leaves m_wndList alone.
    if (!list->Create(m_pList, at, m_pList->GetFont())) {
        delete list;
        return;
    }
    m_wndList = list;
    // The loop does not stop at a match, so with duplicate texts the last match is selected.
    for (int i = 0; i < count; ++i) {
        if (list->Entries()[i] == shown) list->SetSelection(i);
    }
    list->Raise();
    // Taking focus makes the combo or part lose it; CheckFocus then finds DropList and keeps the
    // edit.
    list->SetFocus();
}

void CGfxInCombo::CloseDropList() {
    if (!m_wndList) return;
    CGfxInComboList* list = m_wndList;
    // The pointer is cleared before anything else, so a call made while closing returns at once.
    m_wndList = nullptr;
    list->m_pCombo = nullptr;  // it may outlive the combo until it goes
    list->Hide();
    // Destruction is deferred because this can run inside the drop list's own handlers, as Return
    // does.
    wxTheApp->ScheduleForDestruction(list);
    InvalidateButton();
}

// ---- Painting ------------------------------------------------------------------------------------

void CGfxInCombo::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(ToWxColour(m_pList->GetScheme().window)));
    dc.Clear();
    // The button is drawn pressed while the drop list is shown.
    DrawButton(dc, m_wndList && m_wndList->IsShown());
}

void CGfxInCombo::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxRect text = ToWxRect(Layout().text);
    if (m_wndEdit) m_wndEdit->SetSize(text);
    if (m_wndStatic) m_wndStatic->SetSize(text);
    Refresh();
}

void CGfxInCombo::DrawButton(wxDC& dc, bool pressed) {
    const zorvex::GridScheme& scheme = m_pList->GetScheme();
    const GridRect button = Layout().button;
    wxRect r = ToWxRect(button);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(scheme.btnFace)));
    dc.DrawRectangle(r);
    GridRect arrow = zorvex::CentreInButton(button, kArrowWidth, kArrowHeight);
    // A pressed arrow shifts one pixel right and down.
    if (pressed) {
        arrow.left += 1;
        arrow.top += 1;
    }
    DrawArrow(dc, arrow, ToWxColour(scheme.btnText));
    const wxColour black(0, 0, 0);
    // Pressed is a sunken shadow/highlight frame, plus a black and face inner frame when not flat.
    if (pressed) {
        Frame3d(dc, r, ToWxColour(scheme.btnShadow), ToWxColour(scheme.btnHighlight));
        if (!m_bFlat) Frame3d(dc, r.Deflate(1), black, ToWxColour(scheme.btnFace));
        return;
    }
    // Raised but not flat adds an outer face/black frame and shrinks r, so the highlight/shadow
    // frame sits inside it.
    if (!m_bFlat) {
        Frame3d(dc, r, ToWxColour(scheme.btnFace), black);
        r.Deflate(1);
    }
    Frame3d(dc, r, ToWxColour(scheme.btnHighlight), ToWxColour(scheme.btnShadow));
}

void CGfxInCombo::InvalidateButton() { RefreshRect(ToWxRect(Layout().button)); }
