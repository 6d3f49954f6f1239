// The grid's two column dialogs: which columns are shown and in which order,
// and each shown column's labels, width, alignment and sort format.
#pragma once

#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"

namespace zorvex {

// Ids of dialog 139, numbered 1001 to 1006 in the order its lists and buttons appear.
inline constexpr int kFreeColumnsList = 1001;
inline constexpr int kShownColumnsList = 1002;
inline constexpr int kAddColumnButton = 1003;
inline constexpr int kRemoveColumnButton = 1004;
inline constexpr int kMoveUpButton = 1005;
inline constexpr int kMoveDownButton = 1006;

// The free list sits on the left, ADD and Remove sit between the two lists, and the shown list
// sits on the right with Move Up and Move Down beneath it. OK and Cancel stand at x 239. Both
// lists are sorted and allow several entries to be selected at once.
inline constexpr ControlTemplate kCustomizeColumnControls[] = {
    Label("&Free columns", 7, 7, 58, 8),
    ListBox(kFreeColumnsList, 7, 18, 90, 115, kSorted | kMultiSelect),
    PushButton(kAddColumnButton, "&ADD->", 100, 54, 34, 11),
    PushButton(kRemoveColumnButton, "<&Remove", 100, 71, 34, 11),
    Label("@Shown columns and", 136, 7, 85, 8),
    ListBox(kShownColumnsList, 136, 16, 91, 115, kSorted | kMultiSelect),
    PushButton(kMoveUpButton, "Move &Up", 136, 136, 47, 10),
    PushButton(kMoveDownButton, "Move &Down", 185, 136, 43, 10),
    DefPushButton(IDOK, "OK", 239, 7, 40, 14),
    PushButton(IDCANCEL, "Cancel", 239, 24, 40, 14),
};
inline constexpr DialogTemplate kCustomizeColumnDialog{139, "Dialog", 286, 153, kCustomizeColumnControls};

// Dialog 140 gives its column list 1002, the same value dialog 139 gives its shown list. The two
// are separate dialogs, so an id is only unique within each one.
inline constexpr int kFormatColumnsList = 1002;
inline constexpr int kFormatList = 1009;
inline constexpr int kLabelEdit = 1010;
inline constexpr int kLabel2Edit = 1011;
inline constexpr int kWidthEdit = 1012;
// The alignment ids do not follow screen order: left (1014) is the top button, centre (1013) the
// middle one and right (1015) the bottom one. Code must map each id by its name, not by its offset
// from another.
inline constexpr int kCenterRadio = 1013;
inline constexpr int kLeftRadio = 1014;
inline constexpr int kRightRadio = 1015;

// The format list only offers its entries: typed text would match no format.
inline constexpr ControlTemplate kFormatColumnControls[] = {
    Label("Free", 7, 14, 16, 8),
    ListBox(kFormatColumnsList, 7, 28, 101, 97, kSorted),
    GroupBox("Static", 117, 7, 151, 131),
    Label("&Format:", 126, 20, 26, 8),
    DropList(kFormatList, 170, 18, 80, 60, kSorted),
    Label("Label:", 125, 38, 21, 8),
    EditBox(kLabelEdit, 170, 37, 92, 10),
    Label("Lable &2:", 125, 51, 27, 8),
    EditBox(kLabel2Edit, 170, 49, 92, 10),
    Label("Width:", 127, 80, 22, 8),
    EditBox(kWidthEdit, 171, 79, 50, 11),
    Label("chars", 228, 80, 19, 8),
    Label("Alignment:", 126, 111, 40, 8),
    RadioButton(kLeftRadio, "&left", 170, 101, 26, 10, kGroup),
    RadioButton(kCenterRadio, "&center", 170, 113, 36, 10),
    RadioButton(kRightRadio, "&right", 170, 125, 31, 10),
    DefPushButton(IDOK, "OK", 50, 144, 50, 8),
    PushButton(IDCANCEL, "Cancel", 158, 144, 50, 8),
};
inline constexpr DialogTemplate kFormatColumnDialog{140, "Dialog", 275, 159, kFormatColumnControls};

}  // namespace zorvex
