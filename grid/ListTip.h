// The list tip's geometry, worked out by CGfxListTip::Show.
#pragma once

#include "grid/GridTypes.h"

namespace zorvex {

struct ListTipGeometry {
    GridRect tip;      // the tip's area in its own client coordinates (m_rcTip)
    GridRect display;  // where the text would show, screen coordinates
};

// For a cell at `cellOnScreen`, a text `textWidth` pixels wide and the text
// offset from the cell's left edge.
inline ListTipGeometry ComputeListTip(const GridRect& cellOnScreen, int offset, int textWidth) {
    ListTipGeometry geometry;
    geometry.tip = GridRect{-offset - 1, -1, cellOnScreen.Width() - offset, cellOnScreen.Height() + 1};
    geometry.display = cellOnScreen;
    geometry.display.left += offset;
    geometry.display.right = geometry.display.left + textWidth + 3;
    return geometry;
}

}  // namespace zorvex
