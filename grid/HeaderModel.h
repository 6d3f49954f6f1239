// The header's state behind CGfxHeaderCtrl: the per-column masks, the sort
// mark, the fixed-width rule and the drag-and-drop reordering of columns.
//
// Coordinates are header item coordinates: x = 0 is the left edge of the
// first item, whatever the list's horizontal scroll position.
#pragma once

#include <cstdint>
#include <vector>

#include "grid/GridTypes.h"

namespace zorvex {

class HeaderModel {
public:
    // The header shows `columns` (the list's columns, by display position).
    explicit HeaderModel(const std::vector<GridColumn>& columns) : m_columns(columns) {}
    HeaderModel(const HeaderModel&) = delete;
    HeaderModel& operator=(const HeaderModel&) = delete;

    // Smallest width a column other than the first may be given.
    static constexpr int kMinColumnWidth = 16;

    int ItemCount() const { return static_cast<int>(m_columns.size()); }
    int ItemId(int item) const;
    // Left edge of an item (sum of the widths before it).
    int ItemLeft(int item) const;
    // The item under x, or -1.
    int ItemAt(int x) const;

    // Sort state. The direction is kept per column id, so it stays with a
    // column that is moved.
    int SetSortColumn(int item, bool ascending);
    bool IsSortAscending(int item) const;
    void SetSortAscending(int item, bool ascending);
    // Whether the sort mark is drawn on `item`.
    bool ShowsSortMark(int item) const;

    // False when x lies within `halfCursor` pixels (exclusive) of the right
    // edge of a fixed-width column.
    bool CanResizeAt(int x, int halfCursor) const;
    // The item whose right edge (divider) lies within `zone` pixels of x, or
    // -1. The last matching divider wins, as the rightmost item sits on top.
    int DividerAt(int x, int zone) const;
    // Whether a divider drag of `item` may begin (not a fixed-width column).
    bool CanTrack(int item) const;
    // Whether `item` may take `width` (no column but the first below 16).
    bool AcceptWidth(int item, int width) const;

    // ---- Drag reorder -----------------------------------------------------
    // Index before which an item dropped at x lands, given the item widths
    // taken when the drag began; *x0 (optional) receives that item's left
    // edge. 0 for x <= 0, the item count for x past the last item.
    static int DropIndex(const std::vector<int>& widths, int x, int* x0 = nullptr);

    // Left button down at x: arms a drag of the item under it.
    void ButtonDown(int x);
    // Mouse moved to header x with the button state; `headerHeight` sizes the
    // drag rectangle and drop marker; (listX, listY) is the mouse in the
    // list's client coordinates. Returns true while a drag is under way (the
    // move is consumed).
    bool MouseMove(int x, bool leftDown, int headerHeight, int listX, int listY);
    struct Drop {
        bool call = false;  // ask the list to move column `drag` before `drop`
        int drag = -1;
        int drop = -1;
    };
    // Left button up: ends a drag and says whether a move is due.
    Drop ButtonUp();
    // The drag ended without a drop (capture lost, escape).
    void CancelDrag();

    // ---- State ------------------------------------------------------------
    // Adds the header's share of a column's GFXCOL_* flags (sortable: the
    // direction bit; no sort mark; fixed width) for column `id`.
    void AddColumnFlags(int id, uint32_t flags);
    uint32_t SortAscendingMask() const { return m_dwSortAscending; }
    uint32_t NoSortMarkMask() const { return m_dwNoSortMark; }
    uint32_t FixedWidthMask() const { return m_dwFixedWidth; }
    // The item showing the sort mark (-1 none) and its direction.
    int SortItem() const { return m_nSortItem; }
    bool IsSortMarkAscending() const { return m_bSortAscending; }
    // The sorted column moved to `item` (its direction stays with its id).
    void MoveSortItem(int item);

    bool IsDragEnabled() const { return m_bDragEnabled; }
    // Disabling also ends a drag under way.
    void EnableDrag(bool enable);
    bool IsCheckingDrag() const { return m_bCheckDrag; }
    bool IsDragging() const { return m_bDragging; }
    int DragItem() const { return m_nDragItem; }
    int DropPos() const { return m_nDropPos; }
    // Drop marker in header item coordinates; empty when none.
    const GridRect& Marker() const { return m_rcMarker; }
    // The dragged item's outline over the list, list client coordinates.
    const GridRect& DragOutline() const { return m_rcLast; }
    // Whether the divider under the mouse may be dragged (last mouse move).
    bool IsResizeAllowed() const { return m_bResizeAllowed; }
    bool UpdateResizeAllowed(int x, int halfCursor) { return m_bResizeAllowed = CanResizeAt(x, halfCursor); }

    // ---- What needs repainting ----------------------------------------------
    struct Repaint {
        bool header = false;              // the header window
        bool wholeList = false;           // every row of the list
        std::vector<GridRect> listRects;  // parts of the list, client coordinates
    };
    // What the calls since the last take changed on screen.
    Repaint TakeRepaint();

private:
    void ResetDrag();
    void RepaintOutline(const GridRect& outline);

    const std::vector<GridColumn>& m_columns;
    uint32_t m_dwSortAscending = 0;  // bit per column id
    uint32_t m_dwNoSortMark = 0;     // bit per column id
    uint32_t m_dwFixedWidth = 0;     // bit per column id
    int m_nSortItem = -1;
    bool m_bSortAscending = false;
    bool m_bDragEnabled = true;
    bool m_bCheckDrag = false;
    bool m_bDragging = false;
    std::vector<int> m_pnWidths;
    int m_nDragItem = -1;
    int m_nDropPos = -1;
    GridRect m_rcMarker;  // drop marker, header item coordinates; empty = none
    GridRect m_rcDrag;
    GridRect m_rcLast;  // drag rectangle over the list, list client coordinates
    bool m_bResizeAllowed = true;
    Repaint m_repaint;
};

}  // namespace zorvex
