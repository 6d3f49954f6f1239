// How the controls of a resizable dialog (kDialogSizingBorder) follow its
// size, and how large it opens: plain arithmetic in pixels, which the wx
// host (platform/wx/WxDialogHost.cpp) applies to the real windows.
#pragma once

#include <cstdint>
#include <span>

#include "platform/DialogTemplate.h"

namespace zorvex {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where a control with `flags`, placed at `placed` in a client area of the
// template's size, goes in a client area `dx` wider and `dy` taller:
// kAnchorRight and kAnchorBottom move it by the growth, kStretchWidth and
// kStretchHeight add the growth to its size. A control without these stays
// where it is. A client area smaller than the template's (where no window
// manager keeps the dialog at its smallest) places the controls as at the
// template's size, clipped: none overlaps another or gets a size below its
// template's.
PixelRect FollowGrowth(std::uint32_t flags, const PixelRect& placed, int dx, int dy);

// What one stretching control asks of the size its dialog opens at.
struct ContentFit {
    std::uint32_t flags = 0;    // the control's flags: the directions it stretches in
    int width = 0, height = 0;  // its size at the template's size
    // Its size that shows all its content without scrolling, with the room
    // its scroll bars take where it still has to scroll.
    int contentWidth = 0, contentHeight = 0;
};

struct Growth {
    int dx = 0, dy = 0;
    bool operator==(const Growth&) const = default;
};

// How much larger than the template's size a resizable dialog's client area
// opens: enough for every fit's content in the directions its control
// stretches in, at most `roomX` wider and `roomY` taller (what the display's
// work area leaves), never smaller.
Growth OpeningGrowth(std::span<const ContentFit> fits, int roomX, int roomY);

}  // namespace zorvex
