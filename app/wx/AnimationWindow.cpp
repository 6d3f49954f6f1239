#include "app/wx/AnimationWindow.h"

#include <algorithm>
#include <mutex>

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "platform/wx/WxControls.h"

namespace zorvex {

AnimationWindow::AnimationWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_timer.SetOwner(this);
    Bind(wxEVT_PAINT, &AnimationWindow::OnPaint, this);
    Bind(wxEVT_TIMER, &AnimationWindow::OnTimer, this);
}

bool AnimationWindow::Open(int clipId) {
    Close();
    const std::optional<ClipInfo> clip = FindClip(clipId);
    if (!clip) return false;
    m_clipId = clipId;
    m_clip = *clip;
    m_frame = 0;
    Refresh();
    return true;
}

bool AnimationWindow::Play(int from, int to, int repeat) {
    if (m_frame < 0 || repeat == 0) return false;
    const int last = m_clip.frameCount - 1;
    m_first = std::clamp(from, 0, last);
    m_last = to < 0 ? last : std::clamp(to, m_first, last);
    m_repeatsLeft = repeat;
    m_frame = m_first;
    m_playing = m_last > m_first;
    m_timer.Stop();
    Refresh();  // the paint starts the frame's time
    return true;
}

bool AnimationWindow::Stop() {
    m_playing = false;
    m_timer.Stop();
    return m_frame >= 0;
}

void AnimationWindow::Close() {
    m_playing = false;
    m_timer.Stop();
    m_frames.clear();
    m_frame = -1;
    Refresh();
}

void AnimationWindow::OnTimer(wxTimerEvent&) {
    if (m_frame < m_last) {
        ++m_frame;
    } else {
        // Another round.
        if (m_repeatsLeft > 0) --m_repeatsLeft;
        m_frame = m_first;
    }
    if (m_frame == m_last && m_repeatsLeft == 1) m_playing = false;
    Refresh(false);
}

const wxBitmap& AnimationWindow::Frame(int frame) {
    auto it = m_frames.find(frame);
    if (it == m_frames.end()) it = m_frames.emplace(frame, wxBitmap(ToWxImage(RenderClipFrame(m_clipId, frame)))).first;
    return it->second;
}

void AnimationWindow::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    if (m_frame < 0) return;
    const wxSize area = GetClientSize();
    const wxBitmap& bitmap = Frame(m_frame);
    // Centred: a clip larger than the window shows its middle.
    dc.DrawBitmap(bitmap, (area.x - bitmap.GetWidth()) / 2, (area.y - bitmap.GetHeight()) / 2);
    // The next frame's time starts once this one is on screen: on a busy
    // machine the clip slows down. A timer that ran on regardless would
    // elapse again before its frame had been painted, and the event loop
    // would never come to its idle work (queued calls, menu and toolbar
    // updates) while the clip plays.
    if (m_playing && !m_timer.IsRunning()) m_timer.StartOnce(m_clip.frameMs);
}

wxImage ToWxImage(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return wxImage();
    wxImage result(image.width, image.height, false);
    std::copy(image.pixels.begin(), image.pixels.end(), result.GetData());
    return result;
}

void RegisterAnimateCtrl() {
    static std::once_flag once;
    std::call_once(once, [] {
        WxControls::RegisterCustom(
            "CAnimateCtrl", [](wxWindow* parent, const wxRect& rect, const ControlTemplate& control) {
                const long border = control.Has(kBorder) ? wxBORDER_SIMPLE : wxBORDER_NONE;
                auto* window = new AnimationWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), border);
                return WxControls::CustomParts{window, window};
            });
    });
}

}  // namespace zorvex
