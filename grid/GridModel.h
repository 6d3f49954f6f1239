// Everything CGfxListCtrl knows that does not need a display: rows with their
// item data, states and stored texts, columns by position with their ids,
// the current column, the style word and masks, geometry (row rectangles,
// hit tests, cell rectangles, scrolling), the key and click decisions and
// the clipboard text. The window (grid/wx/GfxListCtrl.h) paints this model
// and forwards input to it; tests drive it directly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "grid/GfxCellInfo.h"
#include "grid/GfxDefs.h"
#include "grid/GridTypes.h"
#include "grid/HeaderModel.h"

namespace zorvex {

// Text of one cell: (row, column position, item data, text to fill).
using CellTextFn = std::function<void(int, int, intptr_t, std::string&)>;

class GridModel {
public:
    GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // ---- Rows --------------------------------------------------------------
    // Reserves room for `count` rows; rows themselves come from InsertItemEx.
    void SetItemCount(int count);
    // Inserts a row with callback text and item data `data` at `row` (beyond
    // the last row: appended). Returns the new row's index, -1 for row < 0.
    int InsertItemEx(int row, intptr_t data);
    bool DeleteItemEx(int row, intptr_t data);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    intptr_t GetItemData(int row) const;
    unsigned GetItemState(int row, unsigned mask) const;
    void SetItemState(int row, unsigned state, unsigned mask);
    // First row at or after `start` + 1 whose state has all bits of `state`
    // (start -1 searches from row 0); -1 when none.
    int GetNextItem(int start, unsigned state) const;
    int GetFirstSelected() const { return GetNextItem(-1, LVIS_SELECTED); }
    int GetFocusedRow() const { return GetNextItem(-1, LVIS_FOCUSED); }
    int GetSelectedCount() const;
    // Clears the selected and focused states of every selected row.
    void DeselectAll();
    // Makes `row` the only selected row and the focused one.
    void SelectOnly(int row);

    // Stored cell text instead of the owner's (by column position).
    void SetCellText(int row, int position, intptr_t data, const std::string& text);
    void ResetCellText(int row, int position, intptr_t data);
    void SetCellImage(int row, int position, int image);
    // The cell's text: the owner's text callback when set; else stored text;
    // else the display-information notification. `data` NULL: the row's own.
    void GetCellText(int row, int position, std::string& text, const intptr_t* data = nullptr) const;
    std::string CellText(int row, int position) const;

    // ---- Columns -----------------------------------------------------------
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The column id at a display position; -1 when there is no such column.
    int GetColumnId(int position) const;
    // Display position of the column with `id`, or -1.
    int FindColumnPosition(int id) const;
    const GridColumn& GetColumn(int position) const { return m_columns.at(position); }
    const std::vector<GridColumn>& Columns() const { return m_columns; }
    int InsertColumn(int position, const GridColumn& column);
    bool DeleteColumn(int position);
    void DeleteAllColumns();
    int GetColumnWidth(int position) const;
    bool SetColumnWidth(int position, int width);
    void AddColumnFormat(int position, int bits);
    // Header item shows image `image` (text "<image>_").
    void SetColumnImage(int position, int image);
    int TotalColumnWidth() const;

    // Moves the column at *drag before *drop; column 0 stays first. Both
    // indices may be changed as the header expects (see HeaderModel).
    void OnHeaderDrop(int* drag, int* drop);
    // Ends a header drag: moves the column when due, and keeps the sort mark
    // on the column it was on.
    bool FinishHeaderDrag();

    // ---- Geometry and scrolling -------------------------------------------
    int ItemHeight() const { return m_nRowHeight + m_nPreviewHeight; }
    // Rows that fit wholly below the header (at least 1).
    int RowsPerPage() const;
    int TopIndex() const { return m_nTopIndex; }
    int ScrollX() const { return m_nScrollX; }
    // The row's whole rectangle, in client coordinates.
    GridRect GetItemRect(int row) const;
    // Row under (x, y), or -1; *position receives the column position.
    int SubItemHitTest(int x, int y, int* position) const;
    // Cell rectangle; false (rect untouched) for a missing or narrow column.
    bool GetCellRect(int row, int position, GridRect& rect) const;
    bool EnsureColumnVisible(int position);
    // Scrolls so that `row` is wholly visible.
    void EnsureVisible(int row);
    void SetTopIndex(int top);
    void SetScrollX(int x);
    void ScrollRows(int delta) { SetTopIndex(m_nTopIndex + delta); }
    int MaxTopIndex() const;
    int MaxScrollX() const;
    void SetClientSize(int width, int height);

    struct ScrollBarRule {
        bool vertEnabled = false;
        bool horzEnabled = false;
    };
    ScrollBarRule ScrollBars() const;

    // ---- Input decisions ----------------------------------------------------
    // Left or Right on the current column; returns the handler's answer
    // (true: handled).
    bool OnKeyLeftRight(int key);
    // Up, Down, Page Up, Page Down, Home, End: move focus and selection and
    // keep the row visible. False for other keys.
    bool OnNavigationKey(int key);

    enum class Editor { None, Edit, DropList, DropDown };
    // The editor a cell's column asks for.
    Editor EditorForPosition(int position) const;

    struct ClickResult {
        int row = -1;
        int position = -1;
        Editor startEditor = Editor::None;  // second click on the focused row
    };
    // A left click at (x, y); `toggle` (Ctrl) adds or removes the row from a
    // multiple selection. A second click is judged by the state before it.
    ClickResult OnClick(int x, int y, bool toggle);

    struct EnterResult {
        bool consumed = false;
        Editor startEditor = Editor::None;
        int row = -1;
        int position = -1;
        bool sendDoubleClick = false;
    };
    EnterResult DecideEnter() const;

    // Text a clipboard copy takes: the selected rows, or rows 0 to 9.
    std::string ClipboardText(bool selectedOnly) const;

    // Whether the cell text at a column position is an image index
    // (GFXLS_IMAGECOLUMNS and a GFXCOL_IMAGE column).
    bool IsImageColumn(int position) const;

    // ---- Cell information ----------------------------------------------------
    bool SendCellInfo(CGfxCellInfo* info) const;
    bool NeedCellInfo(int position) const;
    int CtrlId() const { return m_nCtrlId; }

    // ---- Invalidation (consumed by the window) -------------------------------
    void InvalidateAll() { m_bInvalidAll = true; }
    void InvalidateCell(int row, int position);
    void InvalidateRow(int row);
    bool TakeInvalidation(std::vector<GridRect>& rects);

    // ---- State (the system's own members) --------------------------------------
    uint32_t m_dwGfxStyle = GFXLS_DEFAULT;
    uint32_t m_dwDropListMask = 0;
    uint32_t m_dwDropDownMask = 0;
    uint32_t m_dwEditMask = 0;
    uint32_t m_dwNumericMask = 0;
    uint32_t m_dwValueMask = 0;
    uint32_t m_dwImageMask = 0;
    uint32_t m_dwCellInfoMask = 0;
    int m_nCtrlId = -1;
    int m_nCurColumn = -1;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nHeaderHeight = 0;
    int m_nRowHeight = 17;
    int m_nPreviewHeight = 0;
    int m_nCategoryRowHeight = 16;
    int m_nSortColumn = -1;
    bool m_bHasHeader = false;     // the header window exists
    bool m_bHasFocus = false;
    bool m_bSingleSel = false;
    bool m_bShowSelAlways = false;

    GFXCELLINFOFN m_pfnCellInfo;     // owner's callback
    GFXCELLINFOFN m_cellInfoMessage; // without one: the private message
    CellTextFn m_pfnGetCellText;     // owner's text callback (optional)
    CellTextFn m_dispInfo;           // display-information notification

private:
    struct Row {
        intptr_t data = 0;
        unsigned state = 0;
        std::map<int, std::string> texts;  // stored texts by column id
    };
    bool ValidRow(int row) const { return row >= 0 && row < GetItemCount(); }
    void SetRowStates(int row, unsigned state, unsigned mask);
    void RepaintCurrentCells(int oldPosition);

    std::vector<Row> m_rows;
    std::vector<GridColumn> m_columns;
    int m_nTopIndex = 0;
    int m_nScrollX = 0;
    bool m_bInvalidAll = false;
    std::vector<GridRect> m_invalid;

public:
    // The header's state; it shows m_columns, so it is declared after them.
    HeaderModel m_header;
};

}  // namespace zorvex
