// Draws a row's layout (grid/RowLayout.h) on any device context: a window's
// paint, a bitmap or a printer page.
#pragma once

#include <functional>

#include <wx/dc.h>
#include <wx/font.h>

#include "grid/RowLayout.h"
#include "grid/wx/CellTextPainter.h"

namespace zorvex {

// The list's four cell fonts.
struct RowFonts {
    wxFont normal;
    wxFont bold;
    wxFont italic;
    wxFont underline;
    const wxFont& Of(CellFont font, const wxFont* record) const;
};

class RowPainter {
public:
    // Sends a preview or post-paint record to the owner; true: the owner
    // painted (only the post-paint answer is used).
    using Request = std::function<bool(CGfxCellPaintInfo*)>;

    RowPainter(CellTextPainter& text, const RowFonts& fonts) : m_text(text), m_fonts(fonts) {}
    void Paint(wxDC& dc, const RowLayout& layout, const Request& request);
    // A dotted frame: black dots on `fill`.
    static void DrawFocusFrame(wxDC& dc, const GridRect& rect, ColorRef fill);

private:
    bool SendRequest(wxDC& dc, const RowLayout& layout, int kind, const GridRect& rect, const Request& request);

    CellTextPainter& m_text;
    const RowFonts& m_fonts;
};

}  // namespace zorvex
