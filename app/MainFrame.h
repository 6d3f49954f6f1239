// The program's main window.
#pragma once

#include <wx/frame.h>

class CMainFrame : public wxFrame {
public:
    CMainFrame();
};
