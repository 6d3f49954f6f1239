// The class name that makes a dialog template's custom control a grid.
#pragma once

namespace zorvex {

inline constexpr const char* kGridControlClass = "GfxListCtrl";

}  // namespace zorvex
