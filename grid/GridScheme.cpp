/*
 * Decides whether a text colour reads on its fill. Each sRGB channel is linearised and weighted
 * into a relative luminance, and the contrast ratio of two luminances is compared with
 * kMinTextContrast to choose between the text's own colour and a fallback.
 */
#include "grid/GridScheme.h"

#include <algorithm>
#include <cmath>

namespace zorvex {

namespace {

// One sRGB channel (0-255) as linear light (0-1).
double LinearChannel(unsigned value) {
    const double c = value / 255.0;
    // Dark values take the linear segment and the rest take the 2.4 power curve, so 128 maps to
    // about 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(ColorRef colour) {
    return 0.2126 * LinearChannel(RedOf(colour)) + 0.7152 * LinearChannel(GreenOf(colour)) +
           0.0722 * LinearChannel(BlueOf(colour));
}

double ContrastRatio(ColorRef a, ColorRef b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorRef ReadableTextColour(ColorRef own, ColorRef fill, ColorRef fallback) {
    const double ownContrast = ContrastRatio(own, fill);
    if (ownContrast >= kMinTextContrast) return own;
    // The fallback wins only when it contrasts strictly more, so a tie keeps the own colour.
    return ContrastRatio(fallback, fill) > ownContrast ? fallback : own;
}

}  // namespace zorvex
