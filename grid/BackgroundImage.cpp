/*
 * Computes a bitmap's colour count and the palette to show it with: up to 256 colours take the
 * bitmap's own colour table, more take a fixed halftone palette.
 */
#include "grid/BackgroundImage.h"

#include <algorithm>

namespace zorvex {

namespace {

// clang-format off
constexpr PaletteEntry kSystemColours[20] = {
    {0, 0, 0, 0}, {128, 0, 0, 0}, {0, 128, 0, 0}, {128, 128, 0, 0}, {0, 0, 128, 0},
    {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0}, {0, 255, 0, 0},
    {255, 255, 0, 0}, {0, 0, 255, 0}, {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0},
};
// clang-format on

}  // namespace

std::int64_t BitmapColourCount(const DibBitmap& dib) {
    if (dib.usedColours > 0) return dib.usedColours;
    // The clamp keeps the shift defined: 8 bits give 256 colours, 24 bits give 16777216, which
    // gets the halftone palette.
    return std::int64_t{1} << std::clamp(dib.bitsPerPixel, 0, 32);
}

BackgroundPalette MakeBackgroundPalette(const DibBitmap& dib) {
    const std::int64_t colours = BitmapColourCount(dib);
    if (colours > 256) return HalftonePalette();
    BackgroundPalette palette;
    // A table shorter than the count limits the palette: 256 colours with 16 entries give 16.
    const size_t count = std::min(static_cast<size_t>(colours), dib.colourTable.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& rgb = dib.colourTable[i];
        palette.entries.push_back({rgb[0], rgb[1], rgb[2], 0});
    }
    return palette;
}

BackgroundPalette HalftonePalette() {
    BackgroundPalette palette;
    palette.halftone = true;
    // Order: first 10 system colours, 216 cube colours, 20 greys, last 10 system colours, 256 in
    // all.
    palette.entries.assign(kSystemColours, kSystemColours + 10);
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette.entries.push_back({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                                           static_cast<std::uint8_t>(b * 51), 0});
            }
        }
    }
    for (int i = 0; i < 20; ++i) {
        // Greys 6 to 234 in steps of 12.
        const auto level = static_cast<std::uint8_t>(6 + i * 12);
        palette.entries.push_back({level, level, level, 0});
    }
    palette.entries.insert(palette.entries.end(), kSystemColours + 10, kSystemColours + 20);
    return palette;
}

}  // namespace zorvex
