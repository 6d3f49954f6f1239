#include "grid/GridPrintLayout.h"

#include <algorithm>

#include "grid/GfxDefs.h"
#include "platform/NumText.h"

namespace zorvex {

int GridRowsPerPage(const GridPrintJob& job) {
    const GridPrintMetrics& m = job.metrics;
    if (m.normalHeight <= 0) return 1;
    const int bands = (job.flags & kFooterPrintFlags) ? 2 : 1;
    return std::max(1, (job.page.Height() - bands * m.boldHeight) / m.normalHeight);
}

int GridPageCount(const GridPrintJob& job) {
    const int perPage = GridRowsPerPage(job);
    return std::max(1, (std::max(0, job.rowCount) + perPage - 1) / perPage);
}

std::vector<int> GridPrintColumnWidths(const GridPrintJob& job) {
    long long total = 0;
    for (const GridColumn& c : job.columns) total += std::max(0, c.width);
    std::vector<int> widths;
    for (const GridColumn& c : job.columns)
        widths.push_back(total > 0 ? static_cast<int>(std::max(0, c.width) * static_cast<long long>(job.page.Width()) / total) : 0);
    return widths;
}

std::string PrintDateText(const PrintDate& date) {
    return FormatText("%02d/%02d/%d", date.day, date.month, date.year);
}

namespace {

PrintAlign AlignOf(int format) {
    switch (format & LVCFMT_JUSTIFYMASK) {
        case LVCFMT_RIGHT: return PrintAlign::Right;
        case LVCFMT_CENTER: return PrintAlign::Center;
        default: return PrintAlign::Left;
    }
}

// One line of the table: a cell per column with its rule, then the line's
// bottom rule; the band moves down.
class PageBuilder {
public:
    PageBuilder(const GridPrintJob& job, GridPrintPage& page)
        : m_job(job), m_page(page), m_widths(GridPrintColumnWidths(job)), m_top(job.page.top) {}

    void Line(PrintFont font, const std::function<std::string(int)>& text) {
        const int h = m_job.metrics.lineHeight;
        const int w = m_job.metrics.charWidth;
        int left = m_job.page.left;
        for (size_t i = 0; i < m_widths.size(); ++i) {
            const int right = left + m_widths[i];
            const GridRect area{left + w, m_top, right - w, m_top + h};
            if (!area.IsEmpty())
                m_page.texts.push_back({area, text(static_cast<int>(i)), AlignOf(m_job.columns[i].format), font});
            m_page.rules.push_back({right - 1, m_top, right - 1, m_top + h - 1});
            left = right;
        }
        m_page.rules.push_back({m_job.page.left, m_top + h - 1, m_job.page.right - 1, m_top + h - 1});
        m_top += h;
    }

    void RuleAbove() {
        m_page.rules.push_back({m_job.page.left, m_top - 1, m_job.page.right - 1, m_top - 1});
    }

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
    const GridPrintJob& m_job;
    GridPrintPage& m_page;
    std::vector<int> m_widths;
    int m_top;
};

}  // namespace

GridPrintPage LayoutGridPage(const GridPrintJob& job, int page, const PrintCellTextFn& cellText, const PrintDate& today) {
    GridPrintPage out;
    const int perPage = GridRowsPerPage(job);
    const int first = (std::max(1, page) - 1) * perPage;
    out.firstRow = first;
    out.rowCount = std::clamp(job.rowCount - first, 0, perPage);

    PageBuilder builder(job, out);
    builder.RuleAbove();
    builder.Line(PrintFont::Bold, [&](int position) { return job.columns[position].text; });
    for (int row = first; row < first + out.rowCount; ++row)
        builder.Line(PrintFont::Normal, [&](int position) { return cellText ? cellText(row, position) : std::string(); });
    builder.Footer(page, today);
    return out;
}

}  // namespace zorvex
