#include "resources/Artwork.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvex {

namespace {

constexpr ClipInfo kEditionClip{16, 337, 240, 250};
constexpr int kSplashWidth = 300;
constexpr int kSplashHeight = 227;

struct Colour {
    double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Coverage of a pixel by a shape whose signed distance (negative inside) at
// the pixel centre is `distance`: a one-pixel soft edge.
double Coverage(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

double RoundedBoxDistance(double x, double y, double left, double top, double right, double bottom, double radius) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double CircleDistance(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

void Paint(Colour& pixel, Colour colour, double coverage) {
    if (coverage > 0) pixel = Mix(pixel, colour, coverage);
}

// The picture: a hand-held radio under a night sky, sending rings of waves
// from its antenna; the rings move outwards one step a frame and the signal
// bars on its display fill up over the clip.
Colour ClipPixel(double x, double y, int frame) {
    const Colour skyTop{12, 24, 58}, skyBottom{18, 92, 112};
    Colour pixel = Mix(skyTop, skyBottom, y / kEditionClip.height);

    const double tipX = 186, tipY = 38;
    const double phase = static_cast<double>(frame) / kEditionClip.frameCount;
    const double toTip = std::hypot(x - tipX, y - tipY);
    if (y < tipY + 24) {
        for (int k = 0; k < 4; ++k) {
            const double radius = 16 + 34 * (k + phase);
            const double fade = std::clamp(1.0 - radius / 150.0, 0.0, 1.0);
            Paint(pixel, {255, 214, 96}, Coverage(std::abs(toTip - radius) - 1.6) * fade);
        }
    }

    // Antenna and its knob.
    Paint(pixel, {38, 40, 46}, Coverage(RoundedBoxDistance(x, y, 182, tipY, 190, 100, 2)));
    Paint(pixel, {240, 150, 40}, Coverage(CircleDistance(x, y, tipX, tipY, 6)));

    // Body with a lighter rim.
    Paint(pixel, {96, 102, 114}, Coverage(RoundedBoxDistance(x, y, 134, 92, 202, 222, 12)));
    Paint(pixel, {50, 54, 62}, Coverage(RoundedBoxDistance(x, y, 137, 95, 199, 219, 10)));

    // Display with four signal bars, one more lit every four frames.
    Paint(pixel, {84, 204, 190}, Coverage(RoundedBoxDistance(x, y, 145, 104, 191, 136, 3)));
    const int lit = frame / 4 + 1;
    for (int bar = 0; bar < 4; ++bar) {
        const double left = 151 + bar * 9, height = 6 + bar * 5;
        const Colour colour = bar < lit ? Colour{16, 58, 60} : Colour{62, 160, 150};
        Paint(pixel, colour, Coverage(RoundedBoxDistance(x, y, left, 131 - height, left + 6, 131, 1)));
    }

    // Keypad: three by four keys.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double cx = 152 + column * 16, cy = 152 + row * 16;
            Paint(pixel, {178, 184, 194}, Coverage(CircleDistance(x, y, cx, cy, 5)));
        }
    }
    return pixel;
}

void Store(RgbImage& image, int x, int y, Colour colour) {
    const size_t at = (static_cast<size_t>(y) * image.width + x) * 3;
    image.pixels[at] = static_cast<std::uint8_t>(std::lround(colour.r));
    image.pixels[at + 1] = static_cast<std::uint8_t>(std::lround(colour.g));
    image.pixels[at + 2] = static_cast<std::uint8_t>(std::lround(colour.b));
}

}  // namespace

std::optional<RgbImage> LoadBitmapResource(int id) {
    if (id != kIdbSplash) return std::nullopt;
    RgbImage image(kSplashWidth, kSplashHeight);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Store(image, x, y, Mix({12, 24, 58}, {18, 92, 112}, static_cast<double>(y) / image.height));
        }
    }
    return image;
}

std::optional<ClipInfo> FindClip(int id) {
    if (id != kIdrEditionClip) return std::nullopt;
    return kEditionClip;
}

RgbImage RenderClipFrame(int id, int frame) {
    const std::optional<ClipInfo> clip = FindClip(id);
    if (!clip) return {};
    frame = ((frame % clip->frameCount) + clip->frameCount) % clip->frameCount;
    RgbImage image(clip->width, clip->height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) Store(image, x, y, ClipPixel(x + 0.5, y + 0.5, frame));
    }
    return image;
}

}  // namespace zorvex
