// The dialog Write and Verify show, before anything is sent, when the radio
// would hold values of the document otherwise than the editors show them.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

enum HeldValuesDialogId {
    kIdHeldValuesList = 1001,  // one line per value: where, the document's value, the one proposed
    kIdTakeProposedValues = 1002,
    kIdCopyHeldValues = 1003,
    kIdHeldValuesWhy = 1004,   // why the values are listed
    kIdHeldValuesSent = 1005,  // what has been sent so far: nothing
};

// The take button's text names the operation that goes on.
inline constexpr const char* kTakeAndWriteText = "&Take the Proposed Values and Write";
inline constexpr const char* kTakeAndVerifyText = "&Take the Proposed Values and Verify";

// Cancel is the default button: Enter sends nothing. The dialog can be made
// larger: the list grows with it, the buttons keep to the bottom edge.
inline constexpr ControlTemplate kHeldValuesControls[] = {
    Label("The radio cannot hold these values as the document has them.", 7, 7, 306, 9, kStretchWidth,
          kIdHeldValuesWhy),
    Label("Nothing has been sent to the radio.", 7, 17, 306, 9, kStretchWidth, kIdHeldValuesSent),
    ListBox(kIdHeldValuesList, 7, 30, 306, 118, kTabStop | kMultiSelect | kStretchWidth | kStretchHeight),
    Label("Taking the proposed values puts them into the document in place of those listed.", 7, 152, 306, 9,
          kAnchorBottom | kStretchWidth),
    PushButton(kIdCopyHeldValues, "&Copy List", 7, 166, 55, 15, kAnchorBottom),
    PushButton(kIdTakeProposedValues, kTakeAndWriteText, 89, 166, 170, 15, kAnchorBottom | kAnchorRight),
    DefPushButton(2 /* IDCANCEL */, "Cancel", 263, 166, 50, 15, kAnchorBottom | kAnchorRight),
};

inline constexpr DialogTemplate kHeldValuesDialog{
    401, "Values the Radio Cannot Hold", 320, 188, kHeldValuesControls, kDialogSizingBorder};

}  // namespace zorvex
