// The main window: menu bar, toolbar, four-pane status bar, model and port
// selection, "Selcall Data", "Menu Options", the context menu and the home
// page. Commands that belong to the view or the application are routed to
// them before the frame sees them.
#pragma once

#include <wx/frame.h>

#include <memory>

#include "platform/CommandTable.h"

class CZorvexDoc;
class wxMenu;
class wxStatusBar;
class wxToolBar;

class CMainFrame : public wxFrame {
public:
    explicit CMainFrame(CZorvexDoc& doc);
    ~CMainFrame() override;

    CZorvexDoc& GetActiveDocument() { return m_doc; }

    // The model update: the document's half (band limits, IF offset, flags,
    // radio function 0), then the frame's half through the document's hook.
    void UpdateModel();
    // The frame's half alone: status panes and the enabled popups.
    void ApplyModelToFrame();

    // Every command of the program: the frame's own, the view's, the
    // application's and the editors'. Menu, toolbar and accelerator commands
    // run through it; a command without an entry is greyed.
    zorvex::CommandTable& Commands() { return m_commands; }

    // Status panes by indicator id (ID_INDICATOR_PORT, _MODEL, _FREQ); -1
    // for an unknown id.
    int PaneIndex(int indicator) const;
    wxString PaneText(int indicator) const;

    // The context menu (a popup of its own, not on the menu bar).
    wxMenu* BuildContextMenu() const;

    // Key handling shared with tests: true when the key was taken by the
    // accelerator table (including the keys bound to nothing).
    bool HandleAccelerator(int modifiers, int key);

    wxStatusBar* m_wndStatusBar = nullptr;
    wxToolBar* m_wndToolBar = nullptr;

private:
    void CreateMenuBar();
    void CreateToolBarAndImages();
    void CreateStatusPanes();
    void SetPaneText(int indicator, const wxString& text);
    // The port pane from the document's port number.
    void ShowPort();

    // The frame's own commands: model, port, "Selcall Data", "Menu
    // Options", home page, radio function.
    void AddFrameCommands();
    void OnModel(uint32_t code);
    void OnPort(int port);
    void OnSelcallData();
    void OnMenuOptions();
    void OnHomePage();
    void OnRadioFunction(int function);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    CZorvexDoc& m_doc;
    zorvex::CommandTable m_commands;
};
