#include "platform/wx/WxText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <wx/textentry.h>
#include <wx/window.h>

#include "platform/DialogText.h"
#include "platform/wx/GtkSymbols.h"

namespace zorvex {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

wxString TextToWx(std::string_view text) {
    wxString result;
    result.reserve(text.size());
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t u = kHigh[b - 0x80];
            result += wxUniChar(u ? static_cast<unsigned>(u) : b);
        } else {
            result += wxUniChar(static_cast<unsigned>(b));
        }
    }
    return result;
}

int CharTo1252(wxUniChar c) {
    const unsigned value = c.GetValue();
    if (value < 0x80 || (value >= 0xA0 && value <= 0xFF)) return static_cast<int>(value);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] && kHigh[i] == value) return 0x80 + i;
    }
    if (value >= 0x80 && value < 0xA0 && !kHigh[value - 0x80]) return static_cast<int>(value);
    return -1;
}

std::string TextFromWx(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const int b = CharTo1252(c);
        result.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return result;
}

std::string UserTextFromWx(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const int b = CharTo1252(c);
        if (b >= 0) result.push_back(static_cast<char>(b));
    }
    return result;
}

}  // namespace zorvex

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

#ifdef __WXGTK__
namespace {

// The GLib and GTK functions the guard calls (see GtkSymbols.h).
struct EditableApi {
    using GType = unsigned long;
    using Callback = void (*)();
    using SourceFunction = int (*)(void*);
    int (*isA)(void* instance, GType type);
    GType (*editableType)();
    GType (*binType)();
    void* (*binChild)(void* bin);
    unsigned long (*connect)(void* instance, const char* signal, Callback handler, void* data, void* destroy,
                             int flags);
    void (*disconnect)(void* instance, unsigned long handler);
    int (*connected)(void* instance, unsigned long handler);
    void (*stopEmission)(void* instance, const char* signal);
    void (*insertText)(void* editable, const char* text, int length, int* position);
    int (*selectionBounds)(void* editable, int* start, int* end);
    char* (*chars)(void* editable, int start, int end);
    void (*free)(void* memory);
    void* (*ref)(void* object);
    void (*unref)(void* object);
    unsigned (*idleAdd)(int priority, SourceFunction function, void* data, void* destroy);
    int (*removeSource)(unsigned source);
    bool whole = true;

    EditableApi() {
        isA = LookUpGtkFunction<decltype(isA)>("g_type_check_instance_is_a", whole);
        editableType = LookUpGtkFunction<decltype(editableType)>("gtk_editable_get_type", whole);
        binType = LookUpGtkFunction<decltype(binType)>("gtk_bin_get_type", whole);
        binChild = LookUpGtkFunction<decltype(binChild)>("gtk_bin_get_child", whole);
        connect = LookUpGtkFunction<decltype(connect)>("g_signal_connect_data", whole);
        disconnect = LookUpGtkFunction<decltype(disconnect)>("g_signal_handler_disconnect", whole);
        connected = LookUpGtkFunction<decltype(connected)>("g_signal_handler_is_connected", whole);
        stopEmission = LookUpGtkFunction<decltype(stopEmission)>("g_signal_stop_emission_by_name", whole);
        insertText = LookUpGtkFunction<decltype(insertText)>("gtk_editable_insert_text", whole);
        selectionBounds = LookUpGtkFunction<decltype(selectionBounds)>("gtk_editable_get_selection_bounds", whole);
        chars = LookUpGtkFunction<decltype(chars)>("gtk_editable_get_chars", whole);
        free = LookUpGtkFunction<decltype(free)>("g_free", whole);
        ref = LookUpGtkFunction<decltype(ref)>("g_object_ref", whole);
        unref = LookUpGtkFunction<decltype(unref)>("g_object_unref", whole);
        idleAdd = LookUpGtkFunction<decltype(idleAdd)>("g_idle_add_full", whole);
        removeSource = LookUpGtkFunction<decltype(removeSource)>("g_source_remove", whole);
    }
    // The GtkEditable of a wx text entry's widget: the widget itself (an
    // edit) or its child (the entry of a drop-down).
    void* EditableOf(void* widget) const {
        if (!whole || !widget) return nullptr;
        if (isA(widget, editableType())) return widget;
        if (!isA(widget, binType())) return nullptr;
        void* child = binChild(widget);
        return child && isA(child, editableType()) ? child : nullptr;
    }
};

const EditableApi& Gtk() {
    static const EditableApi api;
    return api;
}

// Before any later event: what the current action does is done by then.
constexpr int kPriorityHigh = -100;

void InsertTextHandler(void* editable, const char* text, int length, int* position, void* guard) {
    static_cast<EntryTextGuard*>(guard)->OnInsertText(editable, text, length, position);
}

void DeleteTextHandler(void* editable, int start, int end, void* guard) {
    static_cast<EntryTextGuard*>(guard)->OnDeleteText(editable, start, end);
}

}  // namespace
#endif

EntryTextGuard::EntryTextGuard(wxTextEntry& entry, wxWindow& window, InsertionRule rule, TakenAsSet takenAsSet)
    : m_entry(entry), m_rule(std::move(rule)), m_takenAsSet(std::move(takenAsSet)), m_accepted(entry.GetValue()) {
#ifdef __WXGTK__
    const EditableApi& gtk = Gtk();
    m_editable = gtk.EditableOf(window.GetHandle());
    if (!m_editable) return;
    gtk.ref(m_editable);
    m_insertHandler = gtk.connect(m_editable, "insert-text",
                                  reinterpret_cast<EditableApi::Callback>(&InsertTextHandler), this, nullptr, 0);
    m_deleteHandler = gtk.connect(m_editable, "delete-text",
                                  reinterpret_cast<EditableApi::Callback>(&DeleteTextHandler), this, nullptr, 0);
#endif
}

EntryTextGuard::~EntryTextGuard() {
#ifdef __WXGTK__
    if (!m_editable) return;
    const EditableApi& gtk = Gtk();
    if (m_endSource) gtk.removeSource(m_endSource);
    // A destroyed widget has dropped its handlers already.
    for (unsigned long handler : {m_insertHandler, m_deleteHandler}) {
        if (gtk.connected(m_editable, handler)) gtk.disconnect(m_editable, handler);
    }
    gtk.unref(m_editable);
#endif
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
    m_replaced.reset();
}

bool EntryTextGuard::Check() {
    const wxString now = m_entry.GetValue();
    if (now == m_accepted) return false;
    m_accepted = now;
    return true;
}

void EntryTextGuard::OnDeleteText([[maybe_unused]] void* editable, [[maybe_unused]] int start,
                                  [[maybe_unused]] int end) {
#ifdef __WXGTK__
    m_replaced.reset();
    if (m_byCode) return;
    const EditableApi& gtk = Gtk();
    int from = 0, to = 0;
    if (end < 0) end = static_cast<int>(m_entry.GetLastPosition());
    if (!gtk.selectionBounds(editable, &from, &to) || from != start || to != end) return;
    // The selection goes; an insertion of the same action may follow.
    char* deleted = gtk.chars(editable, start, end);
    m_replaced = Replaced{start, wxString::FromUTF8(deleted)};
    gtk.free(deleted);
    AtEndOfAction();
#endif
}

void EntryTextGuard::OnInsertText([[maybe_unused]] void* editable, [[maybe_unused]] const char* text,
                                  [[maybe_unused]] int length, [[maybe_unused]] int* position) {
#ifdef __WXGTK__
    std::optional<Replaced> replaced;
    replaced.swap(m_replaced);
    if (m_byCode) return;
    const wxString inserted = wxString::FromUTF8(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    if (m_takenAsSet && m_takenAsSet(inserted)) return;
    const long at = *position;
    const wxString kept = TextToWx(m_rule(m_entry.GetValue(), at, at, UserTextFromWx(FirstInsertedValue(inserted))));
    if (kept == inserted) return;  // GTK inserts it itself
    const EditableApi& gtk = Gtk();
    // The guard's own insertion passes (not through a CodeScope: it is still
    // the user's change, which the owner's text event reports).
    ++m_byCode;
    if (!kept.empty()) {
        gtk.insertText(editable, kept.utf8_str(), -1, position);
    } else if (replaced && replaced->at == at) {
        // Refused entirely: the selection it was to replace comes back.
        int restoredTo = static_cast<int>(at);
        gtk.insertText(editable, replaced->text.utf8_str(), -1, &restoredTo);
        m_reselect = std::make_pair(at, static_cast<long>(restoredTo));
        AtEndOfAction();
    }
    --m_byCode;
    gtk.stopEmission(editable, "insert-text");
#endif
}

void EntryTextGuard::AtEndOfAction() {
    // Before any later event: the deleted selection belongs to this action
    // alone, and GTK places its cursor as the action ends, so a selection
    // put back is shown after that.
#ifdef __WXGTK__
    if (m_endSource) return;
    m_endSource = Gtk().idleAdd(
        kPriorityHigh,
        [](void* data) {
            auto* guard = static_cast<EntryTextGuard*>(data);
            guard->m_endSource = 0;
            guard->m_replaced.reset();
            if (const auto selection = std::exchange(guard->m_reselect, std::nullopt)) {
                guard->m_entry.SetSelection(selection->first, selection->second);
            }
            return 0;
        },
        this, nullptr);
#endif
}

}  // namespace zorvex
