// The channel range tools: the Rx and Tx auto edits, Select copy and the
// "Rx -> Tx" / "Tx -> Rx" commands.
#include <gtest/gtest.h>

#include "RadioRoundTrip.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelRangeTools.h"
#include "editors/EditorCommands.h"
#include "platform/CommandTable.h"
#include "platform/DialogScript.h"
#include "resources/ChannelTemplates.h"
#include "resources/Commands.h"

namespace {

using namespace zorvex;

class ChannelRangeToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_nModel = 27;
        doc.m_dBandLow = 300.0;
        doc.m_dBandHigh = 337.0;
        for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq = "old";
    }

    // Runs the Rx auto edit with the given fields typed over the defaults
    // (nullptr: left as it opened).
    int RunRxAutoEdit(const char* start, const char* end, const char* freq, const char* step) {
        dialogs.Expect([=](DialogDriver& d) {
            if (start) d.Type(kIdStartChannel, start);
            if (end) d.Type(kIdEndChannel, end);
            if (freq) d.Type(kIdStartFreq, freq);
            if (step) d.Type(kIdFreqStep, step);
            d.Ok();
        });
        CAutoEditDialog dialog(&doc);
        return dialog.DoModal();
    }

    const std::string& Rx(int channelNumber) const { return doc.m_aChannels[channelNumber - 1].m_strRxFreq; }

    CZorvexDoc doc;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
};

TEST_F(ChannelRangeToolsTest, RxAutoEditOpensWithTheBandStartAndFillsTheTable) {
    dialogs.Expect([](DialogDriver& d) {
        DialogControls& controls = d.Controls();
        EXPECT_EQ("1", controls.GetText(kIdStartChannel));
        EXPECT_EQ("255", controls.GetText(kIdEndChannel));
        EXPECT_EQ("300.00000", controls.GetText(kIdStartFreq));
        EXPECT_EQ("12.5", controls.GetText(kIdFreqStep));
        EXPECT_EQ(1, controls.GetCheck(kIdNarrow));
        EXPECT_EQ(1, controls.GetCheck(kIdScan));
        d.Ok();
    });
    CAutoEditDialog dialog(&doc);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("300.00000", Rx(1));
    EXPECT_EQ("300.01250", Rx(2));
    EXPECT_EQ("303.17500", Rx(255));
    EXPECT_EQ("Narrow", doc.m_aChannels[100].m_strBand);
    EXPECT_EQ("Yes", doc.m_aChannels[100].m_strScan);
    EXPECT_TRUE(doc.IsModified());
}

// The run ends at the last channel, at the table's end or below the upper
// band limit; a channel range that is none writes nothing. Every frequency
// written is one the radio gives back.
TEST_F(ChannelRangeToolsTest, RxAutoEditRunsWhileTheParametersAllowIt) {
    const struct {
        const char* start;
        const char* end;
        const char* freq;
        const char* step;
        int lastWritten;  // 0: nothing written
        const char* lastText;
    } cases[] = {
        {nullptr, nullptr, "336.99", nullptr, 1, "336.99000"},  // the next one would reach 337
        {nullptr, nullptr, "336.95", nullptr, 4, "336.98750"},  // 337 itself is not below the limit
        {"10", "20", "336", "1000", 10, "336.00000"},
        {"3", "7", "310", "6.25", 7, "310.02500"},
        {"3", "7", "310.00625", "6.25", 7, "310.03125"},  // on the 6.25 kHz raster throughout
        {"3", "7", "310.005", "5", 7, "310.02500"},       // on the 5 kHz raster throughout
        {"3", "7", "310.005", "25", 7, "310.10500"},
        {"250", "999", nullptr, nullptr, 255, "300.06250"},  // stops at the table's end
        {"5", "5", nullptr, nullptr, 0, nullptr},            // start = end
        {"0", "9", nullptr, nullptr, 0, nullptr},
        {"", "9", nullptr, nullptr, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.freq << " " << c.step);
        SetUp();
        doc.SetModifiedFlag(false);
        EXPECT_EQ(IDOK, RunRxAutoEdit(c.start, c.end, c.freq, c.step));
        EXPECT_TRUE(boxes.Texts().empty());
        int written = 0;
        for (int number = 1; number <= CZorvexDoc::kChannelCount; ++number) {
            if (Rx(number) != "old") written = number;
        }
        EXPECT_EQ(c.lastWritten, written);
        EXPECT_EQ(written != 0, doc.IsModified());
        if (!c.lastText) continue;
        EXPECT_EQ(c.lastText, Rx(c.lastWritten));
        test::WriteAndReadBack(doc);
        EXPECT_EQ(c.lastText, Rx(c.lastWritten));
    }
    EXPECT_EQ("old", Rx(9));
}

// A start frequency or a step that would give the channels frequencies the
// radio cannot hold refuses OK: a start off both rasters (5 kHz, 6.25 kHz),
// outside the band or at its upper limit (where a run ends), a step of 0,
// and a step that takes the run off the raster. The message names the field
// and what it takes; the dialog stays open on that edit with its text
// selected, nothing is written until it is corrected.
TEST_F(ChannelRangeToolsTest, AutoEditsRefuseAStartOrAStepTheChannelsCannotHold) {
    const std::string start =
        "Start Frequency takes a frequency in MHz on the 5 kHz or 6.25 kHz raster, from 300.00000 to below 337.00000.";
    const std::string step =
        "Freqency Step takes a step in kHz above 0 that keeps every frequency of the run on the 5 "
        "kHz or 6.25 kHz raster.";
    const struct {
        const char* freq;  // nullptr: as the dialog opened (300.00000, 12.5)
        const char* step;
        int refused;
        const std::string& message;
    } cases[] = {
        {"290", nullptr, kIdStartFreq, start},
        {"299.99999", nullptr, kIdStartFreq, start},
        {"0", nullptr, kIdStartFreq, start},
        {"", nullptr, kIdStartFreq, start},
        {"337", nullptr, kIdStartFreq, start},
        {"338", nullptr, kIdStartFreq, start},
        {"310.12345", nullptr, kIdStartFreq, start},
        {"300.001", nullptr, kIdStartFreq, start},
        {"310.12345", "0", kIdStartFreq, start},  // the start first
        {nullptr, "0", kIdFreqStep, step},
        {nullptr, "", kIdFreqStep, step},
        {nullptr, ".", kIdFreqStep, step},
        {nullptr, "ab.\xE9*g1", kIdFreqStep, step},  // typed as ".1": 100 Hz
        {nullptr, "-1", kIdFreqStep, step},          // typed as "1"
        {nullptr, "7.5", kIdFreqStep, step},
        {nullptr, "2.5", kIdFreqStep, step},
        {nullptr, "0.001", kIdFreqStep, step},
        {nullptr, "12.5004", kIdFreqStep, step},  // no whole number of hertz
        {nullptr, "0.00001", kIdFreqStep, step},
        {"300.005", "6.25", kIdFreqStep, step},
        {"300.00625", "5", kIdFreqStep, step},
    };
    for (const bool receive : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (receive ? "Rx " : "Tx ") << c.freq << " " << c.step);
            SetUp();
            doc.SetModifiedFlag(false);
            const auto before = doc.m_aChannels;
            ScriptedMessageBoxes messages;
            int focus = kNoId;
            bool wholeTextSelected = false;
            bool unchanged = false;
            dialogs.Expect([&](DialogDriver& d) {
                if (c.freq) d.Type(kIdStartFreq, c.freq);
                if (c.step) d.Type(kIdFreqStep, c.step);
                d.Ok();
                DialogControls& controls = d.Controls();
                focus = controls.GetFocus();
                const int length = static_cast<int>(controls.GetText(c.refused).size());
                wholeTextSelected = controls.GetEditSel(c.refused) == std::make_pair(0, length);
                unchanged = doc.m_aChannels == before && !doc.IsModified();
                d.Type(kIdStartFreq, "300");
                d.Type(kIdFreqStep, "12.5");
                d.Ok();  // closes: IDOK
            });
            if (receive) {
                CAutoEditDialog dialog(&doc);
                EXPECT_EQ(IDOK, dialog.DoModal());
            } else {
                CTxAutoEditDialog dialog(&doc);
                EXPECT_EQ(IDOK, dialog.DoModal());
            }
            EXPECT_EQ(std::vector<std::string>{c.message}, messages.Texts());
            EXPECT_EQ(c.refused, focus);
            EXPECT_TRUE(wholeTextSelected);
            EXPECT_TRUE(unchanged);
            EXPECT_EQ(0, dialogs.LeftOpen());
            const CChData& last = doc.m_aChannels[254];
            EXPECT_EQ("303.17500", receive ? last.m_strRxFreq : last.m_strTxFreq);
        }
    }
}

TEST_F(ChannelRangeToolsTest, TxAutoEditWritesTransmitFrequencyAndBandOnly) {
    doc.m_nModel = 2;  // wide by default
    doc.m_aChannels[0].m_strScan = "No";
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(1, d.Controls().GetCheck(kIdWide));
        d.Type(kIdEndChannel, "2");
        d.Ok();
    });
    CTxAutoEditDialog dialog(&doc);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("300.00000", doc.m_aChannels[0].m_strTxFreq);
    EXPECT_EQ("300.01250", doc.m_aChannels[1].m_strTxFreq);
    EXPECT_EQ("Wide", doc.m_aChannels[0].m_strBand);
    EXPECT_EQ("No", doc.m_aChannels[0].m_strScan);
    EXPECT_EQ("old", Rx(1));
    EXPECT_EQ(CChData().m_strTxFreq, doc.m_aChannels[2].m_strTxFreq);
}

TEST_F(ChannelRangeToolsTest, SelectCopyOpensOnChannelsOneToNinetyAndCopiesThem) {
    doc.m_aChannels[89].m_strRxTone = "101:023";
    doc.m_aChannels[89].m_strRxInvert = "Invert";
    dialogs.Expect([](DialogDriver& d) {
        DialogControls& controls = d.Controls();
        EXPECT_EQ(255, controls.GetCount(kIdCopyStart));
        EXPECT_EQ("1", controls.GetText(kIdCopyStart));
        EXPECT_EQ("90", controls.GetText(kIdCopyEnd));
        EXPECT_EQ(1, controls.GetCheck(kIdCopyRxToTx));
        d.Ok();
    });
    CChannelcopyOption dialog(&doc);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("old", doc.m_aChannels[0].m_strTxFreq);
    EXPECT_EQ("101:023", doc.m_aChannels[89].m_strTxTone);
    EXPECT_EQ("Invert", doc.m_aChannels[89].m_strTxInvert);
    EXPECT_NE("old", doc.m_aChannels[90].m_strTxFreq);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ChannelRangeToolsTest, SelectCopyBackwardsAndItsError) {
    doc.m_aChannels[9].m_strTxFreq = "320.00000";
    dialogs.Expect([](DialogDriver& d) {
        d.Click(kIdCopyTxToRx);
        d.ChooseText(kIdCopyStart, "10");
        d.ChooseText(kIdCopyEnd, "11");
        d.Ok();
    });
    dialogs.Expect([](DialogDriver& d) {
        d.ChooseText(kIdCopyStart, "12");
        d.ChooseText(kIdCopyEnd, "12");
        d.Ok();
    });
    CChannelcopyOption dialog(&doc);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("320.00000", Rx(10));
    EXPECT_EQ("old", Rx(9));
    const auto before = doc.m_aChannels;
    EXPECT_EQ(IDOK, dialog.DoModal());  // reopened: back to its defaults, then 12 to 12
    EXPECT_EQ(before, doc.m_aChannels);
    ASSERT_EQ(1u, boxes.Requests().size());
    EXPECT_EQ(" Selected channels Error ", boxes.Requests()[0].text);
    EXPECT_EQ(MessageIcon::Stop, boxes.Requests()[0].Icon());
}

TEST_F(ChannelRangeToolsTest, RxToTxThenTxToRxThroughTheCommands) {
    CommandTable commands;
    RegisterEditorCommands(commands, doc);
    doc.m_aChannels[3].m_strRxFreq = "";
    doc.m_aChannels[3].m_strTxFreq = "333.00000";
    doc.m_aChannels[5].m_strTxFreq = "301.00000";
    const auto before = doc.m_aChannels;
    ASSERT_TRUE(commands.Run(ID_RX_TO_TX));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(commands.Run(ID_TX_TO_RX));
    for (int i = 0; i < CZorvexDoc::kChannelCount; ++i) {
        const CChData& channel = doc.m_aChannels[i];
        EXPECT_EQ(before[i].m_strRxFreq, channel.m_strRxFreq);
        EXPECT_EQ(before[i].m_strRxTone, channel.m_strRxTone);
        EXPECT_EQ(channel.m_strRxFreq, channel.m_strTxFreq);
        EXPECT_EQ(channel.m_strRxInvert, channel.m_strTxInvert);
    }
    EXPECT_EQ("", doc.m_aChannels[3].m_strTxFreq);  // used or not, every channel is copied

    doc.SetModifiedFlag(false);
    commands.Run(ID_RX_TO_TX);  // nothing left to change
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
