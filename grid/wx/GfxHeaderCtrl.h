// The grid's header: a child window along the top of CGfxListCtrl that paints
// the list's columns itself (text, image, sort mark), lets dividers be
// dragged except those of fixed-width columns, and reorders columns by
// drag and drop. Its state lives in the list's zorvex::HeaderModel.
#pragma once

#include <wx/window.h>

#include <utility>

#include "grid/GridScheme.h"
#include "grid/wx/BackBuffer.h"
#include "grid/wx/CellTextPainter.h"

class wxImageList;
class CGfxListCtrl;

namespace zorvex {
class GridModel;
class HeaderModel;
}  // namespace zorvex

class CGfxHeaderCtrl : public wxWindow {
public:
    CGfxHeaderCtrl(CGfxListCtrl* list, zorvex::GridModel& model);

    int SetSortColumn(int item, bool ascending);
    bool IsSortAscending(int item) const;
    void SetSortAscending(int item, bool ascending);
    void SetImageList(wxImageList* images) {
        m_pImageList = images;
        Refresh();
    }
    wxImageList* GetImageList() const { return m_pImageList; }
    void EnableDrag(bool enable);
    // Header position x (client) as header item coordinates.
    int ToItemX(int x) const;
    // Half the cursor width: the zone around a fixed divider where no
    // resizing starts.
    static int HalfCursorWidth();
    // Height the header wants for its font.
    int PreferredHeight() const;
    // The width the text of `item` has in the list's font: the item less two
    // spaces' width either side, and three more for the sorted column's mark.
    int TextRoom(int item) const;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    // Paints every item, the drop marker included, onto `dc`.
    void PaintItems(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void DrawItem(wxDC& dc, int item, const wxRect& rect, bool pressed);
    // The text's span [left, right) in an item at [x, x + width), `o` being
    // two spaces' width.
    static std::pair<int, int> TextSpan(int x, int width, int o, bool sorted);
    void EndTracking();

    CGfxListCtrl* m_list;
    zorvex::GridModel& m_model;
    zorvex::HeaderModel& m_header;
    wxImageList* m_pImageList = nullptr;
    int m_nTrackItem = -1;    // divider being dragged
    int m_nTrackOffset = 0;   // mouse x minus the divider at the start
    int m_nPressedItem = -1;  // item held down (drawn pressed)
    bool m_bMoved = false;    // the mouse moved since the button went down
    zorvex::BackBuffer m_backBuffer;
    zorvex::CellTextPainter m_textPainter;
};
