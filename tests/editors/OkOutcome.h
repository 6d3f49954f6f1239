// What OK on a dialog or sheet came to, as the user meets it: the messages
// it showed and, when it was refused, the page in front, the control with
// the focus and whether that control's whole text is selected.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"

namespace zorvex {

struct OkOutcome {
    std::vector<std::string> messages;
    std::string page;  // a refused OK: the page (or dialog) in front
    int focus = kNoId;
    bool selected = false;
};

// Presses OK. When it showed a message (`boxes` records them), notes where it
// left the user and then cancels, so that nothing is stored.
inline OkOutcome PressOkNoting(DialogDriver& d, const ScriptedMessageBoxes& boxes) {
    const size_t before = boxes.Texts().size();
    d.Ok();
    OkOutcome outcome;
    const std::vector<std::string> texts = boxes.Texts();
    outcome.messages.assign(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end());
    if (outcome.messages.empty()) return outcome;
    const DialogControls& controls = d.Controls();
    outcome.page = std::string(d.Dialog().Template().caption);
    outcome.focus = controls.GetFocus();
    const int length = static_cast<int>(controls.GetText(outcome.focus).size());
    outcome.selected = controls.GetEditSel(outcome.focus) == std::make_pair(0, length);
    d.Cancel();
    return outcome;
}

}  // namespace zorvex
