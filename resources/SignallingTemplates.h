// The small signalling dialogs of the "&Selcall" menu: the user tone table,
// the two-tone timing, the variable selcall code and the status call prefix.
#pragma once

#include <array>
#include <string_view>

#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"

namespace zorvex {

// ---- "User Tone Table" (159): an edit for each five-tone digit ----

enum UserToneId {
    // The fifteen ids run from 1075 to 1089 without a gap, in digit order 0-9 and then A-E.
    // MakeUserToneControls gives digit k the id kUserToneFirstId + k, so inserting or reordering a
    // value would attach edits to the wrong digits. The value 1089 is also used as
    // kIdStatusPrefix, in a different dialog.
    kIdUserTone0 = 1075,
    kIdUserTone1 = 1076,
    kIdUserTone2 = 1077,
    kIdUserTone3 = 1078,
    kIdUserTone4 = 1079,
    kIdUserTone5 = 1080,
    kIdUserTone6 = 1081,
    kIdUserTone7 = 1082,
    kIdUserTone8 = 1083,
    kIdUserTone9 = 1084,
    kIdUserToneA = 1085,
    kIdUserToneB = 1086,
    kIdUserToneC = 1087,
    kIdUserToneD = 1088,
    kIdUserToneE = 1089,
};
// Example: digit A is k = 10, so its edit gets 1075 + 10 = 1085, which is kIdUserToneA.
inline constexpr int kUserToneFirstId = kIdUserTone0;  // digit k: kUserToneFirstId + k
// Must equal the number of enum values and of kUserToneLabels entries, because it also sizes the
// control array and bounds the loop that fills it.
inline constexpr int kUserToneCount = 15;
// Four characters hold any value up to the 3000 Hz that the dialog gives as its upper bound.
inline constexpr int kUserToneMaxChars = 4;

inline constexpr std::string_view kUserToneLabels[kUserToneCount] = {
    "0:", "1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "A:", "B:", "C:", "D:", "E:",
};

// Three columns of five: 0-4, 5-9, A-E.
constexpr auto MakeUserToneControls() {
    // Sized 4 + 2 * 15 = 34: the group box, the range label and the two buttons, plus one label
    // and one edit per digit. The steps below fill every slot, so n ends at exactly 34.
    std::array<ControlTemplate, 4 + 2 * kUserToneCount> rows{};
    size_t n = 0;
    rows[n++] = GroupBox("User Tone Frequencies", 7, 5, 148, 100);
    rows[n++] = Label("( 450Hz - 3000Hz )", 14, 17, 120, 8);
    for (int k = 0; k < kUserToneCount; ++k) {
        // k / 5 picks the column and k % 5 the row. Digit 7 lands in column 1 at x = 62, row 2 at
        // y = 59.
        const int x = 16 + 46 * (k / 5);
        const int y = 31 + 14 * (k % 5);
        // The 8-high label sits 2 below the top of the 12-high edit so that their texts line up.
        rows[n++] = Label(kUserToneLabels[k], x, y + 2, 10, 8);
        rows[n++] = EditBox(kUserToneFirstId + k, x + 11, y, 26, 12, kFrequencyText, kUserToneMaxChars);
    }
    rows[n++] = DefPushButton(IDOK, "OK", 25, 112, 50, 14);
    rows[n++] = PushButton(IDCANCEL, "Cancel", 87, 112, 50, 14);
    return rows;
}
// Evaluated at compile time; the dialog below refers to this array, so it must be defined before
// it.
inline constexpr auto kUserToneControls = MakeUserToneControls();
// A size of 162 x 132 encloses the group box, whose right edge is at 155, and the buttons, which
// end at y = 126.
inline constexpr DialogTemplate kUserToneDialog{159, "User Tone Table", 162, 132, kUserToneControls};

// ---- "Two Tone Timing" (251) ----

enum TwoToneTimingId {
    // 1026 is also used as kIdFixedLeadingDigits in another dialog. In the layout, each list sits
    // 18 units below the previous one, and each label sits 2 lower than its list so the two line
    // up.
    kIdDecode1Time = 1026,
    kIdDecode2Time = 1027,
    kIdDecodeGroupTime = 1028,
    kIdEncode1Time = 1029,
    kIdEncode2Time = 1030,
};

// clang-format off
inline constexpr ControlTemplate kTwoToneTimingControls[] = {
    Label("Decode time - 1st tone", 10, 12, 90, 8),
    DropList(kIdDecode1Time, 105, 10, 60, 120),
    Label("Decode time - 2nd tone", 10, 30, 90, 8),
    DropList(kIdDecode2Time, 105, 28, 60, 120),
    Label("Decode time - Group", 10, 48, 90, 8),
    DropList(kIdDecodeGroupTime, 105, 46, 60, 120),
    Label("Encode time - 1st tone", 10, 66, 90, 8),
    DropList(kIdEncode1Time, 105, 64, 60, 120),
    Label("Encode time - 2nd tone", 10, 84, 90, 8),
    DropList(kIdEncode2Time, 105, 82, 60, 120),
    DefPushButton(IDOK, "OK", 30, 106, 50, 14),
    PushButton(IDCANCEL, "Cancel", 95, 106, 50, 14),
};
// clang-format on
inline constexpr DialogTemplate kTwoToneTimingDialog{251, "Two Tone Timing", 175, 129, kTwoToneTimingControls};

// ---- "Variable Selcall Code" (294) ----

enum VariableCodeId {
    // Only this id falls outside the runs below; the seven display checks take 1040 to 1046 in
    // digit order, so kVarDisplayFirstId plus 0 to 6 names checks 1 to 7.
    kIdFixedLeadingDigits = 1026,
    kIdVarDisplayDigit1 = 1040,
    kIdVarDisplayDigit2 = 1041,
    kIdVarDisplayDigit3 = 1042,
    kIdVarDisplayDigit4 = 1043,
    kIdVarDisplayDigit5 = 1044,
    kIdVarDisplayDigit6 = 1045,
    kIdVarDisplayDigit7 = 1046,
    kIdAliasDisplayDisable = 1110,
    kIdContactListCodeEdit = 1111,
    kIdVariableCode = 1149,
};

// Taken from fieldtext::kCodeDigits, so the edit's limit follows the field text width rather than
// a number of its own.
inline constexpr int kVariableCodeMaxChars = fieldtext::kCodeDigits;
inline constexpr int kVarDisplayFirstId = kIdVarDisplayDigit1;

// The seven digit checks sit 22 units apart from x = 16, so the seventh ends at 168, inside the
// group box's right edge at 177.
inline constexpr ControlTemplate kVariableCodeControls[] = {
    Label("Variable Selcall Code :", 10, 12, 85, 8),
    EditBox(kIdVariableCode, 100, 10, 60, 12, kSelcallDigits, kVariableCodeMaxChars),
    Label("Fixed leading digits", 10, 30, 85, 8),
    DropList(kIdFixedLeadingDigits, 100, 28, 40, 100),
    GroupBox(" Variable Decode Display ", 7, 46, 170, 30),
    CheckBox(kIdVarDisplayDigit1, "1", 16, 59, 20, 10),
    CheckBox(kIdVarDisplayDigit2, "2", 38, 59, 20, 10),
    CheckBox(kIdVarDisplayDigit3, "3", 60, 59, 20, 10),
    CheckBox(kIdVarDisplayDigit4, "4", 82, 59, 20, 10),
    CheckBox(kIdVarDisplayDigit5, "5", 104, 59, 20, 10),
    CheckBox(kIdVarDisplayDigit6, "6", 126, 59, 20, 10),
    CheckBox(kIdVarDisplayDigit7, "7", 148, 59, 20, 10),
    CheckBox(kIdAliasDisplayDisable, "Alias Display Disable", 10, 86, 120, 10),
    CheckBox(kIdContactListCodeEdit, "Contact List Code Edit", 10, 102, 120, 10),
    DefPushButton(IDOK, "OK", 35, 130, 50, 14),
    PushButton(IDCANCEL, "Cancel", 99, 130, 50, 14),
};
inline constexpr DialogTemplate kVariableCodeDialog{294, "Variable Selcall Code", 184, 154, kVariableCodeControls};

// ---- "Status Call Prefix" (299) ----

enum StatusPrefixId { kIdStatusPrefix = 1089 };

// The edit accepts hex digits only, up to fieldtext::kStatusPrefixDigits characters.
inline constexpr int kStatusPrefixLength = fieldtext::kStatusPrefixDigits;

// clang-format off
inline constexpr ControlTemplate kStatusPrefixControls[] = {
    Label("Status Call Prefix Code", 10, 12, 90, 8),
    EditBox(kIdStatusPrefix, 105, 10, 30, 12, kHexDigits, kStatusPrefixLength),
    Label("( 2 characters)", 105, 26, 65, 8),
    DefPushButton(IDOK, "OK", 30, 50, 50, 14),
    PushButton(IDCANCEL, "Cancel", 97, 50, 50, 14),
};
// clang-format on
inline constexpr DialogTemplate kStatusPrefixDialog{299, "Status Call Prefix", 177, 73, kStatusPrefixControls};

}  // namespace zorvex
