// The grid's column dialogs on a column manager.
#include <gtest/gtest.h>

#include "grid/GfxColumnDialogs.h"
#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"

namespace {

using namespace zorvex;

// Column 0 untitled (as a bound list defines it), Name, Age (numeric), Flag
// (image column with a description), Notes; shown: 0, Name, Age, Flag.
void DefineColumns(CGfxColumnManager& m) {
    m.DefineColumn(0, "", nullptr, LVCFMT_LEFT, 0, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH);
    // The second text, "First", is what the format dialog shows in its second label edit.
    m.DefineColumn(1, "Name", "First", LVCFMT_LEFT, 120, GFXCOL_EDIT);
    m.DefineColumn(2, "Age", nullptr, LVCFMT_RIGHT, 60, GFXCOL_NUMERIC | GFXCOL_EDIT);
    // The trailing description "Flag" is what both dialogs show for this column, while the list
    // header keeps "F".
    m.DefineColumn(3, "F", nullptr, LVCFMT_LEFT, 20, GFXCOL_IMAGE, 0, "Flag");
    m.DefineColumn(4, "Notes", nullptr, LVCFMT_LEFT, 100, GFXCOL_DROPLIST);
    m.SetShownColumns({0, 1, 2, 3});
}

// Reads a list control's entries in the order the dialog shows them.
std::vector<std::string> Entries(DialogDriver& d, int id) {
    std::vector<std::string> out;
    for (int i = 0; i < d.Controls().GetCount(id); ++i) out.push_back(d.Controls().GetItemText(id, i));
    return out;
}

class ColumnDialogTest : public ::testing::Test {
protected:
    void SetUp() override { DefineColumns(manager); }
    // Queues the script that drives the next dialog, then runs the customize dialog modally on the
    // fixture's manager and returns IDOK or IDCANCEL.
    int RunCustomize(ScriptedDialogs::Script script) {
        dialogs.Expect(std::move(script));
        CGfxCustomizeColumnDlg dlg;
        dlg.m_pColumnManager = &manager;
        return dlg.DoModal();
    }
    int RunFormat(ScriptedDialogs::Script script) {
        dialogs.Expect(std::move(script));
        CGfxFormatColumnDlg dlg;
        // Sizes are chosen so the dialog's average character width comes out at 6 pixels. Widths
        // in characters therefore map to pixels as 20 for Name's 120 and 16 for 96.
        dlg.m_pfnTextWidth = [](std::string_view text) { return 6 * static_cast<int>(text.size()) + 6; };  // 156/26 = 6
        dlg.m_pColumnManager = &manager;
        return dlg.DoModal();
    }
    ScriptedDialogs dialogs;
    // Records the text of each message box shown during the test, for the checks on boxes.Texts().
    ScriptedMessageBoxes boxes;
    CGfxColumnManager manager;
};

// Column 0 is offered in neither list, and the shown list is sorted by text. On OK the manager's
// order follows that sorted list with column 0 put back first: Age (2), Flag (3), Name (1).
TEST_F(ColumnDialogTest, CustomizeListsFreeAndShownColumnsWithoutTheUntitledFirst) {
    const int result = RunCustomize([](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Dialog");
        EXPECT_EQ(d.Controls().GetText(kAddColumnButton), "&ADD->");
        EXPECT_EQ(Entries(d, kFreeColumnsList), (std::vector<std::string>{"Notes"}));
        EXPECT_EQ(Entries(d, kShownColumnsList), (std::vector<std::string>{"Age", "Flag", "Name"}));
        d.Ok();
    });
    EXPECT_EQ(result, IDOK);
    // Sorted list order; column 0 leads once.
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 2, 3, 1}));
}

// After the double click the free list is empty, so add is disabled. Move up is disabled on the
// first entry and move down on the last. Removing Notes returns it to the free list and leaves
// nothing chosen, so remove is disabled. The final order is 0 followed by Flag, Age and Name,
// which is 0, 3, 2, 1.
TEST_F(ColumnDialogTest, CustomizeAddRemoveAndMoveKeepColumnZeroFirstOnce) {
    manager.GetDef(0).m_pszText = "No.";  // a titled column 0 is not offered either
    RunCustomize([](DialogDriver& d) {
        EXPECT_EQ(Entries(d, kShownColumnsList), (std::vector<std::string>{"Age", "Flag", "Name"}));
        d.DoubleClick(kFreeColumnsList, 0);  // Notes
        EXPECT_FALSE(d.Controls().IsEnabled(kAddColumnButton));
        EXPECT_EQ(Entries(d, kShownColumnsList), (std::vector<std::string>{"Age", "Flag", "Name", "Notes"}));
        d.Choose(kShownColumnsList, 0);
        EXPECT_FALSE(d.Controls().IsEnabled(kMoveUpButton));
        EXPECT_TRUE(d.Controls().IsEnabled(kMoveDownButton));
        d.Click(kMoveDownButton);
        EXPECT_EQ(Entries(d, kShownColumnsList), (std::vector<std::string>{"Flag", "Age", "Name", "Notes"}));
        d.Choose(kShownColumnsList, 3);
        EXPECT_TRUE(d.Controls().IsEnabled(kMoveUpButton));
        EXPECT_FALSE(d.Controls().IsEnabled(kMoveDownButton));
        d.Click(kRemoveColumnButton);
        EXPECT_EQ(Entries(d, kFreeColumnsList), (std::vector<std::string>{"Notes"}));
        EXPECT_FALSE(d.Controls().IsEnabled(kRemoveColumnButton));
        d.Ok();
    });
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 3, 2, 1}));
}

// SetSel with -1 selects every shown entry, so remove empties the list. OK then shows the message
// and keeps the dialog open. Cancel leaves the manager's shown list unchanged.
TEST_F(ColumnDialogTest, CustomizeRefusesAnEmptyShownList) {
    const int result = RunCustomize([](DialogDriver& d) {
        d.Controls().SetSel(kShownColumnsList, -1, true);
        d.Click(kRemoveColumnButton);
        EXPECT_EQ(d.Controls().GetCount(kShownColumnsList), 0);
        d.Ok();
        EXPECT_TRUE(d.Dialog().IsOpen());
        d.Cancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"E' necessario inserire almeno una colonna .."}));
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 1, 2, 3}));
}

// The list is sorted, but the dialog starts on the first shown column, Name, not the first entry.
// Its width shows as 120 / 6 = 20 characters. The kind follows the flags: Text, Numeric or Image.
// An image column offers only "Image", disables width, second label and alignment, and reads as
// centered even though it was defined left.
TEST_F(ColumnDialogTest, FormatShowsEachKindOfColumn) {
    RunFormat([](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(Entries(d, kFormatColumnsList), (std::vector<std::string>{"Age", "Flag", "Name"}));
        // Starts on the first shown column: Name.
        EXPECT_EQ(c.GetText(kLabelEdit), "Name");
        EXPECT_EQ(c.GetText(kLabel2Edit), "First");
        EXPECT_EQ(c.GetText(kWidthEdit), "20");
        EXPECT_EQ(c.GetText(kFormatList), "Text");
        EXPECT_EQ(c.GetCheck(kLeftRadio), 1);
        auto& dlg = dynamic_cast<CGfxFormatColumnDlg&>(d.Dialog());
        EXPECT_EQ(dlg.m_strEditKind, "Edit");
        d.Choose(kFormatColumnsList, 0);  // Age
        EXPECT_EQ(c.GetText(kFormatList), "Numeric");
        EXPECT_EQ(c.GetCheck(kRightRadio), 1);
        EXPECT_EQ(c.GetText(kLabel2Edit), "");
        d.Choose(kFormatColumnsList, 1);  // Flag
        EXPECT_EQ(c.GetText(kLabelEdit), "Flag");
        EXPECT_EQ(c.GetCount(kFormatList), 1);
        EXPECT_EQ(c.GetText(kFormatList), "Image");
        EXPECT_EQ(dynamic_cast<CGfxFormatColumnDlg&>(d.Dialog()).m_strEditKind, "");
        EXPECT_EQ(c.GetCheck(kCenterRadio), 1);
        for (int id : {kWidthEdit, kLabel2Edit, kLeftRadio, kCenterRadio, kRightRadio})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_EQ(c.KindOf(kFormatList), ControlKind::DropList);
        d.Cancel();
    });
}

// The same edits run with Cancel first, then OK. Moving focus back to the column list commits the
// pending edits to the entry, which shows "Years". On OK, Value replaces Numeric but Edit stays,
// the width becomes 16 * 6 = 96, and the shown order is untouched.
TEST_F(ColumnDialogTest, FormatOkStoresEditsAndCancelDropsThem) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        const int result = RunFormat([ok](DialogDriver& d) {
            d.Choose(kFormatColumnsList, 0);  // Age
            d.Type(kLabelEdit, "Years");
            d.Type(kLabel2Edit, "");  // empty: kept
            d.Type(kWidthEdit, "16");
            d.ChooseText(kFormatList, "Value");
            d.Click(kCenterRadio);
            d.Focus(kFormatColumnsList);
            EXPECT_EQ(Entries(d, kFormatColumnsList), (std::vector<std::string>{"Years", "Flag", "Name"}));
            ok ? d.Ok() : d.Cancel();
        });
        const CGfxColumn& age = manager.GetDef(2);
        if (!ok) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(age.m_pszText, "Age");
            EXPECT_EQ(age.m_nWidth, 60);
            EXPECT_EQ(age.m_dwFlags, GFXCOL_NUMERIC | GFXCOL_EDIT);
            EXPECT_EQ(age.m_nAlign, LVCFMT_RIGHT);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(age.m_pszText, "Years");
        EXPECT_EQ(age.m_nWidth, 96);  // 16 characters of 6 pixels
        EXPECT_EQ(age.m_dwFlags, GFXCOL_VALUE | GFXCOL_EDIT);
        EXPECT_EQ(age.m_nAlign, LVCFMT_CENTER);
        EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 1, 2, 3}));
    }
}

// 2000 characters is out of range. After correcting to 10, OK stores 10 * 6 = 60 pixels in Name's
// definition.
TEST_F(ColumnDialogTest, FormatWidthOutOfRangeKeepsTheDialogOpen) {
    const int result = RunFormat([](DialogDriver& d) {
        d.Type(kWidthEdit, "2000");
        d.Ok();
        EXPECT_TRUE(d.Dialog().IsOpen());
        d.Type(kWidthEdit, "10");
        d.Ok();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.Texts().size(), 2u);  // the range message (twice: focus loss, then OK)
    EXPECT_EQ(manager.GetDef(1).m_nWidth, 60);
}

// What the list does after OK: the manager's columns applied again.
std::vector<std::string> Headers(const GridModel& list) {
    // Collects the header texts of the list's columns in display order.
    std::vector<std::string> out;
    for (int i = 0; i < list.GetColumnCount(); ++i) out.push_back(list.GetColumn(i).text);
    return out;
}

// The dialogs change only the manager, and the list follows when ApplyColumns runs again. Headers
// use the column text "F", not its description. Notes' drop-list flag sets bit 4. After the format
// dialog, Age is 5 * 6 = 30 pixels wide, and choosing Text clears numeric bit 2.
TEST_F(ColumnDialogTest, DialogResultsAppliedToTheListsColumns) {
    GridModel list;
    list.SetHasHeader(true);
    ASSERT_TRUE(manager.ApplyColumns(list));
    RunCustomize([](DialogDriver& d) {
        d.Choose(kFreeColumnsList, 0);  // Notes
        d.Click(kAddColumnButton);
        d.Choose(kShownColumnsList, 3);
        d.Click(kMoveUpButton);  // Notes above Name
        d.Ok();
    });
    ASSERT_TRUE(manager.ApplyColumns(list));
    EXPECT_EQ(Headers(list), (std::vector<std::string>{"", "Age", "F", "Notes", "Name"}));
    EXPECT_EQ(list.GetColumnId(0), 0);
    EXPECT_NE(list.Masks().dropList & (1u << 4), 0u);

    RunFormat([](DialogDriver& d) {
        d.Choose(kFormatColumnsList, 0);  // Age
        d.Type(kLabelEdit, "Years");
        d.Type(kWidthEdit, "5");
        d.ChooseText(kFormatList, "Text");
        d.Focus(kFormatColumnsList);
        d.Ok();
    });
    ASSERT_TRUE(manager.ApplyColumns(list));
    EXPECT_EQ(Headers(list), (std::vector<std::string>{"", "Years", "F", "Notes", "Name"}));
    EXPECT_EQ(list.GetColumnWidth(1), 30);
    EXPECT_EQ(list.Masks().numeric & (1u << 2), 0u);
}

// When the measuring function returns 0, the average character width is held at 1, not 0.
TEST(FormatColumnCharWidth, NeverZero) {
    CGfxFormatColumnDlg dlg;
    dlg.m_pfnTextWidth = [](std::string_view) { return 0; };
    EXPECT_EQ(dlg.AverageCharWidth(), 1);
}

}  // namespace
