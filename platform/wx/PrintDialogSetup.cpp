#include "platform/wx/PrintDialogSetup.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>

#include <cstring>
#include <optional>
#include <string_view>
#endif

namespace zorvex {

#ifdef __WXGTK__
// (A namespace of its own: unity builds put the anonymous namespaces of a
// folder's files together.)
namespace print_dialog {
namespace {

constexpr const char* kKeeperKey = "zorvex-print-dialog-printer";

// Why a printer would be chosen, weakest first.
enum Rank { kAnyPrinter, kPrintToFile, kSystemDefault, kWantedPrinter };

// One print dialog's printer list and what it is to be kept on.
struct Keeper {
    GtkWidget* dialog;
    GtkTreeView* view;
    GtkTreeModel* model;
    GtkTreeSelection* selection;
    int printerColumn;
    std::string wanted;      // the print data's printer, then the user's last choice
    bool settled = false;    // on the wanted printer, the system default or the user's choice
    bool selecting = false;  // a selection of our own is under way
    bool checkPending = false;
};

// The column of `model` that holds the printers (GObject in GTK 3.24), or -1.
int PrinterColumnOf(GtkTreeModel* model) {
    if (!model) return -1;
    const int count = gtk_tree_model_get_n_columns(model);
    for (int column = 0; column < count; ++column) {
        const GType type = gtk_tree_model_get_column_type(model, column);
        if (type == GTK_TYPE_PRINTER || type == G_TYPE_OBJECT) return column;
    }
    return -1;
}

// The dialog's printer list: the tree view whose rows hold printers.
GtkTreeView* FindPrinterList(GtkWidget* widget) {
    if (GTK_IS_TREE_VIEW(widget) && PrinterColumnOf(gtk_tree_view_get_model(GTK_TREE_VIEW(widget))) >= 0) {
        return GTK_TREE_VIEW(widget);
    }
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GtkTreeView* found = nullptr;
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
            auto* list = static_cast<GtkTreeView**>(data);
            if (!*list) *list = FindPrinterList(child);
        },
        &found);
    return found;
}

// The printer of row `iter` (the row keeps it alive), or null.
GtkPrinter* PrinterAt(const Keeper& keeper, GtkTreeIter* iter) {
    GObject* object = nullptr;
    gtk_tree_model_get(keeper.model, iter, keeper.printerColumn, &object, -1);
    if (!object) return nullptr;
    g_object_unref(object);
    return GTK_IS_PRINTER(object) ? GTK_PRINTER(object) : nullptr;
}

GtkPrinter* SelectedPrinter(const Keeper& keeper) {
    GtkTreeIter iter{};
    return gtk_tree_selection_get_selected(keeper.selection, nullptr, &iter) ? PrinterAt(keeper, &iter) : nullptr;
}

Rank RankOf(const Keeper& keeper, GtkPrinter* printer) {
    const char* name = gtk_printer_get_name(printer);
    if (!keeper.wanted.empty() && name && keeper.wanted == name) return kWantedPrinter;
    if (gtk_printer_is_default(printer)) return kSystemDefault;
    if (gtk_printer_is_virtual(printer)) return kPrintToFile;
    return kAnyPrinter;
}

struct Choice {
    GtkTreeIter iter;
    GtkPrinter* printer;
    Rank rank;
};

// The listed printer of the highest rank (the first of equals).
std::optional<Choice> BestPrinter(const Keeper& keeper) {
    std::optional<Choice> best;
    GtkTreeIter iter{};
    for (bool more = gtk_tree_model_get_iter_first(keeper.model, &iter); more;
         more = gtk_tree_model_iter_next(keeper.model, &iter)) {
        GtkPrinter* printer = PrinterAt(keeper, &iter);
        if (!printer) continue;
        const Rank rank = RankOf(keeper, printer);
        if (!best || rank > best->rank) best = Choice{iter, printer, rank};
    }
    return best;
}

void Select(Keeper& keeper, Choice& choice) {
    keeper.selecting = true;
    gtk_tree_selection_select_iter(keeper.selection, &choice.iter);
    if (GtkTreePath* path = gtk_tree_model_get_path(keeper.model, &choice.iter)) {
        gtk_tree_view_scroll_to_cell(keeper.view, path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
    }
    keeper.selecting = false;
}

// Puts a shown dialog on the best printer unless it is on a printer that
// was wanted, is the system's default or the user chose.
void KeepOnAPrinter(Keeper& keeper) {
    if (!gtk_widget_get_mapped(keeper.dialog)) return;
    GtkPrinter* current = SelectedPrinter(keeper);
    if (current && keeper.settled) return;
    std::optional<Choice> best = BestPrinter(keeper);
    if (!best) return;
    keeper.settled = best->rank >= kSystemDefault;
    if (best->printer != current) Select(keeper, *best);
}

Keeper* KeeperOf(gpointer dialog) { return static_cast<Keeper*>(g_object_get_data(G_OBJECT(dialog), kKeeperKey)); }

// Runs after the dialog's own handler, which has already given up the
// options of a printer no longer selected.
void OnSelectionChanged(GtkTreeSelection*, gpointer dialog) {
    Keeper* keeper = KeeperOf(dialog);
    if (!keeper || keeper->selecting) return;
    if (GtkPrinter* printer = SelectedPrinter(*keeper)) {
        if (!gtk_widget_get_mapped(keeper->dialog)) return;
        const char* name = gtk_printer_get_name(printer);
        keeper->wanted = name ? name : "";
        keeper->settled = true;
        return;
    }
    KeepOnAPrinter(*keeper);
}

gboolean OnCheckDue(gpointer dialog) {
    if (Keeper* keeper = KeeperOf(dialog)) {
        keeper->checkPending = false;
        KeepOnAPrinter(*keeper);
    }
    return G_SOURCE_REMOVE;
}

// A printer listed or changed (it may have become the default): looked at
// once the list has taken it in.
void OnPrinterRow(GtkTreeModel*, GtkTreePath*, GtkTreeIter*, gpointer dialog) {
    Keeper* keeper = KeeperOf(dialog);
    if (!keeper || keeper->settled || keeper->checkPending) return;
    keeper->checkPending = true;
    // Before the input events in the queue.
    g_idle_add_full(G_PRIORITY_HIGH, &OnCheckDue, g_object_ref(dialog), g_object_unref);
}

// The dialog's tabs go before its pages leave their notebook as it is
// destroyed: GTK's accessible of a page that leaves asks the notebook for
// the page's tab after the page has left it, a critical error each time,
// unless the notebook shows no tabs (as the program's own sheets do, see
// WxDialogHost.cpp).
void HideNotebookTabs(GtkWidget* widget, gpointer) {
    if (GTK_IS_NOTEBOOK(widget)) gtk_notebook_set_show_tabs(GTK_NOTEBOOK(widget), FALSE);
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), &HideNotebookTabs, nullptr);
}

void Attach(GtkWidget* dialog, const std::string& wanted) {
    if (!g_signal_handler_find(dialog, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, reinterpret_cast<gpointer>(&HideNotebookTabs),
                               nullptr)) {
        // Before GTK's own handler, which takes the pages out.
        g_signal_connect(dialog, "destroy", G_CALLBACK(&HideNotebookTabs), nullptr);
    }
    GtkTreeView* view = FindPrinterList(dialog);
    if (!view) return;
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    auto* keeper = new Keeper{dialog, view, model, gtk_tree_view_get_selection(view), PrinterColumnOf(model), wanted};
    // A printer GTK selected before the dialog showed is the wanted one or
    // the system's default.
    keeper->settled = SelectedPrinter(*keeper) != nullptr;
    g_object_set_data_full(G_OBJECT(dialog), kKeeperKey, keeper,
                           [](gpointer data) { delete static_cast<Keeper*>(data); });
    g_signal_connect_object(keeper->selection, "changed", G_CALLBACK(&OnSelectionChanged), dialog, G_CONNECT_AFTER);
    for (const char* signal : {"row-inserted", "row-changed"}) {
        g_signal_connect_object(model, signal, G_CALLBACK(&OnPrinterRow), dialog, G_CONNECT_AFTER);
    }
}

// Every widget's "map": a print dialog is taken in hand as it shows.
gboolean OnWidgetMapped(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
    if (count < 1) return TRUE;
    gpointer widget = g_value_get_object(values);
    if (!widget || !GTK_IS_PRINT_UNIX_DIALOG(widget)) return TRUE;
    if (!KeeperOf(widget)) Attach(GTK_WIDGET(widget), static_cast<PrintDialogSetup*>(data)->WantedPrinter());
    if (Keeper* keeper = KeeperOf(widget)) KeepOnAPrinter(*keeper);
    return TRUE;  // stay hooked
}

guint MapSignal() { return g_signal_lookup("map", GTK_TYPE_WIDGET); }

// The output format of "Print to File" that the dialog cannot open on.
//
// A printout to "Print to File" leaves the format chosen in its settings
// (file_printer_get_settings_from_options()). On the next dialog,
// gtk_print_unix_dialog_set_settings() selects the settings' printer at
// once, and for "Print to File" the file backend's file_printer_get_options()
// makes the option "output-file-format" with the choices pdf, ps and svg, in
// that order, set to the settings' GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT.
// The dialog shows it as a GtkPrinterOptionWidget of radio buttons:
// gtk_printer_option_widget_set_source() makes them, the first (pdf)
// active, and then passes the option's own value string to each button in
// turn to activate the matching one. Activating "ps" first turns "pdf" off,
// whose "toggled" handler calls gtk_printer_option_set(option, "pdf"), and
// that frees the value string; the "svg" button after it is then compared
// with freed memory. "pdf" toggles nothing and "svg" is the last button.
constexpr const char* kUnsafeFileFormat = "ps";

// Without a format, file_printer_get_options() offers the first, pdf, and
// takes GTK_PRINT_SETTINGS_OUTPUT_URI as it is; a file named for
// Postscript is given the extension file_printer_output_file_format_changed()
// gives it when pdf is chosen in the dialog.
void DropUnsafeFileFormat(GtkPrintSettings* settings) {
    const char* format = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    if (!format || std::strcmp(format, kUnsafeFileFormat) != 0) return;
    gtk_print_settings_unset(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
    if (!uri) return;
    const std::string_view file = uri;
    const std::string extension = std::string(".") + kUnsafeFileFormat;
    // In any case: PDF data must not land in a file named ".PS" either.
    if (file.size() <= extension.size() ||
        g_ascii_strcasecmp(std::string(file.substr(file.size() - extension.size())).c_str(), extension.c_str()) != 0) {
        return;
    }
    const std::string renamed = std::string(file.substr(0, file.size() - extension.size())) + ".pdf";
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, renamed.c_str());
}

}  // namespace
}  // namespace print_dialog

void PrepareForPrintDialog(wxPrintData& data) {
    // wx shares these settings among the copies of a print data, so the
    // page setup the data came from loses the format as well.
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    if (GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr) {
        print_dialog::DropUnsafeFileFormat(settings);
    }
}

PrintDialogSetup::PrintDialogSetup(const wxPrintData& data) : m_wantedPrinter(data.GetPrinterName().utf8_string()) {
    if (const guint map = print_dialog::MapSignal()) {
        m_hook = g_signal_add_emission_hook(map, 0, &print_dialog::OnWidgetMapped, this, nullptr);
    }
}

PrintDialogSetup::~PrintDialogSetup() {
    if (m_hook != 0) g_signal_remove_emission_hook(print_dialog::MapSignal(), m_hook);
}

#else

void PrepareForPrintDialog(wxPrintData&) {}

PrintDialogSetup::PrintDialogSetup(const wxPrintData& data) : m_wantedPrinter(data.GetPrinterName().utf8_string()) {}
PrintDialogSetup::~PrintDialogSetup() = default;

#endif

}  // namespace zorvex
