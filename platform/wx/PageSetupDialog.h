// File > Print Setup: the system's page setup dialog on the program's one
// page setup, and the print data a print dialog hands back taken into it.
//
// On GTK the dialog is GTK's own, run here rather than through
// wxPageSetupDialog, which loses what a custom paper is: wxWidgets 3.2
// reads a paper it has no id for back from GTK's settings in tenths of a
// millimetre into a field that holds millimetres (so the next printout's
// page is ten times the paper, "custom_2100x2950"), and a custom paper as
// large as a standard one becomes that standard paper without the margins
// set for it. The print dialog's data goes through the same reading, so
// every paper that comes back from GTK is read again here in millimetres.
#pragma once

#include <wx/cmndata.h>

class wxWindow;

namespace zorvex {

// Shows the dialog; on OK `setup` takes the paper, its orientation and the
// printer it was set up for, and returns true. A custom paper brings its
// own margins; a standard one keeps the margins `setup` has.
// Shows nothing and returns false while a print dialog, printout or other
// page setup dialog runs (PrintSession).
bool RunPageSetupDialog(wxWindow* parent, wxPageSetupDialogData& setup);

// Takes the print data a print dialog handed back after printing into
// `setup` (printer, its settings and the paper, a paper without an id in
// millimetres); the margins stay as they are.
void TakePrintData(wxPageSetupDialogData& setup, const wxPrintData& printed);

}  // namespace zorvex
