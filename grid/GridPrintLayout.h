// Printing a grid as a ruled table, as data: what one page holds (texts in
// their rectangles with font and colour, images in theirs, one-pixel rules),
// in the printer's device units. The printout (grid/wx/GridPrintout.h)
// measures the fonts and the image lists and draws the page.
//
//     GridPrintJob job{page, metrics, GFXPRINT_PAGENUMBER, "Gfx list Control", columns, rows};
//     int pages = GridPageCount(job);
//     GridPrintPage p = LayoutGridPage(job, 2, PrintSourceOf(list, id), PrintDate{5, 3, 2004});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/GfxCellInfo.h"
#include "grid/GridTypes.h"

namespace zorvex {

class GridModel;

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

// An image list as the page sees it: how many images and their size.
// No images (count 0): header texts print as text and image cells stay empty.
struct PrintImageList {
    int count = 0;
    int width = 0;
    int height = 0;
    bool Has(int index) const { return index >= 0 && index < count && width > 0 && height > 0; }
};

struct GridPrintJob {
    GridRect page;  // printable area less the margins
    GridPrintMetrics metrics;
    uint32_t flags = 0;  // GFXPRINT_*
    std::string title;
    std::vector<GridColumn> columns;  // in display order, list widths
    int rowCount = 0;
    PrintImageList headerImages;  // the header's images ("<n>_" texts)
    PrintImageList cellImages;    // the images of image columns
};

// The print fonts: normal, bold, italic, underline, or the cell's own
// (Record: a printer font made from the owner's font).
using PrintFont = CellFont;
enum class PrintAlign { Left, Center, Right };

struct PrintCell {
    GridRect rect;  // where the text goes: single line, vertically centred, ellipsis when too long
    std::string text;
    PrintAlign align = PrintAlign::Left;
    PrintFont font = PrintFont::Normal;
    bool topAligned = false;
    ColorRef colour = 0;                 // black unless the cell's own colour is printed
    const wxFont* recordFont = nullptr;  // PrintFont::Record: the owner's font
    bool operator==(const PrintCell&) const = default;
};

enum class PrintImageSource { Header, Cell };

// An image drawn on its own background, scaled to `rect` and cut at `clip`
// (only an image larger than its cell needs cutting).
struct PrintImage {
    GridRect rect;
    GridRect clip;
    PrintImageSource source = PrintImageSource::Header;
    int index = 0;
    bool operator==(const PrintImage&) const = default;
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
    std::vector<PrintImage> images;
    std::vector<PrintRule> rules;
};

// What a page asks of the list for the cells of its rows.
struct PrintCellSource {
    // The cell's text at (row, column position).
    std::function<std::string(int row, int position)> text{};
    // Whether the cells at a column position are image numbers (none when unset).
    std::function<bool(int position)> imageColumn{};
    // The owner's answer to the cell's format request (GFXCELL_FORMAT) in
    // `info`; false when the cell is not asked for or the owner does not
    // answer (unset: never asked).
    std::function<bool(int row, int position, CGfxCellInfo& info)> format{};
};

// The cells of a list as its window paints them: its texts, its image
// columns, and the format requests the list makes of its owner; `ctrlId`
// is the id the records carry.
PrintCellSource PrintSourceOf(const GridModel& list, int ctrlId);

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
// Where an image of `width` x `height` goes in a line's cell whose text area
// is `area` (the line is `area.top` to `area.bottom`): scaled by the largest
// whole factor that fits between the margins and between the line's rules
// (at least 1), centred across, one pixel below the line's top.
PrintImage PlacePrintImage(const GridRect& area, int width, int height);
// The size in tenths of a point of a printer font made from an owner's font
// `pixelHeight` pixels high on the screen: the height x 8.
int RecordFontPrintTenths(int pixelHeight);

// Page `page` (from 1): header line in bold, the page's rows, rules after
// each cell and line, and the footer line after the last row.
GridPrintPage LayoutGridPage(const GridPrintJob& job, int page, const PrintCellSource& cells, const PrintDate& today);

}  // namespace zorvex
