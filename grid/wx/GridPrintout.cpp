/*
 * Prints a grid model as a paged wxPrintout. Measure turns the margins and the device into the
 * printable box, builds the 9-point printer fonts and their text metrics, and copies the columns
 * and row count into the job. It must run before page counts or layouts are asked for, which is
 * why OnBeginPrinting and GetPageInfo both call it. Fit lays out every page once to find one scale
 * for the whole job and caches it for the current box. OnPrintPage then lays out its page and
 * draws it through DrawGridPage inside that scale.
 */
#include "grid/wx/GridPrintout.h"

#include <algorithm>
#include <cmath>

#include <wx/control.h>
#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>

#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GridText.h"
#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

PrintDate Today() {
    const wxDateTime now = wxDateTime::Now();
    // wxDateTime months count from 0, so March, month 2, becomes 3.
    return {now.GetDay(), static_cast<int>(now.GetMonth()) + 1, now.GetYear()};
}

int AlignmentFlags(const PrintCell& cell) {
    // Without a horizontal flag the text is left-aligned.
    int flags = cell.topAligned ? wxALIGN_TOP : wxALIGN_CENTER_VERTICAL;
    if (cell.align == PrintAlign::Right) flags |= wxALIGN_RIGHT;
    else if (cell.align == PrintAlign::Center) flags |= wxALIGN_CENTER_HORIZONTAL;
    return flags;
}

PrintImageList MeasureImages(const wxImageList* images) {
    PrintImageList measured;
    if (!images || images->GetImageCount() <= 0) return measured;
    measured.count = images->GetImageCount();
    // The size of image 0 stands for every image; a null or empty list gives a count of 0.
    images->GetSize(0, measured.width, measured.height);
    return measured;
}

// An owner's screen font for the printer: the same face and style, sized
// from its height on the screen (96 pixels an inch).
wxFont PrinterFontOf(const wxFont& screen, double unitsPerPoint) {
    // A 9-point screen font becomes 12 pixels, which RecordFontPrintTenths turns into tenths of a
    // point; the result is then scaled to device units.
    const int pixels = static_cast<int>(std::lround(screen.GetFractionalPointSize() * 96.0 / 72.0));
    wxFont font(screen);
    font.SetFractionalPointSize(RecordFontPrintTenths(pixels) / 10.0 * unitsPerPoint);
    return font;
}

// The image on the list's background colour, scaled to its place and cut
// at its cell.
void DrawPrintImage(wxDC& dc, const PrintImage& image, const GridPrintResources& resources) {
    wxImageList* list = image.source == PrintImageSource::Header ? resources.headerImages : resources.cellImages;
    int width = 0, height = 0;
    // A missing list, an index past its end, or a failed size query draws nothing.
    if (!list || image.index >= list->GetImageCount() || !list->GetSize(image.index, width, height)) return;
    // The image is first drawn onto an opaque bitmap filled with the list's background, so its
    // transparent parts print in that colour.
    wxBitmap plain(width, height, 24);
    {
        wxMemoryDC memory(plain);
        memory.SetBackground(wxBrush(ToWxColour(resources.imageBackground)));
        memory.Clear();
        list->Draw(image.index, memory, 0, 0, wxIMAGELIST_DRAW_TRANSPARENT);
    }
    // The memory DC's scope has ended, so the bitmap is released before it is converted.
    // Nearest-neighbour scaling keeps the pixels sharp.
    const wxImage scaled =
        plain.ConvertToImage().Scale(image.rect.Width(), image.rect.Height(), wxIMAGE_QUALITY_NEAREST);
    dc.SetClippingRegion(image.clip.left, image.clip.top, image.clip.Width(), image.clip.Height());
    dc.DrawBitmap(wxBitmap(scaled), image.rect.left, image.rect.top);
    dc.DestroyClippingRegion();
}

void DrawPrintText(wxDC& dc, const PrintCell& cell, const GridPrintResources& resources) {
    // A record's own font is used only when the cell asks for it and one is set; otherwise the
    // font comes from the printer RowFonts.
    const bool ownFont = cell.font == PrintFont::Record && cell.recordFont;
    dc.SetFont(ownFont ? PrinterFontOf(*cell.recordFont, resources.unitsPerPoint)
                       : resources.fonts.Of(cell.font, nullptr));
    dc.SetTextForeground(ToWxColour(cell.colour));
    const wxRect rect(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height());
    // Text wider than the cell is cut with a trailing ellipsis.
    const wxString text = wxControl::Ellipsize(TextToWx(cell.text), dc, wxELLIPSIZE_END, rect.GetWidth());
    dc.DrawLabel(text, rect, AlignmentFlags(cell));
}

// Everything a laid-out page draws, from the box's top-left corner on: the
// rule above the header lies a pixel above the box.
PrintBox ExtentOf(const GridPrintPage& page, const GridRect& box) {
    // The extent starts as an empty box at the box's corner, so that corner is always part of it.
    // Rules count one pixel further right and down, as DrawGridPage draws them.
    PrintBox extent{static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(box.left),
                    static_cast<double>(box.top)};
    auto add = [&](int left, int top, int right, int bottom) {
        Extend(extent, {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                        static_cast<double>(bottom)});
    };
    for (const PrintCell& cell : page.texts) add(cell.rect.left, cell.rect.top, cell.rect.right, cell.rect.bottom);
    for (const PrintImage& image : page.images)
        add(image.clip.left, image.clip.top, image.clip.right, image.clip.bottom);
    for (const PrintRule& rule : page.rules) add(rule.x1, rule.y1, rule.x2 + 1, rule.y2 + 1);
    return extent;
}

}  // namespace

GridPrintout::GridPrintout(const GridModel& list, uint32_t flags, std::string title, int ctrlId)
    : PagePrintout("Gfx list Control"), m_list(list), m_nCtrlId(ctrlId == -1 ? list.CtrlId() : ctrlId), m_clock(Today) {
    m_job.flags = flags;
    m_job.title = std::move(title);
}

GridPrintout::GridPrintout(const CGfxListCtrl& list, uint32_t flags, std::string title)
    : GridPrintout(list.GetModel(), flags, std::move(title), list.GetCtrlId()) {
    // The list control's images and background colour go to the resources the drawing uses.
    SetHeaderImages(list.GetHeaderImageList());
    SetCellImages(list.GetCellImageList());
    SetImageBackground(list.GetBkColor());
}

void GridPrintout::Measure(wxDC& dc) {
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // A printer reporting no resolution is treated as 72 pixels an inch.
    if (ppiX <= 0 || ppiY <= 0) ppiX = ppiY = 72;
    const wxSize size = dc.GetSize();
    // Millimetres to device pixels: 20 mm at 600 ppi gives 20 × 100 × 600 / 2540 = 472. The 64-bit
    // product keeps large resolutions from overflowing.
    auto mm = [](int millimetres, int ppi) { return static_cast<int>(millimetres * 100LL * ppi / 2540); };
    const PrintInsets page = MarginInsets();
    // Each side uses the larger of the requested margin and the device's inset from MarginInsets.
    m_job.page = {std::max(mm(m_margins.left, ppiX), page.left), std::max(mm(m_margins.top, ppiY), page.top),
                  size.GetWidth() - std::max(mm(m_margins.right, ppiX), page.right),
                  size.GetHeight() - std::max(mm(m_margins.bottom, ppiY), page.bottom)};

    // 9 point for the printer: the device's pixels per inch make the size.
    m_resources.unitsPerPoint = ppiY / 72.0;
    RowFonts& fonts = m_resources.fonts;
    fonts.normal = wxFont(wxFontInfo(9.0 * m_resources.unitsPerPoint).FaceName("Arial").Family(wxFONTFAMILY_SWISS));
    fonts.bold = fonts.normal.Bold();
    fonts.italic = fonts.normal.Italic();
    fonts.underline = fonts.normal.Underlined();
    dc.SetFont(fonts.normal);
    const wxSize normal = dc.GetTextExtent("XX");
    const wxSize x = dc.GetTextExtent("X");
    dc.SetFont(fonts.bold);
    const wxSize bold = dc.GetTextExtent("XX");
    // Line heights of normal and bold text, and one character's width and height, for the layout.
    m_job.metrics = {normal.GetHeight(), bold.GetHeight(), x.GetWidth(), x.GetHeight()};
    m_job.columns = m_list.Columns();
    m_job.rowCount = m_list.GetItemCount();
    m_job.headerImages = MeasureImages(m_resources.headerImages);
    m_job.cellImages = MeasureImages(m_resources.cellImages);
}

void GridPrintout::OnBeginPrinting() {
    wxPrintout::OnBeginPrinting();
    // A new job recomputes the fit even if the box is unchanged.
    m_fit.reset();
    if (wxDC* dc = GetDC()) Measure(*dc);
}

void GridPrintout::OnEndPrinting() {
    // Drops the printer fonts once the job is over.
    m_resources.fonts = RowFonts{};
    wxPrintout::OnEndPrinting();
}

void GridPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    // The page count depends on the measured metrics, so they are measured again first; every page
    // from 1 is selected.
    if (wxDC* dc = GetDC()) Measure(*dc);
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = GridPageCount(m_job);
}

bool GridPrintout::HasPage(int page) { return page >= 1 && page <= GridPageCount(m_job); }

const PrintFit& GridPrintout::Fit() {
    const GridRect& box = m_job.page;
    // The cache holds only while the box is the same; a new Measure that changes the box forces a
    // new fit.
    if (m_fit && m_fitBox == box) return *m_fit;
    // The pages differ in their rows (the last one may have fewer), so a
    // page alone would give its own scale. The owner's format answers give
    // fonts and colours, not places: it is not asked here.
    PrintCellSource cells = PrintSourceOf(m_list, m_nCtrlId);
    cells.format = nullptr;
    const PrintDate today = m_clock();
    PrintBox extent = ExtentOf(LayoutGridPage(m_job, 1, cells, today), box);
    // The union of the extents of all pages gives one scale, so every page is printed at the same
    // size.
    for (int page = 2; page <= GridPageCount(m_job); ++page)
        Extend(extent, ExtentOf(LayoutGridPage(m_job, page, cells, today), box));
    m_fitBox = box;
    m_fit = FitIntoBox(extent, {static_cast<double>(box.left), static_cast<double>(box.top),
                                static_cast<double>(box.right), static_cast<double>(box.bottom)});
    return *m_fit;
}

bool GridPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    const PrintFit& fit = Fit();
    // With no usable scale the page stays blank but counts as printed, so the job goes on.
    if (fit.scale <= 0) return true;
    // This layout keeps the owner's format callback, unlike the one in Fit.
    const GridPrintPage laidOut = LayoutGridPage(m_job, page, PrintSourceOf(m_list, m_nCtrlId), m_clock());
    DrawFitted(*dc, fit, [&] { DrawGridPage(*dc, laidOut, m_resources); });
    return true;
}

void DrawGridPage(wxDC& dc, const GridPrintPage& page, const GridPrintResources& resources) {
    // The font, text colour and background mode are restored at the end, so the caller's DC state
    // is unchanged.
    const wxFont oldFont = dc.GetFont();
    const wxColour oldColour = dc.GetTextForeground();
    const int oldMode = dc.GetBackgroundMode();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const PrintCell& cell : page.texts) DrawPrintText(dc, cell, resources);
    for (const PrintImage& image : page.images) DrawPrintImage(dc, image, resources);
    // DrawLine leaves out its end point: one more along the rule's direction.
    dc.SetPen(*wxBLACK_PEN);
    for (const PrintRule& rule : page.rules) {
        // A rule with equal x ends is vertical; any other is drawn horizontally along y1.
        if (rule.x1 == rule.x2) dc.DrawLine(rule.x1, rule.y1, rule.x1, rule.y2 + 1);
        else dc.DrawLine(rule.x1, rule.y1, rule.x2 + 1, rule.y1);
    }
    dc.SetFont(oldFont);
    dc.SetTextForeground(oldColour);
    dc.SetBackgroundMode(oldMode);
}

}  // namespace zorvex
