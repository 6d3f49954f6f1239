// The group, miscellaneous and password pages, each run alone in a sheet.
#include "editors/GroupOptionPages.h"
#include "editors/KeyPicture.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptions.h"

#include <array>

#include "OkOutcome.h"
#include "OptionPageSheet.h"

namespace {

using namespace zorvex;

constexpr int kGroup1 = 1026;
constexpr int kGroup10 = 1035;

class GroupPageTest : public OptionPageTest {
protected:
    void SetSizes(const std::array<int, 10>& sizes) {
        const auto members = GroupSizeMembers(doc);
        for (size_t g = 0; g < sizes.size(); ++g) *members[g] = sizes[g];
    }
    // The last entry of each group list, group 1 first.
    static std::array<int, 10> ListEnds(const DialogControls& c) {
        std::array<int, 10> ends{};
        for (int g = 0; g < 10; ++g) ends[static_cast<size_t>(g)] = c.GetCount(kGroup1 + g) - 1;
        return ends;
    }
    static std::array<int, 10> Selections(const DialogControls& c) {
        std::array<int, 10> selections{};
        for (int g = 0; g < 10; ++g) selections[static_cast<size_t>(g)] = c.GetCurSel(kGroup1 + g);
        return selections;
    }
};

TEST_F(GroupPageTest, RefillGivesGroupTenTheChannelsTheOthersLeave) {
    doc.m_bGroupEnable = 1;
    cGroupOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        // The defaults: group 1 holds all 255 channels.
        EXPECT_EQ(ListEnds(c), (std::array<int, 10>{255, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Selections(c), (std::array<int, 10>{255, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        d.Choose(kGroup1, 100);
        EXPECT_EQ(c.GetCurSel(kGroup10), 155);
        EXPECT_EQ(ListEnds(c), (std::array<int, 10>{255, 155, 155, 155, 155, 155, 155, 155, 155, 155}));
        d.Choose(kGroup1 + 1, 50);
        EXPECT_EQ(c.GetCurSel(kGroup10), 105);
        EXPECT_EQ(c.GetItemText(kGroup1 + 1, c.GetCount(kGroup1 + 1) - 1), "155");
        d.Choose(kGroup10, 3);  // replaced at once by the remainder
        EXPECT_EQ(c.GetCurSel(kGroup10), 105);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nGroup1Size, 100);
    EXPECT_EQ(doc.m_nGroup2Size, 50);
    EXPECT_EQ(doc.m_nGroup10Size, 105);
}

TEST_F(GroupPageTest, EnableCheckSwitchesAllTenLists) {
    doc.m_bGroupEnable = 0;
    cGroupOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        for (int g = 0; g < 10; ++g) EXPECT_FALSE(d.Controls().IsEnabled(kGroup1 + g)) << g;
        d.Click(1118);
        for (int g = 0; g < 10; ++g) EXPECT_TRUE(d.Controls().IsEnabled(kGroup1 + g)) << g;
        d.Ok();
    });
    EXPECT_EQ(doc.m_bGroupEnable, 1);
}

// Stored sizes adding up to more than 255 (only from stored data) are shown
// as they are; group 10 gets nothing rather than a negative size, and a
// size beyond 255 keeps its stored value.
TEST_F(GroupPageTest, StoredSizesBeyondTheChannelsAreKept) {
    doc.m_bGroupEnable = 1;
    SetSizes({200, 100, 0, 0, 0, 0, 0, 0, 0, 9});
    cGroupOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        EXPECT_EQ(Selections(d.Controls()), (std::array<int, 10>{200, 100, 0, 0, 0, 0, 0, 0, 0, 0}));
        d.Ok();
    });
    EXPECT_EQ(doc.m_nGroup1Size, 200);
    EXPECT_EQ(doc.m_nGroup2Size, 100);
    EXPECT_EQ(doc.m_nGroup10Size, 0);

    SetSizes({300, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        EXPECT_EQ(c.GetCount(kGroup1), 256);  // the list stops at 255
        EXPECT_EQ(c.GetCurSel(kGroup1), -1);
        d.Choose(kGroup1 + 2, 0);  // a refill counts group 1 as stored
        EXPECT_EQ(c.GetCurSel(kGroup10), 0);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nGroup1Size, 300);
    EXPECT_EQ(doc.m_nGroup10Size, 0);
}

using MiscellaneousPageTest = OptionPageTest;

// A power-up channel the radio would not power up on (not a channel 1-255
// that receives, or one outside group 1) opens as "1" with its check off,
// and is stored so even when nothing is changed.
TEST_F(MiscellaneousPageTest, PowerUpChannelOpeningCorrections) {
    struct Case {
        const char* text;
        int group1;  // with groups on; 0: groups off
        const char* opens;
        int check;
    };
    const Case cases[] = {{"5", 0, "5", 1},     {"0", 0, "1", 0},   {"", 0, "1", 0},   {"7", 0, "1", 0},
                          {"300", 0, "1", 0},   {"-3", 0, "1", 0},  {"256", 0, "1", 0}, {"abc", 0, "1", 0},
                          {"3", 0, "1", 0},     {"255", 10, "1", 0}, {"5", 10, "5", 1}};
    Program({1, 5, 255});
    doc.m_aChannels[2].m_strRxFreq = "1e-7";  // reads as no frequency
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " group 1: " << c.group1);
        doc.m_bGroupEnable = c.group1 != 0;
        doc.m_nGroup1Size = c.group1 != 0 ? c.group1 : 255;
        doc.m_strPowerUpChannel = c.text;
        doc.m_bPowerUpChannel = 1;
        CMIscallaneousOptionPage page;
        RunPage(page, [&](DialogDriver& d) {
            EXPECT_EQ(d.Controls().GetText(1026), c.opens);
            EXPECT_EQ(d.Controls().GetCheck(1040), c.check);
            EXPECT_EQ(d.Controls().IsEnabled(1026), c.check == 1);
            d.Ok();
        });
        CopyBackPowerUpChannel(page, doc);
        EXPECT_EQ(doc.m_strPowerUpChannel, c.opens);
        EXPECT_EQ(doc.m_bPowerUpChannel, c.check);
    }
}

// The power-up list offers exactly the channels the radio would power up
// on: those that receive (not "1e-7" nor "abc") whose number is not above
// the group 1 size, also without groups. The receive lists of the other
// pages offer the same channels, groups aside.
TEST_F(MiscellaneousPageTest, PowerUpListOffersTheChannelsTheRadioPowersUpOn) {
    struct Case {
        int groups;
        int group1;
        const char* entries;
    };
    const Case cases[] = {{0, 5, "1 5"}, {0, 255, "1 5 255"}, {1, 255, "1 5 255"}, {1, 5, "1 5"}, {1, 300, "1 5 255"},
                          {1, 4, "1"}};
    Program({1, 5, 255});
    doc.m_aChannels[2].m_strRxFreq = "1e-7";
    doc.m_aChannels[3].m_strRxFreq = "abc";
    EXPECT_EQ(ReceivingChannelEntries(doc), (ListEntries{"1", "5", "255"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "groups " << c.groups << ", group 1 of " << c.group1);
        doc.m_bGroupEnable = c.groups;
        doc.m_nGroup1Size = c.group1;
        CMIscallaneousOptionPage page;
        RunPage(page, [&](DialogDriver& d) {
            EXPECT_EQ(OptionPageTest::Entries(d.Controls(), 1026), c.entries);
            d.Cancel();
        });
    }
}

TEST_F(MiscellaneousPageTest, PerChannelMonitorClearsToneMonitorEitherWay) {
    doc.m_bToneMonitor = 1;
    doc.m_bPerChannelMonitor = 0;
    CMIscallaneousOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(c.GetCheck(1049), 1);  // the opening does not apply the rule
        d.Click(1046);
        EXPECT_EQ(c.GetCheck(1049), 0);
        EXPECT_FALSE(c.IsEnabled(1049));
        d.Click(1046);
        EXPECT_TRUE(c.IsEnabled(1049));
        d.Click(1049);
        d.Click(1046);
        EXPECT_EQ(c.GetCheck(1049), 0);
        d.Ok();
    });
    EXPECT_EQ(doc.m_bToneMonitor, 0);
    EXPECT_EQ(doc.m_bPerChannelMonitor, 1);
}

TEST_F(MiscellaneousPageTest, SwitchesTextsAndCarriedValues) {
    doc.m_bTurnOff100Hz = 1;
    doc.m_bCtcssTurnOff = 0;
    doc.m_nReserved3 = 3;
    doc.m_nReserved4 = 4;
    doc.m_bImage526Bit0 = 1;
    doc.m_nMissedCallSaveTime = 300;  // beyond its list: kept
    CMIscallaneousOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(c.GetCheck(1058), 1);
        EXPECT_FALSE(c.IsEnabled(1058));
        EXPECT_TRUE(c.IsEnabled(1054));
        EXPECT_EQ(c.GetCheck(1057), 0);
        EXPECT_EQ(c.GetCount(1027), 256);
        d.Click(1057);  // "Man Down" is never stored
        d.Click(1054);
        d.Click(1062);
        d.Type(1090, "zone-12345678");  // at most 10, in capitals
        d.Type(1089, "hello world");    // at most 8
        d.Ok();
    });
    EXPECT_EQ(doc.m_bCtcssTurnOff, 1);
    EXPECT_EQ(doc.m_bChannelToneDisplay, 1);
    EXPECT_EQ(doc.m_bTurnOff100Hz, 1);
    EXPECT_EQ(doc.m_strChannelPrefix, "ZONE-12345");
    EXPECT_EQ(doc.m_strPowerOnMessage, "HELLO WO");
    EXPECT_EQ(doc.m_nMissedCallSaveTime, 300);
    EXPECT_EQ(doc.m_nReserved3, 3);
    EXPECT_EQ(doc.m_nReserved4, 4);
    EXPECT_EQ(doc.m_bImage526Bit0, 1);
}

using PasswordPageTest = OptionPageTest;

// A changed password goes back with its check when it has the radio's 4
// characters; any other is refused with the field's message and the focus
// on its selected text, and Cancel leaves both as they were.
TEST_F(PasswordPageTest, ChangedPasswordGoesBackWithItsCheckOnlyWithFourCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"ab12", "AB12"}, {"1234", "1234"}, {"123", nullptr}, {"12_4", nullptr}, {"", nullptr}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        doc.m_strPassword = "9037";
        doc.m_bPasswordEnable = 0;
        ScriptedMessageBoxes boxes;
        OkOutcome outcome;
        CPasswordOptionPage page;
        const int result = RunPage(page, [&](DialogDriver& d) {
            EXPECT_FALSE(d.Controls().IsEnabled(1089));
            d.Click(1040);
            EXPECT_TRUE(d.Controls().IsEnabled(1089));
            d.Type(1089, typed);
            outcome = PressOkNoting(d, boxes);
        });
        EXPECT_EQ(result, stored ? IDOK : IDCANCEL);
        if (stored) {
            EXPECT_TRUE(outcome.messages.empty());
            EXPECT_EQ(doc.m_bPasswordEnable, 1);
            EXPECT_EQ(doc.m_strPassword, stored);
        } else {
            EXPECT_EQ(outcome.messages,
                      std::vector<std::string>{"Password takes exactly 4 characters: digits and letters A-Z."});
            EXPECT_EQ(outcome.focus, 1089);
            EXPECT_TRUE(outcome.selected);
            EXPECT_EQ(doc.m_bPasswordEnable, 0);
            EXPECT_EQ(doc.m_strPassword, "9037");
        }
    }
}

// A password from a file is not judged while it is left alone: the check
// goes back with it.
TEST_F(PasswordPageTest, UnchangedPasswordFromAFileGoesBackWithItsCheck) {
    doc.m_strPassword = "ab";
    doc.m_bPasswordEnable = 0;
    ScriptedMessageBoxes boxes;
    CPasswordOptionPage page;
    EXPECT_EQ(RunPage(page,
                      [](DialogDriver& d) {
                          d.Click(1040);
                          d.Ok();
                      }),
              IDOK);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc.m_bPasswordEnable, 1);
    EXPECT_EQ(doc.m_strPassword, "ab");
}

}  // namespace

// ---- Through the "Radio Options" command ------------------------------------------

namespace {

class RadioOptionsStoreTest : public OptionPageTest {
protected:
    void SetUp() override { RegisterHeadlessKeyPicture(); }
};

// Channel 200 is offered while the document's group 1 still holds 255
// channels; a group 1 made smaller in the same OK that leaves it out is
// refused with a word on the Group page, never turned into channel 1, with
// groups off too (the radio bounds the power-up channel by the group 1 size
// either way).
TEST_F(RadioOptionsStoreTest, PowerUpChannelIsCheckedAgainstTheNewGroupOne) {
    Program({1, 200});
    for (const int groupEnable : {1, 0}) {
        SCOPED_TRACE(groupEnable);
        doc.m_bGroupEnable = groupEnable;
        doc.m_nGroup1Size = 255;
        doc.m_strPowerUpChannel = "1";
        doc.m_bPowerUpChannel = 0;
        ScriptedMessageBoxes boxes;
        dialogs.Expect([&](DialogDriver& d) {
            ASSERT_TRUE(TurnTo(d, "Group"));
            if (d.Controls().IsEnabled(kGroup1)) {
                d.Choose(kGroup1, 100);
            } else {
                d.Click(1118), d.Choose(kGroup1, 100), d.Click(1118);
            }
            ASSERT_TRUE(TurnTo(d, "Miscellaneous"));
            d.Click(1040);
            d.ChooseText(1026, "200");
            d.Type(1089, "on air");
            d.Ok();
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_TRUE(boxes.Texts()[0].starts_with(
                "Group 1 takes at least 200 channels, since the radio powers up on channel 200."))
                << boxes.Texts()[0];
            EXPECT_EQ(d.Dialog().Template().caption, "Group");
            if (groupEnable) {
                EXPECT_EQ(d.Controls().GetFocus(), kGroup1);
                d.Choose(kGroup1, 200);
            } else {
                d.Click(1118), d.Choose(kGroup1, 200), d.Click(1118);
            }
            d.Ok();
        });
        OnRadioOptions(doc);
        EXPECT_EQ(dialogs.LeftOpen(), 0);
        EXPECT_EQ(doc.m_nGroup1Size, 200);
        EXPECT_EQ(doc.m_strPowerUpChannel, "200");
        EXPECT_EQ(doc.m_bPowerUpChannel, 1);
        EXPECT_EQ(doc.m_strPowerOnMessage, "ON AIR");
    }
}

// A group 1 made smaller than the power-up channel is refused only where the
// radio would power up on that channel (its check on, the channel
// receiving), whether or not the Miscellaneous page was opened: on leaving
// the Group page and at OK, each time on the Group page with the focus on
// group 1.
TEST_F(RadioOptionsStoreTest, GroupOneIsRefusedOnlyOverAPowerUpChannelTheRadioUses) {
    const std::string refusal = "Group 1 takes at least 200 channels, since the radio powers up on channel 200.";
    // Channel 200's receive text: a frequency, none, or one that reads as
    // no frequency (the image leaves the channel out).
    for (const char* receive : {"300.00000", "", "abc", "1e-7"}) {
        const bool receives = receive[0] == '3';
        for (const bool miscellaneousFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "receive: \"" << receive << "\" Miscellaneous first: " << miscellaneousFirst);
            Program({1, 200});
            doc.m_aChannels[199].m_strRxFreq = receive;
            doc.m_bGroupEnable = 1;
            doc.m_nGroup1Size = 255;
            doc.m_strPowerUpChannel = "200";
            doc.m_bPowerUpChannel = 1;
            ScriptedMessageBoxes boxes;
            std::vector<std::string> pages;
            std::vector<int> focus;
            dialogs.Expect([&](DialogDriver& d) {
                if (miscellaneousFirst) {
                    ASSERT_TRUE(TurnTo(d, "Miscellaneous"));
                }
                ASSERT_TRUE(TurnTo(d, "Group"));
                d.Choose(kGroup1, 100);
                EXPECT_EQ(TurnTo(d, "Scan"), !receives);
                if (!receives) return d.Ok();
                pages.emplace_back(d.Dialog().Template().caption);
                focus.push_back(d.Controls().GetFocus());
                d.Ok();
                pages.emplace_back(d.Dialog().Template().caption);
                focus.push_back(d.Controls().GetFocus());
                d.Cancel();
            });
            OnRadioOptions(doc);
            EXPECT_EQ(dialogs.LeftOpen(), 0);
            if (receives) {
                EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, refusal));
                EXPECT_EQ(pages, std::vector<std::string>(2, "Group"));
                EXPECT_EQ(focus, std::vector<int>(2, kGroup1));
                EXPECT_EQ(doc.m_nGroup1Size, 255);
            } else {
                EXPECT_TRUE(boxes.Texts().empty());
                EXPECT_EQ(doc.m_nGroup1Size, 100);
            }
        }
    }
}

// Power-up channel 20 chosen, then groups turned on with a group 1 of 10:
// leaving the Group page so is refused. Turned off again, OK is refused too,
// by name: the radio would power up on channel 1, since the group 1 size
// bounds the power-up channel without groups as well.
TEST_F(RadioOptionsStoreTest, PowerUpChannelOutsideAGroupOneTurnedOffAgainIsRefused) {
    Program({1, 20});
    doc.m_bGroupEnable = 0;
    doc.m_nGroup1Size = 255;
    ScriptedMessageBoxes boxes;
    std::vector<std::string> refusedOnLeaving;
    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(TurnTo(d, "Miscellaneous"));
        d.Click(1040);
        d.ChooseText(1026, "20");
        ASSERT_TRUE(TurnTo(d, "Group"));
        d.Click(1118);
        d.Choose(kGroup1, 10);
        EXPECT_FALSE(TurnTo(d, "Miscellaneous"));
        refusedOnLeaving = boxes.Texts();
        d.Click(1118);
        d.Ok();
        EXPECT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(d.Dialog().Template().caption, "Group");
        d.Cancel();
    });
    OnRadioOptions(doc);
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    EXPECT_EQ(refusedOnLeaving,
              std::vector<std::string>{"Group 1 takes at least 20 channels, since the radio powers up on channel 20."});
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_TRUE(boxes.Texts()[1].starts_with(
        "Group 1 takes at least 20 channels, since the radio powers up on channel 20."))
        << boxes.Texts()[1];
    // Nothing was stored: the document powers up as before.
    EXPECT_EQ(doc.m_nGroup1Size, 255);
    EXPECT_EQ(doc.m_bPowerUpChannel, 0);
}

// A group 1 size its list cannot show (from a file) is not a change: the
// Group page shown and left alone refuses nothing.
TEST_F(RadioOptionsStoreTest, GroupOneBeyondItsListLeftAloneRefusesNothing) {
    Program({5});
    doc.m_bGroupEnable = 1;
    doc.m_nGroup1Size = 300;
    doc.m_strPowerUpChannel = "5";
    doc.m_bPowerUpChannel = 1;
    ScriptedMessageBoxes boxes;
    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(TurnTo(d, "Group"));
        EXPECT_TRUE(TurnTo(d, "Scan"));
        ASSERT_TRUE(TurnTo(d, "Group"));
        d.Ok();
    });
    OnRadioOptions(doc);
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc.m_nGroup1Size, 300);
    EXPECT_EQ(doc.m_strPowerUpChannel, "5");
}

// Ticking "Power Up Channel" over a channel its list does not offer (here
// the "1" put in place of a stored channel that does not receive) is refused
// by name on leaving the page and at OK, with the focus on the list;
// choosing a channel from it mends that.
TEST_F(RadioOptionsStoreTest, PowerUpCheckOverAChannelTheListDoesNotOfferIsRefused) {
    Program({5, 9});
    doc.m_strPowerUpChannel = "3";
    doc.m_bPowerUpChannel = 0;
    ScriptedMessageBoxes boxes;
    std::vector<int> focus;
    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(TurnTo(d, "Miscellaneous"));
        EXPECT_EQ(d.Controls().GetText(1026), "");
        d.Click(1040);
        EXPECT_FALSE(TurnTo(d, "Group"));
        focus.push_back(d.Controls().GetFocus());
        d.Ok();
        EXPECT_EQ(d.Dialog().Template().caption, "Miscellaneous");
        focus.push_back(d.Controls().GetFocus());
        d.ChooseText(1026, "9");
        d.Ok();
    });
    OnRadioOptions(doc);
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>(
                  2, "Power Up Channel takes one of the channels in its list: a channel that receives."));
    EXPECT_EQ(focus, std::vector<int>(2, 1026));
    EXPECT_EQ(doc.m_strPowerUpChannel, "9");
    EXPECT_EQ(doc.m_bPowerUpChannel, 1);
    doc.BuildRadioImage();
    EXPECT_EQ(doc.m_byRadioImage[459], 9);
}

// A page the user never turned to is never set up: its opening steps (the
// group page's refill, the power-up channel's correction) do not run, and
// its values go back as they came.
TEST_F(RadioOptionsStoreTest, PagesNeverShownReturnTheirValuesUnchanged) {
    Program({5});
    doc.m_bGroupEnable = 1;
    const int32_t sizes[] = {100, 50, 20, 10, 10, 5, 5, 5, 3, 4};  // 4 is not 255 - 208
    const auto members = GroupSizeMembers(doc);
    for (size_t g = 0; g < 10; ++g) *members[g] = sizes[g];
    doc.m_strPowerUpChannel = "0";
    doc.m_bPowerUpChannel = 1;
    dialogs.Expect([](DialogDriver& d) { d.Ok(); });
    OnRadioOptions(doc);
    for (size_t g = 0; g < 10; ++g) EXPECT_EQ(*members[g], sizes[g]) << g;
    EXPECT_EQ(doc.m_strPowerUpChannel, "0");
    EXPECT_EQ(doc.m_bPowerUpChannel, 1);
}

// A stored power-up channel that is no programmed channel opens as "1" with
// its check clear, and OK stores exactly that, even where channel 1 itself
// is not programmed and the list cannot show "1".
TEST_F(RadioOptionsStoreTest, PowerUpChannelCorrectedOnOpeningIsStoredAsShown) {
    for (const char* stored : {"0", "", "7"}) {
        for (const bool channelOne : {true, false}) {
            SCOPED_TRACE(testing::Message() << '"' << stored << "\" channel 1 programmed: " << channelOne);
            if (channelOne) {
                Program({1, 5});
            } else {
                Program({5});
            }
            doc.m_strPowerUpChannel = stored;
            doc.m_bPowerUpChannel = 1;
            std::string shown = "?";
            dialogs.Expect([&](DialogDriver& d) {
                ASSERT_TRUE(TurnTo(d, "Miscellaneous"));
                shown = d.Controls().GetText(1026);
                EXPECT_EQ(d.Controls().GetCheck(1040), 0);
                d.Ok();
            });
            OnRadioOptions(doc);
            EXPECT_EQ(shown, channelOne ? "1" : "");
            EXPECT_EQ(doc.m_strPowerUpChannel, "1");
            EXPECT_EQ(doc.m_bPowerUpChannel, 0);
        }
    }
}

TEST_F(RadioOptionsStoreTest, EmergencyLoneWorkerAndStartAniGoBackUnderTheirRules) {
    doc.m_nLoneWorkerResponse = 9;
    doc.m_strPassword = "9037";
    dialogs.Expect([](DialogDriver& d) {
        ASSERT_TRUE(TurnTo(d, "Emergency"));
        d.Type(1090, "ABCDEFGHI");  // hex digits, 7 at most
        ASSERT_TRUE(TurnTo(d, "Lone Worker"));
        d.Click(1040);
        d.Choose(1026, 3);
        ASSERT_TRUE(TurnTo(d, "Password"));
        d.Click(1040);
        d.Type(1089, "12ab");
        ASSERT_TRUE(TurnTo(d, "Shunting"));
        d.Choose(1027, 253);
        ASSERT_TRUE(TurnTo(d, "Start ANI"));
        d.Click(1153);
        d.Click(1152);
        d.Ok();
    });
    OnRadioOptions(doc);
    EXPECT_EQ(doc.m_strEmgAniCode, "ABCDEF");
    EXPECT_EQ(doc.m_bLoneWorker, 1);
    EXPECT_EQ(doc.m_nLoneWorkerResponse, 3);
    EXPECT_EQ(doc.m_strPassword, "12AB");
    EXPECT_EQ(doc.m_bPasswordEnable, 1);
    EXPECT_EQ(doc.m_nShuntTone2, 253);
    EXPECT_EQ(doc.m_bStartAni, 1);
    EXPECT_EQ(doc.m_nStartAniType, 1);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
