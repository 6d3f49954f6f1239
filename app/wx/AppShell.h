// The running program: the one document, the main frame and its view, the
// file commands, the recent files and About. The application object owns
// one; tests build their own with a profile and command line of their own.
#pragma once

#include <memory>

#include <wx/cmndata.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "app/ShellLogic.h"
#include "platform/wx/PagePrintout.h"

class CMainFrame;
class CZorvexDoc;
class CZorvexView;
class wxCloseEvent;

namespace zorvex {

class DocumentFiles;
class FileDialogs;
class MessageSink;
class RecentFiles;
class WxDialogHost;
class WxMessageBoxes;
class WxProfile;

class AppShell : public wxEvtHandler {
public:
    AppShell();
    ~AppShell() override;

    // Builds document, frame and view, runs the first initial update (grid,
    // profile, model update), then either resets to the model's defaults or
    // opens `line.fileToOpen`, so the file's model wins over the profile.
    // A file that does not load shows its message and leaves a new
    // document, as a start without one; the frame shows either way.
    // `messages` and `dialogs` may be given by tests; null: the wx ones.
    void StartUp(const CommandLine& line, std::unique_ptr<WxProfile> profile,
                 std::unique_ptr<MessageSink> messages = nullptr, std::unique_ptr<FileDialogs> dialogs = nullptr);

    // Writes the recent files and flushes the profile.
    void ShutDown();

    CZorvexDoc& Document() { return *m_pDoc; }
    CMainFrame* MainFrame() { return m_pFrame; }
    CZorvexView* View() { return m_pView; }
    DocumentFiles& Files() { return *m_pFiles; }
    RecentFiles& Recent() { return *m_pRecent; }
    WxProfile& Profile() { return *m_pProfile; }
    WxDialogHost& DialogHost() { return *m_pDialogHost; }
    // The page setup (printer settings and margins) that Print Setup and
    // every printout share.
    wxPageSetupDialogData& PageSetup() { return m_pageSetup; }

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    // Opens recent file `index` (0 is the newest).
    void OnFileMru(size_t index);
    void OnAppExit();
    // Closing the main window: asks to save a modified document first.
    void OnFrameClose(wxCloseEvent& event);

    // The window title and the recent-file entries after a file operation.
    void RefreshFrame();

private:
    void RefreshRecentFileMenu();
    // Forgets the frame and view, which live on until their destruction.
    void DetachFrame();

    std::unique_ptr<WxProfile> m_pProfile;
    std::unique_ptr<WxDialogHost> m_pDialogHost;
    std::unique_ptr<WxMessageBoxes> m_pMessageBoxes;
    std::unique_ptr<CZorvexDoc> m_pDoc;
    std::unique_ptr<MessageSink> m_pMessages;
    std::unique_ptr<FileDialogs> m_pDialogs;
    std::unique_ptr<RecentFiles> m_pRecent;
    std::unique_ptr<DocumentFiles> m_pFiles;
    wxPageSetupDialogData m_pageSetup = DefaultPageSetup();
    CMainFrame* m_pFrame = nullptr;  // null once the frame is closing
    wxWeakRef<wxFrame> m_frameWindow;
    CZorvexView* m_pView = nullptr;
};

}  // namespace zorvex
