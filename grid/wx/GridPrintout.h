// Printing a grid's rows as a ruled table, page by page (the layout comes
// from grid/GridPrintLayout.h): Arial 9 point, bold for the header, the
// header's and the image columns' images, and with GFXPRINT_CELLFONTS /
// GFXPRINT_CELLCOLORS the fonts and colours the owner gives each cell. The
// pages are laid out in the box all four margins leave; what still overruns
// it (a page too small for a row) is scaled down into it (FitIntoBox), with
// one fit for the whole printout, measured over all its pages.
//
//     zorvex::GridPrintout printout(list, GFXPRINT_PAGENUMBER | GFXPRINT_DATE);
//     wxPrinter().Print(parent, &printout);
#pragma once

#include <functional>
#include <optional>

#include <wx/font.h>
#include <wx/print.h>

#include "grid/GridModel.h"
#include "grid/GridPrintLayout.h"
#include "grid/wx/RowPainter.h"
#include "platform/PrintFit.h"
#include "platform/wx/PagePrintout.h"

class CGfxListCtrl;
class wxImageList;

namespace zorvex {

// What a page is drawn with.
struct GridPrintResources {
    RowFonts fonts;            // normal, bold, italic and underline print fonts
    double unitsPerPoint = 1;  // device units of a point (owner fonts are sized with it)
    wxImageList* headerImages = nullptr;
    wxImageList* cellImages = nullptr;
    ColorRef imageBackground = Rgb(255, 255, 255);  // under the images' transparent parts
};

class GridPrintout : public PagePrintout {
public:
    // `ctrlId` is the id the cell-format records carry (-1: the list's own).
    GridPrintout(const GridModel& list, uint32_t flags = 0, std::string title = "Gfx list Control", int ctrlId = -1);
    // A list window: its model, its header's and cell images, its background colour
    // under the images and its control id.
    GridPrintout(const CGfxListCtrl& list, uint32_t flags = 0, std::string title = "Gfx list Control");

    // Left, top, right and bottom margins in millimetres from the printable
    // area's edges; the page setup's margins (SetPageMargins) from the
    // paper's edges hold as well.
    void SetMargins(const GridRect& millimetres) { m_margins = millimetres; }
    // Today's date; the system clock unless set.
    void SetClock(std::function<PrintDate()> clock) { m_clock = std::move(clock); }
    // The header's images ("<n>_" header texts) and the images of image
    // columns; neither is owned.
    void SetHeaderImages(wxImageList* images) { m_resources.headerImages = images; }
    void SetCellImages(wxImageList* images) { m_resources.cellImages = images; }
    void SetImageBackground(ColorRef colour) { m_resources.imageBackground = colour; }

    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // The job as measured on the printer's device context.
    const GridPrintJob& Job() const { return m_job; }

private:
    void Measure(wxDC& dc);
    // The fit of every page: all of them laid out and measured together.
    const PrintFit& Fit();

    const GridModel& m_list;
    int m_nCtrlId;
    GridRect m_margins;
    std::function<PrintDate()> m_clock;
    GridPrintResources m_resources;
    GridPrintJob m_job;
    std::optional<PrintFit> m_fit;  // for the box m_fitBox
    GridRect m_fitBox;
};

// Draws a laid-out page.
void DrawGridPage(wxDC& dc, const GridPrintPage& page, const GridPrintResources& resources);

}  // namespace zorvex
