/*
 * Paints the text progress bar with wxWidgets. Position, range, colours and text live in members.
 * The setters mark the window for repainting, and OnPaint draws everything through DrawBar into a
 * buffered DC. Colours arrive as 0x00BBGGRR values and are converted here; kProgressDefaultColor
 * is replaced by a system colour. Text crosses into wx as Windows-1252 in both directions.
 */
#include "link/wx/TextProgressCtrl.h"

#include <wx/dc.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/NumText.h"

namespace {

wxColour ToColour(zorvex::ProgressColor color) {
    // Red comes from the low byte, green from the next and blue from the third, so 0x000000FF
    // gives wxColour(255,0,0); the top byte is ignored.
    return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

wxColour OrSystem(zorvex::ProgressColor color, wxSystemColour fallback) {
    // Only the exact default marker picks the system colour; any other value is decoded from its
    // low three bytes.
    return color == zorvex::kProgressDefaultColor ? wxSystemSettings::GetColour(fallback) : ToColour(color);
}

// Texts in the program are Windows-1252.
wxString ToWxText(const std::string& text) {
    // The converter is built once and reused by every call.
    static wxCSConv cp1252(wxFONTENCODING_CP1252);
    return wxString(text.data(), cp1252, text.size());
}

std::string FromWxText(const wxString& text) {
    static wxCSConv cp1252(wxFONTENCODING_CP1252);
    const wxCharBuffer buffer = text.mb_str(cp1252);
    // A null buffer, which means the conversion failed, becomes an empty string.
    return buffer.data() ? std::string(buffer.data(), buffer.length()) : std::string();
}

}  // namespace

CTextProgressCtrl::CTextProgressCtrl() { Init(); }

CTextProgressCtrl::CTextProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    Init();
    Create(parent, id, pos, size, style);
}

CTextProgressCtrl::~CTextProgressCtrl() = default;

// Both constructors run Init before Create, so this background style is already set when the
// window is made and the system does not erase it before paints.
void CTextProgressCtrl::Init() { SetBackgroundStyle(wxBG_STYLE_PAINT); }

bool CTextProgressCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxWindow::Create(parent, id, pos, size, style, "CTextProgressCtrl")) return false;
    Bind(wxEVT_PAINT, &CTextProgressCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CTextProgressCtrl::OnSize, this);
    return true;
}

// 100×18 device-independent pixels, scaled to the display's DPI.
wxSize CTextProgressCtrl::DoGetBestSize() const { return FromDIP(wxSize(100, 18)); }

void CTextProgressCtrl::InvalidateBar(bool now) {
    Refresh(false);
    if (now) Update();
}

void CTextProgressCtrl::SetRange(int lower, int upper) {
    m_nMin = lower;
    m_nMax = upper;
}

void CTextProgressCtrl::GetRange(int& lower, int& upper) const {
    lower = m_nMin;
    upper = m_nMax;
}

int CTextProgressCtrl::SetPos(int position) {
    // Before the window exists nothing is stored: the position stays as it was and -1 is returned.
    if (!GetHandle()) return -1;
    const int previous = m_nPos;
    m_nPos = position;
    // An empty range has no bar at all (and must not divide by zero).
    const std::int64_t span = static_cast<std::int64_t>(m_nMax) - m_nMin;
    // The 64-bit product cannot overflow int. Example: client width 200, range 0..100, position 30
    // gives 200*30/100 = 60 pixels.
    const std::int64_t width =
        span == 0 ? 0 : GetClientSize().x * (static_cast<std::int64_t>(position) - m_nMin) / span;
    const int barWidth = static_cast<int>(
        std::clamp<std::int64_t>(width, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max()));
    // A position change that stays inside the same pixel causes no repaint.
    if (barWidth != m_nBarWidth) {
        m_nBarWidth = barWidth;
        // Update paints before SetPos returns, without waiting for the event loop.
        InvalidateBar(true);
    }
    return previous;
}

int CTextProgressCtrl::SetStep(int step) {
    const int previous = m_nStepSize;
    // The step is used only by StepIt.
    m_nStepSize = step;
    return previous;
}

void CTextProgressCtrl::SetWindowText(const std::string& text) {
    // Setting the same text again causes no repaint.
    if (text == m_strText) return;
    m_strText = text;
    if (GetHandle()) InvalidateBar(false);
}

void CTextProgressCtrl::SetLabel(const wxString& label) { SetWindowText(FromWxText(label)); }

wxString CTextProgressCtrl::GetLabel() const { return ToWxText(m_strText); }

zorvex::ProgressColor CTextProgressCtrl::SetBarColor(zorvex::ProgressColor color) {
    // Refresh only marks the window, so the later paint already sees the colour stored by the next
    // line.
    if (GetHandle()) InvalidateBar(false);
    return std::exchange(m_crBar, color);
}

zorvex::ProgressColor CTextProgressCtrl::SetBkColor(zorvex::ProgressColor color) {
    if (GetHandle()) InvalidateBar(false);
    return std::exchange(m_crBk, color);
}

zorvex::ProgressColor CTextProgressCtrl::SetTextColor(zorvex::ProgressColor color) {
    if (GetHandle()) InvalidateBar(false);
    return std::exchange(m_crText, color);
}

void CTextProgressCtrl::SetShowText(bool show) {
    // A repaint happens only when the setting actually changes.
    if (GetHandle() && show != m_bShowText) InvalidateBar(false);
    m_bShowText = show;
}

namespace {

double ClampedFraction(int pos, int min, int max) {
    // Callers use this only when min < max, so the divisor is positive. Example: pos 150 in 0..100
    // gives 1.0, and pos -20 gives 0.
    const double fraction = (static_cast<double>(pos) - min) / (static_cast<double>(max) - min);
    return std::clamp(fraction, 0.0, 1.0);
}

}  // namespace

std::string CTextProgressCtrl::DisplayText() const {
    if (!m_strText.empty()) return m_strText;
    // An empty or inverted range shows 0%.
    if (m_nMin >= m_nMax) return zorvex::FormatText("%d%%", 0);
    // The result is truncated: position 2 in 0..3 is 0.666, which shows as 66%.
    return zorvex::FormatText("%d%%", static_cast<int>(ClampedFraction(m_nPos, m_nMin, m_nMax) * 100));
}

void CTextProgressCtrl::DrawBar(wxDC& dc, const wxSize& client) const {
    // With an empty or inverted range nothing is painted.
    if (m_nMin >= m_nMax) return;
    const wxColour barColour = OrSystem(m_crBar, wxSYS_COLOUR_HIGHLIGHT);
    const wxColour bkColour = OrSystem(m_crBk, wxSYS_COLOUR_WINDOW);
    const double fraction = ClampedFraction(m_nPos, m_nMin, m_nMax);

    const wxRect whole(0, 0, client.x, client.y);
    wxRect bar = whole;
    wxRect rest = whole;
    if (IsVertical()) {
        // A vertical bar fills from the bottom: with height 50 and fraction 0.3 the bar is 15
        // pixels tall and starts at y = 35.
        const int height = static_cast<int>(client.y * fraction);
        bar.y = client.y - height;
        bar.height = height;
        rest.height = client.y - height;
    } else {
        // With width 200 and fraction 0.3 the bar covers x 0..59, and the rest starts at x = 60
        // and is 140 pixels wide.
        const int width = static_cast<int>(client.x * fraction);
        bar.width = width;
        rest.x = width;
        rest.width = client.x - width;
    }

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(barColour));
    if (!bar.IsEmpty()) dc.DrawRectangle(bar);
    dc.SetBrush(wxBrush(bkColour));
    if (!rest.IsEmpty()) dc.DrawRectangle(rest);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);

    // Vertical bars, and bars with text hidden, stop after the fill.
    if (!m_bShowText || IsVertical()) return;
    const wxString text = ToWxText(DisplayText());
    dc.SetFont(GetFont());
    // The text is drawn with a transparent background, so it does not paint over the fill.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Over the bar the text takes the background's colour, over the rest
    // the bar's, so it stays readable on both sides of the edge.
    const auto pass = [&](const wxRect& clip, const wxColour& colour) {
        if (clip.IsEmpty()) return;
        // The clipper lasts only for one pass. The text is drawn centred in the whole area twice,
        // each time showing only one side of the edge.
        wxDCClipper clipper(dc, clip);
        dc.SetTextForeground(colour);
        dc.DrawLabel(text, whole, wxALIGN_CENTER);
    };
    // A colour set by the caller is used on both sides.
    const bool ownText = m_crText != zorvex::kProgressDefaultColor;
    pass(bar, ownText ? ToColour(m_crText) : bkColour);
    pass(rest, ownText ? ToColour(m_crText) : barColour);
}

void CTextProgressCtrl::OnPaint(wxPaintEvent&) {
    if (m_nMin >= m_nMax) {
        wxPaintDC dc(this);  // nothing to draw, but the paint must be taken
        return;
    }
    // The buffered DC draws off-screen and then copies the whole client area in one step.
    wxAutoBufferedPaintDC dc(this);
    DrawBar(dc, GetClientSize());
}

void CTextProgressCtrl::OnSize(wxSizeEvent& event) {
    // The pixel width depends on the client width, which has just changed; -1 makes the next
    // SetPos repaint even at the same position.
    m_nBarWidth = -1;
    Refresh(false);
    // Skip lets the default size handling run as well.
    event.Skip();
}
