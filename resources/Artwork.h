// The edition's pictures, drawn in code: the splash window's bitmap and the
// animation clip that the splash window and the about box play.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvex {

// 24-bit pixels, rows top to bottom, three bytes (red, green, blue) each.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbImage() = default;
    RgbImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3) {}
};

inline constexpr int kIdbSplash = 169;
inline constexpr int kIdrEditionClip = 307;

struct ClipInfo {
    int frameCount = 0;
    int width = 0;
    int height = 0;
    int frameMs = 0;  // how long each frame shows
};

// Bitmap `id` (169: 300 x 227); nothing for an unknown id.
std::optional<RgbImage> LoadBitmapResource(int id);

// Clip `id` (307: 16 frames of 337 x 240, 250 ms each); nothing for an
// unknown id.
std::optional<ClipInfo> FindClip(int id);

// Frame `frame` (0-based, taken modulo the frame count) of clip `id`; an
// empty image for an unknown clip.
RgbImage RenderClipFrame(int id, int frame);

}  // namespace zorvex
