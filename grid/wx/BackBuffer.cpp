/*
 * Keeps one 24-bit bitmap sized to the client area; Begin readies it for a clipped paint, Present
 * copies that clip to the window.
 */
#include "grid/wx/BackBuffer.h"

namespace zorvex {

wxDC& BackBuffer::Begin(const wxSize& client, const wxRect& clip) {
    if (!m_bitmap.IsOk() || m_bitmap.GetSize() != client) {
        m_dc.SelectObject(wxNullBitmap);
        m_bitmap.Create(client, 24);
        m_dc.SelectObject(m_bitmap);
    }
    // The old clip is dropped first, since wxDC intersects a new clipping region with any current
    // one.
    m_dc.DestroyClippingRegion();
    m_dc.SetClippingRegion(clip);
    return m_dc;
}

void BackBuffer::Present(wxDC& target, const wxRect& clip) {
    m_dc.DestroyClippingRegion();
    target.Blit(clip.x, clip.y, clip.width, clip.height, &m_dc, clip.x, clip.y);
}

}  // namespace zorvex
