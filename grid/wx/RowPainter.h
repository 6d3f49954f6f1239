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

// The background bitmap blended for highlighted rows, made once per bitmap
// and colour.
class BlendedBackground {
public:
    const wxBitmap& Get(wxImageList& list, ImageBlend blend, ColorRef colour);
    void Reset() { m_bitmap = wxNullBitmap; }

private:
    wxBitmap m_bitmap;
    const wxImageList* m_list = nullptr;
    ImageBlend m_blend = ImageBlend::None;
    ColorRef m_colour = 0;
};

class RowPainter {
public:
    // Sends a preview or post-paint record to the owner; true: the owner
    // painted (only the post-paint answer is used).
    using Request = std::function<bool(CGfxCellPaintInfo*)>;

    RowPainter(CellTextPainter& text, const RowFonts& fonts) : m_text(text), m_fonts(fonts) {}
    // The image lists (and the blended background kept between rows) the
    // layout's image pieces are drawn from.
    RowPainter(CellTextPainter& text, const RowFonts& fonts, const RowImageLists& images, BlendedBackground& blended)
        : m_text(text), m_fonts(fonts), m_images(images), m_blended(&blended) {}
    void Paint(wxDC& dc, const RowLayout& layout, const Request& request);
    // A dotted frame: black dots on `fill`.
    static void DrawFocusFrame(wxDC& dc, const GridRect& rect, ColorRef fill);

private:
    bool SendRequest(wxDC& dc, const RowLayout& layout, int kind, const GridRect& rect, const Request& request);
    void DrawImage(wxDC& dc, const RowPiece& piece);
    wxImageList* ListOf(RowImageSource source) const;

    CellTextPainter& m_text;
    const RowFonts& m_fonts;
    RowImageLists m_images;
    BlendedBackground* m_blended = nullptr;
};

}  // namespace zorvex
