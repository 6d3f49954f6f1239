// How the controls of a resizable dialog follow its size, and how large it
// opens for the content of its stretching lists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DialogLayout.h"

using namespace zorvex;

namespace {

TEST(DialogLayout, ControlsFollowTheGrowthByTheirAnchors) {
    // The rectangle reads as x, y, width, height. Anchoring right with dx 40 moves x from 10 to
    // 50, and stretching the width makes 100 into 140.
    const PixelRect placed{10, 20, 100, 50};
    struct Case {
        const char* what;
        std::uint32_t flags;
        int dx, dy;
        PixelRect expected;
    };
    // Negative growth on an axis counts as none. In "narrower, taller", dx -20 leaves x and width
    // as placed, while dy 30 still moves y from 20 to 50.
    const Case cases[] = {
        {"no anchor: stays", 0, 40, 30, {10, 20, 100, 50}},
        {"a button at the bottom right", kAnchorRight | kAnchorBottom, 40, 30, {50, 50, 100, 50}},
        {"a button at the bottom left", kAnchorBottom, 40, 30, {10, 50, 100, 50}},
        {"a label across the top", kStretchWidth, 40, 30, {10, 20, 140, 50}},
        {"a list that fills the dialog", kStretchWidth | kStretchHeight, 40, 30, {10, 20, 140, 80}},
        {"a label above the buttons", kAnchorBottom | kStretchWidth, 40, 30, {10, 50, 140, 50}},
        // Below the template's size (no window manager holding the dialog
        // at its smallest) the controls stay as at that size, clipped.
        {"smaller than the template", kAnchorRight | kStretchHeight, -20, -60, {10, 20, 100, 50}},
        {"narrower, taller", kAnchorRight | kAnchorBottom | kStretchWidth, -20, 30, {10, 50, 100, 50}},
        {"other flags play no part", kTabStop | kMultiSelect | kDefault, 40, 30, {10, 20, 100, 50}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, FollowGrowth(c.flags, placed, c.dx, c.dy)) << c.what;
}

TEST(DialogLayout, ADialogOpensLargeEnoughForItsListsWithinTheRoomLeft) {
    // The fields read as stretch flags, the list's width and height, then its content's width and
    // height. Growth on each stretching axis is content minus list, here 900-300=600 and
    // 7000-120=6880.
    const ContentFit wideAndTall{kStretchWidth | kStretchHeight, 300, 120, 900, 7000};
    const ContentFit short_{kStretchWidth | kStretchHeight, 300, 120, 200, 40};
    const ContentFit onlyWider{kStretchWidth, 300, 120, 500, 7000};
    const ContentFit onlyTaller{kStretchHeight, 300, 120, 500, 200};
    struct Case {
        const char* what;
        std::vector<ContentFit> fits;
        int roomX, roomY;
        Growth expected;
    };
    // On each axis the result is the largest need among the lists, never below zero and never
    // above the room. So wideAndTall in a 400 by 800 room gives 400 by 800, and a negative room
    // gives 0.
    const std::vector<Case> cases = {
        {"no list", {}, 500, 500, {0, 0}},
        {"fits in the room", {wideAndTall}, 1000, 8000, {600, 6880}},
        {"clamped to the room", {wideAndTall}, 400, 800, {400, 800}},
        {"content smaller than the list: never smaller", {short_}, 500, 500, {0, 0}},
        {"a list grows only the ways it stretches", {onlyWider}, 1000, 8000, {200, 0}},
        {"", {onlyTaller}, 1000, 8000, {0, 80}},
        {"the largest need of several", {onlyWider, onlyTaller, short_}, 1000, 8000, {200, 80}},
        {"no room left (the template is larger than the screen)", {wideAndTall}, -50, -10, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, OpeningGrowth(c.fits, c.roomX, c.roomY)) << c.what;
}

}  // namespace
