#include "grid/wx/RowPainter.h"

#include <algorithm>
#include <vector>

#include <wx/graphics.h>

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

void RowPainter::DrawFocusFrame(wxDC& dc, const GridRect& rect, ColorRef fill) {
    // Black dots on the row's background colour, the current cell and the
    // grid lines included: every other pixel of the frame, from its corners.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToWxColour(fill)));
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    std::vector<wxPoint> dots;
    for (int x = rect.left; x <= right; x += 2) {
        dots.emplace_back(x, rect.top);
        dots.emplace_back(x, bottom);
    }
    for (int y = rect.top; y <= bottom; y += 2) {
        dots.emplace_back(rect.left, y);
        dots.emplace_back(right, y);
    }
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc) {
        dc.SetPen(*wxBLACK_PEN);
        for (const wxPoint& dot : dots) dc.DrawPoint(dot);
        return;
    }
    // One fill of all the dots: a point apiece costs a path and a stroke.
    wxGraphicsPath path = gc->CreatePath();
    for (const wxPoint& dot : dots) path.AddRectangle(dot.x, dot.y, 1, 1);
    gc->SetPen(*wxTRANSPARENT_PEN);  // a 1-pixel pen would shift the fill by half a pixel
    gc->SetBrush(*wxBLACK_BRUSH);
    gc->FillPath(path);
    dc.SetPen(*wxTRANSPARENT_PEN);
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
        m_text.DrawInRect(dc, TextToWx(piece.text), piece.rect, piece.format, piece.ellipsis, piece.colour);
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
