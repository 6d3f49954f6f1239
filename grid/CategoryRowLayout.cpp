/*
 * Builds the list of drawable pieces for one row in category mode. LayoutCategoryRow looks up the
 * row's item data among the category headers. A header row gets a fresh layout with a background
 * fill, a 12-pixel expand box made of two nested frames, a minus bar (plus a vertical bar when
 * collapsed), a grey bottom line and the header text. Any other row is laid out by LayoutRow, and
 * then its column 0 is cleared and repainted as a gutter. Every piece is appended to the caller's
 * RowLayout. Rectangles are half-open: a one-pixel line at x spans x to x + 1.
 */
#include "grid/CategoryRowLayout.h"

#include <algorithm>

#include "grid/GridModel.h"

namespace zorvex {

namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kSilver = Rgb(192, 192, 192);

// Appends one solid rectangle piece; its right and bottom edges lie outside the filled area.
void Fill(RowLayout& layout, int left, int top, int right, int bottom, ColorRef colour) {
    RowPiece piece;
    piece.rect = {left, top, right, bottom};
    piece.colour = colour;
    layout.pieces.push_back(piece);
}

// A one-pixel frame: `topLeft` along the top and left, `bottomRight` along
// the bottom and right.
void Frame(RowLayout& layout, const GridRect& r, ColorRef topLeft, ColorRef bottomRight) {
    // The top edge stops one pixel short of the right and the left edge one short of the bottom,
    // so the two corners they share with the other edges (top-right and bottom-left) take
    // `bottomRight`.
    Fill(layout, r.left, r.top, r.right - 1, r.top + 1, topLeft);
    Fill(layout, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
    Fill(layout, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
    Fill(layout, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

// A selected row is drawn highlighted only while the list has focus or is styled to show its
// selection always.
bool IsHighlighted(const GridModel& model, int row) {
    return model.GetItemState(row, LVIS_SELECTED) && (model.HasFocus() || model.ShowsSelectionAlways());
}

void LayoutHeaderRow(const GridModel& model, const CGfxCategory& category, int row, const RowColours& colours,
                     ColorRef categoryBk, RowLayout& layout) {
    // The layout is reset first, so no piece or line from a previous row survives.
    layout = RowLayout{};
    layout.row = row;
    GridRect bounds = model.GetItemRect(row);
    // With a full-row background the fill reaches at least the client width; a row wider than the
    // client keeps its own width.
    if (model.GetStyle() & GFXLS_FULLROWBKGND) bounds.right = std::max(bounds.right, model.ClientWidth());
    layout.bounds = bounds;
    bool highlighted = IsHighlighted(model, row);
    layout.rowFill = highlighted ? colours.highlight : categoryBk;
    layout.rowText = highlighted ? colours.highlightText : colours.btnText;
    layout.highlighted = highlighted;
    layout.highlightFill = highlighted ? colours.highlight : 0;
    Fill(layout, bounds.left, bounds.top, bounds.right, bounds.bottom, layout.rowFill);

    int left = bounds.left;
    // Centres the 12-pixel box vertically: a row 20 pixels high gives top = bounds.top + 4.
    int top = bounds.top + (bounds.Height() - 12) / 2;
    // The box spans x from left + 3 to left + 15, twelve pixels square.
    GridRect box{left + 3, top, left + 15, top + 12};
    Frame(layout, box, kWhite, kBlack);
    GridRect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    Frame(layout, inner, kSilver, kCategoryLineColor);
    Fill(layout, inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1, kSilver);
    // With top = bounds.top + 4, the minus bar covers x left+5..left+12 on row top+5, and the plus
    // bar covers column left+8 from top+2 to top+9, crossing it in the middle.
    Fill(layout, left + 5, top + 5, left + 12, top + 6, kBlack);                            // minus
    if (!category.m_bExpanded) Fill(layout, left + 8, top + 2, left + 9, top + 9, kBlack);  // plus

    // When expanded, the bottom line starts 16 pixels in, past the box; when collapsed it runs the
    // full row width.
    int lineLeft = category.m_bExpanded ? bounds.left + 16 : bounds.left;
    Fill(layout, lineLeft, bounds.bottom - 1, bounds.right, bounds.bottom, kCategoryLineColor);

    RowPiece text;
    text.kind = RowPiece::Kind::Text;
    // The header text starts 20 pixels from the row's left edge, clear of the box.
    text.rect = {bounds.left + 20, bounds.top, bounds.right, bounds.bottom};
    text.colour = layout.rowText;
    text.text = category.HeaderText();
    text.format = LVCFMT_LEFT;
    layout.pieces.push_back(text);
}

// A category's row: the normal row, with column 0 turned into the gutter.
void LayoutMemberRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, const RowImages& images,
                     ColorRef categoryBk, int clipLeft, int clipRight, RowLayout& layout) {
    // The row is first laid out as a normal row; preview is then turned off for category rows.
    LayoutRow(model, row, ctrlId, colours, images, clipLeft, clipRight, layout);
    layout.preview = false;
    // With no columns there is no gutter, so the normal layout stands.
    if (model.GetColumnCount() == 0) return;
    // The gutter ends two pixels short of column 0's right edge: a row at x 0 with column 0 18
    // pixels wide gives gutterRight 16.
    int gutterRight = layout.bounds.left + model.GetColumnWidth(0) - 2;
    std::erase_if(layout.pieces, [&](const RowPiece& piece) {
        // Removes text pieces that end within column 0 (up to gutterRight + 2) and every image
        // flagged as first-column.
        return (piece.kind == RowPiece::Kind::Text && piece.rect.right <= gutterRight + 2) ||
               (piece.kind == RowPiece::Kind::Image && piece.firstColumn);
    });
    // Removes the one-pixel vertical grid lines that fall inside column 0.
    std::erase_if(layout.lines,
                  [&](const GridRect& line) { return line.Width() == 1 && line.right <= gutterRight + 2; });
    // The gutter is filled from x 0, and its last pixel column gets the grey line.
    Fill(layout, 0, layout.bounds.top, gutterRight, layout.bounds.bottom, categoryBk);
    Fill(layout, gutterRight - 1, layout.bounds.top, gutterRight, layout.bounds.bottom, kCategoryLineColor);
    // Pushes the focus rectangle right so that it does not cover the gutter.
    layout.focusRect.left = std::max(layout.focusRect.left, gutterRight);
}

}  // namespace

void LayoutCategoryRow(const GridModel& model, const CGfxCategoryManager& categories, int row, int ctrlId,
                       const RowColours& colours, const RowImages& images, ColorRef categoryBk, int clipLeft,
                       int clipRight, RowLayout& layout) {
    // IsCategoryItem returns the header's category index, or -1 for any other row.
    int category = categories.IsCategoryItem(model.GetItemData(row));
    if (category >= 0) {
        LayoutHeaderRow(model, categories.GetCategory(category), row, colours, categoryBk, layout);
    } else {
        LayoutMemberRow(model, row, ctrlId, colours, images, categoryBk, clipLeft, clipRight, layout);
    }
}

}  // namespace zorvex
