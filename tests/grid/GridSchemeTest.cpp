#include <gtest/gtest.h>

#include "grid/GridScheme.h"

using zorvex::ColorRef;
using zorvex::Rgb;

namespace {

constexpr ColorRef kGtkSelection = Rgb(0x35, 0x84, 0xE4);
constexpr ColorRef kTealText = Rgb(0, 150, 150);
constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kBlack = Rgb(0, 0, 0);
// The GTK selection blended 25 % into a white background bitmap: white text
// reads 1.34:1 on it.
constexpr ColorRef kBlendedLight = Rgb(205, 224, 248);

// The own colour wherever it reads (3:1); below that the more readable of
// the own colour and the fallback.
TEST(TextContrast, OwnColourWhereItReadsElseTheMoreReadable) {
    struct Case {
        const char* what;
        ColorRef own, fill, fallback;
        double ratio;  // the contrast of own and fill, to three places
        ColorRef drawn;
    };
    // clang-format off
    const Case cases[] = {
        {"teal on the GTK selection blue", kTealText, kGtkSelection, kWhite, 1.041, kWhite},
        {"the highlight text on it", kWhite, kGtkSelection, kWhite, 3.769, kWhite},
        {"teal on the classic navy", kTealText, Rgb(0, 0, 128), kWhite, 4.424, kTealText},
        {"dark text on a light highlight", Rgb(0, 0, 128), Rgb(200, 220, 255), kBlack, 11.540, Rgb(0, 0, 128)},
        {"black on white", kBlack, kWhite, kTealText, 21.0, kBlack},
        {"a colour on itself", kTealText, kTealText, kBlack, 1.0, kBlack},
        {"grey 148 on white: just above 3", Rgb(148, 148, 148), kWhite, kBlack, 3.033, Rgb(148, 148, 148)},
        {"grey 149 on white: just below 3", Rgb(149, 149, 149), kWhite, kBlack, 2.995, kBlack},
        {"teal on the blue blended into white: below 3, yet better than white", kTealText, kBlendedLight, kWhite, 2.691, kTealText},
        {"light grey on white: the fallback, also below 3, reads better", Rgb(200, 200, 200), kWhite, Rgb(149, 149, 149), 1.673, Rgb(149, 149, 149)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(zorvex::ContrastRatio(c.own, c.fill), c.ratio, 0.0005);
        EXPECT_DOUBLE_EQ(zorvex::ContrastRatio(c.own, c.fill), zorvex::ContrastRatio(c.fill, c.own));
        EXPECT_EQ(zorvex::ReadableTextColour(c.own, c.fill, c.fallback), c.drawn);
    }
}

}  // namespace
