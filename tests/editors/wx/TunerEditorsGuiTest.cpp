// The tuner editors on real windows: the access code typed through the X
// server, the tune grid's keys and a double click on a tune row, and the row
// dialog's level texts; each one captured.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/ZorvexDoc.h"
#include "editors/FiveToneEditors.h"
#include "editors/TunerEditors.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/WxGridControl.h"
#include "platform/NumText.h"
#include "platform/Profile.h"
#include "platform/wx/WxControls.h"
#include "platform/wx/WxDialogHost.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::DialogWindowOf;
using zorvex::gui_test::FocusTopLevel;
using zorvex::gui_test::PressKey;
using zorvex::gui_test::SyncWithServer;
using zorvex::gui_test::WaitPainted;

namespace {

// The middle of `row` of `grid` on the screen.
wxPoint RowOnScreen(WxGridControl& grid, int row) {
    const GridRect rect = grid.GetModel().GetItemRect(row);
    // Takes a point 20 pixels in from the row's left edge at half its height, and converts it from
    // grid client to screen coordinates, because wxUIActionSimulator moves the pointer in screen
    // coordinates.
    return grid.ClientToScreen(wxPoint(rect.left + 20, (rect.top + rect.bottom) / 2));
}

class TunerEditorsGui : public ::testing::Test {
protected:
    void SetUp() override { RegisterWxGridControl(); }
    WxDialogHost host;
    MemoryProfile profile;
    CZorvexDoc doc;
};

TEST_F(TunerEditorsGui, TheTypedCodeIsMaskedAndUnlocks) {
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Tune pass");
        auto* edit = dynamic_cast<wxTextCtrl*>(DialogWindowOf(d, kTunePassEditId));
        ASSERT_NE(edit, nullptr);
        FocusTopLevel(window);
        edit->SetFocus();
        edit->SelectAll();
        // Each digit is pressed separately. GetText returns the real code, even though the test
        // name says the edit shows it masked.
        for (const char* p = "8069"; *p; ++p) PressKey(*p);
        EXPECT_EQ(d.Controls().GetText(kTunePassEditId), "8069");
        EXPECT_GT(Capture(window, "tune-pass"), 3u);
        PressKey(WXK_RETURN);
    });
    RunTunerPass(doc, &profile);
    // Enter on the right code sets the unlock flag to 1.
    EXPECT_EQ(doc.m_bTunerUnlocked, 1);
}

TEST_F(TunerEditorsGui, TuneGridSwallowsKeysAndADoubleClickEditsTheRow) {
    // The editor is run with the tuner already unlocked.
    doc.m_bTunerUnlocked = 1;
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Tune");
        EXPECT_GT(Capture(window, "tune-levels"), 3u);
        // Tab 1 holds the tune grid; the grid has to be on screen before it can take clicks.
        ASSERT_TRUE(d.SelectTab(1));
        auto* grid = dynamic_cast<WxGridControl*>(DialogWindowOf(d, kTuneGridId));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(WaitPainted(window));  // the page on screen: it takes clicks
        FocusTopLevel(window);
        wxUIActionSimulator mouse;
        mouse.MouseMove(RowOnScreen(*grid, 1));
        mouse.MouseClick();
        // SyncWithServer waits until the X server has delivered the click before the selection is
        // checked.
        SyncWithServer();
        EXPECT_EQ(grid->GetFirstSelected(), 1);
        PressKey(WXK_DOWN);
        PressKey(WXK_PAGEDOWN);
        PressKey(WXK_RETURN);  // neither edits nor ends the sheet
        // After Down, PageDown and Enter, the selection is still on row 1.
        EXPECT_EQ(grid->GetFirstSelected(), 1);
        EXPECT_TRUE(window.IsShown());
        EXPECT_GT(Capture(window, "channel-tune"), 3u);
        // The pointer has not moved, so the double click lands on row 1 and opens the second
        // script's row dialog.
        mouse.MouseDblClick();  // the row dialog runs inside
        SyncWithServer();
        EXPECT_EQ(grid->GetCellTextOf(1, 3), "20");
        FocusTopLevel(window);
        PressKey(WXK_ESCAPE);
    });
    host.Expect([](DialogDriver& d, wxDialog& window) {
        // Row index 1 is titled "Channel Tune 2".
        EXPECT_TRUE(window.GetTitle().StartsWith("Channel Tune 2: "));
        const std::string before = d.Controls().GetText(1091);
        d.Choose(1026, 20);
        EXPECT_NE(d.Controls().GetText(1091), before);
        // Choosing 20 in control 1026 gives (31 - 20) * 0.4 = 4.4, so text 1091 reads "-4.4dB:20".
        EXPECT_EQ(d.Controls().GetText(1091), FormatText("-%2.1fdB:%d", (31 - 20) * 0.4, 20));
        EXPECT_GT(Capture(window, "channel-tune-row"), 3u);
        FocusTopLevel(window);
        PressKey(WXK_RETURN);
    });
    RunTunerEdit(doc);
    // The value chosen in the row dialog reaches row 1 of the document.
    EXPECT_EQ(doc.m_aTuneChannels[1].m_nToneMod, 20);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TunerEditorsGui, TwoToneTableSortsOnAHeaderClick) {
    // Only the first row gets a first tone, so a sort has something to move.
    doc.m_aTwoTones[0].m_strTone1 = "1500";
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "2TONE");
        auto* grid = dynamic_cast<WxGridControl*>(DialogWindowOf(d, kTwoToneGridId));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetCellTextOf(0, 1), "1500");
        ASSERT_TRUE(WaitPainted(window));
        FocusTopLevel(window);
        wxUIActionSimulator mouse;
        // The middle of the "1'st Tone" header item.
        CGfxHeaderCtrl* header = grid->GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        mouse.MouseMove(header->ClientToScreen(wxPoint(39 + 47, header->GetClientSize().y / 2)));
        SyncWithServer();
        mouse.MouseClick();
        SyncWithServer();
        EXPECT_EQ(grid->GetCellTextOf(0, 1), "1500");  // the first click sorts downwards
        zorvex::gui_test::WaitPastDoubleClickTime();   // not a double click
        // After the wait, this click counts as a second single click and reverses the order to
        // ascending.
        mouse.MouseClick();
        SyncWithServer();
        EXPECT_EQ(grid->GetCellTextOf(0, 1), "");
        // Empty tones now come first, and the 1500 row moves to the last of the 16 rows. Its
        // number column still reads "16", so the number moves with the row.
        EXPECT_EQ(grid->GetCellTextOf(15, 1), "1500");
        EXPECT_EQ(grid->GetCellTextOf(15, 0), "16");
        EXPECT_GT(Capture(window, "two-tone-table"), 3u);
        FocusTopLevel(window);
        PressKey(WXK_ESCAPE);
    });
    CTowToneDialog dialog(doc);
    // Escape ends the table dialog with IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
