#include "editors/FiveToneEditors.h"

#include <tuple>

#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "editors/SelcallColumns.h"
#include "grid/ColumnTable.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "resources/Commands.h"

using zorvex::FormatText;
using zorvex::ListEntries;

namespace {

const ListEntries kSelcallDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E"};

// ---- Option Setting ----

struct OptionList {
    int id;
    std::string CFiveOptionPage::*text;
    ListEntries (*entries)();
};
using O = CFiveOptionPage;
ListEntries Delays() { return zorvex::NumberedEntries(50, 2500, "%d", 50); }
// clang-format off
constexpr OptionList kOptionLists[] = {
    {1063, &O::m_strAutoIdentFormat, [] { return ListEntries{"Off", "Pre", "Post"}; }},
    {1064, &O::m_strStandard,
     [] { return ListEntries{"CCIR", "CCIR-2", "EEA", "ZVEI", "ZVEI-S", "ZVEI-D", "ZVEI-P", "EIA", "USER"}; }},
    {1065, &O::m_strToneLength, [] { return ListEntries{"20", "33", "40", "70", "100"}; }},
    {1066, &O::m_strLeadInDelay, &Delays},
    {1067, &O::m_strLeadOutDelay, &Delays},
    {1068, &O::m_strTranspondDelay, &Delays},
    {1069, &O::m_strAutoResetTime, [] { return zorvex::JoinEntries({{"Off"}, zorvex::NumberedEntries(1, 250)}); }},
    {1070, &O::m_strLeadToneNumber, [] { return zorvex::JoinEntries({{"Off"}, kSelcallDigits}); }},
};
// clang-format on

struct OptionSwitch {
    int id;
    int CFiveOptionPage::*check;
    std::string CFiveOptionPage::*mirror;
};
constexpr OptionSwitch kOptionSwitches[] = {
    {1060, &O::m_bIdentRepeat, &O::m_strIdentRepeat},
    {1072, &O::m_bAutocall, &O::m_strAutocall},
    {1073, &O::m_bAutocallRepeat, &O::m_strAutocallRepeat},
    {1074, &O::m_bAutoIdentAfterTx, &O::m_strAutoIdentAfterTx},
    {1075, &O::m_bPostLeadToneGap, &O::m_strPostLeadToneGap},
};

// ---- the two-tone grid's columns ----

using TwoToneRow = zorvex::TableRow<CTowToneData>;
constexpr zorvex::ColumnDef<TwoToneRow> kTwoToneColumns[] = {
    {0, "No.", 39, LVCFMT_CENTER, GFXCOL_FIXEDWIDTH | GFXCOL_NOSORTMARK,
     [](const TwoToneRow& r) { return FormatText("%d", r.row + 1); }},
    {1, "1'st Tone", 95, LVCFMT_CENTER, GFXCOL_SORTABLE, [](const TwoToneRow& r) { return r.record.m_strTone1; }},
    {2, "2'nd Tone", 95, LVCFMT_CENTER, GFXCOL_SORTABLE, [](const TwoToneRow& r) { return r.record.m_strTone2; }},
    {3, "Sub Tone Required", 140, LVCFMT_CENTER, GFXCOL_SORTABLE,
     [](const TwoToneRow& r) { return r.record.m_strSubTone; }},
};

}  // namespace

// ---- Five tone option ----

bool CFiveOptionDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    zorvex::FillList(*Controls(), 1076, {"1", "2", "3", "4"});
    zorvex::FillList(*Controls(), 1077, kSelcallDigits);
    UpdateData(false);
    return true;
}

void CFiveOptionDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_CBStringExact(pDX, 1077, m_strGroupTone);
    DDX_CBStringExact(pDX, 1076, m_strRingToneType);
}

// ---- Code Setting ----

void CFiveCodePage::DoDataExchange(CDataExchange* pDX) {
    std::string* const codes[] = {&m_strRxIdNumber,        &m_strTxIdNumber,    &m_strRxResetCode,
                                  &m_strAckToResetCode,    &m_strAckToCallCode, &m_strAutomaticIdCode,
                                  &m_strRepeaterAccessCode};
    for (int k = 0; k < static_cast<int>(std::size(codes)); ++k) {
        DDX_Text(pDX, zorvex::kFiveCodeFirstId + k, *codes[k]);
    }
}

// ---- Option Setting ----

CFiveOptionPage::CFiveOptionPage() : CPropertyPage(zorvex::kFiveOptionPage) {
    BindSelChange(1064, &CFiveOptionPage::OnSelchangeStandard);
    for (const OptionSwitch& option : kOptionSwitches) {
        BindFunction(zorvex::ControlEvent::Clicked, option.id, [this, id = option.id] { OnSwitch(id); });
    }
}

std::string CFiveOptionPage::ToneLengthOfStandard(int standard) {
    // CCIR, CCIR-2, EEA, ZVEI, ZVEI-S, ZVEI-D, ZVEI-P, EIA; USER keeps it.
    constexpr const char* kLengths[] = {"100", "40", "40", "70", "70", "70", "70", "33"};
    if (standard < 0 || standard >= static_cast<int>(std::size(kLengths))) return {};
    return kLengths[standard];
}

bool CFiveOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (const OptionList& list : kOptionLists) zorvex::FillList(*Controls(), list.id, list.entries());
    // Anything but "Off" (an empty text too) shows the switch on.
    for (const OptionSwitch& option : kOptionSwitches) this->*option.check = this->*option.mirror != "Off" ? 1 : 0;
    UpdateData(false);
    return true;
}

void CFiveOptionPage::DoDataExchange(CDataExchange* pDX) {
    for (const OptionList& list : kOptionLists) DDX_CBStringExact(pDX, list.id, this->*list.text);
    for (const OptionSwitch& option : kOptionSwitches) DDX_Check(pDX, option.id, this->*option.check);
}

void CFiveOptionPage::OnSelchangeStandard() {
    UpdateData(true);
    const std::string length = ToneLengthOfStandard(Controls()->GetCurSel(1064));
    if (!length.empty()) m_strToneLength = length;
    UpdateData(false);
}

void CFiveOptionPage::OnSwitch(int id) {
    UpdateData(true);
    for (const OptionSwitch& option : kOptionSwitches) {
        if (option.id == id) this->*option.mirror = this->*option.check ? "On" : "Off";
    }
}

// ---- 2Tone Freq ----

CTowToneOption::CTowToneOption() : CDialog(zorvex::kTwoToneFreqDialog) {
    BindClicked(1052, &CTowToneOption::OnSubToneRequired);
}

bool CTowToneOption::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bSubTone = m_strSubTone == "Yes" ? 1 : 0;
    UpdateData(false);
    return true;
}

void CTowToneOption::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1050, m_strTone1, zorvex::kTwoToneMaxChars);
    DDX_Text(pDX, 1051, m_strTone2, zorvex::kTwoToneMaxChars);
    DDX_Check(pDX, 1052, m_bSubTone);
}

void CTowToneOption::OnSubToneRequired() {
    UpdateData(true);
    m_strSubTone = m_bSubTone ? "Yes" : "No";
}

// ---- the two-tone grid and its dialog ----

int CRdx2ToneCtrl::RecordCount() const { return CZorvexDoc::kTwoToneCount; }

bool CRdx2ToneCtrl::EditRecord(int record) {
    CTowToneData& row = m_pDoc->m_aTwoTones[static_cast<size_t>(record)];
    CTowToneOption dialog;
    dialog.m_strTone1 = row.m_strTone1;
    dialog.m_strTone2 = row.m_strTone2;
    dialog.m_strSubTone = row.m_strSubTone;
    if (dialog.DoModal() != IDOK) return false;
    const CTowToneData before = row;
    // A tone outside 300-4000 Hz is emptied without a word.
    auto tone = [](const std::string& text) { return zorvex::IsTwoToneFrequency(text) ? text : std::string(); };
    row.m_strTone1 = tone(dialog.m_strTone1);
    row.m_strTone2 = tone(dialog.m_strTone2);
    row.m_strSubTone = dialog.m_strSubTone;
    return !(row == before);
}

bool CRdx2ToneCtrl::ResetRecord(int record) {
    CTowToneData& row = m_pDoc->m_aTwoTones[static_cast<size_t>(record)];
    const bool changed = !(row == CTowToneData());
    row = CTowToneData();
    return changed;
}

CTowToneDialog::CTowToneDialog(CZorvexDoc& doc)
    : zorvex::TableGridDialog(
          zorvex::kTwoToneTableDialog, doc, std::make_unique<CRdx2ToneCtrl>(),
          {zorvex::kTwoToneGridId, "TONE2LIST", zorvex::ColumnSpecs<TwoToneRow>(kTwoToneColumns),
           CZorvexDoc::kTwoToneCount, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_SORT}) {}

std::string CTowToneDialog::GetCellText(int row, int columnId, intptr_t data) const {
    return zorvex::TableCellText<CTowToneData>(kTwoToneColumns, m_pDoc->m_aTwoTones, row, data, columnId);
}

namespace zorvex {

bool IsTwoToneFrequency(const std::string& hertzText) {
    const double hertz = ClassicAtof(hertzText);
    return hertz >= 300.0 && hertz <= 4000.0;
}

void RunFiveToneOption(CZorvexDoc& doc) {
    CFiveOptionDialog dialog;
    dialog.m_strGroupTone = doc.m_strGroupTone;
    dialog.m_strRingToneType = doc.m_strRingToneType;
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] {
        // A list with nothing chosen keeps the document's text.
        if (!dialog.m_strGroupTone.empty()) doc.m_strGroupTone = dialog.m_strGroupTone;
        if (!dialog.m_strRingToneType.empty()) doc.m_strRingToneType = dialog.m_strRingToneType;
    });
}

void RegisterFiveToneCommands(CommandTable& commands, CZorvexDoc& doc) {
    commands.Add(ID_FIVE_TONE_OPTION, [&doc] { RunFiveToneOption(doc); });
}

}  // namespace zorvex
