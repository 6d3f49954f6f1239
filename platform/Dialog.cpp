/*
 * Runs dialogs over a DialogControls backend. DialogRunner::Open attaches a CDialog to its
 * controls and session and runs OnInitDialog; Close detaches them. Control events reach
 * OnControlEvent, which sends push-button clicks to OnCommand and everything else to handlers
 * bound with BindFunction. PressKey routes Escape, Enter, Tab, arrows and mnemonics, and
 * UpdateData hands a failed exchange to RefuseValue. Methods that touch controls or the session do
 * nothing, or return 0, -1 or an empty value, while these are not attached.
 */
#include "platform/Dialog.h"

#include <atomic>
#include <cctype>

#include "platform/DataExchange.h"
#include "platform/DialogKeyboard.h"

namespace zorvex {

namespace {
// One process-wide host. SetDialogHost swaps it atomically and returns the previous one, so a
// caller can put it back.
std::atomic<DialogHost*> g_host{nullptr};
}

DialogHost* SetDialogHost(DialogHost* host) { return g_host.exchange(host); }

// For example, ("Channel", "a whole number") gives "Channel takes a whole number."
std::string FieldRefusal(std::string_view field, std::string_view takes) {
    std::string message;
    message.append(field).append(" takes ").append(takes).append(".");
    return message;
}

namespace {

// A label's text as a field's name: "&Channel Name :" -> "Channel Name".
std::string NameOfLabel(std::string_view text) {
    // A single & is dropped and a doubled && yields one literal &, so "R&&D &Mode" becomes "R&D
    // Mode".
    std::string name;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        if (text[i] == '&') ++i;
        name += text[i];
    }
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    const size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}

// These kinds carry their own caption, so their own text names them.
bool NamesItself(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton || kind == ControlKind::PushButton;
}

}  // namespace

std::string FieldLabel(const DialogTemplate& dialogTemplate, int id) {
    const std::span<const ControlTemplate> controls = dialogTemplate.controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id != id || id == kNoId) continue;
        if (NamesItself(controls[i].kind)) return NameOfLabel(controls[i].text);
        // Otherwise the name comes only from a static control directly before it in the template;
        // any other preceding control, or none, gives an empty name.
        if (i > 0 && controls[i - 1].kind == ControlKind::Static) return NameOfLabel(controls[i - 1].text);
        return {};
    }
    return {};
}
DialogHost* CurrentDialogHost() { return g_host.load(); }

// Controls and session are set before OnInitDialog, whose UpdateData(false) needs them. Focus goes
// to the first tab stop only if OnInitDialog returned true, placeFocus is set, and m_controls was
// not cleared meanwhile.
void DialogRunner::Open(CDialog& dialog, DialogControls& controls, DialogSession& session, bool placeFocus) {
    dialog.m_controls = &controls;
    dialog.m_session = &session;
    controls.SetEventSink(&dialog);
    const bool defaultFocus = dialog.OnInitDialog();
    if (!defaultFocus || !placeFocus || !dialog.m_controls) return;
    if (const int first = NextTabStop(controls, kNoId, true); first != kNoId) controls.SetFocus(first);
}

void DialogRunner::Close(CDialog& dialog) {
    // The sink is unhooked first, so the controls stop calling into a dialog that is being closed.
    if (dialog.m_controls) dialog.m_controls->SetEventSink(nullptr);
    dialog.m_controls = nullptr;
    dialog.m_session = nullptr;
}

// A handle that is unattached, or attached to a closed dialog, has no controls, so each DialogItem
// method below does nothing or reports false or empty.
DialogControls* DialogItem::Controls() const { return m_owner ? m_owner->Controls() : nullptr; }

bool DialogItem::IsValid() const {
    DialogControls* controls = Controls();
    return controls && controls->Has(m_id);
}

void DialogItem::EnableWindow(bool enable) {
    if (DialogControls* controls = Controls()) controls->Enable(m_id, enable);
}

bool DialogItem::IsWindowEnabled() const {
    DialogControls* controls = Controls();
    return controls && controls->IsEnabled(m_id);
}

void DialogItem::ShowWindow(int command) {
    if (DialogControls* controls = Controls()) controls->Show(m_id, command != SW_HIDE);
}

bool DialogItem::IsWindowVisible() const {
    DialogControls* controls = Controls();
    return controls && controls->IsVisible(m_id);
}

void DialogItem::SetWindowText(std::string_view text) {
    if (DialogControls* controls = Controls()) controls->SetText(m_id, text);
}

std::string DialogItem::GetWindowText() const {
    DialogControls* controls = Controls();
    return controls ? controls->GetText(m_id) : std::string();
}

void DialogItem::SetFocus() {
    if (DialogControls* controls = Controls()) controls->SetFocus(m_id);
}

}  // namespace zorvex

using zorvex::ControlEvent;
using zorvex::ControlKind;

CDialog::CDialog(const zorvex::DialogTemplate& dialogTemplate) : m_template(dialogTemplate) {}

// Unhooks the sink so the controls cannot call back into a destroyed dialog.
CDialog::~CDialog() {
    if (m_controls) m_controls->SetEventSink(nullptr);
}

int CDialog::DoModal() {
    zorvex::DialogHost* host = zorvex::CurrentDialogHost();
    // Returns -1 when no host is installed or when the dialog is already open.
    if (!host || IsOpen()) return -1;
    return host->RunDialog(*this);
}

bool CDialog::OnInitDialog() {
    // Fills the controls from the members; returning true asks DialogRunner::Open to focus the
    // first tab stop.
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A refused value keeps the dialog open; RefuseValue has already shown the message and moved
    // the focus.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
    if (m_session) m_session->End(result);
}

bool CDialog::UpdateData(bool saveAndValidate) {
    if (!m_controls) return false;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    if (!exchange.Failed()) return true;
    return RefuseValue(exchange.FailedControl(), exchange.FailureMessage());
}

void CDialog::GotoDlgCtrl(int id) {
    if (!m_controls || !m_controls->Has(id)) return;
    m_controls->SetFocus(id);
    // Selecting 0 to -1 covers the whole text, so typing replaces the refused value.
    m_controls->SetEditSel(id, 0, -1);
}

bool CDialog::RefuseValue(int id, const std::string& message) {
    if (!m_controls) return false;
    // A field greyed by its check box cannot take the focus: the box does,
    // and the message says why the field cannot be reached.
    const int box = EnablingBoxOf(id);
    // Example: field 1041 is linked to box 1028 through SetEnablingBox. If 1041 is disabled while
    // 1028 is enabled, the focus goes to 1028 and the message gains a sentence naming the box.
    // Otherwise the focus goes to the field.
    const bool greyedByBox = m_controls->Has(id) && !m_controls->IsEnabled(id) && box != zorvex::kNoId &&
                             m_controls->Has(box) && m_controls->IsEnabled(box);
    std::string text = message;
    if (greyedByBox && !text.empty()) {
        const std::string boxName = zorvex::FieldLabel(m_template, box);
        text += " It is greyed while \"" + boxName + "\" is off: tick that box to mend it.";
    }
    // An empty message shows no box, but the focus still moves.
    if (!text.empty()) AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(greyedByBox ? box : id);
    return false;
}

void CDialog::SetEnablingBox(int field, int box) {
    // A kNoId field is ignored, and a kNoId box removes the field's link.
    if (field == zorvex::kNoId) return;
    if (box == zorvex::kNoId) {
        m_enablingBoxes.erase(field);
    } else {
        m_enablingBoxes[field] = box;
    }
}

int CDialog::EnablingBoxOf(int field) const {
    const auto it = m_enablingBoxes.find(field);
    return it == m_enablingBoxes.end() ? zorvex::kNoId : it->second;
}

std::string CDialog::GetDlgItemText(int id) const { return m_controls ? m_controls->GetText(id) : std::string(); }

void CDialog::SetDlgItemText(int id, std::string_view text) {
    if (m_controls) m_controls->SetText(id, text);
}

int CDialog::IsDlgButtonChecked(int id) const { return m_controls ? m_controls->GetCheck(id) : 0; }

void CDialog::CheckDlgButton(int id, int check) {
    if (m_controls) m_controls->SetCheck(id, check);
}

// Only radio buttons whose ids lie in [firstId, lastId] are touched, whatever their template
// order; a checkId outside that range leaves them all clear.
void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    if (!m_controls) return;
    for (const zorvex::ControlTemplate& control : m_template.controls) {
        if (control.kind != ControlKind::RadioButton || control.id < firstId || control.id > lastId) continue;
        if (control.id != checkId) m_controls->SetCheck(control.id, 0);
    }
    if (checkId >= firstId && checkId <= lastId) m_controls->SetCheck(checkId, 1);
}

std::string CDialog::GetWindowText() const {
    // Before the dialog is open, the template's caption is returned.
    return m_controls ? m_controls->GetCaption() : std::string(m_template.caption);
}

void CDialog::SetWindowText(std::string_view caption) {
    if (m_controls) m_controls->SetCaption(caption);
}

void CDialog::BindFunction(ControlEvent event, int id, std::function<void()> handler) {
    // There is one handler per (event, id) pair; binding again replaces it.
    m_handlers[{event, id}] = std::move(handler);
}

bool CDialog::CallHandler(ControlEvent event, int id) {
    auto it = m_handlers.find({event, id});
    if (it == m_handlers.end()) return false;
    // A copy: the handler may rebind itself.
    std::function<void()> handler = it->second;
    handler();
    return true;
}

void CDialog::OnControlEvent(int id, ControlEvent event) {
    // Push-button clicks go through OnCommand, so IDOK and IDCANCEL get their default handling
    // when nothing is bound. All other events reach only bound handlers.
    if (event == ControlEvent::Clicked && m_controls && m_controls->KindOf(id) == ControlKind::PushButton) {
        OnCommand(id);
        return;
    }
    CallHandler(event, id);
}

void CDialog::OnCommand(int id) {
    // A bound click handler overrides the default OK/Cancel behaviour; any other id with no
    // handler does nothing.
    if (CallHandler(ControlEvent::Clicked, id)) return;
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    }
}

// Enter goes, in order, to a focused push button that is enabled and visible, then to a focused
// custom control that wants Return, then to the template's first default push button, else to
// IDOK. A default button that is disabled or hidden swallows the key, so nothing runs.
void CDialog::PressEnter() {
    if (!m_controls) return;
    const int focus = m_controls->GetFocus();
    if (focus != zorvex::kNoId && m_controls->KindOf(focus) == ControlKind::PushButton &&
        m_controls->IsEnabled(focus) && m_controls->IsVisible(focus)) {
        OnCommand(focus);
        return;
    }
    // A grid with the focus takes Enter itself.
    if (focus != zorvex::kNoId && m_controls->KindOf(focus) == ControlKind::Custom) {
        zorvex::CustomWindow* custom = m_controls->Custom(focus);
        if (custom && custom->WantsReturn()) {
            CallHandler(ControlEvent::Return, focus);
            return;
        }
    }
    for (const zorvex::ControlTemplate& control : m_template.controls) {
        if (control.kind != ControlKind::PushButton || !control.Has(zorvex::kDefault)) continue;
        if (!m_controls->IsEnabled(control.id) || !m_controls->IsVisible(control.id)) return;
        OnCommand(control.id);
        return;
    }
    OnCommand(IDOK);
}

void CDialog::PressEscape() {
    // Escape always goes through IDCANCEL, so a bound IDCANCEL click handler replaces OnCancel.
    if (m_controls) OnCommand(IDCANCEL);
}

namespace {

// Controls that take the letters typed while they have the focus.
bool TakesTyping(ControlKind kind) {
    // Kinds not listed, such as lists and custom controls, keep plain letters for themselves
    // instead of treating them as mnemonics.
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Static:
    case ControlKind::GroupBox: return false;
    default: return true;
    }
}

bool IsArrow(zorvex::DialogKeyCode code) {
    using zorvex::DialogKeyCode;
    return code == DialogKeyCode::Left || code == DialogKeyCode::Right || code == DialogKeyCode::Up ||
           code == DialogKeyCode::Down;
}

}  // namespace

bool CDialog::PressKey(const zorvex::DialogKey& key) {
    using zorvex::DialogKeyCode;
    if (!m_controls) return false;
    // Ctrl combinations go only to OnCtrlKey, with the letter upper-cased (Ctrl+c arrives as 'C').
    // Ctrl+Alt, or Ctrl with a non-character key, returns false.
    if (key.ctrl) {
        return !key.alt && key.code == DialogKeyCode::Char &&
               OnCtrlKey(static_cast<char>(std::toupper(static_cast<unsigned char>(key.letter))));
    }
    zorvex::DialogControls& controls = *m_controls;
    const int focus = controls.GetFocus();
    if (key.code == DialogKeyCode::Char) {
        // A plain letter stays with a focused control that takes typing. Alt+letter, or a letter
        // with no such focus, looks for a mnemonic: a hit marked press is clicked, otherwise only
        // the focus moves.
        if (!key.alt && focus != zorvex::kNoId && TakesTyping(controls.KindOf(focus))) return false;
        const zorvex::MnemonicHit hit = zorvex::FindMnemonic(controls, key.letter, focus);
        if (hit.id == zorvex::kNoId) return false;
        if (hit.press) return controls.UserClick(hit.id);
        controls.SetFocus(hit.id);
        return true;
    }
    if (key.alt) return false;
    if (key.code == DialogKeyCode::Escape) {
        PressEscape();
        return true;
    }
    if (key.code == DialogKeyCode::Enter) {
        PressEnter();
        return true;
    }
    if (key.code == DialogKeyCode::Tab) {
        // Shift+Tab walks backwards; the key counts as handled even when no stop is found.
        const int next = zorvex::NextTabStopWrapping(controls, focus, !key.shift);
        if (next != zorvex::kNoId) controls.SetFocus(next);
        return true;
    }
    // Arrows on a radio button click the next button of its group, so bound Clicked handlers run;
    // Right and Down move forward.
    if (IsArrow(key.code) && controls.KindOf(focus) == ControlKind::RadioButton) {
        const bool forward = key.code == DialogKeyCode::Right || key.code == DialogKeyCode::Down;
        const int next = zorvex::NextInRadioGroup(controls, focus, forward);
        if (next != zorvex::kNoId) controls.UserClick(next);
        return true;
    }
    return false;
}

void CDialog::ElapseTimer(int id) {
    // Timer, key and mouse input reach the virtual hooks only while the dialog is open.
    if (m_controls) OnTimer(id);
}

bool CDialog::PressVirtualKey(int virtualKey) { return m_controls && OnKeyDown(virtualKey); }

void CDialog::PressMouseButton(zorvex::MouseButton button) {
    if (!m_controls) return;
    if (button == zorvex::MouseButton::Left) OnLButtonDown();
    if (button == zorvex::MouseButton::Right) OnRButtonDown();
}

void CDialog::SetTimer(int id, int elapseMs) {
    if (m_session) m_session->SetTimer(id, elapseMs);
}

void CDialog::KillTimer(int id) {
    if (m_session) m_session->KillTimer(id);
}

bool CDialog::HasTimer(int id) const { return m_session && m_session->HasTimer(id); }

// Returns false when the dialog is not open or the session refuses the text.
bool CDialog::SetClipboardText(std::string_view text) {
    return m_session && m_session->SetClipboardText(std::string(text));
}

// ---- control handles ----

int CButton::GetCheck() const { return Controls() ? Controls()->GetCheck(m_id) : 0; }
void CButton::SetCheck(int check) {
    if (Controls()) Controls()->SetCheck(m_id, check);
}

void CEdit::LimitText(int limit) {
    if (Controls()) Controls()->SetLimit(m_id, limit);
}

// One macro gives CComboBox and CListBox the same list methods. Without controls, GetCount gives
// 0, ResetContent does nothing, and the others return -1.
#define ZORVEX_LIST_HANDLE(Class)                                                                               \
    int Class::GetCount() const { return Controls() ? Controls()->GetCount(m_id) : 0; }                         \
    int Class::AddString(std::string_view text) { return Controls() ? Controls()->AddString(m_id, text) : -1; } \
    int Class::InsertString(int index, std::string_view text) {                                                 \
        return Controls() ? Controls()->InsertString(m_id, index, text) : -1;                                   \
    }                                                                                                           \
    int Class::DeleteString(int index) { return Controls() ? Controls()->DeleteString(m_id, index) : -1; }      \
    void Class::ResetContent() {                                                                                \
        if (Controls()) Controls()->ResetContent(m_id);                                                         \
    }                                                                                                           \
    int Class::GetCurSel() const { return Controls() ? Controls()->GetCurSel(m_id) : -1; }                      \
    int Class::SetCurSel(int index) { return Controls() ? Controls()->SetCurSel(m_id, index) : -1; }            \
    int Class::FindString(int startAfter, std::string_view text) const {                                        \
        return Controls() ? Controls()->FindString(m_id, startAfter, text) : -1;                                \
    }                                                                                                           \
    int Class::FindStringExact(int startAfter, std::string_view text) const {                                   \
        return Controls() ? Controls()->FindStringExact(m_id, startAfter, text) : -1;                           \
    }                                                                                                           \
    int Class::SelectString(int startAfter, std::string_view text) {                                            \
        return Controls() ? Controls()->SelectString(m_id, startAfter, text) : -1;                              \
    }                                                                                                           \
    std::intptr_t Class::GetItemData(int index) const {                                                         \
        return Controls() ? Controls()->GetItemData(m_id, index) : -1;                                          \
    }                                                                                                           \
    int Class::SetItemData(int index, std::intptr_t data) {                                                     \
        return Controls() ? Controls()->SetItemData(m_id, index, data) : -1;                                    \
    }

ZORVEX_LIST_HANDLE(CComboBox)
ZORVEX_LIST_HANDLE(CListBox)
#undef ZORVEX_LIST_HANDLE

std::string CComboBox::GetLBText(int index) const { return Controls() ? Controls()->GetItemText(m_id, index) : ""; }
void CComboBox::LimitText(int limit) {
    if (Controls()) Controls()->SetLimit(m_id, limit);
}

std::string CListBox::GetText(int index) const { return Controls() ? Controls()->GetItemText(m_id, index) : ""; }
bool CListBox::GetSel(int index) const { return Controls() && Controls()->GetSel(m_id, index); }
int CListBox::SetSel(int index, bool select) { return Controls() ? Controls()->SetSel(m_id, index, select) : -1; }
// Counted from GetSelItems, so it builds the full list of selected indices.
int CListBox::GetSelCount() const { return static_cast<int>(GetSelItems().size()); }
std::vector<int> CListBox::GetSelItems() const {
    return Controls() ? Controls()->GetSelItems(m_id) : std::vector<int>();
}

void CSliderCtrl::SetRange(int low, int high, bool) {
    if (Controls()) Controls()->SetRange(m_id, low, high);
}
int CSliderCtrl::GetRangeMin() const { return Controls() ? Controls()->GetRangeLow(m_id) : 0; }
int CSliderCtrl::GetRangeMax() const { return Controls() ? Controls()->GetRangeHigh(m_id) : 0; }
int CSliderCtrl::GetPos() const { return Controls() ? Controls()->GetPos(m_id) : 0; }
void CSliderCtrl::SetPos(int pos) {
    if (Controls()) Controls()->SetPos(m_id, pos);
}

void CProgressCtrl::SetRange(int low, int high) {
    if (Controls()) Controls()->SetRange(m_id, low, high);
}
int CProgressCtrl::GetPos() const { return Controls() ? Controls()->GetPos(m_id) : 0; }
void CProgressCtrl::SetPos(int pos) {
    if (Controls()) Controls()->SetPos(m_id, pos);
}
