// What a Read gives builds the radio's bytes again: for any document D,
// build(parse(build(D))) equals build(D) on every byte a Verify compares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RadioImageTestSupport.h"
#include "RandomDocuments.h"

using namespace zorvex::test;

namespace {

// The bytes the radio keeps for itself (power-up channel, group start
// channels and their copies): a Verify does not compare them.
bool RadioKeeps(int address) {
    // These are the power-up channel byte 459, the ten group start bytes 1201 to 1210, and the
    // copies at 4092 (the current group's start) and 4093 (the current group), so every other
    // address below the end must match.
    return address == 459 || (address >= 1201 && address <= 1210) || address == 4092 || address == 4093;
}

// The addresses below `end` where the two images differ, as "address: a/b".
std::vector<std::string> Differences(const CZorvexDoc& built, const CZorvexDoc& rebuilt, int end) {
    // Each entry names the address and then the built and rebuilt values; for example, byte 4524
    // holding 4 in the first image and 10 in the second gives "4524: 4/10".
    std::vector<std::string> out;
    // The caller passes 8192 or 4096 as `end`, so a 4 KB radio is compared only on the addresses
    // it has.
    for (int a = 0; a < end; ++a) {
        if (RadioKeeps(a)) continue;
        const int was = Byte(built, a);
        const int now = Byte(rebuilt, a);
        if (was != now) out.push_back(std::to_string(a) + ": " + std::to_string(was) + "/" + std::to_string(now));
    }
    // An empty result means the two images agree on every compared byte.
    return out;
}

// Only the first `limit` entries (12 by default) go into the text, each followed by two blanks, so
// a long list stays readable; the caller prints the full count separately.
std::string Joined(const std::vector<std::string>& items, size_t limit = 12) {
    std::string text;
    for (size_t i = 0; i < items.size() && i < limit; ++i) text += items[i] + "  ";
    return text;
}

// The document a Read of `image` gives on a radio of that memory size.
void ReadInto(CZorvexDoc& reader, const CZorvexDoc& writer, bool radio8K) {
    // The image is copied before the parse, so the reader's document starts from the writer's
    // bytes and its own earlier image is discarded.
    reader.m_byRadioImage = writer.m_byRadioImage;
    // The memory size must be set before the parse, because the parse reads it to decide whether
    // the addresses from 4096 up are taken from the image.
    reader.m_bRadio8K = radio8K ? 1 : 0;
    reader.ParseRadioImage();
}

}  // namespace

// Twenty-four seeds on each memory size give 48 random documents, and each is built once, read
// once and built again.
TEST(RadioImageReadBack, RandomDocumentsBuildTheSameImageAfterARead) {
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        for (const bool radio8K : {true, false}) {
            CZorvexDoc doc;
            // The random document is filled for the memory size of the radio it is later read on.
            FillRandomDocument(doc, seed, radio8K ? RadioMemory::Full8K : RadioMemory::Half4K);
            // The build's result is not checked, because only the bytes it leaves are compared.
            doc.BuildRadioImage();
            CZorvexDoc reader;
            ReadInto(reader, doc, radio8K);
            // The Read leaves the frequency step the build leaves.
            EXPECT_EQ(reader.m_nFreqStep, doc.m_nFreqStep) << "seed " << seed;
            // The reader builds from what the parse gave it, and this second image is compared
            // with the first.
            reader.BuildRadioImage();
            // The comparison ends at 8192 for an 8 KB radio and at 4096 for a 4 KB one, skipping
            // the bytes the radio keeps.
            const auto differences = Differences(doc, reader, radio8K ? 8192 : 4096);
            EXPECT_TRUE(differences.empty())
                << "seed " << seed << (radio8K ? ", 8 KB" : ", 4 KB") << ": " << differences.size()
                << " bytes differ (address: built/rebuilt) " << Joined(differences);
        }
    }
}

// Values a data file may hold, each on its own, that a Read gave back
// otherwise than the radio holds them.
TEST(RadioImageReadBack, FileValuesBuildTheSameImageAfterARead) {
    // Each case names one value and a setter that puts it into an otherwise plain document;
    // captureless lambdas convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*set)(CZorvexDoc&);
    };
    // Every case is a single stored value that a Read once returned differently from how the radio
    // holds it, so each must now survive a build, a parse and a second build unchanged.
    const Case cases[] = {
        {"tune default input gain", [](CZorvexDoc& d) { d.m_nTuneDefInGain = 77; }},
        {"user tone of 2885 Hz", [](CZorvexDoc& d) { d.m_strUserTone0 = "2885"; }},
        {"user tone between whole hertz", [](CZorvexDoc& d) { d.m_strUserTone4 = "1234.5"; }},
        {"custom tone of 60.03 Hz", [](CZorvexDoc& d) { d.m_strCustomTone2 = "60.03"; }},
        {"name of four blanks", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "    "; }},
        {"lower-case menu alias", [](CZorvexDoc& d) { d.m_aMenuItems[3].m_strAlias = "scan"; }},
        {"blank decoder alias", [](CZorvexDoc& d) { d.m_aSignalDecodes[2].m_strAlias = "  "; }},
        {"blank encoder alias", [](CZorvexDoc& d) { d.m_aSignalEncodes[2].m_strAlias = " "; }},
        {"blank password", [](CZorvexDoc& d) { d.m_strPassword = "    "; }},
        {"blank power-on message", [](CZorvexDoc& d) { d.m_strPowerOnMessage = "        "; }},
        {"named channel without a receive frequency", [](CZorvexDoc& d) { d.m_aChannels[9].m_strName = "SPARE"; }},
        {"name of 9 characters", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "ABCDEFGHI"; }},
        {"power-on message of 12 characters", [](CZorvexDoc& d) { d.m_strPowerOnMessage = "HELLO WORLD1"; }},
        {"menu alias of 10 characters", [](CZorvexDoc& d) { d.m_aMenuItems[0].m_strAlias = "ABCDEFGHIJ"; }},
        {"encoder alias of 11 characters", [](CZorvexDoc& d) { d.m_aSignalEncodes[0].m_strAlias = "ABCDEFGHIJK"; }},
        {"receive frequency rounded down to 25 kHz", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "300.0271"; }},
        {"tone text outside the list", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxTone = "077:x"; }},
        {"decoder code with an F", [](CZorvexDoc& d) { d.m_aSignalDecodes[0].m_strNumber = "1F2"; }},
        {"status code starting with F", [](CZorvexDoc& d) { d.m_aSignalStatuses[0].m_strNumber = "F1"; }},
        {"receive text of 0.1 Hz, whose integer is 1", [](CZorvexDoc& d) { d.m_aChannels[4].m_strRxFreq = "1e-7"; }},
        {"receive text the radio cannot hold", [](CZorvexDoc& d) { d.m_aChannels[4].m_strRxFreq = "-5"; }},
        {"transmit text held as 0 Hz", [](CZorvexDoc& d) { d.m_aChannels[4].m_strTxFreq = "0.001"; }},
        {"frequencies a hair below a tune segment's edge",
         [](CZorvexDoc& d) { d.m_aChannels[4].m_strRxFreq = d.m_aChannels[4].m_strTxFreq = "299.9999999"; }},
        {"emergency channel 0", [](CZorvexDoc& d) { d.m_strEmgChannel = "0"; }},
        {"emergency channel 00", [](CZorvexDoc& d) { d.m_strEmgChannel = "00"; }},
        {"emergency channel 256", [](CZorvexDoc& d) { d.m_strEmgChannel = "256"; }},
        // A user tone the radio holds no tone for ends the table, tones 1 to
        // E of the new document after it.
        {"user tone 0 of -1", [](CZorvexDoc& d) { d.m_strUserTone0 = "-1"; }},
        {"user tone 0 of 1e-7", [](CZorvexDoc& d) { d.m_strUserTone0 = "1e-7"; }},
        {"user tone 0 of 0.001", [](CZorvexDoc& d) { d.m_strUserTone0 = "0.001"; }},
        {"user tone 0 of -5", [](CZorvexDoc& d) { d.m_strUserTone0 = "-5"; }},
        {"receive tone -1, stored as 0xFF", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxTone = "-1"; }},
        {"decoder number ending in F, decoded",
         [](CZorvexDoc& d) {
             // Decoder row 3 gets a number with trailing F digits, and five-tone row 0's fourth
             // decode flag is set, so the number is both stored and decoded.
             d.m_aSignalDecodes[3].m_strNumber = "12FF";
             d.m_aFiveTones[0].m_bDecode4 = 1;
         }},
        {"decoder number of F only, decoded",
         [](CZorvexDoc& d) {
             // This is the same as the case before, but the number consists only of F digits.
             d.m_aSignalDecodes[3].m_strNumber = "FF";
             d.m_aFiveTones[0].m_bDecode4 = 1;
         }},
        {"custom tone of 20000 Hz", [](CZorvexDoc& d) { d.m_strCustomTone3 = "20000"; }},
        {"custom tone of 100000 Hz", [](CZorvexDoc& d) { d.m_strCustomTone2 = "100000"; }},
        {"emergency encode type 7", [](CZorvexDoc& d) { d.m_bEmgSignal = 1; d.m_nEmgEncodeType = 7; }},
        {"key slot 262, held as the backlight key", [](CZorvexDoc& d) { d.m_nKeySlot2 = 262; }},
        {"radio function 255", [](CZorvexDoc& d) { d.m_nRadioFunction = 255; }},
        {"radio function -1", [](CZorvexDoc& d) { d.m_nRadioFunction = -1; }},
        {"fixed leading digits -1", [](CZorvexDoc& d) { d.m_strVariableCode = "12345"; d.m_nFixedLeadingDigits = -1; }},
        {"menu item 32 enabled at a position items 1 to 30 leave, not the first",
         [](CZorvexDoc& d) {
             // Items 5, 10 and 20 move to positions 40 to 42, outside 1 to 32, which frees their
             // own positions.
             d.m_aMenuItems[4].m_strSequence = "40";
             d.m_aMenuItems[9].m_strSequence = "41";
             d.m_aMenuItems[19].m_strSequence = "42";
             // Item 31 sits at position 31 with its enable bit cleared, and item 32 sits at 20,
             // which by the case's label is one of the freed positions but not the lowest.
             d.m_aMenuItems[30].m_strSequence = "31";
             d.m_aMenuItems[30].m_bEnable = 0;
             d.m_aMenuItems[31].m_strSequence = "20";
             d.m_aMenuItems[31].m_bEnable = 1;
         }},
        {"receive text that is no frequency, alone in its group",
         [](CZorvexDoc& d) {
             // With groups on, group 1 holds only channel 1 and group 2 holds channels 2 to 11.
             d.m_bGroupEnable = 1;
             d.m_nGroup1Size = 1;
             d.m_nGroup2Size = 10;
             // The text "abc" gives no frequency, so group 1 has no channel that receives, while
             // channel 6 in group 2 receives at 300.
             d.m_aChannels[0].m_strRxFreq = "abc";
             d.m_aChannels[5].m_strRxFreq = "300";
         }},
    };
    // Each case runs on both memory sizes, on a fresh model-27 document.
    for (const Case& c : cases) {
        for (const bool radio8K : {true, false}) {
            CZorvexDoc doc;
            SelectModel(doc, 27);
            // Channel 0 receives at 300 before the setter runs, so the build has a channel to send
            // unless the case itself changes channel 0.
            doc.m_aChannels[0].m_strRxFreq = "300";
            c.set(doc);
            doc.BuildRadioImage();
            CZorvexDoc reader;
            ReadInto(reader, doc, radio8K);
            // The rebuild must give back every compared byte the first build wrote.
            reader.BuildRadioImage();
            const auto differences = Differences(doc, reader, radio8K ? 8192 : 4096);
            EXPECT_TRUE(differences.empty()) << c.what << (radio8K ? ", 8 KB: " : ", 4 KB: ") << Joined(differences);
        }
    }
}
