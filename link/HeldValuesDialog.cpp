/*
 * Shows the held-value lines in a list box and wires two buttons. Taking the proposed values ends
 * the dialog with that button's id, while Copy List and Ctrl+C both build clipboard text through
 * ListText, from the stored lines or from the list's selected rows.
 */
#include "link/HeldValuesDialog.h"

#include <utility>

#include "resources/HeldValuesTemplate.h"

CHeldValuesDialog::CHeldValuesDialog(std::vector<std::string> lines, bool verify)
    : CDialog(zorvex::kHeldValuesDialog), m_lines(std::move(lines)), m_bVerify(verify) {
    BindClicked(zorvex::kIdTakeProposedValues, &CHeldValuesDialog::OnTakeProposedValues);
    BindClicked(zorvex::kIdCopyHeldValues, &CHeldValuesDialog::OnCopyList);
}

bool CHeldValuesDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CListBox list;
    list.Attach(this, zorvex::kIdHeldValuesList);
    for (const std::string& line : m_lines) list.AddString(line);
    if (m_bVerify) SetDlgItemText(zorvex::kIdTakeProposedValues, zorvex::kTakeAndVerifyText);
    if (!m_why.empty()) SetDlgItemText(zorvex::kIdHeldValuesWhy, m_why);
    if (!m_sent.empty()) SetDlgItemText(zorvex::kIdHeldValuesSent, m_sent);
    return true;
}

std::string CHeldValuesDialog::ListText(bool selectedOnly) const {
    std::vector<int> rows;
    // Controls() can be null, for example before the window exists; rows then stay empty and every
    // stored line is used.
    if (selectedOnly && Controls()) rows = Controls()->GetSelItems(zorvex::kIdHeldValuesList);
    std::string text;
    if (rows.empty()) {
        for (const std::string& line : m_lines) text.append(line).append("\n");
        return text;
    }
    // Selected rows are read back from the list box rather than from m_lines, so the copied text
    // is what the list shows.
    for (int row : rows) text.append(Controls()->GetItemText(zorvex::kIdHeldValuesList, row)).append("\n");
    return text;
}

bool CHeldValuesDialog::OnCtrlKey(char key) {
    // Only Ctrl+C is handled here; any other key returns false so it is not consumed.
    if (key != 'C') return false;
    SetClipboardText(ListText(true));
    return true;
}

void CHeldValuesDialog::OnCopyList() { SetClipboardText(ListText(false)); }

void CHeldValuesDialog::OnTakeProposedValues() { EndDialog(zorvex::kIdTakeProposedValues); }
