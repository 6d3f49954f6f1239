// The application object: parses the command line, opens the profile and
// starts the program's shell.
#pragma once

#include <wx/app.h>

#include <memory>

namespace zorvex {
class AppShell;
}

class CZorvexApp : public wxApp {
public:
    CZorvexApp();
    ~CZorvexApp() override;

    bool OnInit() override;
    int OnExit() override;

    zorvex::AppShell& Shell() { return *m_pShell; }

private:
    std::unique_ptr<zorvex::AppShell> m_pShell;
};

wxDECLARE_APP(CZorvexApp);
