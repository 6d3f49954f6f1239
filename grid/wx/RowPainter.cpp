/*
 * Paints a row layout's pieces in order onto a wx device context: fills, images from one of four
 * image lists, text through the shared CellTextPainter, and runs of background-tile pieces drawn
 * together from a cached block. After the pieces it may ask the owner to paint a preview area and
 * then the whole row. It then draws grid lines and the optional focus frame, and finally restores
 * the normal font and row text colour on the DC. BackgroundTiles caches one plain and one blended
 * block so that successive rows reuse the same bitmap, and OverlayImageList maps overlay numbers
 * to images of its own list.
 */
#include "grid/wx/RowPainter.h"

#include <algorithm>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "grid/wx/GridText.h"

namespace zorvex {

namespace {

// A transparent pen leaves the fill exactly the rectangle's size, with no outline.
void FillRect(wxDC& dc, const GridRect& rect, ColorRef colour) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(colour)));
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

// Draws the part of `bitmap` (placed at `at`) that lies in `visible`.
void DrawPart(wxDC& dc, const wxBitmap& bitmap, const wxPoint& at, const wxRect& visible) {
    // A bitmap wholly inside `visible` is drawn as it is. Otherwise the overlap is cut out in
    // bitmap coordinates (part's position minus `at`) and placed at part's position. For example,
    // a 16x16 bitmap at (10,10) with `visible` starting at x=14 gives a sub-bitmap offset (4,0),
    // 12 wide, drawn at (14,10).
    const wxRect whole(at, bitmap.GetSize());
    const wxRect part = whole.Intersect(visible);
    if (part.IsEmpty()) return;
    if (part == whole) {
        dc.DrawBitmap(bitmap, at, true);
        return;
    }
    dc.DrawBitmap(bitmap.GetSubBitmap(wxRect(part.GetPosition() - at, part.GetSize())), part.GetPosition(), true);
}

}  // namespace

bool OverlayImageList::SetOverlayImage(int image, int overlay) {
    // Setting an overlay again replaces its earlier image.
    if (overlay < 1 || overlay > 15 || image < 0 || image >= GetImageCount()) return false;
    m_overlays[overlay] = image;
    return true;
}

int OverlayImageList::OverlayImage(int overlay) const {
    auto found = m_overlays.find(overlay);
    // An overlay that was never set, 0 included, gives -1.
    return found == m_overlays.end() ? -1 : found->second;
}

wxBitmap BlendBitmap(const wxBitmap& bitmap, ColorRef colour, int percent) {
    wxImage image = bitmap.ConvertToImage();
    // Transparency as alpha, so that a blended pixel cannot take the mask's
    // colour by chance.
    if (image.HasMask()) image.InitAlpha();
    // The mix channels are in R,G,B order, as the image data holds three bytes per pixel, so i % 3
    // picks the matching channel. Alpha lies outside this array and is left unchanged.
    const unsigned mix[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    unsigned char* data = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < pixels * 3; ++i) {
        data[i] = static_cast<unsigned char>(BlendChannel(data[i], mix[i % 3], percent));
    }
    return wxBitmap(image);
}

const wxBitmap& BackgroundTiles::Get(wxImageList& list, ImageBlend blend, ColorRef colour) {
    // The plain and blended blocks have separate slots. A hit needs the same list, blend and
    // colour; anything else rebuilds that slot.
    Block& block = blend == ImageBlend::None ? m_plain : m_blended;
    if (block.bitmap.IsOk() && block.list == &list && block.blend == blend && block.colour == colour) {
        return block.bitmap;
    }
    // Only the list's first image serves as the tile.
    wxBitmap tile = list.GetBitmap(0);
    if (blend != ImageBlend::None) tile = BlendBitmap(tile, colour, PercentOf(blend));
    const int width = tile.GetWidth(), height = tile.GetHeight();
    // Rounding-up division gives enough copies to reach at least 256 pixels each way. For example,
    // a 48-pixel tile gives (256+47)/48 = 6 across, a 288-pixel block. The tiles are drawn without
    // their mask into a 24-bit bitmap, so the block is opaque.
    const int across = (256 + width - 1) / width, down = (256 + height - 1) / height;
    block.bitmap = wxBitmap(width * across, height * down, 24);
    {
        // The memory DC is scoped so that it lets go of the bitmap before the block is recorded
        // and returned.
        wxMemoryDC dc(block.bitmap);
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) dc.DrawBitmap(tile, x * width, y * height, false);
        }
    }
    block.list = &list;
    block.blend = blend;
    block.colour = colour;
    return block.bitmap;
}

const wxFont& RowFonts::Of(CellFont font, const wxFont* record) const {
    switch (font) {
    // A Record font falls back to the normal font when the piece carries none; Normal and any
    // unlisted value also give the normal font.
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
    // An outline in the fill colour first covers whatever lay on the frame's pixels.
    dc.SetPen(wxPen(ToWxColour(fill)));
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    // These are the last column and row the outline covered. With left 0 and right 10, the top and
    // bottom dots fall at x 0, 2, … 8, and the right-hand column is x 9.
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
    // A DC without a graphics context gets one DrawPoint per dot with a black pen.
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
    // The DC is left with a transparent pen.
    dc.SetPen(*wxTRANSPARENT_PEN);
}

bool RowPainter::SendRequest(wxDC& dc, const RowLayout& layout, int kind, const GridRect& rect,
                             const Request& request) {
    // The record names the control, row, column and item data; the owner paints through m_pDC
    // within m_rect.
    CGfxCellInfo record;
    record.m_nKind = kind;
    record.m_nCtrlId = layout.ctrlId;
    record.m_nItem = layout.row;
    record.m_nColumn = layout.recordColumn;
    record.m_lParam = layout.itemData;
    CGfxCellPaintInfo paint(record);
    paint.m_pDC = &dc;
    paint.m_rect = {rect.left, rect.top, rect.right, rect.bottom};
    // The normal font and the row's text colour are set first, so the owner starts from the row's
    // defaults.
    m_text.SetFont(dc, m_fonts.normal);
    dc.SetTextForeground(ToWxColour(layout.rowText));
    // With no request function the answer is false.
    bool answer = request ? request(&paint) : false;
    m_text.Reset();  // the owner may have changed the device context
    return answer;
}

wxImageList* RowPainter::ListOf(RowImageSource source) const {
    switch (source) {
    case RowImageSource::Background: return m_images.background;
    case RowImageSource::State: return m_images.state;
    case RowImageSource::Small: return m_images.smallIcons;
    case RowImageSource::Cell: return m_images.cell;
    }
    return nullptr;
}

size_t RowPainter::DrawTiles(wxDC& dc, const std::vector<RowPiece>& pieces, size_t first) {
    const RowPiece& head = pieces[first];
    // A run continues while pieces are background images with the same blend, colour and clip as
    // the first. Their rectangles are unioned into one covered area.
    auto sameKind = [&head](const RowPiece& piece) {
        return piece.kind == RowPiece::Kind::Image && piece.source == RowImageSource::Background &&
               piece.blend == head.blend && piece.colour == head.colour && piece.clip == head.clip;
    };
    size_t last = first;
    wxRect covered;
    for (; last < pieces.size() && sameKind(pieces[last]); ++last) covered.Union(ToWxRect(pieces[last].rect));
    wxImageList* list = m_images.background;
    // Without a background list or image, the run is still consumed, so Paint moves past all its
    // pieces.
    if (!list || list->GetImageCount() < 1) return last;
    if (!head.clip.IsEmpty()) covered.Intersect(ToWxRect(head.clip));
    if (covered.IsEmpty()) return last;
    BackgroundTiles local;
    // Without a shared cache, a local one builds the block for this call only.
    const wxBitmap& block = (m_tiles ? *m_tiles : local).Get(*list, head.blend, head.colour);
    // Blocks are whole tiles: laid from the first (top-left) tile on, they
    // keep every tile's place.
    for (int y = head.rect.top; y < covered.GetBottom() + 1; y += block.GetHeight()) {
        for (int x = head.rect.left; x < covered.GetRight() + 1; x += block.GetWidth()) {
            DrawPart(dc, block, wxPoint(x, y), covered);
        }
    }
    return last;
}

void RowPainter::DrawImage(wxDC& dc, const RowPiece& piece) {
    wxImageList* list = ListOf(piece.source);
    // A missing list or an index outside the list draws nothing.
    if (!list || piece.index < 0 || piece.index >= list->GetImageCount()) return;
    wxRect visible = ToWxRect(piece.rect);
    if (!piece.clip.IsEmpty()) visible.Intersect(ToWxRect(piece.clip));
    if (visible.IsEmpty()) return;
    const wxPoint at(piece.rect.left, piece.rect.top);
    const int percent = PercentOf(piece.blend);
    auto draw = [&](int index) {
        // A positive percentage blends a fresh copy of the bitmap on every draw, the overlay
        // included.
        if (percent > 0) {
            DrawPart(dc, BlendBitmap(list->GetBitmap(index), piece.colour, percent), at, visible);
        } else {
            DrawPart(dc, list->GetBitmap(index), at, visible);
        }
    };
    draw(piece.index);
    // Only an OverlayImageList has overlays, and a piece overlay of 0 means none.
    auto* overlays = dynamic_cast<OverlayImageList*>(list);
    const int overlay = overlays && piece.overlay ? overlays->OverlayImage(piece.overlay) : -1;
    if (overlay >= 0) draw(overlay);
}

void RowPainter::Paint(wxDC& dc, const RowLayout& layout, const Request& request) {
    // The index advances inside the loop: DrawTiles returns the index just past its run, and every
    // other piece steps by one.
    for (size_t i = 0; i < layout.pieces.size();) {
        const RowPiece& piece = layout.pieces[i];
        if (piece.kind == RowPiece::Kind::Image && piece.source == RowImageSource::Background) {
            i = DrawTiles(dc, layout.pieces, i);
            continue;
        }
        ++i;
        if (piece.kind == RowPiece::Kind::Fill) {
            FillRect(dc, piece.rect, piece.colour);
            continue;
        }
        if (piece.kind == RowPiece::Kind::Image) {
            DrawImage(dc, piece);
            continue;
        }
        // Any piece that is neither a fill nor an image is drawn as text.
        m_text.SetFont(dc, m_fonts.Of(piece.font, piece.recordFont));
        m_text.DrawInRect(dc, TextToWx(piece.text), piece.rect, piece.format, piece.ellipsis, piece.colour);
    }
    // The preview's answer is ignored.
    if (layout.preview) SendRequest(dc, layout, GFXCELL_PREVIEW, layout.previewRect, request);
    bool ownerPainted = false;
    if (layout.rowPostPaint) ownerPainted = SendRequest(dc, layout, GFXCELL_ROWPAINT, layout.bounds, request);
    // An owner that painted the row suppresses only the horizontal line; the lines in layout.lines
    // are still drawn.
    const bool horzLine = layout.horzLine && !ownerPainted;
    if (!layout.lines.empty() || horzLine) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(kGridLineColor)));
        // Grid lines are filled rectangles in the grid-line colour, not pen strokes.
        for (const GridRect& line : layout.lines) dc.DrawRectangle(line.left, line.top, line.Width(), line.Height());
        if (horzLine) {
            const GridRect& line = layout.horzLineRect;
            dc.DrawRectangle(line.left, line.top, line.Width(), line.Height());
        }
    }
    // The focus frame comes after the lines, so its dots lie over them.
    if (layout.focusFrame) DrawFocusFrame(dc, layout.focusRect, layout.rowFill);
    m_text.SetFont(dc, m_fonts.normal);
    dc.SetTextForeground(ToWxColour(layout.rowText));
}

}  // namespace zorvex
