// Printing a grid as a ruled table, as data: what one page holds (texts in
// their rectangles, one-pixel rules), in the printer's device units. The
// printout (grid/wx/GridPrintout.h) measures the fonts and draws the page.
//
//     GridPrintJob job{page, metrics, GFXPRINT_PAGENUMBER, "Gfx list Control", columns, rows};
//     int pages = GridPageCount(job);
//     GridPrintPage p = LayoutGridPage(job, 2, cellText, PrintDate{5, 3, 2004});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/GridTypes.h"

namespace zorvex {

inline constexpr uint32_t GFXPRINT_CELLCOLORS = 0x01;
inline constexpr uint32_t GFXPRINT_CELLFONTS = 0x02;
inline constexpr uint32_t GFXPRINT_TITLE = 0x04;
inline constexpr uint32_t GFXPRINT_PAGENUMBER = 0x08;
inline constexpr uint32_t GFXPRINT_DATE = 0x10;
inline constexpr uint32_t kFooterPrintFlags = GFXPRINT_TITLE | GFXPRINT_PAGENUMBER | GFXPRINT_DATE;

// Heights of "XX" in the normal and the bold print font, and the size of "X"
// in the normal one (cell margin and line height).
struct GridPrintMetrics {
    int normalHeight = 0;
    int boldHeight = 0;
    int charWidth = 0;
    int lineHeight = 0;
};

struct PrintDate {
    int day = 1;
    int month = 1;
    int year = 1970;
};

struct GridPrintJob {
    GridRect page;  // printable area less the margins
    GridPrintMetrics metrics;
    uint32_t flags = 0;  // GFXPRINT_*
    std::string title;
    std::vector<GridColumn> columns;  // in display order, list widths
    int rowCount = 0;
};

enum class PrintFont { Normal, Bold };
enum class PrintAlign { Left, Center, Right };

struct PrintCell {
    GridRect rect;  // where the text goes: single line, vertically centred, ellipsis when too long
    std::string text;
    PrintAlign align = PrintAlign::Left;
    PrintFont font = PrintFont::Normal;
    bool topAligned = false;
    bool operator==(const PrintCell&) const = default;
};

// A one-pixel rule from (x1, y1) to (x2, y2), both ends included.
struct PrintRule {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PrintRule&) const = default;
};

struct GridPrintPage {
    int firstRow = 0;
    int rowCount = 0;
    std::vector<PrintCell> texts;
    std::vector<PrintRule> rules;
};

// Rows that fit below the header (and the footer line when one is asked
// for); at least 1, so that a tiny page still prints.
int GridRowsPerPage(const GridPrintJob& job);
// max(1, ceil(rows / rows per page)): the last page always has rows, and an
// empty list still prints its header.
int GridPageCount(const GridPrintJob& job);
// Printed widths: list width x page width / total list width; all 0 when
// the columns have no width.
std::vector<int> GridPrintColumnWidths(const GridPrintJob& job);
// "dd/mm/yyyy".
std::string PrintDateText(const PrintDate& date);

// The text of a row's cell: (row, column position).
using PrintCellTextFn = std::function<std::string(int row, int position)>;

// Page `page` (from 1): header line in bold, the page's rows, rules after
// each cell and line, and the footer line after the last row.
GridPrintPage LayoutGridPage(const GridPrintJob& job, int page, const PrintCellTextFn& cellText, const PrintDate& today);

}  // namespace zorvex
