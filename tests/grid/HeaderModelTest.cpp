/*
 * Checks the column header of a GridModel: where a divider may be grabbed to resize, which widths
 * are accepted, where a drop lands, how a drop reorders columns while column 0 stays first, and
 * how a mouse drag runs from ButtonDown through MouseMove to FinishHeaderDrag. The list owns its
 * header, reached through Header(). Each test then reads the resulting column order, ids, drag
 * rectangles or sort state back from the list.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "grid/HeaderModel.h"

using zorvex::GridModel;
using zorvex::HeaderModel;

namespace {

// Columns ids 0..n-1 of width 50, named "A", "B", ...
void AddColumns(GridModel& list, int count) {
    // Column i gets id i, width 50 and the one-letter text 'A' + i, so Order() reads the layout as
    // a string such as "ABCD".
    for (int i = 0; i < count; ++i) {
        list.InsertColumn(i, {i, 0, 50, std::string(1, static_cast<char>('A' + i))});
    }
}

std::string Order(const GridModel& list) {
    std::string order;
    for (const auto& column : list.Columns()) order += column.text;
    return order;
}

TEST(Header, CanResizeAtRefusesNearAFixedDivider) {
    GridModel list;
    AddColumns(list, 3);  // dividers at 50, 100, 150
    // Once column 0 is fixed, x is refused while it lies within 15 of its divider at 50: 35 and 65
    // fail, while 34 and 66 pass.
    EXPECT_TRUE(list.Header().CanResizeAt(50, 16));
    list.Header().AddColumnFlags(0, GFXCOL_FIXEDWIDTH);
    struct Case {
        int x;
        bool allowed;
    };
    const Case cases[] = {{34, true}, {35, false}, {50, false}, {65, false}, {66, true}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(list.Header().CanResizeAt(c.x, 16), c.allowed);
    }
    EXPECT_FALSE(list.Header().CanTrack(0));
    EXPECT_TRUE(list.Header().CanTrack(1));
    EXPECT_FALSE(list.Header().CanTrack(3));
}

TEST(Header, MinimumWidthForEveryColumnButTheFirst) {
    GridModel list;
    AddColumns(list, 2);
    EXPECT_TRUE(list.Header().AcceptWidth(0, 3));
    EXPECT_FALSE(list.Header().AcceptWidth(1, 15));
    EXPECT_TRUE(list.Header().AcceptWidth(1, 16));
}

TEST(Header, DropIndex) {
    const std::vector<int> widths = {40, 60, 30};
    struct Case {
        int x, index, x0;
    };
    // Edges of 40, 60 and 30 wide columns lie at 0, 40, 100 and 130: x picks the column it falls
    // in and x0 is its left edge; x below 0 clamps to 0, and x from 130 on gives index 3 at 130,
    // past the last column.
    const Case cases[] = {{-5, 0, 0},    {0, 0, 0},     {39, 0, 0},    {40, 1, 40},  {99, 1, 40},
                          {100, 2, 100}, {129, 2, 100}, {130, 3, 130}, {500, 3, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        int x0 = -1;
        EXPECT_EQ(HeaderModel::DropIndex(widths, c.x, &x0), c.index);
        EXPECT_EQ(x0, c.x0);
    }
}

TEST(Header, OnHeaderDropMovesColumnsWithTheFirstPinned) {
    struct Case {
        int drag, drop;
        const char* order;
        int dragAfter, dropAfter;
    };
    // drop is the position to insert before: a drop at 0 becomes 1 because column 0 stays first,
    // and a drop on the dragged column moves nothing. Both pointers are written back; each move to
    // the left here returns 3 and 1.
    const Case cases[] = {
        {2, 1, "ACBD", 3, 1},  // before column 1
        {2, 0, "ACBD", 3, 1},  // before column 0 lands at 1
        {0, 3, "ABCD", 0, 3},  // the first column never moves
        {1, 3, "ACBD", 1, 3},  // to the right
        {1, 4, "ACDB", 1, 4},  // past the last
        {2, 2, "ABCD", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag << " -> " << c.drop);
        GridModel list;
        AddColumns(list, 4);
        int drag = c.drag, drop = c.drop;
        list.OnHeaderDrop(&drag, &drop);
        EXPECT_EQ(Order(list), c.order);
        EXPECT_EQ(drag, c.dragAfter);
        EXPECT_EQ(drop, c.dropAfter);
    }
}

TEST(Header, MovedColumnKeepsItsIdAndAsksForTextAgain) {
    GridModel list;
    AddColumns(list, 3);
    list.InsertItemEx(0, 1);
    list.SetDispInfo([&](int, int position, intptr_t, std::string& text) {
        text = "id" + std::to_string(list.GetColumnId(position));
    });
    list.SetCellText(0, 2, 1, "stored");
    int drag = 2, drop = 1;
    list.OnHeaderDrop(&drag, &drop);
    // Position 1 now holds id 2, and both cells come from the callback; "stored" is no longer
    // returned at either position.
    EXPECT_EQ(list.GetColumnId(1), 2);
    EXPECT_EQ(list.CellText(0, 1), "id2");
    EXPECT_EQ(list.CellText(0, 2), "id1");
}

// Drives a whole drag with the mouse: down on `from`, moves to `to`, up.
bool Drag(GridModel& list, int from, int to) {
    list.Header().ButtonDown(from);
    list.Header().MouseMove(from + 1, true, 20, 0, 0);
    list.Header().MouseMove(to, true, 20, to, 30);
    return list.FinishHeaderDrag();
}

TEST(Header, DragAndDropStateMachine) {
    GridModel list;
    AddColumns(list, 4);  // A 0-49, B 50-99, C 100-149, D 150-199
    // From 110, inside C (100 to 149), x 120 drops on C's own slot and 160 on the slot just after
    // it, so neither moves anything; 55 drops before B.
    EXPECT_FALSE(Drag(list, 110, 120)) << "dropped on its own place";
    EXPECT_FALSE(Drag(list, 110, 160)) << "dropped just after itself";
    EXPECT_EQ(Order(list), "ABCD");
    EXPECT_TRUE(Drag(list, 110, 55));
    EXPECT_EQ(Order(list), "ACBD");
    EXPECT_FALSE(list.Header().IsDragging());

    // A move without the button, or capture loss, ends the drag.
    list.Header().ButtonDown(60);
    list.Header().MouseMove(61, false, 20, 0, 0);
    EXPECT_FALSE(list.Header().MouseMove(160, true, 20, 0, 0));
    list.Header().ButtonDown(60);
    EXPECT_TRUE(list.Header().MouseMove(61, true, 20, 0, 0));
    list.Header().CancelDrag();
    EXPECT_FALSE(list.FinishHeaderDrag());
    EXPECT_EQ(Order(list), "ACBD");

    list.Header().EnableDrag(false);
    EXPECT_FALSE(Drag(list, 160, 55));
}

TEST(Header, DragShowsMarkerAndRectangle) {
    GridModel list;
    AddColumns(list, 3);
    HeaderModel& header = list.Header();
    header.ButtonDown(60);
    header.MouseMove(61, true, 20, 0, 0);
    EXPECT_TRUE(header.Marker().IsEmpty());
    header.MouseMove(120, true, 20, 200, 100);
    EXPECT_EQ(header.DropPos(), 2);
    // x 120 falls in C, so the drop slot is 2 and the marker is an 8-wide box around its left
    // edge, 96 to 104, from 12 to 20; the outline is 50 wide and 20 high, centred on (200, 100).
    EXPECT_EQ(header.Marker(), (zorvex::GridRect{96, 12, 104, 20}));
    EXPECT_EQ(header.DragOutline(), (zorvex::GridRect{175, 90, 225, 110}));
    list.FinishHeaderDrag();
    EXPECT_TRUE(header.DragOutline().IsEmpty());
    EXPECT_TRUE(header.Marker().IsEmpty());
}

TEST(Header, SortStateFollowsTheMovedColumn) {
    GridModel list;
    AddColumns(list, 4);
    HeaderModel& header = list.Header();
    header.SetSortColumn(2, true);  // C, ascending
    header.SetSortAscending(3, false);
    EXPECT_TRUE(header.IsSortAscending(2));
    ASSERT_TRUE(Drag(list, 110, 55));  // C before B
    EXPECT_EQ(Order(list), "ACBD");
    // The sort state moves with C: the sort item becomes 1 and the ascending flag goes with it, so
    // position 2, now B, reads not ascending.
    EXPECT_EQ(header.SortItem(), 1);
    EXPECT_TRUE(header.IsSortAscending(1));
    EXPECT_FALSE(header.IsSortAscending(2));
    EXPECT_TRUE(header.ShowsSortMark(1));
    // AddColumnFlags takes a column id here: id 2 is C, now at position 1, so its sort mark
    // disappears.
    header.AddColumnFlags(2, GFXCOL_NOSORTMARK);
    EXPECT_FALSE(header.ShowsSortMark(1));
}

}  // namespace
