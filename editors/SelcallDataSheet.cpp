#include "editors/SelcallDataSheet.h"

#include "document/ZorvexDoc.h"
#include "editors/SelcallColumns.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SelcallTableSheet.h"
#include "platform/DialogText.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

using OptionB = Bindings<CSignalOptionDialog, CSignalOptionData>;
using D = CSignalOptionDialog;
using O = CSignalOptionData;
const OptionB::Entry kOptionBindings[] = {
    OptionB::Value<&D::m_bAck, &O::m_bAck>(),
    OptionB::Value<&D::m_bCallerIdAni, &O::m_bCallerIdAni>(),
    OptionB::Value<&D::m_bPttAniPost, &O::m_bPttAniPost>(),
    OptionB::Value<&D::m_bPttAniPre, &O::m_bPttAniPre>(),
    OptionB::Value<&D::m_bAutoCall, &O::m_bAutoCall>(),
    OptionB::Value<&D::m_bWhoseCalling, &O::m_bWhoseCalling>(),
    OptionB::Value<&D::m_bLcdLampWhenCalled, &O::m_bLcdLampWhenCalled>(),
    OptionB::Value<&D::m_bOpenCall, &O::m_bOpenCall>(),
    OptionB::Value<&D::m_bLeadToneGap, &O::m_bLeadToneGap>(),
    OptionB::Index<&D::m_nAckCallCode, &O::m_nAckCallCode>(),
    OptionB::Index<&D::m_nResetCode, &O::m_nResetCode>(),
    OptionB::Index<&D::m_nCallAlerts, &O::m_nCallAlerts>(),
    OptionB::Index<&D::m_nAutoResetTime, &O::m_nAutoResetTime>(),
    OptionB::Hidden<&D::m_nGenerationPeriod, &O::m_nGenerationPeriod>(),
    OptionB::Index<&D::m_nGroupTone, &O::m_nGroupTone>(),
    OptionB::Index<&D::m_nLeadInDelay, &O::m_nLeadInDelay>(),
    OptionB::Index<&D::m_nLeadOutDelay, &O::m_nLeadOutDelay>(),
    OptionB::Hidden<&D::m_nPausePeriod, &O::m_nPausePeriod>(),
    OptionB::Index<&D::m_nRepeatTone, &O::m_nRepeatTone>(),
    OptionB::Index<&D::m_nStandard, &O::m_nStandard>(),
    OptionB::Index<&D::m_nToneLength, &O::m_nToneLength>(),
    OptionB::Index<&D::m_nTranspondDelay, &O::m_nTranspondDelay>(),
    OptionB::Index<&D::m_nLeadToneNumber, &O::m_nLeadToneNumber>(),
    OptionB::Index<&D::m_nRepeaterAccessCode, &O::m_nRepeaterAccessCode>(),
    OptionB::Index<&D::m_nFirstToneLength, &O::m_nFirstToneLength>(),
    OptionB::Value<&D::m_bCallerIdAfterTx, &O::m_bCallerIdAfterTx>(),
    OptionB::Value<&D::m_bDecodeWithSubtone, &O::m_bDecodeWithSubtone>(),
    OptionB::Value<&D::m_bPttWithoutAckDecode, &O::m_bPttWithoutAckDecode>(),
    OptionB::Index<&D::m_nLeadDelay, &O::m_nLeadDelay>(),
};

}  // namespace

// ---- grids ----

int CRdxFiveToneCtrl::RecordCount() const { return CZorvexDoc::kFiveToneCount; }
bool CRdxFiveToneCtrl::EditRecord(int record) { return EditFiveToneRow(*m_pDoc, record); }
bool CRdxFiveToneCtrl::ResetRecord(int record) {
    m_pDoc->m_aFiveTones[static_cast<size_t>(record)] = CFiveToneData();
    return true;
}

int CRdxSignalEncodeCtrl::RecordCount() const { return CZorvexDoc::kSignalEncodeCount; }
bool CRdxSignalEncodeCtrl::EditRecord(int record) {
    CSignalEncodeData& row = m_pDoc->m_aSignalEncodes[static_cast<size_t>(record)];
    CSignalEncodeDialog dialog;
    dialog.m_strCaption = FormatText("Encoder Table %d ", record + 1);
    dialog.m_strNumber = row.m_strNumber;
    dialog.m_strAlias = row.m_strAlias;
    dialog.m_bContactList = row.m_bContactList;
    if (dialog.DoModal() != IDOK) return false;
    row.m_strNumber = dialog.m_strNumber.substr(0, 7);
    row.m_strAlias = dialog.m_strAlias.substr(0, 8);
    row.m_bContactList = dialog.m_bContactList;
    return true;
}
bool CRdxSignalEncodeCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalEncodes[static_cast<size_t>(record)] = CSignalEncodeData();
    return true;
}

int CRdxSignalDecodeCtrl::RecordCount() const { return CZorvexDoc::kSignalDecodeCount; }
bool CRdxSignalDecodeCtrl::EditRecord(int record) {
    CSignalDecodeData& row = m_pDoc->m_aSignalDecodes[static_cast<size_t>(record)];
    CSignalDecodeDialog dialog;
    dialog.m_strCaption = FormatText("Decoder Table %d ", record + 1);
    dialog.m_strNumber = row.m_strNumber;
    dialog.m_strAlias = row.m_strAlias;
    dialog.m_nDecodeType = row.m_nDecodeType;
    dialog.m_nAlertType = row.m_nAlertType;
    if (dialog.DoModal() != IDOK) return false;
    // Nothing chosen in the type list keeps the row's type.
    if (dialog.m_nDecodeType != -1) row.m_nDecodeType = dialog.m_nDecodeType;
    row.m_nAlertType = dialog.m_nAlertType;
    constexpr int kTwoTone = 7;
    row.m_strNumber = dialog.m_strNumber.substr(0, row.m_nDecodeType == kTwoTone ? 2 : 7);
    row.m_strAlias = ToUpper1252(dialog.m_strAlias.substr(0, 8));
    return true;
}
bool CRdxSignalDecodeCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalDecodes[static_cast<size_t>(record)] = CSignalDecodeData();
    return true;
}

int CRdxSignalOptionCtrl::RecordCount() const { return CZorvexDoc::kSignalOptionCount; }
bool CRdxSignalOptionCtrl::EditRecord(int record) {
    CSignalOptionData& row = m_pDoc->m_aSignalOptions[static_cast<size_t>(record)];
    CSignalOptionDialog dialog;
    dialog.m_strCaption = FormatText("Signal Option Table %d ", record + 1);
    OptionB::CopyIn(kOptionBindings, dialog, row);
    if (dialog.DoModal() != IDOK) return false;
    OptionB::CopyBack(kOptionBindings, dialog, row);
    return true;
}
bool CRdxSignalOptionCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalOptions[static_cast<size_t>(record)] = CSignalOptionData();
    return true;
}

int CRdxStatusCtrl::RecordCount() const { return CZorvexDoc::kSignalStatusCount; }
bool CRdxStatusCtrl::EditRecord(int record) {
    CSignalStatusData& row = m_pDoc->m_aSignalStatuses[static_cast<size_t>(record)];
    CSignalStatusDialog dialog;
    dialog.m_strCaption = FormatText("Status Call Table %d ", record + 1);
    dialog.m_strAlias = row.m_strAlias;
    dialog.m_strNumber = row.m_strNumber;
    if (dialog.DoModal() != IDOK) return false;
    row.m_strNumber = dialog.m_strNumber.substr(0, 2);
    row.m_strAlias = dialog.m_strAlias.substr(0, 6);
    return true;
}
bool CRdxStatusCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalStatuses[static_cast<size_t>(record)] = CSignalStatusData();
    return true;
}

// ---- pages ----

CSignalpage::CSignalpage(CZorvexDoc& doc)
    : TableGridPage(kSelcallTablePageTemplate, doc, std::make_unique<CRdxFiveToneCtrl>(),
                    {kIdFiveToneGrid, "TONE5LIST", ColumnSpecs(FiveToneColumns()), CZorvexDoc::kFiveToneCount}) {}
std::string CSignalpage::GetCellText(int row, int columnId, intptr_t data) const {
    return TableCellText(FiveToneColumns(), m_pDoc->m_aFiveTones, row, data, columnId);
}

CSignalEncoderPage::CSignalEncoderPage(CZorvexDoc& doc)
    : TableGridPage(kEncoderTablePageTemplate, doc, std::make_unique<CRdxSignalEncodeCtrl>(),
                    {kIdEncodeGrid, "Signal encoder ", ColumnSpecs(EncodeColumns()), CZorvexDoc::kSignalEncodeCount}) {}
std::string CSignalEncoderPage::GetCellText(int row, int columnId, intptr_t data) const {
    return TableCellText(EncodeColumns(), m_pDoc->m_aSignalEncodes, row, data, columnId);
}

CSignalDecodePage::CSignalDecodePage(CZorvexDoc& doc)
    : TableGridPage(kDecoderTablePageTemplate, doc, std::make_unique<CRdxSignalDecodeCtrl>(),
                    {kIdDecodeGrid, "Signal decoder ", ColumnSpecs(DecodeColumns()), CZorvexDoc::kSignalDecodeCount}) {}
std::string CSignalDecodePage::GetCellText(int row, int columnId, intptr_t data) const {
    return TableCellText(DecodeColumns(), m_pDoc->m_aSignalDecodes, row, data, columnId);
}

CSignalOptionPage::CSignalOptionPage(CZorvexDoc& doc)
    : TableGridPage(
          kSignalOptionPageTemplate, doc, std::make_unique<CRdxSignalOptionCtrl>(),
          {kIdOptionGrid, "Signal option ", ColumnSpecs(SignalOptionColumns()), CZorvexDoc::kSignalOptionCount}) {}
std::string CSignalOptionPage::GetCellText(int row, int columnId, intptr_t data) const {
    return TableCellText(SignalOptionColumns(), m_pDoc->m_aSignalOptions, row, data, columnId);
}

CSignalStatusPage::CSignalStatusPage(CZorvexDoc& doc)
    : TableGridPage(
          kStatusCallPageTemplate, doc, std::make_unique<CRdxStatusCtrl>(),
          {kIdStatusGrid, "Signal Status Call", ColumnSpecs(StatusColumns()), CZorvexDoc::kSignalStatusCount}) {}
std::string CSignalStatusPage::GetCellText(int row, int columnId, intptr_t data) const {
    return TableCellText(StatusColumns(), m_pDoc->m_aSignalStatuses, row, data, columnId);
}

namespace zorvex {

void RunSelcallDataSheet(CZorvexDoc& doc) {
    CSignalPropertySheet sheet;
    CSignalpage selcall(doc);
    CSignalEncoderPage encoder(doc);
    CSignalDecodePage decoder(doc);
    CSignalOptionPage option(doc);
    CSignalStatusPage status(doc);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&selcall, &encoder, &decoder, &option, &status}) {
        sheet.AddPage(page);
    }
    // The grids store their rows as they are edited: the result is of no
    // interest.
    sheet.DoModal();
}

}  // namespace zorvex
