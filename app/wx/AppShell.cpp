#include "app/wx/AppShell.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/printdlg.h>

#include "app/DocumentFiles.h"
#include "app/wx/AboutDlg.h"
#include "app/wx/LayoutPrintout.h"
#include "app/wx/MainFrame.h"
#include "app/wx/SplashWnd.h"
#include "app/wx/WxFileDialogs.h"
#include "app/wx/ZorvexView.h"
#include "document/ZorvexDoc.h"
#include "editors/EditorCommands.h"
#include "editors/wx/EditorWindows.h"
#include "grid/wx/WxGridControl.h"
#include "link/ProgWrite.h"
#include "platform/wx/PageSetupDialog.h"
#include "platform/wx/StartupTrace.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxMessageBoxes.h"
#include "platform/wx/WxProfile.h"
#include "resources/Commands.h"

namespace zorvex {

AppShell::AppShell() = default;

AppShell::~AppShell() {
    // The frame shows the document, so it must go first, even when its
    // deferred destruction has not happened yet.
    DetachFrame();
    if (m_frameWindow) delete m_frameWindow.get();
}

void AppShell::DetachFrame() {
    m_pFrame = nullptr;
    m_pView = nullptr;
}

void AppShell::StartUp(const CommandLine& line, std::unique_ptr<WxProfile> profile,
                       std::unique_ptr<MessageSink> messages, std::unique_ptr<FileDialogs> dialogs) {
    m_pProfile = std::move(profile);
    // Message boxes are titled with the program's name as the title bar
    // shows it, not with the executable's name.
    if (wxTheApp) wxTheApp->SetAppDisplayName(kAppTitle);
    m_pDialogHost = std::make_unique<WxDialogHost>();
    m_pMessageBoxes = std::make_unique<WxMessageBoxes>();
    KeepF10FromMenuBar();
    RegisterWxGridControl();
    RegisterEditorWindows();
    SetGridLayoutProfile(m_pProfile.get());
    CSplashWnd::EnableSplashScreen(line.showSplash);
    m_pDoc = std::make_unique<CZorvexDoc>();
    m_pMessages = messages ? std::move(messages) : std::make_unique<WxMessageSink>();
    m_pRecent = std::make_unique<RecentFiles>(m_pProfile.get());

    m_pFrame = new CMainFrame(*m_pDoc);
    m_frameWindow = m_pFrame;
    CSplashWnd::ShowSplashScreen(m_pFrame);
    m_pDialogs = dialogs ? std::move(dialogs) : std::make_unique<WxFileDialogs>(m_pFrame);
    m_pFiles = std::make_unique<DocumentFiles>(*m_pDoc, *m_pDialogs, *m_pMessages, m_pRecent.get());
    m_pView = new CZorvexView(m_pFrame, *m_pDoc, m_pProfile.get());
    m_pView->SetPrintRunner([this](PagePrintout& printout) { PrintWithDialog(m_pFrame, m_pageSetup, printout); });
    // A Read replaces the document: a modified one is offered for saving
    // first, with New's question; Cancel, or a save that does not happen,
    // reads nothing.
    m_pView->ProgramDialog().SetReadQuestion([this] {
        const bool mayRead = m_pFiles->SaveModified();
        RefreshFrame();
        return mayRead;
    });
    // The shell handles the application's commands (File, About) and the
    // closing of the frame; wx unbinds them when the shell goes.
    CMainFrame& frame = *m_pFrame;
    frame.Bind(wxEVT_CLOSE_WINDOW, &AppShell::OnFrameClose, this);
    CommandTable& commands = frame.Commands();
    commands.Add(ID_APP_ABOUT, [this] { OnAppAbout(); });
    commands.Add(ID_FILE_NEW, [this] { OnFileNew(); });
    commands.Add(ID_FILE_OPEN, [this] { OnFileOpen(); });
    commands.Add(ID_FILE_SAVE, [this] { OnFileSave(); });
    commands.Add(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    commands.Add(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    commands.Add(ID_APP_EXIT, [this] { OnAppExit(); });
    RegisterEditorCommands(commands, *m_pDoc, m_pProfile.get());
    for (int i = 0; i < RecentFiles::kMaxFiles; ++i) {
        const size_t index = static_cast<size_t>(i);
        commands.Add(
            ID_FILE_MRU_FILE1 + i, [this, index] { OnFileMru(index); },
            [this, index] { return index < m_pRecent->Files().size(); });
    }

    // New document, then the view's first update: the channel grid, the
    // profile's model, port and radio function, and the model update.
    m_pDoc->OnNewDocument();
    m_pDoc->SetTitle(kUntitled);
    m_pView->OnInitialUpdate();

    if (!line.fileToOpen.empty()) {
        // Opened after the profile was read, so the file's model wins.
        m_pFiles->OpenStartFile(line.fileToOpen);
    } else {
        m_pDoc->ApplyModel();
    }
    RefreshFrame();
    TraceStartup(*m_pFrame);
    m_pFrame->Show();
    // The splash window stays in front of the program it announces.
    if (CSplashWnd* splash = CSplashWnd::Current()) splash->Raise();
}

void AppShell::ShutDown() {
    if (m_pRecent) m_pRecent->Save();
    if (m_pProfile) m_pProfile->Flush();
}

void AppShell::RefreshFrame() {
    if (!m_pFrame) return;
    m_pFrame->SetTitle(wxString::FromUTF8(m_pFiles->WindowTitle()));
    RefreshRecentFileMenu();
}

void AppShell::RefreshRecentFileMenu() {
    wxMenuBar* bar = m_pFrame->GetMenuBar();
    wxMenu* fileMenu = nullptr;
    if (!bar->FindItem(ID_FILE_MRU_FILE1, &fileMenu) || !fileMenu) return;
    // The entries stand where the "Recent File" placeholder stands.
    size_t position = 0;
    for (; position < fileMenu->GetMenuItemCount(); ++position) {
        if (fileMenu->FindItemByPosition(position)->GetId() == ID_FILE_MRU_FILE1) break;
    }
    for (int i = 0; i < RecentFiles::kMaxFiles; ++i) {
        if (fileMenu->FindItem(ID_FILE_MRU_FILE1 + i)) fileMenu->Delete(ID_FILE_MRU_FILE1 + i);
    }
    const auto& files = m_pRecent->Files();
    if (files.empty()) {
        fileMenu->Insert(position, ID_FILE_MRU_FILE1, "Recent File");
        fileMenu->Enable(ID_FILE_MRU_FILE1, false);
        return;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        wxString path = wxString::FromUTF8(files[i]);
        path.Replace("&", "&&");
        const wxString label = wxString::Format("&%d ", static_cast<int>(i + 1)) + path;
        fileMenu->Insert(position + i, ID_FILE_MRU_FILE1 + static_cast<int>(i), label);
    }
}

void AppShell::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void AppShell::OnFileNew() {
    m_pFiles->OnFileNew();
    RefreshFrame();
}

void AppShell::OnFileOpen() {
    m_pFiles->OnFileOpen();
    RefreshFrame();
}

void AppShell::OnFileSave() {
    m_pFiles->OnFileSave();
    RefreshFrame();
}

void AppShell::OnFileSaveAs() {
    m_pFiles->OnFileSaveAs();
    RefreshFrame();
}

void AppShell::OnFilePrintSetup() {
    m_pageSetup.EnableMargins(false);
    RunPageSetupDialog(m_pFrame, m_pageSetup);
}

void AppShell::OnFileMru(size_t index) {
    if (index >= m_pRecent->Files().size()) return;
    const std::string path = m_pRecent->Files()[index];
    if (!m_pFiles->SaveModified()) return;
    if (!m_pFiles->OpenDocumentFile(path)) m_pRecent->Remove(path);
    RefreshFrame();
}

void AppShell::OnAppExit() {
    if (m_pFrame) m_pFrame->Close();
}

void AppShell::OnFrameClose(wxCloseEvent& event) {
    if (event.CanVeto() && !m_pFiles->SaveModified()) {
        event.Veto();
        return;
    }
    // The frame goes (its view writes the profile on the way); the shell
    // keeps the document until then.
    CMainFrame* frame = m_pFrame;
    DetachFrame();
    if (frame) frame->Destroy();
}

}  // namespace zorvex
