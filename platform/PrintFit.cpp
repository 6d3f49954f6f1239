/*
 * Places printed content on a page: FitIntoBox shrinks it uniformly to fit a box, top-left
 * aligned, and Extend grows a running extent over each printed part.
 */
#include "platform/PrintFit.h"

#include <algorithm>

namespace zorvex {

PrintFit FitIntoBox(const PrintBox& content, const PrintBox& box) {
    double scale = 1;
    if (content.Width() > box.Width()) scale = std::min(scale, box.Width() / content.Width());
    if (content.Height() > box.Height()) scale = std::min(scale, box.Height() / content.Height());
    // A box with negative width or height gives a negative ratio, which becomes 0.
    scale = std::max(scale, 0.0);
    // Chosen so content's top-left lands on the box's: content left 10, scale 0.5, box left 20
    // gives originX 15.
    return {scale, box.left - scale * content.left, box.top - scale * content.top};
}

void Extend(PrintBox& extent, const PrintBox& part) {
    extent.left = std::min(extent.left, part.left);
    extent.top = std::min(extent.top, part.top);
    extent.right = std::max(extent.right, part.right);
    extent.bottom = std::max(extent.bottom, part.bottom);
}

}  // namespace zorvex
