// The toolbar's images as one bitmap strip, kept as data like a toolbar
// resource: the thirteen 16 x 15 images side by side in the order of
// ToolbarButtons() (separators left out).
#pragma once

#include <span>

namespace zorvex {

inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

// The strip in XPM form (header, colours, then one text per pixel row).
std::span<const char* const> ToolbarStripXpm();

}  // namespace zorvex
