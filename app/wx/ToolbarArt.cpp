#include "app/wx/ToolbarArt.h"

#include <wx/image.h>

#include "resources/MainMenu.h"
#include "resources/ToolbarStrip.h"

namespace {

// The strip, decoded once. A wxImage needs no display, so it may outlive
// the toolkit at exit.
const wxImage& Strip() {
    static const wxImage strip(zorvex::ToolbarStripXpm().data());
    return strip;
}

// The position of the command's image in the strip; -1 when it has none.
int StripIndex(int command) {
    int index = 0;
    for (int button : zorvex::ToolbarButtons()) {
        if (button == 0) continue;
        if (button == command) return index;
        ++index;
    }
    return -1;
}

}  // namespace

wxBitmap ToolbarImage(int command) {
    using zorvex::kToolbarImageHeight;
    using zorvex::kToolbarImageWidth;
    const int index = StripIndex(command);
    const wxImage& strip = Strip();
    if (index < 0 || !strip.IsOk() || (index + 1) * kToolbarImageWidth > strip.GetWidth()) {
        wxImage blank(kToolbarImageWidth, kToolbarImageHeight);
        blank.SetMaskColour(0, 0, 0);
        return wxBitmap(blank);
    }
    return wxBitmap(strip.GetSubImage(wxRect(index * kToolbarImageWidth, 0, kToolbarImageWidth, kToolbarImageHeight)));
}
