#include <gtest/gtest.h>

#include "platform/PrintFit.h"

using namespace zorvex;

namespace {

// Content goes to the box's top-left corner at its own size when it fits,
// and shrinks the same in both directions until its overrun side meets the
// box's, never beyond the box and never enlarged.
TEST(PrintFit, ContentKeepsItsSizeOrShrinksUniformlyIntoTheBox) {
    struct Case {
        const char* what;
        PrintBox content;
        PrintBox box;
        double scale;
    } cases[] = {
        {"fits", {0, 0, 100, 50}, {10, 20, 210, 220}, 1},
        {"fits exactly", {0, 0, 200, 200}, {10, 20, 210, 220}, 1},
        {"too tall", {0, 0, 100, 400}, {10, 20, 210, 220}, 0.5},
        {"too wide", {0, 0, 800, 100}, {10, 20, 210, 220}, 0.25},
        {"too wide and too tall, width more so", {0, 0, 400, 300}, {0, 0, 200, 200}, 0.5},
        // The frequency table's 46 lines (0.1 mm) on US Letter inside 15 mm margins.
        {"table on Letter", {0, 0, 1830, 2690}, {150, 150, 2009, 2644}, 2494.0 / 2690},
        {"content away from its origin", {50, 40, 150, 240}, {10, 10, 60, 60}, 0.25},
        {"empty box", {0, 0, 100, 100}, {10, 10, 5, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintFit fit = FitIntoBox(c.content, c.box);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        if (fit.scale <= 0) continue;
        const double left = fit.originX + fit.scale * c.content.left, top = fit.originY + fit.scale * c.content.top;
        const double right = fit.originX + fit.scale * c.content.right;
        const double bottom = fit.originY + fit.scale * c.content.bottom;
        EXPECT_DOUBLE_EQ(left, c.box.left);
        EXPECT_DOUBLE_EQ(top, c.box.top);
        EXPECT_LE(right, c.box.right + 1e-9);
        EXPECT_LE(bottom, c.box.bottom + 1e-9);
    }
}

TEST(PrintFit, AnExtentTakesInEveryPart) {
    PrintBox extent;
    Extend(extent, {10, 5, 30, 20});
    Extend(extent, {-4, 2, 8, 50});
    EXPECT_EQ(extent, (PrintBox{-4, 0, 30, 50}));
}

}  // namespace
