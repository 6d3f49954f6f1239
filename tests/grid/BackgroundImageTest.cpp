/*
 * Checks that bitmap resources are found by numeric id or by name, and how a grid background
 * palette is built from a bitmap's colours. The palette copies an indexed bitmap's colour table,
 * limited by its used-colour count, and uses a 256-entry halftone palette for a true-colour
 * bitmap. Both tests use the grid background tile and the splash bitmap.
 */
#include <gtest/gtest.h>

#include "grid/BackgroundImage.h"
#include "resources/Artwork.h"
#include "resources/BitmapResources.h"

using zorvex::DibBitmap;
using zorvex::FindBitmapResource;
using zorvex::PaletteEntry;

namespace {

TEST(BitmapResources, FoundByIdOrByName) {
    std::optional<DibBitmap> tile = FindBitmapResource(zorvex::kIdbGridBackground);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width, 16);
    EXPECT_EQ(tile->height, 16);
    EXPECT_EQ(tile->bitsPerPixel, 8);
    // Every pixel its own colour: (x, y) is entry y * 16 + x.
    EXPECT_EQ(tile->Pixel(0, 0), (std::array<uint8_t, 3>{8, 8, 160}));
    // The pixel at (15, 2) is entry 2 * 16 + 15 = 47.
    EXPECT_EQ(tile->Pixel(15, 2), (std::array<uint8_t, 3>{248, 40, 160}));

    // Names match regardless of case. A "#" followed by decimal digits looks up by number.
    for (const char* name : {"GRIDBACKGROUND", "gridBackground", "#311"}) EXPECT_TRUE(FindBitmapResource(name)) << name;
    // Rejected: an empty name, a bare "#", a trailing non-digit, an over-long number, and digits
    // without the "#".
    for (const char* name : {"", "#", "#31x", "GRIDBACKGROUND2", "#99999999999", "311"}) {
        EXPECT_FALSE(FindBitmapResource(name)) << name;
    }
    EXPECT_FALSE(FindBitmapResource(312));
    std::optional<DibBitmap> splash = FindBitmapResource(zorvex::kIdbSplash);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->bitsPerPixel, 24);
    // The 24-bit splash bitmap has no colour table, which is what sends it to the halftone path
    // below.
    EXPECT_TRUE(splash->colourTable.empty());
}

TEST(BackgroundPalette, ColourTableUpTo256ColoursElseHalftone) {
    // The tile's 256 colours: its colour table, entry for entry, flags 0.
    zorvex::BackgroundPalette palette = zorvex::MakeBackgroundPalette(*FindBitmapResource(zorvex::kIdbGridBackground));
    EXPECT_EQ(palette.version, 0x300);
    EXPECT_FALSE(palette.halftone);
    ASSERT_EQ(palette.entries.size(), 256u);
    EXPECT_EQ(palette.entries[0], (PaletteEntry{8, 8, 160, 0}));
    EXPECT_EQ(palette.entries[255], (PaletteEntry{248, 248, 160, 0}));

    // The used-colour count, else 2 ^ bits per pixel, picks the entries.
    DibBitmap indexed;
    indexed.width = indexed.height = 1;
    indexed.bitsPerPixel = 4;
    indexed.bits = {0};
    for (uint8_t i = 0; i < 16; ++i) indexed.colourTable.push_back({i, i, i});
    // No used-colour count is set, so 4 bits per pixel gives 2 ^ 4 = 16 colours.
    EXPECT_EQ(zorvex::BitmapColourCount(indexed), 16);
    EXPECT_EQ(zorvex::MakeBackgroundPalette(indexed).entries.size(), 16u);
    indexed.usedColours = 3;
    EXPECT_EQ(zorvex::MakeBackgroundPalette(indexed).entries.size(), 3u);
    // A count above the table's 16 entries is limited to the table size.
    indexed.usedColours = 40;  // more than the table holds
    EXPECT_EQ(zorvex::MakeBackgroundPalette(indexed).entries.size(), 16u);

    // A true-colour bitmap: the halftone palette of 256 colours.
    palette = zorvex::MakeBackgroundPalette(*FindBitmapResource(zorvex::kIdbSplash));
    EXPECT_TRUE(palette.halftone);
    EXPECT_EQ(palette.entries.size(), 256u);
    EXPECT_EQ(palette.entries.front(), (PaletteEntry{0, 0, 0, 0}));
    // The halftone palette runs from black to white.
    EXPECT_EQ(palette.entries.back(), (PaletteEntry{255, 255, 255, 0}));
}

}  // namespace
