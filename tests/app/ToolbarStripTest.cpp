// The toolbar strip is well-formed data: one image per toolbar button, every
// row as wide as the header says, every pixel a declared colour.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "resources/MainMenu.h"
#include "resources/ToolbarStrip.h"

using namespace zorvex;

TEST(ToolbarStrip, HoldsOneImagePerButtonInDeclaredColours) {
    const auto xpm = ToolbarStripXpm();
    ASSERT_FALSE(xpm.empty());
    int width = 0, height = 0, colours = 0, perPixel = 0;
    std::istringstream header(xpm[0]);
    // The first XPM line holds the width, the height, the colour count and the characters per
    // pixel.
    header >> width >> height >> colours >> perPixel;
    int buttons = 0;
    for (int command : ToolbarButtons()) buttons += command != 0;
    // The strip holds the button images side by side, one kToolbarImageWidth slot for each
    // non-zero ToolbarButtons entry.
    EXPECT_EQ(width, buttons * kToolbarImageWidth);
    EXPECT_EQ(height, kToolbarImageHeight);
    ASSERT_EQ(perPixel, 2);
    // The XPM has one header line, then one line per colour, then one line per pixel row.
    ASSERT_EQ(xpm.size(), static_cast<std::size_t>(1 + colours + height));

    std::set<std::string> codes;
    // A colour line's first two characters are its code; gathering the codes in a set makes any
    // duplicate show up as a smaller count.
    for (int i = 1; i <= colours; ++i) codes.insert(std::string(xpm[i]).substr(0, 2));
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(colours));
    EXPECT_TRUE(codes.count("  ")) << "a transparent colour";
    for (int y = 0; y < height; ++y) {
        const std::string row = xpm[1 + colours + y];
        // At two characters per pixel, each row is 2 * width long.
        ASSERT_EQ(row.size(), static_cast<std::size_t>(width * 2)) << "row " << y;
        for (int x = 0; x < width; ++x) ASSERT_TRUE(codes.count(row.substr(x * 2, 2))) << x << "," << y;
    }
}
