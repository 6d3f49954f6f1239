// The list's background bitmap without a display: its number of colours and
// the palette it is shown with on a palette display (the bitmap's own colour
// table up to 256 colours, else a halftone palette).
#pragma once

#include <cstdint>
#include <vector>

#include "resources/BitmapResources.h"

namespace zorvex {

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    bool operator==(const PaletteEntry&) const = default;
};

struct BackgroundPalette {
    std::uint16_t version = 0x300;
    bool halftone = false;
    std::vector<PaletteEntry> entries;
};

// The header's used-colour count, or 2 to the power of the bits per pixel
// when that count is 0.
std::int64_t BitmapColourCount(const DibBitmap& dib);

// The palette of `dib`: from its colour table when it has at most 256
// colours, else the halftone palette.
BackgroundPalette MakeBackgroundPalette(const DibBitmap& dib);

// A halftone palette of 256 colours: the 20 fixed system colours, a 6 x 6 x 6
// colour cube and 20 greys.
BackgroundPalette HalftonePalette();

}  // namespace zorvex
