// The program's bitmap resources as device-independent bitmaps: width,
// height, bits per pixel, the colour table of an indexed bitmap and its
// pixels. A bitmap is found by its numeric id or by its name (case does not
// matter; "#<id>" names an id), as resources of a module are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvex {

// The list-background tile for tests and samples: 16 x 16 pixels, 8 bits
// per pixel, a 256-entry colour table (pixel (x, y) has entry y * 16 + x:
// red x * 16 + 8, green y * 16 + 8, blue 160), so every pixel of a tile has
// a colour of its own.
inline constexpr int kIdbGridBackground = 311;
inline constexpr std::string_view kGridBackgroundName = "GRIDBACKGROUND";

struct DibBitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;                                 // 8 or less: `bits` hold colour table indices
    int usedColours = 0;                                   // the header's used-colour count (0: 2 ^ bits per pixel)
    std::vector<std::array<std::uint8_t, 3>> colourTable;  // red, green, blue
    // Rows top to bottom: one index per pixel (indexed), or red, green, blue.
    std::vector<std::uint8_t> bits;

    // The colour of pixel (x, y) as red, green, blue.
    std::array<std::uint8_t, 3> Pixel(int x, int y) const;
};

std::optional<DibBitmap> FindBitmapResource(int id);
std::optional<DibBitmap> FindBitmapResource(std::string_view name);

}  // namespace zorvex
