/*
 * Starts the program by naming it, then showing the main window as its top window.
 */
#include "app/ZorvexApp.h"

#include "app/MainFrame.h"

bool CZorvexApp::OnInit() {
    SetAppName("zorvex");
    auto* frame = new CMainFrame;
    frame->Show();
    SetTopWindow(frame);
    return true;
}
