#include "platform/wx/EntryTextGuard.h"

#include <gtk/gtk.h>

#include <cstring>
#include <utility>

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "platform/DialogText.h"
#include "platform/wx/WxText.h"

namespace zorvex {

std::string WithoutControlCharacters(const wxString&, long, long, const std::string& inserted) {
    std::string kept;
    for (char c : inserted) {
        if (!IsControlCharacter(static_cast<unsigned char>(c))) kept.push_back(c);
    }
    return kept;
}

wxString FirstInsertedValue(const wxString& inserted) {
    const auto endsValue = [](wxUniChar c) { return c == '\t' || c == '\r' || c == '\n'; };
    size_t start = 0;
    while (start < inserted.length() && endsValue(inserted[start])) ++start;
    size_t end = start;
    while (end < inserted.length() && !endsValue(inserted[end])) ++end;
    return inserted.Mid(start, end - start);
}

namespace {

// The GtkEditable of a wx text entry's widget: the widget itself (an edit)
// or its child (the entry of a drop-down).
GtkEditable* EditableOf(void* handle) {
    auto* widget = static_cast<GtkWidget*>(handle);
    if (!widget) return nullptr;
    if (GTK_IS_EDITABLE(widget)) return GTK_EDITABLE(widget);
    if (!GTK_IS_BIN(widget)) return nullptr;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    return child && GTK_IS_EDITABLE(child) ? GTK_EDITABLE(child) : nullptr;
}

GQuark GuardQuark() {
    static const GQuark quark = g_quark_from_static_string("zorvex-entry-text-guard");
    return quark;
}

// Before any later event: what the current action does is done by then.
constexpr int kPriorityEndOfAction = G_PRIORITY_HIGH;

// While the focused entry has a composition open, its key presses go to the
// input method before wx makes anything of them (the char hook is the first
// thing wx sends for a key: the dialog's Enter and Escape, accelerators and
// the edit's key filter all come after it). A key the input method does not
// take goes on as usual.
class CompositionKeys : public wxEventFilter {
public:
    CompositionKeys() { wxEvtHandler::AddFilter(this); }
    ~CompositionKeys() override { wxEvtHandler::RemoveFilter(this); }
    CompositionKeys(const CompositionKeys&) = delete;
    CompositionKeys& operator=(const CompositionKeys&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_CHAR_HOOK) return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        GtkEditable* editable = window ? EditableOf(window->GetHandle()) : nullptr;
        const auto* guard =
            editable ? static_cast<const EntryTextGuard*>(g_object_get_qdata(G_OBJECT(editable), GuardQuark()))
                     : nullptr;
        if (!guard || !guard->Composing()) return Event_Skip;
        GdkEvent* key = gtk_get_current_event();
        if (!key) return Event_Skip;
        const bool taken = key->type == GDK_KEY_PRESS && window->GTKIMFilterKeypress(&key->key);
        gdk_event_free(key);
        return taken ? Event_Processed : Event_Skip;
    }
};

}  // namespace

// The handlers of the entry's signals, as GTK calls them.
struct EntryTextSignals {
    static void InsertText(GtkEditable*, const char* text, int length, int* position, EntryTextGuard* guard) {
        guard->Insert(text, length, position);
    }
    static void DeleteText(GtkEditable*, int start, int end, EntryTextGuard* guard) { guard->Delete(start, end); }
    static void PreeditChanged(GtkEntry*, const char* preedit, EntryTextGuard* guard) {
        guard->m_composing = preedit && *preedit;
    }
    static void DropStart(GtkWidget* widget, GdkDragContext* context, int, int, GtkSelectionData*, unsigned,
                          unsigned time, EntryTextGuard* guard) {
        EntryTextGuard::Drop drop{context, time, gdk_drag_context_get_selected_action(context) == GDK_ACTION_MOVE,
                                  std::nullopt};
        int from = 0, to = 0;
        if (gtk_drag_get_source_widget(context) == widget &&
            gtk_editable_get_selection_bounds(guard->m_editable, &from, &to)) {
            drop.source = std::make_pair(long{from}, long{to});
        }
        guard->m_drop = drop;
    }
    static void DropEnd(GtkWidget*, GdkDragContext*, int, int, GtkSelectionData*, unsigned, unsigned,
                        EntryTextGuard* guard) {
        guard->m_drop.reset();
    }
};

EntryTextGuard::EntryTextGuard(wxTextEntry& entry, wxWindow& window, InsertionRule rule, TakenAsSet takenAsSet)
    : m_entry(entry), m_rule(std::move(rule)), m_takenAsSet(std::move(takenAsSet)), m_accepted(entry.GetValue()) {
    static CompositionKeys compositionKeys;
    m_editable = EditableOf(window.GetHandle());
    if (!m_editable) return;
    g_object_ref(m_editable);
    g_object_set_qdata(G_OBJECT(m_editable), GuardQuark(), this);
    const auto connect = [this](const char* signal, GCallback handler, GConnectFlags flags = GConnectFlags(0)) {
        m_handlers.push_back(g_signal_connect_data(m_editable, signal, handler, this, nullptr, flags));
    };
    connect("insert-text", G_CALLBACK(&EntryTextSignals::InsertText));
    connect("delete-text", G_CALLBACK(&EntryTextSignals::DeleteText));
    connect("drag-data-received", G_CALLBACK(&EntryTextSignals::DropStart));
    connect("drag-data-received", G_CALLBACK(&EntryTextSignals::DropEnd), G_CONNECT_AFTER);
    if (GTK_IS_ENTRY(m_editable)) connect("preedit-changed", G_CALLBACK(&EntryTextSignals::PreeditChanged));
}

EntryTextGuard::~EntryTextGuard() {
    if (!m_editable) return;
    if (m_endSource) g_source_remove(m_endSource);
    // A destroyed widget has dropped its handlers already.
    for (unsigned long handler : m_handlers) {
        if (g_signal_handler_is_connected(m_editable, handler)) g_signal_handler_disconnect(m_editable, handler);
    }
    g_object_set_qdata(G_OBJECT(m_editable), GuardQuark(), nullptr);
    g_object_unref(m_editable);
}

EntryTextGuard::CodeScope::CodeScope(EntryTextGuard* guard) : m_guard(guard) {
    if (m_guard) ++m_guard->m_byCode;
}

EntryTextGuard::CodeScope::~CodeScope() {
    if (!m_guard) return;
    if (--m_guard->m_byCode == 0) m_guard->TakeAsSet();
}

void EntryTextGuard::SetByCode(const wxString& text) {
    CodeScope byCode(this);
    m_entry.ChangeValue(text);  // raises no text event
}

void EntryTextGuard::TakeAsSet() {
    m_accepted = m_entry.GetValue();
    m_action.reset();
}

bool EntryTextGuard::Check() {
    const wxString now = m_entry.GetValue();
    if (now == m_accepted) return false;
    m_accepted = now;
    return true;
}

void EntryTextGuard::Delete(int start, int end) {
    if (m_byCode) return;
    if (end < 0) end = static_cast<int>(m_entry.GetLastPosition());
    if (start >= end) return;
    if (!m_action) {
        // The caret and selection as the action found them.
        int from = 0, to = 0;
        const long caret = gtk_editable_get_position(m_editable);
        const bool selected = gtk_editable_get_selection_bounds(m_editable, &from, &to);
        m_action = Action{caret, selected ? (caret == from ? to : from) : caret, {}};
    }
    char* deleted = gtk_editable_get_chars(m_editable, start, end);
    m_action->deletions.push_back(Deletion{start, wxString::FromUTF8(deleted)});
    g_free(deleted);
    AtEndOfAction();
}

wxString EntryTextGuard::Kept(const wxString& inserted, long at) const {
    wxString before = m_entry.GetValue();
    if (m_drop && m_drop->move && m_drop->source) {
        // Text moved inside the entry leaves its place as it arrives at the
        // drop (which GTK never puts inside the moved text).
        const auto [from, to] = *m_drop->source;
        before.Remove(static_cast<size_t>(from), static_cast<size_t>(to - from));
        if (at >= to) at -= to - from;
    }
    return TextToWx(m_rule(before, at, at, UserTextFromWx(FirstInsertedValue(inserted))));
}

void EntryTextGuard::Insert(const char* text, int length, int* position) {
    if (m_byCode) return;
    const wxString inserted = wxString::FromUTF8(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    if (m_takenAsSet && m_takenAsSet(inserted)) return;
    wxString kept = Kept(inserted, *position);
    if (m_drop && m_drop->move && kept.length() != inserted.length()) {
        // A move the entry does not take whole does not happen: nothing goes
        // in, and taken as a copy, the source is not asked to give up its
        // text (in this program or any other).
        kept.clear();
        gdk_drag_status(static_cast<GdkDragContext*>(m_drop->context), GDK_ACTION_COPY, m_drop->time);
    }
    if (kept == inserted) return;  // GTK inserts it itself
    // The guard's own insertion passes (not through a CodeScope: it is still
    // the user's change, which the owner's text event reports).
    ++m_byCode;
    if (!kept.empty()) {
        gtk_editable_insert_text(m_editable, kept.utf8_str(), -1, position);
    } else {
        UndoAction();
    }
    --m_byCode;
    g_signal_stop_emission_by_name(m_editable, "insert-text");
}

void EntryTextGuard::UndoAction() {
    if (!m_action) return;
    const Action action = std::move(*m_action);
    m_action.reset();
    for (auto deletion = action.deletions.rbegin(); deletion != action.deletions.rend(); ++deletion) {
        int at = static_cast<int>(deletion->at);
        gtk_editable_insert_text(m_editable, deletion->text.utf8_str(), -1, &at);
    }
    // GTK places its caret as the action ends; the old one is shown after.
    m_reselect = std::make_pair(action.anchor, action.caret);
    AtEndOfAction();
}

void EntryTextGuard::AtEndOfAction() {
    // Before any later event: the deletions belong to this action alone, and
    // a caret or selection put back is shown once GTK has placed its own.
    if (m_endSource) return;
    m_endSource = g_idle_add_full(
        kPriorityEndOfAction,
        [](gpointer data) -> gboolean {
            auto* guard = static_cast<EntryTextGuard*>(data);
            guard->m_endSource = 0;
            guard->m_action.reset();
            if (const auto selection = std::exchange(guard->m_reselect, std::nullopt)) {
                gtk_editable_select_region(guard->m_editable, static_cast<int>(selection->first),
                                           static_cast<int>(selection->second));
            }
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
}

}  // namespace zorvex
