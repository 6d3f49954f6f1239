/*
 * Tests for GridModel. It keeps rows with item data and columns with ids, and gets cell text from
 * an owner callback or stored overrides. It computes hit tests and cell rectangles from header
 * height, row height and scroll state. It also handles keyboard and mouse selection, the Enter and
 * click decisions that start an editor, scroll bar state and clipboard text. The geometry is
 * checked in pixels against the fixture's 20-pixel header and 17-pixel rows.
 */
#include <gtest/gtest.h>

#include "grid/GfxColumnManager.h"
#include "grid/GridModel.h"

using zorvex::GridModel;
using zorvex::GridRect;
using Editor = zorvex::GridModel::Editor;

namespace {

// A list with a 20-pixel header, rows of 17 pixels and columns of the given
// widths (ids 10, 11, ...), `rows` rows with item data 1..n, and texts
// "r<row>c<id>" from the display-information notification.
class Grid : public ::testing::Test {
protected:
    // The default client height holds exactly ten rows under the header: 20 + 17 * 10 = 190.
    // Column i gets id 10 + i, so position and id differ by 10, and row r holds item data r + 1.
    // The callback counts its calls and records the item data it was given.
    void Build(std::vector<int> widths, int rows, int clientWidth = 400, int clientHeight = 20 + 17 * 10) {
        list.SetHasHeader(true);
        list.SetHeaderHeight(20);
        list.SetClientSize(clientWidth, clientHeight);
        for (size_t i = 0; i < widths.size(); ++i) {
            list.InsertColumn(static_cast<int>(i), {static_cast<int>(10 + i), 0, widths[i], "h"});
        }
        for (int r = 0; r < rows; ++r) list.InsertItemEx(r, r + 1);
        list.SetDispInfo([this](int row, int position, intptr_t data, std::string& text) {
            ++asked;
            text = "r" + std::to_string(row) + "c" + std::to_string(list.GetColumnId(position));
            lastData = data;
        });
    }
    // Gives a row's top pixel on screen; for example row 12 with top index 5 is at 20 + 17 * 7 =
    // 139.
    int RowTop(int row) const { return 20 + 17 * (row - list.TopIndex()); }
    GridModel list;
    int asked = 0;
    intptr_t lastData = 0;
};

// SetItemCount alone adds no rows. InsertItemEx turns an index past the end into an append and
// returns the row actually used, so 99 gives 1. A negative index is refused with -1. With no
// columns, GetColumnId(0) is -1.
TEST_F(Grid, RowsMayComeBeforeColumnsAndIndexBeyondEndAppends) {
    GridModel model;
    model.SetItemCount(255);
    EXPECT_EQ(model.GetItemCount(), 0);
    EXPECT_EQ(model.InsertItemEx(5, 1), 0);
    EXPECT_EQ(model.InsertItemEx(99, 2), 1);
    EXPECT_EQ(model.InsertItemEx(0, 3), 0);
    EXPECT_EQ(model.InsertItemEx(-1, 4), -1);
    EXPECT_EQ(model.GetItemData(0), 3);
    EXPECT_EQ(model.GetItemData(2), 2);
    EXPECT_EQ(model.GetColumnId(0), -1);
}

// The display callback receives the row's data, which is 2 for row 1. A stored text replaces the
// callback's text until ResetCellText. A row or position outside the grid gives empty text.
TEST_F(Grid, CellTextComesFromOwnerUnlessStored) {
    Build({50, 50, 50}, 3);
    EXPECT_EQ(list.CellText(1, 2), "r1c12");
    EXPECT_EQ(lastData, 2);
    list.SetCellText(1, 2, 2, "typed");
    EXPECT_EQ(list.CellText(1, 2), "typed");
    list.ResetCellText(1, 2, 2);
    EXPECT_EQ(list.CellText(1, 2), "r1c12");
    EXPECT_EQ(list.CellText(1, 3), "");  // no such column: not asked
    EXPECT_EQ(list.CellText(7, 0), "");  // no such row
    EXPECT_EQ(list.GetColumnId(3), -1);
    EXPECT_EQ(list.GetColumnId(-1), -1);
}

// Column 0 covers x 0 to 40, column 1 covers x 41 to 100, and x 130 (the total width) misses. Row
// 0 covers y 20 to 36. A miss sets the position to -1. After SetTopIndex(5), the first pixel row
// belongs to row 5.
TEST_F(Grid, HitTestBoundaries) {
    Build({40, 60, 30}, 30);
    struct Case {
        int x, y, row, position;
    };
    const Case cases[] = {
        {0, 20, 0, 0},   // top-left pixel of row 0
        {40, 20, 0, 0},  // a column's right edge still belongs to it
        {41, 20, 0, 1},
        {100, 36, 0, 1},  // last pixel row of row 0
        {101, 37, 1, 2},
        {129, 37, 1, 2},             // last pixel of the last column
        {130, 37, -1, -1},           // right of the columns
        {10, 19, -1, -1},            // in the header
        {10, 20 + 17 * 10, 10, 0},   // the row just below the page is still tried
        {10, 20 + 17 * 11, -1, -1},  // beyond it
        {-1, 25, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " y=" << c.y);
        int position = 99;
        EXPECT_EQ(list.SubItemHitTest(c.x, c.y, &position), c.row);
        EXPECT_EQ(position, c.position);
    }
    list.SetTopIndex(5);
    int position = 0;
    EXPECT_EQ(list.SubItemHitTest(10, 20, &position), 5);
}

// The total width is 600 and the client is 400, so the scroll stops at 200. At that scroll, x 100
// is content x 300, column 0's right edge, and x 101 falls in column 1.
TEST_F(Grid, HitTestFollowsHorizontalScroll) {
    Build({300, 300}, 3, 400);
    list.SetScrollX(250);
    EXPECT_EQ(list.ScrollX(), 200);  // clamped to total width - client width
    int position = -1;
    EXPECT_EQ(list.SubItemHitTest(100, 25, &position), 0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(list.SubItemHitTest(101, 25, &position), 0);
    EXPECT_EQ(position, 1);
}

// Row 1, position 2: left is 40 + 4 = 44 and right 74, top is 20 + 17 = 37 and bottom 53, one less
// than the next row's top. On failure the rectangle is left unchanged.
TEST_F(Grid, CellRect) {
    Build({40, 4, 30}, 3);
    GridRect rect{1, 2, 3, 4};
    ASSERT_TRUE(list.GetCellRect(1, 2, rect));
    EXPECT_EQ(rect, (GridRect{44, 37, 74, 53}));
    GridRect untouched{1, 2, 3, 4};
    EXPECT_FALSE(list.GetCellRect(1, 1, untouched));  // narrower than 5 pixels
    EXPECT_FALSE(list.GetCellRect(1, 3, untouched));
    EXPECT_FALSE(list.GetCellRect(1, -1, untouched));
    EXPECT_EQ(untouched, (GridRect{1, 2, 3, 4}));
}

// Each case builds a fresh model. With a focused row, Left stops at 0 and leaves -1 alone, while
// Right goes from -1 to 0, stops at the last column and leaves an out-of-range 5 alone. Without a
// focused row, Right still moves but reports not handled, and Left reports handled without moving.
TEST_F(Grid, LeftAndRightMoveTheCurrentColumn) {
    struct Case {
        const char* what;
        int start;
        int key;
        bool focused;
        int expected;
        bool handled;
    };
    const Case cases[] = {
        {"Left on the first column", 0, zorvex::kKeyLeft, true, 0, true},
        {"Left with no current column", -1, zorvex::kKeyLeft, true, -1, true},
        {"Right with no current column", -1, zorvex::kKeyRight, true, 0, true},
        {"Right on the last column", 2, zorvex::kKeyRight, true, 2, true},
        {"Right past the last column stays", 5, zorvex::kKeyRight, true, 5, true},
        {"Left", 2, zorvex::kKeyLeft, true, 1, true},
        {"Right without a focused row", 0, zorvex::kKeyRight, false, 1, false},
        {"Left without a focused row, no change", 0, zorvex::kKeyLeft, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridModel model;
        model.SetHasHeader(true);
        model.SetClientSize(400, 200);
        for (int i = 0; i < 3; ++i) model.InsertColumn(i, {i, 0, 50, ""});
        model.InsertItemEx(0, 1);
        if (c.focused) model.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
        model.SetCurColumn(c.start);
        EXPECT_EQ(model.OnKeyLeftRight(c.key), c.handled);
        EXPECT_EQ(model.GetCurColumn(), c.expected);
    }
}

// Moving right to column 2 (x 300 to 450) scrolls 150, so its right edge meets the 300-pixel
// client edge. Moving back to column 0 scrolls to 0.
TEST_F(Grid, MovingTheCurrentColumnScrollsItIntoView) {
    Build({150, 150, 150, 150}, 3, 300);
    list.SelectOnly(0);
    list.SetCurColumn(1);
    list.OnKeyLeftRight(zorvex::kKeyRight);
    EXPECT_EQ(list.ScrollX(), 150);
    list.OnKeyLeftRight(zorvex::kKeyLeft);
    list.OnKeyLeftRight(zorvex::kKeyLeft);
    EXPECT_EQ(list.ScrollX(), 0);
}

// Masks are indexed by id. Edit id 11 is position 1, drop-list ids 12 and 13 are positions 2 and
// 3, and 13 is also a drop-down, where the drop list wins. Editors need GFXLS_ENTEREDIT and a
// selected row. Otherwise GFXLS_ENTERDBLCLK sends a double click, even without a selected row or a
// valid column.
TEST_F(Grid, EnterDecisions) {
    struct Case {
        const char* what;
        uint32_t style;
        bool selected;
        int current;
        bool consumed;
        Editor editor;
        bool doubleClick;
    };
    const uint32_t both = GFXLS_ENTEREDIT | GFXLS_ENTERDBLCLK;
    const Case cases[] = {
        {"neither flag: not consumed", 0, true, 1, false, Editor::None, false},
        {"edit column starts the edit", both, true, 1, true, Editor::Edit, false},
        {"drop list column", both, true, 2, true, Editor::DropList, false},
        {"both lists: drop list first", both, true, 3, true, Editor::DropList, false},
        {"plain column: double click", both, true, 0, true, Editor::None, true},
        {"no current column: double click", both, true, -1, true, Editor::None, true},
        {"current column beyond the columns: double click", both, true, 9, true, Editor::None, true},
        {"no selected row still sends the double click", GFXLS_ENTERDBLCLK, false, 1, true, Editor::None, true},
        {"edit style only, plain column: not consumed", GFXLS_ENTEREDIT, true, 0, false, Editor::None, false},
        {"edit style only, no row: not consumed", GFXLS_ENTEREDIT, false, 1, false, Editor::None, false},
        {"double-click style only ignores edit columns", GFXLS_ENTERDBLCLK, true, 1, true, Editor::None, true},
    };
    Build({50, 50, 50, 50}, 3);
    GridModel::ColumnMasks masks;
    masks.edit = 1u << 11;
    masks.dropList = (1u << 12) | (1u << 13);
    masks.dropDown = 1u << 13;
    list.SetMasks(masks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing every style bit first leaves each case with only its own Enter flags.
        list.ModifyStyle(~0u, c.style);
        list.DeselectAll();
        if (c.selected) list.SelectOnly(2);
        list.SetCurColumn(c.current);
        GridModel::EnterResult result = list.DecideEnter();
        EXPECT_EQ(result.consumed, c.consumed);
        EXPECT_EQ(result.startEditor, c.editor);
        EXPECT_EQ(result.sendDoubleClick, c.doubleClick);
        if (c.editor != Editor::None) {
            EXPECT_EQ(result.row, 2);
        }
    }
}

// Position 1 spans x 50 to 100 and holds edit id 11. A click outside the rows or columns (x 300
// here) misses and leaves the focus and current column as they were.
TEST_F(Grid, ClickSelectsFirstAndStartsTheEditorOnTheSecond) {
    Build({50, 50, 50}, 5);
    GridModel::ColumnMasks masks;
    masks.edit = 1u << 11;
    list.SetMasks(masks);
    // First click on row 2, column 1: selects and focuses, no editor.
    GridModel::ClickResult first = list.OnClick(60, RowTop(2) + 3, false);
    EXPECT_EQ(first.row, 2);
    EXPECT_EQ(first.position, 1);
    EXPECT_EQ(first.startEditor, Editor::None);
    EXPECT_EQ(list.GetCurColumn(), 1);
    EXPECT_EQ(list.GetFocusedRow(), 2);
    EXPECT_EQ(list.GetFirstSelected(), 2);
    // Second click on the focused row starts the editor of the clicked cell.
    EXPECT_EQ(list.OnClick(60, RowTop(2) + 3, false).startEditor, Editor::Edit);
    // ...but only where the column has an editor.
    EXPECT_EQ(list.OnClick(10, RowTop(2) + 3, false).startEditor, Editor::None);
    EXPECT_EQ(list.GetCurColumn(), 0);
    // Another row: first click again.
    EXPECT_EQ(list.OnClick(60, RowTop(3) + 3, false).startEditor, Editor::None);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    // Outside the rows nothing changes.
    EXPECT_EQ(list.OnClick(300, RowTop(1), false).row, -1);
    EXPECT_EQ(list.GetFocusedRow(), 3);
    EXPECT_EQ(list.GetCurColumn(), 1);
}

// Ctrl-click adds a row and moves the focus to it, and a second ctrl-click on a selected row
// removes it. With single selection, a ctrl-click replaces the selection, and selecting row 0
// through SetItemState drops row 4.
TEST_F(Grid, CtrlClickTogglesUnlessSingleSelection) {
    Build({50}, 5);
    list.OnClick(10, RowTop(1), false);
    list.OnClick(10, RowTop(3), true);
    EXPECT_EQ(list.GetSelectedCount(), 2);
    EXPECT_EQ(list.GetFocusedRow(), 3);
    list.OnClick(10, RowTop(3), true);
    EXPECT_EQ(list.GetSelectedCount(), 1);

    list.SetSingleSelection(true);
    list.OnClick(10, RowTop(4), true);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    EXPECT_EQ(list.GetFirstSelected(), 4);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    EXPECT_EQ(list.GetFirstSelected(), 0);
}

// Page Down first jumps to the page's last row and then moves a page less one, so 9 becomes 18
// with top 9. Page Up is the mirror. End gives row 39 with top 40 - 10 = 30. Each key leaves
// exactly one row selected.
TEST_F(Grid, NavigationKeysMoveSelectionAndKeepItVisible) {
    Build({50}, 40);  // ten rows per page
    ASSERT_EQ(list.RowsPerPage(), 10);
    struct Step {
        int key;
        int row;
        int top;
    };
    const Step steps[] = {
        {zorvex::kKeyDown, 0, 0},                                     // no focused row yet: row 0
        {zorvex::kKeyUp, 0, 0},                                       // stays on row 0
        {zorvex::kKeyPageDown, 9, 0},                                 // bottom of the page first
        {zorvex::kKeyPageDown, 18, 9},                                // then a page on
        {zorvex::kKeyDown, 19, 10},    {zorvex::kKeyPageUp, 10, 10},  // top of the page first
        {zorvex::kKeyPageUp, 1, 1},    {zorvex::kKeyEnd, 39, 30},
        {zorvex::kKeyDown, 39, 30},    {zorvex::kKeyHome, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to row " << step.row);
        EXPECT_TRUE(list.OnNavigationKey(step.key));
        EXPECT_EQ(list.GetFocusedRow(), step.row);
        EXPECT_EQ(list.GetFirstSelected(), step.row);
        EXPECT_EQ(list.GetSelectedCount(), 1);
        EXPECT_EQ(list.TopIndex(), step.top);
    }
    EXPECT_FALSE(list.OnNavigationKey(zorvex::kKeyLeft));
}

// Ten rows fill the page, so the vertical bar is enabled from 10 rows but, without
// GFXLS_SCROLLBARS, shown only from 11. With 255 rows, a width of 400 enables the horizontal bar
// and 399 does not. With no rows, a 500-wide column leaves it disabled yet still shown without the
// style.
TEST_F(Grid, ScrollBarRule) {
    // Enabled, and on screen without GFXLS_SCROLLBARS (with it a bar is
    // on screen while enabled).
    struct Case {
        int rows;
        int width;
        bool vert, horz;
        bool plainVert, plainHorz;
    };
    const Case cases[] = {
        {0, 500, false, false, false, true}, {9, 500, false, true, false, true},   {10, 500, true, true, false, true},
        {11, 500, true, true, true, true},   {255, 399, true, false, true, false}, {255, 400, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, width " << c.width);
        GridModel model;
        model.SetHeaderHeight(20);
        model.SetClientSize(400, 20 + 17 * 10);
        model.InsertColumn(0, {0, 0, c.width, ""});
        for (int r = 0; r < c.rows; ++r) model.InsertItemEx(r, r + 1);
        EXPECT_EQ(model.ScrollBars().vertEnabled, c.vert);
        EXPECT_EQ(model.ScrollBars().horzEnabled, c.horz);
        EXPECT_EQ(model.ScrollBars().vertShown, c.vert);
        EXPECT_EQ(model.ScrollBars().horzShown, c.horz);
        model.ModifyStyle(GFXLS_SCROLLBARS, 0);
        EXPECT_EQ(model.ScrollBars().vertShown, c.plainVert);
        EXPECT_EQ(model.ScrollBars().horzShown, c.plainHorz);
    }
}

// Of twenty rows, ten are copied. Cells are separated by tabs and rows by newlines, with none at
// the end. With selection only, the selected rows are copied in order, and nothing when none are
// selected.
TEST_F(Grid, ClipboardText) {
    Build({50, 50}, 20);
    std::string expected;
    for (int r = 0; r < 10; ++r) {
        if (r) expected += '\n';
        expected += "r" + std::to_string(r) + "c10\tr" + std::to_string(r) + "c11";
    }
    EXPECT_EQ(list.ClipboardText(false), expected);
    EXPECT_EQ(list.ClipboardText(true), "");
    list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(17, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.ClipboardText(true), "r4c10\tr4c11\nr17c10\tr17c11");

    GridModel shortList;  // fewer than ten rows: no row past the last is read
    shortList.InsertColumn(0, {0, 0, 10, ""});
    shortList.InsertItemEx(0, 1);
    shortList.InsertItemEx(1, 2);
    int calls = 0;
    shortList.SetDispInfo([&](int row, int, intptr_t, std::string& text) {
        ++calls;
        text = std::to_string(row);
    });
    EXPECT_EQ(shortList.ClipboardText(false), "0\n1");
    EXPECT_EQ(calls, 2);
}

// The text callback outranks both stored text and the display callback, so row 0 position 0 gives
// "0:0" despite its stored text. An explicit data pointer passed to GetCellText replaces the row's
// data (42).
TEST_F(Grid, OwnerTextCallbackTakesPrecedence) {
    Build({50, 50}, 2);
    list.SetCellText(0, 0, 1, "stored");
    intptr_t seen = 0;
    list.SetGetCellTextCallback([&](int row, int position, intptr_t data, std::string& text) {
        seen = data;
        text = std::to_string(row) + ":" + std::to_string(position);
    });
    EXPECT_EQ(list.CellText(1, 1), "1:1");
    EXPECT_EQ(seen, 2);
    std::string text;
    intptr_t other = 42;
    list.GetCellText(0, 0, text, &other);
    EXPECT_EQ(text, "0:0");
    EXPECT_EQ(seen, 42);
}

}  // namespace
