#include "editors/SelcallTableSheet.h"

#include "document/ZorvexDoc.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

using P = CSignalTablePage;
using B = Bindings<P, CFiveToneData>;

const B::Entry kRowBindings[] = {
    B::Index<&P::m_nCall1, &CFiveToneData::m_nCall1>(),
    B::Index<&P::m_nCall2, &CFiveToneData::m_nCall2>(),
    B::Index<&P::m_nCall3, &CFiveToneData::m_nCall3>(),
    B::Index<&P::m_nCall4, &CFiveToneData::m_nCall4>(),
    B::Index<&P::m_nPttAni, &CFiveToneData::m_nPttAni>(),
    B::Index<&P::m_nOptionTable, &CFiveToneData::m_nOptionTable>(),
    B::Index<&P::m_nCall1Type, &CFiveToneData::m_nCall1Type>(),
    B::Index<&P::m_nCall2Type, &CFiveToneData::m_nCall2Type>(),
    B::Index<&P::m_nCall3Type, &CFiveToneData::m_nCall3Type>(),
    B::Index<&P::m_nCall4Type, &CFiveToneData::m_nCall4Type>(),
    B::Index<&P::m_nPttAniType, &CFiveToneData::m_nPttAniType>(),
    B::Value<&P::m_bRxStatusCall, &CFiveToneData::m_bRxStatusCall>(),
    B::Value<&P::m_bDecode1, &CFiveToneData::m_bDecode1>(),
    B::Value<&P::m_bDecode2, &CFiveToneData::m_bDecode2>(),
    B::Value<&P::m_bDecode3, &CFiveToneData::m_bDecode3>(),
    B::Value<&P::m_bDecode4, &CFiveToneData::m_bDecode4>(),
    B::Value<&P::m_bDecode5, &CFiveToneData::m_bDecode5>(),
    B::Value<&P::m_bDecode6, &CFiveToneData::m_bDecode6>(),
    B::Value<&P::m_bDecode7, &CFiveToneData::m_bDecode7>(),
    B::Value<&P::m_bDecode8, &CFiveToneData::m_bDecode8>(),
    B::Value<&P::m_bDecode9, &CFiveToneData::m_bDecode9>(),
    B::Value<&P::m_bDecode10, &CFiveToneData::m_bDecode10>(),
    B::Value<&P::m_bDecode11, &CFiveToneData::m_bDecode11>(),
    B::Value<&P::m_bDecode12, &CFiveToneData::m_bDecode12>(),
    B::Value<&P::m_bDecode13, &CFiveToneData::m_bDecode13>(),
    B::Value<&P::m_bDecode14, &CFiveToneData::m_bDecode14>(),
    B::Value<&P::m_bDecode15, &CFiveToneData::m_bDecode15>(),
    B::Value<&P::m_bDecode16, &CFiveToneData::m_bDecode16>(),
};

}  // namespace

CSignalTablePage::CSignalTablePage(const CZorvexDoc& doc) : CPropertyPage(kTableSelectionTemplate), m_doc(doc) {
    BindClicked(kIdTableAllDecode, &CSignalTablePage::OnAllDecode);
}

void CSignalTablePage::CopyIn(const CFiveToneData& record) { B::CopyIn(kRowBindings, *this, record); }

void CSignalTablePage::CopyBack(CFiveToneData& record) const { B::CopyBack(kRowBindings, *this, record); }

std::array<int*, 16> CSignalTablePage::DecodeMembers() {
    return {&m_bDecode1,  &m_bDecode2,  &m_bDecode3,  &m_bDecode4,  &m_bDecode5,  &m_bDecode6,
            &m_bDecode7,  &m_bDecode8,  &m_bDecode9,  &m_bDecode10, &m_bDecode11, &m_bDecode12,
            &m_bDecode13, &m_bDecode14, &m_bDecode15, &m_bDecode16};
}

bool CSignalTablePage::DecoderCoded(int k) const { return !m_doc.m_aSignalDecodes[k].m_strNumber.empty(); }

void CSignalTablePage::DoDataExchange(CDataExchange* pDX) {
    int* calls[] = {&m_nCall1, &m_nCall2, &m_nCall3, &m_nCall4, &m_nPttAni};
    int* types[] = {&m_nCall1Type, &m_nCall2Type, &m_nCall3Type, &m_nCall4Type, &m_nPttAniType};
    for (int i = 0; i < 5; ++i) {
        DDX_CBIndex(pDX, kTableCallListIds[i], *calls[i]);
        DDX_CBIndex(pDX, kTableTypeListIds[i], *types[i]);
    }
    DDX_CBIndex(pDX, kIdTableOption, m_nOptionTable);
    const std::array<int*, 16> decodes = DecodeMembers();
    for (int k = 0; k < 16; ++k) DDX_Check(pDX, kIdTableFirstDecode + k, *decodes[k]);
    DDX_Check(pDX, kIdTableRxStatus, m_bRxStatusCall);
}

bool CSignalTablePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (int k = 0; k < 16; ++k) GetDlgItem(kIdTableFirstDecode + k)->EnableWindow(DecoderCoded(k));
    const ListEntries tables = JoinEntries({{"Off"}, NumberedEntries(1, 60)});
    for (int id : kTableCallListIds) FillList(*Controls(), id, tables);
    FillList(*Controls(), kIdTableOption, NumberedEntries(1, 5));
    for (int id : kTableTypeListIds) FillList(*Controls(), id, {"Selcall", "DTMF", "Two Tone"});
    UpdateData(false);
    return true;
}

void CSignalTablePage::OnAllDecode() {
    UpdateData(true);
    const std::array<int*, 16> decodes = DecodeMembers();
    for (int k = 0; k < 16; ++k) {
        if (DecoderCoded(k)) *decodes[k] = 1;
    }
    UpdateData(false);
}

namespace zorvex {

bool EditFiveToneRow(CZorvexDoc& doc, int record) {
    CFiveTonePorpSheet sheet(FormatText("Selcall Table %d ", record + 1));
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CSignalTablePage page(doc);
    sheet.AddPage(&page);
    CFiveToneData& row = doc.m_aFiveTones[static_cast<size_t>(record)];
    page.CopyIn(row);
    if (sheet.DoModal() != IDOK) return false;
    page.CopyBack(row);
    return true;
}

}  // namespace zorvex
