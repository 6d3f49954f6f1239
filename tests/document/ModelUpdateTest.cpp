// The model table and the document's half of the model update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"

namespace {

// One expected row of the model table: the model code, the band limits the document then holds,
// the receive IF offset it stores, and the texts the status hooks show.
struct ModelCase {
    uint32_t model;
    double low, high;
    int32_t offset;
    const char* modelText;
    const char* frequencyText;
};

class ModelUpdate : public ::testing::TestWithParam<ModelCase> {};

// The radio function, bit 4 and an out-of-band channel are seeded first, so the checks below show
// that UpdateModel resets the first two and leaves the channel alone.
TEST_P(ModelUpdate, TakesLimitsOffsetFlagsAndTextsFromTheModelRow) {
    const ModelCase& c = GetParam();
    auto doc = std::make_unique<CZorvexDoc>();
    doc->m_nModel = c.model;
    doc->m_nRadioFunction = 3;
    doc->m_bModelBit4 = 1;
    doc->m_aChannels[0].m_strRxFreq = "999.0";
    int hookCalls = 0;
    std::string seenModel, seenFrequency;
    // The hook stands for the frame's half. It checks that the band is already set, so the
    // document's half must run before the hook is called.
    doc->SetModelUpdateHook([&](CZorvexDoc& d) {
        ++hookCalls;
        // The document's half has run when the frame's half sees it.
        EXPECT_EQ(d.m_dBandLow, c.low);
        seenModel = d.ModelStatusText();
        seenFrequency = d.FrequencyStatusText();
    });

    doc->UpdateModel();

    // Bit 7 ends set and bits 4 to 6 cleared for every case, whatever the model code.
    EXPECT_EQ(doc->m_dBandLow, c.low);
    EXPECT_EQ(doc->m_dBandHigh, c.high);
    EXPECT_EQ(doc->m_nRxIfOffset, c.offset);
    EXPECT_EQ(doc->m_bModelBit7, 1);
    EXPECT_EQ(doc->m_bModelBit6, 0);
    EXPECT_EQ(doc->m_bModelBit5, 0);
    EXPECT_EQ(doc->m_bModelBit4, 0);
    EXPECT_EQ(doc->m_nRadioFunction, 0);
    EXPECT_EQ(doc->m_nModel, c.model);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(seenModel, c.modelText);
    EXPECT_EQ(seenFrequency, c.frequencyText);
    // Channels outside the new limits keep their values; nothing is modified.
    EXPECT_EQ(doc->m_aChannels[0].m_strRxFreq, "999.0");
    EXPECT_FALSE(doc->IsModified());
}

// Codes 0, 3, 26, 28, 262 and 0xFFFFFFFF all expect the VD-30 row, so a code other than 27 here
// falls to that same row.
INSTANTIATE_TEST_SUITE_P(Codes, ModelUpdate,
                         ::testing::Values(ModelCase{27, 300.0, 337.0, 45300000, "Model : TH - 80", "300MHz - 337MHz"},
                                           ModelCase{0, 25.0, 40.0, -21400000, "Model : VD - 30", "25MHz - 40MHz"},
                                           ModelCase{3, 25.0, 40.0, -21400000, "Model : VD - 30", "25MHz - 40MHz"},
                                           ModelCase{26, 25.0, 40.0, -21400000, "Model : VD - 30", "25MHz - 40MHz"},
                                           ModelCase{28, 25.0, 40.0, -21400000, "Model : VD - 30", "25MHz - 40MHz"},
                                           ModelCase{262, 25.0, 40.0, -21400000, "Model : VD - 30", "25MHz - 40MHz"},
                                           ModelCase{0xFFFFFFFFu, 25.0, 40.0, -21400000, "Model : VD - 30",
                                                     "25MHz - 40MHz"}));

TEST(ModelUpdateHook, WithoutAHookOnlyTheDocumentHalfRuns) {
    auto doc = std::make_unique<CZorvexDoc>();
    doc->m_nModel = 27;
    doc->UpdateModel();
    EXPECT_EQ(doc->m_dBandHigh, 337.0);

    int calls = 0;
    doc->SetModelUpdateHook([&](CZorvexDoc&) { ++calls; });
    // Passing nullptr clears the hook, so the next UpdateModel calls nothing.
    doc->SetModelUpdateHook(nullptr);
    doc->UpdateModel();
    EXPECT_EQ(calls, 0);
}

TEST(ModelUpdateHook, EveryPortChoiceReachesThePortHook) {
    auto doc = std::make_unique<CZorvexDoc>();
    std::vector<std::string> shown;
    doc->SetPortChangeHook([&](CZorvexDoc& changed) { shown.push_back(changed.PortStatusText()); });
    // Choosing port 1 twice still calls the hook twice: every choice reaches it, not only a
    // change. Setting the port never marks the document modified.
    for (int32_t port : {1, 1, 2}) doc->SetComPort(port);
    EXPECT_EQ(doc->m_nComPort, 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"Out Port : COM1", "Out Port : COM1", "Out Port : COM2"}));
    EXPECT_FALSE(doc->IsModified());

    doc->SetPortChangeHook(nullptr);
    doc->SetComPort(1);
    EXPECT_EQ(doc->m_nComPort, 1);
    EXPECT_EQ(shown.size(), 3u);
}

// The text shows the stored number as it is, with no range check: 0 gives COM0 and -3 gives COM-3.
TEST(ModelUpdateHook, PortTextShowsTheStoredPortValue) {
    auto doc = std::make_unique<CZorvexDoc>();
    const std::pair<int32_t, const char*> cases[] = {
        {1, "Out Port : COM1"}, {2, "Out Port : COM2"}, {0, "Out Port : COM0"}, {-3, "Out Port : COM-3"}};
    for (const auto& [port, text] : cases) {
        doc->m_nComPort = port;
        EXPECT_EQ(doc->PortStatusText(), text);
    }
}

}  // namespace

// A model change on a document that already built its image builds what a
// fresh document of that model builds with the same values: nothing the
// build kept of the earlier model's receive IF offset is used again.
TEST(ModelChange, BuildsTheImageOfAFreshDocumentOfThatModel) {
    // The first three texts lie in model 27's 300 to 337 MHz band. The next two lie in the 25 to
    // 40 MHz band of model 3. 21.40000 lies in neither band.
    static constexpr const char* kTexts[] = {"300.00000", "310.00625", "336.99500", "30.01000", "25.00500", "21.40000"};
    const auto program = [](CZorvexDoc& doc) {
        for (size_t ch = 0; ch < std::size(kTexts); ++ch)
            doc.m_aChannels[ch].m_strRxFreq = doc.m_aChannels[ch].m_strTxFreq = kTexts[ch];
    };
    // Select runs ApplyModel and then UpdateModel, the same order a model change uses.
    const auto select = [](CZorvexDoc& doc, uint32_t model) {
        doc.m_nModel = model;
        doc.ApplyModel();
        doc.UpdateModel();
    };
    // Both directions are checked, so state left by either model's build would show.
    for (const auto& [from, to] : {std::pair<uint32_t, uint32_t>{27, 3}, {3, 27}}) {
        auto changed = std::make_unique<CZorvexDoc>();
        select(*changed, from);
        program(*changed);
        // This build under the earlier model is what could leave state behind for the second build
        // to reuse.
        changed->BuildRadioImage();
        select(*changed, to);
        program(*changed);
        changed->BuildRadioImage();

        auto fresh = std::make_unique<CZorvexDoc>();
        select(*fresh, to);
        program(*fresh);
        fresh->BuildRadioImage();
        // The whole image is compared byte for byte against a document that never held the earlier
        // model.
        EXPECT_TRUE(changed->m_byRadioImage == fresh->m_byRadioImage) << "model " << from << " to " << to;
    }
}
