/*
 * Adapts CGfxListCtrl to the GridControl interface for dialog grids, with a single selection that
 * stays visible. Columns are defined from a setup with font-scaled widths, rows are inserted by
 * count, and cell text comes from a callback. Selection changes are found by comparing the first
 * selected row with m_lastSelected after mouse-up, key presses and double clicks, and a difference
 * is reported as SelChange. RegisterWxGridControl lets the dialog builder create the control.
 */
#include "grid/wx/WxGridControl.h"

#include <algorithm>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GridText.h"
#include "platform/Profile.h"
#include "platform/wx/WxControls.h"

namespace zorvex {

WxGridControl::WxGridControl(wxWindow* parent, const wxRect& rect, wxWindowID id)
    : CGfxListCtrl(parent, id, rect.GetPosition(), rect.GetSize()) {
    SetSingleSelection(true);
    SetShowSelAlways(true);
    // On mouse-up a click's selection has settled; Skip keeps the default processing.
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        OnSelectionMaybeChanged();
        event.Skip();
    });
}

void WxGridControl::SetUp(const GridSetup& setup) {
    CGfxColumnManager* columns = CreateColumnManager();
    // The table's widths follow the font; a layout saved in the profile is
    // the user's and stays as it was.
    std::vector<GridColumnSpec> scaled = setup.columns;
    const double scale = ColumnWidthScale(*this);
    // Widths round to the nearest pixel: 100 at scale 1.25 becomes 125.
    for (GridColumnSpec& column : scaled) column.width = static_cast<int>(column.width * scale + 0.5);
    DefineColumns(*columns, scaled);
    // The profile layout is read after the scaled defaults, so a saved layout overrides them.
    if (const Profile* profile = GridLayoutProfile(); profile && !setup.layoutName.empty()) {
        columns->ReadFromProfile(*profile, setup.layoutName);
    }
    SubclassHeader();
    ModifyExStyle(0, setup.addStyle);
    ApplyColumns();
    if (setup.rowHeight > 0) SetRowHeight(setup.rowHeight);
}

void WxGridControl::SetCellText(CellText text) {
    KeepCellText(std::move(text));
    SetGetCellTextCallback(
        [this](int row, int position, intptr_t, std::string& out) { out = CellTextOf(row, GetColumnId(position)); });
    RefreshIfCreated();
}

void WxGridControl::SetRows(int count) {
    // Freeze and Thaw around the rebuild avoid a repaint per inserted row.
    Freeze();
    DeleteAllItems();
    SetItemCount(count);
    for (int row = 0; row < count; ++row) InsertItemEx(row, row + 1);
    Thaw();
    // The tracked selection is reset without raising SelChange.
    m_lastSelected = GetFirstSelected();
    RefreshIfCreated();
}

void WxGridControl::SelectRow(int row) {
    // A row out of range, -1 included, clears the selection.
    if (row < 0 || row >= GetItemCount()) {
        DeselectAll();
    } else {
        GetModel().SelectOnly(row);
        EnsureVisible(row);
        SyncWithModel();
    }
    // Updating m_lastSelected here means a selection made in code raises no SelChange.
    m_lastSelected = GetFirstSelected();
}

void WxGridControl::RedrawRow(int row) {
    GetModel().InvalidateRow(row);
    SyncWithModel();
}

void WxGridControl::RedrawAll() { RefreshIfCreated(); }

bool WxGridControl::PreTranslateMessage(wxKeyEvent& event) {
    // Return reaches Notify only when the control wants it; every other key goes to the base
    // class.
    if (VirtualKeyFromWx(event.GetKeyCode()) != kKeyReturn || !WantsReturn()) {
        return CGfxListCtrl::PreTranslateMessage(event);
    }
    Notify(ControlEvent::Return);
    return true;
}

void WxGridControl::OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    if (IgnoresKeys()) return;
    // The Delete notice comes before the base class handles the key, and the selection check after
    // it.
    if (static_cast<int>(nChar) == kKeyDelete) Notify(ControlEvent::DeleteKey);
    CGfxListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    OnSelectionMaybeChanged();
}

void WxGridControl::OnLButtonDblClk(unsigned nFlags, const wxPoint& point) {
    OnSelectionMaybeChanged();
    // DoubleClicked is sent only when a row is selected, and before the base handler runs.
    if (GetFirstSelected() >= 0) Notify(ControlEvent::DoubleClicked);
    CGfxListCtrl::OnLButtonDblClk(nFlags, point);
}

void WxGridControl::OnSelectionMaybeChanged() {
    const int selected = GetFirstSelected();
    if (selected == m_lastSelected) return;
    m_lastSelected = selected;
    Notify(ControlEvent::SelChange);
}

// For example, if "301.01250" measures 80 pixels, the scale is (80+12)/70 ≈ 1.31. A measure of 58
// pixels or less gives 1.
double ColumnWidthScale(const wxWindow& grid) { return std::max(1.0, (grid.GetTextExtent("301.01250").x + 12) / 70.0); }

void RegisterWxGridControl() {
    WxControls::RegisterCustom(kGridControlClass, [](wxWindow* parent, const wxRect& rect, const ControlTemplate&) {
        auto* grid = new WxGridControl(parent, rect);
        // The same object serves as both parts of CustomParts.
        return WxControls::CustomParts{grid, grid};
    });
}

}  // namespace zorvex
