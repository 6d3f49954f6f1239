// Editing channels in the running program with real mouse and key events:
// double click and Enter on the channel grid open the channel sheet, Delete
// resets a row, F3 opens the Rx auto edit.
#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>

#include "RunningShell.h"
#include "app/wx/AppShell.h"
#include "app/DocumentFiles.h"
#include "app/wx/MainFrame.h"
#include "app/wx/RdxCtrl.h"
#include "app/wx/ZorvexView.h"
#include "document/ZorvexDoc.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/ChannelTemplates.h"
#include "resources/Commands.h"
#include "resources/MainMenu.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
namespace fs = std::filesystem;

namespace {

class ChannelEditingTest : public gui_test::RunningShellTest {
protected:
    CRdxCtrl& List() { return shell->View()->ChannelList(); }
    wxPoint NameCell(int row) {
        wxRect cell;
        EXPECT_TRUE(List().GetCellRect(row, 1, cell));
        return List().ClientToScreen(cell.GetPosition() + wxPoint(8, cell.height / 2));
    }

    wxUIActionSimulator user;
};

TEST_F(ChannelEditingTest, DoubleClickAndEnterOpenTheSheetAndDeleteResetsTheRow) {
    Doc().m_aChannels[2].m_strRxFreq = "310.00000";
    wxString caption;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        caption = window.GetTitle();
        EXPECT_EQ("310.00000", d.Controls().GetText(kIdRxFreq));
        EXPECT_GT(Capture(window, "channel-sheet"), 3u);
        EXPECT_TRUE(d.SelectTab(1));
        EXPECT_GT(Capture(window, "custom-tone-page"), 3u);
        EXPECT_TRUE(d.SelectTab(0));
        d.Type(kIdRxFreq, "300.5");
        d.Type(kIdChannelName, "dbl");
        d.Ok();
    });
    user.MouseMove(NameCell(2));
    gui_test::SyncWithServer();
    user.MouseDblClick();
    gui_test::SyncWithServer();
    EXPECT_EQ("Channel 3 Data", caption);
    EXPECT_EQ("300.50000", Doc().m_aChannels[2].m_strRxFreq);
    EXPECT_EQ("DBL", Doc().m_aChannels[2].m_strName);
    EXPECT_TRUE(Doc().IsModified());
    std::string text;
    shell->View()->GetCellText(2, 1, 3, text);
    EXPECT_EQ("DBL", text);

    // Enter on the focused grid edits the selected row; the sheet's Cancel
    // changes nothing.
    Doc().SetModifiedFlag(false);
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        caption = window.GetTitle();
        d.Type(kIdChannelName, "GONE");
        d.Cancel();
    });
    gui_test::PressKey(WXK_RETURN);
    EXPECT_EQ("Channel 3 Data", caption);
    EXPECT_EQ("DBL", Doc().m_aChannels[2].m_strName);
    EXPECT_FALSE(Doc().IsModified());

    gui_test::PressKey(WXK_DELETE);
    EXPECT_EQ(CChData(), Doc().m_aChannels[2]);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ChannelEditingTest, RangeToolsRunFromTheirKeysAndTheGridShowsTheirChannels) {
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ("Rx Auto Edit", window.GetTitle());
        EXPECT_GT(Capture(window, "rx-auto-edit"), 3u);
        d.Type(kIdEndChannel, "3");
        d.Ok();
    });
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF3));
    EXPECT_EQ("300.02500", Doc().m_aChannels[2].m_strRxFreq);
    EXPECT_EQ(CChData().m_strRxFreq, Doc().m_aChannels[3].m_strRxFreq);
    std::string text;
    shell->View()->GetCellText(2, 5, 3, text);
    EXPECT_EQ("300.02500", text);
    EXPECT_TRUE(Doc().IsModified());

    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ("Channel copy", window.GetTitle());
        EXPECT_GT(Capture(window, "channel-copy"), 3u);
        d.Ok();  // channels 1 to 90, receive to transmit
    });
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF10));
    EXPECT_EQ("300.02500", Doc().m_aChannels[2].m_strTxFreq);
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF6));  // Tx -> Rx
    EXPECT_EQ("300.02500", Doc().m_aChannels[2].m_strRxFreq);
    EXPECT_GT(Capture(*shell->MainFrame(), "main-window-filled"), 10u);
}

// A key the receive frequency refuses, typed over its selected text, leaves
// the text as it was; Enter then stores the sheet's other edits.
TEST_F(ChannelEditingTest, RefusedKeyOverASelectedFrequencyKeepsItAndTheSheetStores) {
    Doc().m_aChannels[0].m_strRxFreq = "328.86250";
    std::string shown;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        d.Type(kIdChannelName, "kept");
        wxWindow* rx = gui_test::DialogWindowOf(d, kIdRxFreq);
        ASSERT_NE(rx, nullptr);
        gui_test::FocusTopLevel(window);
        rx->SetFocus();
        gui_test::YieldUntil([rx] { return wxWindow::FindFocus() == rx; }, 2);
        gui_test::PressKey('a', wxMOD_CONTROL);
        for (int key : {'q', 'Q'}) gui_test::PressKey(key);
        gui_test::PressKey('3', wxMOD_SHIFT);  // '#'
        shown = d.Controls().GetText(kIdRxFreq);
        gui_test::PressKey(WXK_RETURN);
    });
    user.MouseMove(NameCell(0));
    gui_test::SyncWithServer();
    user.MouseDblClick();
    gui_test::SyncWithServer();
    EXPECT_EQ("328.86250", shown);
    EXPECT_EQ("328.86250", Doc().m_aChannels[0].m_strRxFreq);
    EXPECT_EQ("KEPT", Doc().m_aChannels[0].m_strName);
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
