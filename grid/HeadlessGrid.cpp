/*
 * A grid without a window for tests. It feeds a model through a column manager, as the real grid
 * does, and reads cell text from a kept callback. Simulated clicks and keys become selection
 * changes and control events, and repaints are counted instead of drawn. RegisterHeadlessGrid
 * makes it the control created for the grid's class name.
 */
#include "grid/HeadlessGrid.h"

#include "grid/GfxDefs.h"
#include "grid/GfxListSorter.h"
#include "platform/CustomControls.h"

namespace zorvex {

HeadlessGrid::HeadlessGrid() { m_model.SetSingleSelection(true); }

void HeadlessGrid::SetUp(const GridSetup& setup) {
    m_columns = setup.columns;
    m_layoutName = setup.layoutName;
    // The columns go in as the real grid puts them: through a column
    // manager, which also gives the header its sort flags.
    m_columnManager = std::make_unique<CGfxColumnManager>();
    // The columns are defined before the header is enabled and applied, and style and row height
    // follow, as the real grid sets them up.
    DefineColumns(*m_columnManager, m_columns);
    m_model.SetHasHeader(true);
    m_columnManager->ApplyColumns(m_model);
    m_model.ModifyStyle(0, setup.addStyle);
    if (setup.rowHeight > 0) m_model.SetRowHeight(setup.rowHeight);
}

void HeadlessGrid::SetCellText(CellText text) {
    KeepCellText(std::move(text));
    // Display positions are mapped to column ids, so text stays with a column after it is
    // reordered.
    m_model.SetGetCellTextCallback([this](int row, int position, intptr_t, std::string& out) {
        out = CellTextOf(row, m_model.GetColumnId(position));
    });
}

void HeadlessGrid::SetRows(int count) {
    m_model.DeleteAllItems();
    m_model.SetItemCount(count);
    for (int row = 0; row < count; ++row) m_model.InsertItemEx(row, row + 1);
    RedrawAll();
}

void HeadlessGrid::SelectRow(int row) {
    // A row out of range clears the selection instead.
    if (row < 0 || row >= GetItemCount()) {
        m_model.DeselectAll();
        return;
    }
    m_model.SelectOnly(row);
    m_model.EnsureVisible(row);
}

void HeadlessGrid::RedrawRow(int row) {
    // Only a counter is kept, and rows out of range are not counted.
    if (row >= 0 && row < GetItemCount()) ++m_repaints;
}

void HeadlessGrid::RedrawAll() { m_repaints += GetItemCount(); }

bool HeadlessGrid::UserClickRow(int row) {
    if (row < 0 || row >= GetItemCount()) return false;
    const int before = GetFirstSelected();
    SelectRow(row);
    // SelChange is sent only when the selection changes, so clicking the selected row sends
    // nothing.
    if (before != row) Notify(ControlEvent::SelChange);
    return true;
}

bool HeadlessGrid::UserDoubleClickRow(int row) {
    // A double click goes through the click first, so SelChange can come before DoubleClicked.
    if (!UserClickRow(row)) return false;
    Notify(ControlEvent::DoubleClicked);
    return true;
}

void HeadlessGrid::UserPressReturn() {
    if (WantsReturn()) Notify(ControlEvent::Return);
}

void HeadlessGrid::UserPressDelete() {
    if (!IgnoresKeys()) Notify(ControlEvent::DeleteKey);
}

void HeadlessGrid::UserPressKey(int virtualKey) {
    if (IgnoresKeys()) return;
    // Delete goes to its own event and never reaches navigation.
    if (virtualKey == kKeyDelete) return UserPressDelete();
    const int before = GetFirstSelected();
    m_model.OnNavigationKey(virtualKey);
    if (GetFirstSelected() != before) Notify(ControlEvent::SelChange);
}

bool HeadlessGrid::UserClickHeader(int position) {
    // A header click that does not sort returns false without a redraw.
    if (!SortOnColumnClick(m_model, m_columnManager.get(), position)) return false;
    RedrawAll();
    return true;
}

void RegisterHeadlessGrid() {
    RegisterCustomControl(kGridControlClass, [](const ControlTemplate&) { return std::make_unique<HeadlessGrid>(); });
}

}  // namespace zorvex
