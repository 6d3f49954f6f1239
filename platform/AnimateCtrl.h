// Animation controls: a custom control that plays one of the program's clips,
// and the handle a dialog binds to it with DDX_Control.
#pragma once

#include "platform/Dialog.h"

namespace zorvex {

// What a dialog asks of an animation window; custom windows of the class
// "CAnimateCtrl" implement it.
class AnimationControl : public CustomWindow {
public:
    // Opens clip `clipId`; false (and the area stays empty) when there is no
    // such clip.
    virtual bool Open(int clipId) = 0;
    // Plays frames `from` to `to` (-1: the last one) `repeat` times (-1:
    // for ever), then keeps the last frame shown; false without a clip.
    virtual bool Play(int from, int to, int repeat) = 0;
    virtual bool Stop() = 0;
    virtual void Close() = 0;
};

}  // namespace zorvex

class CAnimateCtrl : public zorvex::DialogItem {
public:
    bool Open(int clipId) {
        zorvex::AnimationControl* control = Control();
        return control && control->Open(clipId);
    }
    bool Play(int from, int to, int repeat) {
        zorvex::AnimationControl* control = Control();
        return control && control->Play(from, to, repeat);
    }
    bool Stop() {
        zorvex::AnimationControl* control = Control();
        return control && control->Stop();
    }
    void Close() {
        if (zorvex::AnimationControl* control = Control()) control->Close();
    }

private:
    zorvex::AnimationControl* Control() const { return As<zorvex::AnimationControl>(); }
};
