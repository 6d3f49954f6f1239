// The list of values the radio would hold otherwise than the document, shown
// by Write and Verify before anything is sent. It ends with
// kIdTakeRadioValues (take the radio's values and go on) or IDCANCEL (send
// nothing, change nothing).
#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"

class CHeldValuesDialog : public CDialog {
public:
    // `lines`: one entry each; `verify`: the take button names the Verify.
    CHeldValuesDialog(std::vector<std::string> lines, bool verify);

protected:
    bool OnInitDialog() override;

private:
    void OnTakeRadioValues();

    std::vector<std::string> m_lines;
    bool m_bVerify;
};
