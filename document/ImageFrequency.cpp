#include "document/ImageFrequency.h"

#include <cmath>
#include <limits>

#include "platform/NumText.h"

namespace zorvex {

EncodedFrequency EncodeFrequency(std::string_view megahertzText, int32_t ifOffsetHz) {
    EncodedFrequency result;
    const double hertz = ClassicAtof(megahertzText) * 1000000.0;
    // Anything that reads as less than 1 Hz either way is no frequency.
    if (hertz > -1.0 && hertz < 1.0) return result;
    if (!(hertz >= 0.0 && hertz <= static_cast<double>(std::numeric_limits<int32_t>::max()))) {
        result.status = FrequencyStatus::Unencodable;
        return result;
    }
    result.hertz = std::llround(hertz);
    result.step = result.hertz % 6250 == 0 ? 6250 : 5000;
    const int64_t shifted = result.hertz - ifOffsetHz;
    if (shifted < 0) {
        result.status = FrequencyStatus::Unencodable;
        return result;
    }
    int64_t steps = shifted / result.step;
    // A frequency off both rasters is rounded down to the 5 kHz one; where
    // that lands on a multiple of 6.25 kHz it is stored on the 6.25 kHz
    // raster, as the text of that frequency would be: the same frequency
    // either way, and what a Read gives back builds these bytes again.
    if (result.step == 5000 && (steps * 5000) % 6250 == 0 && (steps * 5000 + ifOffsetHz) % 6250 == 0) {
        result.step = 6250;
        steps = steps * 5000 / 6250;
    }
    if (steps / 64 > 2047) {
        result.status = FrequencyStatus::Unencodable;
        return result;
    }
    result.divider = static_cast<int>(steps / 64);
    result.remainder = static_cast<int>(steps % 64);
    result.status = FrequencyStatus::Encoded;
    return result;
}

int64_t DecodeFrequencyTens(int flags, int dividerLow, int remainderByte, int32_t ifOffsetHz) {
    const int64_t unit = (flags & 0x20) ? 625 : 500;  // in 10 Hz
    const int64_t divider = ((flags & 0x07) << 8) | (dividerLow & 0xFF);
    const int64_t remainder = (remainderByte & 0xFF) >> 1;
    return unit * 64 * divider + unit * remainder + ifOffsetHz / 10;
}

std::string DecodeFrequency(int flags, int dividerLow, int remainderByte, int32_t ifOffsetHz) {
    const int64_t tens = DecodeFrequencyTens(flags, dividerLow, remainderByte, ifOffsetHz);
    return FormatText("%3.5f", static_cast<double>(tens) / 100000.0);
}

}  // namespace zorvex
