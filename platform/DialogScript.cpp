/*
 * Runs dialogs and property sheets headless for tests. ScriptedDialogs installs itself as the
 * dialog host, gives each dialog in-memory controls and a MemorySession, then hands a DialogDriver
 * to the next queued script. DialogDriver acts on a lone dialog or on a sheet's active page,
 * imitating buttons, keys and timers. A dialog still open after its script is ended with IDCANCEL
 * and counted in m_leftOpen; a run with no script left counts in m_unscripted.
 */
#include "platform/DialogScript.h"

#include <map>

#include "platform/DialogKeyboard.h"
#include "platform/MemoryControls.h"

namespace zorvex {

// For a sheet the active page is dereferenced as it is.
CDialog& DialogDriver::Dialog() const {
    if (m_dialog) return *m_dialog;
    CPropertyPage* page = m_sheet->GetActivePage();
    return *page;
}

bool DialogDriver::SelectTab(int index) { return m_sheet && m_sheet->SelectPage(index); }

void DialogDriver::LeaveFocus() {
    // The focus moves to a button outside the page or dialog controls.
    if (DialogControls* controls = Dialog().Controls()) controls->NoteFocus(kNoId);
}

// A sheet moves the focus off the page first, so its focused control gets KillFocus as when the
// user clicks the sheet's button. A lone dialog clicks IDOK when UserClick allows it, else presses
// Enter.
void DialogDriver::Ok() {
    if (m_sheet) {
        LeaveFocus();
        m_sheet->PressOk();
        return;
    }
    if (Click(IDOK)) return;
    Enter();
}

void DialogDriver::Cancel() {
    if (m_sheet) {
        LeaveFocus();
        m_sheet->PressCancel();
        return;
    }
    if (Click(IDCANCEL)) return;
    Escape();
}

void DialogDriver::Enter() {
    if (m_sheet) {
        m_sheet->PressEnter();
    } else {
        m_dialog->PressEnter();
    }
}

void DialogDriver::Escape() {
    if (m_sheet) {
        m_sheet->PressCancel();
    } else {
        m_dialog->PressEscape();
    }
}

// Unlike Cancel, a lone dialog gets the IDCANCEL command directly, with no button or key involved.
void DialogDriver::Close() {
    if (m_sheet) {
        m_sheet->PressCancel();
    } else {
        m_dialog->OnCommand(IDCANCEL);
    }
}

bool DialogDriver::CtrlKey(char key) {
    DialogKey press;
    press.code = DialogKeyCode::Char;
    press.letter = key;
    press.ctrl = true;
    return Dialog().PressKey(press);
}

// A timer that is not set does not elapse, and the result is false.
bool DialogDriver::Timer(int id) {
    if (!Dialog().HasTimer(id)) return false;
    Dialog().ElapseTimer(id);
    return true;
}

namespace {

struct MemorySession : SheetSession {
    bool ended = false;
    int result = IDCANCEL;
    CPropertySheet* sheet = nullptr;
    std::string* clipboard = nullptr;
    std::map<int, std::unique_ptr<MemoryControls>> pages;
    std::map<int, int> timers;  // id -> interval; they elapse when a script says so

    // Only the first call sets the result; clearing the timers stops any from elapsing after the
    // end.
    void End(int value) override {
        if (ended) return;
        ended = true;
        result = value;
        timers.clear();
    }
    void SetTimer(int id, int elapseMs) override { timers[id] = elapseMs; }
    void KillTimer(int id) override { timers.erase(id); }
    bool HasTimer(int id) const override { return timers.count(id) != 0; }
    bool SetClipboardText(const std::string& text) override {
        *clipboard = text;
        return true;
    }
    // The controls live in `pages`, keyed by page index; creating a page again replaces and
    // destroys its earlier controls.
    DialogControls& CreatePage(int index) override {
        auto controls = std::make_unique<MemoryControls>(sheet->GetPage(index)->Template());
        DialogControls& ref = *controls;
        pages[index] = std::move(controls);
        return ref;
    }
    void ShowPage(int) override {}
};

}  // namespace

ScriptedDialogs::ScriptedDialogs() : m_previous(SetDialogHost(this)) {}

ScriptedDialogs::~ScriptedDialogs() { SetDialogHost(m_previous); }

void ScriptedDialogs::Expect(Script script) { m_scripts.push_back(std::move(script)); }

ScriptedDialogs::Script ScriptedDialogs::NextScript() {
    if (m_scripts.empty()) {
        ++m_unscripted;
        return nullptr;
    }
    Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    return script;
}

int ScriptedDialogs::RunDialog(CDialog& dialog) {
    MemoryControls controls(dialog.Template());
    MemorySession session;
    session.clipboard = &m_clipboard;
    DialogRunner::Open(dialog, controls, session);
    // A script is taken from the queue even when the dialog ended while opening, though it then
    // never runs.
    Script script = NextScript();
    if (!session.ended && script) {
        DialogDriver driver(dialog);
        script(driver);
    }
    // The caption is read before Close, while the controls still exist.
    m_captions.push_back(controls.GetCaption());
    if (!session.ended) {
        if (script) ++m_leftOpen;
        session.End(IDCANCEL);
    }
    DialogRunner::Close(dialog);
    return session.result;
}

int ScriptedDialogs::RunSheet(CPropertySheet& sheet) {
    MemorySession session;
    session.sheet = &sheet;
    session.clipboard = &m_clipboard;
    sheet.Run(session);
    Script script = NextScript();
    if (!session.ended && script) {
        DialogDriver driver(sheet);
        script(driver);
    }
    m_captions.push_back(sheet.GetTitle());
    if (!session.ended) {
        if (script) ++m_leftOpen;
        session.End(IDCANCEL);
    }
    sheet.Finish();
    return session.result;
}

}  // namespace zorvex
