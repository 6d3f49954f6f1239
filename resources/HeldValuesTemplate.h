// The dialog Write and Verify show, before anything is sent, when the radio
// would hold values of the document otherwise than the editors show them.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

enum HeldValuesDialogId {
    kIdHeldValuesList = 1001,  // one line per value: where, the document's value, the radio's
    kIdTakeRadioValues = 1002,
};

// The take button's text names the operation that goes on.
inline constexpr const char* kTakeAndWriteText = "&Take the Radio's Values and Write";
inline constexpr const char* kTakeAndVerifyText = "&Take the Radio's Values and Verify";

// Cancel is the default button: Enter sends nothing.
inline constexpr ControlTemplate kHeldValuesControls[] = {
    Label("The radio cannot hold these values as the document has them.", 7, 7, 306, 9),
    Label("Nothing has been sent to the radio.", 7, 17, 306, 9),
    ListBox(kIdHeldValuesList, 7, 30, 306, 118, kTabStop),
    Label("Taking the radio's values puts them into the document in place of those listed.", 7, 152, 306, 9),
    PushButton(kIdTakeRadioValues, kTakeAndWriteText, 7, 166, 160, 15),
    DefPushButton(2 /* IDCANCEL */, "Cancel", 263, 166, 50, 15),
};

inline constexpr DialogTemplate kHeldValuesDialog{401, "Values the Radio Cannot Hold", 320, 188, kHeldValuesControls};

}  // namespace zorvex
