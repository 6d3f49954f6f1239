// The channel grid and its sheet, driven as the user does: the grid opens
// the sheet on the selected channel, and OK stores it under the channel rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RadioRoundTrip.h"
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
const char* const kRxRasterMessage = "RX Frequency takes a frequency in MHz on the 5 kHz or 6.25 kHz raster.";
const char* const kTxRasterMessage = "TX Frequency takes a frequency in MHz on the 5 kHz or 6.25 kHz raster.";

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

// The ways to the sheet's OK: the button on the "Channel" page, Enter in an
// edit of that page, Enter in an edit of the "Custom Tone" page.
enum class OkRoad { Button, EnterOnChannel, EnterOnCustomTone };

void PressOk(DialogDriver& d, OkRoad road) {
    switch (road) {
    case OkRoad::Button:
        EXPECT_TRUE(d.SelectTab(0));
        d.Ok();
        break;
    case OkRoad::EnterOnChannel:
        EXPECT_TRUE(d.SelectTab(0));
        EXPECT_TRUE(d.Focus(kIdChannelName));
        d.Enter();
        break;
    case OkRoad::EnterOnCustomTone:
        EXPECT_TRUE(d.SelectTab(1));
        EXPECT_TRUE(d.Focus(kIdCustomTone2));
        d.Enter();
        break;
    }
}

// One OK the sheet refused: the message, and where it left the user.
struct Refusal {
    std::string message;
    int page = -1;
    int focus = kNoId;
    bool wholeTextSelected = false;
    bool operator==(const Refusal&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Refusal& r) {
    return out << '"' << r.message << "\" page " << r.page << " focus " << r.focus
               << (r.wholeTextSelected ? " selected" : " not selected");
}

// The sheet refuses OK while a frequency lies outside the band, or off both
// of the radio's rasters (5 kHz, 6.25 kHz; the radio would cut it down to
// the 5 kHz one): it stays open on the "Channel" page with the frequency's
// edit focused and its text selected, stores nothing, and the user corrects
// it (receive to 300.5, transmit to 320) and presses OK again, which stores
// everything typed. A frequency reading as 0 keeps its meaning: receive
// clears the channel's receive frequency and keeps the rest, transmit
// empties only itself. What is stored is what a Write and a Read give back.
TEST_F(ChannelEditTest, OkIsRefusedUntilBothFrequenciesLieInTheBandOnTheRaster) {
    const Refusal rx{kRxMessage, 0, kIdRxFreq, true};
    const Refusal tx{kTxMessage, 0, kIdTxFreq, true};
    const Refusal rxRaster{kRxRasterMessage, 0, kIdRxFreq, true};
    const Refusal txRaster{kTxRasterMessage, 0, kIdTxFreq, true};
    const struct {
        const char* rx;
        const char* tx;
        std::vector<Refusal> refusals;
        const char* storedRx;
        const char* storedTx;
        bool restStored;
    } cases[] = {
        {"299.9", "310", {rx}, "300.50000", "310.00000", true},
        {"337.001", "310", {rx}, "300.50000", "310.00000", true},
        {"310", "338", {tx}, "310.00000", "320.00000", true},
        {"310", "299.99999", {tx}, "310.00000", "320.00000", true},
        {"299.9", "338", {rx, tx}, "300.50000", "320.00000", true},
        {"300", "337", {}, "300.00000", "337.00000", true},  // both edges belong to the band
        {"337", "300", {}, "337.00000", "300.00000", true},
        {"300.5", "310.125", {}, "300.50000", "310.12500", true},
        {"300.68125", "336.99375", {}, "300.68125", "336.99375", true},  // the 6.25 kHz raster
        {"310.005", "310.0050", {}, "310.00500", "310.00500", true},     // the 5 kHz raster
        {"310.12345", "310", {rxRaster}, "300.50000", "310.00000", true},
        {"300.00125", "310", {rxRaster}, "300.50000", "310.00000", true},
        {"300.67890", "310", {rxRaster}, "300.50000", "310.00000", true},
        {"310", "310.00312", {txRaster}, "310.00000", "320.00000", true},
        {"336.99999", "300.0001", {rxRaster, txRaster}, "300.50000", "320.00000", true},
        {"337.001", "310.00001", {rx, txRaster}, "300.50000", "320.00000", true},  // the band first
        {"0", "310", {}, "", "311.00000", false},
        {"", "338", {}, "", "311.00000", false},  // no receive frequency: the transmit one is not looked at
        {"", "310.00001", {}, "", "311.00000", false},
        {"0.0", "1", {}, "", "311.00000", false},
        {"310", "0", {}, "310.00000", "", true},
        {"310", "", {}, "310.00000", "", true},
    };
    for (const OkRoad road : {OkRoad::Button, OkRoad::EnterOnChannel, OkRoad::EnterOnCustomTone}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "road " << static_cast<int>(road) << " rx \"" << c.rx << "\" tx \"" << c.tx << '"');
            SetUp();
            doc.m_strCustomTone1 = "";
            doc.SetModifiedFlag(false);
            const CChData before = doc.m_aChannels[4];
            ScriptedMessageBoxes messages;
            std::vector<Refusal> refusals;
            EditRow(4, [&](DialogDriver& d) {
                EXPECT_TRUE(d.Type(kIdRxFreq, c.rx));
                EXPECT_TRUE(d.Type(kIdTxFreq, c.tx));
                EXPECT_TRUE(d.Type(kIdChannelName, "rxlow"));
                EXPECT_TRUE(d.SelectTab(1));
                EXPECT_TRUE(d.Type(kIdCustomTone1, "100"));
                PressOk(d, road);
                while (messages.Texts().size() > refusals.size() && refusals.size() < 3) {
                    DialogControls& controls = d.Controls();
                    const int focus = controls.GetFocus();
                    const int length = static_cast<int>(controls.GetText(focus).size());
                    refusals.push_back({messages.Texts().back(), d.Sheet()->GetActiveIndex(), focus,
                                        length > 0 && controls.GetEditSel(focus) == std::make_pair(0, length)});
                    EXPECT_EQ(before, doc.m_aChannels[4]);  // nothing stored while the sheet is open
                    EXPECT_EQ("", doc.m_strCustomTone1);
                    EXPECT_FALSE(doc.IsModified());
                    if (focus != kIdRxFreq && focus != kIdTxFreq) break;
                    EXPECT_TRUE(d.Type(focus, focus == kIdRxFreq ? "300.5" : "320"));
                    PressOk(d, road);
                }
            });
            EXPECT_EQ(c.refusals, refusals);
            EXPECT_EQ(0, dialogs.LeftOpen());
            const CChData& channel = doc.m_aChannels[4];
            EXPECT_EQ(c.storedRx, channel.m_strRxFreq);
            EXPECT_EQ(c.storedTx, channel.m_strTxFreq);
            EXPECT_EQ(c.restStored ? "RXLOW" : "OLD", channel.m_strName);
            EXPECT_EQ("100.0", doc.m_strCustomTone1);  // stored in every case
            EXPECT_TRUE(doc.IsModified());
            if (*c.storedRx) {
                test::WriteAndReadBack(doc);
                EXPECT_EQ(c.storedRx, channel.m_strRxFreq);
                EXPECT_EQ(c.storedTx, channel.m_strTxFreq);
            }
        }
    }
}

// Frequency texts from a data file reach the sheet as they are (typing takes
// only digits and a point). One the user leaves alone is never refused and
// is stored as it came (an accepted one normalised), whatever else the OK
// stores; once the user changes it, it is judged as typed: a text that is no
// plain number in the band is refused, and Cancel leaves the channel as it
// was.
TEST_F(ChannelEditTest, FrequencyTextsFromAFileAreJudgedOnlyOnceChanged) {
    const struct {
        const char* text;
        const char* storedUntouched;  // nullptr: cleared, with the rest of the channel kept
        bool refusedOnceChanged;      // with a "0" typed after it (".0" where it has no point)
    } cases[] = {
        {"300abc", "300abc", true},
        {"abc", "abc", true},
        {"3.0.0", "3.0.0", true},
        {"299.99", "299.99", true},
        {"337.5", "337.5", true},
        {" 301", "301.00000", false},
        {"   ", nullptr, false},
        {"310.12345", "310.12345", true},       // off the raster
        {"310.0125000", "310.0125000", false},  // on the raster, longer than the edit takes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        doc.m_aChannels[4].m_strRxFreq = c.text;
        doc.m_aChannels[4].m_strTxFreq = c.text;
        doc.m_aChannels[4].m_strScan = "No";
        ScriptedMessageBoxes messages;
        EditRow(4, [&](DialogDriver& d) {
            if (c.storedUntouched) {
                EXPECT_TRUE(d.Click(kIdScan));
            }
            d.Ok();
        });
        EXPECT_TRUE(messages.Texts().empty());
        const CChData& channel = doc.m_aChannels[4];
        EXPECT_EQ(c.storedUntouched ? c.storedUntouched : "", channel.m_strRxFreq);
        EXPECT_EQ(c.storedUntouched ? c.storedUntouched : c.text, channel.m_strTxFreq);
        if (c.storedUntouched) {
            EXPECT_EQ("Yes", channel.m_strScan);
        }

        for (const int id : {kIdRxFreq, kIdTxFreq}) {
            SetUp();
            doc.m_aChannels[4].m_strRxFreq = id == kIdRxFreq ? c.text : "310";
            doc.m_aChannels[4].m_strTxFreq = c.text;
            const CChData before = doc.m_aChannels[4];
            ScriptedMessageBoxes changed;
            EditRow(4, [&](DialogDriver& d) {
                const std::string text = c.text;
                d.Controls().SetText(id, text + (text.find('.') == std::string::npos ? ".0" : "0"));
                d.Ok();
                if (changed.Texts().empty()) return;
                EXPECT_EQ(id, d.Controls().GetFocus());
                d.Ok();
                EXPECT_EQ(2u, changed.Texts().size());
                d.Cancel();
            });
            EXPECT_EQ(c.refusedOnceChanged, !changed.Texts().empty()) << id;
            if (c.refusedOnceChanged) {
                EXPECT_EQ(before, doc.m_aChannels[4]);
            }
        }
    }
}

// What a data file brought and the user left alone never blocks another
// change: a name longer than the display holds or with characters it cannot
// show, a frequency text longer than the edit takes, custom tones the page
// would refuse. The sheet stores the change and keeps every such value as it
// came.
TEST_F(ChannelEditTest, ValuesAFileBroughtNeverBlockAnotherChange) {
    CChData& channel = doc.m_aChannels[4];
    channel.m_strName = "ABCDEFGHI";
    channel.m_strRxFreq = "310.0125000";
    channel.m_strTxFreq = "311.00000000";
    doc.m_strCustomTone1 = "12456";
    doc.m_strCustomTone2 = "3";
    CChData expected = channel;
    expected.m_strScan = "Yes";
    for (const bool showTones : {false, true}) {
        SCOPED_TRACE(showTones);
        channel.m_strScan = "No";
        channel.m_strName = showTones ? "AB.C" : "ABCDEFGHI";
        expected.m_strName = channel.m_strName;
        EditRow(4, [&](DialogDriver& d) {
            EXPECT_TRUE(d.Click(kIdScan));
            if (showTones) {
                EXPECT_TRUE(d.SelectTab(1));
            }
            d.Ok();
        });
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(0, dialogs.LeftOpen());
        EXPECT_EQ(expected, channel);
        EXPECT_EQ("12456", doc.m_strCustomTone1);
        EXPECT_EQ("3", doc.m_strCustomTone2);
    }
}

// A name the user changed is stored only when the display can show it
// whole: one that keeps a character of a file's name the display cannot show
// (a letter typed after "AB.C"), or that is longer than 8 characters (one
// typed into a file's 9-character name), is refused at OK naming the field,
// on every OK until it is mended, with the edit focused and its text
// selected; nothing is stored meanwhile.
TEST_F(ChannelEditTest, AChangedNameTheDisplayCannotShowIsRefusedByName) {
    const std::string message = "Channel Name takes at most 8 characters: digits, letters A-Z, space, _, / and -.";
    const struct {
        const char* fromFile;
        const char* edited;
    } cases[] = {{"AB.C", "AB.CD"}, {"ABCDEFGHI", "ABCDEFGHIJ"}, {"ABCDEFGHI", "XBCDEFGHI"}, {"ab", "abC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited);
        SetUp();
        doc.m_aChannels[4].m_strName = c.fromFile;
        doc.m_aChannels[4].m_strScan = "No";
        const CChData before = doc.m_aChannels[4];
        ScriptedMessageBoxes messages;
        std::vector<Refusal> refusals;
        EditRow(4, [&](DialogDriver& d) {
            d.Controls().SetText(kIdChannelName, c.edited);
            EXPECT_TRUE(d.Click(kIdScan));
            // OK, leaving the page, Enter: each refuses, with nothing changed between.
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (attempt == 0) {
                    d.Ok();
                } else if (attempt == 1) {
                    EXPECT_FALSE(d.SelectTab(1));
                } else {
                    PressOk(d, OkRoad::EnterOnChannel);
                }
                DialogControls& controls = d.Controls();
                const int focus = controls.GetFocus();
                const int length = static_cast<int>(controls.GetText(focus).size());
                refusals.push_back({messages.Texts().empty() ? "" : messages.Texts().back(),
                                    d.Sheet()->GetActiveIndex(), focus,
                                    controls.GetEditSel(focus) == std::make_pair(0, length)});
                EXPECT_EQ(before, doc.m_aChannels[4]);
            }
            EXPECT_TRUE(d.Type(kIdChannelName, "AB CD"));
            d.Ok();
        });
        EXPECT_EQ(std::vector<Refusal>(3, Refusal{message, 0, kIdChannelName, true}), refusals);
        EXPECT_EQ(3u, messages.Texts().size());
        EXPECT_EQ("AB CD", doc.m_aChannels[4].m_strName);
        EXPECT_EQ("Yes", doc.m_aChannels[4].m_strScan);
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

// A custom tone the user changed must lie in the range the page states, 60
// to 253 Hz (or be none): leaving the page or OK refuses any other with a
// message naming the tone, the "Custom Tone" page in front with that edit's
// text selected, on every OK until it is corrected; nothing is stored
// meanwhile. A tone as a file brought it is never judged, and a page never
// shown sends the document's tones back as they were.
TEST_F(ChannelEditTest, ChangedCustomTonesOutsideThePagesRangeAreRefused) {
    doc.m_strCustomTone2 = "old";
    doc.m_strCustomTone3 = "3";  // from a file
    const CChData before = doc.m_aChannels[4];
    const std::string tone2 = "Custom Tone 2 takes a frequency from 60 to 253 Hz, or nothing.";
    EditRow(4, [&](DialogDriver& d) {
        d.Type(kIdChannelName, "kept");
        d.SelectTab(1);
        d.Type(kIdCustomTone1, "253");
        d.Type(kIdCustomTone2, "12456");
        EXPECT_FALSE(d.SelectTab(0));
        d.Ok();
        d.Enter();
        EXPECT_EQ(std::vector<std::string>(3, tone2), boxes.Texts());
        EXPECT_EQ(1, d.Sheet()->GetActiveIndex());
        EXPECT_EQ(kIdCustomTone2, d.Controls().GetFocus());
        EXPECT_EQ(std::make_pair(0, 5), d.Controls().GetEditSel(kIdCustomTone2));
        EXPECT_EQ(before, doc.m_aChannels[4]);
        EXPECT_EQ("old", doc.m_strCustomTone2);
        d.Type(kIdCustomTone2, "67");
        d.Enter();
    });
    EXPECT_EQ(3u, boxes.Texts().size());
    EXPECT_EQ("KEPT", doc.m_aChannels[4].m_strName);
    EXPECT_EQ("253.0", doc.m_strCustomTone1);  // as the radio will hold them
    EXPECT_EQ("67.0", doc.m_strCustomTone2);
    EXPECT_EQ("3", doc.m_strCustomTone3);  // as the file brought it

    EditRow(4, [](DialogDriver& d) {
        d.Type(kIdChannelName, "again");
        d.Ok();
    });
    doc.m_strCustomTone1 = "3";
    EditRow(4, [](DialogDriver& d) { d.Ok(); });  // the tone page never shown: not looked at
    EXPECT_EQ(3u, boxes.Texts().size());
    EXPECT_EQ("AGAIN", doc.m_aChannels[4].m_strName);
    EXPECT_EQ("3", doc.m_strCustomTone1);
}

// A custom tone typed in the page's range is stored, and shown when the
// sheet opens again, as the radio will hold it: the frequency its divisor
// makes, to a tenth of a hertz. An empty or zero tone stays empty. A Write
// and a Read give it back, and an OK on the sheet that shows it keeps it; a
// tone the user did not touch (a data file's) stays as it came.
TEST_F(ChannelEditTest, CustomTonesAreStoredAsTheRadioHoldsThem) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"67.05", "67.1"}, {"67", "67.0"}, {"60", "60.0"}, {"253", "253.0"}, {"203.5", "203.6"},
        {"0", ""},         {"00.00", ""},  {".", ""},      {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        doc.m_strCustomTone1 = "67.05";  // from a file
        doc.m_strCustomTone2 = "100";
        EditRow(4, [&](DialogDriver& d) {
            d.SelectTab(1);
            d.Type(kIdCustomTone2, c.typed);
            d.Ok();
        });
        EXPECT_EQ(c.stored, doc.m_strCustomTone2);
        EXPECT_EQ("67.05", doc.m_strCustomTone1);
        std::string shown;
        EditRow(4, [&](DialogDriver& d) {
            d.SelectTab(1);
            shown = d.Controls().GetText(kIdCustomTone2);
            d.Ok();
        });
        EXPECT_EQ(c.stored, shown);
        EXPECT_EQ(c.stored, doc.m_strCustomTone2);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(0, dialogs.LeftOpen());
        test::WriteAndReadBack(doc);
        EXPECT_EQ(c.stored, doc.m_strCustomTone2);
    }
}

// Typed tones outside 60 to 253 Hz, those the radio cannot make at all
// among them, refuse leaving the page and OK on their edit.
TEST_F(ChannelEditTest, CustomTonesOutsideTheRangeRefuseTheOk) {
    for (const char* typed : {"12456", "2500", "59.9", "253.1", "3.85", "3", "0.5", ".0001", "1.2.3"}) {
        SCOPED_TRACE(typed);
        SetUp();
        doc.m_strCustomTone3 = "100";
        ScriptedMessageBoxes messages;
        std::pair<int, int> selection;
        int focus = kNoId;
        EditRow(4, [&](DialogDriver& d) {
            d.SelectTab(1);
            d.Controls().SetText(kIdCustomTone3, typed);
            d.Ok();
            focus = d.Controls().GetFocus();
            selection = d.Controls().GetEditSel(kIdCustomTone3);
            EXPECT_EQ(1, d.Sheet()->GetActiveIndex());
            d.Cancel();
        });
        EXPECT_EQ(std::vector<std::string>{"Custom Tone 3 takes a frequency from 60 to 253 Hz, or nothing."},
                  messages.Texts());
        EXPECT_EQ(kIdCustomTone3, focus);
        EXPECT_EQ(std::make_pair(0, static_cast<int>(std::string(typed).size())), selection);
        EXPECT_EQ("100", doc.m_strCustomTone3);
    }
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
