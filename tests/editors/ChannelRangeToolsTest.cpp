// The channel range tools: the Rx and Tx auto edits, Select copy and the
// "Rx -> Tx" / "Tx -> Rx" commands.
#include <gtest/gtest.h>

#include "RadioRoundTrip.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelRangeTools.h"
#include "editors/EditorCommands.h"
#include "platform/CommandTable.h"
#include "platform/DialogScript.h"
#include "platform/NumText.h"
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

// The run fills every channel from the start to the end channel, the last
// one just below the upper band limit where the parameters take it there.
// Every frequency written is one the radio gives back.
TEST_F(ChannelRangeToolsTest, RxAutoEditFillsTheChannelRange) {
    const struct {
        const char* start;
        const char* end;
        const char* freq;
        const char* step;
        int lastWritten;
        const char* lastText;
    } cases[] = {
        {nullptr, "2", "336.99", "5", 2, "336.99500"},
        {"254", nullptr, "336.975", nullptr, 255, "336.98750"},  // the table's last channel, below the limit
        {"10", "20", "330", "100", 20, "331.00000"},
        {"3", "7", "310", "6.25", 7, "310.02500"},
        {"3", "7", "310.00625", "6.25", 7, "310.03125"},  // on the 6.25 kHz raster throughout
        {"3", "7", "310.005", "5", 7, "310.02500"},       // on the 5 kHz raster throughout
        {"3", "7", "310.005", "25", 7, "310.10500"},
        {"250", "255", nullptr, nullptr, 255, "300.06250"},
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
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(c.lastText, Rx(c.lastWritten));
        if (c.lastWritten < CZorvexDoc::kChannelCount) {
            EXPECT_EQ("old", Rx(c.lastWritten + 1));  // the run ends at the end channel
        }
        test::WriteAndReadBack(doc);
        EXPECT_EQ(c.lastText, Rx(c.lastWritten));
    }
}

// Parameters the channels cannot take refuse OK, in the order of the
// fields: a start channel that is none, an end channel not above it or
// beyond the table, a start frequency off both rasters (5 kHz, 6.25 kHz),
// outside the band or at its upper limit (where a run ends), a step of 0 or
// one that takes the run off the raster, and a run that would reach the
// upper band limit before its end channel (the message names the last
// channel it reaches). The message names the field and what it takes; the
// dialog stays open on that edit with its text selected, refuses again on
// every OK until it is corrected, and writes nothing until then.
TEST_F(ChannelRangeToolsTest, AutoEditsRefuseParametersTheChannelsCannotTake) {
    const std::string startChannel = "Start Channel takes a channel number from 1 to 254.";
    const std::string start =
        "Start Frequency takes a frequency in MHz on the 5 kHz or 6.25 kHz raster, from 300.00000 to below 337.00000.";
    const std::string step =
        "Freqency Step takes a step in kHz above 0 that keeps every frequency of the run on the 5 "
        "kHz or 6.25 kHz raster.";
    auto endChannel = [](int first) {
        return FormatText("End Channel takes a channel number from %d to 255.", first + 1);
    };
    auto bandLimit = [](int last) {
        return FormatText(
            "End Channel takes at most channel %d with this start frequency and step: channel %d "
            "would reach the upper band limit of 337.00000 MHz.",
            last, last + 1);
    };
    const struct {
        const char* first;  // nullptr: as the dialog opened (1, 255, 300.00000, 12.5)
        const char* last;
        const char* freq;
        const char* step;
        int refused;
        std::string message;
    } cases[] = {
        {"0", "9", nullptr, nullptr, kIdStartChannel, startChannel},
        {"", "9", nullptr, nullptr, kIdStartChannel, startChannel},
        {"255", nullptr, nullptr, nullptr, kIdStartChannel, startChannel},
        {"0", "0", "290", "0", kIdStartChannel, startChannel},  // the start channel first
        {"5", "5", nullptr, nullptr, kIdEndChannel, endChannel(5)},
        {"9", "3", nullptr, nullptr, kIdEndChannel, endChannel(9)},
        {"1", "", nullptr, nullptr, kIdEndChannel, endChannel(1)},
        {"250", "999", nullptr, nullptr, kIdEndChannel, endChannel(250)},
        {"250", "256", "290", nullptr, kIdEndChannel, endChannel(250)},  // the channels before the frequency
        {nullptr, nullptr, "290", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "299.99999", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "0", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "337", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "338", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "310.12345", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "300.001", nullptr, kIdStartFreq, start},
        {nullptr, nullptr, "310.12345", "0", kIdStartFreq, start},  // the start first
        {nullptr, nullptr, nullptr, "0", kIdFreqStep, step},
        {nullptr, nullptr, nullptr, "", kIdFreqStep, step},
        {nullptr, nullptr, nullptr, ".", kIdFreqStep, step},
        {nullptr, nullptr, nullptr, "ab.\xE9*g1", kIdFreqStep, step},  // typed as ".1": 100 Hz
        {nullptr, nullptr, nullptr, "-1", kIdFreqStep, step},          // typed as "1"
        {nullptr, nullptr, nullptr, "7.5", kIdFreqStep, step},
        {nullptr, nullptr, nullptr, "2.5", kIdFreqStep, step},
        {nullptr, nullptr, nullptr, "0.001", kIdFreqStep, step},
        {nullptr, nullptr, nullptr, "12.5004", kIdFreqStep, step},  // no whole number of hertz
        {nullptr, nullptr, nullptr, "0.00001", kIdFreqStep, step},
        {nullptr, nullptr, "300.005", "6.25", kIdFreqStep, step},
        {nullptr, nullptr, "300.00625", "5", kIdFreqStep, step},
        {nullptr, nullptr, "336.99", nullptr, kIdEndChannel, bandLimit(1)},  // the next one would reach 337
        {nullptr, nullptr, "336.95", nullptr, kIdEndChannel, bandLimit(4)},  // 337 itself is not below it
        {"250", "251", "300.00000", "124567890", kIdEndChannel, bandLimit(250)},
        {"10", "20", "336", "1000", kIdEndChannel, bandLimit(10)},
    };
    for (const bool receive : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (receive ? "Rx " : "Tx ") << c.first << " " << c.last << " " << c.freq << " " << c.step);
            SetUp();
            doc.SetModifiedFlag(false);
            const auto before = doc.m_aChannels;
            ScriptedMessageBoxes messages;
            std::vector<int> focus;
            bool wholeTextSelected = false;
            bool unchanged = false;
            dialogs.Expect([&](DialogDriver& d) {
                if (c.first) d.Type(kIdStartChannel, c.first);
                if (c.last) d.Type(kIdEndChannel, c.last);
                if (c.freq) d.Type(kIdStartFreq, c.freq);
                if (c.step) d.Type(kIdFreqStep, c.step);
                d.Ok();
                DialogControls& controls = d.Controls();
                focus.push_back(controls.GetFocus());
                const int length = static_cast<int>(controls.GetText(c.refused).size());
                wholeTextSelected = controls.GetEditSel(c.refused) == std::make_pair(0, length);
                controls.SetFocus(kIdNarrow);
                d.Ok();  // again, unchanged
                focus.push_back(controls.GetFocus());
                unchanged = doc.m_aChannels == before && !doc.IsModified();
                d.Type(kIdStartChannel, "1");
                d.Type(kIdEndChannel, "255");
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
            EXPECT_EQ(std::vector<std::string>(2, c.message), messages.Texts());
            EXPECT_EQ(std::vector<int>(2, c.refused), focus);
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
