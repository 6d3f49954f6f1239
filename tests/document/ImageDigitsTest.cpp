/*
 * Checks the digit packers of ImageDigits on a zeroed scratch image: code fields, DTMF codes,
 * right-aligned decoder numbers and single digit pairs. Each case writes at a fixed address,
 * compares the raw bytes there and reads the value back, so a test shows both what a write cuts,
 * fills or keeps and what a read returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/ImageDigits.h"

using namespace zorvex;

namespace {

struct Scratch {
    RadioImageArray array{};
    // Declared after array so the array it wraps is already built; At copies count bytes as ints
    // to compare with the expected lists.
    ImageBytes image{array};
    std::vector<int> At(int address, int count) const {
        return {array.begin() + address, array.begin() + address + count};
    }
};

}  // namespace

TEST(ImageDigits, CodeFieldsPackDigitsLowNibbleFirst) {
    struct Case {
        const char* code;
        int lengthBits;
        std::vector<int> bytes;
        const char* readBack;
    };
    // The top bits of the fourth byte hold the digit count, 5 for "50812" and 7 for "1234567", and
    // unused digit nibbles are F; with a 3-bit count, eight digits still stop at seven.
    const Case cases[] = {
        {"50812", 4, {0x05, 0x18, 0xF2, 0x5F}, "50812"},
        {"61341", 4, {0x16, 0x43, 0xF1, 0x5F}, "61341"},
        {"1234567", 4, {0x21, 0x43, 0x65, 0x77}, "1234567"},
        {"123456789", 4, {0x21, 0x43, 0x65, 0x77}, "1234567"},  // cut to 7 digits
        {"", 4, {0xFF, 0xFF, 0xFF, 0x0F}, ""},
        {"1G", 4, {0x01, 0xFF, 0xFF, 0x2F}, "10"},  // unknown digit stored as 0
        {"ABCDE", 3, {0xBA, 0xDC, 0xFE, 0x5F}, "ABCDE"},
        {"12345678", 3, {0x21, 0x43, 0x65, 0x77}, "1234567"},  // length never reaches bit 7
    };
    for (const Case& c : cases) {
        Scratch s;
        WriteCodeField(s.image, 100, c.code, c.lengthBits);
        EXPECT_EQ(s.At(100, 4), c.bytes) << c.code;
        EXPECT_EQ(ReadCodeField(s.image, 100, c.lengthBits), c.readBack) << c.code;
    }
}

TEST(ImageDigits, CodeFieldKeepsTheFlagAboveA3BitLength) {
    Scratch s;
    s.array[103] = 0x80;
    // The preset top bit survives: 0x80 plus a 3-bit count of 5 above an F nibble gives 0xDF.
    WriteCodeField(s.image, 100, "50812", 3);
    EXPECT_EQ(s.array[103], 0xDF);
    EXPECT_EQ(ReadCodeField(s.image, 100, 3), "50812");
    // A hostile length nibble reads at most 7 digits.
    s.array[103] = 0xF2;
    EXPECT_EQ(ReadCodeField(s.image, 100, 4).size(), 7u);
}

TEST(ImageDigits, DtmfCodes) {
    Scratch s;
    WriteDtmfCode(s.image, 200, "9037");
    EXPECT_EQ(s.At(200, 4), (std::vector<int>{0xA9, 0x73, 0x00, 0x40}));
    std::string code = "keep";
    ASSERT_TRUE(ReadDtmfCode(s.image, 200, code));
    EXPECT_EQ(code, "9037");
    // Eight characters in, seven stored: the "x" is dropped and the count nibble becomes 7.
    WriteDtmfCode(s.image, 200, "D*#ABC0x");
    EXPECT_EQ(s.At(200, 4), (std::vector<int>{0xB0, 0xDC, 0xFE, 0x7A}));
    ASSERT_TRUE(ReadDtmfCode(s.image, 200, code));
    EXPECT_EQ(code, "D*#ABC0");
    // An empty code makes the read report nothing held and leave the caller's string as it was.
    WriteDtmfCode(s.image, 200, "");
    code = "keep";
    EXPECT_FALSE(ReadDtmfCode(s.image, 200, code));
    EXPECT_EQ(code, "keep");
}

TEST(ImageDigits, DecoderNumbersAreRightAligned) {
    struct Case {
        const char* number;
        std::vector<int> bytes;
        const char* readBack;
        bool held;  // the radio holds a number for the row
    };
    // Digits fill from the end, the last two in the first byte, high nibble first, with F padding
    // the front; an eighth leading digit is not stored.
    const Case cases[] = {
        {"50812", {0x12, 0x08, 0xF5, 0x0F}, "50812", true},
        {"", {0xFF, 0xFF, 0xFF, 0x0F}, "", false},
        {"1234567", {0x67, 0x45, 0x23, 0x01}, "1234567", true},
        {"12345678", {0x78, 0x56, 0x34, 0x02}, "2345678", true},  // p0 is not stored
        // Only the fill before the digits is dropped: a number that ends in
        // F reads back whole, one of nothing but F is none.
        {"12FF", {0xFF, 0x12, 0xFF, 0x0F}, "12FF", true},
        {"FF", {0xFF, 0xFF, 0xFF, 0x0F}, "", false},
        {"1.", {0x10, 0xFF, 0xFF, 0x0F}, "10", true},  // a character no digit is stored as 0
        {"1FFFFFFF", {0xFF, 0xFF, 0xFF, 0x0F}, "", false},  // its 1 is p0
    };
    for (const Case& c : cases) {
        Scratch s;
        // The fourth byte's high nibble is preset to F and ORed into the expected bytes, so a
        // write that touched it fails.
        s.array[303] = 0xF0;  // type and alert bits belong to the caller
        WriteDecoderNumber(s.image, 300, c.number);
        std::vector<int> expected = c.bytes;
        expected[3] |= 0xF0;
        EXPECT_EQ(s.At(300, 4), expected) << c.number;
        EXPECT_EQ(ReadDecoderNumber(s.image, 300), c.readBack) << c.number;
        EXPECT_EQ(DecoderNumberHeld(c.number), c.held) << c.number;
    }
}

TEST(ImageDigits, DigitPairsAndStatusNumbers) {
    Scratch s;
    WriteDigitPair(s.image, 10, "BC", kNoDigit);
    EXPECT_EQ(s.array[10], 0xCB);
    // A lone digit gets the fill digit in its high nibble, which ReadStatusNumber drops again.
    WriteDigitPair(s.image, 11, "7", kFillDigit);
    EXPECT_EQ(s.array[11], 0xF7);
    EXPECT_EQ(ReadStatusNumber(s.image, 11), "7");
    WriteDigitPair(s.image, 12, "", kFillDigit);
    EXPECT_EQ(ReadStatusNumber(s.image, 12), "");
    WriteDigitPair(s.image, 13, "42", kFillDigit);
    EXPECT_EQ(ReadStatusNumber(s.image, 13), "42");
}
