// The system colours a grid paints with. The window takes them from the
// desktop; tests give a fixed scheme so that pixels are predictable.
#pragma once

#include "grid/GfxDefs.h"

namespace zorvex {

struct GridScheme {
    ColorRef window = Rgb(255, 255, 255);
    ColorRef windowText = Rgb(0, 0, 0);
    ColorRef highlight = Rgb(0, 0, 128);
    ColorRef highlightText = Rgb(255, 255, 255);
    ColorRef btnFace = Rgb(192, 192, 192);
    ColorRef btnText = Rgb(0, 0, 0);
    ColorRef btnHighlight = Rgb(255, 255, 255);
    ColorRef btnShadow = Rgb(128, 128, 128);

    // The classic desktop colours, independent of the theme.
    static GridScheme Fixed() { return GridScheme{}; }
};

}  // namespace zorvex
