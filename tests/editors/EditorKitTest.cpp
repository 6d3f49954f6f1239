// The pieces every editor is built from, on a small sample: a dialog whose
// grid edits the decoder table through a row editor.
#include <gtest/gtest.h>

#include "editors/SampleGridDialog.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogScript.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;
using namespace zorvex::sample;

// Registering the headless grid makes the dialog's control 1127 a HeadlessGrid the scripts can
// drive. The queued Expect scripts are played in order, one for each dialog that opens.
class EditorKitTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterHeadlessGrid(); }
    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

// The first script drives the sample dialog, whose grid shows the 16 decoder records. The
// double-click opens the row editor, which plays the second script; the lowercase "ab12" typed
// there shows as "AB12".
TEST_F(EditorKitTest, DoubleClickEditsTheRowsRecordAndOkStoresIt) {
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = HeadlessGridOf(d, 1127);
        EXPECT_EQ(16, grid.GetItemCount());
        EXPECT_EQ("Signal decoder ", grid.LayoutName());
        // The row editor runs to its OK inside this call, so the grid already shows the stored row
        // when it returns.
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

// Both Cancels leave record 0 as it was, and the document stays unmarked.
TEST_F(EditorKitTest, CancelInTheRowEditorChangesNothing) {
    doc.m_aSignalDecodes[0].m_strAlias = "KEEP";
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGridOf(d, 1127).UserDoubleClickRow(0);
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

// With focus on the grid, Enter opens row 5's editor instead of pressing the dialog's OK. That
// editor's OK puts "FIVE" into the document, and it is still there after the outer dialog's
// Cancel.
TEST_F(EditorKitTest, EnterOnTheFocusedGridEditsInsteadOfClosingTheDialog) {
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGridOf(d, 1127).UserClickRow(5);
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

// Delete resets only the selected record to a default CSignalDecodeData and opens no dialog the
// script did not expect.
TEST_F(EditorKitTest, DeleteResetsTheSelectedRecordOnly) {
    doc.m_aSignalDecodes[3].m_strAlias = "X";
    doc.m_aSignalDecodes[4].m_strAlias = "Y";
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = HeadlessGridOf(d, 1127);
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
