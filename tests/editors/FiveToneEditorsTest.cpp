// The five-tone option dialog and pages, and the two-tone table with its row
// editor, driven headless.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/FiveToneEditors.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;

// Each test gets a fresh document and a ScriptedDialogs that hands its queued scripts, in the
// order they were queued, to the dialogs as they open.
class FiveToneEditorsTest : public ::testing::Test {
protected:
    // Runs before each test, because the two-tone tests reach the table through HeadlessGridOf and
    // need the headless grid in place before a "2TONE" dialog opens.
    void SetUp() override { RegisterHeadlessGrid(); }

    // Runs "2TONE", double clicking `row` (with `editor` scripting
    // "2Tone Freq"), then OK.
    void EditTwoTone(int row, std::function<void(DialogDriver&)> editor) {
        // Both scripts are queued before DoModal. The double click on the table opens the row
        // editor, which takes the second script. Only after that editor closes does the first
        // script go on to press OK on the table.
        dialogs.Expect([row](DialogDriver& d) {
            HeadlessGridOf(d, kTwoToneGridId).UserDoubleClickRow(row);
            d.Ok();
        });
        dialogs.Expect(std::move(editor));
        CTowToneDialog dialog(doc);
        EXPECT_EQ(IDOK, dialog.DoModal());
    }

    // Besides handing out scripts, it records the caption of each dialog opened, which the tests
    // read back through Captions().
    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

// Two runs. In the first, "7" matches no entry in 1076, so that list has no selection; OK then
// keeps the stored "7" and leaves the document unmodified. In the second, both choices are stored
// and the document is marked.
TEST_F(FiveToneEditorsTest, FiveToneOptionStoresTheChosenTexts) {
    doc.m_strGroupTone = "C";
    doc.m_strRingToneType = "7";  // no entry: shows nothing and is kept
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ("C", d.Controls().GetText(1077));
        EXPECT_EQ(15, d.Controls().GetCount(1077));
        EXPECT_EQ(-1, d.Controls().GetCurSel(1076));
        d.Ok();
    });
    RunFiveToneOption(doc);
    // The unmatched ring tone type comes back unchanged rather than being blanked or replaced by a
    // list entry.
    EXPECT_EQ("7", doc.m_strRingToneType);
    EXPECT_FALSE(doc.IsModified());

    dialogs.Expect([](DialogDriver& d) {
        d.ChooseText(1077, "E");
        d.ChooseText(1076, "4");
        d.Ok();
    });
    RunFiveToneOption(doc);
    EXPECT_EQ("E", doc.m_strGroupTone);
    EXPECT_EQ("4", doc.m_strRingToneType);
    EXPECT_TRUE(doc.IsModified());
    // front() is the caption of the first dialog the fixture saw, here the first
    // RunFiveToneOption.
    EXPECT_EQ("Five tone option", dialogs.Captions().front());
}

// Autocall starts as "Off" and the other mirror texts start empty, so only 1072 opens unchecked.
// Choosing a standard rewrites the tone length: EIA gives 33, CCIR gives 100, and USER leaves the
// current 70.
TEST_F(FiveToneEditorsTest, OptionPageSwitchesMirrorAndStandardSetsToneLength) {
    CFiveOptionPage page;
    page.m_strAutocall = "Off";
    page.m_strToneLength = "70";
    page.m_strStandard = "ZVEI";
    dialogs.Expect([](DialogDriver& d) {
        DialogControls& c = d.Controls();
        // An empty mirror text is not "Off".
        for (int id : {1060, 1073, 1074, 1075}) EXPECT_EQ(1, c.GetCheck(id)) << id;
        EXPECT_EQ(0, c.GetCheck(1072));
        EXPECT_EQ(50, c.GetCount(1066));
        EXPECT_EQ("2500", c.GetItemText(1068, 49));
        EXPECT_EQ("250", c.GetItemText(1069, 250));
        EXPECT_EQ("E", c.GetItemText(1070, 15));
        d.ChooseText(1064, "USER");
        EXPECT_EQ("70", c.GetText(1065));  // USER keeps the length
        d.ChooseText(1064, "EIA");
        EXPECT_EQ("33", c.GetText(1065));
        d.ChooseText(1064, "CCIR");
        EXPECT_EQ("100", c.GetText(1065));
        // Each click flips a check. Autocall goes from off to on and is stored as "On". The post
        // lead tone gap was shown checked from an empty text, so it goes to off and is stored as
        // "Off".
        d.Click(1072);
        d.Click(1075);
        d.Ok();
    });
    // The code page shares the sheet but is never turned to, so its value comes back exactly as it
    // went in.
    CPropertySheet sheet("Five tone");
    CFiveCodePage codes;
    codes.m_strRxIdNumber = "12345";
    sheet.AddPage(&page);
    sheet.AddPage(&codes);
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ("On", page.m_strAutocall);
    EXPECT_EQ("Off", page.m_strPostLeadToneGap);
    EXPECT_EQ("", page.m_strIdentRepeat);  // untouched switches keep their text
    EXPECT_EQ("CCIR", page.m_strStandard);
    EXPECT_EQ("100", page.m_strToneLength);
    EXPECT_EQ("12345", codes.m_strRxIdNumber);  // never shown: as it went in
}

// The code fields take no check on their content: "12a45", with its letter, is stored as typed.
TEST_F(FiveToneEditorsTest, CodePageTakesTheCodesAsTyped) {
    CFiveCodePage codes;
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1054, "12a45");
        d.Type(1060, "99");
        d.Ok();
    });
    CPropertySheet sheet("Five tone");
    sheet.AddPage(&codes);
    sheet.DoModal();
    EXPECT_EQ("12a45", codes.m_strRxIdNumber);
    EXPECT_EQ("99", codes.m_strRepeaterAccessCode);
}

// Row 1 (the second record) holds the tones. Column 0 shows its 1-based number "2", column 1 shows
// tone 1 and column 3 shows the sub tone. Of these, only column 1 is sortable, and the grid
// carries the sort style.
TEST_F(FiveToneEditorsTest, TwoToneTableShowsTheCodes) {
    doc.m_aTwoTones[1] = CTowToneData();
    doc.m_aTwoTones[1].m_strTone1 = "1200";
    doc.m_aTwoTones[1].m_strSubTone = "No";
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = HeadlessGridOf(d, kTwoToneGridId);
        EXPECT_EQ("TONE2LIST", grid.LayoutName());
        EXPECT_EQ(16, grid.GetItemCount());
        EXPECT_EQ("2", grid.GetCellTextOf(1, 0));
        EXPECT_EQ("1200", grid.GetCellTextOf(1, 1));
        EXPECT_EQ("No", grid.GetCellTextOf(1, 3));
        EXPECT_EQ(GFXCOL_SORTABLE, grid.Columns()[1].flags);
        EXPECT_TRUE(grid.Model().GetStyle() & GFXLS_SORT);
        d.Cancel();
    });
    CTowToneDialog dialog(doc);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("2TONE", dialogs.Captions().front());
}

// Four records hold 2000, "", 1000 and 3000, and the other 12 hold nothing, giving 13 empty tones.
// Sorted downwards the rows read 3000, 2000, 1000 and then the empties. Sorted upwards the empties
// fill rows 0-12, then 1000, 2000 and 3000 take rows 13-15. Double clicking display row 15 must
// open record 3, the one holding 3000.
TEST_F(FiveToneEditorsTest, TwoToneHeaderClickSortsAndRowsStillEditTheirRecord) {
    const char* tones[] = {"2000", "", "1000", "3000"};
    for (int r = 0; r < 4; ++r) doc.m_aTwoTones[static_cast<size_t>(r)].m_strTone1 = tones[r];
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = HeadlessGridOf(d, kTwoToneGridId);
        EXPECT_FALSE(grid.UserClickHeader(0));  // "No." does not sort
        ASSERT_TRUE(grid.UserClickHeader(1));   // the first click sorts downwards
        EXPECT_EQ("3000", grid.GetCellTextOf(0, 1));
        EXPECT_EQ("1000", grid.GetCellTextOf(2, 1));
        EXPECT_EQ("1", grid.GetCellTextOf(0, 0));  // numbers stay in row order
        ASSERT_TRUE(grid.UserClickHeader(1));      // again: the other way round
        EXPECT_EQ("", grid.GetCellTextOf(0, 1));
        EXPECT_EQ("1000", grid.GetCellTextOf(13, 1));  // after the 13 empty tones
        EXPECT_EQ("3000", grid.GetCellTextOf(15, 1));
        grid.UserDoubleClickRow(15);
        d.Ok();
    });
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ("3000", d.Controls().GetText(1050));
        d.Type(1050, "3100");
        d.Ok();
    });
    CTowToneDialog dialog(doc);
    dialog.DoModal();
    EXPECT_EQ("3100", doc.m_aTwoTones[3].m_strTone1);
}

// The limits 300 and 4000 are accepted, and so is an empty tone. The values 299 and 4001 are
// refused with a message naming that tone, and the focus is left on it.
TEST_F(FiveToneEditorsTest, TwoToneRowTakesTonesFrom300To4000HzAndRefusesOthersWithAWord) {
    const struct {
        const char *tone1, *tone2;
        const char* refusal;  // nullptr: OK stores both
        int refused;          // the edit refused
    } cases[] = {
        {"300", "4000", nullptr, 0},
        {"", "1000", nullptr, 0},
        {"299", "4000", "1'st Tone takes a tone from 300 to 4000 Hz, or nothing.", 1050},
        {"300", "4001", "2'nd Tone takes a tone from 300 to 4000 Hz, or nothing.", 1051},
    };
    for (const auto& c : cases) {
        // Row 0 is reset on each pass because the case before it stored into that row.
        doc.m_aTwoTones[0].m_strTone1 = "1200";
        doc.m_aTwoTones[0].m_strTone2 = "1500";
        // A fresh recorder for each case, so the one-message check counts only this case's
        // refusal.
        ScriptedMessageBoxes boxes;
        EditTwoTone(0, [&c](DialogDriver& d) {
            d.Type(1050, c.tone1);
            d.Type(1051, c.tone2);
            d.Ok();
            // For the cases that pass, the first OK closes the editor.
            if (!c.refusal) return;
            // Refused: the dialog stays open on the tone, which is corrected.
            EXPECT_EQ(d.Controls().GetFocus(), c.refused);
            // The second OK succeeds, so each refused case ends with 300 and 4000 stored.
            d.Controls().SetText(1050, "300");
            d.Controls().SetText(1051, "4000");
            d.Ok();
        });
        if (c.refusal) {
            ASSERT_EQ(boxes.Texts().size(), 1u) << c.tone1;
            EXPECT_EQ(boxes.Texts()[0], c.refusal);
            EXPECT_EQ("300", doc.m_aTwoTones[0].m_strTone1);
            EXPECT_EQ("4000", doc.m_aTwoTones[0].m_strTone2);
        } else {
            EXPECT_TRUE(boxes.Texts().empty()) << c.tone1;
            EXPECT_EQ(c.tone1, doc.m_aTwoTones[0].m_strTone1);
            EXPECT_EQ(c.tone2, doc.m_aTwoTones[0].m_strTone2);
        }
    }
    // Every case ended with an OK on the editor and the table.
    EXPECT_TRUE(doc.IsModified());
}

// The stored 5000 is outside 300-4000, but the user changes only tone 2, so no message appears and
// 5000 is kept.
TEST_F(FiveToneEditorsTest, TwoToneRowKeepsAFilesToneThatWasNotChanged) {
    doc.m_aTwoTones[2].m_strTone1 = "5000";  // as a data file brought it
    ScriptedMessageBoxes boxes;
    EditTwoTone(2, [](DialogDriver& d) {
        d.Type(1051, "1000");
        d.Ok();
    });
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ("5000", doc.m_aTwoTones[2].m_strTone1);
    EXPECT_EQ("1000", doc.m_aTwoTones[2].m_strTone2);
}

TEST_F(FiveToneEditorsTest, TwoToneSubToneCheckMirrorsYesAndNo) {
    CTowToneData& row = doc.m_aTwoTones[3];
    row.m_strTone1 = "1000";
    row.m_strSubTone = "No";
    // "No" shows unchecked. An OK without a click keeps "No" yet still marks the document;
    // clicking first stores "Yes".
    EditTwoTone(3, [](DialogDriver& d) {
        EXPECT_EQ("2Tone Freq", d.Controls().GetCaption());
        EXPECT_EQ("1000", d.Controls().GetText(1050));
        EXPECT_EQ(0, d.Controls().GetCheck(1052));
        d.Ok();
    });
    EXPECT_EQ("No", row.m_strSubTone);
    EXPECT_TRUE(doc.IsModified());  // OK marks, changed or not

    EditTwoTone(3, [](DialogDriver& d) {
        d.Click(1052);
        d.Ok();
    });
    EXPECT_EQ("Yes", row.m_strSubTone);
    EXPECT_TRUE(doc.IsModified());
}

// Pressing Delete on the selected row empties its cells at once, shown here by column 2. After OK,
// the whole record equals a default-constructed CTowToneData and the document is marked.
TEST_F(FiveToneEditorsTest, TwoToneDeleteResetsTheRow) {
    doc.m_aTwoTones[2].m_strTone2 = "2000";
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = HeadlessGridOf(d, kTwoToneGridId);
        grid.UserClickRow(2);
        grid.UserPressDelete();
        EXPECT_EQ("", grid.GetCellTextOf(2, 2));
        d.Ok();
    });
    CTowToneDialog dialog(doc);
    dialog.DoModal();
    EXPECT_EQ(CTowToneData(), doc.m_aTwoTones[2]);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
