#include "link/HeldValuesDialog.h"

#include <utility>

#include "resources/HeldValuesTemplate.h"

CHeldValuesDialog::CHeldValuesDialog(std::vector<std::string> lines, bool verify)
    : CDialog(zorvex::kHeldValuesDialog), m_lines(std::move(lines)), m_bVerify(verify) {
    BindClicked(zorvex::kIdTakeRadioValues, &CHeldValuesDialog::OnTakeRadioValues);
}

bool CHeldValuesDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CListBox list;
    list.Attach(this, zorvex::kIdHeldValuesList);
    for (const std::string& line : m_lines) list.AddString(line);
    if (m_bVerify) SetDlgItemText(zorvex::kIdTakeRadioValues, zorvex::kTakeAndVerifyText);
    return true;
}

void CHeldValuesDialog::OnTakeRadioValues() { EndDialog(zorvex::kIdTakeRadioValues); }
