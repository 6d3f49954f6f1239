// The grid control of headless dialogs: the grid model without a window.
// Tests act on it as the user would through the User* operations, which raise
// the same notifications as the real grid.
#pragma once

#include <memory>

#include "grid/GfxColumnManager.h"
#include "grid/GridControl.h"
#include "grid/GridModel.h"

namespace zorvex {

class HeadlessGrid : public GridControl {
public:
    HeadlessGrid();

    void SetUp(const GridSetup& setup) override;
    void SetCellText(CellText text) override;
    void SetRows(int count) override;
    int GetItemCount() const override { return m_model.GetItemCount(); }
    std::intptr_t GetItemData(int row) const override { return m_model.GetItemData(row); }
    int GetFirstSelected() const override { return m_model.GetFirstSelected(); }
    void SelectRow(int row) override;
    void RedrawRow(int row) override;
    void RedrawAll() override;

    // What the user does. Each is false, doing nothing, for a missing row.
    bool UserClickRow(int row);
    bool UserDoubleClickRow(int row);
    // Enter and Delete with the grid focused (Enter reaches the grid only
    // when it takes it).
    void UserPressReturn();
    void UserPressDelete();
    // Any other key of the grid (a virtual key: arrows, Page Up / Down,
    // Home, End) with the grid focused.
    void UserPressKey(int virtualKey);
    // A click on the header item at display `position`: sorts the rows by
    // that column where the grid and the column allow it.
    bool UserClickHeader(int position);

    const GridModel& Model() const { return m_model; }
    // Columns as set up, in display order.
    const std::vector<GridColumnSpec>& Columns() const { return m_columns; }
    const std::string& LayoutName() const { return m_layoutName; }
    // How often rows were repainted (RedrawRow counts 1, RedrawAll counts
    // every row).
    int Repaints() const { return m_repaints; }

private:
    GridModel m_model;
    std::vector<GridColumnSpec> m_columns;
    std::unique_ptr<CGfxColumnManager> m_columnManager;
    std::string m_layoutName;
    int m_repaints = 0;
};

// Registers HeadlessGrid for grid controls in headless dialogs; idempotent.
void RegisterHeadlessGrid();

}  // namespace zorvex
