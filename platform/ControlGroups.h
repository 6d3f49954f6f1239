// Groups of controls handled as one: a radio-button group that carries one
// value in a page member (each button stands for a value, and a value no
// button stands for shows none checked), and a set of controls that one
// check box enables.
//
//     constexpr zorvex::RadioChoice kBusyChoices[] = {{1034, 0}, {1035, 1}, {1032, 2}, {1033, 3}};
//     // constructor: a click on a button stores its value
//     zorvex::BindRadioChoices(*this, kBusyChoices, m_nBusyLockout);
//     // OnInitDialog: check the button of the value (none for 4)
//     zorvex::ShowRadioChoice(*this, kBusyChoices, m_nBusyLockout);
//     // an enable rule
//     zorvex::EnableControls(*this, {1041, 1028}, m_bVotingScan != 0);
#pragma once

#include <initializer_list>
#include <span>

class CDialog;

namespace zorvex {

struct RadioChoice {
    int id;     // the radio button
    int value;  // what it stands for
};

// A click on a button of `choices` stores its value in `member`, which must
// outlive the dialog's handlers (a member of the dialog).
void BindRadioChoices(CDialog& dialog, std::span<const RadioChoice> choices, int& member);
// Checks the button that stands for `value` and clears the others; a value
// that no button stands for leaves them all clear.
void ShowRadioChoice(CDialog& dialog, std::span<const RadioChoice> choices, int value);

// Enables or disables each control of `ids`.
void EnableControls(CDialog& dialog, std::initializer_list<int> ids, bool enable);
void EnableControls(CDialog& dialog, std::span<const int> ids, bool enable);

}  // namespace zorvex
