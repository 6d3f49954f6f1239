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

class GridModel;

// Rows grouped under header rows (category mode, grid/GfxCategoryManager.h).
// While the list has one, its row operations by item data (insert, delete,
// set or reset a cell's text) go to it, and it changes the rows with the
// list's plain row operations (InsertRow, DeleteRow, SetRowText).
class RowGrouping {
public:
    virtual ~RowGrouping() = default;
    // Whether `data` is the item data of a header row.
    virtual bool IsHeaderData(intptr_t data) const = 0;
    // A new row with `data`: the index of the row shown for it, or -1.
    virtual int InsertItem(GridModel& list, intptr_t data) = 0;
    // Removes every row with `data`; false for a header's data or unknown data.
    virtual bool DeleteItem(GridModel& list, intptr_t data) = 0;
    // The cell of column `id` of every row with `data` gets `text`, or the
    // owner's text again (`text` nullptr).
    virtual void SetItemText(GridModel& list, int id, intptr_t data, const std::string* text) = 0;
    // Takes the rows out of their groups, lets `reorder` rearrange the plain
    // rows, and groups them again; selected rows stay selected.
    virtual void Regroup(GridModel& list, const std::function<void()>& reorder) = 0;
};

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
    // In category mode the grouping places the row (the result: the row
    // shown for it, or -1).
    int InsertItemEx(int row, intptr_t data);
    // Deletes `row`; in category mode every row with `data` instead, and
    // nothing for a header row's data.
    bool DeleteItemEx(int row, intptr_t data);
    void DeleteAllItems();
    // The plain row operations, the same in every mode.
    int InsertRow(int row, intptr_t data);
    bool DeleteRow(int row);
    // Stores `text` (nullptr: removes the stored text) for column `id`.
    void SetRowText(int row, int id, const std::string* text);
    // The row's stored texts by column id.
    const std::map<int, std::string>& RowTexts(int row) const;
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    intptr_t GetItemData(int row) const;
    unsigned GetItemState(int row, unsigned mask) const;
    void SetItemState(int row, unsigned state, unsigned mask);
    // The row's image in the small image list (0 for a new row).
    int GetItemImage(int row) const;
    void SetItemImage(int row, int image);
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

    // Stored cell text instead of the owner's (by column position). In
    // category mode on every row with `data`, never on a header row.
    void SetCellText(int row, int position, intptr_t data, const std::string& text);
    void ResetCellText(int row, int position, intptr_t data);
    void SetCellImage(int row, int position, int image);
    // The cell's text: the owner's text callback when set; else stored text;
    // else the display-information notification. `data` NULL: the row's own.
    // A header row's cells show their stored text only: the owner is never
    // asked about a header row.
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
    // Every row is the category row height in category mode.
    int ItemHeight() const { return IsCategoryMode() ? m_nCategoryRowHeight : m_nRowHeight + m_nPreviewHeight; }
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

    // The scroll bars: enabled (the GFXLS_SCROLLBARS rule) and on screen.
    // With GFXLS_SCROLLBARS a bar is on screen while it is enabled, greyed
    // when there is nothing to scroll; without it only while there is
    // something to scroll.
    struct ScrollBarRule {
        bool vertEnabled = false;
        bool horzEnabled = false;
        bool vertShown = false;
        bool horzShown = false;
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

    // ---- Row stepping ----------------------------------------------------------
    // Select a row (selected and focused, other rows untouched) and scroll it
    // wholly into view: row 0, the last row, or the row after / before the
    // first selected row. Nothing when there is no such row.
    void SelectFirstRow();
    void SelectLastRow();
    void SelectNextRow();
    void SelectPrevRow();
    bool CanSelectPrevRow() const;
    bool CanSelectNextRow() const;
    // The list's extended style word (kept for owners; it changes no drawing).
    uint32_t GetListExStyle() const { return m_dwListExStyle; }
    void ModifyListExStyle(uint32_t remove, uint32_t add);

    // ---- Sorting ----------------------------------------------------------------
    // Puts the rows in a new order: row i becomes the row that was at
    // order[i]. Item data, states and stored texts go with their rows.
    // False (nothing changed) unless `order` is a permutation of the rows.
    bool ReorderRows(const std::vector<int>& order);

    // ---- List tip ---------------------------------------------------------------
    // The cell under (x, y) for the tip: the rows of the page, less their
    // preview strips; the cell is cut at the client area's right edge.
    struct CellHit {
        int row = -1;
        int position = -1;
        GridRect cell;
    };
    CellHit HitTestCell(int x, int y) const;
    struct TipRequest {
        bool show = false;
        GridRect cell;  // list client coordinates, top raised by 1
        std::string text;
        int offset = 0;  // for CGfxListTip::Show
    };
    // What a mouse move at (x, y) asks of the tip: only with GFXLS_LISTTIP,
    // no button or modifier down (`flags` 0), a created tip and the focus on
    // the list, over a cell that is not an image column (in category mode
    // neither column 0 nor a header row).
    TipRequest DecideListTip(int x, int y, unsigned flags, bool tipCreated, bool hasFocus) const;

    // Text a clipboard copy takes: the selected rows, or rows 0 to 9.
    std::string ClipboardText(bool selectedOnly) const;

    // Whether the cell text at a column position is an image index
    // (GFXLS_IMAGECOLUMNS and a GFXCOL_IMAGE column).
    bool IsImageColumn(int position) const;

    // ---- Cell information ----------------------------------------------------
    bool SendCellInfo(CGfxCellInfo* info) const;
    bool NeedCellInfo(int position) const;
    int CtrlId() const { return m_nCtrlId; }
    void SetCtrlId(int id) { m_nCtrlId = id; }
    // The owner's cell-information callback; without one, `message` (the
    // list's private message) is asked.
    void SetCellInfoCallback(GFXCELLINFOFN callback);
    void SetCellInfoMessage(GFXCELLINFOFN message);
    // The owner's text callback (optional) and the display-information
    // notification that callback texts come from without it.
    void SetGetCellTextCallback(CellTextFn callback);
    void SetDispInfo(CellTextFn dispInfo);
    bool HasGetCellTextCallback() const { return static_cast<bool>(m_pfnGetCellText); }

    // ---- Style, masks and settings ----------------------------------------------
    // Each setter records what it changes on screen (TakeInvalidation).
    uint32_t GetStyle() const { return m_dwGfxStyle; }
    void ModifyStyle(uint32_t remove, uint32_t add);
    // The per-column masks the column model fills (bit = 1 << column id).
    struct ColumnMasks {
        uint32_t dropList = 0;
        uint32_t dropDown = 0;
        uint32_t edit = 0;
        uint32_t numeric = 0;
        uint32_t value = 0;
        uint32_t image = 0;
        bool operator==(const ColumnMasks&) const = default;
    };
    const ColumnMasks& Masks() const { return m_masks; }
    void SetMasks(const ColumnMasks& masks);
    uint32_t CellInfoMask() const { return m_dwCellInfoMask; }
    void SetCellInfoMask(uint32_t mask);

    // The current column position (-1 none); with the focused row it makes
    // the current cell.
    int GetCurColumn() const { return m_nCurColumn; }
    void SetCurColumn(int position);
    int ClientWidth() const { return m_nClientWidth; }
    int ClientHeight() const { return m_nClientHeight; }
    int HeaderHeight() const { return m_nHeaderHeight; }
    void SetHeaderHeight(int height);
    // Height of a row's text part, and of the preview strip below it.
    int RowHeight() const { return m_nRowHeight; }
    void SetRowHeight(int height);
    int PreviewHeight() const { return m_nPreviewHeight; }
    void SetPreviewHeight(int height);
    int CategoryRowHeight() const { return m_nCategoryRowHeight; }
    void SetCategoryRowHeight(int height);
    // Category mode: rows grouped under header rows by `grouping`
    // (GfxCategoryManager.h); nullptr ends it. The list does not own it.
    bool IsCategoryMode() const { return m_pGrouping != nullptr; }
    RowGrouping* Grouping() const { return m_pGrouping; }
    void SetRowGrouping(RowGrouping* grouping);
    // Whether `row` is a header row of category mode.
    bool IsHeaderRow(int row) const;
    // Lets `reorder` rearrange the rows; in category mode it works on the
    // plain rows and the grouping groups them again afterwards.
    void Reorder(const std::function<void()>& reorder);
    // The column position the sort commands act on (-1 none).
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int position) { m_nSortColumn = position; }
    // Whether the header window exists (columns are applied only then).
    bool HasHeader() const { return m_bHasHeader; }
    void SetHasHeader(bool has) { m_bHasHeader = has; }
    // Selected rows are highlighted while the list has the focus, or always
    // with the show-selection-always style.
    bool HasFocus() const { return m_bHasFocus; }
    void SetHasFocus(bool focus);
    bool ShowsSelectionAlways() const { return m_bShowSelAlways; }
    void SetShowSelAlways(bool show);
    bool IsSingleSelection() const { return m_bSingleSel; }
    void SetSingleSelection(bool single) { m_bSingleSel = single; }

    // ---- Invalidation (consumed by the window) -------------------------------
    void InvalidateAll() { m_bInvalidAll = true; }
    void InvalidateCell(int row, int position);
    void InvalidateRow(int row);
    // The rectangles to repaint since the last take; true: everything.
    bool TakeInvalidation(std::vector<GridRect>& rects);

    // The header's state; it shows the list's columns.
    HeaderModel& Header() { return m_header; }
    const HeaderModel& Header() const { return m_header; }

private:
    struct Row {
        intptr_t data = 0;
        unsigned state = 0;
        int image = 0;
        std::map<int, std::string> texts;  // stored texts by column id
    };
    bool ValidRow(int row) const { return row >= 0 && row < GetItemCount(); }
    void SetRowStates(int row, unsigned state, unsigned mask);
    void RepaintCurrentCells(int oldPosition);
    // Repaints the rows whose look depends on the focus (selected ones).
    void InvalidateSelectedRows();
    void SelectAndShow(int row);
    // Sets a height (at least `least`) that moves every row.
    void SetHeight(int& member, int height, int least);

    std::vector<Row> m_rows;
    std::vector<GridColumn> m_columns;
    int m_nTopIndex = 0;
    int m_nScrollX = 0;
    bool m_bInvalidAll = false;
    std::vector<GridRect> m_invalid;

    uint32_t m_dwGfxStyle = GFXLS_DEFAULT;
    uint32_t m_dwListExStyle = 0;
    ColumnMasks m_masks;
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
    bool m_bHasHeader = false;  // the header window exists
    bool m_bHasFocus = false;
    bool m_bSingleSel = false;
    bool m_bShowSelAlways = false;
    RowGrouping* m_pGrouping = nullptr;

    GFXCELLINFOFN m_pfnCellInfo;      // owner's callback
    GFXCELLINFOFN m_cellInfoMessage;  // without one: the private message
    CellTextFn m_pfnGetCellText;      // owner's text callback (optional)
    CellTextFn m_dispInfo;            // display-information notification

    // The header's state; it shows m_columns, so it is declared after them.
    HeaderModel m_header;
};

}  // namespace zorvex
