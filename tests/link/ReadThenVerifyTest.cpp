// A technician reads a radio and verifies it at once: for radios this
// program wrote from any document, the Verify straight after the Read is
// good. Against the simulated radio in-process, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../document/RandomDocuments.h"
#include "document/ZorvexDoc.h"
#include "link/LinkProtocol.h"
#include "link/LinkRunner.h"
#include "support/LinkTestSupport.h"
#include "support/DocumentRadioRig.h"
#include "support/RadioSimPort.h"
#include "tools/radiosim/RadioSim.h"

namespace zorvex {
namespace {

using ReadVerifyRig = DocumentRadioRig;

class ReadThenVerify : public ::testing::TestWithParam<char> {};

// A model-27 document with channel 1 on 300 MHz.
std::unique_ptr<CZorvexDoc> Model27Document() {
    auto doc = std::make_unique<CZorvexDoc>();
    doc->m_nModel = 27;
    doc->ApplyModel();
    doc->UpdateModel();
    doc->m_aChannels[0].m_strRxFreq = "300.00000";
    return doc;
}

// Writes `written` to the radio, reads the radio into a new document and
// verifies the radio against that document's image: the Verify's texts
// are left on the rig's bars.
void WriteReadAndVerify(ReadVerifyRig& rig, CZorvexDoc& written) {
    ASSERT_TRUE(written.BuildRadioImage());
    std::unique_ptr<CZorvexDoc> read = rig.WriteAndRead(written);
    ASSERT_TRUE(read) << rig.ui.Status();
    read->BuildRadioImage();
    rig.Run(LinkOperation::Verify, *read);
}

TEST_P(ReadThenVerify, RandomDocumentsWrittenReadAndVerifiedAreGood) {
    const char identity = GetParam();
    const bool radio8K = identity == '=';
    const int end = radio8K ? 0x2000 : 0x1000;
    for (uint32_t seed = 101; seed <= 108; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ReadVerifyRig rig(identity);
        auto written = std::make_unique<CZorvexDoc>();
        test::FillRandomDocument(*written, seed, radio8K ? test::RadioMemory::Full8K : test::RadioMemory::Half4K);
        ASSERT_TRUE(written->BuildRadioImage());
        ASSERT_TRUE(rig.Run(LinkOperation::Write, *written).complete) << rig.ui.Status();

        // Read into a document that knew nothing of the radio, as after
        // File New.
        auto read = std::make_unique<CZorvexDoc>();
        ASSERT_TRUE(rig.Run(LinkOperation::Read, *read).complete) << rig.ui.Status();
        EXPECT_EQ(read->m_bRadio8K, radio8K ? 1 : 0);
        read->ParseRadioImage();

        read->BuildRadioImage();
        const auto& memory = rig.radio.Memory();
        for (int a = 0; a < end; ++a) {
            if (VerifySkips(a)) continue;
            ASSERT_EQ(read->m_byRadioImage[static_cast<size_t>(a)], memory[static_cast<size_t>(a)])
                << "address " << a << ": the image built from the read document differs from the radio";
        }
        const LinkResult verified = rig.Run(LinkOperation::Verify, *read);
        EXPECT_TRUE(verified.complete) << rig.ui.Status() << " " << rig.ui.Address();
        EXPECT_EQ(rig.ui.Status(), "Verify Good");
        EXPECT_EQ(rig.ui.Address(), "Verify Ok");
    }
}

// The four values found, each on its own, written from a document, read
// and verified at once.
TEST(ReadThenVerifyFound, EachValueReadsBackAsTheRadioHoldsIt) {
    struct Case {
        const char* what;
        void (*set)(CZorvexDoc&);
    };
    const Case cases[] = {
        {"tune default input gain", [](CZorvexDoc& d) { d.m_nTuneDefInGain = 77; }},
        {"user tone of 2885 Hz", [](CZorvexDoc& d) { d.m_strUserTone3 = "2885"; }},
        {"name of four blanks", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "    "; }},
        {"blank alias", [](CZorvexDoc& d) { d.m_aSignalDecodes[2].m_strAlias = "  "; }},
        {"blank password", [](CZorvexDoc& d) { d.m_strPassword = "    "; }},
        {"named channel without a receive frequency", [](CZorvexDoc& d) { d.m_aChannels[9].m_strName = "SPARE"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadVerifyRig rig('=');
        std::unique_ptr<CZorvexDoc> written = Model27Document();
        c.set(*written);
        WriteReadAndVerify(rig, *written);
        EXPECT_EQ(rig.ui.Status(), "Verify Good") << c.what << ": " << rig.ui.Address();
    }
}

// Receive texts the radio holds a frequency for and texts it holds none for
// ("0", "abc", 0.1 Hz) beside each other, with groups on and a power-up
// channel: written, read and verified at once, the radio agrees.
TEST(ReadThenVerifyFound, ReceiveTextsWithAndWithoutAFrequencyVerifyGood) {
    const char* const texts[] = {"", "0", "abc", "1e-7", "312.5", "200", "299.9999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << "receive text \"" << text << '"');
        ReadVerifyRig rig('=');
        std::unique_ptr<CZorvexDoc> written = Model27Document();
        written->m_bGroupEnable = 1;
        written->m_nGroup1Size = 3;
        written->m_nGroup2Size = 5;
        written->m_nGroup3Size = 247;
        written->m_bPowerUpChannel = 1;
        written->m_strPowerUpChannel = "2";
        for (const int ch : {1, 4, 33}) written->m_aChannels[static_cast<size_t>(ch)].m_strRxFreq = text;
        WriteReadAndVerify(rig, *written);
        EXPECT_EQ(rig.ui.Status(), "Verify Good") << rig.ui.Address();
    }
}

INSTANTIATE_TEST_SUITE_P(Radios, ReadThenVerify, ::testing::Values('=', '<'));

}  // namespace
}  // namespace zorvex
