// What the program's Program dialog takes from wxWidgets: the post function
// onto the user-interface thread, message boxes for the serial port's
// reports, and the painted text progress bars for the template's custom
// class.
#pragma once

#include <memory>

#include "link/ProgWrite.h"

namespace zorvex {

// Posts through wxTheApp->CallAfter (dropped when no application runs).
UiPost WxUiPost();

// Lets the wx dialog builder make the painted text progress bars of the
// Program dialog's template. Idempotent.
void RegisterTextProgressCtrl();

// The serial port's watch-thread reports as message boxes, shown later on
// the user-interface thread so that the watch thread never waits for one.
MessageSink& PortMessageBoxes();

// The program's Program dialog: the three above put together.
std::unique_ptr<CProgWrite> MakeProgramDialog(CZorvexDoc& doc, const Profile* profile);

}  // namespace zorvex
