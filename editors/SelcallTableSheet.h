// "Selcall Table %d ": one row of the five-tone selcall table, on its one
// page "Table Selections": the encoder table entry and type of Call 1 to 4
// and PTT ANI, the signal option table, the decoder tables the row uses and
// the received status calls.
#pragma once

#include <string>

#include "editors/TableGrid.h"
#include "platform/PropertySheet.h"

class CZorvexDoc;
class CFiveToneData;

class CFiveTonePorpSheet : public CPropertySheet {
public:
    explicit CFiveTonePorpSheet(std::string caption) : CPropertySheet(std::move(caption)) {}
};

class CSignalTablePage : public CPropertyPage {
public:
    explicit CSignalTablePage(const CZorvexDoc& doc);

    int m_bDecode1 = 0, m_bDecode2 = 0, m_bDecode3 = 0, m_bDecode4 = 0, m_bDecode5 = 0, m_bDecode6 = 0;
    int m_bDecode7 = 0, m_bDecode8 = 0, m_bDecode9 = 0, m_bDecode10 = 0, m_bDecode11 = 0, m_bDecode12 = 0;
    int m_bDecode13 = 0, m_bDecode14 = 0, m_bDecode15 = 0, m_bDecode16 = 0;
    int m_nCall1 = -1, m_nCall2 = -1, m_nCall3 = -1, m_nCall4 = -1, m_nPttAni = -1, m_nOptionTable = -1;
    int m_bRxStatusCall = 0;
    int m_nCall1Type = -1, m_nCall2Type = -1, m_nCall3Type = -1, m_nCall4Type = -1, m_nPttAniType = -1;

    // The page's members from a record, and back into it after OK. The
    // record's PTT number and type and its five flag words have no control
    // and stay as they are; a list left with nothing selected keeps the
    // record's value.
    void CopyIn(const CFiveToneData& record);
    void CopyBack(CFiveToneData& record) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnAllDecode();

private:
    // Decoder table k (0-15) has a code.
    bool DecoderCoded(int k) const;

    const CZorvexDoc& m_doc;
};

namespace zorvex {

// Edits five-tone row `record` in the selcall table sheet; on OK it stores
// it.
EditorEnd EditFiveToneRow(CZorvexDoc& doc, int record);

}  // namespace zorvex
