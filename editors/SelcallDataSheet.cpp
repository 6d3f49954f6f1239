/*
 * The "Selcall Data" property sheet: five grid pages, one for each of the document's five-tone,
 * encoder, decoder, signal option and status call tables. Each page is a TableGridPage that owns a
 * grid control. The control reports the row count, edits a row in a modal dialog and resets a row
 * to a default-constructed record, all directly on the document's arrays. Cell texts come from the
 * column tables of SelcallColumns, matched to the same array the control edits.
 */
#include "editors/SelcallDataSheet.h"

#include "document/ZorvexDoc.h"
#include "editors/SelcallColumns.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SelcallTableSheet.h"
#include "platform/NumText.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

// Runs row editor `Dialog` on `row` with the window title `caption`; OK
// stores the row.
template <class Dialog, class Record>
EditorEnd EditRow(Record& row, std::string caption) {
    // The dialog is built fresh for each edit, and its caption is set before the row is copied in.
    Dialog dialog;
    dialog.m_strCaption = std::move(caption);
    CopyIn(dialog, row);
    // Cancel returns before CopyBack, so the row keeps every value it had; only OK writes it.
    if (dialog.DoModal() != IDOK) return EditorEnd::Cancelled;
    CopyBack(dialog, row);
    return EditorEnd::Ok;
}

}  // namespace

// ---- grids ----

int CRdxFiveToneCtrl::RecordCount() const { return CZorvexDoc::kFiveToneCount; }
// Five-tone rows are edited through EditFiveToneRow with the whole document rather than through
// EditRow.
EditorEnd CRdxFiveToneCtrl::EditRecord(int record) { return EditFiveToneRow(*m_pDoc, record); }
// The record is replaced by a default-constructed one. record is used as an array index after a
// cast to size_t, so it has to lie in 0 to RecordCount() - 1.
void CRdxFiveToneCtrl::ResetRecord(int record) { m_pDoc->m_aFiveTones[static_cast<size_t>(record)] = CFiveToneData(); }

int CRdxSignalEncodeCtrl::RecordCount() const { return CZorvexDoc::kSignalEncodeCount; }
EditorEnd CRdxSignalEncodeCtrl::EditRecord(int record) {
    // The caption counts from 1 and keeps its trailing space: record 0 gives "Encoder Table 1 ".
    return EditRow<CSignalEncodeDialog>(m_pDoc->m_aSignalEncodes[static_cast<size_t>(record)],
                                        FormatText("Encoder Table %d ", record + 1));
}
void CRdxSignalEncodeCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalEncodes[static_cast<size_t>(record)] = CSignalEncodeData();
}

int CRdxSignalDecodeCtrl::RecordCount() const { return CZorvexDoc::kSignalDecodeCount; }
EditorEnd CRdxSignalDecodeCtrl::EditRecord(int record) {
    return EditRow<CSignalDecodeDialog>(m_pDoc->m_aSignalDecodes[static_cast<size_t>(record)],
                                        FormatText("Decoder Table %d ", record + 1));
}
void CRdxSignalDecodeCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalDecodes[static_cast<size_t>(record)] = CSignalDecodeData();
}

int CRdxSignalOptionCtrl::RecordCount() const { return CZorvexDoc::kSignalOptionCount; }
EditorEnd CRdxSignalOptionCtrl::EditRecord(int record) {
    return EditRow<CSignalOptionDialog>(m_pDoc->m_aSignalOptions[static_cast<size_t>(record)],
                                        FormatText("Signal Option Table %d ", record + 1));
}
void CRdxSignalOptionCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalOptions[static_cast<size_t>(record)] = CSignalOptionData();
}

int CRdxStatusCtrl::RecordCount() const { return CZorvexDoc::kSignalStatusCount; }
EditorEnd CRdxStatusCtrl::EditRecord(int record) {
    return EditRow<CSignalStatusDialog>(m_pDoc->m_aSignalStatuses[static_cast<size_t>(record)],
                                        FormatText("Status Call Table %d ", record + 1));
}
void CRdxStatusCtrl::ResetRecord(int record) {
    m_pDoc->m_aSignalStatuses[static_cast<size_t>(record)] = CSignalStatusData();
}

// ---- pages ----

CSignalpage::CSignalpage(CZorvexDoc& doc)
    : TableGridPage(kSelcallTablePageTemplate, doc, std::make_unique<CRdxFiveToneCtrl>(),
                    {kIdFiveToneGrid, "TONE5LIST", ColumnSpecs(FiveToneColumns()), CZorvexDoc::kFiveToneCount}) {}
// The row, the data value and the column id go on to TableCellText unchanged, paired with the
// five-tone columns and the document's five-tone array.
std::string CSignalpage::GetCellText(int row, int columnId, intptr_t data) const {
    return TableCellText(FiveToneColumns(), m_pDoc->m_aFiveTones, row, data, columnId);
}

// The row count in the grid spec is the same constant RecordCount returns, so the grid shows
// exactly one row per record.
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
    // The sheet and its pages are locals, so they live only for this call and stay alive through
    // DoModal.
    CSignalPropertySheet sheet;
    CSignalpage selcall(doc);
    CSignalEncoderPage encoder(doc);
    CSignalDecodePage decoder(doc);
    CSignalOptionPage option(doc);
    CSignalStatusPage status(doc);
    // AddPage order is the tab order: five-tone first, status call last.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&selcall, &encoder, &decoder, &option, &status}) {
        sheet.AddPage(page);
    }
    // The grids store their rows as they are edited: the result is of no
    // interest.
    sheet.DoModal();
}

}  // namespace zorvex
