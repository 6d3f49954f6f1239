// Dialog data exchange: moves values between a dialog's members and its
// controls, in DoDataExchange, in both directions.
//
//     void DoDataExchange(CDataExchange* pDX) override {
//         DDX_Text(pDX, 1014, m_strRxFreq, 9);      // text, at most 9 characters
//         DDX_Check(pDX, 1019, m_bScan);            // 0 or 1
//         DDX_CBIndex(pDX, 1026, m_nScanSpeed);     // list index, -1: none
//         DDX_CBString(pDX, 1016, m_strRxTone);     // list text, prefix select
//     }
//
// A failed check makes UpdateData return false; UpdateData then refuses the
// value the one way dialogs refuse (CDialog::RefuseValue): a message that
// names the field, the focus on the control with its text selected. The
// exchange goes on through every control, so that where several values are
// refused, the one that stands first on the page (the template's order, as
// Tab walks it) is the one refused, whatever the order of the exchange.
//
// A text a check judges is judged only when the user changed it: what the
// control was filled with (a data file's value, say) reads back unjudged,
// however long it is. A refused text leaves the member as it was, so every
// later OK judges the control's text again until it is mended.
#pragma once

#include <string>
#include <string_view>

#include "platform/Dialog.h"

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate);

    // True: controls to members; false: members to controls.
    const bool m_bSaveAndValidate;
    CDialog* const m_pDlgWnd;

    zorvex::DialogControls& Controls() const { return *m_pDlgWnd->Controls(); }
    // Notes `id` as the control the next check applies to; false (and the
    // exchange fails) when the dialog has no such control.
    bool PrepareCtrl(int id);
    int LastControl() const { return m_lastControl; }

    // Fails the exchange at the last control; UpdateData then shows
    // `message` (if any) through CDialog::RefuseValue. Of the failures, the
    // one at the control that stands first on the page counts (of two at one
    // control, the earlier); the exchange goes on with the next control.
    void Fail(const std::string& message);
    // Fails it with "<field> takes <takes>.", the field named by its label.
    void FailField(std::string_view takes);
    // Whether some control failed.
    bool Failed() const { return m_failed; }
    // Whether the last control failed (a check that follows its read-back,
    // as DDV_MinMaxInt does, says nothing more about it).
    bool ControlFailed() const { return m_controlFailed; }
    int FailedControl() const { return m_failedControl; }
    const std::string& FailureMessage() const { return m_message; }
    // The name the dialog's labels give the last control (FieldLabel).
    std::string FieldName() const;

private:
    int m_lastControl = zorvex::kNoId;
    bool m_controlFailed = false;
    bool m_failed = false;
    int m_failedControl = zorvex::kNoId;
    std::string m_message;
};

// Edit text (also an editable drop-down's edit field). Setting it notifies
// the edit's EditChange handler, as the real control does.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// The same with a limit: the user can type at most `maxChars` characters.
// Reading back, a text the user changed that is longer (a file's long text
// edited in place) is refused ("<field> takes at most <n> characters.");
// the text the edit was filled with comes back as it went in.
void DDX_Text(CDataExchange* pDX, int id, std::string& value, int maxChars);
// A decimal integer; text that is not one is refused when read back.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// Refuses a value outside [minValue, maxValue] when reading back.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);

namespace zorvex {
// What a text of more than `maxChars` characters is refused with.
std::string MaxCharsTakes(int maxChars);
}  // namespace zorvex

// Check box: 0 unchecked, any other value checked; reads back 0 or 1.
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Check(CDataExchange* pDX, int id, bool& value);
// Radio group of `id`: the index of the checked button within its group,
// -1 (or any index outside the group) for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);

// Drop-down list by index: an index outside the list selects nothing;
// reads back -1 when nothing is selected.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// Drop-down list by text: selects the first entry that begins with the
// text, ignoring case; when none does, the selection stays as it was (and an
// editable drop-down shows the text itself). Reads back the selected entry,
// "" when none, or the text in an editable drop-down's edit field.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
// Drop-down list by whole text (ignoring case), for lists that must never
// select by prefix (channel numbers): when no entry equals the text, a
// drop-down list selects nothing and an editable one shows the text.
void DDX_CBStringExact(CDataExchange* pDX, int id, std::string& value);
// The same three for list boxes.
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBString(CDataExchange* pDX, int id, std::string& value);
void DDX_LBStringExact(CDataExchange* pDX, int id, std::string& value);

// Slider position, kept within the slider's range.
void DDX_Slider(CDataExchange* pDX, int id, int& value);

// Binds a control handle (CComboBox, CButton, ...) to control `id`.
void DDX_Control(CDataExchange* pDX, int id, zorvex::DialogItem& control);
