// A small dialog with a table grid and its row editor: the decoder table's
// aliases. The editor kit's tests drive it headless and with real events.
#pragma once

#include "document/ZorvexDoc.h"
#include "editors/TableGrid.h"
#include "grid/GridControl.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"

namespace zorvex::sample {

// Control 1127 is the grid that CSampleDialog's list attaches to; the buttons start at y 135,
// below the grid's bottom edge at 7 + 120 = 127.
inline constexpr ControlTemplate kSampleControls[] = {
    Custom(1127, kGridControlClass, "", 7, 7, 200, 120, kTabStop | kBorder),
    DefPushButton(IDOK, "OK", 60, 135, 50, 14),
    PushButton(IDCANCEL, "Cancel", 120, 135, 50, 14),
};
inline constexpr DialogTemplate kSampleDialog{900, "Sample", 220, 160, kSampleControls};

// Edit 1000 is the field DoDataExchange binds to m_strAlias.
inline constexpr ControlTemplate kAliasControls[] = {
    EditBox(1000, 7, 7, 80, 12, kUpperCase, 0),
    DefPushButton(IDOK, "OK", 7, 30, 50, 14),
    PushButton(IDCANCEL, "Cancel", 60, 30, 50, 14),
};
inline constexpr DialogTemplate kAliasDialog{901, "Alias", 120, 50, kAliasControls};

class CAliasDialog : public CDialog {
public:
    CAliasDialog() : CDialog(kAliasDialog) {}
    std::string m_strAlias;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1000, m_strAlias); }
};

inline std::string AliasText(const CSignalDecodeData& record) { return record.m_strAlias; }
inline constexpr ColumnDef<CSignalDecodeData> kColumns[] = {
    {0, "Alias", 80, LVCFMT_LEFT, 0, &AliasText},
};

class CSampleDecodeGrid : public TableGrid {
protected:
    int RecordCount() const override { return CZorvexDoc::kSignalDecodeCount; }
    // The dialog edits a copy of the record's alias; only OK writes it back, so a cancelled edit
    // leaves the document unchanged.
    EditorEnd EditRecord(int record) override {
        CAliasDialog dialog;
        dialog.m_strAlias = m_pDoc->m_aSignalDecodes[record].m_strAlias;
        if (dialog.DoModal() != IDOK) return EditorEnd::Cancelled;
        m_pDoc->m_aSignalDecodes[record].m_strAlias = dialog.m_strAlias;
        return EditorEnd::Ok;
    }
    // Replaces the whole record with a default-constructed one, not just its alias.
    void ResetRecord(int record) override { m_pDoc->m_aSignalDecodes[record] = CSignalDecodeData(); }
};

class CSampleDialog : public CDialog {
public:
    explicit CSampleDialog(CZorvexDoc& doc) : CDialog(kSampleDialog), m_doc(doc) {
        m_list.m_pDoc = &doc;
        // Names control 1127, the grid in kSampleControls.
        m_list.Attach(*this, 1127);
    }

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        GridControl* grid = m_list.Grid();
        // The columns come from kColumns, the same table the cell text below looks up by column
        // id.
        grid->SetUp({ColumnSpecs<CSignalDecodeData>(kColumns), "Signal decoder "});
        // Cell text is read from the document on each call, so a row shows its record as it stands
        // when drawn; the row index is used directly as the decode array's index.
        grid->SetCellText([this](int row, int id) {
            return ColumnText<CSignalDecodeData>(kColumns, id, m_doc.m_aSignalDecodes[row]);
        });
        grid->SetRows(CZorvexDoc::kSignalDecodeCount);
        return true;
    }

private:
    // A reference, so the document must outlive the dialog.
    CZorvexDoc& m_doc;
    CSampleDecodeGrid m_list;
};

}  // namespace zorvex::sample
