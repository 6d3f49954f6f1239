#include <gtest/gtest.h>

#include "document/ImageFrequency.h"

using namespace zorvex;

namespace {

constexpr int32_t kIf27 = 45300000;      // receive IF of model 27
constexpr int32_t kIfOther = -21400000;  // receive IF of every other model

}  // namespace

TEST(ImageFrequency, EncodesOnTheStepRaster) {
    // clang-format off
    struct Case { const char* text; int32_t ifOffset; int step; int divider; int remainder; };
    const Case cases[] = {
        {"300", kIf27, 6250, 636, 48},          // 254.7 MHz after the IF
        {"300.0125", 0, 6250, 750, 2},
        {"146.52", 0, 5000, 457, 56},           // not a multiple of 6250
        {"146.5201", 0, 5000, 457, 56},         // rounded down to the raster
        {"30", kIfOther, 6250, 128, 32},        // 51.4 MHz after the IF
        {"32.01", 0, 5000, 100, 2},             // 32.01 MHz, not 32.005
        {"  25.00625xyz", 0, 6250, 62, 33},
        {"819.19375", 0, 6250, 2047, 63},       // the largest divider
        {"655.355", 0, 5000, 2047, 63},
        // Off both rasters and rounded down to a multiple of 25 kHz: stored
        // on the 6.25 kHz raster, as the text "300.02500" is.
        {"300.0271", kIf27, 6250, 636, 52},
        {"300.0249", kIf27, 5000, 796, 0},     // 300.020 is on the 5 kHz raster only
    };
    // clang-format on
    for (const Case& c : cases) {
        const EncodedFrequency f = EncodeFrequency(c.text, c.ifOffset);
        ASSERT_EQ(f.status, FrequencyStatus::Encoded) << c.text;
        EXPECT_EQ(f.step, c.step) << c.text;
        EXPECT_EQ(f.divider, c.divider) << c.text;
        EXPECT_EQ(f.remainder, c.remainder) << c.text;
    }
}

TEST(ImageFrequency, EmptyAndUnencodableTexts) {
    struct Case {
        const char* text;
        int32_t ifOffset;
        FrequencyStatus status;
    };
    const Case cases[] = {
        {"", 0, FrequencyStatus::Empty},
        {"0", 0, FrequencyStatus::Empty},
        {"abc", 0, FrequencyStatus::Empty},
        {"0.0000009", 0, FrequencyStatus::Empty},  // under 1 Hz
        {"-0.0000009", 0, FrequencyStatus::Empty},
        {"820", 0, FrequencyStatus::Unencodable},     // divider 2050
        {"655.36", 0, FrequencyStatus::Unencodable},  // divider 2048 at 5 kHz
        {"30", kIf27, FrequencyStatus::Unencodable},  // negative after the IF
        {"-5", 0, FrequencyStatus::Unencodable},
        {"-5", kIfOther, FrequencyStatus::Unencodable},  // negative even before it
        {"5000", 0, FrequencyStatus::Unencodable},       // beyond 32 bits in Hz
        {"1e999", 0, FrequencyStatus::Unencodable},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeFrequency(c.text, c.ifOffset).status, c.status) << c.text;
}

TEST(ImageFrequency, DecodesTheStoredValues) {
    // clang-format off
    struct Case { int flags, n, a; int32_t ifOffset; const char* text; };
    const Case cases[] = {
        {0x32, 0x7C, 0x60, kIf27, "300.00000"},
        {0xA2, 0xEE, 0x04, 0, "300.01250"},
        {0x81, 0xC9, 0x70, 0, "146.52000"},
        {0x30, 0x80, 0x40, kIfOther, "30.00000"},
        {0x07, 0xFF, 0x7E, 0, "655.35500"},     // the widest 5 kHz value
        {0x00, 0x00, 0x00, kIfOther, "-21.40000"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DecodeFrequency(c.flags, c.n, c.a, c.ifOffset), c.text);
}

TEST(ImageFrequency, RoundTripsTextsOnTheRaster) {
    for (const char* text : {"300.00000", "336.99375", "25.00500", "39.99500", "146.52000"}) {
        for (int32_t ifOffset : {kIf27, kIfOther, 0}) {
            const EncodedFrequency f = EncodeFrequency(text, ifOffset);
            if (f.status != FrequencyStatus::Encoded) continue;
            const int flags = (f.divider >> 8) | (f.step == 6250 ? 0x20 : 0);
            EXPECT_EQ(DecodeFrequency(flags, f.divider & 0xFF, f.remainder << 1, ifOffset), text)
                << text << " IF " << ifOffset;
        }
    }
}

// Whatever a frequency text holds, what the radio is given reads back as a
// text that builds the same bytes again.
TEST(ImageFrequency, EveryFrequencyReadsBackAsATextThatBuildsItsBytes) {
    for (int32_t ifOffset : {kIf27, kIfOther}) {
        for (int64_t hertz = 300000000; hertz < 300200000; hertz += 173) {
            const std::string text =
                std::to_string(hertz / 1000000) + "." + std::to_string(1000000 + hertz % 1000000).substr(1);
            const EncodedFrequency f = EncodeFrequency(text, ifOffset);
            ASSERT_EQ(f.status, FrequencyStatus::Encoded) << text;
            const int flags = (f.divider >> 8) | (f.step == 6250 ? 0x20 : 0);
            const std::string back = DecodeFrequency(flags, f.divider & 0xFF, f.remainder << 1, ifOffset);
            const EncodedFrequency again = EncodeFrequency(back, ifOffset);
            ASSERT_TRUE(again.step == f.step && again.divider == f.divider && again.remainder == f.remainder)
                << text << " read back as " << back << " IF " << ifOffset;
        }
    }
}
