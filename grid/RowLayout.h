// The plain layout of one grid row: every fill, text, grid line, request and
// the focus frame the row's painting consists of, with their rectangles,
// colours and fonts worked out. A painter (grid/wx/RowPainter.h) draws it on
// any device context; tests read it as data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/GfxCellInfo.h"
#include "grid/GridTypes.h"

namespace zorvex {

class GridModel;

// The colours a row is painted with (the system's and the list's).
struct RowColours {
    ColorRef highlight = 0;      // fill of highlighted rows (the list's m_crHighlight)
    ColorRef textBk = 0;         // fill of other rows and of the current cell (m_crTextBk)
    ColorRef highlightText = 0;  // text of highlighted rows
    ColorRef btnText = 0;        // every other text
    ColorRef bk = 0;             // the list's background (m_crBk): image colour of cut rows
};

// The size of one image list's images; `present` false: the list has none.
struct ImageListSize {
    bool present = false;
    int width = 0;
    int height = 0;
};

// What the list draws images with: the background bitmap (m_sizeBk), whether
// highlighted rows show it blended, and its state, small and cell image lists.
struct RowImages {
    ImageListSize background;
    ColorRef backgroundMean = 0;  // the background bitmap's average colour
    bool blendSelection = true;   // m_bBlendSelection
    ImageListSize state;          // its width is m_nStateImageWidth
    ImageListSize smallIcons;
    ImageListSize cell;  // m_pCellImageList
};

// Where an image piece's image comes from.
enum class RowImageSource { Background, State, Small, Cell };
// How an image is mixed with the piece's colour: not at all, a quarter or
// half of each pixel's colour.
enum class ImageBlend { None, Blend25, Blend50 };
// The percentage of the colour in a pixel blended with `blend` (0 for None).
int PercentOf(ImageBlend blend);
// A colour channel `value` with `percent` % of `mix`, as a blend mixes
// every pixel; and a whole colour mixed so.
unsigned BlendChannel(unsigned value, unsigned mix, int percent);
ColorRef Blend(ColorRef colour, ColorRef mix, int percent);

// A fill, a text or an image, painted in the order of the layout.
struct RowPiece {
    enum class Kind { Fill, Text, Image };
    Kind kind = Kind::Fill;
    // The fill, the rectangle the text is aligned in, or the image's place:
    // its top-left corner and the extent drawn of it (an image is cut, never
    // stretched).
    GridRect rect;
    ColorRef colour = 0;  // fill colour, text colour, or the colour an image is blended with
    // Texts only.
    std::string text;
    int format = 0;         // LVCFMT_* alignment
    bool ellipsis = false;  // cut with "..." when too wide
    CellFont font = CellFont::Normal;
    const wxFont* recordFont = nullptr;  // CellFont::Record: the owner's font
    // Images only. Images are drawn transparently; an index outside the
    // list draws nothing.
    RowImageSource source = RowImageSource::Background;
    int index = 0;
    int overlay = 0;  // overlay image (1-15) drawn over it; 0 none
    ImageBlend blend = ImageBlend::None;
    GridRect clip;             // background tiles: the area they are cut to
    bool firstColumn = false;  // an image of column position 0 (state, small or cell image)
};

struct RowLayout {
    int row = -1;
    GridRect bounds;       // the row without its preview strip
    ColorRef rowText = 0;  // the row's text colour
    ColorRef rowFill = 0;  // the row's fill
    // Highlighted (selected and shown, or drop-highlighted), and what its
    // texts then stand on: the highlight, or the background bitmap's average
    // colour blended with it. Owner colours are judged on it.
    bool highlighted = false;
    ColorRef highlightFill = 0;
    // The column id of the row's current cell, -1 none. Its texts stand on
    // the row's own fill (RowColours::textBk), not the highlight.
    int currentCellColumn = -1;
    std::vector<RowPiece> pieces;
    // The preview strip's request (after the pieces); its rectangle is
    // filled (a piece) and gets a bottom line (in `lines`) as well.
    bool preview = false;
    GridRect previewRect;
    // The row post-paint request, and the horizontal grid line drawn unless
    // the owner answers that it painted the row.
    bool rowPostPaint = false;
    bool horzLine = false;
    GridRect horzLineRect;
    // Grid lines (kGridLineColor), drawn after the requests.
    std::vector<GridRect> lines;
    // The focused row's dotted frame, drawn last, on `rowFill`.
    bool focusFrame = false;
    GridRect focusRect;
    // What the preview and post-paint records copy: the row's record with
    // the id of the last column whose format was asked.
    int ctrlId = -1;
    intptr_t itemData = 0;
    int recordColumn = -1;
};

// Lays out `row` of `model` for a paint clipped to [clipLeft, clipRight)
// horizontally; asks the owner for cell texts and formats as a paint does.
// `ctrlId` is the id the list reports in cell-information records.
//
// With a background bitmap its tiles lie under the row, starting at row 0's
// top-left corner (so the bitmap scrolls with the rows), across the client
// width and, for the last row, down to the client area's bottom; only tiles
// within the clip are listed. A highlighted row then shows the bitmap
// blended with the highlight (RowImages::blendSelection), others show it
// as it is.
//
// On a highlighted row a text keeps the owner's colour where that contrasts
// enough with the highlight fill under it (the highlight, or the bitmap's
// average colour blended with it); else it takes the more readable of the
// owner's colour and the highlight text colour (ReadableTextColour). The
// current cell is not highlighted and keeps every colour.
void LayoutRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, const RowImages& images,
               int clipLeft, int clipRight, RowLayout& layout);
RowLayout LayoutRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, int clipLeft, int clipRight,
                    const RowImages& images = {});

}  // namespace zorvex
