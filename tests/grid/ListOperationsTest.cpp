/*
 * Tests of row sorting, row stepping and list tips on a GridModel without windows. Sort keys are
 * read from cell texts in three ways. The Sorting fixture defines four columns through a
 * CGfxColumnManager, applies them to the list and supplies texts through a display callback keyed
 * by item data, so the row order can be read back as item data. SortOnColumnClick and
 * SortBySortColumn reorder the rows and set the header's sort mark; the stepping and tip tests
 * build their own small lists.
 */
#include <gtest/gtest.h>

#include <climits>

#include "grid/GfxColumnManager.h"
#include "grid/GfxListSorter.h"
#include "grid/GridModel.h"
#include "grid/ListTip.h"

using zorvex::GridModel;
using zorvex::GridRect;

namespace {

// SortKeyNumeric reads the leading integer after spaces and a sign and stops at the first other
// character. SortKeyValue also takes the digits after the point, with the point dropped. Both
// clamp to INT_MAX and INT_MIN.
TEST(SortKeys, NumericValueAndText) {
    struct Case {
        const char* text;
        int numeric, value;
    };
    // Value keys drop the point rather than scaling: "1.5" and "15" both give 15, and "2.00" gives
    // 200, which ranks above "19".
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"  42x", 42, 42},
        {"-7", -7, -7},
        {"+3", 3, 3},
        {"12.5", 12, 125},
        {"1.5", 1, 15},
        {"15", 15, 15},
        {"2.00", 2, 200},
        {"19", 19, 19},
        {"1.000", 1, 1000},
        {".5", 0, 5},
        {"99999999999999", INT_MAX, INT_MAX},
        {"-99999999999999", INT_MIN, INT_MIN},
        {"2147483648", INT_MAX, INT_MAX},
        {"-2147483648", INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zorvex::SortKeyNumeric(c.text), c.numeric);
        EXPECT_EQ(zorvex::SortKeyValue(c.text), c.value);
    }
    // Keys of any length: no fixed buffer.
    std::string longText(5000, '1');
    // Five thousand digits followed by ".5" must clamp to INT_MAX rather than wrap.
    longText += ".5";
    EXPECT_EQ(zorvex::SortKeyValue(longText), INT_MAX);
}

// A sortable list: column 0 ("Ch") not sortable, 1 text, 2 numeric, 3 value;
// rows carry item data 1..n and texts from a table by item data.
class Sorting : public ::testing::Test {
protected:
    // Item data runs 1..5 in insertion order. Texts are looked up by that data rather than by row,
    // so each text moves with its row through any sort.
    void SetUp() override {
        columns.DefineColumn(0, "Ch", nullptr, 0, 40, GFXCOL_NOSORTMARK);
        columns.DefineColumn(1, "Name", nullptr, 0, 80, GFXCOL_SORTABLE);
        columns.DefineColumn(2, "Num", nullptr, 0, 60, GFXCOL_SORTABLE | GFXCOL_NUMERIC);
        columns.DefineColumn(3, "Freq", nullptr, 0, 60, GFXCOL_SORTABLE | GFXCOL_VALUE);
        columns.SetShownColumns({0, 1, 2, 3});
        list.SetHasHeader(true);
        list.SetHeaderHeight(20);
        list.SetClientSize(300, 20 + 17 * 3);  // three rows per page
        columns.ApplyColumns(list);
        // GFXLS_SORT is set only after ApplyColumns; without it clicks refuse to sort, as
        // WhatDoesNotSort checks.
        list.ModifyStyle(0, GFXLS_SORT);
        for (int r = 0; r < 5; ++r) list.InsertItemEx(r, r + 1);
        list.SetDispInfo([](int, int position, intptr_t data, std::string& text) {
            static const char* const kTexts[5][4] = {
                {"1", "bravo", "10", "1.5"}, {"2", "Alpha", "9", "15"}, {"3", "charlie", "x", "2.00"},
                {"4", "alpha", "10", "19"},  {"5", "Delta", "-1", ""},
            };
            // Item data is 1-based, so data 4 reads kTexts[3].
            text = kTexts[data - 1][position];
        });
    }
    // Item data of each row from top to bottom, which is the current sorted order.
    std::vector<intptr_t> Order() const {
        std::vector<intptr_t> order;
        for (int r = 0; r < list.GetItemCount(); ++r) order.push_back(list.GetItemData(r));
        return order;
    }
    // The position is the column's place in the header, as a click would give it.
    bool Click(int position) { return zorvex::SortOnColumnClick(list, &columns, position); }
    CGfxColumnManager columns;
    GridModel list;
};

TEST_F(Sorting, ClicksGoDescendingThenAlternatePerColumn) {
    // First click, descending with case ignored: Delta (5), charlie (3), bravo (1), then Alpha (2)
    // and alpha (4), which compare equal and keep their previous order.
    ASSERT_TRUE(Click(1));
    EXPECT_EQ(Order(), (std::vector<intptr_t>{5, 3, 1, 2, 4})) << "text, descending, case ignored, stable";
    EXPECT_EQ(list.Header().SortItem(), 1);
    EXPECT_FALSE(list.Header().IsSortMarkAscending());
    ASSERT_TRUE(Click(1));
    // The second click on the same column flips to ascending.
    EXPECT_EQ(Order(), (std::vector<intptr_t>{2, 4, 1, 3, 5})) << "ascending; Alpha and alpha keep their order";
    ASSERT_TRUE(Click(1));
    EXPECT_EQ(Order(), (std::vector<intptr_t>{5, 3, 1, 2, 4}));

    // Another column starts with its own direction bit: descending.
    ASSERT_TRUE(Click(2));
    // Num values by item: 10, 9, x (0), 10, -1. The tie between items 1 and 4 keeps the previous
    // order, in which 1 came before 4.
    EXPECT_EQ(Order(), (std::vector<intptr_t>{1, 4, 2, 3, 5})) << "numeric: 10 10 9 x(0) -1";
    EXPECT_EQ(list.Header().SortItem(), 2);
    ASSERT_TRUE(Click(3));
    // Value keys by item: 15, 15, 200, 19, and 0 for the empty text. The tie between items 1 and 2
    // keeps their previous order.
    EXPECT_EQ(Order(), (std::vector<intptr_t>{3, 4, 1, 2, 5})) << "value: 200 19 15 15 0";
    ASSERT_TRUE(Click(3));
    // Ascending: 0, 15, 15, 19, 200.
    EXPECT_EQ(Order(), (std::vector<intptr_t>{5, 1, 2, 4, 3}));
}

TEST_F(Sorting, RowsKeepTheirDataStatesAndStoredTexts) {
    // The stored "zulu" replaces the callback's "alpha" for item 4; both the sort and the cell
    // read it.
    list.SetCellText(3, 1, 4, "zulu");  // row 3 (item 4) shows a stored text
    list.SelectOnly(3);
    ASSERT_TRUE(Click(1));  // descending: zulu first
    // Descending puts zulu first, so item 4 moves to row 0 and takes its selection and focus with
    // it.
    EXPECT_EQ(list.GetItemData(0), 4);
    EXPECT_EQ(list.CellText(0, 1), "zulu");
    EXPECT_EQ(list.GetFirstSelected(), 0);
    EXPECT_EQ(list.GetFocusedRow(), 0);

    // The first selected row is scrolled into view.
    list.SelectOnly(0);
    list.SetTopIndex(0);
    ASSERT_TRUE(Click(1));  // ascending: zulu last
    EXPECT_EQ(list.GetFirstSelected(), 4);
    // Ascending puts zulu last at row 4. With three rows per page, showing it needs top 4 − 3 + 1
    // = 2.
    EXPECT_EQ(list.TopIndex(), 2);
}

TEST_F(Sorting, WhatDoesNotSort) {
    EXPECT_FALSE(Click(0)) << "defined without GFXCOL_SORTABLE";
    EXPECT_FALSE(Click(7)) << "no such column";
    list.ModifyStyle(GFXLS_SORT, 0);
    EXPECT_FALSE(Click(1)) << "without GFXLS_SORT";
    EXPECT_EQ(Order(), (std::vector<intptr_t>{1, 2, 3, 4, 5}));
    // None of the refused clicks set a sort mark; it stays -1.
    EXPECT_EQ(list.Header().SortItem(), -1);
    list.ModifyStyle(0, GFXLS_SORT);
    // With no column manager no column is refused, so column 0 sorts here.
    EXPECT_TRUE(zorvex::SortOnColumnClick(list, nullptr, 0)) << "a column without a definition sorts";

    GridModel empty;
    empty.InsertColumn(0, {0, 0, 10, ""});
    empty.ModifyStyle(0, GFXLS_SORT);
    // An empty list sorts successfully and stays empty.
    EXPECT_TRUE(zorvex::SortOnColumnClick(empty, nullptr, 0));
    EXPECT_EQ(empty.GetItemCount(), 0);
}

TEST_F(Sorting, SortCommandsUseTheSortColumnInAFixedDirection) {
    // SortBySortColumn uses the column set by SetSortColumn and the direction passed in; it fails
    // while that column is -1 or is not sortable.
    EXPECT_FALSE(zorvex::SortBySortColumn(list, &columns, true)) << "sort column -1";
    list.SetSortColumn(0);
    EXPECT_FALSE(zorvex::SortBySortColumn(list, &columns, true)) << "not sortable";
    list.SetSortColumn(2);
    ASSERT_TRUE(zorvex::SortBySortColumn(list, &columns, true));
    // Numeric ascending: -1 (5), x as 0 (3), 9 (2), then 10 and 10 (1, 4) in their previous order.
    EXPECT_EQ(Order(), (std::vector<intptr_t>{5, 3, 2, 1, 4}));
    ASSERT_TRUE(zorvex::SortBySortColumn(list, &columns, true));
    EXPECT_EQ(Order(), (std::vector<intptr_t>{5, 3, 2, 1, 4})) << "the same direction again";
    EXPECT_TRUE(list.Header().IsSortMarkAscending());
}

// Steps count from the first selected row and add the target row without clearing the existing
// selection. With nothing selected, Next and Prev select nothing even where CanSelectNextRow is
// true, while First and Last select row 0 or 7.
TEST(RowStepping, FromTheFirstSelectedRow) {
    struct Case {
        const char* what;
        int rows;
        std::vector<int> selected;
        bool canPrev, canNext;
        std::vector<int> afterNext, afterPrev, afterFirst, afterLast;
    };
    const Case cases[] = {
        {"empty list", 0, {}, false, false, {}, {}, {}, {}},
        {"nothing selected", 8, {}, false, true, {}, {}, {0}, {7}},
        {"rows 2 and 5", 8, {2, 5}, true, true, {2, 3, 5}, {1, 2, 5}, {0, 2, 5}, {2, 5, 7}},
        {"first row", 8, {0}, false, true, {0, 1}, {0}, {0}, {0, 7}},
        {"last row", 8, {7}, true, false, {7}, {6, 7}, {0, 7}, {7}},
        {"one row", 1, {0}, false, false, {0}, {0}, {0}, {0}},
    };
    using Step = void (GridModel::*)();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A header of 20 plus 17 × 4 sizes the client for four rows; item data is the row number
        // plus 1.
        auto make = [&](GridModel& list) {
            list.SetHeaderHeight(20);
            list.SetClientSize(200, 20 + 17 * 4);
            list.InsertColumn(0, {0, 0, 50, ""});
            for (int r = 0; r < c.rows; ++r) list.InsertItemEx(r, r + 1);
            for (int r : c.selected) list.SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
        };
        // Runs one step on a fresh list, so the four steps of a case never see each other's
        // changes, and returns the selected rows in order.
        auto after = [&](Step step) {
            GridModel list;
            make(list);
            (list.*step)();
            std::vector<int> rows;
            // GetNextItem from -1 finds the first selected row; each later call continues after r,
            // so every selected row is visited once.
            for (int r = list.GetNextItem(-1, LVIS_SELECTED); r >= 0; r = list.GetNextItem(r, LVIS_SELECTED)) {
                rows.push_back(r);
            }
            // The stepped-to row is focused and wholly visible.
            int focused = list.GetFocusedRow();
            if (focused >= 0) {
                EXPECT_GE(focused, list.TopIndex());
                EXPECT_LT(focused, list.TopIndex() + list.RowsPerPage());
            }
            return rows;
        };
        GridModel list;
        make(list);
        EXPECT_EQ(list.CanSelectPrevRow(), c.canPrev);
        EXPECT_EQ(list.CanSelectNextRow(), c.canNext);
        EXPECT_EQ(after(&GridModel::SelectNextRow), c.afterNext);
        EXPECT_EQ(after(&GridModel::SelectPrevRow), c.afterPrev);
        EXPECT_EQ(after(&GridModel::SelectFirstRow), c.afterFirst);
        EXPECT_EQ(after(&GridModel::SelectLastRow), c.afterLast);
    }
}

TEST(ListTip, CellUnderTheMouseAndTheGate) {
    GridModel list;
    list.SetHeaderHeight(20);
    list.SetRowHeight(17);
    // Each row is 17 high plus a 3-pixel preview strip, so row 0 spans 20..40 and its cell spans
    // 20..37.
    list.SetPreviewHeight(3);
    list.SetClientSize(120, 200);
    list.InsertColumn(0, {0, 0, 40, ""});
    list.InsertColumn(1, {1, 0, 100, ""});
    list.InsertItemEx(0, 1);
    list.SetDispInfo([](int, int position, intptr_t, std::string& text) { text = position ? "long text" : "1"; });
    list.ModifyStyle(0, GFXLS_LISTTIP);

    // x = 50 falls in column 1 (40..140), which is cut at the client's right edge of 120.
    GridModel::CellHit hit = list.HitTestCell(50, 25);
    EXPECT_EQ(hit.row, 0);
    EXPECT_EQ(hit.position, 1);
    EXPECT_EQ(hit.cell, (GridRect{40, 20, 120, 37})) << "cut at the client's right edge, no preview strip";
    EXPECT_EQ(list.HitTestCell(50, 38).row, -1) << "on the preview strip";
    EXPECT_EQ(list.HitTestCell(130, 25).row, -1) << "right of the client area";

    // The last three arguments are the button and modifier state, whether a tip window exists, and
    // focus. The tip cell starts one pixel above the hit cell, at 19, carries the cell's text, and
    // has offset 5 in column 1 and 2 in column 0.
    GridModel::TipRequest tip = list.DecideListTip(50, 25, 0, true, true);
    ASSERT_TRUE(tip.show);
    EXPECT_EQ(tip.cell, (GridRect{40, 19, 120, 37}));
    EXPECT_EQ(tip.text, "long text");
    EXPECT_EQ(tip.offset, 5);
    EXPECT_EQ(list.DecideListTip(10, 25, 0, true, true).offset, 2) << "column 0";
    EXPECT_FALSE(list.DecideListTip(50, 25, 1, true, true).show) << "a button or modifier down";
    EXPECT_FALSE(list.DecideListTip(50, 25, 0, false, true).show) << "no tip window";
    EXPECT_FALSE(list.DecideListTip(50, 25, 0, true, false).show) << "no focus";
    // This removes GFXLS_LISTTIP and adds GFXLS_IMAGECOLUMNS. LISTTIP is put back below, so the
    // final refusal comes from column 1 being marked in the image mask.
    list.ModifyStyle(GFXLS_LISTTIP, GFXLS_IMAGECOLUMNS);
    EXPECT_FALSE(list.DecideListTip(50, 25, 0, true, true).show) << "without GFXLS_LISTTIP";
    list.ModifyStyle(0, GFXLS_LISTTIP);
    GridModel::ColumnMasks masks;
    masks.image = 1u << 1;
    list.SetMasks(masks);
    EXPECT_FALSE(list.DecideListTip(50, 25, 0, true, true).show) << "image column";

    // The display rectangle starts at the cell's left plus the offset, 300 + 5 = 305, and keeps
    // the cell's top and bottom, 400..418.
    zorvex::ListTipGeometry geometry = zorvex::ComputeListTip(GridRect{300, 400, 380, 418}, 5, 50);
    EXPECT_EQ(geometry.tip, (GridRect{-6, -1, 75, 19}));
    EXPECT_EQ(geometry.display, (GridRect{305, 400, 358, 418}));
}

}  // namespace
