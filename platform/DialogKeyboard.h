// The keyboard of a dialog, as a native dialog has it: Tab and Shift+Tab
// walk the tab stops in template order, the arrow keys move within a radio
// group (checking the button they reach), and `&` mnemonics pick a control
// by letter. CDialog::PressKey applies these; hosts translate their key
// events into a DialogKey.
#pragma once

#include <string_view>

#include "platform/DialogControls.h"

namespace zorvex {

enum class DialogKeyCode { Tab, Enter, Escape, Left, Right, Up, Down, PageUp, PageDown, Char, Other };

struct DialogKey {
    DialogKeyCode code = DialogKeyCode::Other;
    char letter = 0;  // Char: the character typed
    bool shift = false, ctrl = false, alt = false;
};

// The control that Tab (`forward`) or Shift+Tab reaches from `from`, in
// template order, without wrapping: kNoId past the last (first) stop. From
// kNoId it is the first (last) stop. A stop is an enabled, visible control
// that is a tab stop; a radio group with a tab stop among its buttons is one
// stop, reached at its checked button (else its first usable one).
int NextTabStop(const DialogControls& controls, int from, bool forward);
// The same, wrapping around; kNoId only when the dialog has no stop.
int NextTabStopWrapping(const DialogControls& controls, int from, bool forward);
// The next enabled, visible radio button of `id`'s group in that direction,
// wrapping; kNoId when there is none other.
int NextInRadioGroup(const DialogControls& controls, int id, bool forward);
// The mnemonic letter of a label, upper case ("&Apply": 'A'); "&&" is a
// literal ampersand. 0 when there is none.
char MnemonicOf(std::string_view text);

// What a mnemonic letter picks, searching from the control after `from`
// around the template: a button, check box or radio button (`press` when
// no other control has that letter: it is then clicked, else only focused),
// or the tab stop that follows a matching label or group box.
struct MnemonicHit {
    int id = kNoId;
    bool press = false;
};
MnemonicHit FindMnemonic(const DialogControls& controls, char letter, int from);

}  // namespace zorvex
