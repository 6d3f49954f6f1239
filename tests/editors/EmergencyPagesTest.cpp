// The emergency, lone-worker, fix-channel, shunting and start-ANI pages, each
// run alone in a sheet.
#include "editors/EmergencyOptionPages.h"

#include <array>

#include "OkOutcome.h"
#include "OptionPageSheet.h"

namespace {

using namespace zorvex;

using EmergencyPageTest = OptionPageTest;

// The page opens with the signal switch off, so the five switched controls start disabled while
// the seven others stay usable. Clicking 1111 enables them without resetting what 1105 already
// holds. OK then stores the switch as 1 and index 7 of 1105 as m_nEmgSirenTime.
TEST_F(EmergencyPageTest, EnableCheckSwitchesTheSignalControlsFromTheFirstDisplayOn) {
    doc.m_bEmgSignal = 0;
    const int switched[] = {1089, 1100, 1110, 1103, 1090};
    const int alwaysEnabled[] = {1074, 1108, 1102, 1105, 1106, 1104, 1040};
    CEmergeOptionPage page;
    RunPage(page, [&](DialogDriver& d) {
        for (int id : switched) EXPECT_FALSE(d.Controls().IsEnabled(id)) << id;
        for (int id : alwaysEnabled) EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
        d.Choose(1105, 7);  // a choice made before the click survives it
        d.Click(1111);
        for (int id : switched) EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
        EXPECT_EQ(d.Controls().GetCurSel(1105), 7);
        d.Ok();
    });
    EXPECT_EQ(doc.m_bEmgSignal, 1);
    EXPECT_EQ(doc.m_nEmgSirenTime, 7);
}

TEST_F(EmergencyPageTest, ListsAndTheirOpeningSelections) {
    // Program({1, 25}) makes the channel list read "Home" followed by the programmed channels, and
    // the stored "25" appears as the combo's text.
    Program({1, 25});
    doc.m_strEmgChannel = "25";
    doc.m_nEmgCycles = 0;
    doc.m_nEmgDebounce = 15;
    CEmergeOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        EXPECT_EQ(OptionPageTest::Entries(c, 1074), "Home 1 25");
        EXPECT_EQ(c.GetText(1074), "25");
        EXPECT_EQ(OptionPageTest::Entries(c, 1103), "Selcall DTMF Two Tone");
        EXPECT_EQ(OptionPageTest::Entries(c, 1100), "1 2 3 4 5");
        // Each of these three lists has 16 entries with "Off" at index 0. List 1108 instead opens
        // with "Forever", and its index 15 reads "15". A stored debounce of 15 selects the 1102
        // entry reading "15". Cancel ends the run because only the opening state is checked here.
        for (int id : {1105, 1106, 1104}) {
            EXPECT_EQ(c.GetCount(id), 16);
            EXPECT_EQ(c.GetItemText(id, 0), "Off");
        }
        EXPECT_EQ(c.GetItemText(1108, 0), "Forever");
        EXPECT_EQ(c.GetItemText(1108, 15), "15");
        EXPECT_EQ(c.GetItemText(1102, c.GetCurSel(1102)), "15");
        d.Cancel();
    });
}

// A channel that no longer transmits is not listed: the page shows nothing
// and the document keeps it; "2" never stands in for "25".
TEST_F(EmergencyPageTest, UnlistedChannelAndHiddenValuesComeBackUnchanged) {
    // Only 1 and 25 are programmed, so "2" matches no entry: the selection is -1 and no prefix
    // match picks "25". OK writes back the channel, the reserved and spare fields and the
    // out-of-range transmit time of 40 exactly as they were.
    Program({1, 25});
    doc.m_strEmgChannel = "2";
    doc.m_nEmgReserved = 7;
    doc.m_strEmgSpare = "Spare";
    doc.m_nEmgTxTime = 40;  // beyond its list
    CEmergeOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCurSel(1074), -1);
        d.Ok();
    });
    EXPECT_EQ(doc.m_strEmgChannel, "2");
    EXPECT_EQ(doc.m_nEmgReserved, 7);
    EXPECT_EQ(doc.m_strEmgSpare, "Spare");
    EXPECT_EQ(doc.m_nEmgTxTime, 40);
}

// The code boxes take 7 hex digits, letters in capitals; a typed signal
// option table must be one of the list's "1" to "5": any other, an emptied
// one too, is refused with the field's message and the sheet stays open on
// it.
TEST_F(EmergencyPageTest, CodesTakeSevenHexDigitsAndTheTypedTableMustBeOneToFive) {
    // Each case pairs the text typed into 1100 with the table expected in the document after OK. A
    // null storedTable means the text is refused and nothing is stored.
    struct Case {
        const char* typedTable;
        const char* storedTable;  // nullptr: refused
    };
    const Case cases[] = {{"3", "3"}, {"5", "5"}, {"", nullptr}, {"9", nullptr}, {"12", nullptr}, {"TABLE", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedTable);
        // The document is reset on every pass. A refused pass must leave "1" and an empty code,
        // while an accepted pass overwrites them, so state must not carry over between cases.
        doc.m_strEmgOptionTable = "1";
        doc.m_bEmgSignal = 1;
        doc.m_strEmgAniCode = "";
        doc.m_strEmgCode = "";
        ScriptedMessageBoxes boxes;
        OkOutcome outcome;
        CEmergeOptionPage page;
        RunPage(page, [&](DialogDriver& d) {
            d.Type(1100, c.typedTable);
            // Nine digits are typed but only seven are kept, so the stored ANI code becomes
            // "1234567".
            d.Type(1090, "123456789");
            d.Type(1089, "a1b2c3d4e");  // the box stops at 7, in capitals
            EXPECT_EQ(d.Controls().GetText(1089), "A1B2C3D");
            // PressOkNoting records the message texts shown, the control that ends up focused and
            // whether its text was selected.
            outcome = PressOkNoting(d, boxes);
        });
        // An accepted table stores all three fields. A refused one stores none of them, not even
        // the valid code in 1089, so the check runs before any field is written back.
        if (c.storedTable) {
            EXPECT_TRUE(outcome.messages.empty());
            EXPECT_EQ(doc.m_strEmgOptionTable, c.storedTable);
            EXPECT_EQ(doc.m_strEmgAniCode, "1234567");
            EXPECT_EQ(doc.m_strEmgCode, "A1B2C3D");
        } else {
            EXPECT_EQ(outcome.messages,
                      std::vector<std::string>{"Signal Option Table takes a table number from 1 to 5."});
            EXPECT_EQ(outcome.focus, 1100);
            EXPECT_TRUE(outcome.selected);
            EXPECT_EQ(doc.m_strEmgOptionTable, "1");
            EXPECT_EQ(doc.m_strEmgCode, "");
        }
    }
}

TEST(EmergencyPageChecks, TypedSignalOptionTableIsATableOfTheList) {
    // The refusal is empty for accepted text and the field's message otherwise. The match is on
    // the whole text, so "01", " 1" and "12" fail even though they begin with or contain a listed
    // digit.
    for (const char* text : {"1", "3", "5"}) EXPECT_EQ(SignalOptionTableRefusal(text), "") << text;
    for (const char* text : {"", "0", "6", "9", "12", "01", " 1", "TABLE"}) {
        EXPECT_EQ(SignalOptionTableRefusal(text), "Signal Option Table takes a table number from 1 to 5.") << text;
    }
}

using LoneWorkerPageTest = OptionPageTest;

TEST_F(LoneWorkerPageTest, EnableRuleAndResponseTimesUnderThreeMinutesRefused) {
    const int responses[] = {0, 1, 2, 3, 255};
    // List 1026 holds the 256 indexes 0 to 255. Indexes 0 to 2 are refused on the first OK; index
    // 3 is the lowest one stored. For example, choosing 255 stores 255, and choosing 1 stores 3
    // after the retry.
    for (const int chosen : responses) {
        SCOPED_TRACE(chosen);
        doc.m_bLoneWorker = 0;
        doc.m_nLoneWorkerResponse = 9;
        ScriptedMessageBoxes boxes;
        CLoneWorkOptionPage page;
        RunPage(page, [&](DialogDriver& d) {
            // All three controls follow the check at 1040: disabled while the stored flag is 0,
            // enabled after the click, and OK stores the flag as 1.
            for (int id : {1026, 1027, 1110}) EXPECT_FALSE(d.Controls().IsEnabled(id)) << id;
            EXPECT_EQ(d.Controls().GetCount(1026), 256);
            d.Click(1040);
            for (int id : {1026, 1027, 1110}) EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
            d.Choose(1026, chosen);
            d.Choose(1027, 4);
            d.Ok();
            // For 3 and 255 the first OK closes the sheet, so there is nothing left to drive.
            if (chosen > 2) return;
            // Refused by name, the list focused; a time the radio takes goes.
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Lone Worker Response time takes 3 to 255 minutes."});
            EXPECT_EQ(d.Controls().GetFocus(), 1026);
            d.Choose(1026, 3);
            d.Ok();
        });
        EXPECT_EQ(doc.m_nLoneWorkerResponse, chosen > 2 ? chosen : 3);
        EXPECT_EQ(doc.m_nLoneWorkerReminder, 4);
        EXPECT_EQ(doc.m_bLoneWorker, 1);
    }
}

using FixChannelPageTest = OptionPageTest;

TEST_F(FixChannelPageTest, ChannelsOfTheListAreStoredAndFileValuesKept) {
    // List 1026 holds only the programmed "1 25", yet the stored "2" is shown as typed text. An
    // untouched "300" comes back unchanged. Typing "25" stores it, and emptying 1074 stores an
    // empty channel 4.
    Program({1, 25});
    doc.m_strFixChannel1 = "2";    // not programmed: shown as it is, not as "25"
    doc.m_strFixChannel2 = "300";  // from a file: kept
    doc.m_strFixChannel3 = "1";
    doc.m_strFixChannel4 = "25";
    CFixChannelOption page;
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        EXPECT_EQ(OptionPageTest::Entries(c, 1026), "1 25");
        EXPECT_EQ(c.GetText(1026), "2");
        EXPECT_EQ(c.GetText(1027), "300");
        d.Type(1073, "25");
        d.Type(1074, "");
        d.Ok();
    });
    EXPECT_EQ(doc.m_strFixChannel1, "2");
    EXPECT_EQ(doc.m_strFixChannel2, "300");
    EXPECT_EQ(doc.m_strFixChannel3, "25");
    EXPECT_EQ(doc.m_strFixChannel4, "");  // cleared: no fix channel

    // The same page object runs again against the updated document. A typed channel and one chosen
    // from the list are stored alike.
    RunPage(page, [](DialogDriver& d) {
        d.Type(1026, "1");
        d.ChooseText(1027, "25");
        d.Ok();
    });
    EXPECT_EQ(doc.m_strFixChannel1, "1");
    EXPECT_EQ(doc.m_strFixChannel2, "25");
}

// A typed text that is no entry of the list, whole, is refused on OK with the
// field's message and the focus on it; Cancel keeps the document's channel.
TEST_F(FixChannelPageTest, TypedTextThatIsNoChannelOfTheListIsRefused) {
    Program({1, 25});
    // Each bad text is tried in each of the four fields while the other three hold "1". Leading
    // zeros, padding, a sign and unprogrammed numbers all fail, because only a whole list entry is
    // accepted.
    for (const char* typed : {"WORD", "999", "12", "2", "0", "025", "25 ", " 1", "-1"}) {
        for (int field = 0; field < 4; ++field) {
            SCOPED_TRACE(testing::Message() << '"' << typed << "\" field " << field + 1);
            // Field index 0 to 3 picks the control, and field + 1 names it in the message. For
            // example, field 2 gives 1073 and "Fix Channel 3".
            const int id = std::array{1026, 1027, 1073, 1074}[static_cast<size_t>(field)];
            doc.m_strFixChannel1 = doc.m_strFixChannel2 = doc.m_strFixChannel3 = doc.m_strFixChannel4 = "1";
            ScriptedMessageBoxes boxes;
            OkOutcome outcome;
            CFixChannelOption page;
            // The run ends with IDCANCEL, and all four stored channels remain "1".
            EXPECT_EQ(RunPage(page,
                              [&](DialogDriver& d) {
                                  d.Type(id, typed);
                                  outcome = PressOkNoting(d, boxes);
                              }),
                      IDCANCEL);
            EXPECT_EQ(outcome.messages, std::vector<std::string>{"Fix Channel " + std::to_string(field + 1) +
                                                                 " takes a channel number from its list."});
            EXPECT_EQ(outcome.focus, id);
            EXPECT_TRUE(outcome.selected);
            for (const std::string* stored :
                 {&doc.m_strFixChannel1, &doc.m_strFixChannel2, &doc.m_strFixChannel3, &doc.m_strFixChannel4}) {
                EXPECT_EQ(*stored, "1");
            }
        }
    }
}

using ShuntingPageTest = OptionPageTest;

TEST_F(ShuntingPageTest, ToneAndLengthListsAndTheirIndexes) {
    doc.m_nShuntTone2 = 300;  // beyond the list: kept
    CShuntingDialog page;
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        struct Probe {
            int id, index;
            const char* text;
        };
        // Both tone lists have 254 entries with "Off" at index 0; for example, index 209 reads
        // "1200" and index 104 reads "2400". Length list 1028 has 255 entries starting at "0". The
        // document keeps list indexes, not the texts shown.
        const Probe probes[] = {{1026, 0, "Off"},    {1026, 1, "126000"}, {1026, 209, "1200"},
                                {1026, 104, "2400"}, {1026, 253, "992"},  {1027, 253, "992"},
                                {1028, 0, "0"},      {1028, 10, "820"},   {1029, 254, "20828"}};
        for (const Probe& p : probes) EXPECT_EQ(c.GetItemText(p.id, p.index), p.text) << p.id << " " << p.index;
        EXPECT_EQ(c.GetCount(1026), 254);
        EXPECT_EQ(c.GetCount(1028), 255);
        EXPECT_EQ(c.GetCurSel(1026), 209);  // the defaults: 1200 Hz, then 2400 Hz
        // The stored 300 matches no index of 1027, so nothing is selected. OK writes 300 back,
        // next to index 209 for tone 1 and the chosen length index 20.
        EXPECT_EQ(c.GetCurSel(1027), -1);
        d.Choose(1028, 20);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nShuntTone1, 209);
    EXPECT_EQ(doc.m_nShuntTone2, 300);
    EXPECT_EQ(doc.m_nShuntTone1Length, 20);
}

using StartAniPageTest = OptionPageTest;

TEST_F(StartAniPageTest, TypeButtonsShowTheValueAndStoreTheClickedOne) {
    // Type 0 checks Power On (1151), while types 1 and 2 both check First PTT (1152). OK without a
    // click keeps the stored type, so 2 survives even though it shows as First PTT.
    const int types[][3] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 1}};  // value, Power On checked, First PTT checked
    for (const auto& [type, powerOn, firstPtt] : types) {
        SCOPED_TRACE(type);
        doc.m_nStartAniType = type;
        doc.m_bStartAni = 1;
        CStartANIOption page;
        RunPage(page, [&](DialogDriver& d) {
            EXPECT_EQ(d.Controls().GetCheck(1151), powerOn);
            EXPECT_EQ(d.Controls().GetCheck(1152), firstPtt);
            d.Ok();
        });
        EXPECT_EQ(doc.m_nStartAniType, type);  // unclicked: as it was
    }
    // A fresh page starts from the type 2 left by the loop. Clicking 1151 stores 0, and a later
    // run clicking 1152 stores 1.
    CStartANIOption page;
    RunPage(page, [](DialogDriver& d) {
        d.Click(1151);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nStartAniType, 0);
    RunPage(page, [](DialogDriver& d) {
        d.Click(1152);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nStartAniType, 1);
}

TEST_F(StartAniPageTest, EnableRuleListsAndValues) {
    // With Start ANI off, the six controls stay disabled until 1153 is clicked. The stored option
    // table 4 shows as "5", and choosing index 0 stores 0, so the document holds the list index.
    // The typed "12ab" is stored in capitals as "12AB", and the channel list is "Home" plus
    // programmed channel 3.
    Program({3});
    doc.m_bStartAni = 0;
    doc.m_nStartAniOptionTable = 4;
    doc.m_strStartAniChannel = "Home";
    CStartANIOption page;
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        for (int id : {1089, 1100, 1103, 1151, 1152, 1104}) EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_EQ(c.GetText(1100), "5");
        EXPECT_EQ(OptionPageTest::Entries(c, 1104), "Home 3");
        d.Click(1153);
        for (int id : {1089, 1100, 1103, 1151, 1152, 1104}) EXPECT_TRUE(c.IsEnabled(id)) << id;
        d.Type(1089, "12ab");
        d.ChooseText(1104, "3");
        d.Choose(1100, 0);
        d.Choose(1103, 2);
        d.Ok();
    });
    EXPECT_EQ(doc.m_bStartAni, 1);
    EXPECT_EQ(doc.m_strStartAniCode, "12AB");
    EXPECT_EQ(doc.m_strStartAniChannel, "3");
    EXPECT_EQ(doc.m_nStartAniOptionTable, 0);
    EXPECT_EQ(doc.m_nStartAniEncodeType, 2);
}

}  // namespace
