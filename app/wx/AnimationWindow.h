// A window that plays one of the program's clips (resources/Artwork.h),
// centred in its area, one frame after another on a timer. It is the custom
// control "CAnimateCtrl" of dialog templates and the splash window's
// animation.
#pragma once

#include <map>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "platform/AnimateCtrl.h"
#include "resources/Artwork.h"

namespace zorvex {

class AnimationWindow : public wxWindow, public AnimationControl {
public:
    AnimationWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = 0);

    bool Open(int clipId) override;
    bool Play(int from, int to, int repeat) override;
    bool Stop() override;
    void Close() override;

    // The frame on show (-1: none) and whether frames still advance.
    int CurrentFrame() const { return m_frame; }
    bool IsPlaying() const { return m_playing; }

private:
    void OnPaint(wxPaintEvent&);
    void OnTimer(wxTimerEvent&);
    const wxBitmap& Frame(int frame);

    int m_clipId = 0;
    ClipInfo m_clip;
    std::map<int, wxBitmap> m_frames;  // rendered on first show
    int m_frame = -1;
    int m_first = 0, m_last = 0;
    int m_repeatsLeft = 0;  // -1: for ever
    bool m_playing = false;
    wxTimer m_timer;  // one frame's time, started when a frame has been painted
};

// Registers "CAnimateCtrl" for dialog templates (once).
void RegisterAnimateCtrl();

// A 24-bit picture as a wx image.
wxImage ToWxImage(const RgbImage& image);

}  // namespace zorvex
