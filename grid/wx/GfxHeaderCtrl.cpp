/*
 * Draws a column header window that is a child of the grid list, and handles its mouse input on
 * the model's header state. Paints go through a back buffer into PaintItems, which fills the
 * background, draws each visible column from the horizontal scroll offset and, during a drag, a
 * drop marker. Mouse handlers turn window x into item x, then either track a divider resize with
 * the mouse captured, or pass presses and moves to the header state, which decides between a click
 * and a column drag. Most state changes end with SyncWithModel on the list; a lost capture clears
 * tracking and press state and cancels any drag.
 */
#include "grid/wx/GfxHeaderCtrl.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include "grid/GridModel.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GridText.h"
#include "platform/NumText.h"

namespace {
// Pixels either side of a divider where a drag resizes the column.
constexpr int kDividerZone = 4;
}  // namespace

CGfxHeaderCtrl::CGfxHeaderCtrl(CGfxListCtrl* list, zorvex::GridModel& model)
    : wxWindow(list, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_list(list),
      m_model(model),
      m_header(model.Header()) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CGfxHeaderCtrl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CGfxHeaderCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGfxHeaderCtrl::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CGfxHeaderCtrl::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &CGfxHeaderCtrl::OnLeftDClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGfxHeaderCtrl::OnCaptureLost, this);
}

int CGfxHeaderCtrl::SetSortColumn(int item, bool ascending) {
    int previous = m_header.SetSortColumn(item, ascending);
    m_model.AddColumnFormat(item, HDF_OWNERDRAW);
    m_list->SyncWithModel();
    return previous;
}

bool CGfxHeaderCtrl::IsSortAscending(int item) const { return m_header.IsSortAscending(item); }

void CGfxHeaderCtrl::SetSortAscending(int item, bool ascending) { m_header.SetSortAscending(item, ascending); }

void CGfxHeaderCtrl::EnableDrag(bool enable) {
    m_header.EnableDrag(enable);
    m_list->SyncWithModel();
}

// Window x plus the scroll offset gives x in column layout coordinates, which the header state
// works in.
int CGfxHeaderCtrl::ToItemX(int x) const { return x + m_model.ScrollX(); }

int CGfxHeaderCtrl::HalfCursorWidth() {
    int width = wxSystemSettings::GetMetric(wxSYS_CURSOR_X);
    // Falls back to 32 pixels when the system reports no cursor width, giving a half of 16.
    if (width <= 0) width = 32;
    return width / 2;
}

int CGfxHeaderCtrl::PreferredHeight() const { return GetCharHeight() + 8; }

std::pair<int, int> CGfxHeaderCtrl::TextSpan(int x, int width, int o, bool sorted) {
    // Example: with o = 8, x = 0, width 100 and sorted, the text runs from 8 to 100 - 24 - 8 = 68,
    // leaving room for the sort mark.
    const int right = x + width - (sorted ? 3 * o : 0) - o;
    return {x + o, right};
}

int CGfxHeaderCtrl::TextRoom(int item) const {
    if (item < 0 || item >= m_model.GetColumnCount()) return 0;
    // o is two space widths of the list's font, the same margin DrawItem measures with the
    // header's text painter.
    const int o = 2 * m_list->GetTextExtent(" ").x;
    const auto [left, right] = TextSpan(0, m_model.GetColumn(item).width, o, item == m_header.SortItem());
    return std::max(0, right - left);
}

void CGfxHeaderCtrl::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    zorvex::PaintBuffered(*this, m_backBuffer, dc, [this](wxDC& buffer, const wxRect&) { PaintItems(buffer); });
}

void CGfxHeaderCtrl::PaintItems(wxDC& dc) {
    const zorvex::GridScheme& scheme = m_list->GetScheme();
    wxSize size = GetClientSize();
    dc.SetBrush(wxBrush(zorvex::ToWxColour(scheme.btnFace)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);
    // dc may be the back buffer or a caller's bitmap, so the font is forgotten and selected anew
    // on each paint.
    m_textPainter.Reset();
    m_textPainter.SetFont(dc, m_list->GetFont());
    // Columns are laid out from minus the scroll offset; those wholly off either side are skipped
    // but still advance left.
    int left = -m_model.ScrollX();
    for (int item = 0; item < m_model.GetColumnCount(); ++item) {
        int width = m_model.GetColumn(item).width;
        wxRect rect(left, 0, width, size.y);
        left += width;
        if (rect.GetRight() < 0 || rect.x >= size.x) continue;
        // An item looks pressed only while the header is still deciding whether the press becomes
        // a drag.
        bool pressed = item == m_nPressedItem && m_header.IsCheckingDrag();
        DrawItem(dc, item, rect, pressed);
    }
    if (m_header.IsDragging() && !m_header.Marker().IsEmpty()) {
        // Drop marker: a red triangle pointing at the drop position.
        int x0 = m_header.Marker().left + 4 - m_model.ScrollX();
        int h = size.y;
        wxPoint corners[3] = {wxPoint(x0, h - 8), wxPoint(x0 - 3, h - 1), wxPoint(x0 + 3, h - 1)};
        dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
        dc.SetPen(wxPen(wxColour(255, 0, 0), 1));
        dc.DrawPolygon(3, corners);
    }
}

void CGfxHeaderCtrl::DrawItem(wxDC& dc, int item, const wxRect& itemRect, bool pressed) {
    const zorvex::GridScheme& scheme = m_list->GetScheme();
    const zorvex::GridColumn& column = m_model.GetColumn(item);
    // Clipping to the item keeps its frame, text and sort mark out of its neighbours.
    wxDCClipper clip(dc, itemRect);
    bool inverted = m_header.IsDragging() && item == m_header.DragItem();
    auto colour = [inverted](zorvex::ColorRef c) {
        // The dragged column is drawn with each colour's low 24 bits inverted.
        return inverted ? zorvex::ToWxColour(~c & 0xFFFFFF) : zorvex::ToWxColour(c);
    };
    dc.SetBrush(wxBrush(colour(scheme.btnFace)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(itemRect);
    // Raised button frame.
    int r = itemRect.GetRight();
    int b = itemRect.GetBottom();
    dc.SetPen(wxPen(colour(pressed ? scheme.btnShadow : scheme.btnHighlight)));
    dc.DrawLine(itemRect.x, b, itemRect.x, itemRect.y);
    dc.DrawLine(itemRect.x, itemRect.y, r, itemRect.y);
    dc.SetPen(wxPen(colour(pressed ? scheme.btnHighlight : scheme.btnShadow)));
    dc.DrawLine(r, itemRect.y, r, b + 1);
    dc.DrawLine(itemRect.x, b, r, b);

    const int o = 2 * m_textPainter.Extent(dc, " ").x;
    wxRect rect = itemRect;
    // A pressed item's contents shift right by 1 and down by 2, with the height cut by 2 so the
    // bottom stays put.
    if (pressed) {
        rect.x += 1;
        rect.y += 2;
        rect.height -= 2;
    }
    const std::string& text = column.text;
    // With an image list, a text ending in '_' names an image by its leading number; it is drawn
    // centred only if the index exists and the image fits the width. Without an image list such a
    // text is drawn as text.
    bool isImage = !text.empty() && text.back() == '_';
    if (m_pImageList && isImage) {
        int index = zorvex::ClassicAtoi(text);
        int imageWidth = 0, imageHeight = 0;
        if (index >= 0 && index < m_pImageList->GetImageCount() &&
            m_pImageList->GetSize(index, imageWidth, imageHeight) && rect.width >= imageWidth) {
            m_pImageList->Draw(index, dc, rect.x + (rect.width - imageWidth) / 2,
                               rect.y + (rect.height - imageHeight) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
        }
    } else {
        const auto [left, right] = TextSpan(rect.x, rect.width, o, item == m_header.SortItem());
        if (left < right) {
            // Header and list alignments share their values (HDF_* = LVCFMT_*).
            const zorvex::GridRect textRect{left, rect.y, right, rect.y + rect.height};
            const zorvex::ColorRef textColour = inverted ? ~scheme.btnText & 0xFFFFFF : scheme.btnText;
            m_textPainter.DrawInRect(dc, zorvex::TextToWx(text), textRect, column.format, true, textColour);
        }
    }
    if (m_header.ShowsSortMark(item)) {
        // The rising (ascending) or falling mark, in light and shadow lines.
        const int R = itemRect.GetRight() + 1;
        const int B = itemRect.GetBottom() + 1;
        wxPen light(colour(scheme.btnHighlight)), shadow(colour(scheme.btnShadow));
        if (m_header.IsSortMarkAscending()) {
            dc.SetPen(light);
            dc.DrawLine(R - 2 * o, o - 1, R - 3 * o / 2, B - o);
            dc.DrawLine(R - 3 * o / 2, B - o, R - 5 * o / 2 - 2, B - o);
            dc.SetPen(shadow);
            dc.DrawLine(R - 5 * o / 2 - 1, B - o - 1, R - 2 * o, o - 2);
        } else {
            dc.SetPen(light);
            dc.DrawLine(R - 3 * o / 2, o - 1, R - 2 * o - 1, B - o + 1);
            dc.SetPen(shadow);
            dc.DrawLine(R - 2 * o - 1, B - o, R - 5 * o / 2 - 1, o - 1);
            dc.DrawLine(R - 5 * o / 2 - 1, o - 1, R - 3 * o / 2, o - 1);
        }
    }
}

void CGfxHeaderCtrl::OnLeftDown(wxMouseEvent& event) {
    int x = ToItemX(event.GetX());
    int divider = m_header.DividerAt(x, kDividerZone);
    // Tracking starts only where the header allows resizing at this x; m_nTrackOffset keeps the
    // press's distance from the divider so the edge does not jump to the mouse.
    if (divider >= 0 && m_header.CanResizeAt(x, HalfCursorWidth())) {
        if (!m_header.CanTrack(divider)) return;  // fixed width
        m_list->TakeFocus();
        m_nTrackItem = divider;
        m_nTrackOffset = x - (m_header.ItemLeft(divider) + m_model.GetColumnWidth(divider));
        if (!HasCapture()) CaptureMouse();
        return;
    }
    if (divider >= 0) return;  // on a fixed divider: nothing
    m_header.ButtonDown(x);
    // Capture is taken only for a press that may become a click or a drag, so the release arrives
    // even outside the window.
    m_nPressedItem = m_header.IsCheckingDrag() ? m_header.DragItem() : -1;
    m_bMoved = false;
    if (m_nPressedItem >= 0 && !HasCapture()) CaptureMouse();
    m_list->SyncWithModel();
}

void CGfxHeaderCtrl::OnMotion(wxMouseEvent& event) {
    int x = ToItemX(event.GetX());
    if (m_nTrackItem >= 0) {
        // Example: ItemLeft 100, offset 2, mouse at 182 gives width 80; the header decides whether
        // the width is accepted.
        int width = x - m_nTrackOffset - m_header.ItemLeft(m_nTrackItem);
        if (m_header.AcceptWidth(m_nTrackItem, width)) m_list->SetColumnWidth(m_nTrackItem, width);
        return;
    }
    if (m_header.IsCheckingDrag() || m_header.IsDragging()) {
        // The header also gets the position in list client coordinates, found by adding the header
        // window's position.
        wxPoint inList = event.GetPosition() + GetPosition();
        if (m_header.MouseMove(x, event.LeftIsDown(), GetClientSize().y, inList.x, inList.y)) {
            // Once the press has turned into a move, the item no longer draws pressed.
            m_bMoved = true;
            m_nPressedItem = -1;
        }
        m_list->SyncWithModel();
        return;
    }
    // Without a press, motion only picks the cursor: a sizing arrow over a divider that may move.
    bool allowed = m_header.UpdateResizeAllowed(x, HalfCursorWidth());
    bool onDivider = m_header.DividerAt(x, kDividerZone) >= 0;
    SetCursor(onDivider && allowed ? wxCursor(wxCURSOR_SIZEWE) : *wxSTANDARD_CURSOR);
}

void CGfxHeaderCtrl::EndTracking() {
    m_nTrackItem = -1;
    if (HasCapture()) ReleaseMouse();
}

void CGfxHeaderCtrl::OnLeftUp(wxMouseEvent& event) {
    if (m_nTrackItem >= 0) {
        EndTracking();
        return;
    }
    // The press state is read before ButtonUp and the release, which end it.
    bool wasDragging = m_header.IsDragging();
    bool clicked = m_header.IsCheckingDrag();
    int item = m_header.DragItem();
    if (HasCapture()) ReleaseMouse();
    m_nPressedItem = -1;
    if (wasDragging) {
        m_list->TakeFocus();
        // A drag ends through the model and never counts as a click.
        m_model.FinishHeaderDrag();
        m_list->SyncWithModel();
    } else {
        m_header.ButtonUp();
        m_list->SyncWithModel();
        // A click is reported only if the press was still being checked and the mouse is released
        // over the same item.
        if (clicked && item >= 0 && item == m_header.ItemAt(ToItemX(event.GetX()))) m_list->OnColumnClick(item);
    }
}

void CGfxHeaderCtrl::OnLeftDClick(wxMouseEvent& event) {
    int x = ToItemX(event.GetX());
    int divider = m_header.DividerAt(x, kDividerZone);
    if (divider >= 0) {
        // Sizing to the contents, only where the divider may move.
        if (m_header.CanResizeAt(x, HalfCursorWidth()) && m_header.CanTrack(divider)) {
            m_list->AutoSizeColumn(divider);
        }
        return;
    }
    // Away from any divider, a double click acts as a plain press.
    OnLeftDown(event);
}

void CGfxHeaderCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Without the capture no release will arrive, so every pressed, tracked or dragged state is
    // dropped here.
    m_nTrackItem = -1;
    m_nPressedItem = -1;
    m_header.CancelDrag();
    m_list->SyncWithModel();
}
