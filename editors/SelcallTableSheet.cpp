/*
 * Edits one row of the five-tone table in a property sheet that holds a single CSignalTablePage.
 * EditFiveToneRow copies the document row into the page members, runs the sheet modally and, only
 * on IDOK, copies the members back into that same row. The page exchanges its lists and check
 * boxes through the kRowFields table. It also reads the document's decoder tables to grey the
 * decode check of every decoder that has no code.
 */
#include "editors/SelcallTableSheet.h"

#include "document/ZorvexDoc.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

// Index 0 is "Off" and index n is encoder table entry n, for n from 1 to 60.
ListEntries EncoderTableEntries() { return JoinEntries({{"Off"}, NumberedEntries(1, 60)}); }
// Index 0 is Selcall, 1 is DTMF and 2 is Two Tone; the index is the type stored.
ListEntries CallTypeEntries() { return {"Selcall", "DTMF", "Two Tone"}; }
ListEntries OptionTableEntries() { return NumberedEntries(1, 5); }

// Every list is exchanged as its index: the Table lists store the encoder
// table entry (0 = "Off"), the option table list the table number - 1. The
// record's PTT number and type and its five flag words have no control and
// stay as they are.
using TablePage = CSignalTablePage;
using FiveToneRow = CFiveToneData;
using RowFields = Bindings<TablePage, FiveToneRow>;
// clang-format off
const RowFields::Entry kRowFields[] = {
    RowFields::Index<&TablePage::m_nCall1, &FiveToneRow::m_nCall1>(kIdTableCall1, &EncoderTableEntries),
    RowFields::Index<&TablePage::m_nCall1Type, &FiveToneRow::m_nCall1Type>(kIdTableCall1Type, &CallTypeEntries),
    RowFields::Index<&TablePage::m_nCall2, &FiveToneRow::m_nCall2>(kIdTableCall2, &EncoderTableEntries),
    RowFields::Index<&TablePage::m_nCall2Type, &FiveToneRow::m_nCall2Type>(kIdTableCall2Type, &CallTypeEntries),
    RowFields::Index<&TablePage::m_nCall3, &FiveToneRow::m_nCall3>(kIdTableCall3, &EncoderTableEntries),
    RowFields::Index<&TablePage::m_nCall3Type, &FiveToneRow::m_nCall3Type>(kIdTableCall3Type, &CallTypeEntries),
    RowFields::Index<&TablePage::m_nCall4, &FiveToneRow::m_nCall4>(kIdTableCall4, &EncoderTableEntries),
    RowFields::Index<&TablePage::m_nCall4Type, &FiveToneRow::m_nCall4Type>(kIdTableCall4Type, &CallTypeEntries),
    RowFields::Index<&TablePage::m_nPttAni, &FiveToneRow::m_nPttAni>(kIdTablePttAni, &EncoderTableEntries),
    RowFields::Index<&TablePage::m_nPttAniType, &FiveToneRow::m_nPttAniType>(kIdTablePttAniType, &CallTypeEntries),
    RowFields::Index<&TablePage::m_nOptionTable, &FiveToneRow::m_nOptionTable>(kIdTableOption, &OptionTableEntries),
    RowFields::Check<&TablePage::m_bDecode1, &FiveToneRow::m_bDecode1>(kIdTableDecode1),
    RowFields::Check<&TablePage::m_bDecode2, &FiveToneRow::m_bDecode2>(kIdTableDecode2),
    RowFields::Check<&TablePage::m_bDecode3, &FiveToneRow::m_bDecode3>(kIdTableDecode3),
    RowFields::Check<&TablePage::m_bDecode4, &FiveToneRow::m_bDecode4>(kIdTableDecode4),
    RowFields::Check<&TablePage::m_bDecode5, &FiveToneRow::m_bDecode5>(kIdTableDecode5),
    RowFields::Check<&TablePage::m_bDecode6, &FiveToneRow::m_bDecode6>(kIdTableDecode6),
    RowFields::Check<&TablePage::m_bDecode7, &FiveToneRow::m_bDecode7>(kIdTableDecode7),
    RowFields::Check<&TablePage::m_bDecode8, &FiveToneRow::m_bDecode8>(kIdTableDecode8),
    RowFields::Check<&TablePage::m_bDecode9, &FiveToneRow::m_bDecode9>(kIdTableDecode9),
    RowFields::Check<&TablePage::m_bDecode10, &FiveToneRow::m_bDecode10>(kIdTableDecode10),
    RowFields::Check<&TablePage::m_bDecode11, &FiveToneRow::m_bDecode11>(kIdTableDecode11),
    RowFields::Check<&TablePage::m_bDecode12, &FiveToneRow::m_bDecode12>(kIdTableDecode12),
    RowFields::Check<&TablePage::m_bDecode13, &FiveToneRow::m_bDecode13>(kIdTableDecode13),
    RowFields::Check<&TablePage::m_bDecode14, &FiveToneRow::m_bDecode14>(kIdTableDecode14),
    RowFields::Check<&TablePage::m_bDecode15, &FiveToneRow::m_bDecode15>(kIdTableDecode15),
    RowFields::Check<&TablePage::m_bDecode16, &FiveToneRow::m_bDecode16>(kIdTableDecode16),
    RowFields::Check<&TablePage::m_bRxStatusCall, &FiveToneRow::m_bRxStatusCall>(kIdTableRxStatus),
};
// clang-format on

// The check box of decoder table k (0-15).
int DecodeCheckId(int k) { return kIdTableDecode1 + k; }

}  // namespace

// The page keeps a reference to the document, so the document must outlive the page. The All
// Decode button is wired here.
CSignalTablePage::CSignalTablePage(const CZorvexDoc& doc) : CPropertyPage(kTableSelectionTemplate), m_doc(doc) {
    BindClicked(kIdTableAllDecode, &CSignalTablePage::OnAllDecode);
}

void CSignalTablePage::CopyIn(const CFiveToneData& record) { RowFields::CopyIn(kRowFields, *this, record); }

void CSignalTablePage::CopyBack(CFiveToneData& record) const { RowFields::CopyBack(kRowFields, *this, record); }

// A decoder counts as coded when its number text is non-empty; k must be a valid index into
// m_aSignalDecodes.
bool CSignalTablePage::DecoderCoded(int k) const { return !m_doc.m_aSignalDecodes[k].m_strNumber.empty(); }

void CSignalTablePage::DoDataExchange(CDataExchange* pDX) { RowFields::Exchange(kRowFields, pDX, *this); }

bool CSignalTablePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Only the decoder tables that have a code can be chosen; a greyed box
    // keeps the record's state.
    for (int k = 0; k < 16; ++k) GetDlgItem(DecodeCheckId(k))->EnableWindow(DecoderCoded(k));
    // Open runs after the greying, over every entry of the row table.
    RowFields::Open(kRowFields, *this);
    return true;
}

// Checks every decoder table that has a code; none is cleared.
void CSignalTablePage::OnAllDecode() {
    for (int k = 0; k < 16; ++k) {
        // SetCheck changes only the control; the member follows at the exchange on OK. A box that
        // is already checked, or a greyed decoder, is left as it is.
        if (DecoderCoded(k)) Controls()->SetCheck(DecodeCheckId(k), 1);
    }
}

namespace zorvex {

EditorEnd EditFiveToneRow(CZorvexDoc& doc, int record) {
    // Example: record 2 gives the caption "Selcall Table 3 ", trailing space included.
    CFiveTonePorpSheet sheet(FormatText("Selcall Table %d ", record + 1));
    // PSH_NOAPPLYNOW removes the Apply button, so OK is the only way the page's values reach the
    // row.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CSignalTablePage page(doc);
    sheet.AddPage(&page);
    // A reference into the document's own row; record is not range-checked here.
    CFiveToneData& row = doc.m_aFiveTones[static_cast<size_t>(record)];
    page.CopyIn(row);
    // On Cancel the row is left untouched.
    if (sheet.DoModal() != IDOK) return EditorEnd::Cancelled;
    // Copies straight into the document's row, with no other step around it.
    page.CopyBack(row);
    return EditorEnd::Ok;
}

}  // namespace zorvex
