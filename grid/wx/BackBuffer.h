// A window's paint kept in client memory: the paint handler draws into the
// buffer and the result reaches the window in one copy. Drawing every fill
// and text on the window itself costs a round of the display server apiece.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

namespace zorvex {

class BackBuffer {
public:
    // The device context to paint `clip` of a window of `client` size into;
    // it is clipped to `clip`. Outside `clip` the last paint stays.
    wxDC& Begin(const wxSize& client, const wxRect& clip);
    // Copies `clip` to the window's paint device context.
    void Present(wxDC& target, const wxRect& clip);

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

// Runs `paint(dc, clip)` for the window's update region through `buffer`;
// for a window's paint handler.
template <typename Paint>
void PaintBuffered(wxWindow& window, BackBuffer& buffer, wxDC& target, Paint&& paint) {
    const wxSize client = window.GetClientSize();
    wxRect clip = window.GetUpdateRegion().GetBox();
    if (clip.IsEmpty()) clip = wxRect(client);
    clip.Intersect(wxRect(client));
    if (clip.IsEmpty()) return;
    paint(buffer.Begin(client, clip), clip);
    buffer.Present(target, clip);
}

}  // namespace zorvex
