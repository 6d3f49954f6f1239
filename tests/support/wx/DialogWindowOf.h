// The window of a control of a dialog shown under test, by control id.
#pragma once

#include "platform/DialogScript.h"
#include "platform/wx/WxControls.h"

namespace zorvex::gui_test {

inline wxWindow* DialogWindowOf(DialogDriver& d, int id) { return dynamic_cast<WxControls&>(d.Controls()).Window(id); }

}  // namespace zorvex::gui_test
