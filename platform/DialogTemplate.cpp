/*
 * Answers questions about a template's control table: rows by id, the table order of two controls,
 * and radio groups.
 */
#include "platform/DialogTemplate.h"

namespace zorvex {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
    if (controlId == kNoId) return nullptr;
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) return &control;
    }
    return nullptr;
}

bool DialogTemplate::StandsBefore(int first, int second) const {
    const ControlTemplate* a = Find(first);
    // Both rows sit in one span, so address order is table order; a found first control counts as
    // before a missing second one.
    const ControlTemplate* b = Find(second);
    return a && (!b || a < b);
}

std::vector<int> DialogTemplate::RadioGroup(int controlId) const {
    std::vector<int> group;
    bool found = false;
    for (const ControlTemplate& control : controls) {
        const bool radio = control.kind == ControlKind::RadioButton;
        if (!radio || control.Has(kGroup)) {
            if (found) break;
            group.clear();
        }
        if (!radio) continue;
        group.push_back(control.id);
        if (control.id == controlId) found = true;
    }
    // Without this, an id that is no radio button would get the table's last radio run.
    if (!found) group.clear();
    return group;
}

}  // namespace zorvex
