/*
 * Builds the main window's menu bar, toolbar and status bar from the resource tables, and runs
 * menu, toolbar and accelerator commands through one command table that the frame fills itself and
 * other code fills through Commands(). Menu events look up the table by id, and update-UI events
 * take enabled and checked state from it, greying menu commands that have no entry. Keys reach the
 * accelerator table through the char hook, which replays the update-UI check before sending the
 * command as a menu event, so a key runs a command only when its menu item would. The document
 * calls back through two hooks set in the constructor and cleared in the destructor, which refresh
 * the port, model and frequency panes.
 */
#include "app/wx/MainFrame.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <array>
#include <optional>

#include "app/DocumentFiles.h"
#include "app/ShellLogic.h"
#include "app/wx/ToolbarArt.h"
#include "document/ZorvexDoc.h"
#include "editors/MenuListDialog.h"
#include "editors/SelcallDataSheet.h"
#include "platform/Dialog.h"
#include "resources/Commands.h"
#include "resources/Edition.h"
#include "resources/MainMenu.h"

using namespace zorvex;

namespace {

// Status panes in order; pane 0 is the message pane.
constexpr std::array<int, 3> kIndicators = {ID_INDICATOR_PORT, ID_INDICATOR_MODEL, ID_INDICATOR_FREQ};
// The texts that size the panes.
const char* const kPaneSizers[] = {"Out Port : COM1", "Model : VD - 30xxxx", "Freq : 136MHz-152MHz"};

// Commands of the accelerator table that nothing handles: the keys must do
// nothing, not even reach the grid.
bool IsDeadCommand(int command) {
    // HandleAccelerator returns true for these before any event is sent, so the key is consumed
    // and does nothing.
    return command == ID_PREV_PANE || command == ID_TWO_TONE_TABLE || command == ID_EDIT_CUT || command == ID_EDIT_UNDO;
}

void AppendItems(wxMenu* menu, const MenuDef& def) {
    for (const MenuItemDef& item : def.items) {
        // An id of 0 in the menu definition stands for a separator.
        if (item.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        const CommandPrompt prompt = PromptFor(item.id);
        // Items whose command is a check mark (model, port, radio function).
        bool checkable = item.id == ID_PORT_COM1 || item.id == ID_PORT_COM2 || item.id == ID_MODEL_27;
        // Once checkable is true it stays true; a match with any radio function command makes the
        // item a check item.
        for (int command : RadioFunctionCommands()) checkable = checkable || command == item.id;
        // The prompt from PromptFor becomes the item's help string, which the frame shows in
        // status pane 0.
        menu->Append(item.id, wxString::FromUTF8(item.text), wxString::FromUTF8(prompt.prompt),
                     checkable ? wxITEM_CHECK : wxITEM_NORMAL);
    }
}

// The caller owns the returned menu: the menu bar takes it in CreateMenuBar, and a unique_ptr
// holds it in OnContextMenu.
wxMenu* BuildMenu(const MenuDef& def) {
    auto* menu = new wxMenu;
    AppendItems(menu, def);
    return menu;
}

// Gives the kMod flags that FindAccelerator expects; for example, Ctrl with Shift gives kModShift
// | kModCtrl.
int KeyModifiers(const wxKeyEvent& event) {
    int modifiers = kModNone;
    if (event.ShiftDown()) modifiers |= kModShift;
    if (event.ControlDown()) modifiers |= kModCtrl;
    if (event.AltDown()) modifiers |= kModAlt;
    return modifiers;
}

// The accelerator table's key for a wx key code; 0 for keys it never names.
int AcceleratorKey(int keyCode) {
    // F1 to F10 map onto consecutive codes, so F3 gives kAccelF1 + 2; F11 and later keys fall
    // through to 0.
    if (keyCode >= WXK_F1 && keyCode <= WXK_F10) return kAccelF1 + (keyCode - WXK_F1);
    if (keyCode == WXK_INSERT || keyCode == WXK_NUMPAD_INSERT) return kAccelInsert;
    if (keyCode == WXK_DELETE || keyCode == WXK_NUMPAD_DELETE) return kAccelDelete;
    if (keyCode == WXK_BACK) return kAccelBack;
    if (keyCode >= 'A' && keyCode <= 'Z') return keyCode;
    // Letters are folded to upper case, so 'c' and 'C' both give 'C'; Shift is carried in the
    // modifiers instead.
    if (keyCode >= 'a' && keyCode <= 'z') return keyCode - 'a' + 'A';
    return 0;
}

}  // namespace

CMainFrame::CMainFrame(CZorvexDoc& doc)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(zorvex::WindowTitleOf(zorvex::kUntitled)), wxDefaultPosition,
              wxSize(1120, 680)),
      m_doc(doc) {
    CreateMenuBar();
    CreateToolBarAndImages();
    CreateStatusPanes();

    // The frame's own entries go into m_commands before the events are bound; the view adds its
    // own later through Commands().
    AddFrameCommands();
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    Bind(wxEVT_CONTEXT_MENU, &CMainFrame::OnContextMenu, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);

    // Both hooks capture this, so the destructor clears them to keep the document from calling
    // into a destroyed frame.
    m_doc.SetModelUpdateHook([this](CZorvexDoc&) { ApplyModelToFrame(); });
    // The port pane follows every change of the port, wherever it is made.
    m_doc.SetPortChangeHook([this](CZorvexDoc&) { ShowPort(); });
}

CMainFrame::~CMainFrame() {
    m_doc.SetModelUpdateHook(nullptr);
    m_doc.SetPortChangeHook(nullptr);
}

void CMainFrame::CreateMenuBar() {
    auto* bar = new wxMenuBar;
    for (const MenuDef& def : MainMenuBar()) bar->Append(BuildMenu(def), wxString::FromUTF8(def.title));
    SetMenuBar(bar);
    // The recent-file placeholder stays grey until there are recent files.
    bar->Enable(ID_FILE_MRU_FILE1, false);
}

// The caller owns the returned popup.
wxMenu* CMainFrame::BuildContextMenu() const { return BuildMenu(ContextMenu()); }

void CMainFrame::CreateToolBarAndImages() {
    m_wndToolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP, wxID_ANY);
    // The bitmap size matches the 16 x 15 images that ToolbarImage cuts.
    m_wndToolBar->SetToolBitmapSize(wxSize(16, 15));
    for (int command : ToolbarButtons()) {
        // An id of 0 in ToolbarButtons stands for a separator.
        if (command == 0) {
            m_wndToolBar->AddSeparator();
            continue;
        }
        const CommandPrompt prompt = PromptFor(command);
        m_wndToolBar->AddTool(command, wxString(), ToolbarImage(command), wxString::FromUTF8(prompt.tooltip),
                              wxITEM_NORMAL);
        // The tooltip shows on hover, and the long help (the prompt) goes to the status bar's
        // message pane.
        m_wndToolBar->SetToolLongHelp(command, wxString::FromUTF8(prompt.prompt));
    }
    // Realize must follow the last AddTool call for the buttons to be laid out.
    m_wndToolBar->Realize();
}

void CMainFrame::CreateStatusPanes() {
    // One pane for each indicator plus the message pane at index 0, which makes four panes.
    m_wndStatusBar = CreateStatusBar(static_cast<int>(kIndicators.size()) + 1);
    std::array<int, kIndicators.size() + 1> widths{};
    // A width of -1 makes pane 0 stretch over whatever the fixed panes leave.
    widths[0] = -1;
    wxClientDC dc(m_wndStatusBar);
    dc.SetFont(m_wndStatusBar->GetFont());
    for (size_t i = 0; i < kIndicators.size(); ++i) {
        // Each indicator pane is as wide as its sizer text in the status bar's font, plus a
        // 16-pixel margin.
        widths[i + 1] = dc.GetTextExtent(kPaneSizers[i]).x + 16;
    }
    m_wndStatusBar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    SetStatusBarPane(0);
    SetStatusText("Ready", 0);
    // The panes show the sizer texts until ApplyModelToFrame writes the real ones.
    for (size_t i = 0; i < kIndicators.size(); ++i) SetPaneText(kIndicators[i], kPaneSizers[i]);
}

// The pane is the indicator's position in kIndicators plus 1, because pane 0 holds messages; for
// example, ID_INDICATOR_MODEL gives 2.
int CMainFrame::PaneIndex(int indicator) const {
    for (size_t i = 0; i < kIndicators.size(); ++i) {
        if (kIndicators[i] == indicator) return static_cast<int>(i) + 1;
    }
    return -1;
}

wxString CMainFrame::PaneText(int indicator) const {
    const int pane = PaneIndex(indicator);
    // An unknown indicator gives an empty string.
    return pane < 0 ? wxString() : m_wndStatusBar->GetStatusText(pane);
}

void CMainFrame::SetPaneText(int indicator, const wxString& text) {
    const int pane = PaneIndex(indicator);
    // Text for an unknown indicator is dropped.
    if (pane >= 0) m_wndStatusBar->SetStatusText(text, pane);
}

// The document does its half of the update and then calls the model hook, which runs
// ApplyModelToFrame.
void CMainFrame::UpdateModel() { m_doc.UpdateModel(); }

void CMainFrame::ApplyModelToFrame() {
    ShowPort();
    SetPaneText(ID_INDICATOR_MODEL, wxString::FromUTF8(m_doc.ModelStatusText()));
    SetPaneText(ID_INDICATOR_FREQ, wxString::FromUTF8(m_doc.FrequencyStatusText()));
    wxMenuBar* bar = GetMenuBar();
    // After every model update the Selcall menu is enabled and the Radio Function and Tuner menus
    // are disabled, addressed by their top-level positions.
    bar->EnableTop(kMenuPosSelcall, true);
    bar->EnableTop(kMenuPosRadioFunction, false);
    bar->EnableTop(kMenuPosTuner, false);
}

void CMainFrame::AddFrameCommands() {
    for (const ModelCommand& model : ModelCommands()) {
        // The code is copied into each lambda, so every model entry keeps its own value.
        const uint32_t code = model.code;
        m_commands.Add(
            model.id, [this, code] { OnModel(code); }, {}, [this, code] { return m_doc.m_nModel == code; });
    }
    m_commands.Add(
        ID_PORT_COM1, [this] { OnPort(1); }, {}, [this] { return m_doc.m_nComPort == 1; });
    m_commands.Add(
        ID_PORT_COM2, [this] { OnPort(2); }, {}, [this] { return m_doc.m_nComPort == 2; });
    m_commands.Add(ID_SELCALL_DATA, [this] { OnSelcallData(); });
    m_commands.Add(ID_MENU_OPTIONS, [this] { OnMenuOptions(); });
    m_commands.Add(ID_HOME_PAGE, [this] { OnHomePage(); });
    const auto functions = RadioFunctionCommands();
    for (size_t i = 0; i < functions.size(); ++i) {
        // A radio function's number is its index in RadioFunctionCommands, so the first command
        // selects function 0.
        const int function = static_cast<int>(i);
        m_commands.Add(
            functions[i], [this, function] { OnRadioFunction(function); }, {},
            [this, function] { return m_doc.m_nRadioFunction == function; });
    }
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
    // Ids without an entry are skipped so other handlers in the chain can take them.
    if (!m_commands.Has(event.GetId())) {
        event.Skip();
        return;
    }
    m_commands.Run(event.GetId());
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    // The recent-file placeholder keeps the state the shell gives it.
    if (id == ID_FILE_MRU_FILE1 && !m_commands.Has(id)) return;
    if (!m_commands.Has(id)) {
        // A command without a handler is grey.
        if (IsMenuCommand(id)) {
            event.Enable(false);
        } else {
            event.Skip();
        }
        return;
    }
    event.Enable(m_commands.IsEnabled(id));
    // Only entries that report a check state set the check mark.
    if (std::optional<bool> checked = m_commands.IsChecked(id)) event.Check(*checked);
}

void CMainFrame::OnModel(uint32_t code) {
    // The code is stored before ApplyModel and UpdateModel run, because both read it from the
    // document.
    m_doc.m_nModel = code;
    m_doc.ApplyModel();
    UpdateModel();
}

// The port pane is refreshed through the document's port-change hook, not here.
void CMainFrame::OnPort(int port) { m_doc.SetComPort(port); }

void CMainFrame::ShowPort() { SetPaneText(ID_INDICATOR_PORT, wxString::FromUTF8(m_doc.PortStatusText())); }

void CMainFrame::OnSelcallData() {
    // Each grid of the sheet stores its rows as they are edited, so closing
    // the sheet in any way changes nothing.
    RunSelcallDataSheet(m_doc);
}

void CMainFrame::OnMenuOptions() { RunMenuOptions(m_doc); }

void CMainFrame::OnHomePage() { wxLaunchDefaultBrowser(kHomePageUrl); }

void CMainFrame::OnRadioFunction(int function) {
    m_doc.m_nRadioFunction = function;
    // The function is stored before ApplyRadioFunction, which reads it from the document.
    m_doc.ApplyRadioFunction();
}

void CMainFrame::OnContextMenu(wxContextMenuEvent& event) {
    // PopupMenu runs the menu before returning, so the unique_ptr can free it at the end of this
    // handler.
    std::unique_ptr<wxMenu> menu(BuildContextMenu());
    wxPoint position = event.GetPosition();
    // From the keyboard the request carries no position: open at the pointer.
    position = position == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(position);
    PopupMenu(menu.get(), position);
}

bool CMainFrame::HandleAccelerator(int modifiers, int key) {
    std::optional<int> command = FindAccelerator(modifiers, key);
    // Keys with no entry return false, so OnCharHook skips the event and the key travels on as
    // usual.
    if (!command) return false;
    if (IsDeadCommand(*command)) return true;
    // Only enabled commands run, as with a menu item.
    wxUpdateUIEvent update(*command);
    update.SetEventObject(this);
    ProcessWindowEvent(update);
    // If no handler set the enabled state, GetSetEnabled is false and the command runs.
    if (update.GetSetEnabled() && !update.GetEnabled()) return true;
    wxCommandEvent run(wxEVT_MENU, *command);
    run.SetEventObject(this);
    // The command is sent as a menu event, so it reaches OnCommand exactly as a menu click does.
    ProcessWindowEvent(run);
    return true;
}

void CMainFrame::OnCharHook(wxKeyEvent& event) {
    const int key = AcceleratorKey(event.GetKeyCode());
    // A taken key is not skipped, so the grid never sees it.
    if (key != 0 && HandleAccelerator(KeyModifiers(event), key)) return;
    event.Skip();
}
