// Modal dialogs: a template (DialogTemplate.h) plus a logic class derived
// from CDialog that holds the members, DoDataExchange, OnInitDialog, OnOK
// and handlers bound by control id.
//
//     class CPortDialog : public CDialog {
//     public:
//         CPortDialog() : CDialog(kPortDialog) { BindClicked(1088, &CPortDialog::OnCom1); }
//         int m_nPort = 0;
//     protected:
//         void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, 1088, m_nPort); }
//         void OnCom1() { ... }
//     };
//
// DoModal runs the dialog through the installed DialogHost: the wxWidgets
// host in the program, ScriptedDialogs (DialogScript.h) in tests.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/DialogControls.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"

class CDialog;
class CPropertySheet;
class CDataExchange;

namespace zorvex {
struct DialogKey;
}

#ifndef SW_HIDE
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
#endif

namespace zorvex {

// A host's handle on one running dialog or sheet.
class DialogSession {
public:
    virtual ~DialogSession() = default;
    // Ends the modal run with `result` (once control returns to the host).
    virtual void End(int result) = 0;
    // Timers of the run: SetTimer starts (or restarts) timer `id`, which
    // then elapses every `elapseMs` until it is killed or the run ends.
    // Sessions without timers (property pages) ignore them.
    virtual void SetTimer(int /*id*/, int /*elapseMs*/) {}
    virtual void KillTimer(int /*id*/) {}
    virtual bool HasTimer(int /*id*/) const { return false; }
    // Puts `text` on the clipboard, as a copy command does; false when it
    // could not (a session without a clipboard).
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
};

// Mouse buttons as a dialog is told of them.
enum class MouseButton { Left, Right, Middle };

// A sheet's session also makes and shows pages.
class SheetSession : public DialogSession {
public:
    // Makes the controls of page `index` (first shown now); they live until
    // the sheet closes.
    virtual DialogControls& CreatePage(int index) = 0;
    // Brings page `index` to the front; where the focus goes is the
    // sheet's to say (FocusTabs, or a control of the page).
    virtual void ShowPage(int index) = 0;
    // The focus is on the sheet's tab strip. Hosts without one of their own
    // answer false.
    virtual bool TabsHaveFocus() const { return false; }
    // Gives the focus to the tab strip.
    virtual void FocusTabs() {}
};

// The words of every refusal: "<field> takes <takes>.", `field` as the
// dialog's label names it ("Channel Name"), `takes` what the field holds
// ("at most 8 characters").
std::string FieldRefusal(std::string_view field, std::string_view takes);

// The name a template's labels give control `id`: the text of the label
// right before it in the template (a check box, radio or push button: its
// own text), without mnemonic marks, a trailing colon and blanks; "" when
// the control has no label.
std::string FieldLabel(const DialogTemplate& dialogTemplate, int id);

// Runs dialogs and sheets modally.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual int RunDialog(CDialog& dialog) = 0;
    virtual int RunSheet(CPropertySheet& sheet) = 0;
};

// Installs `host` for DoModal (nullptr: none, DoModal then returns -1);
// returns the previous one.
DialogHost* SetDialogHost(DialogHost* host);
DialogHost* CurrentDialogHost();

// What hosts call to run a dialog: Open attaches the controls, runs
// OnInitDialog and, when it asks for it, gives the focus to the first
// enabled tab stop (unless `placeFocus` is false: a sheet places the focus
// of its pages itself, once the page is in front); Close detaches them. A
// dialog may end during its initialisation: hosts look at their session
// afterwards.
class DialogRunner {
public:
    static void Open(CDialog& dialog, DialogControls& controls, DialogSession& session, bool placeFocus = true);
    static void Close(CDialog& dialog);
};

// One control of an open dialog, as GetDlgItem gives it. Does nothing (and
// reads as empty) while the dialog is not open. Usable like a window pointer:
// GetDlgItem(1014)->EnableWindow(false).
class DialogItem {
public:
    DialogItem() = default;
    DialogItem(CDialog* owner, int id) : m_owner(owner), m_id(id) {}

    DialogItem* operator->() { return this; }
    // The control exists in an open dialog.
    bool IsValid() const;
    int GetDlgCtrlID() const { return m_id; }

    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    void ShowWindow(int command);
    bool IsWindowVisible() const;
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    void SetFocus();
    // The custom window of a custom control, cast to `T`; nullptr if none.
    template <class T>
    T* As() const {
        DialogControls* controls = Controls();
        return controls ? dynamic_cast<T*>(controls->Custom(m_id)) : nullptr;
    }

    void Attach(CDialog* owner, int id) {
        m_owner = owner;
        m_id = id;
    }

protected:
    DialogControls* Controls() const;

    CDialog* m_owner = nullptr;
    int m_id = kNoId;
};

}  // namespace zorvex

class CDialog : private zorvex::ControlEventSink {
public:
    explicit CDialog(const zorvex::DialogTemplate& dialogTemplate);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally; IDOK, IDCANCEL or what EndDialog gave, -1
    // when no host is installed or the dialog is already open.
    virtual int DoModal();

    // Moves values between the members and the controls: from the controls
    // into the members with `saveAndValidate`, else the other way. False
    // when a value failed its check (the user was told) or the dialog is not
    // open.
    bool UpdateData(bool saveAndValidate = true);
    // Ends the modal run with `result`.
    void EndDialog(int result);

    const zorvex::DialogTemplate& Template() const { return m_template; }
    // The controls while the dialog is open, else nullptr.
    zorvex::DialogControls* Controls() const { return m_controls; }
    bool IsOpen() const { return m_controls != nullptr; }

    zorvex::DialogItem GetDlgItem(int id) { return zorvex::DialogItem(this, id); }
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, std::string_view text);
    int IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, int check);
    // Checks `checkId` and unchecks every other radio button whose id lies
    // in [firstId, lastId].
    void CheckRadioButton(int firstId, int lastId, int checkId);
    std::string GetWindowText() const;
    void SetWindowText(std::string_view caption);
    // Moves the focus to control `id` as the dialog's keyboard does: the
    // whole text of an edit is selected, so typing replaces it.
    void GotoDlgCtrl(int id);

    // The one way a dialog refuses a value, at OK, Apply or when a page is
    // left (UpdateData's failed checks come here too): shows `message`
    // ("<field> takes <what>.", FieldRefusal) and gives control `id` the
    // focus with its whole text selected, so that typing replaces it; the
    // dialog stays open. Where the check box that enables `id`
    // (SetEnablingBox) has greyed it, the message names that box too and
    // the box takes the focus. Returns false, the refusal. (A sheet's page
    // comes to the front first: editors/FieldRefusal.h, RefuseOk.)
    bool RefuseValue(int id, const std::string& message);
    // Check box `box` enables control `field` (field tables note each
    // EnabledBy entry; a page that enables by its own code notes its own).
    void SetEnablingBox(int field, int box);
    // The check box that enables `field`, kNoId when none was noted.
    int EnablingBoxOf(int field) const;

    // What the host forwards: a command (a push button's click, Enter's
    // IDOK, Escape's and the close box's IDCANCEL), and the Enter and
    // Escape keys.
    void OnCommand(int id);
    void PressEnter();
    void PressEscape();
    // A key as a native dialog handles it (platform/DialogKeyboard.h):
    // Escape, Enter, Tab and Shift+Tab, the arrows on a radio button, and
    // mnemonics (Alt+letter; a plain letter unless the focused control takes
    // typing); Ctrl with a letter or digit goes to OnCtrlKey. False when the
    // key is left to the focused control.
    bool PressKey(const zorvex::DialogKey& key);
    // Also forwarded: a timer that elapsed; a key other than Enter and
    // Escape pressed in the dialog (its virtual key: letters and digits as
    // their capitals, F1-F12 as 0x70-0x7B, other keys 0), true when the
    // dialog took it; a mouse button pressed on the dialog itself or on a
    // control that takes no clicks of its own (labels, group boxes, custom
    // controls).
    void ElapseTimer(int id);
    bool PressVirtualKey(int virtualKey);
    void PressMouseButton(zorvex::MouseButton button);

    // Timers of the open dialog; they stop when it closes.
    void SetTimer(int id, int elapseMs);
    void KillTimer(int id);
    bool HasTimer(int id) const;
    // Puts `text` on the clipboard; false when the dialog is not open or the
    // clipboard could not take it.
    bool SetClipboardText(std::string_view text);

    // Binds a function to a notification of control `id` (helpers such as
    // table grids bind their own handlers through this).
    void BindFunction(zorvex::ControlEvent event, int id, std::function<void()> handler);

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) {}
    // The IDOK command: reads the controls back, then ends with IDOK.
    virtual void OnOK();
    // The IDCANCEL command: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void OnTimer(int /*id*/) {}
    // False (the default): the key goes on to the focused control.
    virtual bool OnKeyDown(int /*virtualKey*/) { return false; }
    // Ctrl with a letter or digit (its capital: 'C' for Ctrl+C), pressed
    // anywhere in the dialog; false (the default) leaves it to the focused
    // control, so an edit keeps its own Ctrl+C and Ctrl+V.
    virtual bool OnCtrlKey(char /*key*/) { return false; }
    virtual void OnLButtonDown() {}
    virtual void OnRButtonDown() {}

    // Binds a handler to a notification of control `id`; a later binding for
    // the same notification and id replaces the earlier one. A Clicked
    // handler for IDOK or IDCANCEL replaces OnOK / OnCancel for that button.
    template <class T>
    void Bind(zorvex::ControlEvent event, int id, void (T::*handler)()) {
        BindFunction(event, id, [this, handler] { (static_cast<T*>(this)->*handler)(); });
    }
    // clang-format off
    template <class T>
    void BindClicked(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::Clicked, id, handler); }
    template <class T>
    void BindDoubleClicked(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::DoubleClicked, id, handler); }
    template <class T>
    void BindSelChange(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::SelChange, id, handler); }
    template <class T>
    void BindSelEndOk(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::SelEndOk, id, handler); }
    template <class T>
    void BindEditChange(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::EditChange, id, handler); }
    template <class T>
    void BindSetFocus(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::SetFocus, id, handler); }
    template <class T>
    void BindKillFocus(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::KillFocus, id, handler); }
    template <class T>
    void BindScroll(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::Scroll, id, handler); }
    // Custom controls that take the keys (grids): Enter and Delete.
    template <class T>
    void BindReturn(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::Return, id, handler); }
    template <class T>
    void BindDeleteKey(int id, void (T::*handler)()) { Bind(zorvex::ControlEvent::DeleteKey, id, handler); }
    // clang-format on

    // The session of the running dialog; pages route theirs to the sheet.
    zorvex::DialogSession* Session() const { return m_session; }

private:
    friend class zorvex::DialogRunner;
    friend class CPropertySheet;

    void OnControlEvent(int id, zorvex::ControlEvent event) override;
    bool CallHandler(zorvex::ControlEvent event, int id);

    zorvex::DialogTemplate m_template;
    zorvex::DialogControls* m_controls = nullptr;
    zorvex::DialogSession* m_session = nullptr;
    std::map<std::pair<zorvex::ControlEvent, int>, std::function<void()>> m_handlers;
    std::map<int, int> m_enablingBoxes;  // field -> the check box that enables it
};

// Handles on controls, bound with DDX_Control; like DialogItem they act only
// while their dialog is open.
class CButton : public zorvex::DialogItem {
public:
    int GetCheck() const;
    void SetCheck(int check);
};

class CEdit : public zorvex::DialogItem {
public:
    void LimitText(int limit);
};

class CComboBox : public zorvex::DialogItem {
public:
    int GetCount() const;
    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    int DeleteString(int index);
    void ResetContent();
    std::string GetLBText(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int FindString(int startAfter, std::string_view text) const;
    int FindStringExact(int startAfter, std::string_view text) const;
    int SelectString(int startAfter, std::string_view text);
    std::intptr_t GetItemData(int index) const;
    int SetItemData(int index, std::intptr_t data);
    void LimitText(int limit);
};

class CListBox : public zorvex::DialogItem {
public:
    int GetCount() const;
    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    int DeleteString(int index);
    void ResetContent();
    std::string GetText(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int FindString(int startAfter, std::string_view text) const;
    int FindStringExact(int startAfter, std::string_view text) const;
    int SelectString(int startAfter, std::string_view text);
    std::intptr_t GetItemData(int index) const;
    int SetItemData(int index, std::intptr_t data);
    bool GetSel(int index) const;
    int SetSel(int index, bool select = true);
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
};

class CSliderCtrl : public zorvex::DialogItem {
public:
    void SetRange(int low, int high, bool redraw = false);
    int GetRangeMin() const;
    int GetRangeMax() const;
    int GetPos() const;
    void SetPos(int pos);
};

class CProgressCtrl : public zorvex::DialogItem {
public:
    void SetRange(int low, int high);
    int GetPos() const;
    void SetPos(int pos);
};
