// Draws the grid's cell texts quickly: text shaping is by far the dearest
// part of a repaint, so each (font, colour, text) is measured and rendered
// once and then blitted from a cache.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include "grid/GfxDefs.h"
#include "grid/GridTypes.h"

namespace zorvex {

class CellTextPainter {
public:
    // Selects `font` into `dc` unless it is selected already.
    void SetFont(wxDC& dc, const wxFont& font);
    // Forgets the selected font (a new device context).
    void Reset() { m_current = wxFont(); }
    wxSize Extent(wxDC& dc, const wxString& text);
    // `text` cut with an end ellipsis to fit `width`.
    wxString Ellipsized(wxDC& dc, const wxString& text, int width);
    // Draws `text` at (x, y) in `colour` with the selected font.
    void Draw(wxDC& dc, const wxString& text, int x, int y, ColorRef colour);
    // Draws `text` in `rect`, vertically centred and aligned by `format`
    // (LVCFMT_*), cut with "..." when `ellipsis` and too wide.
    void DrawInRect(wxDC& dc, const wxString& text, const GridRect& rect, int format, bool ellipsis, ColorRef colour);
    // Entries kept before the cache starts over.
    static constexpr size_t kMaxEntries = 4096;

private:
    struct Entry {
        wxSize extent{-1, -1};
        wxBitmap bitmap;
        wxGraphicsBitmap graphics;
    };
    struct FontCache {
        wxFont font;
        std::unordered_map<std::wstring, wxSize> extents;
        std::unordered_map<std::wstring, Entry> rendered;      // key: colour + text
        std::unordered_map<std::wstring, wxString> shortened;  // key: width + text
    };
    FontCache& Current();
    // Starts over when the cache is full.
    void Trim();

    wxFont m_current;
    std::list<FontCache> m_fonts;
    FontCache* m_cache = nullptr;
    size_t m_entries = 0;
};

}  // namespace zorvex
