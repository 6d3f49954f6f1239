/*
 * Works out where Tab, Shift+Tab, the arrow keys and `&` mnemonics lead in a dialog, from its
 * template's row order and the current enabled and visible state of its controls. TabStops builds,
 * on every call, the stops in template order, each tagged with its template row; a radio group
 * counts once, at its first button's row, entered at its checked or else first usable button.
 * NextTabStop and FindMnemonic find the rows a control covers (a radio button covers its whole
 * group's rows) and pick the stop past them. Nothing is cached, so each result reflects the state
 * at the time of the call.
 */
#include "platform/DialogKeyboard.h"

#include <cctype>
#include <vector>

namespace zorvex {

namespace {

// `index` orders the stop and `id` is what gets the focus; for a radio group the two can belong to
// different buttons.
struct Stop {
    int index;  // template row (a radio group's first button)
    int id;
};

// The kNoId check comes first so that no state is asked for a control that has no id.
bool Usable(const DialogControls& controls, int id) {
    return id != kNoId && controls.IsEnabled(id) && controls.IsVisible(id);
}

// The button a radio group is entered at: the checked one, else the first
// usable one.
int GroupEntry(const DialogControls& controls, const std::vector<int>& group) {
    // A checked button that is disabled or hidden is passed over, and the second loop then takes
    // the first usable one.
    for (int id : group) {
        if (Usable(controls, id) && controls.GetCheck(id)) return id;
    }
    for (int id : group) {
        if (Usable(controls, id)) return id;
    }
    return kNoId;
}

// Reads the template's tab-stop flag, not the live state; ids the template does not find are
// skipped.
bool GroupHasTabStop(const DialogTemplate& dialogTemplate, const std::vector<int>& group) {
    for (int id : group) {
        if (const ControlTemplate* control = dialogTemplate.Find(id); control && control->IsTabStop()) return true;
    }
    return false;
}

std::vector<Stop> TabStops(const DialogControls& controls) {
    const DialogTemplate& dialogTemplate = controls.Template();
    std::vector<Stop> stops;
    int index = -1;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        ++index;
        // `index` is still counted for skipped rows, so every Stop::index stays equal to its
        // template row.
        if (control.id == kNoId || !controls.Has(control.id)) continue;
        if (control.kind != ControlKind::RadioButton) {
            if (control.IsTabStop() && Usable(controls, control.id)) stops.push_back({index, control.id});
            continue;
        }
        const std::vector<int> group = dialogTemplate.RadioGroup(control.id);
        // Only the group's first button adds a stop, so the group appears once. With group {5,6,7}
        // on rows 2..4 and 6 checked, row 2 yields {2, 6} and rows 3 and 4 add nothing.
        if (group.empty() || group.front() != control.id || !GroupHasTabStop(dialogTemplate, group)) continue;
        if (const int entry = GroupEntry(controls, group); entry != kNoId) stops.push_back({index, entry});
    }
    return stops;
}

// -1 when the template has no control with `id`.
int RowOf(const DialogTemplate& dialogTemplate, int id) {
    int index = 0;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.id == id) return index;
        ++index;
    }
    return -1;
}

// The template rows `id` covers: its own, or its whole radio group's.
void RowsOf(const DialogTemplate& dialogTemplate, int id, int& first, int& last) {
    // For a radio button the range spans its group's first to last button, so Tab from any button
    // of the group leaves the whole group.
    first = last = RowOf(dialogTemplate, id);
    const std::vector<int> group = dialogTemplate.RadioGroup(id);
    if (group.empty()) return;
    first = RowOf(dialogTemplate, group.front());
    last = RowOf(dialogTemplate, group.back());
}

// No wrapping: kNoId when no stop lies past the range. With stops on rows 1, 4 and 7 and a range
// of rows 3..5, forward gives row 7's id and backward gives row 1's.
int StopAfterRows(const std::vector<Stop>& stops, int first, int last, bool forward) {
    if (forward) {
        for (const Stop& stop : stops) {
            if (stop.index > last) return stop.id;
        }
        return kNoId;
    }
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
        if (it->index < first) return it->id;
    }
    return kNoId;
}

bool IsButtonLike(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

bool CanCarryMnemonic(ControlKind kind) {
    return IsButtonLike(kind) || kind == ControlKind::Static || kind == ControlKind::GroupBox;
}

}  // namespace

int NextTabStop(const DialogControls& controls, int from, bool forward) {
    const std::vector<Stop> stops = TabStops(controls);
    if (stops.empty()) return kNoId;
    int first = -1, last = -1;
    if (from != kNoId) RowsOf(controls.Template(), from, first, last);
    // `first` stays -1 when `from` is kNoId or not in the template; the walk then starts at the
    // first or last stop.
    if (first < 0) return forward ? stops.front().id : stops.back().id;
    return StopAfterRows(stops, first, last, forward);
}

int NextTabStopWrapping(const DialogControls& controls, int from, bool forward) {
    const int next = NextTabStop(controls, from, forward);
    // Wraps by starting again from kNoId, which yields the first (or last) stop.
    return next != kNoId ? next : NextTabStop(controls, kNoId, forward);
}

int NextInRadioGroup(const DialogControls& controls, int id, bool forward) {
    const std::vector<int> group = controls.Template().RadioGroup(id);
    const int count = static_cast<int>(group.size());
    int at = 0;
    while (at < count && group[static_cast<size_t>(at)] != id) ++at;
    // `id` is not in any radio group.
    if (at == count) return kNoId;
    for (int step = 1; step < count; ++step) {
        // Backward uses count - step so the modulo never sees a negative value: count 3, at 0,
        // step 1 gives index 2.
        const int next = group[static_cast<size_t>((at + (forward ? step : count - step)) % count)];
        if (Usable(controls, next)) return next;
    }
    return kNoId;
}

char MnemonicOf(std::string_view text) {
    // Stopping at size - 1 leaves a trailing `&` without a letter, and a skipped "&&" pair is a
    // literal ampersand.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

MnemonicHit FindMnemonic(const DialogControls& controls, char letter, int from) {
    const DialogTemplate& dialogTemplate = controls.Template();
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // A zero letter picks nothing.
    if (wanted == 0) return {};
    std::vector<int> rows;
    int index = -1;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        ++index;
        if (!CanCarryMnemonic(control.kind) || MnemonicOf(control.text) != wanted) continue;
        // Controls without an id, such as plain labels, stay candidates without the usability
        // check.
        if (control.id != kNoId && (!controls.Has(control.id) || !Usable(controls, control.id))) continue;
        rows.push_back(index);
    }
    if (rows.empty()) return {};
    // The first match after the focused control, wrapping.
    const int after = from == kNoId ? -1 : RowOf(dialogTemplate, from);
    // Starting from the first match gives the wrap-around when no match lies after `from`; `after`
    // is -1 when `from` is kNoId or not in the template.
    int row = rows.front();
    for (int candidate : rows) {
        if (candidate > after) {
            row = candidate;
            break;
        }
    }
    const ControlTemplate& control = dialogTemplate.controls[static_cast<size_t>(row)];
    // Labels count toward `rows`, so a button is pressed only when no other control of any kind
    // carries that letter.
    if (IsButtonLike(control.kind)) return {control.id, rows.size() == 1};
    // A label: the stop that follows it.
    return {StopAfterRows(TabStops(controls), row, row, true), false};
}

}  // namespace zorvex
