/*
 * Starts the program by naming the app after the executable, passing the arguments after argv[0]
 * as UTF-8 to the command-line parser, and starting the shell with the user profile. OnExit shuts
 * the shell down before wxApp's own exit.
 */
#include "app/wx/ZorvexApp.h"

#include <wx/filename.h>

#include "app/wx/AppShell.h"
#include "app/DocumentFiles.h"
#include "app/ShellLogic.h"
#include "platform/MessageSink.h"
#include "platform/wx/WxProfile.h"

CZorvexApp::CZorvexApp() = default;
CZorvexApp::~CZorvexApp() = default;

bool CZorvexApp::OnInit() {
    // The profile key is the executable's name.
    SetAppName(wxFileName(argv[0]).GetName());
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
    const zorvex::CommandLine line = zorvex::ParseCommandLine(args);
    m_pShell = std::make_unique<zorvex::AppShell>();
    m_pShell->StartUp(line, zorvex::WxProfile::OpenUserProfile(GetAppName().utf8_string()));
    return true;
}

int CZorvexApp::OnExit() {
    // The shell is checked first because it exists only once OnInit has created it.
    if (m_pShell) m_pShell->ShutDown();
    return wxApp::OnExit();
}
