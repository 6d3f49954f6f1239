// Dialog templates of the three "Hotkeys" pages: one drop-down list of key
// functions per programmable key and a drawn picture of the radio with its
// keys numbered.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

// The class name of the radio picture (editors/KeyPicture.h).
inline constexpr const char* kKeyPictureClass = "KeyPicture";

// Which key slot a key list carries is the pages' field table
// (editors/KeyOptionPages.cpp).
inline constexpr int kIdKeyPicture = 1300;

// 183: KEY 1 to KEY 8.
enum KeyPageId {
    kIdHotkey1 = 1026,
    kIdHotkey2 = 1027,
    kIdHotkey3 = 1028,
    kIdHotkey4 = 1029,
    kIdHotkey5 = 1030,
    kIdHotkey6 = 1031,
    kIdHotkey7 = 1032,
    kIdHotkey8 = 1033,
};
// 307: KEY 1 to KEY 6.
enum IsKeyPageId {
    kIdIsHotkey1 = 1026,
    kIdIsHotkey2 = 1027,
    kIdIsHotkey3 = 1073,
    kIdIsHotkey4 = 1028,
    kIdIsHotkey5 = 1029,
    kIdIsHotkey6 = 1030,
};
// 273: KEY 1 to KEY 7.
enum MdKeyPageId {
    kIdMdHotkey1 = 1026,
    kIdMdHotkey2 = 1027,
    kIdMdHotkey3 = 1028,
    kIdMdHotkey4 = 1029,
    kIdMdHotkey5 = 1030,
    kIdMdHotkey6 = 1031,
    kIdMdHotkey7 = 1034,
};

// A key row: label and list at row `row` (0 first) of rows that begin at
// `top`.
constexpr int kKeyRowsTop = 8;
constexpr ControlTemplate KeyLabel(const char* text, int x, int row, int top = kKeyRowsTop, int cx = 28) {
    return Label(text, x, top + 2 + 16 * row, cx, 8);
}
constexpr ControlTemplate KeyList(int id, int x, int row, int cx, int top = kKeyRowsTop) {
    return DropList(id, x, top + 16 * row, cx, 150);
}

// 183: eight keys of a hand-held radio.
inline constexpr ControlTemplate kKeyPageControls[] = {
    // clang-format off
    KeyLabel("KEY 1 :", 10, 0), KeyList(kIdHotkey1, 40, 0, 100),
    KeyLabel("KEY 2 :", 10, 1), KeyList(kIdHotkey2, 40, 1, 100),
    KeyLabel("KEY 3 :", 10, 2), KeyList(kIdHotkey3, 40, 2, 100),
    KeyLabel("KEY 4 :", 10, 3), KeyList(kIdHotkey4, 40, 3, 100),
    KeyLabel("KEY 5 :", 10, 4), KeyList(kIdHotkey5, 40, 4, 100),
    KeyLabel("KEY 6 :", 10, 5), KeyList(kIdHotkey6, 40, 5, 100),
    KeyLabel("KEY 7 :", 10, 6), KeyList(kIdHotkey7, 40, 6, 100),
    KeyLabel("KEY 8 :", 10, 7), KeyList(kIdHotkey8, 40, 7, 100),
    // clang-format on
    Custom(kIdKeyPicture, kKeyPictureClass, "", 152, 6, 72, 138),
};
inline constexpr DialogTemplate kKeyOptionPage{183, "Hotkeys", 230, 150, kKeyPageControls};

// 307: six keys of a hand-held radio.
inline constexpr ControlTemplate kIsKeyPageControls[] = {
    // clang-format off
    KeyLabel("KEY 1 :", 10, 0), KeyList(kIdIsHotkey1, 40, 0, 100),
    KeyLabel("KEY 2 :", 10, 1), KeyList(kIdIsHotkey2, 40, 1, 100),
    KeyLabel("KEY 3 :", 10, 2), KeyList(kIdIsHotkey3, 40, 2, 100),
    KeyLabel("KEY 4 :", 10, 3), KeyList(kIdIsHotkey4, 40, 3, 100),
    KeyLabel("KEY 5 :", 10, 4), KeyList(kIdIsHotkey5, 40, 4, 100),
    KeyLabel("KEY 6 :", 10, 5), KeyList(kIdIsHotkey6, 40, 5, 100),
    // clang-format on
    Custom(kIdKeyPicture, kKeyPictureClass, "", 152, 6, 72, 138),
};
inline constexpr DialogTemplate kIsKeyOptionPage{307, "Hotkeys", 230, 150, kIsKeyPageControls};

// 273: seven keys on the front panel of a mobile radio; the picture on top,
// keys 1-4 in the left column and 5-7 in the right one below it, the last
// row clear of the page's bottom edge; labels just wide enough for
// "KEY n :", so that each list shows its longest function whole.
inline constexpr int kMdKeyRowsTop = 76;
inline constexpr int kMdKeyLabelWidth = 24;
inline constexpr int kMdKeyListWidth = 92;
inline constexpr ControlTemplate kMdKeyPageControls[] = {
    Custom(kIdKeyPicture, kKeyPictureClass, "", 8, 6, 234, 62),
    // clang-format off
    KeyLabel("KEY 1 :", 8, 0, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey1, 32, 0, kMdKeyListWidth, kMdKeyRowsTop),
    KeyLabel("KEY 2 :", 8, 1, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey2, 32, 1, kMdKeyListWidth, kMdKeyRowsTop),
    KeyLabel("KEY 3 :", 8, 2, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey3, 32, 2, kMdKeyListWidth, kMdKeyRowsTop),
    KeyLabel("KEY 4 :", 8, 3, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey4, 32, 3, kMdKeyListWidth, kMdKeyRowsTop),
    KeyLabel("KEY 5 :", 128, 0, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey5, 152, 0, kMdKeyListWidth, kMdKeyRowsTop),
    KeyLabel("KEY 6 :", 128, 1, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey6, 152, 1, kMdKeyListWidth, kMdKeyRowsTop),
    KeyLabel("KEY 7 :", 128, 2, kMdKeyRowsTop, kMdKeyLabelWidth), KeyList(kIdMdHotkey7, 152, 2, kMdKeyListWidth, kMdKeyRowsTop),
    // clang-format on
};
inline constexpr DialogTemplate kMdKeyOptionPage{273, "Hotkeys", 250, 150, kMdKeyPageControls};

}  // namespace zorvex
