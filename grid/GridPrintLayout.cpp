/*
 * Turns a print job into page data. LayoutGridPage uses GridRowsPerPage to find the rows that fall
 * on a page. It then drives a PageBuilder that lays out the header line, one line per row and the
 * footer band from top to bottom, appending texts, images and rules to the page. Each line gets
 * its cells through a callback per column position: HeaderCell for the header, and RowCell for
 * rows, which asks a PrintCellSource for text, image columns and owner formatting. PrintSourceOf
 * builds that source with lambdas holding the GridModel by reference, so the model must outlive
 * the source.
 */
#include "grid/GridPrintLayout.h"

#include <algorithm>
#include <cstdlib>

#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "platform/NumText.h"

namespace zorvex {

PrintCellSource PrintSourceOf(const GridModel& list, int ctrlId) {
    PrintCellSource source;
    source.text = [&list](int row, int position) { return list.CellText(row, position); };
    source.imageColumn = [&list](int position) { return list.IsImageColumn(position); };
    // Returns false without touching `info` when the model needs no cell info for that position.
    // Otherwise it fills a format request carrying the column id rather than the display position,
    // clears the format bits so an owner that sets none leaves none, and returns the owner's
    // answer.
    source.format = [&list, ctrlId](int row, int position, CGfxCellInfo& info) {
        if (!list.NeedCellInfo(position)) return false;
        info.m_nKind = GFXCELL_FORMAT;
        info.m_nCtrlId = ctrlId;
        info.m_nItem = row;
        info.m_nColumn = list.GetColumnId(position);
        info.m_lParam = list.GetItemData(row);
        info.m_dwFormat = 0;
        return list.SendCellInfo(&info);
    };
    return source;
}

int GridRowsPerPage(const GridPrintJob& job) {
    const GridPrintMetrics& m = job.metrics;
    // Unmeasured fonts would divide by zero, so one row per page is assumed.
    if (m.normalHeight <= 0) return 1;
    // The header always takes one bold height and a footer band takes a second. For example, a
    // page 1000 high with bold 50, normal 40 and a footer flag fits (1000 - 100) / 40 = 22 rows.
    const int bands = (job.flags & kFooterPrintFlags) ? 2 : 1;
    return std::max(1, (job.page.Height() - bands * m.boldHeight) / m.normalHeight);
}

int GridPageCount(const GridPrintJob& job) {
    const int perPage = GridRowsPerPage(job);
    // A negative row count counts as 0, and the division rounds up: 45 rows at 22 per page give
    // (45 + 21) / 22 = 3 pages.
    return std::max(1, (std::max(0, job.rowCount) + perPage - 1) / perPage);
}

std::vector<int> GridPrintColumnWidths(const GridPrintJob& job) {
    // Negative widths count as 0, and the sum and the products use long long so wide pages and
    // columns cannot overflow int.
    long long total = 0;
    for (const GridColumn& c : job.columns) total += std::max(0, c.width);
    std::vector<int> widths;
    for (const GridColumn& c : job.columns)
        widths.push_back(
            total > 0 ? static_cast<int>(std::max(0, c.width) * static_cast<long long>(job.page.Width()) / total) : 0);
    return widths;
}

std::string PrintDateText(const PrintDate& date) { return FormatText("%02d/%02d/%d", date.day, date.month, date.year); }

PrintImage PlacePrintImage(const GridRect& area, int width, int height) {
    // One pixel below the line's top, and clear of the rule on its last row.
    const GridRect room{area.left, area.top + 1, area.right, area.bottom - 1};
    // Each side gives the largest whole multiple that fits in the room, and max(1, ...) keeps a
    // zero image size from dividing by zero. For example, a room 40 x 34 with a 16 x 16 image
    // gives min(2, 2) = 2.
    const int fit = std::min(room.Width() / std::max(1, width), room.Height() / std::max(1, height));
    // An image larger than its room still prints at factor 1, and the returned clip then cuts it.
    const int factor = std::max(1, fit);
    const int w = width * factor;
    const int h = height * factor;
    // The image is centred across the whole area, so an image wider than the area starts left of
    // it.
    const int left = area.left + (area.Width() - w) / 2;
    return {{left, room.top, left + w, room.top + h}, room};
}

// The sign of the pixel height is dropped, so -12 and 12 both give 96 tenths.
int RecordFontPrintTenths(int pixelHeight) { return std::abs(pixelHeight) * 8; }

namespace {

PrintAlign AlignOf(int format) {
    // Only the justification bits count, so other format bits such as HDF_OWNERDRAW do not change
    // the alignment.
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return PrintAlign::Right;
    case LVCFMT_CENTER: return PrintAlign::Center;
    default: return PrintAlign::Left;
    }
}

// Whether a header text names an image by its number ("3_").
bool NamesHeaderImage(const std::string& text) { return !text.empty() && text.back() == '_'; }

// What one cell of a line shows.
struct LineCell {
    // The kind selects which fields count: `text` for a text cell, and `source` with `image` for
    // an image cell.
    enum class Kind { Text, Image } kind = Kind::Text;
    PrintCell text;
    PrintImageSource source = PrintImageSource::Header;
    int image = -1;  // an image number beyond the list's shows nothing
};
using LineCellFn = std::function<LineCell(int position)>;

// One line of the table: a cell per column with its rule, then the line's
// bottom rule; the band moves down.
class PageBuilder {
public:
    // Widths are scaled once per page, and the band starts at the top of the printable area.
    PageBuilder(const GridPrintJob& job, GridPrintPage& page)
        : m_job(job), m_page(page), m_widths(GridPrintColumnWidths(job)), m_top(job.page.top) {}

    // Each column's area is inset by one character width on each side. A column too narrow for
    // that skips its cell without calling `cellAt`, but still gets its vertical rule. After the
    // last column a horizontal rule closes the line on its last pixel row, and the band moves down
    // by the line height.
    void Line(const LineCellFn& cellAt) {
        const int h = m_job.metrics.lineHeight;
        const int w = m_job.metrics.charWidth;
        int left = m_job.page.left;
        for (size_t i = 0; i < m_widths.size(); ++i) {
            const int right = left + m_widths[i];
            const GridRect area{left + w, m_top, right - w, m_top + h};
            if (!area.IsEmpty()) Put(area, cellAt(static_cast<int>(i)));
            // Rules include both ends and `right` is exclusive, so the divider sits on the
            // column's last pixel.
            m_page.rules.push_back({right - 1, m_top, right - 1, m_top + h - 1});
            left = right;
        }
        m_page.rules.push_back({m_job.page.left, m_top + h - 1, m_job.page.right - 1, m_top + h - 1});
        m_top += h;
    }

    // Draws on the pixel row just above the band, so it must come before the first Line to border
    // the header from above.
    void RuleAbove() { m_page.rules.push_back({m_job.page.left, m_top - 1, m_job.page.right - 1, m_top - 1}); }

    // The footer takes the line right after the last row, not the page bottom. Title, page number
    // and date share one band, aligned left, centre and right, and the title text is marked
    // top-aligned.
    void Footer(int pageNumber, const PrintDate& today) {
        const GridRect band{m_job.page.left, m_top, m_job.page.right, m_top + m_job.metrics.lineHeight};
        if ((m_job.flags & GFXPRINT_TITLE) && !m_job.title.empty())
            m_page.texts.push_back({band, m_job.title, PrintAlign::Left, PrintFont::Normal, true});
        if (m_job.flags & GFXPRINT_PAGENUMBER)
            m_page.texts.push_back({band, FormatText("%d", pageNumber), PrintAlign::Center, PrintFont::Normal});
        if (m_job.flags & GFXPRINT_DATE)
            m_page.texts.push_back({band, PrintDateText(today), PrintAlign::Right, PrintFont::Normal});
    }

private:
    // The cell is taken by value so its text can be moved into the page. An image number the
    // chosen list lacks, including -1, adds nothing.
    void Put(const GridRect& area, LineCell cell) {
        if (cell.kind == LineCell::Kind::Text) {
            cell.text.rect = area;
            m_page.texts.push_back(std::move(cell.text));
            return;
        }
        const PrintImageList& list = cell.source == PrintImageSource::Header ? m_job.headerImages : m_job.cellImages;
        if (!list.Has(cell.image)) return;
        PrintImage image = PlacePrintImage(area, list.width, list.height);
        image.source = cell.source;
        image.index = cell.image;
        m_page.images.push_back(image);
    }

    const GridPrintJob& m_job;
    GridPrintPage& m_page;
    std::vector<int> m_widths;
    int m_top;
};

// A cell prints on one line: line breaks in its text become blanks.
std::string OneLine(std::string text) {
    // Both CR and LF become blanks, so "a\r\nb" prints as "a  b" with two spaces.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

LineCell TextCell(std::string text, int format, PrintFont font) {
    LineCell cell;
    cell.text.text = OneLine(std::move(text));
    cell.text.align = AlignOf(format);
    cell.text.font = font;
    return cell;
}

LineCell ImageCell(PrintImageSource source, int image) {
    LineCell cell;
    cell.kind = LineCell::Kind::Image;
    cell.source = source;
    cell.image = image;
    return cell;
}

// A header item shows its image instead of its text when the header has
// images; a number beyond them shows nothing.
LineCell HeaderCell(const GridPrintJob& job, const GridColumn& column) {
    // Only a text ending in '_' on a header that has images becomes an image; its leading number
    // is read, so "3_" selects image 3.
    if (!NamesHeaderImage(column.text) || job.headerImages.count <= 0)
        return TextCell(column.text, column.format, PrintFont::Bold);
    return ImageCell(PrintImageSource::Header, ClassicAtoi(column.text));
}

// A row's cell: an image column's number selects a cell image; any other
// text takes the owner's font and colour as the print flags allow.
LineCell RowCell(const GridPrintJob& job, const PrintCellSource& cells, int row, int position) {
    // Without a text callback every cell reads as empty.
    std::string text = cells.text ? cells.text(row, position) : std::string();
    if (cells.imageColumn && cells.imageColumn(position)) {
        // An empty cell shows no image.
        return ImageCell(PrintImageSource::Cell, text.empty() ? -1 : ClassicAtoi(text));
    }
    // `position` indexes `job.columns`, so it must be below the column count.
    LineCell cell = TextCell(std::move(text), job.columns[position].format, PrintFont::Normal);
    CGfxCellInfo info;
    // A cell the owner is not asked about, or does not answer, keeps the normal font and default
    // colour.
    if (!cells.format || !cells.format(row, position, info)) return cell;
    if (job.flags & GFXPRINT_CELLFONTS) {
        cell.text.font = ChooseCellFont(info.m_dwFormat);
        if (cell.text.font == PrintFont::Record) cell.text.recordFont = info.m_hFont;
        // The owner's own font is chosen but none is given, so the normal font is printed instead.
        if (cell.text.font == PrintFont::Record && !info.m_hFont) cell.text.font = PrintFont::Normal;
    }
    // The owner's colour is printed only when the flag allows it and the owner set the text-colour
    // bit.
    if ((job.flags & GFXPRINT_CELLCOLORS) && (info.m_dwFormat & GFXCF_TEXTCOLOR)) cell.text.colour = info.m_crText;
    return cell;
}

}  // namespace

GridPrintPage LayoutGridPage(const GridPrintJob& job, int page, const PrintCellSource& cells, const PrintDate& today) {
    GridPrintPage out;
    const int perPage = GridRowsPerPage(job);
    // Pages below 1 count as page 1. Page 3 at 22 rows per page starts at row 44.
    const int first = (std::max(1, page) - 1) * perPage;
    out.firstRow = first;
    // Pages past the end get 0 rows, and the last page gets the remainder: 45 rows on page 3 give
    // 1.
    out.rowCount = std::clamp(job.rowCount - first, 0, perPage);

    PageBuilder builder(job, out);
    // The top rule goes in first, while the band is still at the page top, so it lands just above
    // the header.
    builder.RuleAbove();
    builder.Line([&](int position) { return HeaderCell(job, job.columns[position]); });
    for (int row = first; row < first + out.rowCount; ++row)
        builder.Line([&](int position) { return RowCell(job, cells, row, position); });
    builder.Footer(page, today);
    return out;
}

}  // namespace zorvex
