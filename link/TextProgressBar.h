// What the Program dialog does to its two text progress bars, without
// wxWidgets: the painted bar (CTextProgressCtrl) implements it in the
// program, a recording stand-in in headless tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/DialogControls.h"

namespace zorvex {

// A colour as 0x00BBGGRR; kProgressDefaultColor asks for the bar's default.
using ProgressColor = std::uint32_t;
inline constexpr ProgressColor kProgressDefaultColor = 0xFF000000u;

constexpr ProgressColor ProgressRgb(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}

class TextProgressBar : public CustomWindow {
public:
    // Range; the position is not clamped to it.
    virtual void SetRange(int lower, int upper) = 0;
    virtual void GetRange(int& lower, int& upper) const = 0;
    // The previous position.
    virtual int SetPos(int position) = 0;
    virtual int GetPos() const = 0;
    // The text shown over the bar; empty shows the percentage.
    virtual void SetWindowText(const std::string& text) = 0;
    virtual std::string GetWindowText() const = 0;
    // Colours return the previous one.
    virtual ProgressColor SetBarColor(ProgressColor color) = 0;
    virtual ProgressColor SetBkColor(ProgressColor color) = 0;
    virtual ProgressColor SetTextColor(ProgressColor color) = 0;
    virtual ProgressColor GetBarColor() const = 0;
    virtual ProgressColor GetBkColor() const = 0;
    virtual ProgressColor GetTextColor() const = 0;
    virtual void SetShowText(bool show) = 0;
    virtual bool GetShowText() const = 0;
};

}  // namespace zorvex
