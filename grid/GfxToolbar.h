// The grid component's toolbar resource 136: the command ids of its seven
// buttons (cut, copy, paste, undo, customise columns, sort ascending, sort
// descending) in the toolbar resource format, and their 16 x 15 pictures
// side by side in one strip (light grey is transparent).
#pragma once

#include <cstdint>
#include <span>

namespace zorvex {

inline constexpr int IDR_GFX_TOOLBAR = 136;

// Version 1, button width, height, count, then the ids (0 a separator):
// 16-bit little-endian words.
std::span<const uint8_t> GfxToolbarWords();
// The image strip as XPM lines (112 x 15 pixels).
const char* const* GfxToolbarImages();

}  // namespace zorvex
