// Where a printout's content goes on its page: inside the box that the
// paper and all four margins leave, at its own size when it fits, otherwise
// scaled down the same in both directions until it does. Content is never
// cut and never moved off the sheet; its units, columns and lines per page
// stay as they are.
#pragma once

namespace zorvex {

// A rectangle in one unit of the caller's choice, y downwards.
struct PrintBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool operator==(const PrintBox&) const = default;
};

// How content is placed: its point (x, y) is printed at
// (originX + scale * x, originY + scale * y). A scale of 0: nothing fits
// (the box is empty).
struct PrintFit {
    double scale = 1;
    double originX = 0;
    double originY = 0;

    bool operator==(const PrintFit&) const = default;
};

// Places `content` (the extent of everything printed, in the same unit as
// `box`) with its top-left corner at the box's top-left corner, shrunk
// uniformly (never enlarged) as far as the box needs.
PrintFit FitIntoBox(const PrintBox& content, const PrintBox& box);

// The extent of a printout: grows `extent` to take in `part`.
void Extend(PrintBox& extent, const PrintBox& part);

}  // namespace zorvex
