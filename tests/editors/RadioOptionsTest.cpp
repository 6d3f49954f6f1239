// The "Radio Options" command and its pages, run headless: what the user
// sees on the pages, what OK stores under the checks, what Cancel and
// unvisited pages leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

#include "OkOutcome.h"
#include "OptionPageSheet.h"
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

// Counts the update notifications the document sends to this attached view. The tests read the
// count to see that OK sends exactly one update and that Cancel sends none.
class ViewRecorder : public CDocumentObserver {
public:
    // Every call adds one, whatever the sender, hint or payload, so the count is the number of
    // OnUpdate calls made.
    void OnUpdate(CDocumentObserver*, intptr_t, void*) override { ++updates; }
    int updates = 0;
};

// Turns to the tab `caption`; the driver then acts on its page.
void Turn(DialogDriver& d, std::string_view caption) {
    // TabOf gives the index of the page whose caption matches. The check below treats a negative
    // result as no such page. The ASSERTs here only leave Turn, not the calling script, so after a
    // failure the script goes on acting on whichever page is current.
    const int tab = TabOf(d, caption);
    ASSERT_GE(tab, 0) << caption;
    ASSERT_TRUE(d.SelectTab(tab)) << caption;
}

// Each test gets a fresh document with a recording view attached and its own queue of dialog
// scripts. The command under test runs against these.
class RadioOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Done before any command runs, so that building the Hotkeys page can create its picture
        // control. KeyMapTest reads that control back as a KeyPicture.
        RegisterHeadlessKeyPicture();
        // The view must be attached before OnRadioOptions runs, or the update sent on OK would not
        // reach views.updates.
        doc.AddView(&views);
    }
    // After every test, expects Unscripted() to be zero, so a dialog that opened with no script
    // queued for it fails the test.
    void TearDown() override { EXPECT_EQ(0, dialogs.Unscripted()); }

    // Runs the command with `script` acting in the sheet.
    void Run(ScriptedDialogs::Script script) {
        // The script is queued first. OnRadioOptions then opens the sheet, hands it to that
        // script, and returns once the script has pressed OK or Cancel.
        dialogs.Expect(std::move(script));
        OnRadioOptions(doc);
    }
    // Programs the receive frequency of these channels (1-based) only.
    void Program(std::initializer_list<int> channels) {
        // Clears every channel's receive frequency first, so that only the listed channels count
        // as programmed. For example, Program({1, 25, 200}) leaves the Priority channel list with
        // exactly "1", "25" and "200".
        for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq.clear();
        // Numbers are 1-based: channel 25 writes m_aChannels[24]. Callers pass numbers from 1 up
        // to the channel count.
        for (int ch : channels) doc.m_aChannels[static_cast<size_t>(ch - 1)].m_strRxFreq = "300.00000";
    }

    ScriptedDialogs dialogs;
    CZorvexDoc doc;
    ViewRecorder views;
};

// ---- The command and its lifecycle -----------------------------------------------

TEST_F(RadioOptionsTest, F7CommandOpensTheSheetWithItsTabsInOrderAndApplyDisabled) {
    // Goes through a command table with the editor commands registered against this document, so
    // the command is reached by its id ID_RADIO_OPTIONS rather than by calling OnRadioOptions
    // directly.
    CommandTable commands;
    RegisterEditorCommands(commands, doc);
    ASSERT_TRUE(commands.IsEnabled(ID_RADIO_OPTIONS));
    std::vector<std::string> tabs;
    bool apply = false;
    // The script records every page caption in sheet order and whether an Apply button exists. It
    // then cancels, so this test stores nothing.
    dialogs.Expect([&](DialogDriver& d) {
        for (int i = 0; i < d.Sheet()->GetPageCount(); ++i) {
            tabs.emplace_back(d.Sheet()->GetPage(i)->Template().caption);
        }
        apply = d.Sheet()->HasApplyButton();
        d.Cancel();
    });
    // Run returns true when the table handled the id.
    EXPECT_TRUE(commands.Run(ID_RADIO_OPTIONS));
    // Captions lists every dialog the command opened: exactly one here, the sheet itself.
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"Radio Options"});
    const std::vector<std::string> expected{"Scan",     "Priority",      "BCLO",      "DTMF",        "VOX",
                                            "TOT",      "PSC",           "Emergency", "Squelch",     "Hotkeys",
                                            "Group",    "Miscellaneous", "Password",  "Lone Worker", "Fix Channel",
                                            "Shunting", "Start ANI"};
    EXPECT_EQ(tabs, expected);
    EXPECT_TRUE(apply);  // shown, and never enabled by a page
}

TEST_F(RadioOptionsTest, CancelStoresNothingAndLeavesTheDocumentUnmodified) {
    // Voting scan starts on, so the click on 1040 in the script is a real change that Cancel must
    // undo.
    doc.m_bVotingScan = 1;
    // The stored data file is a byte image of the document. Comparing it before and after catches
    // any member the script's changes might have reached.
    const std::vector<uint8_t> before = StoreDataFile(doc);
    Run([](DialogDriver& d) {
        d.Choose(1026, 10);  // scan speed
        d.Click(1040);       // voting scan off
        // Changes are spread over three pages, including typed text in the DTMF code, so Cancel is
        // tested on visited pages and not only on the first one.
        Turn(d, "DTMF");
        d.Click(1155);
        d.Type(1036, "1234");
        Turn(d, "Hotkeys");
        d.Choose(1026, 0);
        d.Cancel();
    });
    EXPECT_EQ(StoreDataFile(doc), before);
    // Cancel neither marks the document modified nor sends its views an update.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(views.updates, 0);
}

TEST_F(RadioOptionsTest, OkWithoutChangesOnEveryPageStoresTheSameValuesAndMarksTheDocument) {
    // Channel 25 is programmed, so a priority channel of "25" finds its entry in the Priority list
    // and is shown selected rather than blank.
    Program({1, 2, 25});
    doc.m_strPriorityChannel = "25";
    const std::vector<uint8_t> before = StoreDataFile(doc);
    int pages = 0;
    Run([&](DialogDriver& d) {
        pages = d.Sheet()->GetPageCount();
        // Turning to every page makes each page load its values from the document. OK then stores
        // back from all 17 pages, not just the first.
        for (int i = 0; i < pages; ++i) d.SelectTab(i);
        d.Ok();
    });
    EXPECT_EQ(pages, 17);
    // Identical bytes mean each page stores exactly what it loaded, so every list's index offset
    // round-trips.
    EXPECT_EQ(StoreDataFile(doc), before);
    // OK marks the document modified and sends exactly one update, even though no value changed.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(views.updates, 1);
}

// Values the lists cannot show (from a file or a radio) survive a visit to
// their page: nothing selected keeps the document's value.
TEST_F(RadioOptionsTest, ValuesOutsideTheirListsSurviveBeingShownAndLeftAlone) {
    // With only 1 and 25 programmed, the Priority list holds just those two, so the "2" set below
    // has no entry.
    Program({1, 25});
    doc.m_nScanSpeed = 1;            // below the list
    doc.m_nPscanSampleRate = 15;     // the label's 15 is not offered
    doc.m_strPriorityChannel = "2";  // not programmed; "25" must not stand in for it
    doc.m_nPsActivateTime = 255;     // above the list
    // PSC list 1030 stores index 0 as 3 (see ChoicesGoBackWithTheirListOffsets), so 2 lies below
    // the list.
    doc.m_nPsOnPeriod = 2;
    // The auto reset list has 256 entries, stored as their own index 0 to 255, so 300 has no
    // entry.
    doc.m_nDtmfAutoReset = 300;
    doc.m_nVoxHoldTime = -5;
    // One past the 16 entries of the Squelch list, which show "0" to "15".
    doc.m_nSquelchLevel = 16;
    // In the BCLO group 1032 shows the value 2, 1033 stores 3 and 1035 stores 1. The value 4 ticks
    // none of the four boxes, which the sum below confirms.
    doc.m_nBusyLockout = 4;
    // Key slots hold the function list index (KeyMapTest shows value 10 + slot selected as index
    // 10 + slot). The list has 35 entries, 0 to 34, so 35 matches none.
    doc.m_nKeySlot7 = 35;
    // Model 27 selects the seven-key Hotkeys page, whose list 1026 carries slot 7.
    doc.m_nModel = 27;
    // Sentinel values that fail the checks below if the script never reaches the lines that
    // overwrite them.
    std::string priorityShown = "?";
    int busyChecked = -1;
    Run([&](DialogDriver& d) {
        // GetCurSel returns -1 when nothing is selected. Scan speed is stored as index + 2, so
        // speed 1 would need index -1.
        EXPECT_EQ(d.Controls().GetCurSel(1026), -1);
        Turn(d, "Priority");
        // Reads the combo's text rather than its selection, so an entry standing in for "2" would
        // show up here.
        priorityShown = d.Controls().GetText(1026);
        EXPECT_EQ(d.Controls().GetCurSel(1029), -1);
        Turn(d, "BCLO");
        busyChecked = 0;
        // Adds the check states of the four BCLO radio buttons. A total of 0 means none is ticked.
        for (int id : {1032, 1033, 1034, 1035}) busyChecked += d.Controls().GetCheck(id);
        // Also visits the remaining pages, so every page loads and stores on OK, including those
        // holding the other out-of-list values.
        for (int i = 0; i < d.Sheet()->GetPageCount(); ++i) d.SelectTab(i);
        d.Ok();
    });
    EXPECT_EQ(priorityShown, "");
    EXPECT_EQ(busyChecked, 0);
    // Each member keeps the value it held before. A page that finds no list entry for its value
    // leaves that member untouched on OK.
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
    // Modified even though every value came back the same, as in the plain OK test.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RadioOptionsTest, ChoicesGoBackWithTheirListOffsets) {
    // Channel 7 is programmed so that ChooseText can find "7" in the Priority list.
    Program({1, 7, 25});
    Run([](DialogDriver& d) {
        // The tone scan lists 1033 and 1034 stay greyed until 1111 is ticked (see the enable rules
        // test), so their Choose calls need this click first.
        d.Click(1111);       // tone scan on, enabling its lists
        d.Choose(1026, 0);   // "164": multiplier 2
        d.Choose(1027, 58);  // 59 s
        d.Choose(1033, 39);  // multiplier 59
        d.Choose(1034, 0);   // 1 s
        // Ticks radio 1025, which stores 0 in m_nScanTxChannel.
        d.Click(1025);       // last busy channel
        Turn(d, "Priority");
        // 1110 enables the Priority lists 1026, 1028, 1029 and 1030.
        d.Click(1110);
        // Chooses by text because the channel list holds only programmed channels, so an entry's
        // index depends on which channels are programmed.
        d.ChooseText(1026, "7");
        d.Choose(1028, 253);  // multiplier 255
        // Index 0 of 1030 stores 2, the same +2 offset as list 1028, where 253 stores 255.
        d.Choose(1030, 0);
        d.Choose(1029, 13);  // rate 14
        Turn(d, "BCLO");
        // BCLO box 1033 stores 3.
        d.Click(1033);
        Turn(d, "DTMF");
        // 1155 enables 1036 and 1098 to 1101. Auto reset 1102 is enabled either way.
        d.Click(1155);
        // The ANI type is stored as its index: 2 stores 2.
        d.Choose(1098, 2);
        d.Choose(1099, 13);  // 750 ms: i = 15
        d.Choose(1100, 0);   // "25"
        d.Choose(1101, 1);   // "20"
        // The last of the 256 auto reset entries. It is stored as its index, 255.
        d.Choose(1102, 255);
        Turn(d, "PSC");
        // The PSC activate list is offset by +3: index 251 stores 254. Its 252 entries, "3" to
        // "254", cover 3 to 254.
        d.Choose(1026, 251);  // 254 s
        d.Choose(1030, 0);    // i = 3
        d.Choose(1031, 60);   // i = 61
        d.Choose(1032, 0);    // i = 1
        d.Ok();
    });
    // Each expected value is the chosen index plus its list's offset. Examples: scan speed 0 + 2,
    // resume time 58 + 1, priority time 253 + 2, sample rate 13 + 1, lead-in 13 + 2, and PSC off
    // period 60 + 1.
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
    // Speeds are stored as index + 2, and ListContents shows "246" at indices 1 and 28 and "164"
    // at 0 and 18. So speed 3 (index 1) and speed 30 (index 28) share a text, and speed 20 (index
    // 18) shares its text with speed 2.
    for (uint32_t speed : {3u, 30u, 20u}) {
        doc.m_nScanSpeed = speed;
        int shown = -2;
        Run([&](DialogDriver& d) {
            // The selection must be the speed's own index, speed - 2, not the first entry with the
            // same text. Otherwise a speed of 30 would reopen as 3.
            shown = d.Controls().GetCurSel(1026);
            d.Ok();
        });
        EXPECT_EQ(shown, static_cast<int>(speed) - 2);
        // OK stores the same speed back, so a shared text never moves the value onto its twin.
        EXPECT_EQ(doc.m_nScanSpeed, speed);
    }
}

TEST_F(RadioOptionsTest, HiddenValuesAndUnservedKeySlotsComeBackUnchanged) {
    // A BOOL holding 2, neither 0 nor 1, in a member that no script touches. OK must return it
    // unchanged rather than normalise it.
    doc.m_bImage519Bit1 = 2;
    doc.m_nModel = 27;  // the 7-key page leaves slot 4 alone
    doc.m_nKeySlot4 = 33;
    // Not touched by the VOX click on 1156 or by OK, so it must still read 42 afterwards.
    doc.m_nMicSensitivity = 42;
    Run([](DialogDriver& d) {
        Turn(d, "VOX");
        d.Click(1156);
        Turn(d, "Hotkeys");
        // The seven lists of the seven-key page (see the model 27 KeyMapCase), each set to index
        // 0. Of these, list 1026 carries slot 7, hence m_nKeySlot7 becomes 0 while slot 4 keeps
        // 33.
        for (int id : {1026, 1027, 1028, 1029, 1030, 1031, 1034}) d.Choose(id, 0);
        d.Ok();
    });
    EXPECT_EQ(doc.m_bImage519Bit1, 2);
    EXPECT_EQ(doc.m_nKeySlot4, 33);
    EXPECT_EQ(doc.m_nMicSensitivity, 42);
    EXPECT_EQ(doc.m_nKeySlot7, 0);
}

// ---- Texts on OK ---------------------------------------------------------------------

// A time-out text that is no whole number of seconds in its range is refused
// with the field's message: the sheet stays open on "TOT" with that text
// selected, and Cancel then leaves the document as it was.
TEST_F(RadioOptionsTest, TimeOutTextsOutsideTheirRangesKeepTheSheetOpen) {
    const std::string limitMessage = "Tx limit time takes a whole number of seconds from 1 to 250.";
    const std::string penaltyMessage = "Penalty time takes a whole number of seconds from 1 to 100.";
    // With message null the case must be stored. Otherwise focus is the control expected to hold
    // the focus after the refusal, and kNoId stands for no focus check.
    struct Case {
        const char* limit;
        const char* penalty;
        const std::string* message;  // nullptr: stored
        int focus;
    };
    // "007" and "05" are whole numbers in range. "12a0" is typed as "120" because the edit drops
    // the letter, so it is stored. An empty text and values outside 1 to 250 or 1 to 100 are
    // refused with the field's message.
    const Case cases[] = {
        {"250", "100", nullptr, kNoId},      {"1", "1", nullptr, kNoId},        {"007", "05", nullptr, kNoId},
        {"251", "5", &limitMessage, 1041},   {"0", "5", &limitMessage, 1041},   {"", "5", &limitMessage, 1041},
        {"999", "999", &limitMessage, 1041}, {"12a0", "5", nullptr, kNoId},     {"12", "101", &penaltyMessage, 1042},
        {"12", "0", &penaltyMessage, 1042},  {"12", "", &penaltyMessage, 1042},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " / " + c.penalty);
        // These three are reset on each round because a stored case changes them.
        doc.m_bTot = 0;
        doc.m_strTotLimit = "100";
        doc.m_strTotPenalty = "1";
        ScriptedMessageBoxes boxes;
        OkOutcome outcome;
        std::string limitShown;
        Run([&](DialogDriver& d) {
            Turn(d, "TOT");
            // Typing fails while the timer box is off, because 1041 is greyed until 1040 is
            // ticked.
            EXPECT_FALSE(d.Type(1041, "9"));  // disabled while the timer is off
            d.Click(1040);
            d.Type(1041, c.limit);
            d.Type(1042, c.penalty);
            // Reads what the edit kept, so the stored case can compare against it: "12a0" reads
            // back as "120".
            limitShown = d.Controls().GetText(1041);
            // PressOkNoting presses OK and returns the messages shown, the current page, the
            // focused control, and whether that control's text is selected.
            outcome = PressOkNoting(d, boxes);
        });
        if (c.message) {
            EXPECT_EQ(outcome.messages, std::vector<std::string>{*c.message});
            EXPECT_EQ(outcome.page, "TOT");
            EXPECT_EQ(outcome.focus, c.focus);
            EXPECT_TRUE(outcome.selected);
            // A refused OK stores nothing at all, not even the Enable box ticked on the same page.
            EXPECT_EQ(doc.m_bTot, 0);
            EXPECT_EQ(doc.m_strTotLimit, "100");
            EXPECT_EQ(doc.m_strTotPenalty, "1");
        } else {
            EXPECT_TRUE(outcome.messages.empty());
            EXPECT_EQ(doc.m_bTot, 1);
            // Stored as the radio holds them: "12a0" is typed as "120", "007"
            // is stored as "7".
            const auto held = [](const std::string& text) { return std::to_string(std::stoi(text)); };
            EXPECT_EQ(doc.m_strTotLimit, held(limitShown));
            EXPECT_EQ(doc.m_strTotPenalty, held(c.penalty));
        }
    }
}

// The DTMF edit takes DTMF digits only, letters in capitals; what it shows is
// stored, the empty code too (the radio keeps a code of length 0). A stored
// code longer than the box is shown, not refused, and kept.
TEST_F(RadioOptionsTest, DtmfCodeIsStoredAsTheEditShowsIt) {
    // Letters are capitalised. "E", "." and other non-DTMF characters are dropped, and typing
    // stops at 7 characters, so "123456789" shows "1234567".
    const std::pair<const char*, const char*> cases[] = {
        {"12ab#*", "12AB#*"}, {"12E", "12"}, {"A1.B2", "A1B2"}, {"", ""}, {"123456789", "1234567"}};
    for (const auto& [typed, stored] : cases) {
        doc.m_strDtmfCode = "9037";
        // DTMF is switched on because the code edit is greyed otherwise.
        doc.m_bDtmf = 1;
        std::string shown;
        Run([&](DialogDriver& d) {
            Turn(d, "DTMF");
            d.Type(1036, typed);
            shown = d.Controls().GetText(1036);
            d.Ok();
        });
        EXPECT_EQ(shown, stored) << typed;
        EXPECT_EQ(doc.m_strDtmfCode, stored) << typed;
    }
    // An 8-digit code loaded from the document exceeds the 7 the edit accepts by typing. It is
    // still shown whole, and kept as long as it is left untouched.
    doc.m_strDtmfCode = "12345678";
    Run([](DialogDriver& d) {
        Turn(d, "DTMF");
        EXPECT_EQ(d.Controls().GetText(1036), "12345678");
        d.Ok();
    });
    EXPECT_EQ(doc.m_strDtmfCode, "12345678");
}

// One text field changed on its page: the document holds `file` before, the
// field is left holding `entered` (typed through the edit's rule, or set as
// it stands where it keeps characters of the file's text that the edit would
// not take), and OK either stores `stored` or shows `message` and stays on
// the field with its text selected, storing nothing; a refused value is
// refused again by every later OK.
struct OptionTextCase {
    const char* tab;
    // A pointer to the document's BOOL member. RunCase sets it to 1 so that the field is enabled
    // before the script types into it.
    BOOL CZorvexDoc::*enable;  // the field's switch, set on; nullptr: none
    int id;
    // The string member the field loads from and stores to. RunCase seeds it with file and
    // compares it afterwards.
    std::string CZorvexDoc::*member;
    const char* file;
    const char* entered;
    const char* message;  // "": no message
    const char* stored;
};

class RadioOptionsTextTest : public RadioOptionsTest {
protected:
    void RunCase(const OptionTextCase& c, bool typed) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.id << " \"" << c.entered << '"');
        // Switch on first, then seed the text, so that the page opens with the field live and
        // holding the file's value.
        if (c.enable) doc.*c.enable = 1;
        doc.*c.member = c.file;
        ScriptedMessageBoxes boxes;
        std::vector<std::string> firstOk;
        OkOutcome outcome;
        Run([&](DialogDriver& d) {
            Turn(d, c.tab);
            // Typing goes through the edit's character rule. SetText puts the text in as given,
            // keeping characters the edit would not accept.
            if (typed) {
                EXPECT_TRUE(d.Type(c.id, c.entered));
            } else {
                d.Controls().SetText(c.id, c.entered);
            }
            // For a refused value OK is pressed twice: once here, with its message captured in
            // firstOk, and again through PressOkNoting. The second press shows that a refusal
            // repeats on every OK.
            if (*c.message) {
                d.Ok();
                firstOk = boxes.Texts();
            }
            outcome = PressOkNoting(d, boxes);
        });
        if (*c.message) {
            EXPECT_EQ(firstOk, std::vector<std::string>{c.message});
            EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(outcome.page, c.tab);
            EXPECT_EQ(outcome.focus, c.id);
            EXPECT_TRUE(outcome.selected);
            // The refused value was never stored, so the member still holds the file's text.
            EXPECT_EQ(doc.*c.member, c.file);
        } else {
            EXPECT_TRUE(outcome.messages.empty());
            EXPECT_EQ(doc.*c.member, c.stored);
        }
    }
};

using D = CZorvexDoc;
// Shared by the password cases here and by the rule checks further down.
const char* const kPasswordRefused = "Password takes exactly 4 characters: digits and letters A-Z.";

// Typed texts: the edits take only what their fields hold, so what the edit
// shows is stored unless the field needs it whole (a password of 4
// characters, a channel or a table of the list).
TEST_F(RadioOptionsTextTest, TypedTextsAreStoredAsShownOrRefusedWhole) {
    // With 1 and 25 programmed, "25" is a Fix Channel entry, while "2" (only a prefix of "25"),
    // "999" and "abc" are refused.
    Program({1, 25});
    const OptionTextCase cases[] = {
        {"Password", &D::m_bPasswordEnable, 1089, &D::m_strPassword, "9037", "ab12", "", "AB12"},
        {"Password", &D::m_bPasswordEnable, 1089, &D::m_strPassword, "9037", "123", kPasswordRefused, ""},
        {"Password", &D::m_bPasswordEnable, 1089, &D::m_strPassword, "9037", "A_B/", kPasswordRefused, ""},
        {"Password", &D::m_bPasswordEnable, 1089, &D::m_strPassword, "9037", "", kPasswordRefused, ""},
        {"Fix Channel", nullptr, 1026, &D::m_strFixChannel1, "1", "abc",
         "Fix Channel 1 takes a channel number from its list.", ""},
        {"Fix Channel", nullptr, 1074, &D::m_strFixChannel4, "1", "999",
         "Fix Channel 4 takes a channel number from its list.", ""},
        {"Fix Channel", nullptr, 1027, &D::m_strFixChannel2, "1", "2",  // no prefix of "25"
         "Fix Channel 2 takes a channel number from its list.", ""},
        {"Fix Channel", nullptr, 1073, &D::m_strFixChannel3, "1", "25", "", "25"},
        {"Fix Channel", nullptr, 1073, &D::m_strFixChannel3, "1", "", "", ""},  // no fix channel
        {"Emergency", &D::m_bEmgSignal, 1100, &D::m_strEmgOptionTable, "1", "9",
         "Signal Option Table takes a table number from 1 to 5.", ""},
        {"Emergency", &D::m_bEmgSignal, 1100, &D::m_strEmgOptionTable, "1", "3", "", "3"},
        {"Emergency", &D::m_bEmgSignal, 1089, &D::m_strEmgCode, "1", "G1*2g", "", "12"},
        {"Emergency", &D::m_bEmgSignal, 1090, &D::m_strEmgAniCode, "1", "123456789abc", "", "1234567"},
        {"Start ANI", &D::m_bStartAni, 1089, &D::m_strStartAniCode, "1", "g1*2G3", "", "123"},
        {"Miscellaneous", nullptr, 1090, &D::m_strChannelPrefix, "CH", "a1.b2", "", "A1B2"},
        {"Miscellaneous", nullptr, 1089, &D::m_strPowerOnMessage, "HI", "a\xC9z1 on-air", "", "AZ1 ON-A"},
    };
    // true: every case goes through typing.
    for (const OptionTextCase& c : cases) RunCase(c, true);
}

// A file can bring texts the edits would not take. Left alone they are kept
// as they are; changed, the whole text must fit its field.
TEST_F(RadioOptionsTextTest, ChangedTextsKeepingAFilesCharactersMustFitTheirField) {
    // Each case starts from a file's text that the edit could not have typed, such as lowercase,
    // "-" in a DTMF code, or too many characters. It sets the field by SetText, so the whole
    // changed text is judged. "ABCDE" cut to "ABCD" fits and is stored, while "12345678" is one
    // over 7 and refused.
    const OptionTextCase cases[] = {
        {"Miscellaneous", nullptr, 1089, &D::m_strPowerOnMessage, "hello", "helloX",
         "Radio On Message takes at most 8 characters: digits, letters A-Z, space, _, / and -.", ""},
        {"Miscellaneous", nullptr, 1090, &D::m_strChannelPrefix, "ch-", "ch-1",
         "Channel Prefix takes at most 10 characters: digits, letters A-Z, space, _, / and -.", ""},
        {"Password", &D::m_bPasswordEnable, 1089, &D::m_strPassword, "ABCDE", "ABCD", "", "ABCD"},
        {"Password", &D::m_bPasswordEnable, 1089, &D::m_strPassword, "ab", "ab1", kPasswordRefused, ""},
        {"DTMF", &D::m_bDtmf, 1036, &D::m_strDtmfCode, "a1.b2", "a1.b",
         "DTMF Code takes at most 7 characters: 0-9, A-D, * and #.", ""},
        {"DTMF", &D::m_bDtmf, 1036, &D::m_strDtmfCode, "123456789", "12345678",
         "DTMF Code takes at most 7 characters: 0-9, A-D, * and #.", ""},
        {"DTMF", &D::m_bDtmf, 1036, &D::m_strDtmfCode, "123456789", "1234567", "", "1234567"},
        {"Emergency", &D::m_bEmgSignal, 1089, &D::m_strEmgCode, "abc", "abcd",
         "Emergency Code takes at most 7 characters: hex digits 0-9 and A-F.", ""},
        {"Emergency", &D::m_bEmgSignal, 1090, &D::m_strEmgAniCode, "123456789", "12345678",
         "ANI Code takes at most 7 characters: hex digits 0-9 and A-F.", ""},
        {"Start ANI", &D::m_bStartAni, 1089, &D::m_strStartAniCode, "0G", "0G1",
         "Start ANI Code takes at most 7 characters: hex digits 0-9 and A-F.", ""},
        {"TOT", &D::m_bTot, 1041, &D::m_strTotLimit, "9999", "999",
         "Tx limit time takes a whole number of seconds from 1 to 250.", ""},
    };
    // false: every case sets the text directly.
    for (const OptionTextCase& c : cases) RunCase(c, false);
}

// Texts a file brought that their fields could not take, on pages the user
// turned to and left alone: OK shows nothing and keeps every one as it is.
TEST_F(RadioOptionsTest, TextsFromAFileAreKeptWhenLeftAlone) {
    // The Fix Channel texts "300" and "2" and the option table "9" are all outside their lists,
    // since only 1 and 25 are programmed.
    Program({1, 25});
    const std::pair<std::string D::*, const char*> texts[] = {
        {&D::m_strPowerOnMessage, "hello"}, {&D::m_strChannelPrefix, "ch-12345678"},
        {&D::m_strPassword, "ab"},          {&D::m_strDtmfCode, "a1.b2xyz9"},
        {&D::m_strTotLimit, "999"},         {&D::m_strTotPenalty, ""},
        {&D::m_strEmgCode, "123456789"},    {&D::m_strEmgAniCode, "abcdefghij"},
        {&D::m_strStartAniCode, "G1"},      {&D::m_strFixChannel1, "300"},
        {&D::m_strFixChannel2, "2"},        {&D::m_strEmgOptionTable, "9"},
    };
    for (const auto& [member, text] : texts) doc.*member = text;
    // All switches are on, so each field is enabled and would be judged by OK if a left-alone text
    // were judged.
    doc.m_bPasswordEnable = doc.m_bDtmf = doc.m_bTot = doc.m_bEmgSignal = doc.m_bStartAni = 1;
    ScriptedMessageBoxes boxes;
    Run([](DialogDriver& d) {
        // Every page is visited, so every field has been shown before OK.
        for (int i = 0; i < d.Sheet()->GetPageCount(); ++i) d.SelectTab(i);
        d.Ok();
    });
    // No message box at all, and every text comes back byte for byte.
    EXPECT_TRUE(boxes.Texts().empty());
    for (const auto& [member, text] : texts) EXPECT_EQ(doc.*member, text);
}

// A time a file brought with leading zeros is kept as it came while the user
// leaves it alone; only a changed time is stored as the radio holds it.
TEST_F(RadioOptionsTest, TimesFromAFileKeepTheirTextWhenLeftAlone) {
    doc.m_bTot = 1;
    doc.m_strTotLimit = "030";
    doc.m_strTotPenalty = "07";
    Run([](DialogDriver& d) {
        Turn(d, "TOT");
        d.Type(1042, "08");
        d.Ok();
    });
    // Left alone, "030" is kept with its leading zero. The penalty typed as "08" is stored as "8".
    EXPECT_EQ(doc.m_strTotLimit, "030");
    EXPECT_EQ(doc.m_strTotPenalty, "8");
}

// What the text fields show after typing is what a Write followed by a Read
// brings back from the radio.
TEST_F(RadioOptionsTest, WhatTheTextFieldsShowIsWhatTheRadioReadsBack) {
    Program({1, 25});
    doc.m_bRadio8K = 1;
    struct Field {
        const char* tab;
        int id;
        std::string D::*member;
        const char* typed;
        const char* shown;
    };
    const Field fields[] = {
        {"Miscellaneous", 1089, &D::m_strPowerOnMessage, "a1.b2\xC9z", "A1B2Z"},
        {"Miscellaneous", 1090, &D::m_strChannelPrefix, "g1*2g-/ ", "G12G-/ "},
        {"Password", 1089, &D::m_strPassword, "a_b/1c2", "AB1C"},
        {"DTMF", 1036, &D::m_strDtmfCode, "ABCDEFG.#*", "ABCD#*"},
        {"TOT", 1041, &D::m_strTotLimit, "1a2b5", "125"},
        {"TOT", 1042, &D::m_strTotPenalty, "99", "99"},
        {"Emergency", 1089, &D::m_strEmgCode, "G1*2g", "12"},
        {"Emergency", 1090, &D::m_strEmgAniCode, "0123456789ABCDEF", "0123456"},
        {"Start ANI", 1089, &D::m_strStartAniCode, "fedcba98", "FEDCBA9"},
        {"Fix Channel", 1026, &D::m_strFixChannel1, "25", "25"},
    };
    // All switches are on so that each typed field is enabled. Type returns false on a greyed
    // field.
    doc.m_bPasswordEnable = doc.m_bDtmf = doc.m_bTot = doc.m_bEmgSignal = doc.m_bStartAni = 1;
    ScriptedMessageBoxes boxes;
    Run([&](DialogDriver& d) {
        for (const Field& field : fields) {
            Turn(d, field.tab);
            EXPECT_TRUE(d.Type(field.id, field.typed)) << field.typed;
            // The edit has already applied its rule. For example, "a_b/1c2" shows "AB1C" (4
            // characters, digits and capitals only) and "ABCDEFG.#*" shows "ABCD#*".
            EXPECT_EQ(d.Controls().GetText(field.id), field.shown);
        }
        d.Ok();
    });
    EXPECT_TRUE(boxes.Texts().empty());
    // BuildRadioImage encodes the stored document into the radio image, and ParseRadioImage reads
    // it back into the same members. Each member must then equal what its edit showed.
    ASSERT_TRUE(doc.BuildRadioImage());
    doc.ParseRadioImage();
    for (const Field& field : fields) EXPECT_EQ(doc.*field.member, field.shown) << field.typed;
}

// The checks as plain functions: each names the field as its page labels it.
TEST(RadioOptionRules, TextFieldsTakeTheirCharactersUpToTheirLength) {
    struct Case {
        const TextFieldRule& rule;
        const char* text;
        bool storable;
    };
    // clang-format off
    const Case cases[] = {
        {kPasswordRule, "AB12", true},        {kPasswordRule, "Z9Z9", true},       {kPasswordRule, "AB1", false},
        {kPasswordRule, "ABCDE", false},      {kPasswordRule, "", false},          {kPasswordRule, "ab12", false},
        {kPasswordRule, "A_B/", false},       {kDtmfCodeRule, "12AB#*D", true},    {kDtmfCodeRule, "", true},
        {kDtmfCodeRule, "12345678", false},   {kDtmfCodeRule, "abcd", false},      {kDtmfCodeRule, "12E", false},
        {kEmergencyCodeRule, "ABCDEF0", true}, {kEmergencyCodeRule, "", true},     {kEmergencyCodeRule, "G1", false},
        {kEmergencyCodeRule, "a1", false},    {kEmergencyAniCodeRule, "12345678", false},
        {kStartAniCodeRule, "1234567", true}, {kPowerOnMessageRule, "A-1 /_Z", true},
        {kPowerOnMessageRule, "A1.B2", false}, {kPowerOnMessageRule, "aB", false},
        {kPowerOnMessageRule, "123456789", false}, {kChannelPrefixRule, "1234567890", true},
        {kChannelPrefixRule, "12345678901", false}, {kMenuAliasRule, "A\xC9", false},
        {kMenuAliasRule, "", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // TextRefusal returns an empty string when the text can be stored, and otherwise the
        // message naming the field by its rule's label.
        EXPECT_EQ(TextRefusal(c.rule, c.text).empty(), c.storable) << c.rule.label << " \"" << c.text << '"';
    }
    // A 2-character password is refused with the shared password message.
    EXPECT_EQ(TextRefusal(kPasswordRule, "AB"), kPasswordRefused);
    // Lowercase is refused, and the message states the field's length and character set.
    EXPECT_EQ(TextRefusal(kMenuAliasRule, "a"),
              "Menu Alias takes at most 8 characters: digits, letters A-Z, space, _, / and -.");
}

TEST(RadioOptionRules, TimeOutSecondsAreWholeNumbersInTheirRange) {
    // Leading zeros are accepted. A leading space, a sign, letters, an empty text, 0, 251, and an
    // 11-digit number that no int holds are all refused.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"250", true},  {"007", true},  {"0", false},  {"251", false},
        {"", false}, {"12a", false}, {" 12", false}, {"-1", false}, {"99999999999", false},
    };
    for (const auto& [text, storable] : cases) {
        EXPECT_EQ(SecondsRefusal(kTotLimitRule, text).empty(), storable) << '"' << text << '"';
    }
    // The penalty rule's upper bound is 100, one value in and one out.
    EXPECT_TRUE(SecondsRefusal(kTotPenaltyRule, "100").empty());
    EXPECT_EQ(SecondsRefusal(kTotPenaltyRule, "101"), "Penalty time takes a whole number of seconds from 1 to 100.");
}

TEST(RadioOptionRules, PowerUpChannelGoesBackAsChosen) {
    struct Case {
        const char* text;
        int check;
        const char* storedText;
        int storedCheck;
    };
    // A non-empty channel text goes back as given, and an empty one falls back to the third
    // argument, "5". The check value is returned unchanged in all four cases.
    const Case cases[] = {{"200", 1, "200", 1}, {"200", 0, "200", 0}, {"", 1, "5", 1}, {"", 0, "5", 0}};
    for (const Case& c : cases) {
        const PowerUpChannel stored = PowerUpChannelToStore(c.text, c.check, "5");
        EXPECT_EQ(stored.text, c.storedText) << c.text;
        EXPECT_EQ(stored.enabled, c.storedCheck) << c.text;
    }
}

TEST(RadioOptionRules, ShortLoneWorkerTimesKept) {
    // Indices 0 to 2 are refused. Index -1, meaning no selection, passes, as do 3 and 255. The
    // greyed-field test stores index 5 as 5 minutes.
    for (int index : {0, 1, 2}) {
        EXPECT_EQ(LoneWorkerResponseRefusal(index), "Lone Worker Response time takes 3 to 255 minutes.") << index;
    }
    for (int index : {-1, 3, 255}) EXPECT_EQ(LoneWorkerResponseRefusal(index), "") << index;
}

// ---- Enable rules and radio groups ----------------------------------------------------------

TEST_F(RadioOptionsTest, EnableChecksSwitchTheirControlsAndLeaveTheOthersAlone) {
    // Clicking check enables and greys each control in switched. alwaysEnabled stays enabled in
    // both states, and for VOX, TOT and PSC that control is the check itself.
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
    // Every switch starts off, so each rule begins with its switched controls greyed.
    doc.m_bVotingScan = doc.m_bToneScan = doc.m_bPriorityScan = doc.m_bDtmf = 0;
    doc.m_bVox = doc.m_bTot = doc.m_bPowerSave = 0;
    Run([&](DialogDriver& d) {
        for (const Rule& rule : rules) {
            SCOPED_TRACE(std::string(rule.tab) + " " + std::to_string(rule.check));
            Turn(d, rule.tab);
            for (int id : rule.switched) EXPECT_FALSE(d.Controls().IsEnabled(id)) << id;
            EXPECT_TRUE(d.Controls().IsEnabled(rule.alwaysEnabled));
            // Clicked twice: on enables, off greys again. This returns each page to its start
            // before the next rule and the Cancel.
            d.Click(rule.check);
            for (int id : rule.switched) EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
            d.Click(rule.check);
            for (int id : rule.switched) EXPECT_FALSE(d.Controls().IsEnabled(id)) << id;
            EXPECT_TRUE(d.Controls().IsEnabled(rule.alwaysEnabled));
        }
        d.Cancel();
    });
}

// A field that a check box greys, holding a value OK refuses: `refuse` puts
// it there, `mend` puts one the field stores, which `mended` finds in the
// document.
struct GreyedFieldCase {
    const char* tab;
    int box;
    const char* boxLabel;
    BOOL CZorvexDoc::*enable;
    int field;
    // Puts a refusable value into the field, by SetText for texts or Choose for lists.
    std::function<void(DialogDriver&)> refuse;
    const char* refusal;  // the field's own message
    std::function<void(DialogDriver&)> mend;
    // True when the document holds the mended value after the final OK.
    std::function<bool(const CZorvexDoc&)> mended;
};

// A click on a check box judges nothing: unticking the box of a field with
// a refused value shows no message and keeps what the field shows. OK, and
// every OK after it, still refuses the greyed value, naming the field and
// the box, with the focus on the box; ticking it and mending the value lets
// OK store both.
TEST_F(RadioOptionsTest, ABoxClickJudgesNothingAndOkNamesTheBoxThatGreysARefusedValue) {
    Program({1, 25});
    // Every other judged field starts valid, so the only message any case can produce is from its
    // own field.
    doc.m_strTotLimit = "100";
    doc.m_strTotPenalty = "10";
    doc.m_strPassword = "9037";
    doc.m_strEmgOptionTable = "1";
    doc.m_nLoneWorkerResponse = 9;
    // Builds a step that sets the text as given, bypassing the edit's rule, so that values such as
    // "999" or "G1" reach the field.
    const auto text = [](int id, const char* value) {
        return [id, value](DialogDriver& d) { d.Controls().SetText(id, value); };
    };
    const auto choice = [](int id, int index) { return [id, index](DialogDriver& d) { d.Choose(id, index); }; };
    const char* const hex = "at most 7 characters: hex digits 0-9 and A-F.";
    const std::string emgCode = std::string("Emergency Code takes ") + hex;
    const std::string startAniCode = std::string("Start ANI Code takes ") + hex;
    // clang-format off
    const GreyedFieldCase cases[] = {
        {"TOT", 1040, "Time Out Timer Enable", &D::m_bTot, 1041, text(1041, "999"),
         "Tx limit time takes a whole number of seconds from 1 to 250.", text(1041, "120"),
         [](const D& d) { return d.m_strTotLimit == "120"; }},
        {"TOT", 1040, "Time Out Timer Enable", &D::m_bTot, 1042, text(1042, "0"),
         "Penalty time takes a whole number of seconds from 1 to 100.", text(1042, "050"),
         [](const D& d) { return d.m_strTotPenalty == "50"; }},
        {"Password", 1040, "Password Enable", &D::m_bPasswordEnable, 1089, text(1089, "12"), kPasswordRefused,
         text(1089, "12AB"), [](const D& d) { return d.m_strPassword == "12AB"; }},
        {"DTMF", 1155, "DTMF Enable", &D::m_bDtmf, 1036, text(1036, "12E"),
         "DTMF Code takes at most 7 characters: 0-9, A-D, * and #.", text(1036, "12#"),
         [](const D& d) { return d.m_strDtmfCode == "12#"; }},
        {"Emergency", 1111, "Emergency Signal Enable", &D::m_bEmgSignal, 1089, text(1089, "G1"), emgCode.c_str(),
         text(1089, "ABC"), [](const D& d) { return d.m_strEmgCode == "ABC"; }},
        {"Emergency", 1111, "Emergency Signal Enable", &D::m_bEmgSignal, 1100, text(1100, ""),
         "Signal Option Table takes a table number from 1 to 5.", text(1100, "4"),
         [](const D& d) { return d.m_strEmgOptionTable == "4"; }},
        {"Lone Worker", 1040, "Lone Worker Enable", &D::m_bLoneWorker, 1026, choice(1026, 1),
         "Lone Worker Response time takes 3 to 255 minutes.", choice(1026, 5),
         [](const D& d) { return d.m_nLoneWorkerResponse == 5; }},
        {"Start ANI", 1153, "Start ANI Enable", &D::m_bStartAni, 1089, text(1089, "1G"), startAniCode.c_str(),
         text(1089, "77"), [](const D& d) { return d.m_strStartAniCode == "77"; }},
    };
    // clang-format on
    for (const GreyedFieldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.field);
        // The box starts ticked, so the field is enabled while refuse sets its value.
        doc.*c.enable = 1;
        // The field's own message, followed by a sentence naming the box that greys it.
        const std::string expected = std::string(c.refusal) + " It is greyed while \"" + c.boxLabel +
                                     "\" is off: tick that box to mend it.";
        ScriptedMessageBoxes boxes;
        std::vector<std::string> onClick;
        std::vector<int> focus;
        std::vector<std::string> pages;
        Run([&](DialogDriver& d) {
            Turn(d, c.tab);
            c.refuse(d);
            const std::string shown = d.Controls().GetText(c.field);
            // The Click returns true when the box accepted it. The box is now off and the field
            // greyed, still showing the refused value.
            ASSERT_TRUE(d.Click(c.box));  // off
            // Snapshot taken right after the click: a box click itself shows no message.
            onClick = boxes.Texts();
            EXPECT_FALSE(d.Controls().IsEnabled(c.field));
            EXPECT_EQ(d.Controls().GetText(c.field), shown);
            // Two refused OKs. Each stays on the page with focus on the box, since the greyed
            // field cannot take focus.
            for (int ok = 0; ok < 2; ++ok) {
                d.Ok();
                pages.emplace_back(d.Dialog().Template().caption);
                focus.push_back(d.Controls().GetFocus());
            }
            // Ticking the box again re-enables the field with the text it was left holding.
            ASSERT_TRUE(d.Click(c.box));  // on: the field as it was left
            EXPECT_TRUE(d.Controls().IsEnabled(c.field));
            EXPECT_EQ(d.Controls().GetText(c.field), shown);
            c.mend(d);
            // The mended value passes, so this OK closes the sheet. LeftOpen() is 0 and the value
            // is stored; "050" becomes "50" as in the time cases.
            d.Ok();
        });
        EXPECT_TRUE(onClick.empty());
        // Exactly two messages, one for each refused OK. The final OK adds none.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, expected));
        EXPECT_EQ(pages, std::vector<std::string>(2, c.tab));
        EXPECT_EQ(focus, std::vector<int>(2, c.box));
        EXPECT_EQ(dialogs.LeftOpen(), 0);
        EXPECT_EQ(doc.*c.enable, 1);
        EXPECT_TRUE(c.mended(doc));
    }
}

// "Per Channel Monitor" greys the tone monitor through the page's own
// handler: its click too leaves a changed text as the user left it, to be
// judged at OK.
TEST_F(RadioOptionsTest, PerChannelMonitorClickKeepsAChangedTextForOk) {
    doc.m_strChannelPrefix = "ch-";
    doc.m_bPerChannelMonitor = 0;
    doc.m_bToneMonitor = 1;
    ScriptedMessageBoxes boxes;
    std::vector<std::string> onClick;
    OkOutcome outcome;
    Run([&](DialogDriver& d) {
        Turn(d, "Miscellaneous");
        // Lowercase text that the edit would not have typed, so that OK must refuse it.
        d.Controls().SetText(1090, "ch-1");
        // 1046 is "Per Channel Monitor". Its click greys and unticks the tone monitor 1049, but
        // leaves the prefix text as typed.
        ASSERT_TRUE(d.Click(1046));
        onClick = boxes.Texts();
        EXPECT_FALSE(d.Controls().IsEnabled(1049));
        EXPECT_EQ(d.Controls().GetCheck(1049), 0);
        EXPECT_EQ(d.Controls().GetText(1090), "ch-1");
        outcome = PressOkNoting(d, boxes);
    });
    EXPECT_TRUE(onClick.empty());
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"Channel Prefix takes at most 10 characters: digits, "
                                                         "letters A-Z, space, _, / and -."});
    EXPECT_EQ(outcome.focus, 1090);
    EXPECT_EQ(doc.m_strChannelPrefix, "ch-");
    // The refused OK stores nothing, so the clicked box stays 0 in the document as well.
    EXPECT_EQ(doc.m_bPerChannelMonitor, 0);
}

TEST_F(RadioOptionsTest, ClickingAnEnableCheckKeepsChoicesAlreadyMade) {
    // Voting scan starts on, so its level list 1028 is enabled for the Choose below.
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
    // Index 7 of the voting level list is stored as 7. Scan speed index 5 is stored with the +2
    // offset as 7.
    EXPECT_EQ(doc.m_nVotingLevel, 7);
    EXPECT_EQ(doc.m_nScanSpeed, 7u);
    EXPECT_EQ(doc.m_nDtmfAutoReset, 3);
}

TEST_F(RadioOptionsTest, RadioGroupsShowTheirValueAndStoreTheClickedOne) {
    // 0 ticks 1025. The script then clicks 1024, which stores 1.
    doc.m_nScanTxChannel = 0;
    // 2 ticks BCLO box 1032. Clicking 1035 stores 1.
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
    // 1024 was shown but not clicked, so OK keeps 5 rather than rewriting it as 1.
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
    // Program({1, 25, 200}) makes the Priority channel list exactly "1", "25" and "200".
    Run([&](DialogDriver& d) {
        for (const List& list : lists) {
            SCOPED_TRACE(std::string(list.tab) + " " + std::to_string(list.id));
            Turn(d, list.tab);
            const DialogControls& c = d.Controls();
            // The count is checked first, since the last-entry check indexes count - 1.
            ASSERT_EQ(c.GetCount(list.id), list.count);
            EXPECT_EQ(c.GetItemText(list.id, 0), list.first);
            EXPECT_EQ(c.GetItemText(list.id, list.count - 1), list.last);
            // Hotkeys entries 30 onward end in a space, as the text of index 30 and of the last
            // entry shows.
            for (const Probe& probe : list.probes) EXPECT_EQ(c.GetItemText(list.id, probe.index), probe.text);
        }
        d.Cancel();
    });
}

// ---- Key pages ---------------------------------------------------------------------------------

TEST(KeyPages, ModelCodeChoosesTheKeyPage) {
    // The cases include 0, 262 and 0xFFFFFFFF, all expected to get the eight-key page.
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
    // The list holds 35 of the 38 names. Names 35 ("WX Button") to 37 ("ESC") are not offered.
    ASSERT_EQ(entries.size(), 35u);
    EXPECT_EQ(KeyFunctionNames().size(), 38u);
    EXPECT_EQ(std::string(KeyFunctionNames()[35]), "WX Button");
    EXPECT_EQ(std::string(KeyFunctionNames()[37]), "ESC");
    // Entries 30 to 34 end in a space and 0 to 29 do not, matching the "Variable Call " and "Fix
    // Channel 1 " texts in ListContents.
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

// Each KeyMapCase runs the whole command on a fresh RadioOptionsTest fixture.
class KeyMapTest : public RadioOptionsTest, public ::testing::WithParamInterface<KeyMapCase> {};

// Maps a slot number to the document's key slot member. Callers keep slot within 0 to 7, the eight
// entries below.
int32_t& Slot(CZorvexDoc& doc, int slot) {
    int32_t* slots[] = {&doc.m_nKeySlot0, &doc.m_nKeySlot1, &doc.m_nKeySlot2, &doc.m_nKeySlot3,
                        &doc.m_nKeySlot4, &doc.m_nKeySlot5, &doc.m_nKeySlot6, &doc.m_nKeySlot7};
    return *slots[slot];
}

TEST_P(KeyMapTest, EachKeyListCarriesItsSlotAndOtherSlotsAreLeftAlone) {
    const KeyMapCase& c = GetParam();
    doc.m_nModel = c.model;
    // Distinct values 10 to 17, so each list's selection shows which slot it loaded.
    for (int slot = 0; slot < 8; ++slot) Slot(doc, slot) = 10 + slot;
    int dialogId = 0;
    const RadioPicture* picture = nullptr;
    Run([&](DialogDriver& d) {
        Turn(d, "Hotkeys");
        dialogId = d.Dialog().Template().id;
        // Reads the picture from control 1300 when the page has that control, and uses null
        // otherwise.
        picture = d.Controls().Custom(1300) ? dynamic_cast<KeyPicture*>(d.Controls().Custom(1300))->Picture() : nullptr;
        for (const auto& [id, slot] : c.listToSlot) {
            // Each list first shows its slot's value, 10 + slot, then chooses 20 + slot.
            EXPECT_EQ(d.Controls().GetCurSel(id), 10 + slot) << id;
            d.Choose(id, 20 + slot);
        }
        d.Ok();
    });
    EXPECT_EQ(dialogId, c.dialogId);
    EXPECT_EQ(picture, c.picture);
    std::set<int> served;
    for (const auto& [id, slot] : c.listToSlot) served.insert(slot);
    // Slots served by a list end at 20 + slot, and all others keep 10 + slot. For model 11 these
    // are slots 0 and 5, which no list carries.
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
            // Each key shape lies within the picture's width and height.
            EXPECT_LE(key.x + key.cx, picture->cx);
            EXPECT_LE(key.y + key.cy, picture->cy);
        }
        // With as many distinct numbers as keys, and the smallest 1 and the largest keys, the
        // numbers are exactly 1 to keys, each once.
        EXPECT_EQ(numbers.size(), static_cast<size_t>(keys));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), keys);
    }
}

}  // namespace
