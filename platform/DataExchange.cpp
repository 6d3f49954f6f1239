/*
 * Implements CDataExchange's failure bookkeeping and the DDX/DDV functions that DoDataExchange
 * calls. Each DDX call starts with PrepareCtrl, which records the control and resets the
 * per-control failure flag. Failures then go through Fail, which keeps a single failure for the
 * whole exchange. Read-back copies control state into members; otherwise members are written to
 * controls. CDialog::UpdateData reads Failed, FailedControl and FailureMessage once DoDataExchange
 * returns.
 */
#include "platform/DataExchange.h"

#include <charconv>

#include "platform/NumText.h"

using zorvex::ControlKind;
using zorvex::DialogControls;
using zorvex::FormatText;

CDataExchange::CDataExchange(CDialog* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

bool CDataExchange::PrepareCtrl(int id) {
    m_lastControl = id;
    // The flag is cleared for each control, so a DDV call that follows sees only the failure of
    // its own DDX call.
    m_controlFailed = false;
    if (Controls().Has(id)) return true;
    Fail(zorvex::FormatText("Dialog %d has no control %d.", m_pDlgWnd->Template().id, id));
    return false;
}

void CDataExchange::Fail(const std::string& message) {
    m_controlFailed = true;
    // Once a failure is kept, a new one replaces it only when the template's StandsBefore puts the
    // new control ahead of the kept one. m_controlFailed is set either way.
    if (m_failed && !m_pDlgWnd->Template().StandsBefore(m_lastControl, m_failedControl)) return;
    m_failed = true;
    m_failedControl = m_lastControl;
    m_message = message;
}

void CDataExchange::FailField(std::string_view takes) {
    std::string field = FieldName();
    // With no label found the message reads, for example, "This field takes a whole number."
    if (field.empty()) field = "This field";
    Fail(zorvex::FieldRefusal(field, takes));
}

std::string CDataExchange::FieldName() const { return zorvex::FieldLabel(m_pDlgWnd->Template(), m_lastControl); }

std::string zorvex::MaxCharsTakes(int maxChars) {
    // For example, 1 gives "at most 1 character" and 9 gives "at most 9 characters".
    return FormatText(maxChars == 1 ? "at most %d character" : "at most %d characters", maxChars);
}

namespace {

// Trims spaces and tabs at both ends and allows one leading plus sign. from_chars must consume the
// rest exactly, so " +42 " gives 42, while "4 2", "42x" and a blank text fail.
bool ParseInt(const std::string& text, int& value) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

bool IsList(DialogControls& controls, int id, bool listBox) {
    const ControlKind kind = controls.KindOf(id);
    return listBox ? kind == ControlKind::ListBox : (kind == ControlKind::DropList || kind == ControlKind::DropDown);
}

void ExchangeIndex(CDataExchange* pDX, int id, int& index, bool listBox) {
    if (!pDX->PrepareCtrl(id)) return;
    DialogControls& controls = pDX->Controls();
    if (!IsList(controls, id, listBox)) return pDX->Fail(zorvex::FormatText("Control %d is no list.", id));
    if (pDX->m_bSaveAndValidate) {
        index = controls.GetCurSel(id);
    } else {
        controls.SetCurSel(id, index);
    }
}

void ExchangeString(CDataExchange* pDX, int id, std::string& value, bool listBox, bool exact) {
    if (!pDX->PrepareCtrl(id)) return;
    DialogControls& controls = pDX->Controls();
    if (!IsList(controls, id, listBox)) return pDX->Fail(zorvex::FormatText("Control %d is no list.", id));
    // Only an editable drop-down can show a text that matches no entry.
    const bool editable = controls.KindOf(id) == ControlKind::DropDown;
    if (pDX->m_bSaveAndValidate) {
        value = controls.GetText(id);
        return;
    }
    const int index = exact ? controls.FindStringExact(id, -1, value) : controls.FindString(id, -1, value);
    if (index >= 0) {
        controls.SetCurSel(id, index);
    } else if (editable) {
        controls.SetText(id, value);
    } else if (exact) {
        controls.SetCurSel(id, -1);
    }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    if (!pDX->PrepareCtrl(id)) return;
    if (pDX->m_bSaveAndValidate) {
        value = pDX->Controls().GetText(id);
    } else {
        pDX->Controls().SetText(id, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value, int maxChars) {
    // The limit is set only after the text went in, and only if that step did not fail.
    if (!pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, id, value);
        if (!pDX->ControlFailed()) pDX->Controls().SetLimit(id, maxChars);
        return;
    }
    std::string before = value;
    DDX_Text(pDX, id, value);
    // A text equal to the member's previous value passes whatever its length. With maxChars 9, an
    // unchanged 12-character text is accepted, but an edited 10-character one restores the old
    // member and is refused.
    if (pDX->ControlFailed() || value == before || static_cast<int>(value.size()) <= maxChars) return;
    value = std::move(before);
    pDX->FailField(zorvex::MaxCharsTakes(maxChars));
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    if (!pDX->PrepareCtrl(id)) return;
    if (!pDX->m_bSaveAndValidate) {
        pDX->Controls().SetText(id, zorvex::FormatText("%d", value));
        return;
    }
    int parsed = 0;
    if (!ParseInt(pDX->Controls().GetText(id), parsed)) return pDX->FailField("a whole number");
    value = parsed;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue) {
    // Skipped when the preceding DDX call already failed at this control, and when writing to the
    // controls.
    if (pDX->ControlFailed() || !pDX->m_bSaveAndValidate) return;
    if (value < minValue || value > maxValue) {
        pDX->FailField(zorvex::FormatText("a whole number from %d to %d", minValue, maxValue));
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (!pDX->PrepareCtrl(id)) return;
    if (pDX->m_bSaveAndValidate) {
        value = pDX->Controls().GetCheck(id);
    } else {
        pDX->Controls().SetCheck(id, value != 0 ? 1 : 0);
    }
}

void DDX_Check(CDataExchange* pDX, int id, bool& value) {
    int check = value ? 1 : 0;
    DDX_Check(pDX, id, check);
    value = check != 0;
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    if (!pDX->PrepareCtrl(id)) return;
    DialogControls& controls = pDX->Controls();
    // The stored value is a position in the RadioGroup vector, not a control id.
    const std::vector<int> group = controls.Template().RadioGroup(id);
    if (group.empty()) return pDX->Fail(zorvex::FormatText("Control %d is no radio button.", id));
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (controls.GetCheck(group[i])) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    // An out-of-range value, such as -1 or 4 in a four-button group, clears every button.
    const bool inGroup = value >= 0 && static_cast<size_t>(value) < group.size();
    for (size_t i = 0; i < group.size(); ++i) {
        if (!inGroup || static_cast<int>(i) != value) controls.SetCheck(group[i], 0);
    }
    if (inGroup) controls.SetCheck(group[static_cast<size_t>(value)], 1);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) { ExchangeIndex(pDX, id, index, false); }
void DDX_CBString(CDataExchange* pDX, int id, std::string& value) { ExchangeString(pDX, id, value, false, false); }
void DDX_CBStringExact(CDataExchange* pDX, int id, std::string& value) { ExchangeString(pDX, id, value, false, true); }
void DDX_LBIndex(CDataExchange* pDX, int id, int& index) { ExchangeIndex(pDX, id, index, true); }
void DDX_LBString(CDataExchange* pDX, int id, std::string& value) { ExchangeString(pDX, id, value, true, false); }
void DDX_LBStringExact(CDataExchange* pDX, int id, std::string& value) { ExchangeString(pDX, id, value, true, true); }

void DDX_Slider(CDataExchange* pDX, int id, int& value) {
    if (!pDX->PrepareCtrl(id)) return;
    if (pDX->m_bSaveAndValidate) {
        value = pDX->Controls().GetPos(id);
    } else {
        pDX->Controls().SetPos(id, value);
    }
}

void DDX_Control(CDataExchange* pDX, int id, zorvex::DialogItem& control) {
    if (!pDX->PrepareCtrl(id)) return;
    control.Attach(pDX->m_pDlgWnd, id);
}
