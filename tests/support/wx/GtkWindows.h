// GTK's own windows in GUI tests. Message boxes and the print dialog are
// GTK's windows, not wx's, so tests reach them through GTK, whose functions
// are looked up, not linked.
#pragma once

#include <dlfcn.h>

#include <cstring>
#include <functional>
#include <string>

#include <wx/gdicmn.h>
#include <wx/timer.h>

namespace zorvex::gui_test {

template <typename Function>
Function GtkFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

inline constexpr int kGtkResponseOk = -5;
inline constexpr int kGtkResponseCancel = -6;

// GTK's print dialog offers only "Print to File", as on a machine with no
// printer installed, and waits for no printing system. Call before the
// program starts.
inline bool UseOnlyThePrintToFileBackend() {
    auto settings = GtkFunction<void* (*)()>("gtk_settings_get_default");
    auto set = GtkFunction<void (*)(void*, const char*, ...)>("g_object_set");
    if (!settings || !set) return false;
    set(settings(), "gtk-print-backends", "file", nullptr);
    return true;
}

// The mapped top-level GTK window of type `typeName` ("GtkMessageDialog",
// "GtkPrintUnixDialog"), or null.
inline void* FindGtkWindow(const char* typeName) {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    static auto toplevels = GtkFunction<List* (*)()>("gtk_window_list_toplevels");
    static auto freeList = GtkFunction<void (*)(List*)>("g_list_free");
    static auto typeOf = GtkFunction<const char* (*)(void*)>("g_type_name_from_instance");
    static auto mapped = GtkFunction<int (*)(void*)>("gtk_widget_get_mapped");
    if (!toplevels || !freeList || !typeOf || !mapped) return nullptr;
    void* found = nullptr;
    List* windows = toplevels();
    for (List* at = windows; at && !found; at = at->next) {
        if (std::strcmp(typeOf(at->data), typeName) == 0 && mapped(at->data)) found = at->data;
    }
    freeList(windows);
    return found;
}

// The window's frame on the screen.
inline wxRect GtkWindowRect(void* widget) {
    static auto window = GtkFunction<void* (*)(void*)>("gtk_widget_get_window");
    static auto extents = GtkFunction<void (*)(void*, wxRect*)>("gdk_window_get_frame_extents");  // GdkRectangle
    wxRect rect;
    if (window && extents) extents(window(widget), &rect);
    return rect;
}

// A text property of a GTK object ("text" of a message box).
inline std::string GtkTextProperty(void* object, const char* name) {
    static auto get = GtkFunction<void (*)(void*, const char*, ...)>("g_object_get");
    static auto release = GtkFunction<void (*)(void*)>("g_free");
    char* value = nullptr;
    if (get) get(object, name, &value, nullptr);
    std::string text = value ? value : "";
    if (release) release(value);
    return text;
}

// Answers a GtkDialog as its button with `response` does.
inline void RespondToGtkDialog(void* dialog, int response) {
    static auto respond = GtkFunction<void (*)(void*, int)>("gtk_dialog_response");
    if (respond) respond(dialog, response);
}

// Looks every 50 ms (GTK's own modal loops run timers too) for a window of
// `typeName` that is on screen and `ready` (null: at once), gives it half a
// second to paint, and then runs `act` on it, once.
class GtkWindowWatch : private wxTimer {
public:
    GtkWindowWatch(const char* typeName, std::function<bool(void*)> ready, std::function<void(void*)> act)
        : m_typeName(typeName), m_ready(std::move(ready)), m_act(std::move(act)) {
        Start(50);
    }
    ~GtkWindowWatch() override { Stop(); }

    bool Done() const { return m_done; }

private:
    void Notify() override {
        void* window = FindGtkWindow(m_typeName);
        if (!window || (m_ready && !m_ready(window))) {
            m_ticks = 0;
            return;
        }
        if (++m_ticks < 10) return;
        Stop();
        m_done = true;
        m_act(window);
    }

    const char* m_typeName;
    std::function<bool(void*)> m_ready;
    std::function<void(void*)> m_act;
    int m_ticks = 0;
    bool m_done = false;
};

}  // namespace zorvex::gui_test
