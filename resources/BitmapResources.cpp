/*
 * Builds the bitmap resources on request: an 8-bit indexed tile generated here, and a 24-bit
 * picture copied from Artwork's splash image. Lookup by id or by name leads to the same builders.
 * DibBitmap::Pixel reads either format back as red, green and blue.
 */
#include "resources/BitmapResources.h"

#include <algorithm>
#include <cctype>

#include "resources/Artwork.h"

namespace zorvex {

namespace {

DibBitmap GridBackground() {
    DibBitmap dib;
    dib.width = 16;
    dib.height = 16;
    dib.bitsPerPixel = 8;
    dib.usedColours = 256;
    for (int i = 0; i < 256; ++i) {
        dib.colourTable.push_back({static_cast<std::uint8_t>((i % 16) * 16 + 8),
                                   static_cast<std::uint8_t>((i / 16) * 16 + 8), std::uint8_t{160}});
        // Pixel i uses table entry i, so each of the 256 pixels has its own entry.
        dib.bits.push_back(static_cast<std::uint8_t>(i));
    }
    return dib;
}

// The splash picture, a 24-bit bitmap without a colour table.
std::optional<DibBitmap> TrueColourBitmap(int id) {
    std::optional<RgbImage> image = LoadBitmapResource(id);
    if (!image) return std::nullopt;
    DibBitmap dib;
    dib.width = image->width;
    dib.height = image->height;
    // The pixels are moved over. bitsPerPixel stays at its default of 24 and the colour table
    // stays empty.
    dib.bits = std::move(image->pixels);
    return dib;
}

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator std::equal returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::array<std::uint8_t, 3> DibBitmap::Pixel(int x, int y) const {
    const size_t at = static_cast<size_t>(y) * width + x;
    // 24-bit pixels take three bytes each, starting at index times three.
    if (bitsPerPixel > 8) return {bits[at * 3], bits[at * 3 + 1], bits[at * 3 + 2]};
    const size_t entry = bits[at];
    // An index past the end of the colour table reads as black.
    return entry < colourTable.size() ? colourTable[entry] : std::array<std::uint8_t, 3>{0, 0, 0};
}

std::optional<DibBitmap> FindBitmapResource(int id) {
    if (id == kIdbGridBackground) return GridBackground();
    if (id == kIdbSplash) return TrueColourBitmap(id);
    return std::nullopt;
}

std::optional<DibBitmap> FindBitmapResource(std::string_view name) {
    // Accepts "#" followed by one to eight digits, which keeps the id within int. For example,
    // "#169" gives 169, the splash bitmap. "#" alone, "#12a" and longer digit runs fall through to
    // the name comparison.
    if (name.size() > 1 && name[0] == '#' &&
        std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; }) && name.size() < 10) {
        int id = 0;
        for (char c : name.substr(1)) id = id * 10 + (c - '0');
        return FindBitmapResource(id);
    }
    // The grid tile is the only bitmap with a name; the splash bitmap is reachable by name only as
    // "#169".
    if (SameName(name, kGridBackgroundName)) return GridBackground();
    return std::nullopt;
}

}  // namespace zorvex
