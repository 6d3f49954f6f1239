// The list of values the radio would hold otherwise than the document, shown
// by Write and Verify before anything is sent. It ends with
// kIdTakeProposedValues (take the proposed values and go on) or IDCANCEL (send
// nothing, change nothing). Above the list it says why the values are
// listed and that nothing has been sent; SetHeading words both for a radio
// that has answered. The list can be copied for a report: "Copy List"
// puts every line on the clipboard, Ctrl+C the selected lines (every line
// when none is selected).
#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"

class CHeldValuesDialog : public CDialog {
public:
    // `lines`: one entry each; `verify`: the take button names the Verify.
    CHeldValuesDialog(std::vector<std::string> lines, bool verify);

    // The lines as the clipboard gets them, each ending with a line break:
    // those selected in the list, or every line (`selectedOnly` false, or
    // nothing selected).
    std::string ListText(bool selectedOnly) const;

    // The two lines above the list; an empty one keeps the template's.
    void SetHeading(std::string why, std::string sent) {
        m_why = std::move(why);
        m_sent = std::move(sent);
    }

protected:
    bool OnInitDialog() override;
    bool OnCtrlKey(char key) override;

private:
    void OnTakeProposedValues();
    void OnCopyList();

    std::vector<std::string> m_lines;
    std::string m_why;
    std::string m_sent;
    bool m_bVerify;
};
