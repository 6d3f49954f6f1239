// "Selcall Data" in the running program: F9 opens the sheet, Enter on a
// decoder row opens its row editor, whose OK stores the row.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "RunningShell.h"
#include "grid/GridControl.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

using SelcallDataTest = gui_test::RunningShellTest;

TEST_F(SelcallDataTest, F9OpensTheSheetAndEnterEditsTheSelectedRow) {
    wxString sheetCaption, editorCaption;
    // The expectations run in order: this script in the sheet F9 opens, the next in the row editor
    // its Enter opens.
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        sheetCaption = window.GetTitle();
        EXPECT_GT(gui_test::Capture(window, "selcall-data"), 3u);
        // Tab 2 holds the decoder grid; row 3 is its fourth row, hence the editor's caption
        // "Decoder Table 4 ".
        ASSERT_TRUE(d.SelectTab(2));
        auto* grid = dynamic_cast<GridControl*>(d.Controls().Custom(kIdDecodeGrid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(16, grid->GetItemCount());
        grid->SelectRow(3);
        auto* gridWindow = dynamic_cast<wxWindow*>(grid);
        gridWindow->SetFocus();
        // Enter must reach the grid itself, so wait until the focus has really moved there.
        gui_test::YieldUntil([gridWindow] { return wxWindow::FindFocus() == gridWindow; });
        gui_test::PressKey(WXK_RETURN);
        // The row editor has already run and pressed OK here, so the grid shows the number it
        // typed.
        EXPECT_EQ("1234", grid->GetCellTextOf(3, 1));
        EXPECT_GT(gui_test::Capture(window, "selcall-decoder-page"), 3u);
        // Cancelling the sheet keeps the row the editor stored: the checks after F9 find it in the
        // document.
        d.Cancel();
    });
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        editorCaption = window.GetTitle();
        // The typed number and choice 2 come back as the row's m_strNumber and m_nDecodeType.
        d.Type(1089, "1234");
        d.Choose(1027, 2);
        EXPECT_GT(gui_test::Capture(window, "selcall-decoder-row"), 3u);
        d.Ok();
    });
    gui_test::PressKey(WXK_F9);
    EXPECT_EQ("Selcall Data", sheetCaption);
    EXPECT_EQ("Decoder Table 4 ", editorCaption);
    EXPECT_EQ("1234", Doc().m_aSignalDecodes[3].m_strNumber);
    EXPECT_EQ(2, Doc().m_aSignalDecodes[3].m_nDecodeType);
    EXPECT_TRUE(Doc().IsModified());
}

// Cancelling the option row's editor and then the sheet leaves the document unmodified.
TEST_F(SelcallDataTest, OptionPersonalityLaysOutItsListsAndChecks) {
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog&) {
        ASSERT_TRUE(d.SelectTab(3));
        auto* grid = dynamic_cast<GridControl*>(d.Controls().Custom(kIdOptionGrid));
        ASSERT_NE(grid, nullptr);
        grid->SelectRow(0);
        dynamic_cast<wxWindow*>(grid)->SetFocus();
        gui_test::PressKey(WXK_RETURN);
        d.Cancel();
    });
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ("Signal Option Table 1 ", window.GetTitle());
        EXPECT_GT(gui_test::Capture(window, "selcall-option-personality"), 3u);
        d.Cancel();
    });
    gui_test::PressKey(WXK_F9);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
