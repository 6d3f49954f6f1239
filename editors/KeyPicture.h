// The picture on the "Hotkeys" pages: a radio drawn from a few shapes, its
// programmable keys numbered as the page's key lists are. The pictures are
// data; the window that paints them (editors/wx/KeyPictureWindow.h) only
// scales them, and a headless stand-in records which one the page chose.
#pragma once

#include <span>

#include "platform/DialogControls.h"

namespace zorvex {

struct PictureShape {
    enum class Kind {
        Body,  // the housing
        Antenna,
        Knob,
        Display,
        Grille,  // the speaker
        Key,     // a programmable key, labelled with its number
    };
    Kind kind;
    // In the picture's own units (RadioPicture::cx x cy).
    int x, y, cx, cy;
    int key = 0;  // keys: the number shown on it
};

struct RadioPicture {
    int cx, cy;
    std::span<const PictureShape> housing;  // drawn first
    std::span<const PictureShape> keys;
};

// Hand-held, 8 keys: 2 on the side, 4 on the top, 1, 5, 6 in the upper and
// 3, 7, 8 in the lower row of the front keys.
extern const RadioPicture kHandheldEightKeys;
// Hand-held, 6 keys: 1 on the top, 2 on the side, 3 to 6 in a row on the front.
extern const RadioPicture kHandheldSixKeys;
// Mobile front panel, 7 keys: 1 and 2 left of the display, 3 to 6 in a row
// below it, 7 at its right.
extern const RadioPicture kMobileSevenKeys;

// The picture control as the page sees it.
class KeyPicture : public CustomWindow {
public:
    virtual void SetPicture(const RadioPicture* picture) = 0;
    virtual const RadioPicture* Picture() const = 0;
};

// The stand-in of headless runs.
class HeadlessKeyPicture : public KeyPicture {
public:
    void SetPicture(const RadioPicture* picture) override { m_picture = picture; }
    const RadioPicture* Picture() const override { return m_picture; }

private:
    const RadioPicture* m_picture = nullptr;
};

// Registers HeadlessKeyPicture for the in-memory controls.
void RegisterHeadlessKeyPicture();

}  // namespace zorvex
