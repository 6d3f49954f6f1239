#include <gtest/gtest.h>

#include "document/ImageTones.h"
#include "platform/NumText.h"

using namespace zorvex;

TEST(ImageTones, UserTones) {
    struct Case {
        const char* text;
        bool present;
        int divisor;
        int second;
        const char* readBack;
        bool held;  // the radio holds a tone: its table goes on
    };
    const Case cases[] = {
        {"1981", true, 0x01FD, 0x0A0A, "1980", true},
        {"2400", true, 420, -1, "2400", true},
        {"", false, 0, 0, "", false},
        {"0", false, 0, 0, "", false},
        // A divisor that does not fit 16 bits: no tone, as at 0 Hz.
        {"10", true, 0, 0, "", false},  // divisor 100800
        {"-100", true, 0, 0, "", false},
        {"1e-7", true, 0, 0, "", false},
    };
    for (const Case& c : cases) {
        const UserTone tone = EncodeUserTone(c.text);
        EXPECT_EQ(tone.present, c.present) << c.text;
        EXPECT_EQ(tone.Held(), c.held) << c.text;
        EXPECT_EQ(tone.words.divisor, c.divisor) << c.text;
        if (c.second >= 0) {
            EXPECT_EQ(tone.words.second, c.second) << c.text;
        }
        EXPECT_EQ(DecodeUserTone(tone.words.divisor), c.readBack) << c.text;
    }
}

// A tone read from a radio must build the divisor it was read from, or a
// radio read and written back changes its tones.
TEST(ImageTones, UserToneDivisorsSurviveAReadAndRebuild) {
    for (const char* text : {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400",
                             "930", "2247", "991", "2110"}) {
        const int divisor = EncodeUserTone(text).words.divisor;
        EXPECT_EQ(EncodeUserTone(DecodeUserTone(divisor)).words.divisor, divisor) << text;
    }
    EXPECT_EQ(DecodeUserTone(897), "1124");
}

// With the second word the exact text comes back, so a radio read and then
// verified or written back matches byte for byte.
TEST(ImageTones, SecondWordPicksTheFrequencyThatBuiltIt) {
    EXPECT_EQ(DecodeUserTone(509, 0x0A0A), "1981");
    EXPECT_EQ(DecodeUserTone(509, 0x0A09), "1980");
    EXPECT_EQ(DecodeUserTone(509, 0x7777), "1980");  // no match: the nearest
    for (const char* text : {"1981", "1124", "930", "991", "2400", "2110", "300", "3000"}) {
        const ToneWords words = EncodeUserTone(text).words;
        const ToneWords again = EncodeUserTone(DecodeUserTone(words.divisor, words.second)).words;
        EXPECT_EQ(again.divisor, words.divisor) << text;
        EXPECT_EQ(again.second, words.second) << text;
    }
}

// Every tone a file may hold reads back as a text that builds both words
// again: at high tones up to eight whole hertz share one divisor (2881 to
// 2888 give 350; 2885 read back as 2888 built another second word), and a
// tone between whole hertz may build words no whole hertz builds.
TEST(ImageTones, EveryUserToneReadsBackAsATextThatBuildsItsWords) {
    auto expectRebuilds = [](const std::string& text) {
        const ToneWords words = EncodeUserTone(text).words;
        const std::string back = DecodeUserTone(words.divisor, words.second, 2);
        const ToneWords again = EncodeUserTone(back).words;
        EXPECT_TRUE(again.divisor == words.divisor && again.second == words.second) << text << " read back as " << back;
        return back;
    };
    for (int hertz = 100; hertz <= 4000; ++hertz) expectRebuilds(FormatText("%d", hertz));
    for (int tenths = 3000; tenths <= 30000; tenths += 7) expectRebuilds(FormatText("%.1f", tenths / 10.0));
    EXPECT_EQ(expectRebuilds("2885"), "2885");
    EXPECT_EQ(expectRebuilds("1124"), "1124");
    // Without decimals (the editors keep whole hertz) the whole hertz of
    // the same divisor that builds the words is found over its full range.
    const ToneWords words = EncodeUserTone("2885").words;
    EXPECT_EQ(DecodeUserTone(words.divisor, words.second), "2885");
}

TEST(ImageTones, EveryCustomToneReadsBackAsATextThatBuildsItsWords) {
    for (int hundredths = 5000; hundredths <= 26000; hundredths += 3) {
        const std::string text = FormatText("%.2f", hundredths / 100.0);
        const ToneWords words = EncodeCustomTone(text);
        const std::string back = DecodeCustomTone(words.divisor, words.second);
        const ToneWords again = EncodeCustomTone(back);
        EXPECT_TRUE(again.divisor == words.divisor && again.second == words.second) << text << " read back as " << back;
    }
    // A tone the editors store reads back as stored.
    for (const char* text : {"60.0", "67.0", "100.0", "150.0", "253.0"}) {
        const ToneWords words = EncodeCustomTone(text);
        EXPECT_EQ(DecodeCustomTone(words.divisor, words.second), text);
    }
}

TEST(ImageTones, CustomTones) {
    struct Case {
        const char* text;
        int divisor;
        int second;
        const char* readBack;
    };
    const Case cases[] = {
        {"100", 0x09D8, 0x05CB, "100.0"},
        {"67", 3761, 0x03D8, "67.0"},
        {"", 0, 0, ""},
        {"3", 0, 0, ""},  // divisor 84000 does not fit 16 bits
        {"-67", 0, 0, ""},
    };
    for (const Case& c : cases) {
        const ToneWords words = EncodeCustomTone(c.text);
        EXPECT_EQ(words.divisor, c.divisor) << c.text;
        EXPECT_EQ(words.second, c.second) << c.text;
        EXPECT_EQ(DecodeCustomTone(words.divisor), c.readBack) << c.text;
    }
}

// Words no tone builds read as no tone: the whole hertz (or tenths) of an
// erased 0xFFFF divisor build no divisor at all, so a radio read and
// written back would hold a tone that is there without words. A tone with
// decimals that builds such a low divisor still reads back as itself.
TEST(ImageTones, WordsNoToneBuildsReadAsNoTone) {
    EXPECT_EQ(DecodeUserTone(0xFFFF, 0xFFFF, 2), "");
    EXPECT_EQ(DecodeUserTone(0xFFFF), "");
    EXPECT_EQ(DecodeCustomTone(0xFFFF, 0xFFFF), "");
    EXPECT_EQ(DecodeCustomTone(0xFFFF), "");
    const ToneWords low = EncodeUserTone("15.4").words;
    ASSERT_NE(low.divisor, 0);
    EXPECT_EQ(DecodeUserTone(low.divisor, low.second, 2), "15.4");
}
