// The "Selcall Data" sheet, its grids and row editors, and the selcall table
// sheet, driven headless.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/SelcallColumns.h"
#include "editors/SelcallDataSheet.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SelcallTableSheet.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "resources/SelcallTemplates.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;

// Each test registers the headless grid first and shares one scripted dialog queue and one
// document across every sheet it runs.
class SelcallTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterHeadlessGrid(); }

    // Runs "Selcall Data" with `onPage` acting on the page at `tab`, then
    // closing the sheet with Cancel; `editor` scripts the row editor the
    // page opens, if any.
    void OnPage(int tab, std::function<void(DialogDriver&)> onPage,
                std::function<void(DialogDriver&)> editor = nullptr) {
        // Tab 0 is driven without a SelectTab call; any other tab is selected first, and a failed
        // selection stops the script before onPage runs.
        dialogs.Expect([tab, onPage](DialogDriver& d) {
            if (tab > 0) {
                ASSERT_TRUE(d.SelectTab(tab));
            }
            onPage(d);
            // The sheet is cancelled after onPage, yet edits a row editor made on OK stay in the
            // document, as the tests' later checks of doc expect.
            d.Cancel();
        });
        // Queued after the sheet's script, so it answers the dialog the page opens; when the page
        // opens none, the script stays pending.
        if (editor) dialogs.Expect(editor);
        RunSelcallDataSheet(doc);
    }

    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

// Each page's grid has one row per record, numbered from 1 in column 0; for example the encoder
// grid has 60 rows and its last row, index 59, shows "60".
TEST_F(SelcallTest, PagesShowOneRowPerRecordNumberedFromOne) {
    const struct {
        int tab, grid, rows;
        const char* layout;
    } pages[] = {{0, kIdFiveToneGrid, 26, "TONE5LIST"},
                 {1, kIdEncodeGrid, 60, "Signal encoder "},
                 {2, kIdDecodeGrid, 16, "Signal decoder "},
                 {3, kIdOptionGrid, 5, "Signal option "},
                 {4, kIdStatusGrid, 30, "Signal Status Call"}};
    for (const auto& page : pages) {
        OnPage(page.tab, [&](DialogDriver& d) {
            HeadlessGrid& grid = HeadlessGridOf(d, page.grid);
            EXPECT_EQ(page.rows, grid.GetItemCount());
            // Layout names are compared exactly, trailing spaces included.
            EXPECT_EQ(page.layout, grid.LayoutName());
            EXPECT_EQ("1", grid.GetCellTextOf(0, 0));
            EXPECT_EQ(std::to_string(page.rows), grid.GetCellTextOf(page.rows - 1, 0));
        });
    }
    // The first caption recorded is the sheet's own, before any row editor.
    EXPECT_EQ("Selcall Data", dialogs.Captions().front());
}

TEST_F(SelcallTest, AllZeroSelcallRowTexts) {
    CFiveToneData& row = doc.m_aFiveTones[0];
    row.Clear();
    const std::pair<int, const char*> cells[] = {{1, "Selcall"}, {2, "Off"},      {4, "Off"},   {6, "Off"}, {8, "Off"},
                                                 {10, "Off"},    {11, "Selcall"}, {12, "Off"},  {13, "1"},  {14, "X"},
                                                 {15, "X"},      {30, "X"},       {31, "1, 31"}};
    for (auto [column, text] : cells) {
        EXPECT_EQ(text, TableCellText(FiveToneColumns(), doc.m_aFiveTones, 0, 1, column)) << column;
    }
    // A value with no name in the list is shown as its number, here "3" instead of "Selcall".
    row.m_nCall1Type = 3;  // two bits in the image: no name
    row.m_bDecode16 = 1;
    EXPECT_EQ("3", TableCellText(FiveToneColumns(), doc.m_aFiveTones, 0, 1, 1));
    // Setting the last decode flag turns column 30 from "X" to "O".
    EXPECT_EQ("O", TableCellText(FiveToneColumns(), doc.m_aFiveTones, 0, 1, 30));
    // Asking for record 26, one past the last of the 26 five-tone records, yields an empty text
    // rather than a value.
    EXPECT_EQ("", TableCellText(FiveToneColumns(), doc.m_aFiveTones, 26, 27, 1));
}

TEST_F(SelcallTest, SignalOptionTextsAndNamesOutOfRange) {
    CSignalOptionData& row = doc.m_aSignalOptions[0];
    row.m_nLeadInDelay = 0;
    // Values outside the names the option columns have: 15 shows as "F" and standard 12 as plain
    // "12".
    row.m_nLeadToneNumber = 15;
    row.m_nStandard = 12;
    row.m_nToneLength = 15;
    row.m_nResetCode = 0;
    auto text = [&](int column) { return TableCellText(SignalOptionColumns(), doc.m_aSignalOptions, 0, 1, column); };
    EXPECT_EQ("0", text(1));
    EXPECT_EQ("F", text(3));
    EXPECT_EQ("1", text(7));
    EXPECT_EQ("12", text(9));
    EXPECT_EQ("2000", text(10));
    // A negative decode type is shown as its number, "-1".
    doc.m_aSignalDecodes[0].m_nDecodeType = -1;
    EXPECT_EQ("-1", TableCellText(DecodeColumns(), doc.m_aSignalDecodes, 0, 1, 3));
}

TEST_F(SelcallTest, DecoderRowEditorTakesSelcallDigitsAndCapitalsAndKeepsAFileRowAsItCame) {
    OnPage(
        2, [](DialogDriver& d) { HeadlessGridOf(d, kIdDecodeGrid).UserDoubleClickRow(3); },
        [](DialogDriver& d) {
            // The caption numbers rows from 1: grid row 3 opens "Decoder Table 4 ".
            EXPECT_EQ("Decoder Table 4 ", d.Controls().GetCaption());
            d.Type(1089, "12g34e5");  // the code takes 0-9 and A-E only
            EXPECT_EQ("1234E5", d.Controls().GetText(1089));
            d.Type(1090, "ab-1.c");  // the alias: display characters, in capitals
            EXPECT_EQ("AB-1C", d.Controls().GetText(1090));
            d.Choose(1027, 2);
            d.Ok();
        });
    EXPECT_EQ("1234E5", doc.m_aSignalDecodes[3].m_strNumber);
    EXPECT_EQ("AB-1C", doc.m_aSignalDecodes[3].m_strAlias);
    EXPECT_EQ(2, doc.m_aSignalDecodes[3].m_nDecodeType);
    EXPECT_TRUE(doc.IsModified());

    CSignalDecodeData& row = doc.m_aSignalDecodes[4];
    // A lowercase alias, as a file may bring it, is shown as it is and survives OK because the
    // alias edit was not touched.
    row.m_strAlias = "lower";  // as a file brought it: shown and kept until changed
    row.m_nDecodeType = 9;     // no entry: shows nothing and is kept
    OnPage(
        2, [](DialogDriver& d) { HeadlessGridOf(d, kIdDecodeGrid).UserDoubleClickRow(4); },
        [](DialogDriver& d) {
            // Type 9 has no list entry, so nothing is selected, and OK without a choice keeps 9.
            EXPECT_EQ(-1, d.Controls().GetCurSel(1027));
            EXPECT_EQ("lower", d.Controls().GetText(1090));
            d.Ok();
        });
    EXPECT_EQ("lower", row.m_strAlias);
    EXPECT_EQ(9, row.m_nDecodeType);
}

// The number edit takes as many digits as the chosen type keeps (two for
// Two Tone). OK refuses a longer number once the number or the type was
// changed, with the focus on the number; a file's row left as it came is
// kept, even a Two Tone row with a longer number.
TEST_F(SelcallTest, DecoderNumberIsLimitedByItsType) {
    constexpr int kGeneral = 0;
    // Index 7 of the type list is Two Tone, which limits the number edit to 2 digits; every other
    // type shown allows 7, and kUnchosen means no Choose call.
    constexpr int kTwoTone = 7;
    constexpr int kUnchosen = -1;
    const char* const kRefusal = "Decode code takes at most 2 digits for the Two Tone type.";
    const struct {
        const char* fileNumber;
        int fileType;
        const char* typedFirst;  // before the type is chosen (nullptr: nothing typed)
        int chosen;
        const char* typedThen;
        const char* shown;
        int limit;
        bool refused;
        const char* storedNumber;
        int storedType;
    } cases[] = {
        {"", kGeneral, nullptr, kTwoTone, "12345", "12", 2, false, "12", kTwoTone},
        {"", kGeneral, "1234567", kUnchosen, nullptr, "1234567", 7, false, "1234567", kGeneral},
        {"", kGeneral, "1234567", kTwoTone, nullptr, "1234567", 2, true, "", kGeneral},
        {"", kGeneral, "123", kTwoTone, nullptr, "123", 2, true, "", kGeneral},
        {"1234567", kGeneral, nullptr, kTwoTone, nullptr, "1234567", 2, true, "1234567", kGeneral},
        {"1234567", kTwoTone, nullptr, kUnchosen, nullptr, "1234567", 2, false, "1234567", kTwoTone},
        {"1234567", kTwoTone, nullptr, kTwoTone, nullptr, "1234567", 2, false, "1234567", kTwoTone},
        {"1234567", kTwoTone, nullptr, kGeneral, nullptr, "1234567", 7, false, "1234567", kGeneral},
        {"1234567", kTwoTone, "9876", kUnchosen, nullptr, "98", 2, false, "98", kTwoTone},
        {"12", kTwoTone, nullptr, kGeneral, "1234567", "1234567", 7, false, "1234567", kGeneral},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fileNumber << " type " << c.fileType << ", typed "
                                        << (c.typedFirst ? c.typedFirst : "-") << ", chosen " << c.chosen);
        CSignalDecodeData& row = doc.m_aSignalDecodes[3];
        row.m_strNumber = c.fileNumber;
        row.m_nDecodeType = c.fileType;
        // Cleared each case so IsModified reflects only this run of the editor.
        doc.SetModifiedFlag(false);
        ScriptedMessageBoxes messages;
        OnPage(
            2, [](DialogDriver& d) { HeadlessGridOf(d, kIdDecodeGrid).UserDoubleClickRow(3); },
            [&](DialogDriver& d) {
                // Before anything is typed, the limit follows the type the row came with.
                EXPECT_EQ(c.fileType == kTwoTone ? 2 : 7, d.Controls().GetLimit(1089));
                if (c.typedFirst) {
                    EXPECT_TRUE(d.Type(1089, c.typedFirst));
                }
                if (c.chosen != kUnchosen) {
                    EXPECT_TRUE(d.Choose(1027, c.chosen));
                }
                if (c.typedThen) {
                    EXPECT_TRUE(d.Type(1089, c.typedThen));
                }
                EXPECT_EQ(c.shown, d.Controls().GetText(1089));
                EXPECT_EQ(c.limit, d.Controls().GetLimit(1089));
                d.Ok();
                // An accepted OK closes the editor; a refused one leaves it open, with the focus
                // on the number and its whole text selected, and Cancel then ends it.
                if (!c.refused) return;
                EXPECT_EQ(1089, d.Controls().GetFocus());
                EXPECT_EQ(std::make_pair(0, static_cast<int>(std::string(c.shown).size())),
                          d.Controls().GetEditSel(1089));
                d.Cancel();
            });
        EXPECT_EQ(c.refused ? std::vector<std::string>{kRefusal} : std::vector<std::string>{}, messages.Texts());
        EXPECT_EQ(c.storedNumber, row.m_strNumber);
        EXPECT_EQ(c.storedType, row.m_nDecodeType);
        // The document is marked modified exactly when the row was stored.
        EXPECT_EQ(!c.refused, doc.IsModified());
        // No dialog may stay open after a refusal followed by Cancel.
        EXPECT_EQ(0, dialogs.LeftOpen());
    }
}

TEST_F(SelcallTest, EncoderAndStatusRowsAreCutToTheirFields) {
    OnPage(
        1, [](DialogDriver& d) { HeadlessGridOf(d, kIdEncodeGrid).UserDoubleClickRow(0); },
        [](DialogDriver& d) {
            EXPECT_EQ("Encoder Table 1 ", d.Controls().GetCaption());
            // Eight digits typed, seven kept; the ten-letter alias below keeps eight, in capitals.
            d.Type(1089, "12345678");
            d.Type(1090, "abcdefghij");
            d.Click(1040);
            d.Ok();
        });
    EXPECT_EQ("1234567", doc.m_aSignalEncodes[0].m_strNumber);
    EXPECT_EQ("ABCDEFGH", doc.m_aSignalEncodes[0].m_strAlias);
    // The contact list box starts ticked, so one click clears it.
    EXPECT_EQ(0, doc.m_aSignalEncodes[0].m_bContactList);  // on by default, clicked off

    OnPage(
        4, [](DialogDriver& d) { HeadlessGridOf(d, kIdStatusGrid).UserDoubleClickRow(29); },
        [](DialogDriver& d) {
            EXPECT_EQ("Status Call Table 30 ", d.Controls().GetCaption());
            // The letter is dropped and the number cut to two digits: "1a23" becomes "12"; the
            // alias is cut to six characters.
            d.Type(1089, "1a23");
            d.Type(1090, "alias678");
            d.Ok();
        });
    EXPECT_EQ("12", doc.m_aSignalStatuses[29].m_strNumber);
    EXPECT_EQ("ALIAS6", doc.m_aSignalStatuses[29].m_strAlias);
}

TEST_F(SelcallTest, DeleteResetsARowAndCancelInAnEditorKeepsIt) {
    doc.m_aSignalStatuses[2].m_strNumber = "42";
    doc.m_aSignalStatuses[3].m_strNumber = "43";
    OnPage(
        4,
        [](DialogDriver& d) {
            HeadlessGrid& grid = HeadlessGridOf(d, kIdStatusGrid);
            grid.UserClickRow(2);
            // Delete resets the clicked row 2 to a default record; the double click then opens row
            // 3, whose edit is cancelled.
            grid.UserPressDelete();
            grid.UserDoubleClickRow(3);
        },
        [](DialogDriver& d) {
            d.Type(1089, "99");
            d.Cancel();
        });
    EXPECT_EQ(CSignalStatusData().m_strNumber, doc.m_aSignalStatuses[2].m_strNumber);
    // Cancel in the row editor leaves row 3's number as it was, although "99" was typed.
    EXPECT_EQ("43", doc.m_aSignalStatuses[3].m_strNumber);
}

TEST(SignalOptionDialogTest, StandardSetsToneLengthsAndFirstFollows) {
    // Each standard index presets a tone length index; 8, the last entry ("USER"), returns -1,
    // meaning no preset.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 0}};
    for (auto [standard, length] : cases) EXPECT_EQ(length, CSignalOptionDialog::ToneLengthOfStandard(standard));
    EXPECT_EQ(-1, CSignalOptionDialog::ToneLengthOfStandard(8));

    ScriptedDialogs dialogs;
    dialogs.Expect([](DialogDriver& d) {
        // Standard 4 presets tone length index 2, shown as "70" in both length lists.
        d.Choose(1038, 4);  // ZVEI-S
        EXPECT_EQ("70", d.Controls().GetText(1037));
        EXPECT_EQ("70", d.Controls().GetText(1045));
        d.Choose(1045, 9);
        // Choosing USER leaves the tone length at index 2 and moves the first tone length from
        // index 9 back to it, so both store 2.
        d.Choose(1038, 8);  // USER: tone length stays, first follows it
        EXPECT_EQ("70", d.Controls().GetText(1037));
        EXPECT_EQ("70", d.Controls().GetText(1045));
        d.Ok();
    });
    CSignalOptionDialog dialog;
    // The two periods have no control; OK returns them unchanged.
    dialog.m_nGenerationPeriod = 33;
    dialog.m_nPausePeriod = 44;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(2, dialog.m_nToneLength);
    EXPECT_EQ(2, dialog.m_nFirstToneLength);
    EXPECT_EQ(33, dialog.m_nGenerationPeriod);
    EXPECT_EQ(44, dialog.m_nPausePeriod);
}

TEST(SignalOptionDialogTest, CallerIdAniEnablesTwoChecksWithoutClearingThem) {
    ScriptedDialogs dialogs;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_TRUE(d.Controls().IsEnabled(1042));
        // With caller ID on, 1042 and 1048 are enabled; 1042 is ticked before caller ID is turned
        // off.
        d.Click(1042);
        d.Click(1046);  // off
        // Turning caller ID off greys both checks but keeps 1042 ticked, and OK stores that tick.
        EXPECT_FALSE(d.Controls().IsEnabled(1042));
        EXPECT_FALSE(d.Controls().IsEnabled(1048));
        EXPECT_EQ(1, d.Controls().GetCheck(1042));
        d.Ok();
    });
    CSignalOptionDialog dialog;
    dialog.m_bCallerIdAni = 1;
    dialog.DoModal();
    EXPECT_EQ(1, dialog.m_bWhoseCalling);
    EXPECT_EQ(0, dialog.m_bCallerIdAni);
}

TEST(SignalOptionDialogTest, ListContents) {
    const struct {
        int id, count, index;
        const char* text;
    } probes[] = {{1028, 255, 0, "27"},    {1028, 255, 254, "12700"}, {1026, 255, 0, "0"},   {1027, 255, 0, "Lead In"},
                  {1030, 16, 15, "Off"},   {1030, 16, 10, "A"},       {1031, 16, 15, "750"}, {1033, 61, 0, "Off"},
                  {1032, 255, 254, "254"}, {1039, 15, 14, "E"},       {1038, 9, 8, "USER"},  {1029, 16, 15, "15"},
                  {1037, 16, 0, "33"}};
    ScriptedDialogs dialogs;
    dialogs.Expect([&](DialogDriver& d) {
        for (const auto& p : probes) {
            EXPECT_EQ(p.count, d.Controls().GetCount(p.id)) << p.id;
            EXPECT_EQ(p.text, d.Controls().GetItemText(p.id, p.index)) << p.id;
        }
        d.Cancel();
    });
    CSignalOptionDialog dialog;
    dialog.DoModal();
}

TEST_F(SelcallTest, TablePageAllDecodeChecksOnlyCodedRowsAndKeepsThePttFields) {
    // Only decoders 1 and 4 have numbers, so only their checks (1041, 1044) are enabled on the
    // page and 1040 is greyed.
    doc.m_aSignalDecodes[1].m_strNumber = "123";
    doc.m_aSignalDecodes[4].m_strNumber = "456";
    CFiveToneData& row = doc.m_aFiveTones[6];
    row.m_bDecode9 = 1;  // a greyed box keeps its state
    row.m_nPtt = 12;
    row.m_nPttType = 2;
    row.m_nCall1Flag = 5;
    // 61 is past the last entry of the call list, so no entry is selected and OK keeps 61.
    row.m_nCall2 = 61;  // outside the list: kept
    OnPage(
        0, [](DialogDriver& d) { HeadlessGridOf(d, kIdFiveToneGrid).UserDoubleClickRow(6); },
        [](DialogDriver& d) {
            EXPECT_EQ("Selcall Table 7 ", d.Sheet()->GetTitle());
            EXPECT_TRUE(d.Controls().IsEnabled(1041));
            EXPECT_FALSE(d.Controls().IsEnabled(1040));
            EXPECT_EQ(-1, d.Controls().GetCurSel(1131));
            // 1145 ticks every enabled decode check only: decode 2 and 5 become set, greyed decode
            // 1 stays clear and greyed decode 9 keeps its tick.
            d.Click(1145);
            d.Choose(1129, 60);
            d.Choose(1139, 4);
            d.Ok();
        });
    EXPECT_EQ(1, row.m_bDecode2);
    EXPECT_EQ(1, row.m_bDecode5);
    EXPECT_EQ(0, row.m_bDecode1);
    EXPECT_EQ(1, row.m_bDecode9);
    EXPECT_EQ(60, row.m_nCall1);
    EXPECT_EQ(61, row.m_nCall2);
    EXPECT_EQ(4, row.m_nOptionTable);
    // The PTT fields and the call 1 flag have no control on the page and come back as they were.
    EXPECT_EQ(12, row.m_nPtt);
    EXPECT_EQ(2, row.m_nPttType);
    EXPECT_EQ(5, row.m_nCall1Flag);
}

TEST_F(SelcallTest, TablePageCancelCopiesNothing) {
    doc.m_aSignalDecodes[0].m_strNumber = "1";
    const CFiveToneData before = doc.m_aFiveTones[0];
    OnPage(
        0, [](DialogDriver& d) { HeadlessGridOf(d, kIdFiveToneGrid).UserDoubleClickRow(0); },
        [](DialogDriver& d) {
            d.Click(1145);
            d.Choose(1129, 5);
            d.Cancel();
        });
    // Whole-record equality: Cancel on the table page copies no field, including the ticked checks
    // and the chosen call.
    EXPECT_TRUE(before == doc.m_aFiveTones[0]);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
