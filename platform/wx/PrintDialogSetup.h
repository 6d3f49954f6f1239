// GTK's print dialog kept on a printer.
//
// GTK 3's print dialog lets its printer list lose its selection: typing in
// the list a name no printer has, or the selected printer leaving the list.
// The dialog then drops the printer's options but leaves the page setup
// tab's combos filled and enabled, and changing "Pages per side" there reads
// the missing options and ends the process. A dialog with no printer also
// has its Print button disabled, which is how it opens on a machine without
// a printer of its own.
//
// While a PrintDialogSetup lives, every print dialog that opens is put on a
// printer as soon as it shows (the one the print data names when it is
// listed, else the system's default printer, else "Print to File"), and
// whenever its list loses the selection the last printer chosen (or the
// best one left) is selected again at once. A printer the print data names
// or the system's default that is listed after the dialog showed replaces
// the stand-in until the user chooses a printer. Elsewhere than on GTK it
// does nothing.
//
//     PrepareForPrintDialog(printData);
//     const PrintDialogSetup setup(printData);
//     printer.Print(parent, &printout, true);
#pragma once

#include <string>

#include <wx/cmndata.h>

namespace zorvex {

// Readies the settings a print dialog is to open on, which are those the
// last printout left. GTK 3's dialog reads freed memory while it opens on
// "Print to File" with Postscript as the output format (the choice a
// printout to a .ps file leaves), so that choice is dropped: the dialog
// then offers PDF, and a file named .ps is named .pdf, as the dialog names
// it when PDF is chosen there. Printer, paper and everything else stay.
// Elsewhere than on GTK it does nothing.
void PrepareForPrintDialog(wxPrintData& data);

class PrintDialogSetup {
public:
    explicit PrintDialogSetup(const wxPrintData& data);
    ~PrintDialogSetup();
    PrintDialogSetup(const PrintDialogSetup&) = delete;
    PrintDialogSetup& operator=(const PrintDialogSetup&) = delete;

    // The printer the print data names ("" for the system's default).
    const std::string& WantedPrinter() const { return m_wantedPrinter; }

private:
    std::string m_wantedPrinter;
    unsigned long m_hook = 0;
};

}  // namespace zorvex
