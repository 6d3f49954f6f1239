// Printing a PrintLayout: a printout that draws each page's texts in 0.1 mm
// units from the top-left corner of the printable area, moved in where that
// corner lies within the page setup's margins, and the print command's run
// through the system print dialog.
#pragma once

#include <wx/cmndata.h>
#include <wx/print.h>

#include "app/PrintLayout.h"
#include "platform/wx/PagePrintout.h"

namespace zorvex {

class LayoutPrintout : public PagePrintout {
public:
    explicit LayoutPrintout(PrintLayout layout);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    const PrintLayout& Layout() const { return m_layout; }

private:
    PrintLayout m_layout;
};

// Shows the print dialog (all pages, no page range, no selection) on the
// printer settings of `pageSetup`, the program's one page setup, and prints
// `printout` within its margins unless the user cancels; the settings chosen
// there are kept.
void PrintWithDialog(wxWindow* parent, wxPageSetupDialogData& pageSetup, PagePrintout& printout);

}  // namespace zorvex
