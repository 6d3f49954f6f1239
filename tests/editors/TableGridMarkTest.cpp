// Every table grid marks the document by one rule: OK in its row editor
// marks it even when nothing changed, and Delete resets the row and marks
// it, even a row already at its defaults; the menu and tune grids' Delete
// changes and marks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/EditCommit.h"
#include "editors/FiveToneEditors.h"
#include "editors/MenuListDialog.h"
#include "editors/SelcallDataSheet.h"
#include "editors/TunerEditors.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogScript.h"

namespace {

using namespace zorvex;

struct GridCase {
    const char* name;
    std::function<std::unique_ptr<TableGrid>()> make;
    int records;
    bool deleteResets;
};

template <class Grid>
std::unique_ptr<TableGrid> Make() {
    return std::make_unique<Grid>();
}

const GridCase kGrids[] = {
    {"channel", &Make<ChannelGrid>, CZorvexDoc::kChannelCount, true},
    {"five-tone", &Make<CRdxFiveToneCtrl>, CZorvexDoc::kFiveToneCount, true},
    {"encoder", &Make<CRdxSignalEncodeCtrl>, CZorvexDoc::kSignalEncodeCount, true},
    {"decoder", &Make<CRdxSignalDecodeCtrl>, CZorvexDoc::kSignalDecodeCount, true},
    {"signal option", &Make<CRdxSignalOptionCtrl>, CZorvexDoc::kSignalOptionCount, true},
    {"status", &Make<CRdxStatusCtrl>, CZorvexDoc::kSignalStatusCount, true},
    {"menu", &Make<CRdxMenuListCtrl>, CZorvexDoc::kMenuItemCount, false},
    {"tune", &Make<CRdxTuneCtrl>, CZorvexDoc::kTuneChannelCount, false},
    {"two-tone", &Make<CRdx2ToneCtrl>, CZorvexDoc::kTwoToneCount, true},
};

TEST(TableGridMarkTest, OkMarksUnchangedRowsAndDeleteMarksExceptOnTheMenuAndTuneGrids) {
    RegisterHeadlessGrid();
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        CZorvexDoc doc;
        HeadlessGrid grid;
        grid.SetRows(c.records);
        std::unique_ptr<TableGrid> table = c.make();
        table->m_pDoc = &doc;
        table->Attach(grid);
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;

        const EditedValues before(doc);
        dialogs.Expect([](DialogDriver& d) { d.Cancel(); });
        ASSERT_TRUE(grid.UserDoubleClickRow(1));
        EXPECT_FALSE(doc.IsModified());  // Cancel marks nothing

        dialogs.Expect([](DialogDriver& d) { d.Ok(); });
        grid.UserDoubleClickRow(1);
        EXPECT_EQ(2u, dialogs.Captions().size());
        EXPECT_TRUE(EditedValues(doc) == before);  // nothing changed
        EXPECT_TRUE(doc.IsModified());             // and still marked

        // Delete twice: the second finds the row at its defaults.
        for (int press = 0; press < 2; ++press) {
            doc.SetModifiedFlag(false);
            grid.UserPressDelete();
            EXPECT_EQ(c.deleteResets, doc.IsModified()) << "Delete " << press + 1;
        }
        if (!c.deleteResets) {
            EXPECT_TRUE(EditedValues(doc) == before);
        }
        EXPECT_EQ(0, dialogs.Unscripted());
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

}  // namespace
