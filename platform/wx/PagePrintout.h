// Printouts that keep clear of the paper's edges.
//
// A printout's device context starts at the corner of the printable area.
// GTK's printing (to a printer or to a file) and wx's PostScript output
// report the whole sheet as printable, so content drawn from that corner
// starts at the paper's very edge, where a printer cuts it off. A
// PagePrintout places its content at least the page setup's margins from
// every edge of the paper; an unprintable border the device reports counts
// towards those margins.
#pragma once

#include <functional>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "platform/PrintFit.h"

namespace zorvex {

// Distances from the paper's edges in millimetres.
struct PageMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PageMargins&) const = default;
};

// The page setup's margins until the user changes them: a quarter of an
// inch in whole millimetres, the margin GTK gives the common papers.
inline constexpr PageMargins kDefaultPageMargins{6, 6, 6, 6};

// How far content keeps in from each edge of the printable area, in device
// pixels.
struct PrintInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PrintInsets&) const = default;
};

// The insets that keep `margins` from the paper's edges: `paper` is the
// paper's rectangle relative to the printable area's corner and `printable`
// the printable area's size, both in device pixels at `ppi` (an empty paper
// rectangle: no border known). Never negative.
PrintInsets InsetsWithinMargins(const wxRect& paper, const wxSize& printable, const wxSize& ppi,
                                const PageMargins& margins);

// The margins a page setup holds, and a page setup holding the defaults.
PageMargins MarginsOf(const wxPageSetupDialogData& setup);
wxPageSetupDialogData DefaultPageSetup();

// Runs `draw` with `fit` applied on top of the DC's origin and user scale,
// so that content drawn at its own logical point (x, y) lands where the fit
// places it; restores both afterwards.
void DrawFitted(wxDC& dc, const PrintFit& fit, const std::function<void()>& draw);

class PagePrintout : public wxPrintout {
public:
    using wxPrintout::wxPrintout;

    void SetPageMargins(const PageMargins& millimetres) { m_pageMargins = millimetres; }
    const PageMargins& GetPageMargins() const { return m_pageMargins; }

protected:
    // The insets for the device printed on, in its pixels (the printer's
    // resolution), from what the printing framework has set.
    PrintInsets MarginInsets() const;

private:
    PageMargins m_pageMargins = kDefaultPageMargins;
};

}  // namespace zorvex
