// The tuner editors driven headless: the access code, the "Tune" sheet's
// lists and the tune rows.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/EditorCommands.h"
#include "editors/TunerEditors.h"
#include "grid/HeadlessGrid.h"
#include "platform/CommandTable.h"
#include "platform/DialogScript.h"
#include "platform/Profile.h"
#include "resources/Commands.h"
#include "resources/TuneTemplates.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;

class TunerEditorsTest : public ::testing::Test {
protected:
    // Registers the headless grid before each test, so the tune grid on tab 1 of the "Tune" sheet
    // can be reached through HeadlessGridOf.
    void SetUp() override { RegisterHeadlessGrid(); }

    // Runs "Tuner Pass" typing `typed` (nullptr: the placeholder stays) and
    // ending with OK or Cancel.
    void Pass(const char* typed, bool ok = true) {
        // The script checks that the edit opens showing the twelve-star placeholder, before
        // anything is typed.
        dialogs.Expect([typed, ok](DialogDriver& d) {
            EXPECT_EQ("************", d.Controls().GetText(kTunePassEditId));
            if (typed) d.Type(kTunePassEditId, typed);
            ok ? d.Ok() : d.Cancel();
        });
        // The profile is passed on each run, so a code written into it between runs takes effect
        // on the next pass.
        RunTunerPass(doc, &profile);
    }

    // Runs "&Tuner Edit" with `script` on the sheet; the sheet ends as the
    // script leaves it.
    void Edit(std::function<void(DialogDriver&)> script) {
        // Scripts queue up in order: a dialog opened from inside this one, such as the row dialog,
        // takes the next queued script.
        dialogs.Expect(std::move(script));
        RunTunerEdit(doc);
    }

    // Records the caption of each dialog shown, in order, and answers each with the next expected
    // script.
    ScriptedDialogs dialogs;
    MemoryProfile profile;
    CZorvexDoc doc;
};

TEST_F(TunerEditorsTest, OnlyTheExactCodeUnlocksForTheRun) {
    // While locked, "Tuner Edit" opens no dialog at all, so no script is needed and no caption is
    // recorded.
    RunTunerEdit(doc);  // locked: nothing opens
    EXPECT_TRUE(dialogs.Captions().empty());

    Pass(nullptr);  // the placeholder is no code
    EXPECT_EQ(0, doc.m_bTunerUnlocked);
    Pass("806");
    EXPECT_EQ(0, doc.m_bTunerUnlocked);
    Pass("8069");
    EXPECT_EQ(1, doc.m_bTunerUnlocked);
    Pass("0000", false);  // Cancel changes nothing
    EXPECT_EQ(1, doc.m_bTunerUnlocked);
    Pass("80690");
    EXPECT_EQ(0, doc.m_bTunerUnlocked);
    EXPECT_EQ("Tune pass", dialogs.Captions().front());
}

TEST_F(TunerEditorsTest, TheCodeComesFromTheProfileTypedInCapitals) {
    profile.WriteString(kTunerCodeSection, kTunerCodeKey, "AB12");
    Pass("8069");
    EXPECT_EQ(0, doc.m_bTunerUnlocked);
    // The entry is capitalised before the comparison, so "ab12" matches the stored "AB12". The
    // built-in code "8069" no longer works once the profile holds a code.
    Pass("ab12");
    EXPECT_EQ(1, doc.m_bTunerUnlocked);
    // An empty code never unlocks, not even an empty entry.
    profile.WriteString(kTunerCodeSection, kTunerCodeKey, "");
    Pass("");
    EXPECT_EQ(0, doc.m_bTunerUnlocked);
    // With no profile, the access code falls back to "8069".
    EXPECT_EQ("8069", TunerAccessCode(nullptr));
}

TEST_F(TunerEditorsTest, TheCommandsReadTheCodeOfTheirProfile) {
    CommandTable commands;
    profile.WriteString(kTunerCodeSection, kTunerCodeKey, "1234");
    RegisterEditorCommands(commands, doc, &profile);
    // Each of the three commands must be registered; the id is streamed so a failure names the
    // missing one.
    for (int id : {ID_TUNER_PASS, ID_TUNER_EDIT, ID_FIVE_TONE_OPTION}) EXPECT_TRUE(commands.Has(id)) << id;
    dialogs.Expect([](DialogDriver& d) {
        d.Type(kTunePassEditId, "1234");
        d.Ok();
    });
    EXPECT_TRUE(commands.Run(ID_TUNER_PASS));
    EXPECT_EQ(1, doc.m_bTunerUnlocked);
    dialogs.Expect([](DialogDriver& d) { d.Cancel(); });
    // Run reports true even when the sheet is cancelled. The sheet opens here because the pass
    // just before unlocked the tuner.
    EXPECT_TRUE(commands.Run(ID_TUNER_EDIT));
    EXPECT_EQ("Tune", dialogs.Captions().back());
}

TEST_F(TunerEditorsTest, ListEntryTexts) {
    const struct {
        std::string (*entry)(int, int);
        int id, index;
        const char* text;
    } cases[] = {
        {&TuneOptionEntry, 1026, 0, "-12.4dB:0"},
        {&TuneOptionEntry, 1031, 15, "-6.4dB:15"},
        {&TuneOptionEntry, 1029, 0, "-6.2dB:0"},
        {&TuneOptionEntry, 1032, 15, "-3.2dB:15"},
        {&TuneOptionEntry, 1030, 15, "15"},
        {&TuneOptionEntry, 1034, 1, "38,19mV:1"},
        {&TuneOptionEntry, 1034, 231, "9058,4529mV:231"},
        {&TuneOptionEntry, 1034, 232, ""},
        {&TuneOptionEntry, 1035, 0, "372mV:0"},
        {&TuneOptionEntry, 1036, 255, "5882mV:255"},
        {&TuneOptionEntry, 1038, 15, "4687mV:15"},
        {&TuneOptionEntry, 1041, 1, "312mV:1"},
        {&TuneOptionEntry, 1039, 0, "392mV:0"},
        {&TuneOptionEntry, 1040, 51, "1000mV:51"},
        {&TuneOptionEntry, 1042, 255, "255"},
        {&TuneOptionEntry, 1037, 16, ""},
        {&TuneOptionEntry, 1046, 255, "5000mV:255"},
        {&TuneRowEntry, 1026, 0, "-12.4dB:0"},
        {&TuneRowEntry, 1026, 31, "-0.0dB:31"},
        {&TuneRowEntry, 1028, 30, "-0.2dB:30"},
        {&TuneRowEntry, 1036, 31, "-0.0dB:31"},
        {&TuneRowEntry, 1028, 32, ""},
        {&TuneRowEntry, 1027, 204, "4000mV:204"},
    };
    // Worked values for the dB lists: the list for 1026 gives "-12.4dB" at index 0, and each step
    // adds 0.4, so index 15 gives "-6.4dB". The list for 1029 starts at "-6.2dB" and adds 0.2 a
    // step. The list for 1034 shows twice and once TuneMilliVolts: index 231 gives 4529 and 9058.
    // An index past the end of a list gives "": 1034 has 232 entries, 1037 has 16 and the row's
    // 1028 has 32.
    for (const auto& c : cases) EXPECT_EQ(c.text, c.entry(c.id, c.index)) << c.id << " " << c.index;
    // x 5000 / 255 is exact where it is whole.
    for (int i : {51, 102, 153, 204, 255}) EXPECT_EQ(i / 51 * 1000, TuneMilliVolts(i)) << i;
    // TuneMilliVolts truncates: 1 x 5000 / 255 is 19.6, which gives 19.
    EXPECT_EQ(19, TuneMilliVolts(1));
}

TEST_F(TunerEditorsTest, TunePageShowsAndStoresTheLevels) {
    doc.m_bTunerUnlocked = 1;
    doc.m_nTuneToneModWide = 3;
    doc.m_nTuneDefInGain = 200;
    doc.m_nTuneLowPower = 9;
    doc.m_nTuneBatOff = 240;  // beyond the list: shows nothing and is kept
    doc.m_bTuneBit0 = 2;
    Edit([](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ("-11.2dB:3", c.GetText(1026));
        EXPECT_EQ("200", c.GetText(1042));
        EXPECT_EQ(232, c.GetCount(1034));
        EXPECT_EQ(-1, c.GetCurSel(1034));
        EXPECT_FALSE(c.IsEnabled(1041));
        EXPECT_FALSE(c.IsEnabled(1110));
        EXPECT_EQ(1, c.GetCheck(1118));
        d.Ok();
    });
    EXPECT_EQ(240, doc.m_nTuneBatOff);
    EXPECT_EQ(9, doc.m_nTuneLowPower);
    EXPECT_EQ(2, doc.m_bTuneBit0);
    EXPECT_FALSE(doc.IsModified());

    Edit([](DialogDriver& d) {
        d.Choose(1031, 7);
        d.Click(1111);  // bit 7
        d.Ok();
    });
    EXPECT_EQ(7, doc.m_nTuneToneModNarrow);
    EXPECT_EQ(1, doc.m_bTuneBit7);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ("Tune", dialogs.Captions().back());
}

TEST_F(TunerEditorsTest, CancelStoresNothing) {
    doc.m_bTunerUnlocked = 1;
    Edit([](DialogDriver& d) {
        d.Choose(1026, 9);
        d.Cancel();
    });
    EXPECT_EQ(0, doc.m_nTuneToneModWide);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TunerEditorsTest, TuneGridShowsTheRowsAndIgnoresItsKeys) {
    doc.m_bTunerUnlocked = 1;
    // Index 2 appears in the grid as row "3": column 0 numbers the rows from 1.
    CTuneChData& row = doc.m_aTuneChannels[2];
    row.m_nBandStart = 136;
    row.m_nBandEnd = 140;
    row.m_nToneMod = 12;
    row.m_bRxPllPort = 1;
    doc.m_aTuneChannels[3].m_bRxPllPort = 0;
    Edit([](DialogDriver& d) {
        ASSERT_TRUE(d.SelectTab(1));
        HeadlessGrid& grid = HeadlessGridOf(d, kTuneGridId);
        EXPECT_EQ("TUNE CH", grid.LayoutName());
        EXPECT_EQ(16, grid.GetItemCount());
        EXPECT_EQ(15u, grid.Columns().size());  // "DCS" is not shown
        EXPECT_EQ("3", grid.GetCellTextOf(2, 0));
        EXPECT_EQ("136 <=", grid.GetCellTextOf(2, 1));
        EXPECT_EQ("< 140", grid.GetCellTextOf(2, 2));
        EXPECT_EQ("12", grid.GetCellTextOf(2, 3));
        EXPECT_EQ("On", grid.GetCellTextOf(2, 9));
        EXPECT_EQ("Off", grid.GetCellTextOf(3, 9));
        grid.UserClickRow(2);
        // Down, Page Up, Page Down, Home and End must all leave the clicked row selected.
        for (int key : {kKeyDown, 33, 34, 36, 35}) grid.UserPressKey(key);  // Page Up/Down, Home, End
        EXPECT_EQ(2, grid.GetFirstSelected());
        grid.UserPressDelete();
        grid.UserPressReturn();
        d.Cancel();
    });
    EXPECT_EQ(12, row.m_nToneMod);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(0, dialogs.Unscripted());
}

TEST_F(TunerEditorsTest, RowDialogRefreshesEveryLevelTextAndStoresTheRow) {
    doc.m_bTunerUnlocked = 1;
    doc.m_nTuneToneModNarrow = 2;
    doc.m_nTuneToneModWide = 4;
    doc.m_nTuneAudioModWide = 1;
    doc.m_nTuneHighPower = 10;
    doc.m_nTuneBpfRef = 0;
    CTuneChData& row = doc.m_aTuneChannels[0];
    row = CTuneChData();
    row.m_nBandStart = 400;
    row.m_nBandEnd = 410;
    row.m_nCtc3 = 40;  // beyond the list: kept
    // This script belongs to the sheet. The double click on row 0 opens the row dialog inside it,
    // which consumes the next script before d.Ok() runs.
    dialogs.Expect([](DialogDriver& d) {
        ASSERT_TRUE(d.SelectTab(1));
        HeadlessGridOf(d, kTuneGridId).UserDoubleClickRow(0);
        d.Ok();
    });
    dialogs.Expect([](DialogDriver& d) {
        DialogControls& c = d.Controls();
        // The caption shows the 1-based row number and the band, and it ends with a trailing
        // space.
        EXPECT_EQ("Channel Tune 1: 400MHz~410MHz ", c.GetCaption());
        EXPECT_EQ(32, c.GetCount(1026));
        EXPECT_EQ("-5.6dB:17", c.GetText(1091));  // 2 + 15
        EXPECT_EQ("-4.8dB:19", c.GetText(1096));  // 4 + 15
        EXPECT_EQ("-3.2dB:15", c.GetText(1092));  // 0 + 15
        EXPECT_EQ("-3.0dB:16", c.GetText(1097));  // 1 + 15
        EXPECT_EQ("", c.GetText(TuneCtcNarrowTextId(2)));
        // Each level text shows a sheet level plus a row level as "-" before 12.4 - 0.4 x index.
        // Choosing 29 gives 2 + 29 = 31, which reads "-0.0dB", and 4 + 29 = 33, which reads
        // "--0.8dB".
        d.Choose(1026, 29);  // one list change refreshes every text
        EXPECT_EQ("-0.0dB:31", c.GetText(1091));
        EXPECT_EQ("--0.8dB:33", c.GetText(1096));
        d.Choose(1038, 41);
        EXPECT_EQ("1000", c.GetText(1111));                       // (10 + 41) x 5000 / 255
        EXPECT_EQ("333", c.GetText(1093));                        // (10 + 7) x 5000 / 255
        EXPECT_EQ("-10.0dB", c.GetText(TuneCtcNarrowTextId(0)));  // 2 + 4
        EXPECT_EQ("-9.2dB", c.GetText(TuneCtcWideTextId(0)));
        EXPECT_EQ("-9.2dB:8", c.GetText(TuneCtcWideTextId(5)));  // DCS 4 + 4
        d.Click(1044);
        d.Ok();
    });
    RunTunerEdit(doc);
    EXPECT_EQ(29, row.m_nToneMod);
    EXPECT_EQ(41, row.m_nHighPower);
    EXPECT_EQ(40, row.m_nCtc3);
    EXPECT_EQ(1, row.m_bTxDaPort);
    EXPECT_EQ(400, row.m_nBandStart);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TunerEditorsTest, RowDialogOkWithoutChangeMarksTheDocument) {
    doc.m_bTunerUnlocked = 1;
    const CTuneChData before = doc.m_aTuneChannels[5];
    dialogs.Expect([](DialogDriver& d) {
        ASSERT_TRUE(d.SelectTab(1));
        HeadlessGridOf(d, kTuneGridId).UserDoubleClickRow(5);
        d.Cancel();
    });
    // The row dialog's script. OK stores the row even though the sheet around it is then
    // cancelled.
    dialogs.Expect([](DialogDriver& d) { d.Ok(); });
    RunTunerEdit(doc);
    EXPECT_EQ(before, doc.m_aTuneChannels[5]);
    // OK in the row dialog marks the document modified even when the row is unchanged, and the
    // sheet's Cancel does not undo that.
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
