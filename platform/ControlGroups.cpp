/*
 * Ties a group of radio buttons to one int member of a dialog, and switches a set of controls on
 * or off together, all through CDialog's BindFunction, CheckDlgButton and GetDlgItem.
 */
#include "platform/ControlGroups.h"

#include "platform/Dialog.h"

namespace zorvex {

void BindRadioChoices(CDialog& dialog, std::span<const RadioChoice> choices, int& member) {
    for (const RadioChoice& choice : choices) {
        const int value = choice.value;
        // The value is captured by copy, so the span of choices need not outlive the binding; only
        // the member is held by reference.
        dialog.BindFunction(ControlEvent::Clicked, choice.id, [&member, value] { member = value; });
    }
}

void ShowRadioChoice(CDialog& dialog, std::span<const RadioChoice> choices, int value) {
    for (const RadioChoice& choice : choices) {
        // Every clear comes before any check, so a value that no button has leaves all buttons
        // clear.
        if (choice.value != value) dialog.CheckDlgButton(choice.id, 0);
    }
    for (const RadioChoice& choice : choices) {
        if (choice.value == value) dialog.CheckDlgButton(choice.id, 1);
    }
}

void EnableControls(CDialog& dialog, std::span<const int> ids, bool enable) {
    for (int id : ids) dialog.GetDlgItem(id)->EnableWindow(enable);
}

void EnableControls(CDialog& dialog, std::initializer_list<int> ids, bool enable) {
    EnableControls(dialog, std::span<const int>(ids.begin(), ids.size()), enable);
}

}  // namespace zorvex
