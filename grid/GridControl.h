// A grid as a control of a dialog, like a list box: a dialog template row
// Custom(id, zorvex::kGridControlClass, ...) becomes a GridControl that the
// logic reaches with GetDlgItem(id)->As<zorvex::GridControl>(). Two
// implementations: HeadlessGrid (grid/HeadlessGrid.h) on the grid model for
// tests, and the real CGfxListCtrl window (grid/wx/WxGridControl.h).
//
// The grid raises its notifications into the dialog's handler map:
// DoubleClicked (a double click on a row), Return (Enter, see WantsReturn),
// DeleteKey (Delete) and SelChange (another row became selected).
//
//     bool OnInitDialog() override {
//         CPropertyPage::OnInitDialog();
//         zorvex::GridControl* grid = GetDlgItem(1127)->As<zorvex::GridControl>();
//         grid->SetUp({zorvex::ColumnSpecs<CSignalDecodeData>(kDecodeColumns), "Signal decoder "});
//         grid->SetCellText([this](int row, int id) { return DecodeCellText(row, id); });
//         grid->SetRows(CZorvexDoc::kSignalDecodeCount);
//         return true;
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/ColumnTable.h"
#include "platform/DialogControls.h"
#include "resources/GridClass.h"

namespace zorvex {

class Profile;

// What a host sets a grid up with, in the system's set-up order: columns,
// the saved layout by its profile name, the grid style bits, the row height.
struct GridSetup {
    std::vector<GridColumnSpec> columns;
    std::string layoutName;  // "GfxLists\<name>" in the profile; "" for none
    uint32_t addStyle = 0;   // GFXLS_* bits switched on
    int rowHeight = 0;       // 0: the grid's default
};

class GridControl : public CustomWindow {
public:
    // Text of a cell: (row, column id).
    using CellText = std::function<std::string(int row, int columnId)>;

    virtual void SetUp(const GridSetup& setup) = 0;
    virtual void SetCellText(CellText text) = 0;
    // Replaces the rows with `count` rows, row r carrying item data r + 1,
    // in one batch.
    virtual void SetRows(int count) = 0;
    virtual int GetItemCount() const = 0;
    virtual std::intptr_t GetItemData(int row) const = 0;
    // The first selected row, -1 when none.
    virtual int GetFirstSelected() const = 0;
    // Makes `row` the only selected and the focused row (-1: none) and
    // scrolls it into view.
    virtual void SelectRow(int row) = 0;
    // Repaints one row, or every row, from the cell texts.
    virtual void RedrawRow(int row) = 0;
    virtual void RedrawAll() = 0;
    // The text a cell shows (column by id); empty for a missing row or
    // without a text function.
    std::string GetCellTextOf(int row, int columnId) const;
    // Whether Enter is the grid's (a Return notification) or the dialog's.
    void SetTakesReturn(bool takes) { m_takesReturn = takes; }
    bool WantsReturn() const override { return m_takesReturn; }
    // A grid that ignores its keys (arrows, Page Up / Down, Home, End,
    // Delete) keeps its selection where the mouse put it; Enter and Tab
    // still work as set.
    void SetIgnoresKeys(bool ignores) { m_ignoresKeys = ignores; }
    bool IgnoresKeys() const { return m_ignoresKeys; }

    // The record a row shows: its item data - 1, or -1 without a valid row.
    int RecordOfRow(int row) const;
    // The record of the first selected row, or -1.
    int SelectedRecord() const { return RecordOfRow(GetFirstSelected()); }

protected:
    // Keeps the text function SetCellText was given; the rows' painting and
    // GetCellTextOf read cells through CellTextOf.
    void KeepCellText(CellText text) { m_text = std::move(text); }
    std::string CellTextOf(int row, int columnId) const { return m_text ? m_text(row, columnId) : std::string(); }

private:
    CellText m_text;
    bool m_takesReturn = true;
    bool m_ignoresKeys = false;
};

// The profile from which grids read their saved column layouts (null: none);
// the program sets it once at start-up.
void SetGridLayoutProfile(const Profile* profile);
const Profile* GridLayoutProfile();

}  // namespace zorvex
