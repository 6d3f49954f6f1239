#include "platform/wx/PrintDialogSetup.h"

#ifdef __WXGTK__
#include <optional>

#include "platform/wx/GtkSymbols.h"
#endif

namespace zorvex {

#ifdef __WXGTK__
// (A namespace of its own: unity builds put the anonymous namespaces of a
// folder's files together.)
namespace print_dialog {
namespace {

// GLib's and GTK's types as far as they are used here; GTK's functions are
// looked up in the process (wxGTK has loaded them), not built against.
using GType = size_t;
using Callback = void (*)();
using DestroyNotify = void (*)(void*);
struct TreeIter {
    int stamp;
    void* userData[3];
};
using EmissionHook = int (*)(void* hint, unsigned count, const void* values, void* data);

constexpr int kConnectAfter = 1;
constexpr int kPriorityHigh = -100;  // before the input events in the queue
constexpr const char* kKeeperKey = "zorvex-print-dialog-printer";

struct Gtk {
    bool complete = true;  // every function below was found

    template <typename Function>
    Function Look(const char* name) {
        return LookUpGtkFunction<Function>(name, complete);
    }

    GType (*typeFromName)(const char*) = Look<decltype(typeFromName)>("g_type_from_name");
    int (*isA)(void*, GType) = Look<decltype(isA)>("g_type_check_instance_is_a");
    GType (*widgetType)() = Look<decltype(widgetType)>("gtk_widget_get_type");
    unsigned (*signalLookup)(const char*, GType) = Look<decltype(signalLookup)>("g_signal_lookup");
    using AddHook = unsigned long (*)(unsigned, unsigned, EmissionHook, void*, DestroyNotify);
    AddHook addHook = Look<AddHook>("g_signal_add_emission_hook");
    void (*removeHook)(unsigned, unsigned long) = Look<decltype(removeHook)>("g_signal_remove_emission_hook");
    void* (*valueObject)(const void*) = Look<decltype(valueObject)>("g_value_get_object");
    using ConnectObject = unsigned long (*)(void*, const char*, Callback, void*, int);
    ConnectObject connectObject = Look<ConnectObject>("g_signal_connect_object");
    void* (*getData)(void*, const char*) = Look<decltype(getData)>("g_object_get_data");
    void (*setData)(void*, const char*, void*, DestroyNotify) = Look<decltype(setData)>("g_object_set_data_full");
    void* (*ref)(void*) = Look<decltype(ref)>("g_object_ref");
    void (*unref)(void*) = Look<decltype(unref)>("g_object_unref");
    unsigned (*idleAdd)(int, int (*)(void*), void*, DestroyNotify) = Look<decltype(idleAdd)>("g_idle_add_full");
    int (*mapped)(void*) = Look<decltype(mapped)>("gtk_widget_get_mapped");
    void (*forall)(void*, void (*)(void*, void*), void*) = Look<decltype(forall)>("gtk_container_forall");
    void* (*viewModel)(void*) = Look<decltype(viewModel)>("gtk_tree_view_get_model");
    void* (*viewSelection)(void*) = Look<decltype(viewSelection)>("gtk_tree_view_get_selection");
    void (*scrollTo)(void*, void*, void*, int, float, float) = Look<decltype(scrollTo)>("gtk_tree_view_scroll_to_cell");
    int (*getSelected)(void*, void**, TreeIter*) = Look<decltype(getSelected)>("gtk_tree_selection_get_selected");
    void (*selectIter)(void*, TreeIter*) = Look<decltype(selectIter)>("gtk_tree_selection_select_iter");
    int (*columns)(void*) = Look<decltype(columns)>("gtk_tree_model_get_n_columns");
    GType (*columnType)(void*, int) = Look<decltype(columnType)>("gtk_tree_model_get_column_type");
    int (*first)(void*, TreeIter*) = Look<decltype(first)>("gtk_tree_model_get_iter_first");
    int (*next)(void*, TreeIter*) = Look<decltype(next)>("gtk_tree_model_iter_next");
    void (*get)(void*, TreeIter*, ...) = Look<decltype(get)>("gtk_tree_model_get");
    void* (*pathOf)(void*, TreeIter*) = Look<decltype(pathOf)>("gtk_tree_model_get_path");
    void (*freePath)(void*) = Look<decltype(freePath)>("gtk_tree_path_free");
    const char* (*printerName)(void*) = Look<decltype(printerName)>("gtk_printer_get_name");
    int (*isDefault)(void*) = Look<decltype(isDefault)>("gtk_printer_is_default");
    int (*isVirtual)(void*) = Look<decltype(isVirtual)>("gtk_printer_is_virtual");
};

const Gtk* Functions() {
    static const Gtk gtk;
    return gtk.complete ? &gtk : nullptr;
}

// Why a printer would be chosen, weakest first.
enum Rank { kAnyPrinter, kPrintToFile, kSystemDefault, kWantedPrinter };

// One print dialog's printer list and what it is to be kept on.
struct Keeper {
    const Gtk& gtk;
    void* dialog;
    void* view;
    void* model;
    void* selection;
    int printerColumn;
    std::string wanted;      // the print data's printer, then the user's last choice
    bool settled = false;    // on the wanted printer, the system default or the user's choice
    bool selecting = false;  // a selection of our own is under way
    bool checkPending = false;
};

// The column of `model` that holds the printers (GObject in GTK 3.24), or -1.
int PrinterColumnOf(const Gtk& gtk, void* model) {
    const GType printerType = gtk.typeFromName("GtkPrinter"), objectType = gtk.typeFromName("GObject");
    if (!model) return -1;
    const int count = gtk.columns(model);
    for (int column = 0; column < count; ++column) {
        const GType type = gtk.columnType(model, column);
        if (type == printerType || type == objectType) return column;
    }
    return -1;
}

// The dialog's printer list: the tree view whose rows hold printers.
void* FindPrinterList(const Gtk& gtk, void* widget) {
    if (gtk.isA(widget, gtk.typeFromName("GtkTreeView")) && PrinterColumnOf(gtk, gtk.viewModel(widget)) >= 0) {
        return widget;
    }
    if (!gtk.isA(widget, gtk.typeFromName("GtkContainer"))) return nullptr;
    struct Search {
        const Gtk& gtk;
        void* found;
    } search{gtk, nullptr};
    gtk.forall(
        widget,
        [](void* child, void* data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = FindPrinterList(s->gtk, child);
        },
        &search);
    return search.found;
}

// The printer of row `iter` (the row keeps it alive), or null.
void* PrinterAt(const Keeper& keeper, TreeIter* iter) {
    const Gtk& gtk = keeper.gtk;
    void* object = nullptr;
    gtk.get(keeper.model, iter, keeper.printerColumn, &object, -1);
    if (!object) return nullptr;
    gtk.unref(object);
    return gtk.isA(object, gtk.typeFromName("GtkPrinter")) ? object : nullptr;
}

void* SelectedPrinter(const Keeper& keeper) {
    TreeIter iter{};
    return keeper.gtk.getSelected(keeper.selection, nullptr, &iter) ? PrinterAt(keeper, &iter) : nullptr;
}

Rank RankOf(const Keeper& keeper, void* printer) {
    const char* name = keeper.gtk.printerName(printer);
    if (!keeper.wanted.empty() && name && keeper.wanted == name) return kWantedPrinter;
    if (keeper.gtk.isDefault(printer)) return kSystemDefault;
    if (keeper.gtk.isVirtual(printer)) return kPrintToFile;
    return kAnyPrinter;
}

struct Choice {
    TreeIter iter;
    void* printer;
    Rank rank;
};

// The listed printer of the highest rank (the first of equals).
std::optional<Choice> BestPrinter(const Keeper& keeper) {
    std::optional<Choice> best;
    TreeIter iter{};
    for (bool more = keeper.gtk.first(keeper.model, &iter); more; more = keeper.gtk.next(keeper.model, &iter)) {
        void* printer = PrinterAt(keeper, &iter);
        if (!printer) continue;
        const Rank rank = RankOf(keeper, printer);
        if (!best || rank > best->rank) best = Choice{iter, printer, rank};
    }
    return best;
}

void Select(Keeper& keeper, Choice& choice) {
    const Gtk& gtk = keeper.gtk;
    keeper.selecting = true;
    gtk.selectIter(keeper.selection, &choice.iter);
    if (void* path = gtk.pathOf(keeper.model, &choice.iter)) {
        gtk.scrollTo(keeper.view, path, nullptr, 0, 0, 0);
        gtk.freePath(path);
    }
    keeper.selecting = false;
}

// Puts a shown dialog on the best printer unless it is on a printer that
// was wanted, is the system's default or the user chose.
void KeepOnAPrinter(Keeper& keeper) {
    if (!keeper.gtk.mapped(keeper.dialog)) return;
    void* current = SelectedPrinter(keeper);
    if (current && keeper.settled) return;
    std::optional<Choice> best = BestPrinter(keeper);
    if (!best) return;
    keeper.settled = best->rank >= kSystemDefault;
    if (best->printer != current) Select(keeper, *best);
}

Keeper* KeeperOf(void* dialog) {
    const Gtk* gtk = Functions();
    return gtk ? static_cast<Keeper*>(gtk->getData(dialog, kKeeperKey)) : nullptr;
}

// Runs after the dialog's own handler, which has already given up the
// options of a printer no longer selected.
void OnSelectionChanged(void*, void* dialog) {
    Keeper* keeper = KeeperOf(dialog);
    if (!keeper || keeper->selecting) return;
    if (void* printer = SelectedPrinter(*keeper)) {
        if (!keeper->gtk.mapped(dialog)) return;
        const char* name = keeper->gtk.printerName(printer);
        keeper->wanted = name ? name : "";
        keeper->settled = true;
        return;
    }
    KeepOnAPrinter(*keeper);
}

int OnCheckDue(void* dialog) {
    if (Keeper* keeper = KeeperOf(dialog)) {
        keeper->checkPending = false;
        KeepOnAPrinter(*keeper);
    }
    return 0;  // once
}

// A printer listed or changed (it may have become the default): looked at
// once the list has taken it in.
void OnPrinterRow(void*, void*, void*, void* dialog) {
    Keeper* keeper = KeeperOf(dialog);
    if (!keeper || keeper->settled || keeper->checkPending) return;
    keeper->checkPending = true;
    const Gtk& gtk = keeper->gtk;
    gtk.idleAdd(kPriorityHigh, &OnCheckDue, gtk.ref(dialog), gtk.unref);
}

void Attach(const Gtk& gtk, void* dialog, const std::string& wanted) {
    void* view = FindPrinterList(gtk, dialog);
    if (!view) return;
    void* model = gtk.viewModel(view);
    auto* keeper = new Keeper{gtk, dialog, view, model, gtk.viewSelection(view), PrinterColumnOf(gtk, model), wanted};
    // A printer GTK selected before the dialog showed is the wanted one or
    // the system's default.
    keeper->settled = SelectedPrinter(*keeper) != nullptr;
    gtk.setData(dialog, kKeeperKey, keeper, [](void* data) { delete static_cast<Keeper*>(data); });
    gtk.connectObject(keeper->selection, "changed", reinterpret_cast<Callback>(&OnSelectionChanged), dialog,
                      kConnectAfter);
    for (const char* signal : {"row-inserted", "row-changed"}) {
        gtk.connectObject(model, signal, reinterpret_cast<Callback>(&OnPrinterRow), dialog, kConnectAfter);
    }
}

// Every widget's "map": a print dialog is taken in hand as it shows.
int OnWidgetMapped(void*, unsigned count, const void* values, void* data) {
    const Gtk* gtk = Functions();
    if (!gtk || count < 1) return 1;
    void* widget = gtk->valueObject(values);
    const GType dialogType = gtk->typeFromName("GtkPrintUnixDialog");
    if (!widget || dialogType == 0 || !gtk->isA(widget, dialogType)) return 1;
    if (!gtk->getData(widget, kKeeperKey)) Attach(*gtk, widget, static_cast<PrintDialogSetup*>(data)->WantedPrinter());
    if (Keeper* keeper = KeeperOf(widget)) KeepOnAPrinter(*keeper);
    return 1;  // stay hooked
}

unsigned MapSignal(const Gtk& gtk) { return gtk.signalLookup("map", gtk.widgetType()); }

}  // namespace
}  // namespace print_dialog

using print_dialog::Functions, print_dialog::Gtk, print_dialog::MapSignal, print_dialog::OnWidgetMapped;

PrintDialogSetup::PrintDialogSetup(const wxPrintData& data) : m_wantedPrinter(data.GetPrinterName().utf8_string()) {
    const Gtk* gtk = Functions();
    if (!gtk || MapSignal(*gtk) == 0) return;
    m_hook = gtk->addHook(MapSignal(*gtk), 0, &OnWidgetMapped, this, nullptr);
}

PrintDialogSetup::~PrintDialogSetup() {
    const Gtk* gtk = Functions();
    if (gtk && m_hook != 0) gtk->removeHook(MapSignal(*gtk), m_hook);
}

#else

PrintDialogSetup::PrintDialogSetup(const wxPrintData& data) : m_wantedPrinter(data.GetPrinterName().utf8_string()) {}
PrintDialogSetup::~PrintDialogSetup() = default;

#endif

}  // namespace zorvex
