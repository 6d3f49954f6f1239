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
};

// A fill or a text, painted in the order of the layout.
struct RowPiece {
    enum class Kind { Fill, Text };
    Kind kind = Kind::Fill;
    GridRect rect;        // the fill, or the rectangle the text is aligned in
    ColorRef colour = 0;  // fill colour or text colour
    // Texts only.
    std::string text;
    int format = 0;         // LVCFMT_* alignment
    bool ellipsis = false;  // cut with "..." when too wide
    CellFont font = CellFont::Normal;
    const wxFont* recordFont = nullptr;  // CellFont::Record: the owner's font
};

struct RowLayout {
    int row = -1;
    GridRect bounds;       // the row without its preview strip
    ColorRef rowText = 0;  // the row's text colour
    ColorRef rowFill = 0;  // the row's fill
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
void LayoutRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, int clipLeft, int clipRight,
               RowLayout& layout);
RowLayout LayoutRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, int clipLeft,
                    int clipRight);

}  // namespace zorvex
