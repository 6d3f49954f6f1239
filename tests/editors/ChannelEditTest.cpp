// The channel grid and its sheet, driven as the user does: the grid opens
// the sheet on the selected channel, and OK stores it under the channel rules.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/ChannelPropSheet.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogScript.h"
#include "resources/ChannelTemplates.h"

namespace {

using namespace zorvex;

const char* const kRxMessage = " Rx Freqency over[300.000000 - 337.000000]";
const char* const kTxMessage = " Tx Freqency over[300.000000 - 337.000000]";

// The controls that wait for a receive frequency.
constexpr int kDependentControls[] = {kIdWide,     kIdNarrow,   kIdSelcallTable, kIdTxTone,  kIdRxTone,     kIdScan,
                                      kIdRxInvert, kIdTxInvert, kIdTxFreq,       kIdTxPower, kIdChannelName};

class ChannelEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_dBandLow = 300.0;
        doc.m_dBandHigh = 337.0;
        grid.SetRows(CZorvexDoc::kChannelCount);
        channels.m_pDoc = &doc;
        channels.Attach(grid);
        CChData& channel = doc.m_aChannels[4];
        channel = CChData();
        channel.m_strRxFreq = "310.00000";
        channel.m_strTxFreq = "311.00000";
        channel.m_strName = "OLD";
        channel.m_strRxTone = "Off";
        channel.m_strTxTone = "Off";
        channel.m_strPower = "High";
        channel.m_strSelcallTable = "Off";
    }

    // Opens channel `row` with a double click and runs `script` in its sheet.
    void EditRow(int row, ScriptedDialogs::Script script) {
        dialogs.Expect(std::move(script));
        grid.UserDoubleClickRow(row);
    }

    CZorvexDoc doc;
    HeadlessGrid grid;
    ChannelGrid channels;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
};

TEST(NormalizeFrequencyText, PadsToNineCharactersAfterAPoint) {
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {
        {"300", "300.00000"},
        {"300.5", "300.50000"},
        {"45", "45.000000"},
        {"5000", "5000.00000"},
        {"300.67890", "300.67890"},
        {"300.", "300.00000"},
        {"1234567890123456.5", "1234567890123456.5.00000"},  // a point beyond the 16th character counts as none
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        NormalizeFrequencyText(text);
        EXPECT_EQ(c.stored, text) << c.text;
    }
}

// The edits take only digits and a point when typed; texts that come from a
// data file reach OK as they are.
TEST_F(ChannelEditTest, ReceiveFrequencyDecidesWhetherTheChannelIsStored) {
    const struct {
        const char* text;
        const char* storedRx;
        const char* message;  // nullptr: none
        bool restStored;
    } cases[] = {
        {"299.99", "", kRxMessage, false},     {"337.001", "", kRxMessage, false},
        {"300", "300.00000", nullptr, true},   {"337", "337.00000", nullptr, true},
        {"300.5", "300.50000", nullptr, true}, {"300.67890", "300.67890", nullptr, true},
        {" 301", "301.00000", nullptr, true},  {"", "", nullptr, false},
        {"   ", "", nullptr, false},           {"0.0", "", nullptr, false},
        {"300abc", "", kRxMessage, false},     {"abc", "", kRxMessage, false},
        {"3.0.0", "", kRxMessage, false},
    };
    for (const auto& c : cases) {
        SetUp();
        doc.m_strCustomTone1 = "";
        doc.m_aChannels[4].m_strRxFreq = c.text;
        ScriptedMessageBoxes messages;
        EditRow(4, [&](DialogDriver& d) {
            d.Type(kIdTxFreq, "320");
            d.Type(kIdChannelName, "new");
            d.SelectTab(1);
            d.Type(kIdCustomTone1, "100");
            d.Ok();
        });
        const CChData& channel = doc.m_aChannels[4];
        EXPECT_EQ(c.storedRx, channel.m_strRxFreq) << c.text;
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, messages.Texts())
            << c.text;
        EXPECT_EQ(c.restStored ? "320.00000" : "311.00000", channel.m_strTxFreq) << c.text;
        EXPECT_EQ(c.restStored ? "NEW" : "OLD", channel.m_strName) << c.text;
        EXPECT_EQ("100", doc.m_strCustomTone1) << c.text;  // stored in every case
        EXPECT_TRUE(doc.IsModified());
        doc.SetModifiedFlag(false);
    }
}

TEST_F(ChannelEditTest, TransmitOutOfBandEmptiesOnlyTheTransmitFrequency) {
    for (const char* text : {"338", "12abc"}) {
        SetUp();
        doc.m_aChannels[4].m_strTxFreq = text;
        ScriptedMessageBoxes messages;
        EditRow(4, [&](DialogDriver& d) {
            d.Type(kIdChannelName, "KEPT");
            EXPECT_TRUE(d.ChooseText(kIdTxTone, "101:023"));
            d.Ok();
        });
        const CChData& channel = doc.m_aChannels[4];
        EXPECT_EQ("", channel.m_strTxFreq) << text;
        EXPECT_EQ("310.00000", channel.m_strRxFreq);
        EXPECT_EQ("101:023", channel.m_strTxTone);
        EXPECT_EQ("KEPT", channel.m_strName);
        EXPECT_EQ(std::vector<std::string>{kTxMessage}, messages.Texts());
    }
}

TEST_F(ChannelEditTest, PolarityStaysOnlyWithTonesAboveThirtyEight) {
    const struct {
        const char* tone;
        const char* invert;
    } cases[] = {{"038:250.3", ""}, {"039:069.3", "Invert"}, {"101:023", "Invert"}, {"Off", ""}};
    for (const auto& c : cases) {
        SetUp();
        EditRow(4, [&](DialogDriver& d) {
            EXPECT_TRUE(d.ChooseText(kIdRxTone, c.tone));
            EXPECT_TRUE(d.ChooseText(kIdTxTone, c.tone));
            d.Click(kIdRxInvert);
            d.Click(kIdTxInvert);
            d.Ok();
        });
        const CChData& channel = doc.m_aChannels[4];
        EXPECT_EQ(c.tone, channel.m_strRxTone);
        EXPECT_EQ(c.invert, channel.m_strRxInvert) << c.tone;
        EXPECT_EQ(c.invert, channel.m_strTxInvert) << c.tone;
    }
}

TEST_F(ChannelEditTest, AChannelWithoutReceiveFrequencyOpensWithOnlyThatEditEnabled) {
    doc.m_bPerChannelMonitor = 1;
    doc.m_bPerChannelScramble = 0;
    EditRow(0, [](DialogDriver& d) {
        DialogControls& controls = d.Controls();
        EXPECT_TRUE(controls.IsEnabled(kIdRxFreq));
        for (int id : kDependentControls) EXPECT_FALSE(controls.IsEnabled(id)) << id;
        EXPECT_FALSE(controls.IsEnabled(kIdMonitor));
        EXPECT_FALSE(controls.IsEnabled(kIdScramble));
        d.SelectTab(1);
        d.SelectTab(0);  // refilled with the same empty text: no change
        EXPECT_FALSE(d.Controls().IsEnabled(kIdTxFreq));
        d.Type(kIdRxFreq, "3");
        for (int id : kDependentControls) EXPECT_TRUE(controls.IsEnabled(id)) << id;
        EXPECT_TRUE(controls.IsEnabled(kIdMonitor));
        EXPECT_FALSE(controls.IsEnabled(kIdScramble));
        d.Type(kIdRxFreq, "");
        for (int id : kDependentControls) EXPECT_TRUE(controls.IsEnabled(id)) << id;
        d.Cancel();
    });
    EXPECT_EQ(std::vector<std::string>{"Channel 1 Data"}, dialogs.Captions());
}

TEST_F(ChannelEditTest, ListsHoldTheSubTonesTheSelcallTablesAndThePowers) {
    for (int midPower : {0, 1}) {
        doc.m_bMidPower = midPower;
        EditRow(4, [&](DialogDriver& d) {
            DialogControls& controls = d.Controls();
            EXPECT_EQ(161, controls.GetCount(kIdRxTone));
            EXPECT_EQ("Off", controls.GetItemText(kIdTxTone, 0));
            EXPECT_EQ("204:526", controls.GetItemText(kIdTxTone, 160));
            EXPECT_EQ(27, controls.GetCount(kIdSelcallTable));
            EXPECT_EQ("26", controls.GetItemText(kIdSelcallTable, 26));
            EXPECT_EQ(midPower ? 3 : 2, controls.GetCount(kIdTxPower));
            EXPECT_EQ("High", controls.GetItemText(kIdTxPower, midPower ? 2 : 1));
            d.Cancel();
        });
    }
}

TEST_F(ChannelEditTest, OkWithoutChangesKeepsEveryValueButCompletesListTexts) {
    CChData& channel = doc.m_aChannels[4];
    channel.m_strRxTone = "001";
    channel.m_strTxInvert = "Invert";
    channel.m_strTxTone = "101:023";
    channel.m_strPower = "Mid";  // not offered without Mid power: nothing selected
    channel.m_strBand = "Other";
    channel.m_strScan = "Maybe";
    channel.m_strSelcallTable = "2";
    channel.m_bMonitor = 1;
    const CChData before = channel;
    EditRow(4, [](DialogDriver& d) {
        DialogControls& controls = d.Controls();
        EXPECT_EQ(1, controls.GetCheck(kIdWide));  // anything but "Narrow" shows Wide
        EXPECT_EQ(0, controls.GetCheck(kIdScan));
        EXPECT_EQ(1, controls.GetCheck(kIdTxInvert));
        EXPECT_EQ(-1, controls.GetCurSel(kIdTxPower));
        EXPECT_EQ("2", controls.GetText(kIdSelcallTable));  // never "26" by prefix
        d.Ok();
    });
    CChData expected = before;
    expected.m_strRxTone = "001:67.0";
    EXPECT_EQ(expected, channel);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ChannelEditTest, ClicksRewriteScanBandAndPolarityTexts) {
    doc.m_aChannels[4].m_strScan = "No";
    doc.m_aChannels[4].m_strBand = "Wide";
    EditRow(4, [](DialogDriver& d) {
        d.Click(kIdScan);
        d.Click(kIdNarrow);
        EXPECT_TRUE(d.ChooseText(kIdRxTone, "150:371"));
        d.Click(kIdRxInvert);
        d.Ok();
    });
    const CChData& channel = doc.m_aChannels[4];
    EXPECT_EQ("Yes", channel.m_strScan);
    EXPECT_EQ("Narrow", channel.m_strBand);
    EXPECT_EQ("Invert", channel.m_strRxInvert);
}

TEST_F(ChannelEditTest, CancelChangesNothingAndLeavesTheDocumentUnmarked) {
    const CChData before = doc.m_aChannels[4];
    EditRow(4, [](DialogDriver& d) {
        d.Type(kIdRxFreq, "320");
        d.SelectTab(1);
        d.Type(kIdCustomTone2, "88.5");
        d.Cancel();
    });
    EXPECT_EQ(before, doc.m_aChannels[4]);
    EXPECT_EQ("", doc.m_strCustomTone2);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ChannelEditTest, CaptionCountsFromZeroWhenTheDocumentDoes) {
    doc.m_bChannelStartZero = 1;
    EditRow(0, [](DialogDriver& d) { d.Cancel(); });
    doc.m_bChannelStartZero = 0;
    EditRow(254, [](DialogDriver& d) { d.Cancel(); });
    EXPECT_EQ((std::vector<std::string>{"Channel 0 Data", "Channel 255 Data"}), dialogs.Captions());
}

TEST_F(ChannelEditTest, CustomTonesTheRadioCannotMakeAreRefused) {
    doc.m_strCustomTone3 = "old";
    EditRow(4, [](DialogDriver& d) {
        d.SelectTab(1);
        d.Type(kIdCustomTone1, "3");  // divisor 84000: beyond 16 bits
        d.Type(kIdCustomTone2, "253.9");
        d.Type(kIdCustomTone3, "");
        d.Ok();
    });
    EXPECT_EQ("", doc.m_strCustomTone1);
    EXPECT_EQ("253.9", doc.m_strCustomTone2);
    EXPECT_EQ("", doc.m_strCustomTone3);
    EXPECT_EQ(std::vector<std::string>{" Custom Tone 1 Error "}, boxes.Texts());
}

TEST_F(ChannelEditTest, EnterEditsTheSelectedRowAndDeleteResetsIt) {
    grid.UserPressReturn();  // nothing selected: nothing opens
    grid.UserPressDelete();
    EXPECT_TRUE(dialogs.Captions().empty());
    EXPECT_FALSE(doc.IsModified());

    grid.UserClickRow(4);
    dialogs.Expect([](DialogDriver& d) {
        d.Type(kIdChannelName, "ENTER");
        d.Ok();
    });
    grid.UserPressReturn();
    EXPECT_EQ(std::vector<std::string>{"Channel 5 Data"}, dialogs.Captions());
    EXPECT_EQ("ENTER", doc.m_aChannels[4].m_strName);

    doc.SetModifiedFlag(false);
    const int repaints = grid.Repaints();
    grid.UserPressDelete();
    EXPECT_EQ(CChData(), doc.m_aChannels[4]);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(grid.Repaints(), repaints);
}

}  // namespace
