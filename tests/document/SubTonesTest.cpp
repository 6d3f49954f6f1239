/*
 * Checks the sub-tone table against three helpers: SubToneNumber reads an entry's leading number,
 * SubToneByte packs that number into one byte, and SubToneForNumber maps a number back to its
 * entry. Numbers above 100 are packed with the high bit set, so 101 becomes 0x81, and text that is
 * no entry packs to 0 like "Off".
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/SubTones.h"

using namespace zorvex;

TEST(SubTones, ListHasTheRadiosOrderAndNumbers) {
    const auto& list = SubToneList();
    EXPECT_EQ(list[0], "Off");
    EXPECT_EQ(list[1], "001:67.0");
    EXPECT_EQ(list[56], "056:Custom3");
    EXPECT_EQ(list[57], "101:023");
    EXPECT_EQ(list[160], "204:526");
    // Numbers run 0, 1..56, 101..204 without gaps, so every tone byte is unique.
    std::set<int> bytes;
    for (size_t i = 0; i < list.size(); ++i) {
        const int number = SubToneNumber(list[i]);
        // Index 57 holds number 101, so indexes past 56 carry an offset of 44; the last index,
        // 160, gives 204, making 161 entries.
        const int expected = i <= 56 ? static_cast<int>(i) : static_cast<int>(i) + 44;
        EXPECT_EQ(number, expected) << list[i];
        bytes.insert(SubToneByte(number));
    }
    EXPECT_EQ(bytes.size(), list.size());
}

TEST(SubTones, EveryEntryRoundTripsThroughItsByte) {
    for (std::string_view entry : SubToneList()) {
        const uint8_t byte = SubToneByte(SubToneNumber(entry));
        // Unpacks the byte: with the high bit set, the low seven bits count from 100, so 0x97
        // gives 23 + 100 = 123.
        const int number = (byte & 0x80) ? (byte & 0x7F) + 100 : byte;
        EXPECT_EQ(SubToneForNumber(number), entry);
    }
}

TEST(SubTones, BytesAndLookups) {
    struct Case {
        const char* text;
        int byte;
    };
    const Case cases[] = {
        {"Off", 0x00},     {"001:67.0", 0x01}, {"056:Custom3", 0x38}, {"101:023", 0x81}, {"123:152", 0x97},
        {"204:526", 0xE8}, {"", 0x00},         {"junk", 0x00},
    };
    for (const Case& c : cases) EXPECT_EQ(SubToneByte(SubToneNumber(c.text)), c.byte) << c.text;
    EXPECT_EQ(SubToneForNumber(0), "Off");
    EXPECT_EQ(SubToneForNumber(101), "101:023");
    // Numbers in the gap 57..100, numbers past 204 and negative numbers have no entry and give an
    // empty text.
    for (int missing : {57, 99, 100, 205, 227, -1}) EXPECT_TRUE(SubToneForNumber(missing).empty());
}
