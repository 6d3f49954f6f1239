// Small value types shared by the grid's models.
#pragma once

#include <string>

namespace zorvex {

// A rectangle in pixels; right and bottom are exclusive.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const GridRect&) const = default;
};

// One column of the list, at its display position.
struct GridColumn {
    int id = -1;       // the column id (sub-item number), 0-31
    int format = 0;    // LVCFMT_* alignment, HDF_OWNERDRAW when the header paints it
    int width = 0;     // pixels
    std::string text;  // header text; "<n>_" shows header image n
};

}  // namespace zorvex
