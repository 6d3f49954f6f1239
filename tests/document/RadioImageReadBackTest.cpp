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
    return address == 459 || (address >= 1201 && address <= 1210) || address == 4092 || address == 4093;
}

// The addresses below `end` where the two images differ, as "address: a/b".
std::vector<std::string> Differences(const CZorvexDoc& built, const CZorvexDoc& rebuilt, int end) {
    std::vector<std::string> out;
    for (int a = 0; a < end; ++a) {
        if (RadioKeeps(a)) continue;
        const int was = Byte(built, a);
        const int now = Byte(rebuilt, a);
        if (was != now) out.push_back(std::to_string(a) + ": " + std::to_string(was) + "/" + std::to_string(now));
    }
    return out;
}

std::string Joined(const std::vector<std::string>& items, size_t limit = 12) {
    std::string text;
    for (size_t i = 0; i < items.size() && i < limit; ++i) text += items[i] + "  ";
    return text;
}

// The document a Read of `image` gives on a radio of that memory size.
void ReadInto(CZorvexDoc& reader, const CZorvexDoc& writer, bool radio8K) {
    reader.m_byRadioImage = writer.m_byRadioImage;
    reader.m_bRadio8K = radio8K ? 1 : 0;
    reader.ParseRadioImage();
}

}  // namespace

TEST(RadioImageReadBack, RandomDocumentsBuildTheSameImageAfterARead) {
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        for (const bool radio8K : {true, false}) {
            CZorvexDoc doc;
            FillRandomDocument(doc, seed, radio8K ? RadioMemory::Full8K : RadioMemory::Half4K);
            doc.BuildRadioImage();
            CZorvexDoc reader;
            ReadInto(reader, doc, radio8K);
            reader.BuildRadioImage();
            const auto differences = Differences(doc, reader, radio8K ? 8192 : 4096);
            EXPECT_TRUE(differences.empty())
                << "seed " << seed << (radio8K ? ", 8 KB" : ", 4 KB") << ": " << differences.size()
                << " bytes differ (address: built/rebuilt) " << Joined(differences);
        }
    }
}
