// Runs the program's dialogs and property sheets as real wxWidgets windows.
//
// The program installs one WxDialogHost at start-up; CDialog::DoModal and
// CPropertySheet::DoModal then build the window from the template, run the
// logic class's OnInitDialog and show it modally. Keys reach the logic
// before the focused control (CDialog::PressKey): Enter presses the focused
// push button or the default one (else gives IDOK), Escape and the close box
// give IDCANCEL, Tab follows the template order, arrows move within a radio
// group, `&` mnemonics work. Sheets add their tab strip and buttons to the
// Tab order and turn pages with Ctrl+Tab and Ctrl+Page Down / Up.
//
// Tests can queue scripts: each runs inside the modal loop once the window is
// shown, acting through the same DialogDriver as headless tests, and may
// look at (or capture) the window.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <wx/dialog.h>

#include "platform/DialogScript.h"

namespace zorvex {

class WxDialogHost : public DialogHost {
public:
    using Script = std::function<void(DialogDriver& driver, wxDialog& window)>;

    // Installs itself for its lifetime.
    WxDialogHost();
    ~WxDialogHost() override;
    WxDialogHost(const WxDialogHost&) = delete;
    WxDialogHost& operator=(const WxDialogHost&) = delete;

    int RunDialog(CDialog& dialog) override;
    int RunSheet(CPropertySheet& sheet) override;

    // Tests: the next run executes `script` once shown; a run its script
    // leaves open ends with IDCANCEL.
    void Expect(Script script);

    // The innermost open dialog window, else the application's top window:
    // the parent for new dialogs and message boxes.
    static wxWindow* ParentWindow();

private:
    Script NextScript();

    DialogHost* m_previous;
    std::deque<Script> m_scripts;
};

// Stops GTK from opening a window's menu bar on F10, which the program uses
// as a command key. Call once after wxWidgets has started; harmless
// elsewhere.
void KeepF10FromMenuBar();

}  // namespace zorvex
