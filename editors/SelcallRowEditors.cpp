#include "editors/SelcallRowEditors.h"

#include "editors/SelcallColumns.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

ListEntries Names(std::span<const char* const> names) { return ListEntries(names.begin(), names.end()); }

// "Off", then "1" to `last`.
ListEntries OffThenNumbers(int last) { return JoinEntries({{"Off"}, NumberedEntries(1, last)}); }

// 50 x i for i = first to last.
ListEntries Milliseconds(int first, int last) {
    return GeneratedEntries(first, last, [](int i) { return FormatText("%d", 50 * i); });
}

struct OptionList {
    int id;
    ListEntries (*entries)();
};

// The lists of "Option Personality", each exchanged as its index.
// clang-format off
const OptionList kOptionLists[] = {
    {1028, [] { return JoinEntries({{"27"}, Milliseconds(1, 254)}); }},
    {1026, [] { return Milliseconds(0, 254); }},
    {1027, [] { return JoinEntries({{"Lead In"}, Milliseconds(1, 254)}); }},
    {1039, [] { return NumberedEntries(0, 14, "%X"); }},
    {1043, [] { return NumberedEntries(0, 14, "%X"); }},
    {1033, [] { return OffThenNumbers(60); }},
    {1032, [] { return OffThenNumbers(254); }},
    {1044, [] { return OffThenNumbers(60); }},
    {1034, [] { return OffThenNumbers(60); }},
    {1031, [] { return Milliseconds(0, 15); }},
    {1037, [] { return Names(ToneLengthTexts()); }},
    {1045, [] { return Names(ToneLengthTexts()); }},
    {1038, [] { return Names(StandardNames()); }},
    {1029, [] { return NumberedEntries(0, 15); }},
    {1030, [] { return JoinEntries({NumberedEntries(0, 14, "%X"), {"Off"}}); }},
};
// clang-format on

}  // namespace

// ---- decoder ----

CSignalDecodeDialog::CSignalDecodeDialog() : CDialog(kDecodeDialogTemplate) {}

void CSignalDecodeDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1089, m_strNumber, 7);
    DDX_Text(pDX, 1090, m_strAlias, 8);
    DDX_CBIndex(pDX, 1027, m_nDecodeType);
    DDX_Check(pDX, 1040, m_nAlertType);
}

bool CSignalDecodeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    FillList(*Controls(), 1027, Names(DecodeTypeNames()));
    UpdateData(false);
    return true;
}

// ---- encoder ----

CSignalEncodeDialog::CSignalEncodeDialog() : CDialog(kEncodeDialogTemplate) {}

void CSignalEncodeDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1089, m_strNumber, 7);
    DDX_Text(pDX, 1090, m_strAlias, 8);
    DDX_Check(pDX, 1040, m_bContactList);
}

bool CSignalEncodeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    return true;
}

// ---- status call ----

CSignalStatusDialog::CSignalStatusDialog() : CDialog(kStatusDialogTemplate) {}

void CSignalStatusDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1089, m_strNumber, 2);
    DDX_Text(pDX, 1090, m_strAlias, 6);
}

bool CSignalStatusDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    return true;
}

// ---- signal option ----

CSignalOptionDialog::CSignalOptionDialog() : CDialog(kOptionDialogTemplate) {
    BindSelChange(1038, &CSignalOptionDialog::OnSelchangeStandard);
    BindClicked(1046, &CSignalOptionDialog::OnCallerIdAni);
}

int CSignalOptionDialog::ToneLengthOfStandard(int standard) {
    // CCIR, CCIR-2, EEA, ZVEI, ZVEI-S, ZVEI-D, ZVEI-P, EIA; USER keeps it.
    constexpr int kLengths[] = {3, 2, 1, 2, 2, 2, 2, 0};
    if (standard < 0 || standard >= static_cast<int>(std::size(kLengths))) return -1;
    return kLengths[standard];
}

void CSignalOptionDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, 1040, m_bOpenCall);
    DDX_Check(pDX, 1041, m_bAck);
    DDX_Check(pDX, 1042, m_bWhoseCalling);
    DDX_Check(pDX, 1046, m_bCallerIdAni);
    DDX_Check(pDX, 1047, m_bAutoCall);
    DDX_Check(pDX, 1048, m_bCallerIdAfterTx);
    DDX_Check(pDX, 1049, m_bLeadToneGap);
    DDX_Check(pDX, 1050, m_bLcdLampWhenCalled);
    DDX_Check(pDX, 1051, m_bPttAniPre);
    DDX_Check(pDX, 1052, m_bPttAniPost);
    DDX_Check(pDX, 1148, m_bDecodeWithSubtone);
    DDX_Check(pDX, 1150, m_bPttWithoutAckDecode);
    DDX_CBIndex(pDX, 1028, m_nLeadInDelay);
    DDX_CBIndex(pDX, 1026, m_nLeadOutDelay);
    DDX_CBIndex(pDX, 1027, m_nLeadDelay);
    DDX_CBIndex(pDX, 1039, m_nGroupTone);
    DDX_CBIndex(pDX, 1043, m_nRepeatTone);
    DDX_CBIndex(pDX, 1033, m_nResetCode);
    DDX_CBIndex(pDX, 1032, m_nAutoResetTime);
    DDX_CBIndex(pDX, 1044, m_nRepeaterAccessCode);
    DDX_CBIndex(pDX, 1034, m_nAckCallCode);
    DDX_CBIndex(pDX, 1031, m_nTranspondDelay);
    DDX_CBIndex(pDX, 1037, m_nToneLength);
    DDX_CBIndex(pDX, 1045, m_nFirstToneLength);
    DDX_CBIndex(pDX, 1038, m_nStandard);
    DDX_CBIndex(pDX, 1029, m_nCallAlerts);
    DDX_CBIndex(pDX, 1030, m_nLeadToneNumber);
}

bool CSignalOptionDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    for (const OptionList& list : kOptionLists) FillList(*Controls(), list.id, list.entries());
    EnableControls();
    UpdateData(false);
    return true;
}

void CSignalOptionDialog::OnSelchangeStandard() {
    UpdateData(true);
    const int length = ToneLengthOfStandard(m_nStandard);
    if (length >= 0) m_nToneLength = length;
    m_nFirstToneLength = m_nToneLength;
    UpdateData(false);
}

void CSignalOptionDialog::OnCallerIdAni() {
    UpdateData(true);
    EnableControls();
}

void CSignalOptionDialog::EnableControls() {
    GetDlgItem(1042)->EnableWindow(m_bCallerIdAni != 0);
    GetDlgItem(1048)->EnableWindow(m_bCallerIdAni != 0);
}
