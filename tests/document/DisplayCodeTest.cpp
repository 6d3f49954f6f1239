#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "document/DisplayCode.h"

using namespace zorvex;

namespace {

std::vector<int> Codes(std::string_view text) {
    const DisplayCodes codes = EncodeDisplayCodes(text);
    return {codes.begin(), codes.end()};
}

std::vector<int> WithFill(std::vector<int> head) {
    head.resize(kDisplayCodeCount, kDisplayFillCode);
    return head;
}

}  // namespace

TEST(DisplayCode, EncodesTextAsTheRadiosCodes) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"READY", WithFill({27, 14, 10, 13, 34})},
        {"MN", WithFill({23, 22})},  // N comes before M
        {"", WithFill({255})},       // empty marker, then fill
        {"ab", WithFill({})},        // no lower case: all fill
        {"Ab", WithFill({10})},      // the unknown character ends the text
        {" CH-", WithFill({36, 12, 17, 39})},
        {"09_/-Z", WithFill({0, 9, 37, 38, 39, 35})},
        {"A.BC", WithFill({10})},
        {"ABCDEFGHIJKLMNOPQRS", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 22, 24, 25}},
    };
    for (const Case& c : cases) EXPECT_EQ(Codes(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DisplayCode, DecodesLenCharactersWithoutTheFillAfterThem) {
    struct Case {
        const char* text;
        int len;
        const char* expected;
    };
    const Case cases[] = {
        {"READY", 8, "READY"},
        {"WXYZ", 4, "WXYZ"},
        {"WXYZ", 8, "WXYZ"},
        {"A B", 8, "A B"},  // a space inside the text stays
        {"", 8, ""},
        {"", 0, ""},
        {"Ab", 6, "A"},
        {"NM", 2, "NM"},
        {"READY", 2, "RE"},
        {"READY", 40, "READY"},  // at most 16
        // Blanks only keep one blank: it writes the fill codes again, where
        // the empty text would write 255.
        {"    ", 8, " "},
        {" ", 4, " "},
        {"ab", 8, " "},
        {".A", 8, " "},
    };
    for (const Case& c : cases) {
        const DisplayCodes codes = EncodeDisplayCodes(c.text);
        EXPECT_EQ(DecodeDisplayCodes(std::span<const int>(codes), c.len), c.expected) << c.text;
        EXPECT_EQ(EncodeDisplayCodes(DecodeDisplayCodes(std::span<const int>(codes), 16)), codes)
            << c.text << ": read back, the text writes the same codes";
        // A field whose length is stored keeps every position.
        EXPECT_EQ(DecodeDisplayCodes(std::span<const int>(codes), c.len, TrailingFill::Kept).size(),
                  c.expected[0] ? std::min<size_t>(static_cast<size_t>(c.len), 16) : 0u)
            << c.text;
    }
}

TEST(DisplayCode, BytesWithoutACharacterDecodeAsSpaces) {
    const std::vector<uint8_t> bytes = {10, 40, 254, 255, 11, 200};
    EXPECT_EQ(DecodeDisplayCodes(bytes, 6), "A   B");
    EXPECT_EQ(DecodeDisplayCodes(bytes, 6, TrailingFill::Kept), "A   B ");
    // len beyond the codes given reads only those codes.
    EXPECT_EQ(DecodeDisplayCodes(std::span<const uint8_t>(bytes).first(2), 8, TrailingFill::Kept), "A ");
    const std::vector<uint8_t> empty = {255, 10, 11};
    EXPECT_EQ(DecodeDisplayCodes(empty, 3), "");
}
