#include "platform/wx/PageSetupDialog.h"

#include <cmath>
#include <optional>

#include <wx/intl.h>
#include <wx/printdlg.h>
#include <wx/window.h>

#include "platform/wx/PrintSession.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>
#endif

namespace zorvex {

// (A namespace of its own: unity builds put the anonymous namespaces of a
// folder's files together.)
namespace page_setup {
namespace {

// Gives a paper wxWidgets has no id for its size in millimetres, in the
// print data and in `setup`.
void TakePaperSize(wxPageSetupDialogData& setup, const wxSize& millimetres) {
    wxPrintData& data = setup.GetPrintData();
    if (data.GetPaperId() == wxPAPER_NONE) data.SetPaperSize(millimetres);
    setup.SetPaperSize(millimetres);
}

}  // namespace
}  // namespace page_setup

#ifdef __WXGTK__
namespace page_setup {
namespace {

int WholeMillimetres(double millimetres) { return static_cast<int>(std::lround(millimetres)); }

// What GTK's dialog chose, in millimetres: the paper's size (portrait),
// whether it is a custom paper, and its margins.
struct ChosenPaper {
    double width = 0;
    double height = 0;
    bool custom = false;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Puts a paper chosen in GTK into `setup`, once its print data has been read
// back from GTK's settings: its size in millimetres, and a custom paper's
// margins.
void TakeChosenPaper(wxPageSetupDialogData& setup, const ChosenPaper& paper) {
    TakePaperSize(setup, wxSize(WholeMillimetres(paper.width), WholeMillimetres(paper.height)));
    if (!paper.custom) return;
    setup.SetMarginTopLeft(wxPoint(WholeMillimetres(paper.left), WholeMillimetres(paper.top)));
    setup.SetMarginBottomRight(wxPoint(WholeMillimetres(paper.right), WholeMillimetres(paper.bottom)));
}

// The page setup the dialog opens on: the settings' paper and orientation,
// and for a custom paper the margins the program has, so that the dialog
// finds that paper among its custom ones.
GtkPageSetup* PageSetupOf(GtkPrintSettings* settings, const wxPageSetupDialogData& setup) {
    GtkPageSetup* page = gtk_page_setup_new();
    gtk_page_setup_set_orientation(page, gtk_print_settings_get_orientation(settings));
    GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings);
    if (!paper) return page;
    gtk_page_setup_set_paper_size_and_default_margins(page, paper);
    if (gtk_paper_size_is_custom(paper)) {
        const wxPoint topLeft = setup.GetMarginTopLeft(), bottomRight = setup.GetMarginBottomRight();
        gtk_page_setup_set_left_margin(page, topLeft.x, GTK_UNIT_MM);
        gtk_page_setup_set_top_margin(page, topLeft.y, GTK_UNIT_MM);
        gtk_page_setup_set_right_margin(page, bottomRight.x, GTK_UNIT_MM);
        gtk_page_setup_set_bottom_margin(page, bottomRight.y, GTK_UNIT_MM);
    }
    gtk_paper_size_free(paper);
    return page;
}

ChosenPaper PaperOf(GtkPageSetup* page) {
    GtkPaperSize* paper = gtk_page_setup_get_paper_size(page);  // the page setup's own
    ChosenPaper chosen;
    chosen.width = gtk_paper_size_get_width(paper, GTK_UNIT_MM);
    chosen.height = gtk_paper_size_get_height(paper, GTK_UNIT_MM);
    chosen.custom = gtk_paper_size_is_custom(paper) != 0;
    chosen.left = gtk_page_setup_get_left_margin(page, GTK_UNIT_MM);
    chosen.top = gtk_page_setup_get_top_margin(page, GTK_UNIT_MM);
    chosen.right = gtk_page_setup_get_right_margin(page, GTK_UNIT_MM);
    chosen.bottom = gtk_page_setup_get_bottom_margin(page, GTK_UNIT_MM);
    return chosen;
}

// GTK's settings behind `data`, or null when they are not GTK's.
GtkPrintSettings* GtkSettingsOf(const wxPrintData& data) {
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    return native ? native->GetPrintConfig() : nullptr;
}

// GTK's dialog as wxWidgets runs it, keeping what it leaves out. True on
// OK (wxGTK's print data always has GTK's settings behind it).
bool RunGtkPageSetupDialog(wxWindow* parent, wxPageSetupDialogData& setup) {
    wxPrintData& data = setup.GetPrintData();
    data.ConvertToNative();
    GtkPrintSettings* settings = GtkSettingsOf(data);
    if (!settings) return false;
    gtk_print_settings_set(settings, "format-for-printer", gtk_print_settings_get_printer(settings));

    GtkWidget* toplevel = parent ? gtk_widget_get_toplevel(parent->GetHandle()) : nullptr;
    GtkWidget* dialog = gtk_page_setup_unix_dialog_new(_("Page Setup").utf8_str(),
                                                       GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr);
    GtkPageSetupUnixDialog* pageDialog = GTK_PAGE_SETUP_UNIX_DIALOG(dialog);
    gtk_page_setup_unix_dialog_set_print_settings(pageDialog, settings);
    GtkPageSetup* current = PageSetupOf(settings, setup);
    gtk_page_setup_unix_dialog_set_page_setup(pageDialog, current);
    g_object_unref(current);
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_hide(dialog);
    const bool ok = response == GTK_RESPONSE_OK || response == GTK_RESPONSE_APPLY;
    if (ok) {
        gtk_print_settings_set_printer(settings, gtk_print_settings_get(settings, "format-for-printer"));
        GtkPageSetup* chosen = gtk_page_setup_unix_dialog_get_page_setup(pageDialog);
        gtk_print_settings_set_orientation(settings, gtk_page_setup_get_orientation(chosen));
        gtk_print_settings_set_paper_size(settings, gtk_page_setup_get_paper_size(chosen));
        data.ConvertFromNative();
        TakeChosenPaper(setup, PaperOf(chosen));
        g_object_unref(chosen);
    }
    gtk_widget_destroy(dialog);
    return ok;
}

// The paper size GTK's settings of `data` hold, in whole millimetres;
// nothing when the settings are not GTK's or hold no paper.
std::optional<wxSize> GtkPaperSizeOf(const wxPrintData& data) {
    GtkPrintSettings* settings = GtkSettingsOf(data);
    if (!settings) return std::nullopt;
    GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings);
    if (!paper) return std::nullopt;
    const wxSize size(WholeMillimetres(gtk_paper_size_get_width(paper, GTK_UNIT_MM)),
                      WholeMillimetres(gtk_paper_size_get_height(paper, GTK_UNIT_MM)));
    gtk_paper_size_free(paper);
    return size;
}

}  // namespace
}  // namespace page_setup
#endif  // __WXGTK__

bool RunPageSetupDialog(wxWindow* parent, wxPageSetupDialogData& setup) {
    const PrintSession session;
    if (!session.Started()) return false;
#ifdef __WXGTK__
    return page_setup::RunGtkPageSetupDialog(parent, setup);
#else
    wxPageSetupDialog dialog(parent, &setup);
    if (dialog.ShowModal() != wxID_OK) return false;
    setup = dialog.GetPageSetupData();
    // The page setup's own size is in millimetres.
    page_setup::TakePaperSize(setup, setup.GetPaperSize());
    return true;
#endif
}

void TakePrintData(wxPageSetupDialogData& setup, const wxPrintData& printed) {
    setup.SetPrintData(printed);
#ifdef __WXGTK__
    // The settings the dialog handed back hold the paper as GTK has it.
    if (setup.GetPrintData().GetPaperId() != wxPAPER_NONE) return;
    if (const std::optional<wxSize> size = page_setup::GtkPaperSizeOf(printed)) page_setup::TakePaperSize(setup, *size);
#endif
}

}  // namespace zorvex
