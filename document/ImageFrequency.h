// Channel frequencies as the radio's synthesizer stores them.
//
// A frequency becomes a divider N (11 bits) and a remainder A (6 bits) on a
// 6.25 kHz or 5 kHz raster: f' = (64 N + A) x step, where f' is the
// transmit frequency, or the receive frequency less the receive IF offset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvex {

enum class FrequencyStatus {
    Empty,        // no frequency: the text reads as less than 1 Hz
    Encoded,      // divider and remainder are valid
    Unencodable,  // the radio cannot hold it (see EncodeFrequency)
};

struct EncodedFrequency {
    FrequencyStatus status = FrequencyStatus::Empty;
    int64_t hertz = 0;  // the frequency text in Hz, before the IF offset
    int step = 0;       // 6250 or 5000
    int divider = 0;    // N, 0 to 2047
    int remainder = 0;  // A, 0 to 63
};

// The frequency text in MHz (classic atof rules) to the radio's values. The
// value in Hz is rounded to the nearest hertz before anything else, so texts
// such as "32.01" are not cut to 32.009999 MHz by the binary fraction. The
// step is 6250 Hz when that hertz value is a multiple of 6250, else 5000 Hz;
// `ifOffsetHz` is then subtracted and the result rounded down to the raster.
// A frequency that the 5 kHz raster rounds down to a multiple of 6.25 kHz is
// stored with the 6.25 kHz step, as that frequency's own text would be.
// Unencodable: a negative or out-of-range (above 32 bits) hertz value, a
// negative value after the offset, or a divider above 2047.
EncodedFrequency EncodeFrequency(std::string_view megahertzText, int32_t ifOffsetHz);

// The stored values back to the frequency text, "%3.5f" in MHz. `flags` is
// the half's flags byte (bits 0-2 give N bits 8-10, bit 5 the 6.25 kHz
// step), `dividerLow` the N byte and `remainderByte` the byte holding A
// shifted left by one. The IF offset is added in units of 10 Hz.
std::string DecodeFrequency(int flags, int dividerLow, int remainderByte, int32_t ifOffsetHz);

// The same stored values as a number: the frequency in units of 10 Hz.
int64_t DecodeFrequencyTens(int flags, int dividerLow, int remainderByte, int32_t ifOffsetHz);

}  // namespace zorvex
