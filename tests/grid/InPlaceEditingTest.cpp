/*
 * Checks the in-place editing helpers on a GridModel: where an editor is placed and when the list
 * scrolls for it, how choices and editor formats are requested from the owner, how an ended edit
 * is stored, refused or rewritten for one or all selected rows, and how Tab and the arrows move
 * the current cell, focus and selection. The helpers reach the owner through the list's cell-info
 * callback, which the fixture logs, and read editor kinds from its column masks.
 */
#include <gtest/gtest.h>

#include "grid/InPlaceEditing.h"
#include "grid/InPlaceEditors.h"

using namespace zorvex;
using Editor = GridModel::Editor;

namespace {

// Four rows (item data 1-4) under a 20-pixel header; columns 0-3 with ids
// 10-13, 50 pixels wide but column 2 only 4; ids 11 and 13 are edit cells,
// 12 a drop list. The owner answers with `answer` and logs its requests.
class Editing : public ::testing::Test {
protected:
    // Rows are 17 high below the 20-pixel header, so row r spans 20 + 17r to 37 + 17r; the columns
    // span 0 to 50, 50 to 100, 100 to 104 and 104 to 154.
    void SetUp() override {
        list.SetHasHeader(true);
        list.SetHeaderHeight(20);
        list.SetClientSize(170, 20 + 17 * 4);
        const int widths[] = {50, 50, 4, 50};
        for (int i = 0; i < 4; ++i) list.InsertColumn(i, {10 + i, 0, widths[i], "h"});
        for (int r = 0; r < 4; ++r) list.InsertItemEx(r, r + 1);
        GridModel::ColumnMasks masks;
        masks.edit = IdBit(11) | IdBit(13);
        masks.dropList = IdBit(12);
        list.SetMasks(masks);
        list.SetDispInfo([](int row, int position, intptr_t, std::string& text) {
            text = "r" + std::to_string(row) + "p" + std::to_string(position);
        });
        list.SetCellInfoCallback([this](CGfxCellInfo* info) {
            requests.push_back(
                {info->m_nKind, info->m_nItem, info->m_nColumn, static_cast<int>(info->m_lParam), info->m_strText});
            if (info->m_nKind == GFXCELL_CHOICES && info->m_pChoices) *info->m_pChoices = {"A", "B"};
            if (info->m_nKind == GFXCELL_ENDEDIT && rewrite) info->m_strText = "owner's";
            return answer;
        });
    }
    struct Request {
        int kind, row, column, data;
        std::string text;
        bool operator==(const Request&) const = default;
    };
    GridModel list;
    std::vector<Request> requests;
    bool answer = true;
    bool rewrite = false;
};

TEST_F(Editing, EditorRectangleOverTheCell) {
    // Row 1 spans 37 to 54 and column 1 spans 50 to 100: an edit box is inset by 6 on each side, 1
    // at the top and 2 at the bottom, giving 56 to 94 by 38 to 52, while a drop list keeps the
    // column's right edge at 100.
    EXPECT_EQ(PlaceCellEditor(list, 1, 1, Editor::Edit), (GridRect{56, 38, 94, 52}));
    EXPECT_EQ(PlaceCellEditor(list, 1, 1, Editor::DropList), (GridRect{56, 38, 100, 52}));
    // Column 3 ends past the client's right edge: the list scrolls first.
    list.SetClientSize(130, 20 + 17 * 4);
    // Column 3 spans 104 to 154, so the list scrolls by 154 - 130 = 24 to bring it to 80 to 130;
    // the drop-down starts 6 in, at 86, and ends at the client edge.
    EXPECT_EQ(PlaceCellEditor(list, 0, 3, Editor::DropDown), (GridRect{86, 21, 130, 35}));
    EXPECT_EQ(list.ScrollX(), 24);
    EXPECT_EQ(PlaceCellEditor(list, 0, 2, Editor::Edit), std::nullopt);  // 4 pixels wide
    EXPECT_EQ(PlaceCellEditor(list, 0, 4, Editor::Edit), std::nullopt);
    EXPECT_EQ(PlaceCellEditor(list, 9, 1, Editor::Edit), std::nullopt);
}

TEST_F(Editing, ChoicesComeFromTheOwnerOrNoCombo) {
    // The choices come back with the cell's current text; the request carries row 2, column id 11
    // and item data 3, not position 1.
    std::optional<ComboStart> start = RequestChoices(list, 7, 2, 1);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text, "r2p1");
    EXPECT_EQ(*start->choices, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(requests.back(), (Request{GFXCELL_CHOICES, 2, 11, 3, "r2p1"}));
    // A false answer gives no combo and no editor format; without GFXLS_CELLINFO the owner is not
    // asked at all.
    answer = false;
    EXPECT_FALSE(RequestChoices(list, 7, 2, 1));
    EXPECT_FALSE(RequestEditorFormat(list, 7, 2, 1, "x"));
    answer = true;
    list.ModifyStyle(GFXLS_CELLINFO, 0);
    requests.clear();
    EXPECT_FALSE(RequestEditorFormat(list, 7, 2, 1, "x"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(Editing, EndOfEditAcceptedRefusedAndCancelled) {
    std::string typed = "new";
    // A null text stores nothing and sends the owner no request.
    OnEndLabelEdit(list, 7, 1, 1, nullptr);
    EXPECT_TRUE(requests.empty());

    OnEndLabelEdit(list, 7, 1, 1, &typed);
    EXPECT_EQ(list.CellText(1, 1), "new");
    EXPECT_EQ(requests, (std::vector<Request>{{GFXCELL_ENDEDIT, 1, 11, 2, "new"}}));

    rewrite = true;
    OnEndLabelEdit(list, 7, 2, 1, &typed);
    EXPECT_EQ(list.CellText(2, 1), "owner's");

    answer = false;
    // After a refusal the cell reads the callback's "r1p1" again, not the "new" stored before.
    OnEndLabelEdit(list, 7, 1, 1, &typed);
    EXPECT_EQ(list.CellText(1, 1), "r1p1");
}

TEST_F(Editing, EditAllSelectedWritesOrRestoresEverySelectedRow) {
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    std::string typed = "all";
    list.ModifyStyle(0, GFXLS_EDITALLSELECTED);
    // With GFXLS_EDITALLSELECTED the text typed into row 2 goes to every selected row, 0 and 2,
    // each after its own owner request in row order; unselected row 1 keeps its text.
    OnEndLabelEdit(list, 7, 2, 3, &typed);
    EXPECT_EQ(list.CellText(0, 3), "all");
    EXPECT_EQ(list.CellText(2, 3), "all");
    EXPECT_EQ(list.CellText(1, 3), "r1p3");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].row, 0);
    EXPECT_EQ(requests[1].data, 3);

    answer = false;
    OnEndLabelEdit(list, 7, 2, 3, &typed);
    EXPECT_EQ(list.CellText(0, 3), "r0p3");
    EXPECT_EQ(list.CellText(2, 3), "r2p3");

    // A header row among the selected ones is left alone.
    answer = true;
    // The predicate marks row 0 as a header row, so only row 2 takes the text.
    OnEndLabelEdit(list, 7, 2, 3, &typed, [](int row) { return row == 0; });
    EXPECT_EQ(list.CellText(0, 3), "r0p3");
    EXPECT_EQ(list.CellText(2, 3), "all");

    list.ModifyStyle(GFXLS_EDITALLSELECTED, 0);
    typed = "one";
    OnEndLabelEdit(list, 7, 2, 1, &typed);
    EXPECT_EQ(list.CellText(0, 1), "r0p1");
    EXPECT_EQ(list.CellText(2, 1), "one");
}

TEST_F(Editing, TabAndShiftTabWalkTheEditableCells) {
    struct Case {
        int code, row, position;
        Editor editor;
        int toRow, toPosition;
    } cases[] = {
        {GFXNAV_NEXT, 0, 1, Editor::DropList, 0, 2},                                             // narrow, yet editable
        {GFXNAV_NEXT, 0, 3, Editor::Edit, 1, 1},                                                 // wraps past column 0
        {GFXNAV_NEXT, 3, 3, Editor::None, -1, -1},                                               // last cell: nothing
        {GFXNAV_PREV, 1, 1, Editor::Edit, 0, 3},     {GFXNAV_PREV, 0, 1, Editor::None, -1, -1},  // first cell: nothing
        {GFXNAV_PREV, 2, 3, Editor::DropList, 2, 2},
    };
    // Navigation walks positions in order, skipping id 10, which has no editor, but not the
    // 4-pixel column, and wraps to the next or previous row; past either end it returns None with
    // -1, -1.
    for (const Case& k : cases) {
        list.SelectOnly(k.row);
        NavigateResult next = OnEditNavigate(list, k.code, k.row, k.position);
        EXPECT_EQ(next.startEditor, k.editor) << k.code << " from " << k.row << "," << k.position;
        EXPECT_EQ(next.row, k.toRow);
        EXPECT_EQ(next.position, k.toPosition);
        if (k.toRow < 0) continue;
        EXPECT_EQ(list.GetCurColumn(), k.toPosition);
        EXPECT_EQ(list.GetFocusedRow(), k.toRow);
        EXPECT_EQ(list.GetSelectedCount(), 1);
    }
    // A header row is reached but gets no editor.
    list.SelectOnly(0);
    // Row 1 is marked as a header row: from row 0, position 3 the next cell lies on it, so focus
    // moves there but no editor starts.
    NavigateResult header = OnEditNavigate(list, GFXNAV_NEXT, 0, 3, [](int row) { return row == 1; });
    EXPECT_EQ(header.startEditor, Editor::None);
    EXPECT_EQ(list.GetFocusedRow(), 1);
}

TEST_F(Editing, ArrowsMoveTheCurrentCellOnly) {
    list.SelectOnly(0);
    list.SetCurColumn(0);
    EXPECT_EQ(OnEditNavigate(list, GFXNAV_LEFT, 0, 0).startEditor, Editor::None);
    EXPECT_EQ(list.GetCurColumn(), 0);
    OnEditNavigate(list, GFXNAV_RIGHT, 0, 0);
    EXPECT_EQ(list.GetCurColumn(), 1);
    list.SetCurColumn(3);
    OnEditNavigate(list, GFXNAV_RIGHT, 0, 3);
    EXPECT_EQ(list.GetCurColumn(), 3);

    OnEditNavigate(list, GFXNAV_UP, 0, 3);  // row 0: nothing
    EXPECT_EQ(list.GetFocusedRow(), 0);
    OnEditNavigate(list, GFXNAV_DOWN, 0, 3);
    EXPECT_EQ(list.GetFocusedRow(), 1);
    EXPECT_EQ(list.GetFirstSelected(), 1);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    list.SelectOnly(3);
    OnEditNavigate(list, GFXNAV_DOWN, 3, 3);  // last row: nothing
    EXPECT_EQ(list.GetFocusedRow(), 3);
    OnEditNavigate(list, GFXNAV_UP, 3, 3);
    EXPECT_EQ(list.GetFocusedRow(), 2);

    // With several rows selected the selection stays; the focus moves alone.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // With rows 0 and 2 selected, moving down focuses row 3 and adds it, keeping the others: 3
    // selected. GetNextItem needs every given flag, so row 0, selected but not focused, is
    // skipped, and no row after 3 is focused.
    OnEditNavigate(list, GFXNAV_DOWN, 2, 3);
    EXPECT_EQ(list.GetFocusedRow(), 3);
    EXPECT_EQ(list.GetSelectedCount(), 3);
    EXPECT_EQ(list.GetNextItem(-1, LVIS_FOCUSED | LVIS_SELECTED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVIS_FOCUSED), -1);
}

}  // namespace
