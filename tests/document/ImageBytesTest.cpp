/*
 * Exercises ImageBytes over a zeroed RadioImageArray: each setter masks its value to the field's
 * width and leaves other bits alone, and addresses outside the image are refused.
 */
#include <gtest/gtest.h>

#include "document/ImageBytes.h"

using namespace zorvex;

TEST(ImageBytes, FieldsAreMaskedAndLeaveTheirNeighboursAlone) {
    RadioImageArray array{};
    ImageBytes image(array);
    image.SetByte(10, 0x1FF);
    EXPECT_EQ(array[10], 0xFF);
    // Clearing 2 bits from bit 2 takes 0x0C out of 0xFF, leaving 0xF3.
    image.SetBits(10, 2, 2, 0);
    EXPECT_EQ(array[10], 0xF3);
    image.SetBits(11, 4, 3, 0xFF);  // 3 bits from bit 4
    EXPECT_EQ(array[11], 0x70);
    EXPECT_EQ(image.Bits(11, 4, 3), 7);
    image.SetNibbles(12, 0x1A, 0x25);
    EXPECT_EQ(array[12], 0xA5);
    // Cut to 16 bits and stored high byte first: 0x12345 becomes 0x23 then 0x45.
    image.SetWord(20, 0x12345);
    EXPECT_EQ(array[20], 0x23);
    EXPECT_EQ(array[21], 0x45);
    EXPECT_EQ(image.Word(20), 0x2345);
    image.SetBit(30, 7, true);
    EXPECT_TRUE(image.Bit(30, 7));
    EXPECT_EQ(array[30], 0x80);
}

TEST(ImageBytes, AddressesOutsideTheImageAreRefused) {
    RadioImageArray array{};
    ImageBytes image(array);
    // A fault in the codec: debug builds stop, others read 0 and write nothing.
    EXPECT_DEBUG_DEATH(image.SetByte(kRadioImageSize, 1), "out of range");
    EXPECT_DEBUG_DEATH(image.Byte(-1), "out of range");
    // A word needs two bytes, so the last address fails.
    EXPECT_DEBUG_DEATH(image.Word(kRadioImageSize - 1), "out of range");
    EXPECT_TRUE(ImageBytes::Contains(kRadioImageSize - 1));
    EXPECT_FALSE(ImageBytes::Contains(kRadioImageSize));
}
