// Dialog templates as data: a dialog or property page is an id, a caption, a
// size in dialog units and a table of controls. The tables live in
// resources/; platform/wx/ builds real windows from them and the in-memory
// controls (MemoryControls.h) build a headless stand-in with the same
// semantics.
//
// A table reads like a resource script:
//
//     inline constexpr zorvex::ControlTemplate kProgramControls[] = {
//         zorvex::GroupBox("Port Setting", 28, 7, 128, 28),
//         zorvex::RadioButton(1088, "COM1", 45, 20, 36, 10),
//         zorvex::PushButton(1085, "Write", 7, 77, 38, 17),
//     };
//     inline constexpr zorvex::DialogTemplate kProgramDialog{171, "Program", 187, 101, kProgramControls};
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zorvex {

enum class ControlKind {
    Static,    // a text label
    GroupBox,  // a framed heading; never holds a value
    PushButton,
    CheckBox,     // automatic two-state check box
    RadioButton,  // automatic radio button; consecutive ones form a group
    Edit,         // one-line edit box
    DropList,     // drop-down list without typing
    DropDown,     // drop-down list with an edit field
    ListBox,
    Progress,
    Slider,
    Custom,  // a window of a registered class (ControlTemplate::className)
};

// Control flags (bit set).
enum ControlFlag : std::uint32_t {
    kTabStop = 1u << 0,
    kNoTabStop = 1u << 1,  // removes the kind's default tab stop
    kDisabled = 1u << 2,
    kHidden = 1u << 3,
    kGroup = 1u << 4,           // starts a new radio-button group
    kDefault = 1u << 5,         // the default push button
    kPassword = 1u << 6,        // edit shows bullets
    kUpperCase = 1u << 7,       // edit turns typed and pasted letters into capitals
    kDigitsOnly = 1u << 8,      // edit refuses typed and pasted characters other than 0-9
    kAlignRight = 1u << 9,      // edit or static text
    kAlignCenter = 1u << 10,    // edit or static text
    kSorted = 1u << 11,         // list keeps its entries sorted (ignoring case)
    kMultiSelect = 1u << 12,    // list box allows several selected entries
    kReadOnly = 1u << 13,       // edit
    kBorder = 1u << 14,         // progress bar, static, custom control
    kSelcallDigits = 1u << 15,  // edit takes only the selcall code digits 0-9 and A-E (letters in capitals)
    kHexDigits = 1u << 16,      // edit takes only hex digits 0-9 and A-F (letters in capitals)
    kFrequencyText = 1u << 17,  // edit takes only digits and one decimal point
    kDisplayText = 1u << 18,    // edit takes only the radio's display characters (letters in capitals)
    kDtmfDigits = 1u << 19,     // edit takes only the DTMF digits 0-9, A-D, * and # (letters in capitals)
    kAlphanumeric = 1u << 20,   // edit takes only digits and the letters A-Z (letters in capitals)
    // How a control follows the size of a resizable dialog (kDialogSizingBorder);
    // a control without any of these keeps its place and size.
    kAnchorRight = 1u << 21,    // keeps its distance to the right edge: moves sideways
    kAnchorBottom = 1u << 22,   // keeps its distance to the bottom edge: moves up and down
    kStretchWidth = 1u << 23,   // keeps its distances to both sides: grows wider
    kStretchHeight = 1u << 24,  // keeps its distances to the top and the bottom: grows taller
};

// The id of a control that is never addressed (labels, group boxes).
inline constexpr int kNoId = -1;

struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::Static;
    std::string_view text;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::uint32_t flags = 0;
    int limit = 0;               // edit: most characters the user may type; 0 = no limit
    std::string_view className;  // custom controls

    constexpr bool Has(std::uint32_t flag) const { return (flags & flag) != 0; }
    // Tab stop after the kind's default and the kTabStop / kNoTabStop flags.
    constexpr bool IsTabStop() const {
        if (Has(kNoTabStop)) return false;
        if (Has(kTabStop)) return true;
        switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::Edit:
        case ControlKind::DropList:
        case ControlKind::DropDown:
        case ControlKind::ListBox:
        case ControlKind::Slider: return true;
        default: return false;
        }
    }
};

// Dialog styles (bit set); a dialog without any has a caption with a close
// box and a fixed size.
enum DialogStyle : std::uint32_t {
    kDialogNoCaption = 1u << 0,  // no title bar (and so no close box)
    // The user may resize it, down to the template's size; its controls
    // follow by their anchor flags (kAnchorRight ... kStretchHeight), and it
    // opens large enough for the content of its stretching list boxes, as
    // far as the display allows (DialogLayout.h).
    kDialogSizingBorder = 1u << 1,
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    int cx = 0, cy = 0;  // client size in dialog units
    std::span<const ControlTemplate> controls;
    std::uint32_t style = 0;  // DialogStyle bits

    const ControlTemplate* Find(int controlId) const;
    // The radio buttons of the group that holds `controlId`, in template
    // order. A group is a run of consecutive radio buttons; a kGroup flag
    // starts a new one. Empty when `controlId` is no radio button.
    std::vector<int> RadioGroup(int controlId) const;
};

// Builders for template rows, named after the resource script statements.
constexpr ControlTemplate Row(int id, ControlKind kind, std::string_view text, int x, int y, int cx, int cy,
                              std::uint32_t flags = 0, int limit = 0, std::string_view className = {}) {
    return ControlTemplate{id, kind, text, x, y, cx, cy, flags, limit, className};
}
constexpr ControlTemplate Label(std::string_view text, int x, int y, int cx, int cy, std::uint32_t flags = 0,
                                int id = kNoId) {
    return Row(id, ControlKind::Static, text, x, y, cx, cy, flags);
}
constexpr ControlTemplate GroupBox(std::string_view text, int x, int y, int cx, int cy, int id = kNoId) {
    return Row(id, ControlKind::GroupBox, text, x, y, cx, cy);
}
constexpr ControlTemplate PushButton(int id, std::string_view text, int x, int y, int cx, int cy,
                                     std::uint32_t flags = 0) {
    return Row(id, ControlKind::PushButton, text, x, y, cx, cy, flags);
}
constexpr ControlTemplate DefPushButton(int id, std::string_view text, int x, int y, int cx, int cy,
                                        std::uint32_t flags = 0) {
    return Row(id, ControlKind::PushButton, text, x, y, cx, cy, flags | kDefault);
}
constexpr ControlTemplate CheckBox(int id, std::string_view text, int x, int y, int cx, int cy,
                                   std::uint32_t flags = 0) {
    return Row(id, ControlKind::CheckBox, text, x, y, cx, cy, flags);
}
constexpr ControlTemplate RadioButton(int id, std::string_view text, int x, int y, int cx, int cy,
                                      std::uint32_t flags = 0) {
    return Row(id, ControlKind::RadioButton, text, x, y, cx, cy, flags);
}
constexpr ControlTemplate EditBox(int id, int x, int y, int cx, int cy, std::uint32_t flags = 0, int limit = 0) {
    return Row(id, ControlKind::Edit, {}, x, y, cx, cy, flags, limit);
}
// For drop-down lists `cy` is the height of the opened list, as in a
// resource script; the closed control takes its natural height.
constexpr ControlTemplate DropList(int id, int x, int y, int cx, int cy, std::uint32_t flags = 0) {
    return Row(id, ControlKind::DropList, {}, x, y, cx, cy, flags);
}
constexpr ControlTemplate DropDown(int id, int x, int y, int cx, int cy, std::uint32_t flags = 0, int limit = 0) {
    return Row(id, ControlKind::DropDown, {}, x, y, cx, cy, flags, limit);
}
constexpr ControlTemplate ListBox(int id, int x, int y, int cx, int cy, std::uint32_t flags = 0) {
    return Row(id, ControlKind::ListBox, {}, x, y, cx, cy, flags);
}
constexpr ControlTemplate ProgressBar(int id, int x, int y, int cx, int cy, std::uint32_t flags = 0) {
    return Row(id, ControlKind::Progress, {}, x, y, cx, cy, flags);
}
constexpr ControlTemplate Slider(int id, int x, int y, int cx, int cy, std::uint32_t flags = 0) {
    return Row(id, ControlKind::Slider, {}, x, y, cx, cy, flags);
}
constexpr ControlTemplate Custom(int id, std::string_view className, std::string_view text, int x, int y, int cx,
                                 int cy, std::uint32_t flags = 0) {
    return Row(id, ControlKind::Custom, text, x, y, cx, cy, flags, 0, className);
}

}  // namespace zorvex
