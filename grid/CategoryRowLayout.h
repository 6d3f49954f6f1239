// The layout of a row in category mode: a header row (fill, expand box with
// plus or minus, the bottom line and the header text) or a category's row
// (a normal row whose first column is the gutter).
#pragma once

#include "grid/GfxCategoryManager.h"
#include "grid/RowLayout.h"

namespace zorvex {

// Grey of the gutter's line, the header's line and the box's shadow.
inline constexpr ColorRef kCategoryLineColor = Rgb(128, 128, 128);

// A category's row is laid out as a normal row with `images`; its column 0
// (the gutter) shows no text and no image.
void LayoutCategoryRow(const GridModel& model, const CGfxCategoryManager& categories, int row, int ctrlId,
                       const RowColours& colours, const RowImages& images, ColorRef categoryBk, int clipLeft,
                       int clipRight, RowLayout& layout);

}  // namespace zorvex
