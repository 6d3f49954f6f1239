// The main window: menu bar, toolbar, four-pane status bar, model and port
// selection, "Selcall Data", "Menu Options", the context menu and the home
// page. Commands that belong to the view or the application are routed to
// them before the frame sees them.
#pragma once

#include <wx/frame.h>

#include <memory>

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

    // The view (or any handler) that sees commands before the frame.
    void SetCommandTarget(wxEvtHandler* target) { m_pCommandTarget = target; }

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

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void CreateMenuBar();
    void CreateToolBarAndImages();
    void CreateStatusPanes();
    void SetPaneText(int indicator, const wxString& text);

    void OnModel(wxCommandEvent& event);
    void OnUpdateModelCommand(wxUpdateUIEvent& event);
    void OnPortCom1(wxCommandEvent&);
    void OnPortCom2(wxCommandEvent&);
    void OnUpdatePort(wxUpdateUIEvent& event);
    void OnSelcallData(wxCommandEvent&);
    void OnMenuOptions(wxCommandEvent&);
    void OnHomePage(wxCommandEvent&);
    void OnRadioFunction(wxCommandEvent& event);
    void OnUpdateRadioFunction(wxUpdateUIEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnUnhandledCommandUpdate(wxUpdateUIEvent& event);

    CZorvexDoc& m_doc;
    wxEvtHandler* m_pCommandTarget = nullptr;
};
