// The start-up benchmark's yardstick: the least a wxWidgets program does to
// show a window. One empty frame, with the same start-up marks as the
// program (platform/wx/StartupTrace.h).
#include <wx/app.h>
#include <wx/frame.h>

#include "platform/wx/StartupTrace.h"

class EmptyFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Empty frame");
        zorvex::TraceStartup(*frame);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(EmptyFrameApp);
