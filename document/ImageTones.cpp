#include "document/ImageTones.h"

#include <cmath>

#include "platform/NumText.h"

namespace zorvex {
namespace {

constexpr double kClock = 4032000.0;

bool FitsWord(double divisor) { return divisor >= 1.0 && divisor <= 65535.0; }

}  // namespace

UserTone EncodeUserTone(std::string_view hertzText) {
    UserTone tone;
    const double f = ClassicAtof(hertzText);
    if (f == 0.0) return tone;
    tone.present = true;
    const double divisor = std::floor(kClock / (4.0 * f) + 0.5);
    if (!FitsWord(divisor)) return tone;
    const double p = std::trunc(f * 83036.0 / kClock);
    const double y = (20759.0 / kClock - p / (4.0 * f)) * 96000.0;
    const double q = std::floor(y + 0.5);
    tone.words.divisor = static_cast<int>(divisor);
    tone.words.second = static_cast<int>(p * 64.0 + q) & 0xFFFF;
    return tone;
}

std::string DecodeUserTone(int divisor, int second) {
    if (divisor == 0) return {};
    // Rounded to the nearest hertz: truncating turned 1124 Hz (divisor 897)
    // into "1123", which builds divisor 898, so a radio read and written
    // back had its tones changed.
    const int nearest = static_cast<int>(std::floor(kClock / (4.0 * divisor) + 0.5));
    // Several whole frequencies can share a divisor (1980 and 1981 both give
    // 509); the second word tells them apart, so the text that built the
    // radio's words is the one read back.
    if (second >= 0) {
        for (int hertz : {nearest, nearest + 1, nearest - 1, nearest + 2, nearest - 2}) {
            const UserTone tone = EncodeUserTone(FormatText("%d", hertz));
            if (tone.words.divisor == divisor && tone.words.second == second) return FormatText("%d", hertz);
        }
    }
    return FormatText("%d", nearest);
}

ToneWords EncodeCustomTone(std::string_view hertzText) {
    ToneWords words;
    const double f = ClassicAtof(hertzText);
    if (f == 0.0) return words;
    const double divisor = std::trunc(RoundTo(kClock / (16.0 * f), 0));
    if (!FitsWord(divisor)) return words;
    const int p = static_cast<int>(std::trunc(948982.0 * f / kClock));
    const int q = static_cast<int>(std::trunc(RoundTo((237245.0 / kClock - p / (4.0 * f)) * 8400.0, 0)));
    words.divisor = static_cast<int>(divisor);
    words.second = ((p << 6) & 0xFC0) | (q & 0x3F);
    return words;
}

std::string DecodeCustomTone(int divisor) {
    if (divisor == 0) return {};
    return FormatText("%.1f", kClock / (divisor * 16.0));
}

}  // namespace zorvex
