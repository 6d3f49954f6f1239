/*
 * Paints a radio picture as rounded rectangles, housing shapes first and then keys, each mapped by
 * PictureScale from picture units into the window, proportions kept and centred. Each shape's kind
 * picks its colours and corners; grilles add lines and keys their number. OnPaint draws through a
 * buffered DC into Draw, and SetPicture stores the pointer and asks for a repaint.
 */
#include "editors/wx/KeyPictureWindow.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "platform/wx/WxControls.h"
#include "resources/KeyPageTemplates.h"

namespace zorvex {

namespace {

using Kind = PictureShape::Kind;

struct ShapeStyle {
    wxColour fill;
    wxColour outline;
    double radius;  // corner radius as a part of the shorter side
};

ShapeStyle StyleOf(Kind kind) {
    switch (kind) {
    case Kind::Body: return {wxColour(70, 74, 80), wxColour(30, 30, 34), 0.12};
    case Kind::Antenna: return {wxColour(35, 35, 38), wxColour(20, 20, 22), 0.4};
    case Kind::Knob: return {wxColour(45, 45, 50), wxColour(20, 20, 22), 0.3};
    case Kind::Display: return {wxColour(168, 196, 150), wxColour(30, 30, 34), 0.08};
    case Kind::Grille: return {wxColour(55, 58, 62), wxColour(40, 40, 44), 0.15};
    case Kind::Key: return {wxColour(225, 225, 220), wxColour(25, 25, 25), 0.25};
    }
    return {*wxWHITE, *wxBLACK, 0};
}

// Picture units to pixels: uniformly scaled and centred in the window.
class PictureScale {
public:
    PictureScale(const RadioPicture& picture, const wxSize& size) {
        // The smaller ratio keeps proportions and the leftover is split on both sides: a 100 x 200
        // picture in 300 x 300 gets scale 1.5, width 150, left 75, top 0.
        m_scale = std::min(static_cast<double>(size.x) / picture.cx, static_cast<double>(size.y) / picture.cy);
        m_left = (size.x - picture.cx * m_scale) / 2;
        m_top = (size.y - picture.cy * m_scale) / 2;
    }
    wxRect ToPixels(const PictureShape& shape) const {
        const int x = static_cast<int>(m_left + shape.x * m_scale);
        const int y = static_cast<int>(m_top + shape.y * m_scale);
        // Width and height are at least 1 pixel, so tiny shapes still show.
        return {x, y, std::max(1, static_cast<int>(shape.cx * m_scale)),
                std::max(1, static_cast<int>(shape.cy * m_scale))};
    }

private:
    double m_scale = 1, m_left = 0, m_top = 0;
};

void DrawShape(wxDC& dc, const PictureShape& shape, const wxRect& rect) {
    const ShapeStyle style = StyleOf(shape.kind);
    dc.SetBrush(wxBrush(style.fill));
    dc.SetPen(wxPen(style.outline));
    // Radius as a share of the shorter side: a 20 x 30 key at 0.25 gets 5 pixels.
    dc.DrawRoundedRectangle(rect, style.radius * std::min(rect.width, rect.height));
    if (shape.kind == Kind::Grille) {
        dc.SetPen(wxPen(wxColour(30, 30, 34)));
        // Dark lines every 3 pixels inside the grille, kept off its edges.
        for (int y = rect.y + 3; y < rect.GetBottom() - 1; y += 3) dc.DrawLine(rect.x + 2, y, rect.GetRight() - 1, y);
    }
    if (shape.kind != Kind::Key) return;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // Font height is 80% of the shorter side, at least 6 pixels: 20 x 30 gives 16.
    font.SetPixelSize(wxSize(0, std::max(6, std::min(rect.height, rect.width) * 8 / 10)));
    font.MakeBold();
    dc.SetFont(font);
    dc.SetTextForeground(wxColour(20, 20, 20));
    const wxString number = wxString::Format("%d", shape.key);
    const wxSize extent = dc.GetTextExtent(number);
    dc.DrawText(number, rect.x + (rect.width - extent.x) / 2, rect.y + (rect.height - extent.y) / 2);
}

}  // namespace

KeyPictureWindow::KeyPictureWindow(wxWindow* parent, const wxRect& rect)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE) {
    // Paint-only background, so the buffered paint DC in OnPaint draws everything, background
    // included, without a separate erase.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &KeyPictureWindow::OnPaint, this);
}

void KeyPictureWindow::SetPicture(const RadioPicture* picture) {
    // Keeps the pointer, not a copy: the picture must outlive the window or be replaced first.
    m_picture = picture;
    Refresh();
}

void KeyPictureWindow::Draw(wxDC& dc, const wxSize& size) const {
    dc.SetBackground(
        wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    // Cleared before the checks, so with no picture or a zero size the window shows just the
    // background.
    if (!m_picture || size.x <= 0 || size.y <= 0) return;
    const PictureScale scale(*m_picture, size);
    // Housing first, then keys, so keys paint over it.
    for (const PictureShape& shape : m_picture->housing) DrawShape(dc, shape, scale.ToPixels(shape));
    for (const PictureShape& shape : m_picture->keys) DrawShape(dc, shape, scale.ToPixels(shape));
}

void KeyPictureWindow::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}

void RegisterWxKeyPicture() {
    WxControls::RegisterCustom(kKeyPictureClass, [](wxWindow* parent, const wxRect& rect, const ControlTemplate&) {
        // Parented to the dialog window, which then owns it; the same object fills both
        // CustomParts fields.
        auto* window = new KeyPictureWindow(parent, rect);
        return WxControls::CustomParts{window, window};
    });
}

}  // namespace zorvex
