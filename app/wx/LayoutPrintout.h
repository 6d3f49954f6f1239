// Printing a PrintLayout: a wxPrintout that draws each page's texts in
// 0.1 mm units from the top-left corner of the printable area, and the print
// command's run through the system print dialog.
#pragma once

#include <wx/print.h>

#include "app/PrintLayout.h"

namespace zorvex {

class LayoutPrintout : public wxPrintout {
public:
    explicit LayoutPrintout(PrintLayout layout);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    const PrintLayout& Layout() const { return m_layout; }

private:
    PrintLayout m_layout;
};

// Shows the print dialog (all pages, no page range, no selection) on
// `printData`, the program's one set of printer settings, and prints
// `printout` unless the user cancels; the settings chosen there are kept.
void PrintWithDialog(wxWindow* parent, wxPrintData& printData, wxPrintout& printout);

}  // namespace zorvex
