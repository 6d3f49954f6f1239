// What every table grid of a dialog does with its rows: Enter acts as a
// double click, a double click edits the selected row's record in the row
// editor and stores it on OK, and Delete resets the selected record to its
// defaults. After an OK or a reset the document is marked modified, whether
// or not the record changed, and the grid repaints from the table. A grid
// class says how its editor ended, never whether the record changed, so no
// grid can mark by a rule of its own.
//
// A grid class derives from TableGrid and gives the record's editor and its
// reset; its host page attaches it to the grid control of its template:
//
//     class CRdxSignalDecodeCtrl : public zorvex::TableGrid {
//     protected:
//         bool EditRecord(int record) override;   // copy in, DoModal, copy back on IDOK
//         bool ResetRecord(int record) override;  // the record's defaults; true
//     };
//     // in the page's constructor:  m_list.Attach(*this, kIdDecodeGrid);
//
// A grid outside a dialog (the channel view's) attaches to its GridControl
// directly: m_list.Attach(grid).
#pragma once

#include "grid/GridControl.h"

class CDialog;
class CZorvexDoc;

namespace zorvex {

// How a row editor ended.
enum class EditorEnd { Cancelled, Ok };

class TableGrid {
public:
    virtual ~TableGrid() = default;

    // Binds double click, Enter and Delete of grid control `id` of `host`.
    void Attach(CDialog& host, int id);
    // Takes the notifications of a grid that is no dialog control.
    void Attach(GridControl& grid);
    // The grid control while its dialog is open, else nullptr.
    GridControl* Grid() const;

    // The handlers Attach binds.
    void OnDoubleClick();
    void OnReturn();
    void OnDelete();

    // The record of the selected row (item data - 1), -1 when none or out of
    // the table.
    int SelectedRecord() const;

    CZorvexDoc* m_pDoc = nullptr;

protected:
    // Number of records of the table (rows beyond it select nothing).
    virtual int RecordCount() const = 0;
    // Runs the row editor on a copy of `record` and, when it ends with OK,
    // stores the editor's values under the table's rules.
    virtual EditorEnd EditRecord(int record) = 0;
    // Delete: resets `record` to the record's defaults.
    virtual void ResetRecord(int record) = 0;
    // Whether Delete resets the row (it does on every grid but the menu and
    // tune grids, where Delete changes and marks nothing).
    virtual bool DeleteResets() const { return true; }
    // Whether Enter edits the row (it does on every grid but the tune grid).
    virtual bool EnterEdits() const { return true; }

public:
    // Whether the grid's own keys (arrows, pages, Delete) act; the tune grid
    // swallows them. Its host applies it to the grid control.
    virtual bool KeysAct() const { return true; }

private:
    // Repaints the grid after a row was edited or reset.
    void RedrawTable();

    CDialog* m_host = nullptr;
    int m_id = -1;
    GridControl* m_grid = nullptr;
};

}  // namespace zorvex
