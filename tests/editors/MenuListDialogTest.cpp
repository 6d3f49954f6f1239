// The radio-menu editors: the list of the 32 items and the row editor.
#include <gtest/gtest.h>

#include "OkOutcome.h"
#include "document/ZorvexDoc.h"
#include "editors/MenuListDialog.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogScript.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;

// Id of the list's grid control, driven through HeadlessGridOf.
constexpr int kGrid = kMenuListGridId;

class MenuListDialogTest : public ::testing::Test {
protected:
    // Registered before every test so that the dialogs' grids can be reached and driven through
    // HeadlessGridOf.
    void SetUp() override { RegisterHeadlessGrid(); }
    // Opens "Menu Options", double-clicks `row` and runs `edit` in the
    // "Menu Dialog" that opens; then closes the list with `closeWithOk`.
    void EditRow(int row, ScriptedDialogs::Script edit, bool closeWithOk = true) {
        // The first script drives the list, and the double click opens the row editor, which runs
        // `edit`, the second script queued. The list is closed only after the double click has
        // returned.
        dialogs.Expect([row, closeWithOk](DialogDriver& d) {
            HeadlessGridOf(d, kGrid).UserDoubleClickRow(row);
            closeWithOk ? d.Ok() : d.Cancel();
        });
        dialogs.Expect(std::move(edit));
        CMenuListDialog dialog(doc);
        dialog.DoModal();
    }
    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

TEST_F(MenuListDialogTest, ListShowsTheThirtyTwoItems) {
    // An enable value of 2 is not 0 or 1, yet row 5 shows "O" below, so any non-zero enable shows
    // as enabled.
    doc.m_aMenuItems[5].m_strSequence = "12";
    doc.m_aMenuItems[5].m_bEnable = 2;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Menu Options");
        HeadlessGrid& grid = HeadlessGridOf(d, kGrid);
        EXPECT_EQ(grid.GetItemCount(), 32);
        EXPECT_EQ(grid.LayoutName(), "MENULIST");
        ASSERT_EQ(grid.Columns().size(), 5u);
        EXPECT_EQ(grid.Columns()[4].header, "Sequence");
        struct Cell {
            int row, column;
            const char* text;
        };
        // Column 0 is the 1-based row number, 1 the item name, 2 "O" or "X" for enable, 3 the
        // alias and 4 the sequence. Rows 16 and 31 are the "Non" items, and row 6 shows its
        // default sequence "7".
        const Cell cells[] = {
            {0, 0, "1"},
            {31, 0, "32"},
            {0, 1, "Missed Call List"},
            {16, 1, "Non"},
            {30, 1, "Variable Call"},
            {31, 1, "Non"},
            {0, 2, "O"},
            {16, 2, "X"},
            {5, 2, "O"},
            {0, 3, "MISSCALL"},
            {5, 4, "12"},
            {6, 4, "7"},
        };
        for (const Cell& c : cells) EXPECT_EQ(grid.GetCellTextOf(c.row, c.column), c.text) << c.row << "," << c.column;
        d.Ok();
    });
    CMenuListDialog dialog(doc);
    dialog.DoModal();
    // Viewing the list and pressing OK, with no row edited, leaves the document unmodified.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MenuListDialogTest, RowEditorShowsTheItemAndStoresItsOk) {
    doc.m_aMenuItems[3].m_strSequence = "3";
    EditRow(3, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Menu Dialog");
        // Row 3 starts enabled with alias LONEWORK, and its sequence list offers 32 entries.
        EXPECT_EQ(d.Controls().GetCheck(1040), 1);
        EXPECT_EQ(d.Controls().GetText(1089), "LONEWORK");
        EXPECT_EQ(d.Controls().GetCount(1026), 32);
        EXPECT_EQ(d.Controls().GetText(1026), "3");
        d.Click(1040);
        // Typed text is capitalised and cut to eight characters: "lone wk-1x" is stored as "LONE
        // WK-".
        d.Type(1089, "lone wk-1x");  // capitals, eight at most
        d.ChooseText(1026, "30");
        d.Ok();
    });
    const CMenuOptionData& item = doc.m_aMenuItems[3];
    // The click turned enable from 1 to 0.
    EXPECT_EQ(item.m_bEnable, 0);
    EXPECT_EQ(item.m_strAlias, "LONE WK-");
    EXPECT_EQ(item.m_strSequence, "30");
    EXPECT_TRUE(doc.IsModified());
}

// An alias from a file that the edit could not hold is shown and kept while
// it is left alone; changed, it must fit the radio's 8 display characters,
// or OK says so and the dialog stays open on the alias.
TEST_F(MenuListDialogTest, AliasFromAFileIsKeptUntilChangedAndThenMustFit) {
    const std::string refused = "Menu Alias takes at most 8 characters: digits, letters A-Z, space, _, / and -.";
    struct Case {
        const char* file;
        const char* left;  // nullptr: left alone
        const char* stored;
    };
    // Left alone, the long lower-case alias is kept. "hello worl" is changed but still 10
    // characters and is refused. "hello1" fits but is lower case and is refused. "HELLO" is
    // accepted and stored.
    const Case cases[] = {{"hello world", nullptr, "hello world"},
                          {"hello world", "hello worl", nullptr},
                          {"hello", "hello1", nullptr},
                          {"hello world", "HELLO", "HELLO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? c.left : "(left alone)");
        doc.m_aMenuItems[4].m_strAlias = c.file;
        ScriptedMessageBoxes boxes;
        OkOutcome outcome;
        EditRow(4, [&](DialogDriver& d) {
            EXPECT_EQ(d.Controls().GetText(1089), c.file);
            // SetText places the text as it is, unlike Type above, whose text came out capitalised
            // and cut, so the file's lower-case characters reach the OK check.
            if (c.left) d.Controls().SetText(1089, c.left);  // characters of the file's text kept
            // A refused OK is noted and then cancelled, so the stored alias must still be the
            // file's.
            outcome = PressOkNoting(d, boxes);
        });
        if (c.stored) {
            EXPECT_TRUE(outcome.messages.empty());
            EXPECT_EQ(doc.m_aMenuItems[4].m_strAlias, c.stored);
        } else {
            EXPECT_EQ(outcome.messages, std::vector<std::string>{refused});
            EXPECT_EQ(outcome.focus, 1089);
            EXPECT_TRUE(outcome.selected);
            EXPECT_EQ(doc.m_aMenuItems[4].m_strAlias, c.file);
        }
    }
}

TEST_F(MenuListDialogTest, SequenceSelectsByWholeNumberAndKeepsWhatTheListCannotShow) {
    // "05" matches no entry of the list, so none is selected, and OK keeps the text rather than
    // clearing it.
    doc.m_aMenuItems[2].m_strSequence = "05";
    EditRow(2, [](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCurSel(1026), -1);
        d.Ok();
    });
    EXPECT_EQ(doc.m_aMenuItems[2].m_strSequence, "05");
    EXPECT_TRUE(doc.IsModified());  // OK marks, changed or not
}

TEST_F(MenuListDialogTest, TheTwoNonItemsStayOutOfTheMenu) {
    // Rows 16 and 31 are the "Non" items: the click does check the box, yet OK stores enable as 0.
    for (int row : {16, 31}) {
        EditRow(row, [](DialogDriver& d) {
            d.Click(1040);
            EXPECT_EQ(d.Controls().GetCheck(1040), 1);
            d.Ok();
        });
        EXPECT_EQ(doc.m_aMenuItems[row].m_bEnable, 0);
    }
    // On a "Non" row the changed alias is stored while enable still stays 0.
    EditRow(16, [](DialogDriver& d) {
        d.Click(1040);
        d.Type(1089, "NONE");
        d.Ok();
    });
    EXPECT_EQ(doc.m_aMenuItems[16].m_bEnable, 0);
    EXPECT_EQ(doc.m_aMenuItems[16].m_strAlias, "NONE");
    EXPECT_TRUE(doc.IsModified());
}

// Delete on the grid changes nothing. Enter on the focused grid opens the row editor on the
// clicked row 8, and the second script types there. The list then shows "BELL", and cancelling the
// list still keeps that row edit.
TEST_F(MenuListDialogTest, EnterEditsDeleteDoesNothingAndCancelKeepsRowEdits) {
    const auto before = doc.m_aMenuItems;
    dialogs.Expect([](DialogDriver& d) {
        HeadlessGrid& grid = HeadlessGridOf(d, kGrid);
        grid.UserClickRow(8);
        grid.UserPressDelete();
        d.Focus(kGrid);
        // Enter runs the row editor's script, queued second, on row 8.
        d.Enter();
        EXPECT_TRUE(d.Dialog().IsOpen());
        EXPECT_EQ(grid.GetCellTextOf(8, 3), "BELL");
        d.Cancel();
    });
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1089, "bell");
        d.Ok();
    });
    CMenuListDialog dialog(doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(doc.m_aMenuItems[8].m_strAlias, "BELL");
    for (int i = 0; i < CZorvexDoc::kMenuItemCount; ++i) {
        if (i != 8) {
            EXPECT_EQ(doc.m_aMenuItems[i], before[i]) << i;
        }
    }
    // Every dialog that opened had a script waiting for it.
    EXPECT_EQ(dialogs.Unscripted(), 0);
}

TEST_F(MenuListDialogTest, CancelInTheRowEditorChangesNothing) {
    const auto before = doc.m_aMenuItems;
    // The list itself is closed with OK, so only the row editor's Cancel keeps the document
    // unchanged and unmodified.
    EditRow(0, [](DialogDriver& d) {
        d.Click(1040);
        d.Type(1089, "GONE");
        d.Cancel();
    });
    EXPECT_EQ(doc.m_aMenuItems, before);
    EXPECT_FALSE(doc.IsModified());
}

// Sequences are renumbered 1 .. 32 in the order of their old numbers read as integers, with equal
// numbers ordered by item index.
TEST(RenumberMenuSequences, KeepsOrderOfOldNumbersWithTiesByItem) {
    CZorvexDoc doc;
    for (int i = 0; i < 32; ++i) doc.m_aMenuItems[i].m_strSequence = std::to_string(100 + i);
    doc.m_aMenuItems[0].m_strSequence = "3";
    doc.m_aMenuItems[1].m_strSequence = "1";
    doc.m_aMenuItems[2].m_strSequence = "1";
    doc.m_aMenuItems[3].m_strSequence = "";
    doc.m_aMenuItems[4].m_strSequence = "  -5";
    doc.m_aMenuItems[5].m_strSequence = "x9";
    doc.m_aMenuItems[6].m_strSequence = "2abc";
    // Items 7 to 31 keep keys 107 to 131, above every key of items 0 to 6, so they take 8 to 32 in
    // order, and item 31 ends as "32".
    RenumberMenuSequences(doc);
    // Keys: item4 -5; items 3, 5 -> 0; items 1, 2 -> 1; item 6 -> 2; item 0 -> 3.
    const char* expected[] = {"7", "4", "5", "2", "1", "3", "6"};
    // By key order: item 4 is 1, items 3 and 5 are 2 and 3, items 1 and 2 are 4 and 5, item 6 is 6
    // and item 0 is 7.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(doc.m_aMenuItems[i].m_strSequence, expected[i]) << i;
    EXPECT_EQ(doc.m_aMenuItems[31].m_strSequence, "32");

    // With every key equal, the tie rule alone orders them, so item i becomes i + 1.
    for (auto& item : doc.m_aMenuItems) item.m_strSequence = "7";
    RenumberMenuSequences(doc);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(doc.m_aMenuItems[i].m_strSequence, std::to_string(i + 1));
}

}  // namespace
