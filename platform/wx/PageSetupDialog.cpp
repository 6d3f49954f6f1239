#include "platform/wx/PageSetupDialog.h"

#include <cmath>
#include <optional>
#include <string>

#include <wx/intl.h>
#include <wx/printdlg.h>
#include <wx/window.h>

#include "platform/wx/PrintSession.h"

#ifdef __WXGTK__
#include <wx/gtk/print.h>

#include "platform/wx/GtkSymbols.h"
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

// GTK is loaded with wxWidgets; its functions are looked up rather than
// built against its headers.
struct Gtk {
    using Widget = void;
    using PaperSize = void;
    static constexpr int kUnitMm = 3;       // GTK_UNIT_MM
    static constexpr int kResponseOk = -5;  // GTK_RESPONSE_OK
    static constexpr int kResponseApply = -10;

    GtkPageSetup* (*pageSetupNew)() = nullptr;
    void (*pageSetupSetOrientation)(GtkPageSetup*, int) = nullptr;
    int (*pageSetupGetOrientation)(GtkPageSetup*) = nullptr;
    void (*pageSetupSetPaperSizeAndDefaultMargins)(GtkPageSetup*, PaperSize*) = nullptr;
    PaperSize* (*pageSetupGetPaperSize)(GtkPageSetup*) = nullptr;
    double (*pageSetupGetMargin[4])(GtkPageSetup*, int) = {};  // left, top, right, bottom
    void (*pageSetupSetMargin[4])(GtkPageSetup*, double, int) = {};
    int (*settingsGetOrientation)(GtkPrintSettings*) = nullptr;
    void (*settingsSetOrientation)(GtkPrintSettings*, int) = nullptr;
    PaperSize* (*settingsGetPaperSize)(GtkPrintSettings*) = nullptr;
    void (*settingsSetPaperSize)(GtkPrintSettings*, PaperSize*) = nullptr;
    const char* (*settingsGet)(GtkPrintSettings*, const char*) = nullptr;
    void (*settingsSet)(GtkPrintSettings*, const char*, const char*) = nullptr;
    const char* (*settingsGetPrinter)(GtkPrintSettings*) = nullptr;
    void (*settingsSetPrinter)(GtkPrintSettings*, const char*) = nullptr;
    int (*paperSizeIsCustom)(PaperSize*) = nullptr;
    double (*paperSizeGetWidth)(PaperSize*, int) = nullptr;
    double (*paperSizeGetHeight)(PaperSize*, int) = nullptr;
    void (*paperSizeFree)(PaperSize*) = nullptr;
    Widget* (*dialogNew)(const char*, Widget*) = nullptr;
    void (*dialogSetPrintSettings)(Widget*, GtkPrintSettings*) = nullptr;
    void (*dialogSetPageSetup)(Widget*, GtkPageSetup*) = nullptr;
    GtkPageSetup* (*dialogGetPageSetup)(Widget*) = nullptr;
    int (*dialogRun)(Widget*) = nullptr;
    void (*widgetHide)(Widget*) = nullptr;
    void (*widgetDestroy)(Widget*) = nullptr;
    Widget* (*widgetGetToplevel)(Widget*) = nullptr;
    void (*objectUnref)(void*) = nullptr;
    bool complete = true;

    template <typename Function>
    void Find(Function& function, const char* name) {
        function = LookUpGtkFunction<Function>(name, complete);
    }

    Gtk() {
        Find(pageSetupNew, "gtk_page_setup_new");
        Find(pageSetupSetOrientation, "gtk_page_setup_set_orientation");
        Find(pageSetupGetOrientation, "gtk_page_setup_get_orientation");
        Find(pageSetupSetPaperSizeAndDefaultMargins, "gtk_page_setup_set_paper_size_and_default_margins");
        Find(pageSetupGetPaperSize, "gtk_page_setup_get_paper_size");
        const char* sides[] = {"left", "top", "right", "bottom"};
        for (int side = 0; side < 4; ++side) {
            Find(pageSetupGetMargin[side], (std::string("gtk_page_setup_get_") + sides[side] + "_margin").c_str());
            Find(pageSetupSetMargin[side], (std::string("gtk_page_setup_set_") + sides[side] + "_margin").c_str());
        }
        Find(settingsGetOrientation, "gtk_print_settings_get_orientation");
        Find(settingsSetOrientation, "gtk_print_settings_set_orientation");
        Find(settingsGetPaperSize, "gtk_print_settings_get_paper_size");
        Find(settingsSetPaperSize, "gtk_print_settings_set_paper_size");
        Find(settingsGet, "gtk_print_settings_get");
        Find(settingsSet, "gtk_print_settings_set");
        Find(settingsGetPrinter, "gtk_print_settings_get_printer");
        Find(settingsSetPrinter, "gtk_print_settings_set_printer");
        Find(paperSizeIsCustom, "gtk_paper_size_is_custom");
        Find(paperSizeGetWidth, "gtk_paper_size_get_width");
        Find(paperSizeGetHeight, "gtk_paper_size_get_height");
        Find(paperSizeFree, "gtk_paper_size_free");
        Find(dialogNew, "gtk_page_setup_unix_dialog_new");
        Find(dialogSetPrintSettings, "gtk_page_setup_unix_dialog_set_print_settings");
        Find(dialogSetPageSetup, "gtk_page_setup_unix_dialog_set_page_setup");
        Find(dialogGetPageSetup, "gtk_page_setup_unix_dialog_get_page_setup");
        Find(dialogRun, "gtk_dialog_run");
        Find(widgetHide, "gtk_widget_hide");
        Find(widgetDestroy, "gtk_widget_destroy");
        Find(widgetGetToplevel, "gtk_widget_get_toplevel");
        Find(objectUnref, "g_object_unref");
    }
};

const Gtk& GtkFunctions() {
    static const Gtk gtk;
    return gtk;
}

// The page setup the dialog opens on: the settings' paper and orientation,
// and for a custom paper the margins the program has, so that the dialog
// finds that paper among its custom ones.
GtkPageSetup* PageSetupOf(const Gtk& gtk, GtkPrintSettings* settings, const wxPageSetupDialogData& setup) {
    GtkPageSetup* page = gtk.pageSetupNew();
    gtk.pageSetupSetOrientation(page, gtk.settingsGetOrientation(settings));
    Gtk::PaperSize* paper = gtk.settingsGetPaperSize(settings);
    if (!paper) return page;
    gtk.pageSetupSetPaperSizeAndDefaultMargins(page, paper);
    if (gtk.paperSizeIsCustom(paper)) {
        const wxPoint topLeft = setup.GetMarginTopLeft(), bottomRight = setup.GetMarginBottomRight();
        const int margins[] = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        for (int side = 0; side < 4; ++side) gtk.pageSetupSetMargin[side](page, margins[side], Gtk::kUnitMm);
    }
    gtk.paperSizeFree(paper);
    return page;
}

ChosenPaper PaperOf(const Gtk& gtk, GtkPageSetup* page) {
    Gtk::PaperSize* paper = gtk.pageSetupGetPaperSize(page);  // the page setup's own
    ChosenPaper chosen;
    chosen.width = gtk.paperSizeGetWidth(paper, Gtk::kUnitMm);
    chosen.height = gtk.paperSizeGetHeight(paper, Gtk::kUnitMm);
    chosen.custom = gtk.paperSizeIsCustom(paper) != 0;
    chosen.left = gtk.pageSetupGetMargin[0](page, Gtk::kUnitMm);
    chosen.top = gtk.pageSetupGetMargin[1](page, Gtk::kUnitMm);
    chosen.right = gtk.pageSetupGetMargin[2](page, Gtk::kUnitMm);
    chosen.bottom = gtk.pageSetupGetMargin[3](page, Gtk::kUnitMm);
    return chosen;
}

// GTK's dialog as wxWidgets runs it, keeping what it leaves out. Returns
// wxID_OK, wxID_CANCEL, or wxID_NONE when GTK's printing is not there.
int RunGtkPageSetupDialog(wxWindow* parent, wxPageSetupDialogData& setup) {
    const Gtk& gtk = GtkFunctions();
    wxPrintData& data = setup.GetPrintData();
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    if (!gtk.complete || !native || !native->GetPrintConfig()) return wxID_NONE;
    GtkPrintSettings* settings = native->GetPrintConfig();
    gtk.settingsSet(settings, "format-for-printer", gtk.settingsGetPrinter(settings));

    Gtk::Widget* toplevel = parent ? gtk.widgetGetToplevel(parent->GetHandle()) : nullptr;
    Gtk::Widget* dialog = gtk.dialogNew(_("Page Setup").utf8_str(), toplevel);
    gtk.dialogSetPrintSettings(dialog, settings);
    GtkPageSetup* current = PageSetupOf(gtk, settings, setup);
    gtk.dialogSetPageSetup(dialog, current);
    gtk.objectUnref(current);
    const int response = gtk.dialogRun(dialog);
    gtk.widgetHide(dialog);
    const bool ok = response == Gtk::kResponseOk || response == Gtk::kResponseApply;
    if (ok) {
        gtk.settingsSetPrinter(settings, gtk.settingsGet(settings, "format-for-printer"));
        GtkPageSetup* chosen = gtk.dialogGetPageSetup(dialog);
        gtk.settingsSetOrientation(settings, gtk.pageSetupGetOrientation(chosen));
        gtk.settingsSetPaperSize(settings, gtk.pageSetupGetPaperSize(chosen));
        data.ConvertFromNative();
        TakeChosenPaper(setup, PaperOf(gtk, chosen));
        gtk.objectUnref(chosen);
    }
    gtk.widgetDestroy(dialog);
    return ok ? wxID_OK : wxID_CANCEL;
}

// The paper size GTK's settings of `data` hold, in whole millimetres;
// nothing when the settings are not GTK's or hold no paper.
std::optional<wxSize> GtkPaperSizeOf(const wxPrintData& data) {
    const Gtk& gtk = GtkFunctions();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    if (!gtk.complete || !native || !native->GetPrintConfig()) return std::nullopt;
    Gtk::PaperSize* paper = gtk.settingsGetPaperSize(native->GetPrintConfig());
    if (!paper) return std::nullopt;
    const wxSize size(WholeMillimetres(gtk.paperSizeGetWidth(paper, Gtk::kUnitMm)),
                      WholeMillimetres(gtk.paperSizeGetHeight(paper, Gtk::kUnitMm)));
    gtk.paperSizeFree(paper);
    return size;
}

}  // namespace
}  // namespace page_setup
#endif  // __WXGTK__

bool RunPageSetupDialog(wxWindow* parent, wxPageSetupDialogData& setup) {
    const PrintSession session;
    if (!session.Started()) return false;
#ifdef __WXGTK__
    const int result = page_setup::RunGtkPageSetupDialog(parent, setup);
    if (result != wxID_NONE) return result == wxID_OK;
#endif
    wxPageSetupDialog dialog(parent, &setup);
    if (dialog.ShowModal() != wxID_OK) return false;
    setup = dialog.GetPageSetupData();
    // wxWidgets' GTK dialog has the millimetres in the page setup's own size.
    page_setup::TakePaperSize(setup, setup.GetPaperSize());
    return true;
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
