/*
 * Caches, per font, measured extents, ellipsized strings and coloured text bitmaps, so a repeated
 * cell text costs a map lookup. SetFont records the selected font and drops the cached pointer;
 * Current then finds or appends that font's cache in a std::list, whose elements keep their
 * addresses. Each lookup calls Trim first, which clears every font's cache once the shared entry
 * count reaches kMaxEntries.
 */
#include "grid/wx/CellTextPainter.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "grid/wx/GridText.h"

namespace zorvex {

void CellTextPainter::SetFont(wxDC& dc, const wxFont& font) {
    // A fresh device context after Reset always gets the font, because a default wxFont is not ok.
    if (m_current.IsOk() && m_current.IsSameAs(font) && dc.GetFont().IsSameAs(font)) return;
    dc.SetFont(font);
    m_current = font;
    m_cache = nullptr;
}

CellTextPainter::FontCache& CellTextPainter::Current() {
    if (m_cache) return *m_cache;
    for (FontCache& cache : m_fonts) {
        if (cache.font.IsSameAs(m_current)) {
            m_cache = &cache;
            return cache;
        }
    }
    m_fonts.push_back(FontCache{m_current, {}, {}, {}});
    m_cache = &m_fonts.back();
    return *m_cache;
}

void CellTextPainter::Trim() {
    // m_cache is cleared too, since it would point into the destroyed list.
    if (m_entries < kMaxEntries) return;
    m_fonts.clear();
    m_cache = nullptr;
    m_entries = 0;
}

wxString CellTextPainter::Ellipsized(wxDC& dc, const wxString& text, int width) {
    Trim();
    FontCache& cache = Current();
    // The separator keeps width and text apart: without it width 12 with "3x" and width 123 with
    // "x" would share the key "123x".
    std::wstring key = std::to_wstring(width) + L"\x1f" + text.ToStdWstring();
    auto found = cache.shortened.find(key);
    if (found != cache.shortened.end()) return found->second;
    wxString shortened = wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, width);
    cache.shortened.emplace(std::move(key), shortened);
    ++m_entries;
    return shortened;
}

wxSize CellTextPainter::Extent(wxDC& dc, const wxString& text) {
    Trim();
    FontCache& cache = Current();
    std::wstring key = text.ToStdWstring();
    auto found = cache.extents.find(key);
    if (found != cache.extents.end()) return found->second;
    wxSize extent = dc.GetTextExtent(text);
    cache.extents.emplace(std::move(key), extent);
    ++m_entries;
    return extent;
}

void CellTextPainter::DrawInRect(wxDC& dc, const wxString& text, const GridRect& rect, int format, bool ellipsis,
                                 ColorRef colour) {
    wxSize extent = Extent(dc, text);
    wxString shown = text;
    // The extent is remeasured after ellipsizing so alignment uses the shortened width; a negative
    // cell width is passed as 0.
    if (ellipsis && extent.x > rect.Width()) {
        shown = Ellipsized(dc, text, std::max(rect.Width(), 0));
        extent = Extent(dc, shown);
    }
    int x = rect.left;
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: x = rect.right - extent.x; break;
    // A text wider than the cell gives a negative half-difference and starts left of rect.left.
    case LVCFMT_CENTER: x = rect.left + (rect.Width() - extent.x) / 2; break;
    default: break;
    }
    Draw(dc, shown, x, rect.top + (rect.Height() - extent.y) / 2, colour);
}

void CellTextPainter::Draw(wxDC& dc, const wxString& text, int x, int y, ColorRef colour) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    // With no graphics context, or for an empty text, the text is drawn directly each time and
    // nothing is cached.
    if (!gc || text.empty()) {
        dc.SetTextForeground(ToWxColour(colour));
        dc.DrawText(text, x, y);
        return;
    }
    wxSize extent = Extent(dc, text);
    // A zero-sized extent could not make a bitmap, so nothing is drawn.
    if (extent.x <= 0 || extent.y <= 0) return;
    Trim();
    FontCache& cache = Current();
    // Colour is part of the key because the cached bitmap is tinted.
    std::wstring key = std::to_wstring(colour) + L"\x1f" + text.ToStdWstring();
    auto found = cache.rendered.find(key);
    if (found == cache.rendered.end()) {
        // Black text on white becomes the coverage of the text in `colour`.
        wxBitmap scratch(extent.x, extent.y, 24);
        {
            wxMemoryDC memory(scratch);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            memory.SetFont(m_current);
            memory.SetTextForeground(*wxBLACK);
            memory.DrawText(text, 0, 0);
        }
        wxImage image = scratch.ConvertToImage();
        image.InitAlpha();
        unsigned char* rgb = image.GetData();
        unsigned char* alpha = image.GetAlpha();
        const int pixels = extent.x * extent.y;
        for (int i = 0; i < pixels; ++i) {
            // Black pixels (0) become alpha 255, white (255) alpha 0 and grey 128 alpha 127; every
            // pixel then takes colour, so only alpha carries the glyphs.
            int lightness = (rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3;
            alpha[i] = static_cast<unsigned char>(255 - lightness);
            rgb[3 * i] = static_cast<unsigned char>(RedOf(colour));
            rgb[3 * i + 1] = static_cast<unsigned char>(GreenOf(colour));
            rgb[3 * i + 2] = static_cast<unsigned char>(BlueOf(colour));
        }
        Entry entry;
        entry.extent = extent;
        entry.bitmap = wxBitmap(image, 32);
        entry.graphics = gc->CreateBitmap(entry.bitmap);
        found = cache.rendered.emplace(std::move(key), std::move(entry)).first;
        ++m_entries;
    }
    gc->DrawBitmap(found->second.graphics, x, y, extent.x, extent.y);
}

}  // namespace zorvex
