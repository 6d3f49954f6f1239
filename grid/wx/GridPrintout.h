// Printing a grid's rows as a ruled table, page by page (the layout comes
// from grid/GridPrintLayout.h): Arial 9 point, bold for the header.
//
//     zorvex::GridPrintout printout(list.GetModel(), GFXPRINT_PAGENUMBER | GFXPRINT_DATE);
//     wxPrinter().Print(parent, &printout);
#pragma once

#include <functional>

#include <wx/font.h>
#include <wx/print.h>

#include "grid/GridModel.h"
#include "grid/GridPrintLayout.h"

namespace zorvex {

class GridPrintout : public wxPrintout {
public:
    GridPrintout(const GridModel& list, uint32_t flags = 0, std::string title = "Gfx list Control");

    // Left, top, right and bottom margins in millimetres.
    void SetMargins(const GridRect& millimetres) { m_margins = millimetres; }
    // Today's date; the system clock unless set.
    void SetClock(std::function<PrintDate()> clock) { m_clock = std::move(clock); }

    void OnBeginPrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // The job as measured on the printer's device context.
    const GridPrintJob& Job() const { return m_job; }

private:
    void Measure(wxDC& dc);

    const GridModel& m_list;
    GridRect m_margins;
    std::function<PrintDate()> m_clock;
    wxFont m_fontPrint;
    wxFont m_fontPrintBold;
    GridPrintJob m_job;
};

// Draws a laid-out page with the two fonts.
void DrawGridPage(wxDC& dc, const GridPrintPage& page, const wxFont& normal, const wxFont& bold);

}  // namespace zorvex
