/*
 * Tests the row layout that turns one grid model row into drawable pieces (fills, texts and
 * images), plus vertical and horizontal grid lines, a focus frame and a preview strip. The tests
 * also check the repaint areas that model setters and a header drag report. A fixture builds a
 * three-column, four-row model. Each test changes styles, item state or image lists, calls
 * LayoutRow through Lay, and picks pieces out with the Images, Fills and Texts filters, which keep
 * layout order. Table-driven tests loop over Case structs, with each case's name in the failure
 * message.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "grid/RowLayout.h"

using zorvex::ColorRef;
using zorvex::GridModel;
using zorvex::GridRect;
using zorvex::ImageBlend;
using zorvex::RowImages;
using zorvex::RowImageSource;
using zorvex::RowLayout;
using zorvex::RowPiece;

namespace {

// The colours are distinct small tokens, so each expectation shows which source supplied a colour.
// kOwner is left out of kColours, so a text drawn in kOwner can only have come from the cell-info
// callback.
constexpr ColorRef kHighlight = 1, kTextBk = 2, kHighlightText = 3, kBtnText = 4, kOwner = 5, kBk = 6;
// The slots are highlight, text background, highlight text, button text and background, matching
// the order used for the per-case colours further down.
const zorvex::RowColours kColours{kHighlight, kTextBk, kHighlightText, kBtnText, kBk};

// Three columns (ids 0, 1, 2) of 40, 60 and 50 pixels below a 20-pixel
// header, rows of 20 pixels, texts "<row>.<id>" (row 1 column 2 empty).
class Layout : public ::testing::Test {
protected:
    // With the 20-pixel header, row r's top is 20 + 20 * r. The column widths add up to 150, so a
    // row's bounds end at 150 unless the full-row background style is set.
    void SetUp() override {
        list.SetHasHeader(true);
        list.SetHeaderHeight(20);
        list.SetRowHeight(20);
        list.SetClientSize(300, 200);
        const int widths[] = {40, 60, 50};
        // Column id and position are equal here, so the filters' order and texts[i] both follow
        // the column ids.
        for (int i = 0; i < 3; ++i) list.InsertColumn(i, {i, LVCFMT_CENTER, widths[i], "h"});
        // Row r gets item data r + 1, which the preview test reads back as itemData 1 for row 0.
        for (int r = 0; r < 4; ++r) list.InsertItemEx(r, r + 1);
        // The callback maps the position to a column id, so a text names the column it was asked
        // for. Row 1 column 2 returns empty so an empty current cell can be tested.
        list.SetDispInfo([this](int row, int position, intptr_t, std::string& text) {
            int id = list.GetColumnId(position);
            text = row == 1 && id == 2 ? "" : std::to_string(row) + "." + std::to_string(id);
        });
        // The first argument clears bits and the second sets them, so every other style is dropped
        // and only the grids and the current-cell style stay on.
        list.ModifyStyle(~0u, GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_CURRENTCELL);
    }
    // Passes 1000 as the control id, which the preview test reads back as ctrlId. By default the
    // clip spans the whole 300-pixel client width and no image lists are given.
    RowLayout Lay(int row, int clipLeft = 0, int clipRight = 300, const RowImages& images = {}) const {
        return zorvex::LayoutRow(list, row, 1000, kColours, clipLeft, clipRight, images);
    }
    // Returns pointers into layout.pieces, so they are valid only while that RowLayout lives
    // unchanged. Each test refetches them after reassigning a layout.
    static std::vector<const RowPiece*> Images(const RowLayout& layout, RowImageSource source) {
        std::vector<const RowPiece*> images;
        for (const RowPiece& piece : layout.pieces) {
            if (piece.kind == RowPiece::Kind::Image && piece.source == source) images.push_back(&piece);
        }
        return images;
    }
    // Compares the whole rectangle, so only fills exactly covering rect count. Tests use this to
    // tell the row fill apart from cell fills.
    static std::vector<const RowPiece*> Fills(const RowLayout& layout, const GridRect& rect) {
        std::vector<const RowPiece*> fills;
        for (const RowPiece& piece : layout.pieces) {
            if (piece.kind == RowPiece::Kind::Fill && piece.rect == rect) fills.push_back(&piece);
        }
        return fills;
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

// The first piece is the background fill of the whole row, drawn before the texts and lines.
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
    // Column 1 spans 40 to 100, so 6-pixel margins leave 46 to 94.
    EXPECT_EQ(texts[1]->rect, (GridRect{46, 60, 94, 80}));
    EXPECT_TRUE(texts[1]->ellipsis);
    EXPECT_EQ(texts[2]->text, "2.2");
    EXPECT_EQ(texts[2]->format, LVCFMT_CENTER);
    for (const RowPiece* text : texts) EXPECT_EQ(text->colour, kBtnText);
    // Vertical lines: 3 pixels inside column 0, on the last pixel of the others.
    EXPECT_EQ(row.lines, (std::vector<GridRect>{{37, 60, 38, 80}, {99, 60, 100, 80}, {149, 60, 150, 80}}));
    EXPECT_TRUE(row.horzLine);
    // The horizontal line lies on the row's last pixel, 79, and ends one pixel short of the bounds
    // at 149.
    EXPECT_EQ(row.horzLineRect, (GridRect{0, 79, 149, 80}));
    // No focus frame is drawn, since the fixture never gives the list the focus.
    EXPECT_FALSE(row.focusFrame);
    EXPECT_FALSE(row.preview);
}

TEST_F(Layout, HighlightCurrentCellAndFocusFrame) {
    list.SetHasFocus(true);
    list.SelectOnly(1);
    list.SetCurColumn(2);  // row 1's column 2 is empty: still filled
    list.ModifyStyle(0, GFXLS_FULLROWBKGND);
    RowLayout row = Lay(1);
    // The full-row background stretches the bounds from the columns' 150 pixels to the client's
    // 300.
    EXPECT_EQ(row.bounds, (GridRect{0, 40, 300, 60})) << "full-row background";
    EXPECT_EQ(row.rowFill, kHighlight);
    EXPECT_EQ(row.rowText, kHighlightText);
    // The current cell is the last piece: column 2's 100 to 150, filled in the text background
    // even though its text is empty.
    EXPECT_EQ(row.pieces.back().kind, RowPiece::Kind::Fill);
    EXPECT_EQ(row.pieces.back().rect, (GridRect{100, 40, 150, 60}));
    EXPECT_EQ(row.pieces.back().colour, kTextBk);
    EXPECT_TRUE(row.focusFrame);
    // The focus frame spans the full width but ends one pixel above the row's bottom, at 59.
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
    // Column 1 spans 40 to 100, and its fill starts one pixel left, at 39.
    for (const RowPiece& piece : row.pieces) filled |= piece.rect == GridRect{39, 40, 100, 60};
    EXPECT_TRUE(filled);
    // Column 0's line sits at 37, outside the fill that starts at 39, so all three lines stay.
    EXPECT_EQ(row.lines.size(), 3u);
    // The fill covers the line on the cell's left, which is not drawn.
    list.SelectOnly(2);
    list.SetCurColumn(2);
    row = Lay(2);
    // With column 2 current, its fill starts at 99 and covers column 1's line at 99, so that line
    // is dropped.
    EXPECT_EQ(row.lines, (std::vector<GridRect>{{37, 60, 38, 80}, {149, 60, 150, 80}}));

    // Without the focus (and without show-selection-always) no highlight.
    list.SetHasFocus(false);
    // A selected row without the focus falls back to the text background.
    EXPECT_EQ(Lay(2).rowFill, kTextBk);
    list.SetShowSelAlways(true);
    EXPECT_EQ(Lay(2).rowFill, kHighlight);
}

// Column 1 gets no format flags, so it keeps the normal font and the row's text colour even though
// m_crText is set. The colour only applies where GFXCF_TEXTCOLOR is in the format.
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
    // With the row format style only column 0 is asked. Its bold carries over to the others but
    // its text colour does not, so columns 1 and 2 use kBtnText.
    row = Lay(0);
    texts = Texts(row);
    EXPECT_EQ(texts[0]->colour, kOwner);
    EXPECT_EQ(texts[1]->font, zorvex::CellFont::Bold);
    EXPECT_EQ(texts[1]->colour, kBtnText);
    EXPECT_EQ(texts[2]->font, zorvex::CellFont::Bold);
}

// An owner's text colour on a highlighted row: kept where it reads on the
// fill under it; elsewhere the more readable of it and the highlight text
// colour.
TEST_F(Layout, OwnerColourOnTheHighlightWhereItReadsElseTheMoreReadable) {
    constexpr ColorRef kGtkBlue = zorvex::Rgb(0x35, 0x84, 0xE4), kNavy = zorvex::Rgb(0, 0, 128);
    constexpr ColorRef kTeal = zorvex::Rgb(0, 150, 150), kWhite = zorvex::Rgb(255, 255, 255);
    constexpr ColorRef kBlack = zorvex::Rgb(0, 0, 0);
    struct Case {
        const char* what;
        bool selected, focus, showAlways;
        ColorRef highlight;
        int current;                 // current column, -1 none
        const ColorRef* bitmapMean;  // blended background bitmap, nullptr none
        ColorRef column0, column1;   // the colours drawn
    };
    // clang-format off
    const Case cases[] = {
        {"not selected: own colours", false, true, false, kGtkBlue, -1, nullptr, kTeal, kTeal},
        {"selected with focus, on blue", true, true, false, kGtkBlue, -1, nullptr, kWhite, kWhite},
        {"selected, no focus, shown always", true, false, true, kGtkBlue, -1, nullptr, kWhite, kWhite},
        {"selected, no focus: not highlighted", true, false, false, kGtkBlue, -1, nullptr, kTeal, kTeal},
        {"on navy teal reads", true, true, false, kNavy, -1, nullptr, kTeal, kTeal},
        {"the current cell is not highlighted", true, true, false, kGtkBlue, 1, nullptr, kWhite, kTeal},
        {"current column 0", true, true, false, kGtkBlue, 0, nullptr, kTeal, kWhite},
        {"blue blended into a dark bitmap", true, true, false, kGtkBlue, -1, &kBlack, kTeal, kTeal},
        // Teal reads 2.69:1 there, the highlight text 1.34:1.
        {"blue blended into a light bitmap: teal reads better", true, true, false, kGtkBlue, -1, &kWhite, kTeal, kTeal},
    };
    // clang-format on
    list.ModifyStyle(0, GFXLS_CELLINFO);
    list.SetCellInfoCallback([](CGfxCellInfo* info) {
        // Columns 0 and 1 ask for teal, and column 2 asks for nothing, so only texts[0] and
        // texts[1] are checked.
        info->m_dwFormat = info->m_nColumn == 2 ? 0 : GFXCF_TEXTCOLOR;
        info->m_crText = kTeal;
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.SetHasFocus(c.focus);
        list.SetShowSelAlways(c.showAlways);
        // The mask covers both bits, so each case clears whatever the previous case left on row 2.
        list.SetItemState(2, c.selected ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetCurColumn(c.current);
        // Only the highlight varies per case. The highlight text is white and the button text is
        // black, so the expected white in the tables means the highlight text colour replaced
        // teal.
        const zorvex::RowColours colours{c.highlight, kWhite, kWhite, kBlack, kWhite};
        RowImages images;
        if (c.bitmapMean) {
            // A background bitmap with the given mean colour makes the highlight a blend into it,
            // which changes the fill that teal must read on.
            images.background = {true, 16, 16};
            images.backgroundMean = *c.bitmapMean;
        }
        const RowLayout row = zorvex::LayoutRow(list, 2, 1000, colours, 0, 300, images);
        auto texts = Texts(row);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0]->colour, c.column0);
        EXPECT_EQ(texts[1]->colour, c.column1);
    }
}

TEST_F(Layout, ClipSkipsCellsAndStopsAtItsRightEdge) {
    int asked = 0;
    // asked counts every text request, so the test can see which columns were visited.
    list.SetDispInfo([&](int, int position, intptr_t, std::string& text) {
        ++asked;
        text = "p" + std::to_string(position);
    });
    // The clip from 45 to 95 lies wholly inside column 1, which spans 40 to 100.
    RowLayout row = Lay(0, 45, 95);  // inside column 1 only
    auto texts = Texts(row);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "p1");
    // Column 2 starts at 100, past the clip's right edge of 95, so the walk stops before it.
    // Column 0 is fetched all the same.
    EXPECT_EQ(asked, 2) << "column 0's text is always fetched, column 2's never";
}

TEST_F(Layout, PreviewStripAndRowPostPaint) {
    list.SetPreviewHeight(6);
    // This removes the horizontal grid and adds row post-paint, so horzLine is false while the
    // strip's own line still appears.
    list.ModifyStyle(GFXLS_HORZGRID, GFXLS_ROWPOSTPAINT);
    RowLayout row = Lay(0);
    EXPECT_EQ(row.bounds, (GridRect{0, 20, 150, 40}));
    EXPECT_TRUE(row.preview);
    // The 6-pixel strip sits under row 0, from 40 to 46.
    EXPECT_EQ(row.previewRect, (GridRect{0, 40, 150, 46}));
    EXPECT_EQ(row.pieces.back().rect, row.previewRect);
    EXPECT_EQ(row.lines.back(), (GridRect{0, 45, 149, 46})) << "the strip's line, whatever the styles";
    EXPECT_TRUE(row.rowPostPaint);
    EXPECT_FALSE(row.horzLine);
    EXPECT_EQ(row.itemData, 1);
    EXPECT_EQ(row.ctrlId, 1000);
    // Row 1's top is 20 + 1 * (20 + 6) = 46.
    EXPECT_EQ(Lay(1).bounds, (GridRect{0, 46, 150, 66})) << "rows are taller by the strip";
}

TEST_F(Layout, ImageColumnsShowNoText) {
    GridModel::ColumnMasks masks;
    // Bit 1 marks column 1 as an image column, so its text is hidden once the style is on.
    masks.image = 1u << 1;
    list.SetMasks(masks);
    RowLayout row = Lay(0);
    EXPECT_EQ(Texts(row).size(), 3u) << "without the style an image column is text";
    list.ModifyStyle(0, GFXLS_IMAGECOLUMNS);
    row = Lay(0);
    EXPECT_EQ(Texts(row).size(), 2u);
}

// A 16 x 16 background bitmap.
RowImages Background(bool blendSelection = true) {
    RowImages images;
    images.background = {true, 16, 16};
    images.blendSelection = blendSelection;
    return images;
}

// Tiles start at row 0's top and step by 16. For row 1 (40 to 60) the first tile at or above 40 is
// 20 + 16 = 36, giving tiles 36 and 52, so down is 2. Across is 19 because the 300-pixel width
// needs tile lefts 0 to 288. The last row reaches the client bottom at 200, so its tiles start at
// 68, 84 and so on up to 196, which makes 9 tiles.
TEST_F(Layout, BackgroundTilesStartAtRowZeroAndCoverTheClientWidth) {
    struct Case {
        const char* what;
        int top;          // top index
        int clientWidth;  // scrolled sideways by 10 when narrower than the columns
        int clientHeight;
        int row;
        int clipLeft, clipRight;
        GridRect area;     // where the tiles are cut
        GridRect first;    // the first tile
        int across, down;  // tiles per line, lines
    };
    // clang-format off
    const Case cases[] = {
        {"row 0", 0, 300, 200, 0, 0, 300, {0, 20, 300, 40}, {0, 20, 16, 36}, 19, 2},
        {"row 1: from row 0's corner", 0, 300, 200, 1, 0, 300, {0, 40, 300, 60}, {0, 36, 16, 52}, 19, 2},
        {"last row: to the bottom", 0, 300, 200, 3, 0, 300, {0, 80, 300, 200}, {0, 68, 16, 84}, 19, 9},
        {"scrolled a row down", 1, 300, 60, 1, 0, 300, {0, 20, 300, 40}, {0, 16, 16, 32}, 19, 2},
        {"scrolled sideways", 0, 120, 200, 0, 0, 120, {-10, 20, 140, 40}, {-10, 20, 6, 36}, 9, 2},
        {"clipped to 100-140", 0, 300, 200, 0, 100, 140, {0, 20, 300, 40}, {96, 20, 112, 36}, 3, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        list.SetClientSize(c.clientWidth, c.clientHeight);
        list.SetTopIndex(c.top);
        // The list scrolls sideways only when the client is narrower than the 150 pixels of
        // columns. At a scroll of 10 the tiles start at -10, and lefts -10 through 118 cover the
        // 120-pixel client: 9 tiles.
        list.SetScrollX(c.clientWidth < 150 ? 10 : 0);
        // With a clip of 100 to 140, only tiles with lefts 96, 112 and 128 are produced, but their
        // clip area stays the whole row.
        RowLayout row = Lay(c.row, c.clipLeft, c.clipRight, Background());
        auto tiles = Images(row, RowImageSource::Background);
        ASSERT_EQ(tiles.size(), static_cast<size_t>(c.across * c.down)) << c.what;
        EXPECT_EQ(tiles[0]->rect, c.first) << c.what;
        EXPECT_EQ(tiles[0]->clip, c.area) << c.what;
        EXPECT_EQ(tiles.back()->rect.left, c.first.left + (c.across - 1) * 16) << c.what;
        EXPECT_EQ(tiles.back()->rect.top, c.first.top + (c.down - 1) * 16) << c.what;
        for (const RowPiece* tile : tiles) EXPECT_EQ(tile->blend, ImageBlend::None) << c.what;
        // Over the bitmap the row gets no bounds fill, so the tiles show through.
        EXPECT_TRUE(Fills(row, row.bounds).empty()) << c.what << ": the row is not filled over the bitmap";
    }
}

// Row 2 spans 0 to 150 and 60 to 80. Blended tiles need lefts below 150 (0 to 144, 10 of them) and
// tops 52 and 68 (2 rows), which gives the 10 * 2 in the table.
TEST_F(Layout, HighlightOverTheBackground) {
    struct Case {
        const char* what;
        bool selected;
        bool bitmap;
        bool blend;
        const ColorRef* fill;  // the bounds' fill, nullptr none
        size_t blended;        // blended tiles
    };
    // clang-format off
    const Case cases[] = {
        {"plain row", false, false, true, &kTextBk, 0},
        {"highlighted row", true, false, true, &kHighlight, 0},
        {"plain row over the bitmap", false, true, true, nullptr, 0},
        {"highlight blended into the bitmap", true, true, true, nullptr, 10 * 2},
        {"blending off: plain highlight", true, true, false, &kHighlight, 0},
    };
    // clang-format on
    list.SetHasFocus(true);
    for (const Case& c : cases) {
        // Only the selected bit is masked, so the focus set above stays and a selected row counts
        // as highlighted.
        list.SetItemState(2, c.selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
        RowImages images = c.bitmap ? Background(c.blend) : RowImages{};
        RowLayout row = Lay(2, 0, 300, images);
        auto fills = Fills(row, row.bounds);
        ASSERT_EQ(fills.size(), c.fill ? 1u : 0u) << c.what;
        if (c.fill) {
            EXPECT_EQ(fills[0]->colour, *c.fill) << c.what;
        }
        size_t blended = 0;
        for (const RowPiece* tile : Images(row, RowImageSource::Background)) {
            if (tile->blend == ImageBlend::None) continue;
            ++blended;
            EXPECT_EQ(tile->blend, ImageBlend::Blend25);
            EXPECT_EQ(tile->colour, kHighlight);
            EXPECT_EQ(tile->clip, row.bounds) << "cut to the row, not to the client width";
            EXPECT_LT(tile->rect.left, row.bounds.right);
        }
        EXPECT_EQ(blended, c.blended) << c.what;
    }
    // The preview strip is not filled over the bitmap.
    list.SetPreviewHeight(6);
    // Row 0 with a 6-pixel strip runs from 20 to 46, and the tiles' clip includes the strip.
    RowLayout row = Lay(0, 0, 300, Background());
    EXPECT_TRUE(row.preview);
    EXPECT_TRUE(Fills(row, row.previewRect).empty());
    EXPECT_EQ(Images(row, RowImageSource::Background)[0]->clip, (GridRect{0, 20, 300, 46})) << "strip included";
}

// State images 12 x 14, small images 16 x 16, cell images 10 x 12.
RowImages RowImageLists(bool state = true, bool small = true, bool cell = true) {
    RowImages images;
    if (state) images.state = {true, 12, 14};
    if (small) images.smallIcons = {true, 16, 16};
    if (cell) images.cell = {true, 10, 12};
    return images;
}

// The small image follows the 12-wide state image at 12. Column 0's text then starts 2 pixels
// after it, at 12 + 16 + 2 = 30. Without a state list it is 0 + 16 + 2 = 18, and with no lists it
// is just the 2-pixel margin.
TEST_F(Layout, StateAndSmallImagesBeforeTheLabel) {
    struct Case {
        const char* what;
        unsigned state;
        RowImages images;
        int stateIndex;    // -1: no state image
        int smallLeft;     // -1: no small image
        ImageBlend blend;  // of the small image
        ColorRef colour;
        int overlay;
        int textLeft;  // column 0's text
    };
    // A row needs both bits here to count as highlighted.
    const unsigned kSelected = LVIS_SELECTED | LVIS_FOCUSED;
    // clang-format off
    const Case cases[] = {
        {"state image 3", INDEXTOSTATEIMAGEMASK(3), RowImageLists(), 2, 12, ImageBlend::None, 0, 0, 30},
        {"no state image", 0, RowImageLists(), -1, 12, ImageBlend::None, 0, 0, 30},
        {"no state list", INDEXTOSTATEIMAGEMASK(3), RowImageLists(false), -1, 0, ImageBlend::None, 0, 0, 18},
        {"no lists", INDEXTOSTATEIMAGEMASK(3), RowImageLists(false, false), -1, -1, ImageBlend::None, 0, 0, 2},
        {"highlighted", kSelected, RowImageLists(), -1, 12, ImageBlend::Blend50, kHighlight, 0, 30},
        {"cut", LVIS_CUT, RowImageLists(), -1, 12, ImageBlend::Blend50, kBk, 0, 30},
        {"cut wins over highlighted", LVIS_CUT | kSelected, RowImageLists(), -1, 12, ImageBlend::Blend50, kBk, 0, 30},
        {"overlay 2", INDEXTOOVERLAYMASK(2), RowImageLists(), -1, 12, ImageBlend::None, 0, 2, 30},
    };
    // clang-format on
    list.SetHasFocus(true);
    // Row 1's small image index is 5, which each case checks.
    list.SetItemImage(1, 5);
    for (const Case& c : cases) {
        // The mask ~0u replaces the whole state, so each case starts from only its own bits.
        list.SetItemState(1, c.state, ~0u);
        RowLayout row = Lay(1, 0, 300, c.images);
        auto state = Images(row, RowImageSource::State);
        ASSERT_EQ(state.size(), c.stateIndex < 0 ? 0u : 1u) << c.what;
        if (c.stateIndex >= 0) {
            EXPECT_EQ(state[0]->index, c.stateIndex) << c.what;
            // INDEXTOSTATEIMAGEMASK(3) gives image index 2. The state rect keeps its own height of
            // 14, from 40 to 54, while the small image ends one pixel short of the row, at 59.
            EXPECT_EQ(state[0]->rect, (GridRect{0, 40, 12, 54})) << c.what;
            EXPECT_EQ(state[0]->blend, ImageBlend::None) << c.what;
        }
        auto small = Images(row, RowImageSource::Small);
        ASSERT_EQ(small.size(), c.smallLeft < 0 ? 0u : 1u) << c.what;
        if (c.smallLeft >= 0) {
            EXPECT_EQ(small[0]->index, 5) << c.what;
            EXPECT_EQ(small[0]->rect, (GridRect{c.smallLeft, 40, c.smallLeft + 16, 59})) << c.what;
            EXPECT_EQ(small[0]->blend, c.blend) << c.what;
            EXPECT_EQ(small[0]->colour, c.colour) << c.what;
            EXPECT_EQ(small[0]->overlay, c.overlay) << c.what;
        }
        auto texts = Texts(row);
        ASSERT_FALSE(texts.empty()) << c.what;
        EXPECT_EQ(texts[0]->rect, (GridRect{c.textLeft, 40, 38, 60})) << c.what;
    }
}

TEST_F(Layout, CellImagesInImageColumns) {
    GridModel::ColumnMasks masks;
    // Columns 0 and 1 are image columns, so their texts are read as image indices: "4" gives 4 and
    // "12" gives 12.
    masks.image = (1u << 0) | (1u << 1);
    list.SetMasks(masks);
    list.ModifyStyle(0, GFXLS_IMAGECOLUMNS);
    std::string first = "4", second = "12";
    list.SetDispInfo([&](int, int position, intptr_t, std::string& text) {
        text = position == 0 ? first : position == 1 ? second : "text";
    });
    RowLayout row = Lay(0, 0, 300, RowImageLists(false, false));
    auto cells = Images(row, RowImageSource::Cell);
    ASSERT_EQ(cells.size(), 2u);
    // Column 0: at the text's top-left, 16 wide, one pixel short of the text's height.
    EXPECT_EQ(cells[0]->index, 4);
    EXPECT_EQ(cells[0]->rect, (GridRect{2, 20, 18, 39}));
    EXPECT_TRUE(cells[0]->firstColumn);
    // Column 1: centred in the text rectangle 46-94 x 20-40, its own width,
    // one pixel short of its height.
    EXPECT_EQ(cells[1]->index, 12);
    // The text rect's centre is 70, so a 10-wide image spans 65 to 75. Vertically (20 + 40 - 12) /
    // 2 = 24, and it is one pixel short of 12, so it ends at 35.
    EXPECT_EQ(cells[1]->rect, (GridRect{65, 24, 75, 35}));
    EXPECT_FALSE(cells[1]->firstColumn);
    EXPECT_EQ(Texts(row).size(), 1u) << "only column 2 shows text";

    // A highlighted row blends them; an overlay goes with them.
    list.SetHasFocus(true);
    // Selected plus overlay 1 with the focus: every cell image is blended with the highlight and
    // carries the overlay.
    list.SetItemState(0, LVIS_SELECTED | INDEXTOOVERLAYMASK(1), ~0u);
    row = Lay(0, 0, 300, RowImageLists(false, false));
    for (const RowPiece* cell : Images(row, RowImageSource::Cell)) {
        EXPECT_EQ(cell->blend, ImageBlend::Blend50);
        EXPECT_EQ(cell->colour, kHighlight);
        EXPECT_EQ(cell->overlay, 1);
    }

    // Empty text, no cell image list or a clip elsewhere: no image.
    first.clear();
    second.clear();
    EXPECT_TRUE(Images(Lay(0, 0, 300, RowImageLists(false, false)), RowImageSource::Cell).empty());
    first = "4";
    second = "12";
    EXPECT_TRUE(Images(Lay(0, 0, 300, RowImageLists(false, false, false)), RowImageSource::Cell).empty());
    // Without a cell image list the image columns still show no text, so only column 2's text
    // remains.
    EXPECT_TRUE(Texts(Lay(0, 0, 300, RowImageLists(false, false, false))).size() == 1u);
    // A clip from 100 leaves only column 2, which is not an image column.
    EXPECT_EQ(Images(Lay(0, 100, 300, RowImageLists(false, false)), RowImageSource::Cell).size(), 0u);
}

TEST(GridModelRepaint, SettersSayWhatChangedOnScreen) {
    GridModel list;
    list.SetHeaderHeight(20);
    list.SetClientSize(300, 200);
    list.InsertColumn(0, {0, 0, 50, ""});
    list.InsertColumn(1, {1, 0, 50, ""});
    for (int r = 0; r < 5; ++r) list.InsertItemEx(r, r + 1);
    // Row 3 is selected and focused before the drain, so later checks see only what each setter
    // adds.
    list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    std::vector<GridRect> rects;
    // This drains the invalidation the setup produced.
    list.TakeInvalidation(rects);

    list.SetHasFocus(true);  // the selected row changes colour
    // A false return comes with rectangles. The rect implies 17-pixel rows, since row 3 starts at
    // 20 + 3 * 17 = 71 and ends at 88.
    EXPECT_FALSE(list.TakeInvalidation(rects));
    EXPECT_EQ(rects, (std::vector<GridRect>{{0, 71, 300, 88}}));
    list.SetHasFocus(true);  // no change, nothing to repaint
    EXPECT_FALSE(list.TakeInvalidation(rects));
    EXPECT_TRUE(rects.empty());

    list.SetCurColumn(1);  // the focused row's old (none) and new current cell
    EXPECT_FALSE(list.TakeInvalidation(rects));
    // Column 1 spans 50 to 100, and the rect starts one pixel left, at 49, like the current cell's
    // fill.
    EXPECT_EQ(rects, (std::vector<GridRect>{{49, 71, 100, 88}}));

    list.ModifyStyle(0, GFXLS_VERTGRID);
    EXPECT_FALSE(list.TakeInvalidation(rects)) << "already set";
    list.ModifyStyle(GFXLS_VERTGRID, 0);
    // A true return marks a whole-list repaint: turning off the vertical grid, and changing the
    // row height, give one.
    EXPECT_TRUE(list.TakeInvalidation(rects));
    list.SetRowHeight(30);
    EXPECT_TRUE(list.TakeInvalidation(rects));
}

TEST(HeaderRepaint, DragRepaintsTheOutlineWhereItWasAndIs) {
    GridModel list;
    for (int i = 0; i < 3; ++i) list.InsertColumn(i, {i, 0, 50, "c"});
    zorvex::HeaderModel& header = list.Header();
    // This drains the repaint from inserting columns, so ButtonDown's own repaint can be seen.
    header.TakeRepaint();
    // 60 falls in column 1, which spans 50 to 100.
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
    // The outline's old and new places are 10 pixels apart, as the fourth argument went from 100
    // to 110. The header itself is not repainted because the drop place did not change.
    EXPECT_EQ(move.listRects, (std::vector<GridRect>{{73, 38, 127, 62}, {83, 38, 137, 62}}));
    // Cancelling repaints both header and list and empties the outline.
    header.CancelDrag();
    zorvex::HeaderModel::Repaint cancel = header.TakeRepaint();
    EXPECT_TRUE(cancel.header && cancel.wholeList);
    EXPECT_TRUE(header.DragOutline().IsEmpty());
}

}  // namespace
