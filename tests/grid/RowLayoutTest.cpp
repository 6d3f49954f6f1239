#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "grid/RowLayout.h"

using zorvex::ColorRef;
using zorvex::GridModel;
using zorvex::GridRect;
using zorvex::RowLayout;
using zorvex::RowPiece;

namespace {

constexpr ColorRef kHighlight = 1, kTextBk = 2, kHighlightText = 3, kBtnText = 4, kOwner = 5;
const zorvex::RowColours kColours{kHighlight, kTextBk, kHighlightText, kBtnText};

// Three columns (ids 0, 1, 2) of 40, 60 and 50 pixels below a 20-pixel
// header, rows of 20 pixels, texts "<row>.<id>" (row 1 column 2 empty).
class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        list.SetHasHeader(true);
        list.SetHeaderHeight(20);
        list.SetRowHeight(20);
        list.SetClientSize(300, 200);
        const int widths[] = {40, 60, 50};
        for (int i = 0; i < 3; ++i) list.InsertColumn(i, {i, LVCFMT_CENTER, widths[i], "h"});
        for (int r = 0; r < 4; ++r) list.InsertItemEx(r, r + 1);
        list.SetDispInfo([this](int row, int position, intptr_t, std::string& text) {
            int id = list.GetColumnId(position);
            text = row == 1 && id == 2 ? "" : std::to_string(row) + "." + std::to_string(id);
        });
        list.ModifyStyle(~0u, GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_CURRENTCELL);
    }
    RowLayout Lay(int row, int clipLeft = 0, int clipRight = 300) const {
        return zorvex::LayoutRow(list, row, 1000, kColours, clipLeft, clipRight);
    }
    static std::vector<const RowPiece*> Texts(const RowLayout& layout) {
        std::vector<const RowPiece*> texts;
        for (const RowPiece& piece : layout.pieces) {
            if (piece.kind == RowPiece::Kind::Text) texts.push_back(&piece);
        }
        return texts;
    }
    GridModel list;
};

TEST_F(Layout, PlainRowCellsTextsAndLines) {
    RowLayout row = Lay(2);  // top 20 + 2 * 20
    EXPECT_EQ(row.bounds, (GridRect{0, 60, 150, 80}));
    ASSERT_FALSE(row.pieces.empty());
    EXPECT_EQ(row.pieces[0].kind, RowPiece::Kind::Fill);
    EXPECT_EQ(row.pieces[0].rect, row.bounds);
    EXPECT_EQ(row.pieces[0].colour, kTextBk);
    auto texts = Texts(row);
    ASSERT_EQ(texts.size(), 3u);
    // Column 0: 2-pixel margins, never cut; the others 6 pixels, cut with "...".
    EXPECT_EQ(texts[0]->rect, (GridRect{2, 60, 38, 80}));
    EXPECT_FALSE(texts[0]->ellipsis);
    EXPECT_EQ(texts[1]->rect, (GridRect{46, 60, 94, 80}));
    EXPECT_TRUE(texts[1]->ellipsis);
    EXPECT_EQ(texts[2]->text, "2.2");
    EXPECT_EQ(texts[2]->format, LVCFMT_CENTER);
    for (const RowPiece* text : texts) EXPECT_EQ(text->colour, kBtnText);
    // Vertical lines: 3 pixels inside column 0, on the last pixel of the others.
    EXPECT_EQ(row.lines, (std::vector<GridRect>{{37, 60, 38, 80}, {99, 60, 100, 80}, {149, 60, 150, 80}}));
    EXPECT_TRUE(row.horzLine);
    EXPECT_EQ(row.horzLineRect, (GridRect{0, 79, 149, 80}));
    EXPECT_FALSE(row.focusFrame);
    EXPECT_FALSE(row.preview);
}

TEST_F(Layout, HighlightCurrentCellAndFocusFrame) {
    list.SetHasFocus(true);
    list.SelectOnly(1);
    list.SetCurColumn(2);  // row 1's column 2 is empty: still filled
    list.ModifyStyle(0, GFXLS_FULLROWBKGND);
    RowLayout row = Lay(1);
    EXPECT_EQ(row.bounds, (GridRect{0, 40, 300, 60})) << "full-row background";
    EXPECT_EQ(row.rowFill, kHighlight);
    EXPECT_EQ(row.rowText, kHighlightText);
    EXPECT_EQ(row.pieces.back().kind, RowPiece::Kind::Fill);
    EXPECT_EQ(row.pieces.back().rect, (GridRect{100, 40, 150, 60}));
    EXPECT_EQ(row.pieces.back().colour, kTextBk);
    EXPECT_TRUE(row.focusFrame);
    EXPECT_EQ(row.focusRect, (GridRect{0, 40, 300, 59}));

    // A current cell with text: filled from one pixel left, text in the
    // button text colour, the others in the row's.
    list.SetCurColumn(1);
    row = Lay(1);
    auto texts = Texts(row);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->colour, kHighlightText);
    EXPECT_EQ(texts[1]->colour, kBtnText);
    bool filled = false;
    for (const RowPiece& piece : row.pieces) filled |= piece.rect == GridRect{39, 40, 100, 60};
    EXPECT_TRUE(filled);
    EXPECT_EQ(row.lines.size(), 3u);
    // The fill covers the line on the cell's left, which is not drawn.
    list.SelectOnly(2);
    list.SetCurColumn(2);
    row = Lay(2);
    EXPECT_EQ(row.lines, (std::vector<GridRect>{{37, 60, 38, 80}, {149, 60, 150, 80}}));

    // Without the focus (and without show-selection-always) no highlight.
    list.SetHasFocus(false);
    EXPECT_EQ(Lay(2).rowFill, kTextBk);
    list.SetShowSelAlways(true);
    EXPECT_EQ(Lay(2).rowFill, kHighlight);
}

TEST_F(Layout, OwnerFormatsAndTheRowFormatStyle) {
    list.ModifyStyle(0, GFXLS_CELLINFO);
    list.SetCellInfoCallback([](CGfxCellInfo* info) {
        if (info->m_nColumn == 0) info->m_dwFormat = GFXCF_BOLD | GFXCF_TEXTCOLOR;
        if (info->m_nColumn == 2) info->m_dwFormat = GFXCF_ITALIC;
        info->m_crText = kOwner;
        return true;
    });
    RowLayout row = Lay(0);
    auto texts = Texts(row);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->font, zorvex::CellFont::Bold);
    EXPECT_EQ(texts[0]->colour, kOwner);
    EXPECT_EQ(texts[1]->font, zorvex::CellFont::Normal);
    EXPECT_EQ(texts[1]->colour, kBtnText);
    EXPECT_EQ(texts[2]->font, zorvex::CellFont::Italic);

    // Row format: only column 0 is asked; its font stays for the others,
    // their colour is the row's.
    list.ModifyStyle(0, GFXLS_ROWFORMAT);
    row = Lay(0);
    texts = Texts(row);
    EXPECT_EQ(texts[0]->colour, kOwner);
    EXPECT_EQ(texts[1]->font, zorvex::CellFont::Bold);
    EXPECT_EQ(texts[1]->colour, kBtnText);
    EXPECT_EQ(texts[2]->font, zorvex::CellFont::Bold);
}

TEST_F(Layout, ClipSkipsCellsAndStopsAtItsRightEdge) {
    int asked = 0;
    list.SetDispInfo([&](int, int position, intptr_t, std::string& text) {
        ++asked;
        text = "p" + std::to_string(position);
    });
    RowLayout row = Lay(0, 45, 95);  // inside column 1 only
    auto texts = Texts(row);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "p1");
    EXPECT_EQ(asked, 2) << "column 0's text is always fetched, column 2's never";
}

TEST_F(Layout, PreviewStripAndRowPostPaint) {
    list.SetPreviewHeight(6);
    list.ModifyStyle(GFXLS_HORZGRID, GFXLS_ROWPOSTPAINT);
    RowLayout row = Lay(0);
    EXPECT_EQ(row.bounds, (GridRect{0, 20, 150, 40}));
    EXPECT_TRUE(row.preview);
    EXPECT_EQ(row.previewRect, (GridRect{0, 40, 150, 46}));
    EXPECT_EQ(row.pieces.back().rect, row.previewRect);
    EXPECT_EQ(row.lines.back(), (GridRect{0, 45, 149, 46})) << "the strip's line, whatever the styles";
    EXPECT_TRUE(row.rowPostPaint);
    EXPECT_FALSE(row.horzLine);
    EXPECT_EQ(row.itemData, 1);
    EXPECT_EQ(row.ctrlId, 1000);
    EXPECT_EQ(Lay(1).bounds, (GridRect{0, 46, 150, 66})) << "rows are taller by the strip";
}

TEST_F(Layout, ImageColumnsShowNoText) {
    GridModel::ColumnMasks masks;
    masks.image = 1u << 1;
    list.SetMasks(masks);
    RowLayout row = Lay(0);
    EXPECT_EQ(Texts(row).size(), 3u) << "without the style an image column is text";
    list.ModifyStyle(0, GFXLS_IMAGECOLUMNS);
    row = Lay(0);
    EXPECT_EQ(Texts(row).size(), 2u);
}

TEST(GridModelRepaint, SettersSayWhatChangedOnScreen) {
    GridModel list;
    list.SetHeaderHeight(20);
    list.SetClientSize(300, 200);
    list.InsertColumn(0, {0, 0, 50, ""});
    list.InsertColumn(1, {1, 0, 50, ""});
    for (int r = 0; r < 5; ++r) list.InsertItemEx(r, r + 1);
    list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    std::vector<GridRect> rects;
    list.TakeInvalidation(rects);

    list.SetHasFocus(true);  // the selected row changes colour
    EXPECT_FALSE(list.TakeInvalidation(rects));
    EXPECT_EQ(rects, (std::vector<GridRect>{{0, 71, 300, 88}}));
    list.SetHasFocus(true);  // no change, nothing to repaint
    EXPECT_FALSE(list.TakeInvalidation(rects));
    EXPECT_TRUE(rects.empty());

    list.SetCurColumn(1);  // the focused row's old (none) and new current cell
    EXPECT_FALSE(list.TakeInvalidation(rects));
    EXPECT_EQ(rects, (std::vector<GridRect>{{49, 71, 100, 88}}));

    list.ModifyStyle(0, GFXLS_VERTGRID);
    EXPECT_FALSE(list.TakeInvalidation(rects)) << "already set";
    list.ModifyStyle(GFXLS_VERTGRID, 0);
    EXPECT_TRUE(list.TakeInvalidation(rects));
    list.SetRowHeight(30);
    EXPECT_TRUE(list.TakeInvalidation(rects));
}

TEST(HeaderRepaint, DragRepaintsTheOutlineWhereItWasAndIs) {
    GridModel list;
    for (int i = 0; i < 3; ++i) list.InsertColumn(i, {i, 0, 50, "c"});
    zorvex::HeaderModel& header = list.Header();
    header.TakeRepaint();
    header.ButtonDown(60);
    EXPECT_TRUE(header.TakeRepaint().header) << "pressed item";
    header.MouseMove(61, true, 20, 0, 0);
    zorvex::HeaderModel::Repaint start = header.TakeRepaint();
    EXPECT_TRUE(start.header);
    EXPECT_TRUE(start.wholeList);
    header.MouseMove(70, true, 20, 100, 50);
    header.TakeRepaint();
    header.MouseMove(72, true, 20, 110, 50);  // same drop place: the outline only
    zorvex::HeaderModel::Repaint move = header.TakeRepaint();
    EXPECT_FALSE(move.header);
    EXPECT_EQ(move.listRects, (std::vector<GridRect>{{73, 38, 127, 62}, {83, 38, 137, 62}}));
    header.CancelDrag();
    zorvex::HeaderModel::Repaint cancel = header.TakeRepaint();
    EXPECT_TRUE(cancel.header && cancel.wholeList);
    EXPECT_TRUE(header.DragOutline().IsEmpty());
}

}  // namespace
