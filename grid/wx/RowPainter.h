// Draws a row's layout (grid/RowLayout.h) on any device context: a window's
// paint, a bitmap or a printer page.
#pragma once

#include <functional>

#include <map>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/imaglist.h>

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

// An image list whose images can carry overlays: overlay n (1-15) is one of
// its images, drawn over an image shown with that overlay.
class OverlayImageList : public wxImageList {
public:
    using wxImageList::wxImageList;
    // Makes image `image` overlay `overlay`; false for an overlay outside
    // 1-15 or an image the list does not have.
    bool SetOverlayImage(int image, int overlay);
    // The image of `overlay`, or -1.
    int OverlayImage(int overlay) const;

private:
    std::map<int, int> m_overlays;
};

// The images a row's layout names (none owned; nullptr: the list has none).
struct RowImageLists {
    wxImageList* background = nullptr;  // the background bitmap as a one-image list
    wxImageList* state = nullptr;
    wxImageList* smallIcons = nullptr;
    wxImageList* cell = nullptr;
};

// A copy of `bitmap` with every pixel `percent` % `colour`; transparent
// pixels stay transparent.
wxBitmap BlendBitmap(const wxBitmap& bitmap, ColorRef colour, int percent);

// The background bitmap repeated to a block of at least 256 x 256 pixels,
// as it is and blended for highlighted rows, each made once per bitmap and
// colour: a row's tiles are drawn a block at a time.
class BackgroundTiles {
public:
    const wxBitmap& Get(wxImageList& list, ImageBlend blend, ColorRef colour);
    void Reset() { m_plain = m_blended = Block{}; }

private:
    struct Block {
        wxBitmap bitmap;
        const wxImageList* list = nullptr;
        ColorRef colour = 0;
        ImageBlend blend = ImageBlend::None;
    };
    Block m_plain;
    Block m_blended;
};

class RowPainter {
public:
    // Sends a preview or post-paint record to the owner; true: the owner
    // painted (only the post-paint answer is used).
    using Request = std::function<bool(CGfxCellPaintInfo*)>;

    RowPainter(CellTextPainter& text, const RowFonts& fonts) : m_text(text), m_fonts(fonts) {}
    // The image lists (and the background blocks kept between rows) the
    // layout's image pieces are drawn from.
    RowPainter(CellTextPainter& text, const RowFonts& fonts, const RowImageLists& images, BackgroundTiles& tiles)
        : m_text(text), m_fonts(fonts), m_images(images), m_tiles(&tiles) {}
    void Paint(wxDC& dc, const RowLayout& layout, const Request& request);
    // A dotted frame: black dots on `fill`.
    static void DrawFocusFrame(wxDC& dc, const GridRect& rect, ColorRef fill);

private:
    bool SendRequest(wxDC& dc, const RowLayout& layout, int kind, const GridRect& rect, const Request& request);
    void DrawImage(wxDC& dc, const RowPiece& piece);
    // Draws the background tiles [first, last) of one kind; returns last.
    size_t DrawTiles(wxDC& dc, const std::vector<RowPiece>& pieces, size_t first);
    wxImageList* ListOf(RowImageSource source) const;

    CellTextPainter& m_text;
    const RowFonts& m_fonts;
    RowImageLists m_images;
    BackgroundTiles* m_tiles = nullptr;
};

}  // namespace zorvex
