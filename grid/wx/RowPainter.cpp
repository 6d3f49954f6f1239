#include "grid/wx/RowPainter.h"

#include <algorithm>

#include "grid/wx/GridText.h"

namespace zorvex {

namespace {

void FillRect(wxDC& dc, const GridRect& rect, ColorRef colour) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(colour)));
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

const wxFont& RowFonts::Of(CellFont font, const wxFont* record) const {
    switch (font) {
        case CellFont::Record: return record ? *record : normal;
        case CellFont::Bold: return bold;
        case CellFont::Italic: return italic;
        case CellFont::Underline: return underline;
        case CellFont::Normal: break;
    }
    return normal;
}

void RowPainter::DrawCellText(wxDC& dc, const wxString& text, const GridRect& rect, int format, bool ellipsis,
                              ColorRef colour) {
    wxSize extent = m_text.Extent(dc, text);
    wxString shown = text;
    if (ellipsis && extent.x > rect.Width()) {
        shown = m_text.Ellipsized(dc, text, std::max(rect.Width(), 0));
        extent = m_text.Extent(dc, shown);
    }
    int x = rect.left;
    switch (format & LVCFMT_JUSTIFYMASK) {
        case LVCFMT_RIGHT: x = rect.right - extent.x; break;
        case LVCFMT_CENTER: x = rect.left + (rect.Width() - extent.x) / 2; break;
        default: break;
    }
    m_text.Draw(dc, shown, x, rect.top + (rect.Height() - extent.y) / 2, colour);
}

void RowPainter::DrawFocusFrame(wxDC& dc, const GridRect& rect, ColorRef fill) {
    // Black dots on the row's background colour, the current cell and the
    // grid lines included.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToWxColour(fill)));
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    dc.SetPen(*wxBLACK_PEN);
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    for (int x = rect.left; x <= right; x += 2) {
        dc.DrawPoint(x, rect.top);
        dc.DrawPoint(x, bottom);
    }
    for (int y = rect.top; y <= bottom; y += 2) {
        dc.DrawPoint(rect.left, y);
        dc.DrawPoint(right, y);
    }
}

bool RowPainter::SendRequest(wxDC& dc, const RowLayout& layout, int kind, const GridRect& rect,
                             const Request& request) {
    CGfxCellInfo record;
    record.m_nKind = kind;
    record.m_nCtrlId = layout.ctrlId;
    record.m_nItem = layout.row;
    record.m_nColumn = layout.recordColumn;
    record.m_lParam = layout.itemData;
    CGfxCellPaintInfo paint(record);
    paint.m_pDC = &dc;
    paint.m_rect = {rect.left, rect.top, rect.right, rect.bottom};
    m_text.SetFont(dc, m_fonts.normal);
    dc.SetTextForeground(ToWxColour(layout.rowText));
    bool answer = request ? request(&paint) : false;
    m_text.Reset();  // the owner may have changed the device context
    return answer;
}

void RowPainter::Paint(wxDC& dc, const RowLayout& layout, const Request& request) {
    for (const RowPiece& piece : layout.pieces) {
        if (piece.kind == RowPiece::Kind::Fill) {
            FillRect(dc, piece.rect, piece.colour);
            continue;
        }
        m_text.SetFont(dc, m_fonts.Of(piece.font, piece.recordFont));
        DrawCellText(dc, TextToWx(piece.text), piece.rect, piece.format, piece.ellipsis, piece.colour);
    }
    if (layout.preview) SendRequest(dc, layout, GFXCELL_PREVIEW, layout.previewRect, request);
    bool ownerPainted = false;
    if (layout.rowPostPaint) ownerPainted = SendRequest(dc, layout, GFXCELL_ROWPAINT, layout.bounds, request);
    const bool horzLine = layout.horzLine && !ownerPainted;
    if (!layout.lines.empty() || horzLine) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(kGridLineColor)));
        for (const GridRect& line : layout.lines) dc.DrawRectangle(line.left, line.top, line.Width(), line.Height());
        if (horzLine) {
            const GridRect& line = layout.horzLineRect;
            dc.DrawRectangle(line.left, line.top, line.Width(), line.Height());
        }
    }
    if (layout.focusFrame) DrawFocusFrame(dc, layout.focusRect, layout.rowFill);
    m_text.SetFont(dc, m_fonts.normal);
    dc.SetTextForeground(ToWxColour(layout.rowText));
}

}  // namespace zorvex
