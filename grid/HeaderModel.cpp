/*
 * Keeps the header's state over the list's column vector, held by reference. Sort direction,
 * no-mark and fixed-width flags are bitmasks indexed by column id, so they follow a moved column,
 * while the sort item is a display position. A reorder runs ButtonDown to arm, MouseMove to start
 * and then track the drag, and ButtonUp or CancelDrag to end it. Each change records what must be
 * repainted in m_repaint, which the caller collects and clears with TakeRepaint.
 */
#include "grid/HeaderModel.h"

#include <utility>

#include "grid/GfxDefs.h"

namespace zorvex {

int HeaderModel::ItemId(int item) const {
    // An out-of-range item has no id and gives -1.
    if (item < 0 || item >= ItemCount()) return -1;
    return m_columns[item].id;
}

int HeaderModel::ItemLeft(int item) const {
    int left = 0;
    // An item past the end gives the total width of all columns.
    for (int i = 0; i < item && i < ItemCount(); ++i) left += m_columns[i].width;
    return left;
}

int HeaderModel::ItemAt(int x) const {
    int left = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        int right = left + m_columns[i].width;
        // The left edge is included and the right excluded, so a zero-width column is never hit
        // and x past the last column gives -1.
        if (x >= left && x < right) return i;
        left = right;
    }
    return -1;
}

int HeaderModel::SetSortColumn(int item, bool ascending) {
    // The previous sort item is returned so the caller can deal with the column that lost the
    // mark.
    int previous = m_nSortItem;
    m_nSortItem = item;
    m_bSortAscending = ascending;
    // m_nSortItem is already `item` here, so this also marks the header for repaint.
    SetSortAscending(item, ascending);
    m_repaint.header = true;
    return previous;
}

void HeaderModel::MoveSortItem(int item) {
    if (item == m_nSortItem) return;
    m_nSortItem = item;
    m_repaint.header = true;
}

void HeaderModel::AddColumnFlags(int id, uint32_t flags) {
    const uint32_t bit = IdBit(id);
    // A sortable column gets its direction bit set, so it starts ascending. Flags are only ever
    // added here.
    if (flags & GFXCOL_SORTABLE) m_dwSortAscending |= bit;
    if (flags & GFXCOL_NOSORTMARK) m_dwNoSortMark |= bit;
    if (flags & GFXCOL_FIXEDWIDTH) m_dwFixedWidth |= bit;
    m_repaint.header = true;
}

void HeaderModel::EnableDrag(bool enable) {
    m_bDragEnabled = enable;
    if (!enable) CancelDrag();
}

HeaderModel::Repaint HeaderModel::TakeRepaint() {
    // The repaint is moved out and then reset, so the next take starts empty.
    Repaint taken = std::move(m_repaint);
    m_repaint = Repaint{};
    return taken;
}

void HeaderModel::RepaintOutline(const GridRect& outline) {
    // The outline is drawn 2 pixels wide just inside the rectangle.
    if (!outline.IsEmpty()) {
        // The rectangle grows by 2 on each side to cover the outline: (10, 10, 50, 30) becomes (8,
        // 8, 52, 32). An empty outline, as before the first move, adds nothing.
        m_repaint.listRects.push_back(
            GridRect{outline.left - 2, outline.top - 2, outline.right + 2, outline.bottom + 2});
    }
}

bool HeaderModel::IsSortAscending(int item) const { return MaskHasId(m_dwSortAscending, ItemId(item)); }

void HeaderModel::SetSortAscending(int item, bool ascending) {
    uint32_t bit = IdBit(ItemId(item));
    if (ascending) {
        m_dwSortAscending |= bit;
    } else {
        m_dwSortAscending &= ~bit;
    }
    if (item == m_nSortItem) m_repaint.header = true;
}

bool HeaderModel::ShowsSortMark(int item) const {
    int id = ItemId(item);
    return item >= 0 && item == m_nSortItem && id >= 0 && !MaskHasId(m_dwNoSortMark, id);
}

bool HeaderModel::CanResizeAt(int x, int halfCursor) const {
    // Without fixed-width columns every position may resize.
    if (m_dwFixedWidth == 0) return true;
    int edge = 0;
    for (const GridColumn& column : m_columns) {
        edge += column.width;
        // Both bounds are exclusive: with edge 100 and halfCursor 4, only x from 97 to 103 is
        // refused.
        if (x > edge - halfCursor && x < edge + halfCursor && MaskHasId(m_dwFixedWidth, column.id)) {
            return false;
        }
    }
    return true;
}

int HeaderModel::DividerAt(int x, int zone) const {
    int found = -1;
    int edge = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        edge += m_columns[i].width;
        // There is no break, so when zones overlap the rightmost matching divider is kept. Both
        // ends of the zone are included.
        if (x >= edge - zone && x <= edge + zone) found = i;
    }
    return found;
}

bool HeaderModel::CanTrack(int item) const {
    return item >= 0 && item < ItemCount() && !MaskHasId(m_dwFixedWidth, m_columns[item].id);
}

bool HeaderModel::AcceptWidth(int item, int width) const {
    if (width < 0) return false;
    // The first column may shrink to 0, while the others need at least kMinColumnWidth.
    return item == 0 || width >= kMinColumnWidth;
}

int HeaderModel::DropIndex(const std::vector<int>& widths, int x, int* x0) {
    int left = 0;
    int index = static_cast<int>(widths.size());
    // With widths 50 and 80, x = 60 gives index 1 and edge 50, and x = 200 gives index 2 and edge
    // 130.
    if (x <= 0) {
        index = 0;
    } else {
        for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
            if (x >= left && x < left + widths[i]) {
                index = i;
                break;
            }
            left += widths[i];
        }
    }
    if (x0) {
        int edge = 0;
        for (int i = 0; i < index; ++i) edge += widths[i];
        *x0 = edge;
    }
    return index;
}

void HeaderModel::ButtonDown(int x) {
    if (!m_bDragEnabled) return;
    int item = ItemAt(x);
    if (item < 0) return;
    m_nDragItem = item;
    m_bCheckDrag = true;
    m_repaint.header = true;  // the item shows pressed
}

bool HeaderModel::MouseMove(int x, bool leftDown, int headerHeight, int listX, int listY) {
    if (!m_bDragEnabled) return false;
    // A move with the button up ends an armed or running drag without a drop.
    if (!leftDown) {
        if (m_bCheckDrag || m_bDragging) m_repaint.header = true;
        m_bCheckDrag = false;
        m_bDragging = false;
        return false;
    }
    // The first move after ButtonDown starts the drag. The widths are snapshotted so drop
    // positions are measured against the layout the drag began with.
    if (m_bCheckDrag) {
        m_bCheckDrag = false;
        m_bDragging = true;
        m_nDropPos = m_nDragItem;
        m_pnWidths.clear();
        for (const GridColumn& column : m_columns) m_pnWidths.push_back(column.width);
        m_rcLast = GridRect{};
        m_rcMarker = GridRect{};
        int width = m_nDragItem >= 0 && m_nDragItem < ItemCount() ? m_columns[m_nDragItem].width : 0;
        m_rcDrag = GridRect{0, 0, width, headerHeight};
        m_repaint.header = true;
        m_repaint.wholeList = true;
        return true;
    }
    if (!m_bDragging) return false;
    int x0 = 0;
    int drop = DropIndex(m_pnWidths, x, &x0);
    if (drop != m_nDropPos) {
        m_nDropPos = drop;
        // The marker is 8 pixels wide and 8 high, centred on the drop edge at the header's bottom.
        m_rcMarker = GridRect{x0 - 4, headerHeight - 8, x0 + 4, headerHeight};
        m_repaint.header = true;
    }
    int w = m_rcDrag.Width();
    int h = m_rcDrag.Height();
    // Both the old and the new outline are queued for repaint, and the outline is centred on the
    // mouse.
    RepaintOutline(m_rcLast);
    m_rcLast = GridRect{listX - w / 2, listY - h / 2, listX - w / 2 + w, listY - h / 2 + h};
    RepaintOutline(m_rcLast);
    return true;
}

HeaderModel::Drop HeaderModel::ButtonUp() {
    Drop result;
    m_bCheckDrag = false;
    m_repaint.header = true;
    if (!m_bDragging) return result;
    ResetDrag();
    // Dropping an item before itself or before its right neighbour leaves the order unchanged:
    // dragging item 2 to 2 or 3 asks for no move, while 0 does.
    if (m_nDragItem != m_nDropPos && m_nDragItem != m_nDropPos - 1) {
        result.call = true;
        result.drag = m_nDragItem;
        result.drop = m_nDropPos;
    }
    return result;
}

void HeaderModel::CancelDrag() {
    m_bCheckDrag = false;
    m_repaint.header = true;
    if (m_bDragging) ResetDrag();
}

void HeaderModel::ResetDrag() {
    m_bDragging = false;
    m_pnWidths.clear();
    m_rcLast = GridRect{};
    m_rcMarker = GridRect{};
    // The whole list is repainted to clear the drag outline.
    m_repaint.wholeList = true;
}

}  // namespace zorvex
