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

// The least contrast at which a text colour still reads on its fill.
inline constexpr double kMinTextContrast = 3.0;

// The relative luminance of an sRGB colour (0 black to 1 white), and the
// contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05): 1 for
// equal colours, 21 for black on white.
double RelativeLuminance(ColorRef colour);
double ContrastRatio(ColorRef a, ColorRef b);

// The colour a text is drawn in on `fill`: its own colour where it contrasts
// with the fill at least kMinTextContrast : 1; below that the one of its own
// colour and `fallback` (the fill's own text colour) that contrasts more
// with the fill, its own colour on a tie.
ColorRef ReadableTextColour(ColorRef own, ColorRef fill, ColorRef fallback);

}  // namespace zorvex
