/*
 * Tests the byte archive: numbers in little-endian order, text behind a length prefix that widens
 * as the text grows, and a reader that reports failure on short or malformed input instead of
 * crashing. ArchiveWriter builds up a byte vector that Bytes() returns. ArchiveReader consumes
 * such a vector in order, and once a read has failed, Failed() stays true and Error() holds a
 * message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Archive.h"

using namespace zorvex;
using Bytes = std::vector<uint8_t>;

TEST(Archive, WritesTheDataFileHeader) {
    ArchiveWriter out;
    out.WriteString("NORVA");
    out.WriteDouble(1.5);
    // Length byte 5, the five characters, then the double 1.5 as eight little-endian bytes; as
    // IEEE 754 its top two bytes are 0xF8 and 0x3F.
    const Bytes expected = {0x05, 'N', 'O', 'R', 'V', 'A', 0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(out.Bytes(), expected);
}

TEST(Archive, NumbersAreLittleEndianAndRoundTrip) {
    ArchiveWriter out;
    out.WriteInt(-2);
    out.WriteUInt(0x12345678u);
    out.WriteBool(2);
    out.WriteDouble(-300.0125);
    const Bytes& b = out.Bytes();
    // 4 bytes for the int, 4 for the unsigned, 4 for the bool and 8 for the double: 20.
    ASSERT_EQ(b.size(), 20u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}));

    ArchiveReader in(b);
    int32_t i = 0, flag = 0;
    uint32_t u = 0;
    double d = 0;
    EXPECT_TRUE(in.ReadInt(i) && in.ReadUInt(u) && in.ReadBool(flag) && in.ReadDouble(d));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x12345678u);
    EXPECT_EQ(flag, 2);  // a stored 2 survives
    EXPECT_EQ(d, -300.0125);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.Failed());
}

TEST(Archive, TextPrefixBoundaries) {
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Up to 254 the length is one byte; from 255 it is 0xFF and a 16-bit length, up to 0xFFFD;
    // from 0xFFFE it is 0xFF, 0xFFFF and a 32-bit length, so 70000 = 0x00011170 is written as 70
    // 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        ArchiveWriter out;
        out.WriteString(text);
        const Bytes& b = out.Bytes();
        ASSERT_EQ(b.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(b.begin(), b.begin() + c.prefix.size()), c.prefix) << c.length;
        ArchiveReader in(b);
        std::string back;
        EXPECT_TRUE(in.ReadString(back)) << c.length;
        EXPECT_EQ(back, text);
        EXPECT_TRUE(in.AtEnd());
    }
}

// A length of 3 written in the 16-bit and in the 32-bit form reads back as the same text.
TEST(Archive, ReaderAcceptsLongerPrefixForms) {
    const Bytes forms[] = {
        {0xFF, 0x03, 0x00, 'a', 'b', 'c'},
        {0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'},
    };
    for (const Bytes& b : forms) {
        ArchiveReader in(b);
        std::string text;
        EXPECT_TRUE(in.ReadString(text));
        EXPECT_EQ(text, "abc");
    }
}

TEST(Archive, MalformedAndTruncatedInputFailsWithoutCrashing) {
    const Bytes cases[] = {
        {},                                          // nothing at all
        {0x05, 'N', 'O'},                            // text cut short
        {0xFF, 0xFE, 0xFF, 'a', 0, 'b', 0},          // the 0xFFFE marker
        {0xFF, 0x10},                                // cut in the 16-bit length
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // 2 GB length, nothing behind
        {0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x00},        // cut in the 32-bit length
    };
    for (const Bytes& b : cases) {
        ArchiveReader in(b);
        std::string text = "unchanged";
        EXPECT_FALSE(in.ReadString(text));
        EXPECT_TRUE(in.Failed());
        EXPECT_FALSE(in.Error().empty());
    }
    const Bytes shortInt = {1, 2, 3};
    ArchiveReader in(shortInt);
    int32_t value = 7;
    double d = 0;
    // Three bytes are too few for a 4-byte int; the double read after it fails as well.
    EXPECT_FALSE(in.ReadInt(value));
    EXPECT_FALSE(in.ReadDouble(d));
    EXPECT_TRUE(in.Failed());  // and it stays failed
}
