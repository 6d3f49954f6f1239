// The grid's printed pages as data.
#include <gtest/gtest.h>

#include "grid/GfxDefs.h"
#include "grid/GridPrintLayout.h"
#include "platform/NumText.h"

namespace {

using namespace zorvex;

// A page of 1000 x (height) units, "XX" 10 high in both fonts (bold 12),
// "X" 5 wide and 10 high.
GridPrintJob Job(int rows, int height, uint32_t flags = 0) {
    GridPrintJob job;
    job.page = {100, 50, 1100, 50 + height};
    job.metrics = {10, 12, 5, 10};
    job.flags = flags;
    job.title = "Gfx list Control";
    job.columns = {{0, LVCFMT_LEFT, 100, "No."}, {1, LVCFMT_RIGHT, 300, "Freq"}, {2, LVCFMT_CENTER, 100, "Name"}};
    job.rowCount = rows;
    return job;
}

std::string Cell(int row, int position) { return FormatText("r%dc%d", row, position); }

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        GridPrintJob job = Job(c.rows, c.height, c.flags);
        EXPECT_EQ(GridRowsPerPage(job), c.perPage);
        EXPECT_EQ(GridPageCount(job), c.pages);
        EXPECT_EQ(LayoutGridPage(job, c.pages, Cell, {}).rowCount, c.lastRows);
    }
    GridPrintJob noFont = Job(10, 100);
    noFont.metrics.normalHeight = 0;
    EXPECT_EQ(GridRowsPerPage(noFont), 1);
}

TEST(GridPrintLayout, ColumnsScaleToThePageWidth) {
    GridPrintJob job = Job(1, 200);
    EXPECT_EQ(GridPrintColumnWidths(job), (std::vector<int>{200, 600, 200}));
    for (GridColumn& c : job.columns) c.width = 0;
    EXPECT_EQ(GridPrintColumnWidths(job), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(LayoutGridPage(job, 1, Cell, {}).texts.empty());
}

TEST(GridPrintLayout, HeaderRowsRulesAndFooter) {
    GridPrintJob job = Job(45, 214, GFXPRINT_TITLE | GFXPRINT_PAGENUMBER | GFXPRINT_DATE);
    ASSERT_EQ(GridRowsPerPage(job), 19);
    const GridPrintPage page = LayoutGridPage(job, 3, Cell, PrintDate{5, 3, 2004});
    EXPECT_EQ(page.firstRow, 38);
    EXPECT_EQ(page.rowCount, 7);
    // Header (3 cells), 7 rows of 3 cells, then title, page and date.
    ASSERT_EQ(page.texts.size(), 3u + 21u + 3u);
    EXPECT_EQ(page.texts[0], (PrintCell{{105, 50, 295, 60}, "No.", PrintAlign::Left, PrintFont::Bold}));
    EXPECT_EQ(page.texts[1], (PrintCell{{305, 50, 895, 60}, "Freq", PrintAlign::Right, PrintFont::Bold}));
    EXPECT_EQ(page.texts[5], (PrintCell{{905, 60, 1095, 70}, "r38c2", PrintAlign::Center, PrintFont::Normal}));
    EXPECT_EQ(page.texts[23].text, "r44c2");
    const GridRect footer{100, 130, 1100, 140};
    EXPECT_EQ(page.texts[24], (PrintCell{footer, "Gfx list Control", PrintAlign::Left, PrintFont::Normal, true}));
    EXPECT_EQ(page.texts[25], (PrintCell{footer, "3", PrintAlign::Center, PrintFont::Normal}));
    EXPECT_EQ(page.texts[26], (PrintCell{footer, "05/03/2004", PrintAlign::Right, PrintFont::Normal}));
    // A rule above the header, a vertical rule ending each cell on its last
    // pixel column and a horizontal one on each line's last pixel row.
    EXPECT_EQ(page.rules.front(), (PrintRule{100, 49, 1099, 49}));
    EXPECT_EQ(page.rules[1], (PrintRule{299, 50, 299, 59}));
    EXPECT_EQ(page.rules[3], (PrintRule{1099, 50, 1099, 59}));
    EXPECT_EQ(page.rules[4], (PrintRule{100, 59, 1099, 59}));
    EXPECT_EQ(page.rules.size(), 1u + 8u * 4u);
}

TEST(GridPrintLayout, FooterTextsOnlyAsAsked) {
    GridPrintJob job = Job(2, 212, GFXPRINT_TITLE);
    job.title.clear();
    EXPECT_EQ(LayoutGridPage(job, 1, Cell, {}).texts.size(), 3u + 6u);
    EXPECT_EQ(PrintDateText({31, 12, 999}), "31/12/999");
}

}  // namespace
