/*
 * Captures a window's pixels straight from the screen and reports how many distinct colours they
 * hold. LetItPaint runs first, so pending paints have run. The GDK and GObject functions come from
 * dlsym on the running process rather than from linking. The picture is copied pixel by pixel into
 * a wxImage, which is written as a PNG only when ZORVEX_SCREENSHOTS is set.
 */
#include "support/wx/ScreenCapture.h"

#include <dlfcn.h>

#include <cstdlib>
#include <set>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace zorvex {

void LetItPaint() {
    // Sixty rounds of a Yield and a 10 ms sleep give pending events, paints included, at least 600
    // ms to run.
    for (int i = 0; i < 60; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// GDK reads the screen afresh each time (wxScreenDC keeps showing the first
// picture it took on GTK 3); its functions are looked up, not linked.
size_t CaptureWindow(wxWindow& window, const char* name) {
    LetItPaint();
    using RootWindow = void* (*)();
    using FromWindow = void* (*)(void*, int, int, int, int);
    using PixbufInt = int (*)(void*);
    using PixbufPixels = unsigned char* (*)(void*);
    using Unref = void (*)(void*);
    auto root = reinterpret_cast<RootWindow>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    auto fromWindow = reinterpret_cast<FromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    auto channels = reinterpret_cast<PixbufInt>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    auto rowstride = reinterpret_cast<PixbufInt>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    auto pixels = reinterpret_cast<PixbufPixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    // If any of the six symbols is not found in the process, the result is 0, the same as when no
    // picture could be taken.
    if (!root || !fromWindow || !channels || !rowstride || !pixels || !unref) return 0;
    const wxRect rect = window.GetScreenRect();
    void* pixbuf = fromWindow(root(), rect.x, rect.y, rect.width, rect.height);
    if (!pixbuf) return 0;
    wxImage image(rect.width, rect.height);
    std::set<unsigned> colours;
    const int n = channels(pixbuf), stride = rowstride(pixbuf);
    for (int y = 0; y < rect.height; ++y) {
        const unsigned char* row = pixels(pixbuf) + y * stride;
        for (int x = 0; x < rect.width; ++x) {
            const unsigned char* p = row + x * n;
            image.SetRGB(x, y, p[0], p[1], p[2]);
            // Only the first three channels are read, so a fourth channel, if present, is skipped.
            // Each colour is packed as 0xRRGGBB, so (255, 128, 0) becomes 0xFF8000, and the set
            // keeps one entry per distinct colour.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    unref(pixbuf);
    // The directory is not created here, so the save succeeds only if it already exists. The PNG
    // handler is added on the first save only.
    if (const char* dir = getenv("ZORVEX_SCREENSHOTS")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        image.SaveFile(wxString::Format("%s/%s.png", dir, name), wxBITMAP_TYPE_PNG);
    }
    return colours.size();
}

}  // namespace zorvex
