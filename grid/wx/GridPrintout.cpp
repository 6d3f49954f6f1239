#include "grid/wx/GridPrintout.h"

#include <wx/control.h>
#include <wx/datetime.h>
#include <wx/dc.h>

#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

PrintDate Today() {
    const wxDateTime now = wxDateTime::Now();
    return {now.GetDay(), static_cast<int>(now.GetMonth()) + 1, now.GetYear()};
}

int AlignmentFlags(const PrintCell& cell) {
    int flags = cell.topAligned ? wxALIGN_TOP : wxALIGN_CENTER_VERTICAL;
    if (cell.align == PrintAlign::Right) flags |= wxALIGN_RIGHT;
    else if (cell.align == PrintAlign::Center) flags |= wxALIGN_CENTER_HORIZONTAL;
    return flags;
}

}  // namespace

GridPrintout::GridPrintout(const GridModel& list, uint32_t flags, std::string title)
    : wxPrintout("Gfx list Control"), m_list(list), m_clock(Today) {
    m_job.flags = flags;
    m_job.title = std::move(title);
}

void GridPrintout::Measure(wxDC& dc) {
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiX <= 0 || ppiY <= 0) ppiX = ppiY = 72;
    const wxSize size = dc.GetSize();
    auto mm = [](int millimetres, int ppi) { return static_cast<int>(millimetres * 100LL * ppi / 2540); };
    m_job.page = {mm(m_margins.left, ppiX), mm(m_margins.top, ppiY), size.GetWidth() - mm(m_margins.right, ppiX),
                  size.GetHeight() - mm(m_margins.bottom, ppiY)};

    // 9 point for the printer: the device's pixels per inch make the size.
    m_fontPrint = wxFont(wxFontInfo(9.0 * ppiY / 72.0).FaceName("Arial").Family(wxFONTFAMILY_SWISS));
    m_fontPrintBold = m_fontPrint.Bold();
    dc.SetFont(m_fontPrint);
    const wxSize normal = dc.GetTextExtent("XX");
    const wxSize x = dc.GetTextExtent("X");
    dc.SetFont(m_fontPrintBold);
    const wxSize bold = dc.GetTextExtent("XX");
    m_job.metrics = {normal.GetHeight(), bold.GetHeight(), x.GetWidth(), x.GetHeight()};
    m_job.columns = m_list.Columns();
    m_job.rowCount = m_list.GetItemCount();
}

void GridPrintout::OnBeginPrinting() {
    wxPrintout::OnBeginPrinting();
    if (wxDC* dc = GetDC()) Measure(*dc);
}

void GridPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    if (wxDC* dc = GetDC()) Measure(*dc);
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = GridPageCount(m_job);
}

bool GridPrintout::HasPage(int page) { return page >= 1 && page <= GridPageCount(m_job); }

bool GridPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    const GridPrintPage laidOut = LayoutGridPage(
        m_job, page, [this](int row, int position) { return m_list.CellText(row, position); }, m_clock());
    DrawGridPage(*dc, laidOut, m_fontPrint, m_fontPrintBold);
    return true;
}

void DrawGridPage(wxDC& dc, const GridPrintPage& page, const wxFont& normal, const wxFont& bold) {
    const wxFont oldFont = dc.GetFont();
    const int oldMode = dc.GetBackgroundMode();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    for (const PrintCell& cell : page.texts) {
        dc.SetFont(cell.font == PrintFont::Bold ? bold : normal);
        const wxRect rect(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height());
        const wxString text = wxControl::Ellipsize(TextToWx(cell.text), dc, wxELLIPSIZE_END,
                                                   rect.GetWidth());
        dc.DrawLabel(text, rect, AlignmentFlags(cell));
    }
    // DrawLine leaves out its end point: one more along the rule's direction.
    for (const PrintRule& rule : page.rules) {
        if (rule.x1 == rule.x2)
            dc.DrawLine(rule.x1, rule.y1, rule.x1, rule.y2 + 1);
        else
            dc.DrawLine(rule.x1, rule.y1, rule.x2 + 1, rule.y1);
    }
    dc.SetFont(oldFont);
    dc.SetBackgroundMode(oldMode);
}

}  // namespace zorvex
