#include "editors/SelcallDataSheet.h"

#include "document/ZorvexDoc.h"
#include "editors/SelcallColumns.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SelcallTableSheet.h"
#include "platform/NumText.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

// Runs row editor `Dialog` on `row` with the window title `caption`; true
// when OK stored the row.
template <class Dialog, class Record>
bool EditRow(Record& row, std::string caption) {
    Dialog dialog;
    dialog.m_strCaption = std::move(caption);
    CopyIn(dialog, row);
    if (dialog.DoModal() != IDOK) return false;
    CopyBack(dialog, row);
    return true;
}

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
    return EditRow<CSignalEncodeDialog>(m_pDoc->m_aSignalEncodes[static_cast<size_t>(record)],
                                        FormatText("Encoder Table %d ", record + 1));
}
bool CRdxSignalEncodeCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalEncodes[static_cast<size_t>(record)] = CSignalEncodeData();
    return true;
}

int CRdxSignalDecodeCtrl::RecordCount() const { return CZorvexDoc::kSignalDecodeCount; }
bool CRdxSignalDecodeCtrl::EditRecord(int record) {
    return EditRow<CSignalDecodeDialog>(m_pDoc->m_aSignalDecodes[static_cast<size_t>(record)],
                                        FormatText("Decoder Table %d ", record + 1));
}
bool CRdxSignalDecodeCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalDecodes[static_cast<size_t>(record)] = CSignalDecodeData();
    return true;
}

int CRdxSignalOptionCtrl::RecordCount() const { return CZorvexDoc::kSignalOptionCount; }
bool CRdxSignalOptionCtrl::EditRecord(int record) {
    return EditRow<CSignalOptionDialog>(m_pDoc->m_aSignalOptions[static_cast<size_t>(record)],
                                        FormatText("Signal Option Table %d ", record + 1));
}
bool CRdxSignalOptionCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalOptions[static_cast<size_t>(record)] = CSignalOptionData();
    return true;
}

int CRdxStatusCtrl::RecordCount() const { return CZorvexDoc::kSignalStatusCount; }
bool CRdxStatusCtrl::EditRecord(int record) {
    return EditRow<CSignalStatusDialog>(m_pDoc->m_aSignalStatuses[static_cast<size_t>(record)],
                                        FormatText("Status Call Table %d ", record + 1));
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
