// The "Radio Options" command and its pages, run headless: what the user
// sees on the pages, what OK stores under the checks, what Cancel and
// unvisited pages leave alone.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "document/DataFile.h"
#include "document/ZorvexDoc.h"
#include "editors/EditorCommands.h"
#include "editors/KeyOptionPages.h"
#include "editors/KeyPicture.h"
#include "editors/RadioOptionRules.h"
#include "editors/RadioOptions.h"
#include "platform/CommandTable.h"
#include "platform/DialogScript.h"
#include "resources/Commands.h"

namespace {

using namespace zorvex;

class ViewRecorder : public CDocumentObserver {
public:
    void OnUpdate(CDocumentObserver*, intptr_t, void*) override { ++updates; }
    int updates = 0;
};

// The tab whose caption is `caption`, or -1.
int TabOf(DialogDriver& d, std::string_view caption) {
    CPropertySheet& sheet = *d.Sheet();
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        if (sheet.GetPage(i)->Template().caption == caption) return i;
    }
    return -1;
}

// Turns to the tab `caption`; the driver then acts on its page.
void Turn(DialogDriver& d, std::string_view caption) {
    const int tab = TabOf(d, caption);
    ASSERT_GE(tab, 0) << caption;
    ASSERT_TRUE(d.SelectTab(tab)) << caption;
}

class RadioOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterHeadlessKeyPicture();
        doc.AddView(&views);
    }
    void TearDown() override { EXPECT_EQ(0, dialogs.Unscripted()); }

    // Runs the command with `script` acting in the sheet.
    void Run(ScriptedDialogs::Script script) {
        dialogs.Expect(std::move(script));
        OnRadioOptions(doc);
    }
    // Programs the receive frequency of these channels (1-based) only.
    void Program(std::initializer_list<int> channels) {
        for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq.clear();
        for (int ch : channels) doc.m_aChannels[static_cast<size_t>(ch - 1)].m_strRxFreq = "300.00000";
    }

    ScriptedDialogs dialogs;
    CZorvexDoc doc;
    ViewRecorder views;
};

// ---- The command and its lifecycle -----------------------------------------------

TEST_F(RadioOptionsTest, F7CommandOpensTheSheetWithItsTabsInOrderAndApplyDisabled) {
    CommandTable commands;
    RegisterEditorCommands(commands, doc);
    ASSERT_TRUE(commands.IsEnabled(ID_RADIO_OPTIONS));
    std::vector<std::string> tabs;
    bool apply = false;
    dialogs.Expect([&](DialogDriver& d) {
        for (int i = 0; i < d.Sheet()->GetPageCount(); ++i) {
            tabs.emplace_back(d.Sheet()->GetPage(i)->Template().caption);
        }
        apply = d.Sheet()->HasApplyButton();
        d.Cancel();
    });
    EXPECT_TRUE(commands.Run(ID_RADIO_OPTIONS));
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"Radio Options"});
    const std::vector<std::string> expected{"Scan",     "Priority",      "BCLO",      "DTMF",        "VOX",
                                            "TOT",      "PSC",           "Emergency", "Squelch",     "Hotkeys",
                                            "Group",    "Miscellaneous", "Password",  "Lone Worker", "Fix Channel",
                                            "Shunting", "Start ANI"};
    EXPECT_EQ(tabs, expected);
    EXPECT_TRUE(apply);  // shown, and never enabled by a page
}

TEST_F(RadioOptionsTest, CancelStoresNothingAndLeavesTheDocumentUnmodified) {
    doc.m_bVotingScan = 1;
    const std::vector<uint8_t> before = StoreDataFile(doc);
    Run([](DialogDriver& d) {
        d.Choose(1026, 10);  // scan speed
        d.Click(1040);       // voting scan off
        Turn(d, "DTMF");
        d.Click(1155);
        d.Type(1036, "1234");
        Turn(d, "Hotkeys");
        d.Choose(1026, 0);
        d.Cancel();
    });
    EXPECT_EQ(StoreDataFile(doc), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(views.updates, 0);
}

TEST_F(RadioOptionsTest, OkWithoutChangesOnEveryPageStoresTheSameValuesAndMarksTheDocument) {
    Program({1, 2, 25});
    doc.m_strPriorityChannel = "25";
    const std::vector<uint8_t> before = StoreDataFile(doc);
    int pages = 0;
    Run([&](DialogDriver& d) {
        pages = d.Sheet()->GetPageCount();
        for (int i = 0; i < pages; ++i) d.SelectTab(i);
        d.Ok();
    });
    EXPECT_EQ(pages, 17);
    EXPECT_EQ(StoreDataFile(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(views.updates, 1);
}

// Values the lists cannot show (from a file or a radio) survive a visit to
// their page: nothing selected keeps the document's value.
TEST_F(RadioOptionsTest, ValuesOutsideTheirListsSurviveBeingShownAndLeftAlone) {
    Program({1, 25});
    doc.m_nScanSpeed = 1;            // below the list
    doc.m_nPscanSampleRate = 15;     // the label's 15 is not offered
    doc.m_strPriorityChannel = "2";  // not programmed; "25" must not stand in for it
    doc.m_nPsActivateTime = 255;     // above the list
    doc.m_nPsOnPeriod = 2;
    doc.m_nDtmfAutoReset = 300;
    doc.m_nVoxHoldTime = -5;
    doc.m_nSquelchLevel = 16;
    doc.m_nBusyLockout = 4;
    doc.m_nKeySlot7 = 35;
    doc.m_nModel = 27;
    std::string priorityShown = "?";
    int busyChecked = -1;
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCurSel(1026), -1);
        Turn(d, "Priority");
        priorityShown = d.Controls().GetText(1026);
        EXPECT_EQ(d.Controls().GetCurSel(1029), -1);
        Turn(d, "BCLO");
        busyChecked = 0;
        for (int id : {1032, 1033, 1034, 1035}) busyChecked += d.Controls().GetCheck(id);
        for (int i = 0; i < d.Sheet()->GetPageCount(); ++i) d.SelectTab(i);
        d.Ok();
    });
    EXPECT_EQ(priorityShown, "");
    EXPECT_EQ(busyChecked, 0);
    EXPECT_EQ(doc.m_nScanSpeed, 1u);
    EXPECT_EQ(doc.m_nPscanSampleRate, 15);
    EXPECT_EQ(doc.m_strPriorityChannel, "2");
    EXPECT_EQ(doc.m_nPsActivateTime, 255u);
    EXPECT_EQ(doc.m_nPsOnPeriod, 2u);
    EXPECT_EQ(doc.m_nDtmfAutoReset, 300);
    EXPECT_EQ(doc.m_nVoxHoldTime, -5);
    EXPECT_EQ(doc.m_nSquelchLevel, 16);
    EXPECT_EQ(doc.m_nBusyLockout, 4u);
    EXPECT_EQ(doc.m_nKeySlot7, 35);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RadioOptionsTest, ChoicesGoBackWithTheirListOffsets) {
    Program({1, 7, 25});
    Run([](DialogDriver& d) {
        d.Click(1111);       // tone scan on, enabling its lists
        d.Choose(1026, 0);   // "164": multiplier 2
        d.Choose(1027, 58);  // 59 s
        d.Choose(1033, 39);  // multiplier 59
        d.Choose(1034, 0);   // 1 s
        d.Click(1025);       // last busy channel
        Turn(d, "Priority");
        d.Click(1110);
        d.ChooseText(1026, "7");
        d.Choose(1028, 253);  // multiplier 255
        d.Choose(1030, 0);
        d.Choose(1029, 13);  // rate 14
        Turn(d, "BCLO");
        d.Click(1033);
        Turn(d, "DTMF");
        d.Click(1155);
        d.Choose(1098, 2);
        d.Choose(1099, 13);  // 750 ms: i = 15
        d.Choose(1100, 0);   // "25"
        d.Choose(1101, 1);   // "20"
        d.Choose(1102, 255);
        Turn(d, "PSC");
        d.Choose(1026, 251);  // 254 s
        d.Choose(1030, 0);    // i = 3
        d.Choose(1031, 60);   // i = 61
        d.Choose(1032, 0);    // i = 1
        d.Ok();
    });
    EXPECT_EQ(doc.m_bToneScan, 1);
    EXPECT_EQ(doc.m_nScanSpeed, 2u);
    EXPECT_EQ(doc.m_nScanResumeTime, 59u);
    EXPECT_EQ(doc.m_nToneScanSpeed, 59);
    EXPECT_EQ(doc.m_nToneScanResumeTime, 1);
    EXPECT_EQ(doc.m_nScanTxChannel, 0);
    EXPECT_EQ(doc.m_bPriorityScan, 1);
    EXPECT_EQ(doc.m_strPriorityChannel, "7");
    EXPECT_EQ(doc.m_nPscanPriorityTime, 255);
    EXPECT_EQ(doc.m_nPscanNormalTime, 2);
    EXPECT_EQ(doc.m_nPscanSampleRate, 14);
    EXPECT_EQ(doc.m_nBusyLockout, 3u);
    EXPECT_EQ(doc.m_nDtmfAniType, 2);
    EXPECT_EQ(doc.m_nDtmfLeadIn, 15);
    EXPECT_EQ(doc.m_nDtmfGeneration, 0);
    EXPECT_EQ(doc.m_nDtmfPause, 1);
    EXPECT_EQ(doc.m_nDtmfAutoReset, 255);
    EXPECT_EQ(doc.m_nPsActivateTime, 254u);
    EXPECT_EQ(doc.m_nPsOnPeriod, 3u);
    EXPECT_EQ(doc.m_nPsOffPeriod, 61u);
    EXPECT_EQ(doc.m_nPsHighPowerOffPeriod, 1u);
}

TEST_F(RadioOptionsTest, ScanSpeedsThatShareATextOpenOnTheirOwnEntry) {
    for (uint32_t speed : {3u, 30u, 20u}) {
        doc.m_nScanSpeed = speed;
        int shown = -2;
        Run([&](DialogDriver& d) {
            shown = d.Controls().GetCurSel(1026);
            d.Ok();
        });
        EXPECT_EQ(shown, static_cast<int>(speed) - 2);
        EXPECT_EQ(doc.m_nScanSpeed, speed);
    }
}

TEST_F(RadioOptionsTest, HiddenValuesAndUnservedKeySlotsComeBackUnchanged) {
    doc.m_bImage519Bit1 = 2;
    doc.m_nModel = 27;  // the 7-key page leaves slot 4 alone
    doc.m_nKeySlot4 = 33;
    doc.m_nMicSensitivity = 42;
    Run([](DialogDriver& d) {
        Turn(d, "VOX");
        d.Click(1156);
        Turn(d, "Hotkeys");
        for (int id : {1026, 1027, 1028, 1029, 1030, 1031, 1034}) d.Choose(id, 0);
        d.Ok();
    });
    EXPECT_EQ(doc.m_bImage519Bit1, 2);
    EXPECT_EQ(doc.m_nKeySlot4, 33);
    EXPECT_EQ(doc.m_nMicSensitivity, 42);
    EXPECT_EQ(doc.m_nKeySlot7, 0);
}

// ---- Silent rules on OK ---------------------------------------------------------------

TEST_F(RadioOptionsTest, TimeOutTextsAreStoredOnlyInsideTheirRanges) {
    struct Case {
        const char* limit;
        const char* penalty;
        const char* storedLimit;
        const char* storedPenalty;
    };
    const Case cases[] = {
        {"250", "100", "250", "100"}, {"251", "101", "100", "1"}, {"0", "0", "100", "1"},
        {"", "", "100", "1"},         {"1", "1", "1", "1"},       {"12a0", "5", "120", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " / " + c.penalty);
        doc.m_strTotLimit = "100";
        doc.m_strTotPenalty = "1";
        Run([&](DialogDriver& d) {
            Turn(d, "TOT");
            EXPECT_FALSE(d.Type(1041, "9"));  // disabled while the timer is off
            d.Click(1040);
            d.Type(1041, c.limit);
            d.Type(1042, c.penalty);
            d.Ok();
        });
        EXPECT_EQ(doc.m_bTot, 1);
        EXPECT_EQ(doc.m_strTotLimit, c.storedLimit);
        EXPECT_EQ(doc.m_strTotPenalty, c.storedPenalty);
        doc.m_bTot = 0;
    }
}

TEST(RadioOptionRules, DtmfCodeIsStoredWhenEveryCharacterIsADtmfDigitAndItFitsSevenDigits) {
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"12AB#*", true}, {"abcd", true},      {"", true},        {"1234567", true}, {"12E", false},
        {"12345678", false}, {"12 3", false}, {"\x80" "1", false}, {"0-1", false},
    };
    // clang-format on
    for (const auto& [code, stored] : cases) EXPECT_EQ(IsDtmfCodeStorable(code), stored) << code;
}

TEST_F(RadioOptionsTest, DtmfCodeWithAnInvalidCharacterKeepsTheDocumentsCode) {
    const std::pair<const char*, const char*> cases[] = {{"12ab#*", "12AB#*"}, {"12E", "9037"}, {"", ""}};
    for (const auto& [typed, stored] : cases) {
        doc.m_strDtmfCode = "9037";
        doc.m_bDtmf = 1;
        Run([&](DialogDriver& d) {
            Turn(d, "DTMF");
            d.Type(1036, typed);
            d.Ok();
        });
        EXPECT_EQ(doc.m_strDtmfCode, stored) << typed;
    }
    // A stored code longer than the box is shown, not refused, and not stored.
    doc.m_strDtmfCode = "12345678";
    Run([](DialogDriver& d) {
        Turn(d, "DTMF");
        EXPECT_EQ(d.Controls().GetText(1036), "12345678");
        d.Ok();
    });
    EXPECT_EQ(doc.m_strDtmfCode, "12345678");
}

TEST(RadioOptionRules, PasswordNeedsFourCharactersTheDisplayCodeHolds) {
    const std::pair<const char*, bool> cases[] = {
        {"AB12", true},  {"0000", true},  {"Z9Z9", true},   {"AB1", false}, {"AB:1", false},
        {"@ABC", false}, {"ab12", false}, {"ABCDE", false}, {"", false},
    };
    for (const auto& [password, stored] : cases) EXPECT_EQ(IsPasswordStorable(password), stored) << password;
}

TEST(RadioOptionRules, PowerUpChannelBeyondTheNewGroupOneFallsBackToChannelOne) {
    struct Case {
        const char* text;
        int check;
        int group1;
        int groupEnable;
        const char* storedText;
        int storedCheck;
    };
    const Case cases[] = {
        {"200", 1, 100, 1, "1", 0}, {"200", 1, 100, 0, "200", 1}, {"100", 1, 100, 1, "100", 1},
        {"", 1, 100, 1, "5", 1},    {"", 0, 3, 1, "1", 0},
    };
    for (const Case& c : cases) {
        const PowerUpChannel stored = PowerUpChannelToStore(c.text, c.check, "5", c.group1, c.groupEnable);
        EXPECT_EQ(stored.text, c.storedText) << c.text << " " << c.group1;
        EXPECT_EQ(stored.enabled, c.storedCheck) << c.text << " " << c.group1;
    }
}

TEST(RadioOptionRules, EmergencyCodesAreCutAndShortLoneWorkerTimesKept) {
    EXPECT_EQ(EmergencyCodeToStore("123456789"), "1234567");
    EXPECT_EQ(EmergencyCodeToStore("61341"), "61341");
    for (int index : {-1, 0, 1, 2}) EXPECT_FALSE(IsLoneWorkerResponseStorable(index)) << index;
    for (int index : {3, 255}) EXPECT_TRUE(IsLoneWorkerResponseStorable(index)) << index;
    EXPECT_EQ(RadioOnMessageToStore("ready 1"), "READY 1");
}

// ---- Enable rules and radio groups ----------------------------------------------------------

TEST_F(RadioOptionsTest, EnableChecksSwitchTheirControlsAndLeaveTheOthersAlone) {
    struct Rule {
        const char* tab;
        int check;
        std::vector<int> switched;
        int alwaysEnabled;
    };
    const Rule rules[] = {
        {"Scan", 1040, {1041, 1028}, 1026},
        {"Scan", 1111, {1033, 1034}, 1027},
        {"Priority", 1110, {1026, 1028, 1029, 1030, 1040}, 1041},
        {"DTMF", 1155, {1036, 1098, 1099, 1100, 1101}, 1102},
        {"VOX", 1156, {1110, 1111, 1114, 1115}, 1156},
        {"TOT", 1040, {1041, 1042}, 1040},
        {"PSC", 1040, {1026, 1030, 1031, 1032}, 1040},
    };
    doc.m_bVotingScan = doc.m_bToneScan = doc.m_bPriorityScan = doc.m_bDtmf = 0;
    doc.m_bVox = doc.m_bTot = doc.m_bPowerSave = 0;
    Run([&](DialogDriver& d) {
        for (const Rule& rule : rules) {
            SCOPED_TRACE(std::string(rule.tab) + " " + std::to_string(rule.check));
            Turn(d, rule.tab);
            for (int id : rule.switched) EXPECT_FALSE(d.Controls().IsEnabled(id)) << id;
            EXPECT_TRUE(d.Controls().IsEnabled(rule.alwaysEnabled));
            d.Click(rule.check);
            for (int id : rule.switched) EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
            d.Click(rule.check);
            for (int id : rule.switched) EXPECT_FALSE(d.Controls().IsEnabled(id)) << id;
            EXPECT_TRUE(d.Controls().IsEnabled(rule.alwaysEnabled));
        }
        d.Cancel();
    });
}

TEST_F(RadioOptionsTest, ClickingAnEnableCheckKeepsChoicesAlreadyMade) {
    doc.m_bVotingScan = 1;
    doc.m_nDtmfAutoReset = 0;
    Run([](DialogDriver& d) {
        d.Choose(1028, 7);  // voting level
        d.Choose(1026, 5);  // scan speed
        d.Click(1040);      // voting scan off: reads back first
        EXPECT_EQ(d.Controls().GetCurSel(1028), 7);
        EXPECT_EQ(d.Controls().GetCurSel(1026), 5);
        Turn(d, "DTMF");
        d.Choose(1102, 3);  // auto reset works with DTMF off
        d.Ok();
    });
    EXPECT_EQ(doc.m_bVotingScan, 0);
    EXPECT_EQ(doc.m_nVotingLevel, 7);
    EXPECT_EQ(doc.m_nScanSpeed, 7u);
    EXPECT_EQ(doc.m_nDtmfAutoReset, 3);
}

TEST_F(RadioOptionsTest, RadioGroupsShowTheirValueAndStoreTheClickedOne) {
    doc.m_nScanTxChannel = 0;
    doc.m_nBusyLockout = 2;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCheck(1025), 1);
        EXPECT_EQ(d.Controls().GetCheck(1024), 0);
        d.Click(1024);
        Turn(d, "BCLO");
        EXPECT_EQ(d.Controls().GetCheck(1032), 1);
        d.Click(1035);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nScanTxChannel, 1);
    EXPECT_EQ(doc.m_nBusyLockout, 1u);
    doc.m_nScanTxChannel = 5;  // any other non-zero value shows "Home channel"
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCheck(1024), 1);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nScanTxChannel, 5);
}

// ---- List contents ---------------------------------------------------------------------------

TEST_F(RadioOptionsTest, ListContents) {
    struct Probe {
        int index;
        const char* text;
    };
    struct List {
        const char* tab;
        int id;
        int count;
        const char* first;
        const char* last;
        std::vector<Probe> probes;
    };
    // clang-format off
    const List lists[] = {
        {"Scan", 1026, 58, "164", "483", {{1, "246"}, {2, "32"}, {3, "41"}, {18, "164"}, {28, "246"}}},
        {"Scan", 1033, 40, "164", "483", {{1, "172"}, {2, "180"}}},
        {"Scan", 1027, 59, "1", "59", {}},
        {"Scan", 1034, 59, "1", "59", {}},
        {"Scan", 1028, 16, "0", "15", {}},
        {"Priority", 1026, 3, "1", "200", {{1, "25"}}},
        {"Priority", 1028, 254, "164", "2091", {{1, "246"}, {2, "32"}, {3, "41"}, {252, "2082"}}},
        {"Priority", 1030, 254, "164", "2091", {{2, "32"}}},
        {"Priority", 1029, 14, "1", "14", {}},
        {"DTMF", 1098, 3, "Lead", "Lead+Trail", {{1, "Trail"}}},
        {"DTMF", 1099, 14, "100", "750", {{1, "150"}}},
        {"DTMF", 1100, 16, "25", "300", {{1, "20"}, {2, "40"}}},
        {"DTMF", 1101, 16, "25", "300", {{1, "20"}}},
        {"DTMF", 1102, 256, "Off", "20910", {{1, "82"}, {2, "164"}}},
        {"VOX", 1114, 16, "0", "15", {}},
        {"VOX", 1115, 60, "0", "4838", {{1, "82"}}},
        {"PSC", 1026, 252, "3", "254", {}},
        {"PSC", 1030, 59, "240", "4880", {{1, "320"}}},
        {"PSC", 1031, 61, "80", "4880", {{1, "160"}}},
        {"PSC", 1032, 61, "80", "4880", {}},
        {"Squelch", 1109, 16, "0", "15", {}},
        {"Hotkeys", 1026, 35, "No Function Assigned", "Fix Channel 4 ",
         {{4, "Monitor/Call Cancel"}, {29, "Shunting Button"}, {30, "Variable Call "}, {31, "Fix Channel 1 "}}},
    };
    // clang-format on
    Program({1, 25, 200});
    Run([&](DialogDriver& d) {
        for (const List& list : lists) {
            SCOPED_TRACE(std::string(list.tab) + " " + std::to_string(list.id));
            Turn(d, list.tab);
            const DialogControls& c = d.Controls();
            ASSERT_EQ(c.GetCount(list.id), list.count);
            EXPECT_EQ(c.GetItemText(list.id, 0), list.first);
            EXPECT_EQ(c.GetItemText(list.id, list.count - 1), list.last);
            for (const Probe& probe : list.probes) EXPECT_EQ(c.GetItemText(list.id, probe.index), probe.text);
        }
        d.Cancel();
    });
}

// ---- Key pages ---------------------------------------------------------------------------------

TEST(KeyPages, ModelCodeChoosesTheKeyPage) {
    const std::pair<uint32_t, KeyPageKind> cases[] = {
        {27, KeyPageKind::Seven},  {28, KeyPageKind::Seven},
        {12, KeyPageKind::Seven},  {16, KeyPageKind::Seven},
        {11, KeyPageKind::Six},    {17, KeyPageKind::Six},
        {20, KeyPageKind::Six},    {0, KeyPageKind::Eight},
        {10, KeyPageKind::Eight},  {21, KeyPageKind::Eight},
        {26, KeyPageKind::Eight},  {29, KeyPageKind::Eight},
        {262, KeyPageKind::Eight}, {0xFFFFFFFFu, KeyPageKind::Eight},
    };
    for (const auto& [model, kind] : cases) EXPECT_EQ(KeyPageForModel(model), kind) << model;
}

TEST(KeyPages, FunctionListHasThirtyFiveEntriesOfThirtyEightNames) {
    const ListEntries entries = KeyFunctionEntries();
    ASSERT_EQ(entries.size(), 35u);
    EXPECT_EQ(KeyFunctionNames().size(), 38u);
    EXPECT_EQ(std::string(KeyFunctionNames()[35]), "WX Button");
    EXPECT_EQ(std::string(KeyFunctionNames()[37]), "ESC");
    for (size_t i = 30; i < 35; ++i) EXPECT_EQ(entries[i].back(), ' ') << i;
    for (size_t i = 0; i < 30; ++i) EXPECT_NE(entries[i].back(), ' ') << i;
}

// Each model family: which slot each key list carries, and the picture.
struct KeyMapCase {
    uint32_t model;
    int dialogId;
    std::vector<std::pair<int, int>> listToSlot;  // control id, slot number
    const RadioPicture* picture;
};

class KeyMapTest : public RadioOptionsTest, public ::testing::WithParamInterface<KeyMapCase> {};

int32_t& Slot(CZorvexDoc& doc, int slot) {
    int32_t* slots[] = {&doc.m_nKeySlot0, &doc.m_nKeySlot1, &doc.m_nKeySlot2, &doc.m_nKeySlot3,
                        &doc.m_nKeySlot4, &doc.m_nKeySlot5, &doc.m_nKeySlot6, &doc.m_nKeySlot7};
    return *slots[slot];
}

TEST_P(KeyMapTest, EachKeyListCarriesItsSlotAndOtherSlotsAreLeftAlone) {
    const KeyMapCase& c = GetParam();
    doc.m_nModel = c.model;
    for (int slot = 0; slot < 8; ++slot) Slot(doc, slot) = 10 + slot;
    int dialogId = 0;
    const RadioPicture* picture = nullptr;
    Run([&](DialogDriver& d) {
        Turn(d, "Hotkeys");
        dialogId = d.Dialog().Template().id;
        picture = d.Controls().Custom(1300) ? dynamic_cast<KeyPicture*>(d.Controls().Custom(1300))->Picture() : nullptr;
        for (const auto& [id, slot] : c.listToSlot) {
            EXPECT_EQ(d.Controls().GetCurSel(id), 10 + slot) << id;
            d.Choose(id, 20 + slot);
        }
        d.Ok();
    });
    EXPECT_EQ(dialogId, c.dialogId);
    EXPECT_EQ(picture, c.picture);
    std::set<int> served;
    for (const auto& [id, slot] : c.listToSlot) served.insert(slot);
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(Slot(doc, slot), (served.count(slot) ? 20 : 10) + slot) << slot;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Families, KeyMapTest,
    ::testing::Values(
        KeyMapCase{0, 183,
                   {{1026, 7}, {1027, 6}, {1028, 5}, {1029, 4}, {1030, 3}, {1031, 2}, {1032, 1}, {1033, 0}},
                   &kHandheldEightKeys},
        KeyMapCase{11, 307, {{1026, 4}, {1027, 6}, {1073, 7}, {1028, 3}, {1029, 1}, {1030, 2}}, &kHandheldSixKeys},
        KeyMapCase{27, 273, {{1026, 7}, {1027, 5}, {1028, 1}, {1029, 2}, {1030, 3}, {1031, 6}, {1034, 0}},
                   &kMobileSevenKeys}));
// clang-format on

TEST(KeyPages, EachPictureNumbersExactlyItsKeys) {
    const std::pair<const RadioPicture*, int> pictures[] = {
        {&kHandheldEightKeys, 8}, {&kHandheldSixKeys, 6}, {&kMobileSevenKeys, 7}};
    for (const auto& [picture, keys] : pictures) {
        std::set<int> numbers;
        for (const PictureShape& key : picture->keys) {
            numbers.insert(key.key);
            EXPECT_LE(key.x + key.cx, picture->cx);
            EXPECT_LE(key.y + key.cy, picture->cy);
        }
        EXPECT_EQ(numbers.size(), static_cast<size_t>(keys));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), keys);
    }
}

}  // namespace
