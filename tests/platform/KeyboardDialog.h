// A dialog for keyboard tests, shared by the headless and the GUI tests:
// labels and buttons with mnemonics, a radio group without tab stops (as in
// the Program dialog), one whose first button is a tab stop, and a Start
// button that greys itself as the Program dialog's Write does.
#pragma once

#include "platform/Dialog.h"

namespace zorvex::keyboard_cases {

enum : int { kName = 10, kScan, kNarrow, kWide, kHigh, kLow, kList, kApply, kStart, kStop };

constexpr ControlTemplate kKeyControls[] = {
    Label("&Name:", 7, 7, 30, 8),
    EditBox(kName, 40, 5, 60, 12),
    CheckBox(kScan, "&Scan", 7, 22, 50, 10),
    RadioButton(kNarrow, "Narrow", 7, 36, 50, 10),
    RadioButton(kWide, "Wide", 60, 36, 50, 10),
    GroupBox("&Power", 7, 50, 120, 24),
    RadioButton(kHigh, "&High", 14, 60, 40, 10, kGroup | kTabStop),
    RadioButton(kLow, "&Low", 60, 60, 40, 10),
    ListBox(kList, 7, 78, 60, 30),
    PushButton(kApply, "&Apply && Save", 7, 112, 50, 14),
    DefPushButton(kStart, "&Start", 60, 112, 40, 14),
    PushButton(kStop, "Stop", 104, 112, 40, 14),
    PushButton(IDCANCEL, "Cancel", 148, 112, 40, 14),
};
constexpr DialogTemplate kKeyDialog{200, "Keys", 200, 130, kKeyControls};

class CKeyDialog : public CDialog {
public:
    CKeyDialog() : CDialog(kKeyDialog) {
        BindClicked(kStart, &CKeyDialog::OnStart);
        BindClicked(kStop, &CKeyDialog::OnStop);
        BindClicked(kApply, &CKeyDialog::OnApply);
        BindClicked(kLow, &CKeyDialog::OnLow);
    }
    int starts = 0, applies = 0, lows = 0, cancels = 0;
    bool running = false;

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        CheckRadioButton(kHigh, kLow, kLow);
        return true;
    }
    // Start greys itself and its neighbours, as the Program dialog does.
    void OnStart() {
        ++starts;
        running = true;
        for (int id : {kApply, kStart}) GetDlgItem(id).EnableWindow(false);
    }
    void OnStop() {
        running = false;
        for (int id : {kApply, kStart}) GetDlgItem(id).EnableWindow(true);
    }
    void OnApply() { ++applies; }
    void OnLow() { ++lows; }
    void OnCancel() override {
        ++cancels;
        if (running) return OnStop();
        CDialog::OnCancel();
    }
};

}  // namespace zorvex::keyboard_cases
