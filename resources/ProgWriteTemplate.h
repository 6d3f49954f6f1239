// Dialog template 171: the "Program" dialog that writes, reads and verifies
// the radio.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

// Control ids of the "Program" dialog.
enum ProgramDialogId {
    kIdProgBarData = 1082,    // status bar, labelled "Data"
    kIdProgBarVerify = 1083,  // address bar, labelled "Verify"
    kIdProgWrite = 1085,
    kIdProgRead = 1086,
    kIdProgVerify = 1087,
    kIdProgCom1 = 1088,
    kIdProgCom2 = 1089,
};

// The class name of the two painted text progress bars.
inline constexpr std::string_view kTextProgressClassName = "CTextProgressCtrl";

// The push buttons are tab stops, the radio buttons are not; no button is
// the default button.
inline constexpr ControlTemplate kProgramDialogControls[] = {
    GroupBox("Port Setting", 28, 7, 128, 28),
    RadioButton(kIdProgCom1, "COM1", 45, 20, 36, 10, kGroup),
    RadioButton(kIdProgCom2, "COM2", 105, 20, 36, 10),
    Label("Data", 18, 41, 24, 9),
    Custom(kIdProgBarData, kTextProgressClassName, "", 45, 40, 131, 12, kBorder),
    Label("Verify", 17, 57, 24, 9),
    Custom(kIdProgBarVerify, kTextProgressClassName, "", 45, 56, 131, 11, kBorder),
    PushButton(kIdProgWrite, "Write", 7, 77, 38, 17),
    PushButton(kIdProgRead, "Read", 51, 77, 38, 17),
    PushButton(kIdProgVerify, "Verify", 95, 77, 39, 17),
    PushButton(2 /* IDCANCEL */, "Cancel", 140, 77, 40, 17),
};

inline constexpr DialogTemplate kProgramDialog{171, "Program", 187, 101, kProgramDialogControls};

}  // namespace zorvex
