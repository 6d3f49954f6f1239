// Printing a PrintLayout: a printout that draws each page's texts in 0.1 mm
// units from the top-left corner of the box that the paper and the page
// setup's four margins leave, scaled down uniformly where the layout is
// larger than that box (FitIntoBox), and the print command's run through the
// system print dialog.
#pragma once

#include <optional>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "app/PrintLayout.h"
#include "platform/PrintFit.h"
#include "platform/wx/PagePrintout.h"

namespace zorvex {

class LayoutPrintout : public PagePrintout {
public:
    explicit LayoutPrintout(PrintLayout layout);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    void OnBeginPrinting() override;
    bool OnPrintPage(int page) override;

    const PrintLayout& Layout() const { return m_layout; }

private:
    // Everything the layout prints, on every page, in 0.1 mm (y downwards),
    // measured in the font `dc` has.
    PrintBox Extent(wxDC& dc) const;

    PrintLayout m_layout;
    std::optional<PrintBox> m_extent;
};

// Shows the print dialog (all pages, no page range, no selection) on the
// printer settings of `pageSetup`, the program's one page setup, and prints
// `printout` within its margins unless the user cancels; the settings chosen
// there are kept. Does nothing while another print dialog, printout or page
// setup dialog runs (PrintSession).
void PrintWithDialog(wxWindow* parent, wxPageSetupDialogData& pageSetup, PagePrintout& printout);

}  // namespace zorvex
