// Template 100: the about box, one animation control covering the whole
// dialog; no caption, a sizing border.
#pragma once

#include "platform/DialogTemplate.h"

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int kIdAboutAnimate = 1143;

namespace zorvex {

inline constexpr ControlTemplate kAboutControls[] = {
    Custom(kIdAboutAnimate, "CAnimateCtrl", "", 0, 0, 183, 164, kBorder | kTabStop),
};
inline constexpr DialogTemplate kAboutDialog{
    IDD_ABOUTBOX, "", 183, 164, kAboutControls, kDialogNoCaption | kDialogSizingBorder};

}  // namespace zorvex
