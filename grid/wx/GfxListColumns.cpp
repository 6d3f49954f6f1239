// CGfxListCtrl's column commands (the customise and format dialogs, the
// header's menu) and its record-set binding.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "grid/GfxColumnDialogs.h"
#include "grid/GfxToolbar.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GfxPopupMenu.h"
#include "grid/wx/GridText.h"
#include "platform/DialogMessageBox.h"

namespace {

// Pairs a command id with the text it shows in the header's right-click menu.
struct HeaderMenuItem {
    int id;
    const char* text;
};
// Appended in this order to the header menu, ahead of the toolbar's commands, which AddToolBar
// adds after them.
constexpr HeaderMenuItem kHeaderMenu[] = {
    {ID_GFX_CUSTOMIZE_COLUMNS, "Customize columns"},
    {ID_GFX_FORMAT_COLUMN, "Format column"},
};

}  // namespace

// Sent to the notify window with every collected record-set error joined by newlines; when no
// window handles it, the text goes to a message box instead.
wxDEFINE_EVENT(GFX_EVT_RECORDSET_ERROR, wxCommandEvent);

// ---- Column dialogs ---------------------------------------------------------------

void CGfxListCtrl::OnCustomizeColumns(wxCommandEvent&) {
    // The model's current columns are read back into the manager first, so the dialog starts from
    // what the list shows now, including any widths or order the user changed; ApplyColumns pushes
    // the dialog's result back to the model only when the dialog ends with OK.
    if (!ColumnCommandsEnabled()) return;
    ReadBackColumns();
    CGfxCustomizeColumnDlg dlg;
    dlg.m_pColumnManager = m_pColumnManager.get();
    if (dlg.DoModal() == IDOK) ApplyColumns();
}

void CGfxListCtrl::OnFormatColumn(wxCommandEvent&) {
    if (!ColumnCommandsEnabled()) return;
    // Same read-back-then-apply order as the customise dialog, so the dialog edits the columns as
    // shown.
    ReadBackColumns();
    CGfxFormatColumnDlg dlg;
    dlg.m_pColumnManager = m_pColumnManager.get();
    // Characters are counted in the dialogs' font.
    dlg.m_pfnTextWidth = [this](std::string_view text) {
        // Each measurement opens a client DC on the list, so the list's window must exist while
        // the dialog runs; the result is the text's width in pixels.
        wxClientDC dc(this);
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        return dc.GetTextExtent(zorvex::TextToWx(text)).x;
    };
    if (dlg.DoModal() == IDOK) ApplyColumns();
}

// Both column commands share this rule, so their menu items and toolbar buttons enable and disable
// together.
void CGfxListCtrl::OnUpdateColumnCommand(wxUpdateUIEvent& event) { event.Enable(ColumnCommandsEnabled()); }

void CGfxListCtrl::EnableHeaderMenu(bool enable) {
    // Returns when there is no header or the state already matches, which keeps Bind and Unbind
    // paired; a second Bind would run the menu twice for one click.
    if (!m_wndHeader || enable == m_bHeaderMenu) return;
    m_bHeaderMenu = enable;
    if (enable) {
        m_wndHeader->Bind(wxEVT_RIGHT_UP, &CGfxListCtrl::OnHeaderRightUp, this);
    } else {
        m_wndHeader->Unbind(wxEVT_RIGHT_UP, &CGfxListCtrl::OnHeaderRightUp, this);
    }
}

void CGfxListCtrl::OnHeaderRightUp(wxMouseEvent& event) {
    // A fresh menu is built for every right-button release. RemapMenu and EnableMenuItems run only
    // after the toolbar's commands are added, so every item, including those from the toolbar,
    // gets its enabled state from this list.
    CGfxPopupMenu menu;
    menu.CreatePopupMenu();
    for (const HeaderMenuItem& item : kHeaderMenu) menu.Menu().AppendMenu(0, item.id, item.text);
    menu.AddToolBar(zorvex::IDR_GFX_TOOLBAR);
    menu.RemapMenu(&menu.Menu());
    menu.EnableMenuItems(&menu.Menu(), this);
    // The mouse position is in header client coordinates; the popup needs screen coordinates.
    const wxPoint at = m_wndHeader->ClientToScreen(event.GetPosition());
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

// ---- Record-set binding --------------------------------------------------------------

bool CGfxListCtrl::SetRecordset(CRecordset* recordset) {
    // The trace and error hooks are installed before the binding runs, so failures during the bind
    // itself already reach ReportRecordsetError.
    m_binding.SetTrace([](const std::string& line) { wxLogTrace("gfxlist", "%s", zorvex::TextToWx(line)); });
    m_binding.SetErrorReport([this](const std::string& error) { ReportRecordsetError(error); });
    const bool done = m_binding.SetRecordset(recordset);
    // Every cached cell is invalidated because the rows now come from another source;
    // SyncWithModel turns that into a repaint.
    m_model.InvalidateAll();
    SyncWithModel();
    return done;
}

bool CGfxListCtrl::InitColumnsFromRecordset() {
    const bool done = m_binding.InitColumnsFromRecordset();
    SyncWithModel();
    return done;
}

bool CGfxListCtrl::LoadRecordset() {
    const bool done = m_binding.LoadRecordset();
    SyncWithModel();
    // A load changes the row count, so the scrollbars are recomputed explicitly after the repaint
    // is queued.
    UpdateScrollBars();
    return done;
}

bool CGfxListCtrl::SetColumnLookup(int field, CRecordset* lookup, int key, int display) {
    const bool done = m_binding.SetColumnLookup(field, lookup, key, display);
    // A lookup changes the text shown in a whole column, so the whole model is invalidated rather
    // than a single cell.
    m_model.InvalidateAll();
    SyncWithModel();
    return done;
}

bool CGfxListCtrl::SetColumnLookupByName(const std::string& field, CRecordset* lookup, const std::string& key,
                                         const std::string& display) {
    const bool done = m_binding.SetColumnLookupByName(field, lookup, key, display);
    m_model.InvalidateAll();
    SyncWithModel();
    return done;
}

// Failures come in the middle of an edit's end or a sort, and an edit of
// every selected row may fail once for each: the reasons are collected and
// reach the owner, each once, when the list is idle again.
void CGfxListCtrl::ReportRecordsetError(const std::string& error) {
    // Duplicates are dropped: five selected rows that all fail with the same reason leave a single
    // line.
    if (std::find(m_recordsetErrors.begin(), m_recordsetErrors.end(), error) != m_recordsetErrors.end()) return;
    m_recordsetErrors.push_back(error);
    // Only the first error of a batch schedules the send; later ones join the vector before the
    // idle call runs.
    if (m_recordsetErrors.size() == 1) CallAfter(&CGfxListCtrl::SendRecordsetErrors);
}

void CGfxListCtrl::SendRecordsetErrors() {
    std::string text;
    for (const std::string& error : m_recordsetErrors) text += (text.empty() ? "" : "\n") + error;
    // The vector is cleared before the event goes out, so an error reported while the owner
    // handles it starts a new batch with its own idle call.
    m_recordsetErrors.clear();
    if (text.empty()) return;
    wxCommandEvent event(GFX_EVT_RECORDSET_ERROR, GetCtrlId());
    event.SetEventObject(this);
    event.SetString(zorvex::TextToWx(text));
    wxWindow* target = NotifyWindow();
    // Falls back to a message box when there is no notify window or no handler processes the
    // event.
    if (!target || !target->GetEventHandler()->ProcessEvent(event)) AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
