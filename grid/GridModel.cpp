/*
 * Keeps a list control's state without a window (rows with item data, state bits, image and stored
 * texts by column id; columns; scroll position, client size, heights and style bits) and turns
 * clicks and keys into selection, scrolling and editor decisions for a view to carry out. Each
 * change that alters pixels either queues a dirty rectangle or marks the whole area, and the view
 * collects both with TakeInvalidation. Cell text is looked up in order: a header row's stored
 * text, the get-cell-text callback, the row's stored text, then the display-info callback. With a
 * row grouping set, inserts, deletes, text changes and reorders go through the grouping instead of
 * the rows.
 */
#include "grid/GridModel.h"

#include <algorithm>

namespace zorvex {

GridModel::GridModel() : m_header(m_columns) {}

// ---- Rows -------------------------------------------------------------------

void GridModel::SetItemCount(int count) {
    // Only reserves room: no rows are added, and a count of 0 or less does nothing.
    if (count > 0) m_rows.reserve(static_cast<size_t>(count));
}

int GridModel::InsertItemEx(int row, intptr_t data) {
    // With a grouping, the grouping places the row and `row` is ignored.
    if (m_pGrouping) return m_pGrouping->InsertItem(*this, data);
    return InsertRow(row, data);
}

bool GridModel::DeleteItemEx(int row, intptr_t data) {
    if (m_pGrouping) return m_pGrouping->DeleteItem(*this, data);
    return DeleteRow(row);
}

int GridModel::InsertRow(int row, intptr_t data) {
    if (row < 0) return -1;
    // A position past the end appends: row 10 in a 3-row list goes in at 3, and 3 is returned.
    int index = std::min(row, GetItemCount());
    Row newRow;
    newRow.data = data;
    m_rows.insert(m_rows.begin() + index, std::move(newRow));
    InvalidateAll();
    return index;
}

bool GridModel::DeleteRow(int row) {
    if (!ValidRow(row)) return false;
    m_rows.erase(m_rows.begin() + row);
    // Fewer rows may lower the highest allowed top index, so the top index is clamped again.
    SetTopIndex(m_nTopIndex);
    InvalidateAll();
    return true;
}

void GridModel::DeleteAllItems() {
    m_rows.clear();
    m_nTopIndex = 0;
    InvalidateAll();
}

// A missing row gives 0, the same as a row whose data is 0.
intptr_t GridModel::GetItemData(int row) const { return ValidRow(row) ? m_rows[row].data : 0; }

unsigned GridModel::GetItemState(int row, unsigned mask) const {
    return ValidRow(row) ? (m_rows[row].state & mask) : 0;
}

void GridModel::SetRowStates(int row, unsigned state, unsigned mask) {
    // No range check is done, so callers must pass a valid row. Only masked bits change: old 0b101
    // with state 0b010 and mask 0b011 gives 0b110, and an unchanged state repaints nothing.
    unsigned old = m_rows[row].state;
    unsigned now = (old & ~mask) | (state & mask);
    if (now == old) return;
    m_rows[row].state = now;
    InvalidateRow(row);
}

void GridModel::SetItemState(int row, unsigned state, unsigned mask) {
    if (row == -1) {
        // Row -1 sets every row and skips the exclusivity rule below.
        for (int r = 0; r < GetItemCount(); ++r) SetRowStates(r, state, mask);
        return;
    }
    if (!ValidRow(row)) return;
    // One row holds the focus; a single-selection list holds one selected row.
    unsigned exclusive = LVIS_FOCUSED | (m_bSingleSel ? LVIS_SELECTED : 0u);
    // Only exclusive bits being switched on are taken from other rows. Selecting and focusing row
    // 4 of a single-selection list clears both bits on every other row first, while clearing a
    // focus touches no other row.
    unsigned taken = state & mask & exclusive;
    if (taken) {
        for (int r = 0; r < GetItemCount(); ++r) {
            if (r != row) SetRowStates(r, 0, taken);
        }
    }
    SetRowStates(row, state, mask);
}

int GridModel::GetItemImage(int row) const { return ValidRow(row) ? m_rows[row].image : -1; }

void GridModel::SetItemImage(int row, int image) {
    if (!ValidRow(row) || m_rows[row].image == image) return;
    m_rows[row].image = image;
    InvalidateRow(row);
}

int GridModel::GetNextItem(int start, unsigned state) const {
    // Starts after `start` (-1 means from row 0) and needs every bit of `state`; a state of 0
    // matches the next row.
    for (int r = std::max(start + 1, 0); r < GetItemCount(); ++r) {
        if ((m_rows[r].state & state) == state) return r;
    }
    return -1;
}

int GridModel::GetSelectedCount() const {
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

void GridModel::DeselectAll() {
    for (int r = 0; r < GetItemCount(); ++r) {
        // Focus is dropped only from selected rows; an unselected focused row keeps its focus.
        if (m_rows[r].state & LVIS_SELECTED) SetRowStates(r, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void GridModel::SelectOnly(int row) {
    if (!ValidRow(row)) return;
    for (int r = 0; r < GetItemCount(); ++r) {
        if (r != row) SetRowStates(r, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SetRowStates(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// ---- Cell texts ---------------------------------------------------------------

void GridModel::SetRowText(int row, int id, const std::string* text) {
    if (!ValidRow(row) || id < 0) return;
    if (text) {
        // A null text erases the stored one, so GetCellText falls back to the display-info
        // callback.
        m_rows[row].texts[id] = *text;
    } else {
        m_rows[row].texts.erase(id);
    }
    // A column id that is not among the columns gives position -1, which GetCellRect rejects, so
    // nothing is repainted.
    InvalidateCell(row, FindColumnPosition(id));
}

const std::map<int, std::string>& GridModel::RowTexts(int row) const {
    // The static empty map lets a missing row still return a reference.
    static const std::map<int, std::string> kNone;
    return ValidRow(row) ? m_rows[row].texts : kNone;
}

void GridModel::SetCellText(int row, int position, intptr_t data, const std::string& text) {
    int id = GetColumnId(position);
    if (id < 0) return;
    if (m_pGrouping) {
        // The grouping finds the row by its item data, not by `row`.
        m_pGrouping->SetItemText(*this, id, data, &text);
    } else {
        SetRowText(row, id, &text);
    }
}

void GridModel::ResetCellText(int row, int position, intptr_t data) {
    int id = GetColumnId(position);
    if (id < 0) return;
    if (m_pGrouping) {
        m_pGrouping->SetItemText(*this, id, data, nullptr);
    } else {
        SetRowText(row, id, nullptr);
    }
}

void GridModel::SetCellImage(int row, int position, int image) {
    if ((m_dwGfxStyle & GFXLS_IMAGECOLUMNS) == 0) return;
    // This works only with GFXLS_IMAGECOLUMNS; the image number is stored as decimal text, so 7
    // becomes "7".
    SetCellText(row, position, GetItemData(row), std::to_string(image));
}

void GridModel::GetCellText(int row, int position, std::string& text, const intptr_t* data) const {
    text.clear();
    if (IsHeaderRow(row)) {
        auto stored = m_rows[row].texts.find(GetColumnId(position));
        if (stored != m_rows[row].texts.end()) text = stored->second;
        return;
    }
    if (m_pfnGetCellText) {
        // The callback wins over stored texts and runs before the range check, with data 0 for a
        // missing row unless `data` is given.
        m_pfnGetCellText(row, position, data ? *data : GetItemData(row), text);
        return;
    }
    if (!ValidRow(row)) return;
    int id = GetColumnId(position);
    if (id < 0) return;
    auto stored = m_rows[row].texts.find(id);
    if (stored != m_rows[row].texts.end()) {
        text = stored->second;
        return;
    }
    // The display-info callback gets the row's own data, not `data`, and only when no text is
    // stored.
    if (m_dispInfo) m_dispInfo(row, position, m_rows[row].data, text);
}

std::string GridModel::CellText(int row, int position) const {
    std::string text;
    GetCellText(row, position, text);
    return text;
}

// ---- Columns --------------------------------------------------------------------

int GridModel::GetColumnId(int position) const {
    if (position < 0 || position >= GetColumnCount()) return -1;
    return m_columns[position].id;
}

int GridModel::FindColumnPosition(int id) const {
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (m_columns[i].id == id) return i;
    }
    return -1;
}

int GridModel::InsertColumn(int position, const GridColumn& column) {
    if (position < 0) return -1;
    int index = std::min(position, GetColumnCount());
    GridColumn copy = column;
    // A negative width becomes 0, and a position past the end appends.
    copy.width = std::max(0, copy.width);
    m_columns.insert(m_columns.begin() + index, std::move(copy));
    InvalidateAll();
    return index;
}

bool GridModel::DeleteColumn(int position) {
    if (position < 0 || position >= GetColumnCount()) return false;
    m_columns.erase(m_columns.begin() + position);
    SetScrollX(m_nScrollX);
    InvalidateAll();
    return true;
}

void GridModel::DeleteAllColumns() {
    // Deletes from the last position back so the remaining positions stay valid; each step clamps
    // the horizontal scroll.
    for (int i = GetColumnCount() - 1; i >= 0; --i) DeleteColumn(i);
}

int GridModel::GetColumnWidth(int position) const {
    if (position < 0 || position >= GetColumnCount()) return 0;
    return m_columns[position].width;
}

bool GridModel::SetColumnWidth(int position, int width) {
    if (position < 0 || position >= GetColumnCount()) return false;
    m_columns[position].width = std::max(0, width);
    SetScrollX(m_nScrollX);
    InvalidateAll();
    return true;
}

void GridModel::AddColumnFormat(int position, int bits) {
    if (position < 0 || position >= GetColumnCount()) return;
    m_columns[position].format |= bits;
}

void GridModel::SetColumnImage(int position, int image) {
    if (position < 0 || position >= GetColumnCount()) return;
    m_columns[position].format |= HDF_OWNERDRAW;
    // The image number becomes the header text with a trailing underscore (3 becomes "3_"), and
    // the column turns owner-drawn.
    m_columns[position].text = std::to_string(image) + "_";
    InvalidateAll();
}

int GridModel::TotalColumnWidth() const {
    int total = 0;
    for (const GridColumn& column : m_columns) total += column.width;
    return total;
}

void GridModel::OnHeaderDrop(int* drag, int* drop) {
    // Column 0 stays first: it cannot be dragged, and a drop on it lands at 1.
    if (*drag == 0) return;
    if (*drop == 0) *drop = 1;
    if (*drag == *drop) return;
    if (*drag < 0 || *drag >= GetColumnCount() || *drop < 0 || *drop > GetColumnCount()) return;
    // The copy goes in at the drop position and the original is erased afterwards, one place
    // further on if the copy went before it. With four columns, dragging 3 to 1 gives 0 3' 1 2 3,
    // the drag index becomes 4, and the result is 0 3 1 2. Dragging 1 to 3 gives 0 1 2 1' 3 and
    // then 0 2 1 3.
    GridColumn moved = m_columns[*drag];
    moved.format |= HDF_OWNERDRAW;
    m_columns.insert(m_columns.begin() + *drop, moved);
    if (*drop < *drag) ++*drag;
    // The moved column asks its owner again for every row's text.
    for (Row& row : m_rows) row.texts.erase(moved.id);
    m_columns.erase(m_columns.begin() + *drag);
    InvalidateAll();
}

bool GridModel::FinishHeaderDrag() {
    HeaderModel::Drop drop = m_header.ButtonUp();
    InvalidateAll();
    if (!drop.call) return false;
    // The sorted column is remembered by id before the move, so its sort mark can follow it to its
    // new position.
    int sortedId = m_header.ItemId(m_header.SortItem());
    OnHeaderDrop(&drop.drag, &drop.drop);
    if (sortedId >= 0) m_header.MoveSortItem(FindColumnPosition(sortedId));
    return true;
}

// ---- Geometry -------------------------------------------------------------------

int GridModel::RowsPerPage() const {
    int height = ItemHeight();
    if (height <= 0) return 1;
    // Client height 200, header 20 and item height 18 give 180 / 18 = 10 rows; never fewer than 1.
    return std::max(1, (m_nClientHeight - m_nHeaderHeight) / height);
}

GridRect GridModel::GetItemRect(int row) const {
    GridRect rect;
    rect.left = -m_nScrollX;
    rect.right = rect.left + TotalColumnWidth();
    // Rows above the top index get a negative offset from the header, and the row spans all column
    // widths, shifted left by the horizontal scroll.
    rect.top = m_nHeaderHeight + (row - m_nTopIndex) * ItemHeight();
    rect.bottom = rect.top + ItemHeight();
    return rect;
}

int GridModel::SubItemHitTest(int x, int y, int* position) const {
    if (position) *position = -1;
    // Scans one row past a full page so a partly shown last row can be hit too. At a shared column
    // edge the left column wins, since both tests use <=.
    int last = std::min(GetItemCount() - 1, m_nTopIndex + RowsPerPage());
    for (int row = m_nTopIndex; row <= last; ++row) {
        GridRect bounds = GetItemRect(row);
        if (!bounds.Contains(x, y)) continue;
        int left = bounds.left;
        for (int i = 0; i < GetColumnCount(); ++i) {
            int width = m_columns[i].width;
            if (left <= x && x <= left + width) {
                if (position) *position = i;
                return row;
            }
            left += width;
        }
        // A point inside a row but right of the last column hits nothing.
        return -1;
    }
    return -1;
}

bool GridModel::GetCellRect(int row, int position, GridRect& rect) const {
    if (!ValidRow(row) || position < 0 || position >= GetColumnCount()) return false;
    // Columns narrower than 5 pixels count as hidden: they get no cell rectangle, and
    // EnsureColumnVisible refuses them too. The rectangle leaves out the row's bottom pixel line.
    if (m_columns[position].width < 5) return false;
    GridRect bounds = GetItemRect(row);
    int left = bounds.left;
    for (int i = 0; i < position; ++i) left += m_columns[i].width;
    rect = GridRect{left, bounds.top, left + m_columns[position].width, bounds.bottom - 1};
    return true;
}

bool GridModel::EnsureColumnVisible(int position) {
    if (position < 0 || position >= GetColumnCount()) return false;
    if (m_columns[position].width < 5) return false;
    int left = -m_nScrollX;
    for (int i = 0; i < position; ++i) left += m_columns[i].width;
    int right = left + m_columns[position].width;
    // Scrolls just enough: with client width 300, a column spanning 250..400 scrolls 100 to the
    // right.
    if (left < 0) {
        SetScrollX(m_nScrollX + left);
    } else if (right > m_nClientWidth) {
        SetScrollX(m_nScrollX + right - m_nClientWidth);
    }
    return true;
}

void GridModel::EnsureVisible(int row) {
    if (!ValidRow(row)) return;
    if (row < m_nTopIndex) {
        SetTopIndex(row);
    } else if (row >= m_nTopIndex + RowsPerPage()) {
        // The row becomes the last whole row shown: with top 0 and 10 rows per page, row 15 gives
        // top 6.
        SetTopIndex(row - RowsPerPage() + 1);
    }
}

int GridModel::MaxTopIndex() const { return std::max(0, GetItemCount() - RowsPerPage()); }

int GridModel::MaxScrollX() const { return std::max(0, TotalColumnWidth() - m_nClientWidth); }

void GridModel::SetTopIndex(int top) {
    top = std::clamp(top, 0, MaxTopIndex());
    if (top == m_nTopIndex) return;
    m_nTopIndex = top;
    InvalidateAll();
}

void GridModel::SetScrollX(int x) {
    x = std::clamp(x, 0, MaxScrollX());
    if (x == m_nScrollX) return;
    m_nScrollX = x;
    InvalidateAll();
}

void GridModel::SetClientSize(int width, int height) {
    m_nClientWidth = std::max(0, width);
    m_nClientHeight = std::max(0, height);
    SetTopIndex(m_nTopIndex);
    SetScrollX(m_nScrollX);
    InvalidateAll();
}

GridModel::ScrollBarRule GridModel::ScrollBars() const {
    ScrollBarRule rule;
    // A bar is enabled when the row count equals the page (across: with rows and a column total at
    // least the client width). GFXLS_SCROLLBARS shows every enabled bar; otherwise a bar shows
    // only when the content strictly exceeds the space.
    rule.vertEnabled = GetItemCount() >= RowsPerPage();
    rule.horzEnabled = GetItemCount() > 0 && TotalColumnWidth() >= m_nClientWidth;
    const bool always = (m_dwGfxStyle & GFXLS_SCROLLBARS) != 0;
    rule.vertShown = always ? rule.vertEnabled : GetItemCount() > RowsPerPage();
    rule.horzShown = always ? rule.horzEnabled : TotalColumnWidth() > m_nClientWidth;
    return rule;
}

// ---- Input decisions ---------------------------------------------------------------

void GridModel::RepaintCurrentCells(int oldPosition) {
    int focused = GetFocusedRow();
    if (focused < 0) return;
    // The cells are repainted only when the current column can be scrolled into view.
    if (EnsureColumnVisible(m_nCurColumn)) {
        InvalidateCell(focused, m_nCurColumn);
        InvalidateCell(focused, oldPosition);
    }
}

bool GridModel::OnKeyLeftRight(int key) {
    int old = m_nCurColumn;
    if (key == kKeyLeft) {
        // At either edge the key is consumed without change. Otherwise the column moves even
        // without a focused row, but then the key is reported as unhandled and nothing repaints.
        if (m_nCurColumn <= 0) return true;
        --m_nCurColumn;
    } else if (key == kKeyRight) {
        if (m_nCurColumn >= GetColumnCount() - 1) return true;
        ++m_nCurColumn;
    } else {
        return false;
    }
    if (GetFocusedRow() < 0) return false;
    RepaintCurrentCells(old);
    return true;
}

bool GridModel::OnNavigationKey(int key) {
    int count = GetItemCount();
    if (key != kKeyUp && key != kKeyDown && key != kKeyPageUp && key != kKeyPageDown && key != kKeyHome &&
        key != kKeyEnd) {
        return false;
    }
    // Navigation keys on an empty list are consumed and do nothing.
    if (count == 0) return true;
    int focused = GetFocusedRow();
    // A page is one row less than the rows per page, so 10 rows per page give steps of 9.
    int page = std::max(1, RowsPerPage() - 1);
    int pageTop = m_nTopIndex;
    int pageBottom = std::min(count - 1, m_nTopIndex + RowsPerPage() - 1);
    int target = 0;
    switch (key) {
    case kKeyUp: target = focused < 0 ? 0 : focused - 1; break;
    case kKeyDown: target = focused < 0 ? 0 : focused + 1; break;
    case kKeyHome: target = 0; break;
    case kKeyEnd: target = count - 1; break;
    // The first Page Up goes to the top visible row and the next one a page above: top 20 with
    // focus 25 gives 20, then 11. Page Down works the same way at the bottom visible row. Without
    // a focused row both step a page from -1, and Page Up lands on row 0 after clamping.
    case kKeyPageUp: target = focused > pageTop ? pageTop : focused - page; break;
    case kKeyPageDown: target = focused >= 0 && focused < pageBottom ? pageBottom : focused + page; break;
    }
    // Clamping keeps Up on row 0 and Down on the last row in place.
    target = std::clamp(target, 0, count - 1);
    SelectOnly(target);
    EnsureVisible(target);
    return true;
}

GridModel::Editor GridModel::EditorForPosition(int position) const {
    int id = GetColumnId(position);
    // The masks are tested in this order, so a column in several masks gets the text editor.
    if (MaskHasId(m_masks.edit, id)) return Editor::Edit;
    if (MaskHasId(m_masks.dropList, id)) return Editor::DropList;
    if (MaskHasId(m_masks.dropDown, id)) return Editor::DropDown;
    return Editor::None;
}

GridModel::ClickResult GridModel::OnClick(int x, int y, bool toggle) {
    ClickResult result;
    int position = -1;
    int row = SubItemHitTest(x, y, &position);
    if (row < 0) return result;
    result.row = row;
    result.position = position;
    // A second click is one on the row that had the focus before this click.
    bool wasFocused = GetItemState(row, LVIS_FOCUSED) != 0;
    // A click on another column makes it current and repaints the old and new cells of the clicked
    // row.
    if (position != m_nCurColumn) {
        if (m_nCurColumn >= 0) InvalidateCell(row, m_nCurColumn);
        m_nCurColumn = position;
        InvalidateCell(row, position);
    }
    // A toggle click flips the row's selection and gives it the focus; other rows keep their
    // selection but lose the focus, and no editor starts. In a single-selection list it acts as a
    // plain click.
    if (toggle && !m_bSingleSel) {
        unsigned selected = GetItemState(row, LVIS_SELECTED) ^ LVIS_SELECTED;
        SetItemState(row, selected | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return result;
    }
    SelectOnly(row);
    // Only a click on the row that already had the focus starts the column's editor.
    if (wasFocused) result.startEditor = EditorForPosition(position);
    return result;
}

GridModel::EnterResult GridModel::DecideEnter() const {
    EnterResult result;
    // With neither style set the result is not consumed, and Enter stays the dialog's.
    if ((m_dwGfxStyle & (GFXLS_ENTEREDIT | GFXLS_ENTERDBLCLK)) == 0) return result;
    int row = GetFirstSelected();
    if (row >= 0 && m_nCurColumn >= 0 && (m_dwGfxStyle & GFXLS_ENTEREDIT)) {
        Editor editor = EditorForPosition(m_nCurColumn);
        if (editor != Editor::None) {
            result.consumed = true;
            result.startEditor = editor;
            result.row = row;
            result.position = m_nCurColumn;
            return result;
        }
    }
    // Reached when editing does not apply, including when no row is selected, in which case the
    // row is -1.
    if (m_dwGfxStyle & GFXLS_ENTERDBLCLK) {
        result.consumed = true;
        result.sendDoubleClick = true;
        result.row = row;
    }
    return result;
}

// ---- Row stepping --------------------------------------------------------------------

void GridModel::SelectAndShow(int row) {
    if (!ValidRow(row)) return;
    // Other rows lose the focus, but they lose their selection only in a single-selection list.
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row);
}

void GridModel::SelectFirstRow() { SelectAndShow(0); }

void GridModel::SelectLastRow() { SelectAndShow(GetItemCount() - 1); }

void GridModel::SelectNextRow() {
    int first = GetFirstSelected();
    // Nothing happens on the last row or when no row is selected.
    if (first >= 0 && first < GetItemCount() - 1) SelectAndShow(first + 1);
}

void GridModel::SelectPrevRow() {
    int first = GetFirstSelected();
    if (first > 0) SelectAndShow(first - 1);
}

bool GridModel::CanSelectPrevRow() const { return GetItemCount() > 0 && GetFirstSelected() > 0; }

// With no row selected the first selected row is -1, so a step forward is
// possible.
bool GridModel::CanSelectNextRow() const { return GetItemCount() > 0 && GetFirstSelected() < GetItemCount() - 1; }

void GridModel::ModifyListExStyle(uint32_t remove, uint32_t add) {
    // Repaints everything even when the bits do not change, unlike ModifyStyle.
    m_dwListExStyle = (m_dwListExStyle & ~remove) | add;
    InvalidateAll();
}

// ---- Sorting ---------------------------------------------------------------------------

bool GridModel::ReorderRows(const std::vector<int>& order) {
    // order[i] is the old index of new row i and must name each row once. This is checked before
    // anything moves, so a bad order changes nothing; rows A B C with {2, 0, 1} become C A B.
    if (static_cast<int>(order.size()) != GetItemCount()) return false;
    std::vector<bool> taken(order.size(), false);
    for (int from : order) {
        if (!ValidRow(from) || taken[from]) return false;
        taken[from] = true;
    }
    std::vector<Row> rows;
    rows.reserve(order.size());
    for (int from : order) rows.push_back(std::move(m_rows[from]));
    m_rows.swap(rows);
    InvalidateAll();
    return true;
}

// ---- List tip ---------------------------------------------------------------------------

GridModel::CellHit GridModel::HitTestCell(int x, int y) const {
    // Unlike SubItemHitTest, a point right of the client area or in a row's preview strip at the
    // bottom hits nothing, and the cell is cut at the client's right edge.
    CellHit hit;
    if (x >= m_nClientWidth) return hit;  // right of the client area
    int last = std::min(GetItemCount() - 1, m_nTopIndex + RowsPerPage());
    for (int row = m_nTopIndex; row <= last; ++row) {
        GridRect bounds = GetItemRect(row);
        bounds.bottom -= m_nPreviewHeight;
        if (!bounds.Contains(x, y)) continue;
        int left = bounds.left;
        for (int i = 0; i < GetColumnCount(); ++i) {
            int right = left + m_columns[i].width;
            if (left <= x && x <= right) {
                hit.row = row;
                hit.position = i;
                hit.cell = GridRect{left, bounds.top, std::min(right, m_nClientWidth), bounds.bottom};
                return hit;
            }
            left = right;
        }
        return hit;
    }
    return hit;
}

GridModel::TipRequest GridModel::DecideListTip(int x, int y, unsigned flags, bool tipCreated, bool hasFocus) const {
    TipRequest request;
    // A tip needs GFXLS_LISTTIP, no flags, a created tip window and the focus.
    if (!(m_dwGfxStyle & GFXLS_LISTTIP) || flags != 0 || !tipCreated || !hasFocus) return request;
    CellHit hit = HitTestCell(x, y);
    if (hit.row < 0) return request;
    // In category mode the gutter and the header rows get no tip.
    if (IsCategoryMode() && (hit.position == 0 || IsHeaderRow(hit.row))) return request;
    // Column 0's text starts at its label (the cell's left here: the list
    // draws no icons) plus 3; the others' 6 pixels in.
    int offset = hit.position == 0 ? 3 : 6;
    hit.cell.top -= 1;
    if (IsImageColumn(hit.position)) return request;
    request.show = true;
    request.cell = hit.cell;
    request.text = CellText(hit.row, hit.position);
    // The offset is passed one less (2 for column 0, 5 for the others), with the cell raised one
    // pixel.
    request.offset = offset - 1;
    return request;
}

std::string GridModel::ClipboardText(bool selectedOnly) const {
    std::vector<int> rows;
    if (selectedOnly) {
        for (int r = GetNextItem(-1, LVIS_SELECTED); r >= 0; r = GetNextItem(r, LVIS_SELECTED)) {
            rows.push_back(r);
        }
    } else {
        // The first ten rows, never past the last one.
        for (int r = 0; r < std::min(10, GetItemCount()); ++r) rows.push_back(r);
    }
    std::string text;
    for (int row : rows) {
        // Rows are joined by newlines and cells by tabs, with no trailing newline; no rows give an
        // empty string.
        if (!text.empty()) text += '\n';
        for (int position = 0; position < GetColumnCount(); ++position) {
            if (position > 0) text += '\t';
            text += CellText(row, position);
        }
    }
    return text;
}

bool GridModel::IsImageColumn(int position) const {
    // An image column needs both the style bit and its id in the image mask.
    return (m_dwGfxStyle & GFXLS_IMAGECOLUMNS) != 0 && MaskHasId(m_masks.image, GetColumnId(position));
}

// ---- Cell information ------------------------------------------------------------------

bool GridModel::SendCellInfo(CGfxCellInfo* info) const {
    // The callback is asked before the message; with neither set, no information is given and
    // false is returned.
    if (m_pfnCellInfo) return m_pfnCellInfo(info);
    if (m_cellInfoMessage) return m_cellInfoMessage(info);
    return false;
}

bool GridModel::NeedCellInfo(int position) const {
    return zorvex::NeedCellInfo(m_dwGfxStyle, m_dwCellInfoMask, position, GetColumnId(position));
}

// ---- Style, masks and settings ------------------------------------------------------

void GridModel::SetCellInfoCallback(GFXCELLINFOFN callback) {
    m_pfnCellInfo = std::move(callback);
    InvalidateAll();
}

void GridModel::SetCellInfoMessage(GFXCELLINFOFN message) {
    m_cellInfoMessage = std::move(message);
    InvalidateAll();
}

void GridModel::SetGetCellTextCallback(CellTextFn callback) {
    m_pfnGetCellText = std::move(callback);
    InvalidateAll();
}

void GridModel::SetDispInfo(CellTextFn dispInfo) {
    m_dispInfo = std::move(dispInfo);
    InvalidateAll();
}

void GridModel::ModifyStyle(uint32_t remove, uint32_t add) {
    uint32_t style = (m_dwGfxStyle & ~remove) | add;
    // An unchanged style repaints nothing.
    if (style == m_dwGfxStyle) return;
    m_dwGfxStyle = style;
    InvalidateAll();
}

void GridModel::SetMasks(const ColumnMasks& masks) {
    if (masks == m_masks) return;
    m_masks = masks;
    InvalidateAll();
}

void GridModel::SetCellInfoMask(uint32_t mask) {
    if (mask == m_dwCellInfoMask) return;
    m_dwCellInfoMask = mask;
    InvalidateAll();
}

void GridModel::SetCurColumn(int position) {
    // Unlike the arrow keys, this does not scroll the column into view; without a focused row only
    // the column changes.
    if (position == m_nCurColumn) return;
    int old = m_nCurColumn;
    m_nCurColumn = position;
    int focused = GetFocusedRow();
    if (focused < 0) return;
    InvalidateCell(focused, old);
    InvalidateCell(focused, position);
}

void GridModel::SetRowGrouping(RowGrouping* grouping) {
    if (grouping == m_pGrouping) return;
    m_pGrouping = grouping;
    SetTopIndex(m_nTopIndex);
    InvalidateAll();
}

void GridModel::Reorder(const std::function<void()>& reorder) {
    if (m_pGrouping) {
        // With a grouping, the reorder is handed to the grouping, which decides when to run it.
        m_pGrouping->Regroup(*this, reorder);
    } else {
        reorder();
    }
}

bool GridModel::IsHeaderRow(int row) const {
    // Header rows exist only with a grouping, which recognises them by their item data.
    return m_pGrouping && ValidRow(row) && m_pGrouping->IsHeaderData(m_rows[row].data);
}

void GridModel::SetHeight(int& member, int height, int least) {
    // Header and preview heights may be 0, while row heights are at least 1. A change clamps the
    // top index again, since the rows per page may change.
    height = std::max(least, height);
    if (height == member) return;
    member = height;
    SetTopIndex(m_nTopIndex);
    InvalidateAll();
}

void GridModel::SetHeaderHeight(int height) { SetHeight(m_nHeaderHeight, height, 0); }

void GridModel::SetRowHeight(int height) { SetHeight(m_nRowHeight, height, 1); }

void GridModel::SetCategoryRowHeight(int height) { SetHeight(m_nCategoryRowHeight, height, 1); }

void GridModel::SetPreviewHeight(int height) { SetHeight(m_nPreviewHeight, height, 0); }

void GridModel::InvalidateSelectedRows() {
    for (int r = GetNextItem(-1, LVIS_SELECTED); r >= 0; r = GetNextItem(r, LVIS_SELECTED)) InvalidateRow(r);
}

void GridModel::SetHasFocus(bool focus) {
    if (focus == m_bHasFocus) return;
    m_bHasFocus = focus;
    // Focus changes the look of selected rows only when the selection is not always shown.
    if (!m_bShowSelAlways) InvalidateSelectedRows();
}

void GridModel::SetShowSelAlways(bool show) {
    if (show == m_bShowSelAlways) return;
    m_bShowSelAlways = show;
    // Only a list without the focus shows a difference.
    if (!m_bHasFocus) InvalidateSelectedRows();
}

// ---- Invalidation ----------------------------------------------------------------------

void GridModel::InvalidateCell(int row, int position) {
    // Once the whole area is invalid, single rectangles are not queued.
    if (m_bInvalidAll) return;
    GridRect cell;
    // A cell too narrow to draw queues nothing; the bottom + 1 below adds back the line
    // GetCellRect leaves out.
    if (!GetCellRect(row, position, cell)) return;
    // The current cell's fill starts one pixel left of the cell.
    m_invalid.push_back(GridRect{cell.left - 1, cell.top, cell.right, cell.bottom + 1});
}

void GridModel::InvalidateRow(int row) {
    if (m_bInvalidAll || !ValidRow(row)) return;
    GridRect bounds = GetItemRect(row);
    // The row is dirtied from x 0 to at least the client width, so the area right of the last
    // column repaints too.
    m_invalid.push_back(GridRect{0, bounds.top, std::max(bounds.right, m_nClientWidth), bounds.bottom});
}

bool GridModel::TakeInvalidation(std::vector<GridRect>& rects) {
    rects.clear();
    bool all = m_bInvalidAll;
    // With the whole-area flag set, no rectangles are handed out and the queue is dropped; the
    // queue and the flag both start empty again.
    if (!all) rects.swap(m_invalid);
    m_invalid.clear();
    m_bInvalidAll = false;
    return all;
}

}  // namespace zorvex
