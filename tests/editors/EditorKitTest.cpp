// The pieces every editor is built from, on a small sample: a dialog whose
// grid edits the decoder table through a row editor.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/TableGrid.h"
#include "grid/HeadlessGrid.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogScript.h"

namespace {

using namespace zorvex;

constexpr ControlTemplate kSampleControls[] = {
    Custom(1127, kGridControlClass, "", 7, 7, 200, 120, kTabStop | kBorder),
    DefPushButton(IDOK, "OK", 60, 135, 50, 14),
    PushButton(IDCANCEL, "Cancel", 120, 135, 50, 14),
};
constexpr DialogTemplate kSampleDialog{900, "Sample", 220, 160, kSampleControls};

constexpr ControlTemplate kAliasControls[] = {
    EditBox(1000, 7, 7, 80, 12, kUpperCase, 0),
    DefPushButton(IDOK, "OK", 7, 30, 50, 14),
    PushButton(IDCANCEL, "Cancel", 60, 30, 50, 14),
};
constexpr DialogTemplate kAliasDialog{901, "Alias", 120, 50, kAliasControls};

class CAliasDialog : public CDialog {
public:
    CAliasDialog() : CDialog(kAliasDialog) {}
    std::string m_strAlias;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1000, m_strAlias); }
};

std::string AliasText(const CSignalDecodeData& record) { return record.m_strAlias; }
constexpr ColumnDef<CSignalDecodeData> kColumns[] = {
    {0, "Alias", 80, LVCFMT_LEFT, 0, &AliasText},
};

class CSampleDecodeGrid : public TableGrid {
protected:
    int RecordCount() const override { return CZorvexDoc::kSignalDecodeCount; }
    bool EditRecord(int record) override {
        CAliasDialog dialog;
        dialog.m_strAlias = m_pDoc->m_aSignalDecodes[record].m_strAlias;
        if (dialog.DoModal() != IDOK) return false;
        m_pDoc->m_aSignalDecodes[record].m_strAlias = dialog.m_strAlias;
        return true;
    }
    bool ResetRecord(int record) override {
        m_pDoc->m_aSignalDecodes[record] = CSignalDecodeData();
        return true;
    }
};

class CSampleDialog : public CDialog {
public:
    explicit CSampleDialog(CZorvexDoc& doc) : CDialog(kSampleDialog), m_doc(doc) {
        m_list.m_pDoc = &doc;
        m_list.Attach(*this, 1127);
    }

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        GridControl* grid = m_list.Grid();
        grid->SetUp({ColumnSpecs<CSignalDecodeData>(kColumns), "Signal decoder "});
        grid->SetCellText([this](int row, int id) {
            return ColumnText<CSignalDecodeData>(kColumns, id, m_doc.m_aSignalDecodes[row]);
        });
        grid->SetRows(CZorvexDoc::kSignalDecodeCount);
        return true;
    }

private:
    CZorvexDoc& m_doc;
    CSampleDecodeGrid m_list;
};

HeadlessGrid& GridOf(DialogDriver& d) { return *dynamic_cast<HeadlessGrid*>(d.Controls().Custom(1127)); }

class EditorKitTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterHeadlessGrid(); }
    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

TEST_F(EditorKitTest, DoubleClickEditsTheRowsRecordAndOkStoresIt) {
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = GridOf(d);
        EXPECT_EQ(16, grid.GetItemCount());
        EXPECT_EQ("Signal decoder ", grid.LayoutName());
        ASSERT_TRUE(grid.UserDoubleClickRow(2));
        EXPECT_EQ("AB12", grid.GetCellTextOf(2, 0));
        d.Ok();
    });
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1000, "ab12");
        d.Ok();
    });
    CSampleDialog dialog(doc);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("AB12", doc.m_aSignalDecodes[2].m_strAlias);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditorKitTest, CancelInTheRowEditorChangesNothing) {
    doc.m_aSignalDecodes[0].m_strAlias = "KEEP";
    dialogs.Expect([](DialogDriver& d) {
        GridOf(d).UserDoubleClickRow(0);
        d.Cancel();
    });
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1000, "GONE");
        d.Cancel();
    });
    CSampleDialog dialog(doc);
    dialog.DoModal();
    EXPECT_EQ("KEEP", doc.m_aSignalDecodes[0].m_strAlias);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EditorKitTest, EnterOnTheFocusedGridEditsInsteadOfClosingTheDialog) {
    dialogs.Expect([](DialogDriver& d) {
        GridOf(d).UserClickRow(5);
        d.Focus(1127);
        d.Enter();
        EXPECT_TRUE(d.Dialog().IsOpen());
        d.Cancel();
    });
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1000, "FIVE");
        d.Ok();
    });
    CSampleDialog dialog(doc);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("FIVE", doc.m_aSignalDecodes[5].m_strAlias);
}

TEST_F(EditorKitTest, DeleteResetsTheSelectedRecordOnly) {
    doc.m_aSignalDecodes[3].m_strAlias = "X";
    doc.m_aSignalDecodes[4].m_strAlias = "Y";
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = GridOf(d);
        grid.UserPressDelete();  // nothing selected: nothing happens
        grid.UserClickRow(3);
        grid.UserPressDelete();
        d.Ok();
    });
    CSampleDialog dialog(doc);
    dialog.DoModal();
    EXPECT_EQ(CSignalDecodeData().m_strAlias, doc.m_aSignalDecodes[3].m_strAlias);
    EXPECT_EQ("Y", doc.m_aSignalDecodes[4].m_strAlias);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(0, dialogs.Unscripted());
}

}  // namespace
