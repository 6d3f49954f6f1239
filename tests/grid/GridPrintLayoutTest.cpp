// The grid's printed pages as data.
#include <gtest/gtest.h>

#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "grid/GridPrintLayout.h"
#include "platform/NumText.h"

namespace {

using namespace zorvex;

// A page of 1000 x (height) units, "XX" 10 high in both fonts (bold 12),
// "X" 5 wide and 10 high.
GridPrintJob Job(int rows, int height, uint32_t flags = 0) {
    // Builds a job on a page 1000 units wide starting at x 100, y 50, with columns of 100, 300 and
    // 100 that together fill half the page width.
    GridPrintJob job;
    job.page = {100, 50, 1100, 50 + height};
    job.metrics = {10, 12, 5, 10};
    job.flags = flags;
    job.title = "Gfx list Control";
    job.columns = {{0, LVCFMT_LEFT, 100, "No."}, {1, LVCFMT_RIGHT, 300, "Freq"}, {2, LVCFMT_CENTER, 100, "Name"}};
    job.rowCount = rows;
    return job;
}

// Each cell's text names its row and position, so row 38, position 2 gives "r38c2" and the
// expectations can tell which cell landed where.
std::string Cell(int row, int position) { return FormatText("r%dc%d", row, position); }
const PrintCellSource kCells{.text = Cell};

TEST(GridPrintLayout, RowsPerPageAndPageCount) {
    struct Case {
        int rows, height;
        uint32_t flags;
        int perPage, pages, lastRows;
    };
    const Case cases[] = {
        {45, 212, 0, 20, 3, 5},               // (212 - 12) / 10
        {40, 212, 0, 20, 2, 20},              // a full last page: no page with the header only
        {40, 224, GFXPRINT_DATE, 20, 2, 20},  // a footer line takes a second bold height
        {0, 212, 0, 20, 1, 0},                // an empty list prints its header
        {3, 5, 0, 1, 3, 1},                   // a page too small for a row still prints one a page
    };
    // Each case also lays out the last page to count its rows: 45 rows at 20 a page give pages of
    // 20, 20 and 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        GridPrintJob job = Job(c.rows, c.height, c.flags);
        EXPECT_EQ(GridRowsPerPage(job), c.perPage);
        EXPECT_EQ(GridPageCount(job), c.pages);
        EXPECT_EQ(LayoutGridPage(job, c.pages, kCells, {}).rowCount, c.lastRows);
    }
    GridPrintJob noFont = Job(10, 100);
    noFont.metrics.normalHeight = 0;
    EXPECT_EQ(GridRowsPerPage(noFont), 1);
}

TEST(GridPrintLayout, ColumnsScaleToThePageWidth) {
    GridPrintJob job = Job(1, 200);
    // Widths scale by the page width over their sum, 1000 / 500, so 100, 300 and 100 become 200,
    // 600 and 200.
    EXPECT_EQ(GridPrintColumnWidths(job), (std::vector<int>{200, 600, 200}));
    for (GridColumn& c : job.columns) c.width = 0;
    // With every width zero the widths stay zero, and the page carries no text, not even the
    // header.
    EXPECT_EQ(GridPrintColumnWidths(job), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(LayoutGridPage(job, 1, kCells, {}).texts.empty());
}

TEST(GridPrintLayout, HeaderRowsRulesAndFooter) {
    GridPrintJob job = Job(45, 214, GFXPRINT_TITLE | GFXPRINT_PAGENUMBER | GFXPRINT_DATE);
    ASSERT_EQ(GridRowsPerPage(job), 19);
    // With 19 rows a page, page 3 starts at row 2 x 19 = 38 and holds the remaining 45 - 38 = 7
    // rows.
    const GridPrintPage page = LayoutGridPage(job, 3, kCells, PrintDate{5, 3, 2004});
    EXPECT_EQ(page.firstRow, 38);
    EXPECT_EQ(page.rowCount, 7);
    // Header (3 cells), 7 rows of 3 cells, then title, page and date.
    ASSERT_EQ(page.texts.size(), 3u + 21u + 3u);
    EXPECT_EQ(page.texts[0], (PrintCell{{105, 50, 295, 60}, "No.", PrintAlign::Left, PrintFont::Bold}));
    EXPECT_EQ(page.texts[1], (PrintCell{{305, 50, 895, 60}, "Freq", PrintAlign::Right, PrintFont::Bold}));
    EXPECT_EQ(page.texts[5], (PrintCell{{905, 60, 1095, 70}, "r38c2", PrintAlign::Center, PrintFont::Normal}));
    EXPECT_EQ(page.texts[23].text, "r44c2");
    // The footer is the line after the 7 rows, 60 + 7 x 10 = 130 to 140, across the full page;
    // title, page number and date all share it.
    const GridRect footer{100, 130, 1100, 140};
    EXPECT_EQ(page.texts[24], (PrintCell{footer, "Gfx list Control", PrintAlign::Left, PrintFont::Normal, true}));
    EXPECT_EQ(page.texts[25], (PrintCell{footer, "3", PrintAlign::Center, PrintFont::Normal}));
    EXPECT_EQ(page.texts[26], (PrintCell{footer, "05/03/2004", PrintAlign::Right, PrintFont::Normal}));
    // A rule above the header, a vertical rule ending each cell on its last
    // pixel column and a horizontal one on each line's last pixel row.
    EXPECT_EQ(page.rules.front(), (PrintRule{100, 49, 1099, 49}));
    // Rules go line by line: first the 3 verticals on the columns' last pixels, 299, 899 and 1099,
    // then the horizontal on the line's last row, 59 for the header.
    EXPECT_EQ(page.rules[1], (PrintRule{299, 50, 299, 59}));
    EXPECT_EQ(page.rules[3], (PrintRule{1099, 50, 1099, 59}));
    EXPECT_EQ(page.rules[4], (PrintRule{100, 59, 1099, 59}));
    EXPECT_EQ(page.rules.size(), 1u + 8u * 4u);
}

TEST(GridPrintLayout, ACellPrintsOnOneLine) {
    GridPrintJob job = Job(1, 212);
    job.columns[0].text = "Rx\nfreq";
    const PrintCellSource cells{.text = [](int, int) { return std::string("two\r\nlines"); }};
    const GridPrintPage page = LayoutGridPage(job, 1, cells, {});
    // Each line-break character becomes one space, so "\r\n" gives two; texts[3] is row 0's first
    // cell, after the 3 header texts.
    EXPECT_EQ(page.texts[0].text, "Rx freq");
    EXPECT_EQ(page.texts[3].text, "two  lines");
}

TEST(GridPrintLayout, FooterTextsOnlyAsAsked) {
    GridPrintJob job = Job(2, 212, GFXPRINT_TITLE);
    job.title.clear();
    EXPECT_EQ(LayoutGridPage(job, 1, kCells, {}).texts.size(), 3u + 6u);
    EXPECT_EQ(PrintDateText({31, 12, 999}), "31/12/999");
}

TEST(GridPrintLayout, ImagesScaleByWholeFactorsInsideTheirCell) {
    struct Case {
        GridRect area;
        int width, height;
        GridRect rect;
    };
    const Case cases[] = {
        {{100, 50, 200, 90}, 16, 16, {134, 51, 166, 83}},  // 38 rows between the rules: twice
        {{100, 50, 140, 90}, 16, 16, {104, 51, 136, 83}},  // as wide as it is high: twice, centred
        {{100, 50, 130, 90}, 16, 8, {107, 51, 123, 59}},   // the width allows only once
        {{100, 50, 110, 60}, 16, 16, {97, 51, 113, 67}},   // too large: once, cut at the cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.right);
        // The factor is the largest whole number, at least 1, that fits both the area width and
        // the clip height, 38 here: 16 in 100 by 38 gives 2, so the image is 32 x 32, centred at
        // 100 + (100 - 32) / 2 = 134; in the last case, factor 1 centres it at 100 + (10 - 16) / 2
        // = 97.
        const PrintImage image = PlacePrintImage(c.area, c.width, c.height);
        EXPECT_EQ(image.rect, c.rect);
        // In every case the clip is the area less one unit at the top and bottom, so an oversized
        // image is cut at its cell.
        EXPECT_EQ(image.clip, (GridRect{c.area.left, c.area.top + 1, c.area.right, c.area.bottom - 1}));
    }
    EXPECT_EQ(RecordFontPrintTenths(12), 96);
    EXPECT_EQ(RecordFontPrintTenths(-16), 128);
}

TEST(GridPrintLayout, HeaderImagesStandForTheirNumbers) {
    GridPrintJob job = Job(0, 212);
    job.metrics.lineHeight = 40;
    job.columns = {{0, LVCFMT_LEFT, 100, "1_"},
                   {1, LVCFMT_LEFT, 100, "Freq"},
                   {2, LVCFMT_LEFT, 100, "3_"},
                   {3, LVCFMT_LEFT, 100, "-1_"}};
    // Without header images a number is printed as the text it is.
    GridPrintPage page = LayoutGridPage(job, 1, kCells, {});
    EXPECT_TRUE(page.images.empty());
    ASSERT_EQ(page.texts.size(), 4u);
    EXPECT_EQ(page.texts[0].text, "1_");

    // With 3 header images of 16 x 16, a number followed by "_" selects that image instead of
    // printing as text; "Freq" stays text.
    job.headerImages = {3, 16, 16};
    page = LayoutGridPage(job, 1, kCells, {});
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, "Freq");
    // Images 0 to 2 exist: "3_" and "-1_" select nothing.
    ASSERT_EQ(page.images.size(), 1u);
    // Four 100-wide columns scale to 250 each; inset by 5 and less a unit at top and bottom,
    // column 0 clips to 105 to 345 by 51 to 89, and 38 / 16 gives factor 2: 105 + (240 - 32) / 2 =
    // 209.
    EXPECT_EQ(page.images[0], (PrintImage{{209, 51, 241, 83}, {105, 51, 345, 89}, PrintImageSource::Header, 1}));
}

TEST(GridPrintLayout, ImageColumnsPrintTheirImagesAndAreNotAskedForFormats) {
    GridPrintJob job = Job(4, 212, GFXPRINT_CELLFONTS);
    job.cellImages = {2, 8, 8};
    const char* numbers[] = {"1", "", "2", "0"};
    int asked = 0;
    PrintCellSource cells;
    cells.text = [&](int row, int position) { return position == 1 ? std::string(numbers[row]) : Cell(row, position); };
    cells.imageColumn = [](int position) { return position == 1; };
    // The format hook must not be reached for the image column; it counts its calls and makes each
    // asked cell bold.
    cells.format = [&](int, int position, CGfxCellInfo& info) {
        EXPECT_NE(position, 1);
        ++asked;
        info.m_dwFormat = GFXCF_BOLD;
        return true;
    };
    const GridPrintPage page = LayoutGridPage(job, 1, cells, {});
    // Row 0 image 1, row 1 no text, row 2 beyond the images, row 3 image 0.
    ASSERT_EQ(page.images.size(), 2u);
    EXPECT_EQ(page.images[0].source, PrintImageSource::Cell);
    EXPECT_EQ(page.images[0].index, 1);
    // Images start one unit below their row's line: row 0 on 60 to 70 gives 61, and row 3 on 90 to
    // 100 gives 91.
    EXPECT_EQ(page.images[0].rect.top, 61);
    EXPECT_EQ(page.images[1].index, 0);
    EXPECT_EQ(page.images[1].rect.top, 91);
    // That is 4 rows x 2 text columns. The image column prints no text, even where it shows no
    // image.
    EXPECT_EQ(asked, 8);
    EXPECT_EQ(page.texts.size(), 3u + 8u);
}

// A list whose owner answers every format request with `format` and red.
class PrintFormatTest : public testing::Test {
protected:
    // Column ids 4 and 7 differ from positions 0 and 1, and the items carry data 500 and 501, so
    // the logged requests show which of them the owner receives.
    void SetUp() override {
        m_list.InsertColumn(0, {4, LVCFMT_LEFT, 100, "No."});
        m_list.InsertColumn(1, {7, LVCFMT_LEFT, 100, "Name"});
        m_list.SetItemCount(2);
        m_list.InsertItemEx(0, 500);
        m_list.InsertItemEx(1, 501);
        m_list.SetGetCellTextCallback(
            [](int row, int position, intptr_t, std::string& text) { text = Cell(row, position); });
        m_list.SetCellInfoCallback([this](CGfxCellInfo* info) {
            m_asked.push_back(*info);
            info->m_dwFormat = m_format;
            info->m_crText = Rgb(200, 0, 0);
            info->m_hFont = m_font;
            return m_answer;
        });
    }
    // Lays out page 1 with control id 77; texts[2] follows the 2 header texts and so is row 0's
    // first cell.
    PrintCell FirstRowCell(uint32_t flags) {
        GridPrintJob job = Job(2, 212, flags);
        job.columns = m_list.Columns();
        return LayoutGridPage(job, 1, PrintSourceOf(m_list, 77), {}).texts[2];
    }
    struct Asked {
        int kind, ctrlId, item, column;
        intptr_t data;
        Asked(const CGfxCellInfo& i)
            : kind(i.m_nKind), ctrlId(i.m_nCtrlId), item(i.m_nItem), column(i.m_nColumn), data(i.m_lParam) {}
    };

    GridModel m_list;
    uint32_t m_format = 0;
    bool m_answer = true;
    const wxFont* m_font = nullptr;
    std::vector<Asked> m_asked;
};

TEST_F(PrintFormatTest, CellFontsAndColoursOnlyAsThePrintFlagsSay) {
    const auto* ownFont = reinterpret_cast<const wxFont*>(&m_list);  // only compared, never used
    struct Case {
        const char* what;
        uint32_t flags, format;
        bool answer;
        const wxFont* font;
        PrintFont printFont;
        ColorRef colour;
    };
    const ColorRef red = Rgb(200, 0, 0);
    // Fonts apply only with GFXPRINT_CELLFONTS and colours only with GFXPRINT_CELLCOLORS; a colour
    // also needs GFXCF_TEXTCOLOR in the answer, italic wins over underline, a given owner's font
    // wins over bold, and a false answer drops both.
    const Case cases[] = {
        {"neither flag", 0, GFXCF_BOLD | GFXCF_TEXTCOLOR, true, nullptr, PrintFont::Normal, 0},
        {"fonts", GFXPRINT_CELLFONTS, GFXCF_BOLD | GFXCF_TEXTCOLOR, true, nullptr, PrintFont::Bold, 0},
        {"colours", GFXPRINT_CELLCOLORS, GFXCF_BOLD | GFXCF_TEXTCOLOR, true, nullptr, PrintFont::Normal, red},
        {"colour not in the answer", GFXPRINT_CELLCOLORS, GFXCF_BOLD, true, nullptr, PrintFont::Normal, 0},
        {"italic before underline", GFXPRINT_CELLFONTS, GFXCF_ITALIC | GFXCF_UNDERLINE, true, nullptr,
         PrintFont::Italic, 0},
        {"the owner's font", GFXPRINT_CELLFONTS, GFXCF_FONT | GFXCF_BOLD, true, ownFont, PrintFont::Record, 0},
        {"a font flag without a font", GFXPRINT_CELLFONTS, GFXCF_FONT, true, nullptr, PrintFont::Normal, 0},
        {"refused", GFXPRINT_CELLFONTS | GFXPRINT_CELLCOLORS, GFXCF_BOLD | GFXCF_TEXTCOLOR, false, nullptr,
         PrintFont::Normal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_format = c.format;
        m_answer = c.answer;
        m_font = c.font;
        const PrintCell cell = FirstRowCell(c.flags);
        EXPECT_EQ(cell.text, "r0c0");
        EXPECT_EQ(cell.font, c.printFont);
        EXPECT_EQ(cell.colour, c.colour);
        EXPECT_EQ(cell.recordFont, c.printFont == PrintFont::Record ? c.font : nullptr);
    }
}

TEST_F(PrintFormatTest, TheOwnerIsAskedAsTheListAsks) {
    FirstRowCell(GFXPRINT_CELLFONTS);
    // 2 rows x 2 columns, asked row by row: request 1 is row 0 with column id 7, and request 3
    // carries row 1's data, 501.
    ASSERT_EQ(m_asked.size(), 4u);
    EXPECT_EQ(m_asked[1].kind, GFXCELL_FORMAT);
    EXPECT_EQ(m_asked[1].ctrlId, 77);
    EXPECT_EQ(m_asked[1].item, 0);
    EXPECT_EQ(m_asked[1].column, 7);  // the column id, not its position
    EXPECT_EQ(m_asked[3].data, 501);

    // Row format: only the first column is asked; without the style nobody.
    m_asked.clear();
    // ModifyStyle removes its first argument and adds its second; with GFXLS_ROWFORMAT each row is
    // asked once, for its first column.
    m_list.ModifyStyle(0, GFXLS_ROWFORMAT);
    FirstRowCell(GFXPRINT_CELLFONTS);
    EXPECT_EQ(m_asked.size(), 2u);
    m_asked.clear();
    m_list.ModifyStyle(GFXLS_CELLINFO, 0);
    FirstRowCell(GFXPRINT_CELLFONTS);
    EXPECT_TRUE(m_asked.empty());
}

}  // namespace
