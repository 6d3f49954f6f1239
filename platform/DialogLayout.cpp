/*
 * Pixel arithmetic for resizable dialogs: FollowGrowth moves or stretches one control by the
 * client area's growth, with shrinking clamped to zero so controls keep their template placement.
 * OpeningGrowth takes the largest shortfall among the stretching controls in each direction.
 */
#include "platform/DialogLayout.h"

#include <algorithm>

namespace zorvex {

PixelRect FollowGrowth(std::uint32_t flags, const PixelRect& placed, int dx, int dy) {
    PixelRect rect = placed;
    dx = std::max(0, dx);
    dy = std::max(0, dy);
    if (flags & kAnchorRight) rect.x += dx;
    if (flags & kAnchorBottom) rect.y += dy;
    if (flags & kStretchWidth) rect.width += dx;
    if (flags & kStretchHeight) rect.height += dy;
    return rect;
}

Growth OpeningGrowth(std::span<const ContentFit> fits, int roomX, int roomY) {
    Growth growth;
    for (const ContentFit& fit : fits) {
        if (fit.flags & kStretchWidth) growth.dx = std::max(growth.dx, fit.contentWidth - fit.width);
        if (fit.flags & kStretchHeight) growth.dy = std::max(growth.dy, fit.contentHeight - fit.height);
    }
    // The clamp keeps the growth within the room the display leaves and never below zero, even
    // when every content fits.
    growth.dx = std::max(0, std::min(growth.dx, roomX));
    growth.dy = std::max(0, std::min(growth.dy, roomY));
    return growth;
}

}  // namespace zorvex
