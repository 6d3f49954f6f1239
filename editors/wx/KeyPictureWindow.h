// The radio picture of the "Hotkeys" pages on screen: paints the chosen
// RadioPicture scaled into the control, keeping its proportions.
#pragma once

#include <wx/window.h>

#include "editors/KeyPicture.h"

class wxDC;

namespace zorvex {

class KeyPictureWindow : public wxWindow, public KeyPicture {
public:
    KeyPictureWindow(wxWindow* parent, const wxRect& rect);

    void SetPicture(const RadioPicture* picture) override;
    const RadioPicture* Picture() const override { return m_picture; }

    // The whole picture for a window of `size` (tests draw it on a bitmap).
    void Draw(wxDC& dc, const wxSize& size) const;

private:
    void OnPaint(wxPaintEvent& event);

    const RadioPicture* m_picture = nullptr;
};

// Lets the dialog builder make the picture control.
void RegisterWxKeyPicture();

}  // namespace zorvex
