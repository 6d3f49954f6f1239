/*
 * Works out how far printed content keeps in from the printable area's corner, so that the page
 * setup's millimetre margins hold from the paper's edges and any border the device reports counts
 * towards them. MarginInsets reads the printer's resolution and sizes from the printing framework
 * and passes them to InsetsWithinMargins. DrawFitted shifts and scales the DC around a drawing
 * call and then puts both back.
 */
#include "platform/wx/PagePrintout.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

namespace zorvex {

namespace {

int InsetFor(int millimetres, int border, int ppi) {
    // 6 mm at 600 ppi is 3600 / 25.4 = 141.7, rounded to 142 pixels; a 50-pixel border then leaves
    // an inset of 92.
    const int margin = static_cast<int>(std::lround(millimetres * ppi / 25.4));
    return std::max(0, margin - std::max(0, border));
}

}  // namespace

PrintInsets InsetsWithinMargins(const wxRect& paper, const wxSize& printable, const wxSize& ppi,
                                const PageMargins& margins) {
    // The paper's rectangle holds the printable area; what lies between
    // their edges is the device's own border.
    const bool known = paper.width > 0 && paper.height > 0;
    // The paper starts at or before the printable corner, so paper.x = -50 gives a left border of
    // 50.
    const int left = known ? -paper.x : 0;
    const int top = known ? -paper.y : 0;
    // The paper's right edge minus the printable width is the right border.
    const int right = known ? paper.x + paper.width - printable.x : 0;
    const int bottom = known ? paper.y + paper.height - printable.y : 0;
    return {InsetFor(margins.left, left, ppi.x), InsetFor(margins.top, top, ppi.y),
            InsetFor(margins.right, right, ppi.x), InsetFor(margins.bottom, bottom, ppi.y)};
}

PageMargins MarginsOf(const wxPageSetupDialogData& setup) {
    const wxPoint topLeft = setup.GetMarginTopLeft();
    const wxPoint bottomRight = setup.GetMarginBottomRight();
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

wxPageSetupDialogData DefaultPageSetup() {
    wxPageSetupDialogData setup;
    setup.SetMarginTopLeft(wxPoint(kDefaultPageMargins.left, kDefaultPageMargins.top));
    setup.SetMarginBottomRight(wxPoint(kDefaultPageMargins.right, kDefaultPageMargins.bottom));
    return setup;
}

void DrawFitted(wxDC& dc, const PrintFit& fit, const std::function<void()>& draw) {
    const wxPoint origin = dc.GetDeviceOrigin();
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    // The fit's offset is in logical units, so it is multiplied by the current user scale to move
    // the device origin.
    dc.SetDeviceOrigin(origin.x + static_cast<int>(std::lround(fit.originX * scaleX)),
                       origin.y + static_cast<int>(std::lround(fit.originY * scaleY)));
    dc.SetUserScale(scaleX * fit.scale, scaleY * fit.scale);
    draw();
    dc.SetUserScale(scaleX, scaleY);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

PrintInsets PagePrintout::MarginInsets() const {
    int ppiX = 0, ppiY = 0, width = 0, height = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&width, &height);
    // Without a reported resolution, 72 ppi is assumed, so the margins still become nonzero
    // insets.
    if (ppiX <= 0 || ppiY <= 0) ppiX = ppiY = 72;
    return InsetsWithinMargins(GetPaperRectPixels(), wxSize(width, height), wxSize(ppiX, ppiY), m_pageMargins);
}

}  // namespace zorvex
