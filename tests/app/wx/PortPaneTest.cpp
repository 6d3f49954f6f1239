// The main window's port pane in the running program: it shows the port in
// use at once, whichever way the port was chosen.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "RunningShell.h"
#include "resources/ProgWriteTemplate.h"
#include "support/wx/DialogWindowOf.h"

using namespace zorvex;

namespace {

using PortPaneTest = gui_test::RunningShellTest;

// Clicks the middle of `window` with the mouse, through the X server.
void ClickWithMouse(wxWindow& window) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(6, window.GetSize().y / 2));
    gui_test::SyncWithServer();
    mouse.MouseClick();
    gui_test::SyncWithServer();
}

TEST_F(PortPaneTest, ThePortChosenInTheProgramDialogShowsAtOnce) {
    CMainFrame& frame = *shell->MainFrame();
    wxCommandEvent com2(wxEVT_MENU, ID_PORT_COM2);
    frame.GetEventHandler()->ProcessEvent(com2);
    ASSERT_EQ(frame.PaneText(ID_INDICATOR_PORT).ToStdString(), std::string("Out Port : COM2"));

    struct Step {
        int button;
        int port;
        const char* pane;
    };
    const Step steps[] = {
        {kIdProgCom1, 1, "Out Port : COM1"}, {kIdProgCom2, 2, "Out Port : COM2"}, {kIdProgCom1, 1, "Out Port : COM1"}};
    int clicked = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ASSERT_TRUE(gui_test::WaitPainted(window));  // on screen: its buttons take clicks
        for (const Step& step : steps) {
            wxWindow* button = gui_test::DialogWindowOf(d, step.button);
            ASSERT_NE(button, nullptr);
            ClickWithMouse(*button);
            EXPECT_EQ(Doc().m_nComPort, step.port) << step.pane;
            EXPECT_EQ(frame.PaneText(ID_INDICATOR_PORT).ToStdString(), std::string(step.pane));
            ++clicked;
        }
        EXPECT_GT(gui_test::Capture(window, "program-dialog-com1"), 3u);
        d.Cancel();
    });
    gui_test::PressKey(WXK_F2);
    EXPECT_EQ(clicked, 3);

    // Closed: the pane, the Port menu's check marks and the document agree.
    EXPECT_EQ(Doc().m_nComPort, 1);
    EXPECT_EQ(frame.PaneText(ID_INDICATOR_PORT).ToStdString(), std::string("Out Port : COM1"));
    wxMenuBar* bar = frame.GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(&frame);
    EXPECT_TRUE(bar->IsChecked(ID_PORT_COM1));
    EXPECT_FALSE(bar->IsChecked(ID_PORT_COM2));
    EXPECT_GT(gui_test::Capture(frame, "main-window-port-pane"), 3u);
}

}  // namespace
