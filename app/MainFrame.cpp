/*
 * Creates the 800 by 600 untitled main window with a "Ready" status bar.
 */
#include "app/MainFrame.h"

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, "Untitled - vandrel", wxDefaultPosition, wxSize(800, 600)) {
    CreateStatusBar();
    SetStatusText("Ready");
}
