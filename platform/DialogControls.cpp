/*
 * Keeps the state of one dialog's controls on top of the Do* primitives: each public call looks up
 * the id and the control's kind from the template, refuses ids and kinds it does not fit, then
 * forwards to those primitives. Alongside them it keeps its own per-control text limits, list item
 * data and slider or progress ranges in m_states. Notifications go to the single sink through
 * Fire, and custom windows are connected so that their own events reach it under their control id.
 * The User* methods act as a person would: they refuse controls that are disabled or hidden, move
 * the focus first, change the value and only then fire the events.
 */
#include "platform/DialogControls.h"

#include <algorithm>

#include "platform/DialogKeyboard.h"
#include "platform/DialogText.h"

namespace zorvex {

// States are built once from the template. Controls without an id are skipped, and when two
// controls share an id only the first gets a state, so every lookup by that id sees the first
// control's template. The text limit starts as the template's.
DialogControls::DialogControls(const DialogTemplate& dialogTemplate) : m_template(dialogTemplate) {
    for (const ControlTemplate& control : m_template.controls) {
        if (control.id == kNoId || m_states.count(control.id)) continue;
        State state;
        state.control = &control;
        state.limit = control.limit;
        m_states.emplace(control.id, state);
    }
}

const DialogControls::State* DialogControls::StateOf(int id) const {
    auto it = m_states.find(id);
    return it == m_states.end() ? nullptr : &it->second;
}

DialogControls::State* DialogControls::StateOf(int id) {
    auto it = m_states.find(id);
    return it == m_states.end() ? nullptr : &it->second;
}

const ControlTemplate* DialogControls::TemplateOf(int id) const {
    const State* state = StateOf(id);
    return state ? state->control : nullptr;
}

// Unknown ids read as Static, so the kind checks on them simply fail and no null test is needed.
ControlKind DialogControls::KindOf(int id) const {
    const ControlTemplate* control = TemplateOf(id);
    return control ? control->kind : ControlKind::Static;
}

bool DialogControls::IsList(int id) const {
    if (!Has(id)) return false;
    const ControlKind kind = KindOf(id);
    return kind == ControlKind::DropList || kind == ControlKind::DropDown || kind == ControlKind::ListBox;
}

bool DialogControls::IsMultiSelect(int id) const {
    const ControlTemplate* control = TemplateOf(id);
    return control && control->kind == ControlKind::ListBox && control->Has(kMultiSelect);
}

void DialogControls::Fire(int id, ControlEvent event) {
    if (m_sink) m_sink->OnControlEvent(id, event);
}

// Each event the custom window reports is passed on through Fire under `id`, as if the control had
// sent it.
void DialogControls::ConnectCustom(int id, CustomWindow* custom) {
    if (custom) custom->ConnectNotify([this, id](ControlEvent event) { Fire(id, event); });
}

// ---- text ----

std::string DialogControls::GetText(int id) const {
    // For a drop list or list box the text is the selected entry's, "" when nothing is selected. A
    // drop-down combo and the other kinds read their own text.
    if (!Has(id)) return {};
    switch (KindOf(id)) {
    case ControlKind::DropList:
    case ControlKind::ListBox: {
        const int sel = DoGetCurSel(id);
        return sel < 0 ? std::string() : DoGetItem(id, sel);
    }
    default: return DoGetText(id);
    }
}

// Lists without an edit field ignore this. Only an Edit fires EditChange here, so a drop-down's
// text changes without a notification.
void DialogControls::SetText(int id, std::string_view text) {
    if (!Has(id)) return;
    const ControlKind kind = KindOf(id);
    if (kind == ControlKind::DropList || kind == ControlKind::ListBox) return;
    DoSetText(id, std::string(text));
    if (kind == ControlKind::Edit) Fire(id, ControlEvent::EditChange);
}

namespace {

bool HasEditField(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::DropDown; }

}  // namespace

// Worked example on the text "hello" (length 5): (2, -1) selects 2..5; (4, 1) gives to = max(1, 4)
// = 4, an empty selection at 4; (9, 3) clamps from to 5 and, since 3 < 5, to becomes 5.
void DialogControls::SetEditSel(int id, int from, int to) {
    if (!Has(id) || !HasEditField(KindOf(id))) return;
    const int length = static_cast<int>(DoGetText(id).size());
    from = std::clamp(from, 0, length);
    to = to < 0 || to > length ? length : std::max(to, from);
    DoSetEditSel(id, from, to);
}

std::pair<int, int> DialogControls::GetEditSel(int id) const {
    if (!Has(id) || !HasEditField(KindOf(id))) return {0, 0};
    return DoGetEditSel(id);
}

void DialogControls::SetLimit(int id, int limit) {
    // Negative limits become 0, which TypedInsertion reads as no limit.
    if (State* state = StateOf(id)) state->limit = std::max(0, limit);
}

int DialogControls::GetLimit(int id) const {
    const State* state = StateOf(id);
    return state ? state->limit : 0;
}

std::string DialogControls::TypedInsertion(int id, int length, int selected, std::string_view typed,
                                           bool remainingHasPoint) const {
    const ControlTemplate* control = TemplateOf(id);
    if (!control) return {};
    const int limit = GetLimit(id);
    // Room is what the limit leaves after the kept text. With limit 8, length 10 and 4 selected, 6
    // characters are kept and the room is 2. A limit of 0 passes -1, meaning unlimited.
    const int room = limit > 0 ? std::max(0, limit - (length - selected)) : -1;
    return FilterUserText(typed, control->flags, room, remainingHasPoint);
}

// ---- checks ----

int DialogControls::GetCheck(int id) const {
    const ControlKind kind = KindOf(id);
    if (!Has(id) || (kind != ControlKind::CheckBox && kind != ControlKind::RadioButton)) return 0;
    return DoGetCheck(id) ? 1 : 0;
}

void DialogControls::SetCheck(int id, int check) {
    const ControlKind kind = KindOf(id);
    if (!Has(id) || (kind != ControlKind::CheckBox && kind != ControlKind::RadioButton)) return;
    // Checking a radio button unchecks every other checked button of its radio group. Unchecking a
    // radio touches only that button.
    if (kind == ControlKind::RadioButton && check) {
        DoSetCheck(id, true);
        for (int other : m_template.RadioGroup(id)) {
            if (other != id && DoGetCheck(other)) DoSetCheck(other, false);
        }
        return;
    }
    DoSetCheck(id, check != 0);
}

// ---- lists ----

int DialogControls::GetCount(int id) const { return IsList(id) ? DoGetCount(id) : 0; }

int DialogControls::AddString(int id, std::string_view text) {
    if (!IsList(id)) return -1;
    int index = DoGetCount(id);
    // A sorted list places the text where SortedInsertPosition puts it among the current items;
    // otherwise it goes at the end.
    if (TemplateOf(id)->Has(kSorted)) {
        index = SortedInsertPosition(
            index, [&](int i) { return DoGetItem(id, i); }, text);
    }
    return InsertString(id, index, text);
}

int DialogControls::InsertString(int id, int index, std::string_view text) {
    if (!IsList(id)) return -1;
    const int count = DoGetCount(id);
    // Any negative index appends. An index past the end fails with -1.
    if (index < 0) index = count;
    if (index > count) return -1;
    DoInsertItem(id, index, std::string(text));
    std::vector<std::intptr_t>& data = StateOf(id)->itemData;
    // The item data may be shorter than the list, since SetItemData grows it lazily. It is brought
    // to the list's count first, so the 0 inserted for the new item lands at the same index as the
    // item.
    data.resize(static_cast<size_t>(count), 0);
    data.insert(data.begin() + index, 0);
    return index;
}

int DialogControls::DeleteString(int id, int index) {
    if (!IsList(id)) return -1;
    const int count = DoGetCount(id);
    if (index < 0 || index >= count) return -1;
    DoDeleteItem(id, index);
    std::vector<std::intptr_t>& data = StateOf(id)->itemData;
    data.resize(static_cast<size_t>(count), 0);
    data.erase(data.begin() + index);
    // Returns the number of items left.
    return count - 1;
}

void DialogControls::ResetContent(int id) {
    if (!IsList(id)) return;
    DoClearItems(id);
    StateOf(id)->itemData.clear();
}

std::string DialogControls::GetItemText(int id, int index) const {
    if (!IsList(id) || index < 0 || index >= DoGetCount(id)) return {};
    return DoGetItem(id, index);
}

int DialogControls::GetCurSel(int id) const {
    if (!IsList(id)) return -1;
    const int sel = DoGetCurSel(id);
    // A selection outside the items reads as -1, the same as no selection.
    return sel >= 0 && sel < DoGetCount(id) ? sel : -1;
}

int DialogControls::SetCurSel(int id, int index) {
    if (!IsList(id)) return -1;
    // An out-of-range index clears the selection. In a multi-select list box the selection marks
    // follow, so only `index` stays selected.
    if (index < 0 || index >= DoGetCount(id)) index = -1;
    if (IsMultiSelect(id)) {
        for (int i = 0, n = DoGetCount(id); i < n; ++i) DoSetSel(id, i, i == index);
    }
    DoSetCurSel(id, index);
    return index;
}

int DialogControls::FindIn(int id, int startAfter, std::string_view text, bool exact) const {
    if (!IsList(id)) return -1;
    return FindListEntry(
        DoGetCount(id), [&](int i) { return DoGetItem(id, i); }, startAfter, text, exact);
}

int DialogControls::FindString(int id, int startAfter, std::string_view text) const {
    return FindIn(id, startAfter, text, false);
}

int DialogControls::FindStringExact(int id, int startAfter, std::string_view text) const {
    return FindIn(id, startAfter, text, true);
}

// The search starts after `startAfter`. Returns the index SetCurSel gives, -1 when nothing
// matched.
int DialogControls::SelectString(int id, int startAfter, std::string_view text) {
    const int index = FindString(id, startAfter, text);
    if (index < 0) return -1;
    return SetCurSel(id, index);
}

std::intptr_t DialogControls::GetItemData(int id, int index) const {
    if (!IsList(id) || index < 0 || index >= DoGetCount(id)) return -1;
    const std::vector<std::intptr_t>& data = StateOf(id)->itemData;
    // A valid index with no data stored yet reads 0. An invalid index reads -1.
    return static_cast<size_t>(index) < data.size() ? data[static_cast<size_t>(index)] : 0;
}

int DialogControls::SetItemData(int id, int index, std::intptr_t value) {
    if (!IsList(id) || index < 0 || index >= DoGetCount(id)) return -1;
    std::vector<std::intptr_t>& data = StateOf(id)->itemData;
    if (data.size() <= static_cast<size_t>(index)) data.resize(static_cast<size_t>(index) + 1, 0);
    data[static_cast<size_t>(index)] = value;
    return 0;
}

bool DialogControls::GetSel(int id, int index) const {
    if (!IsList(id) || index < 0 || index >= DoGetCount(id)) return false;
    if (IsMultiSelect(id)) return DoGetSel(id, index);
    return DoGetCurSel(id) == index;
}

int DialogControls::SetSel(int id, int index, bool select) {
    if (!IsList(id)) return -1;
    const int count = DoGetCount(id);
    if (index < -1 || index >= count) return -1;
    // In a single-select list, selecting is SetCurSel. Deselecting clears the selection only for
    // -1 or for the current selection. In a multi-select list, -1 applies `select` to every item.
    if (!IsMultiSelect(id)) {
        if (select) return SetCurSel(id, index) >= 0 ? 0 : -1;
        if (index == -1 || DoGetCurSel(id) == index) DoSetCurSel(id, -1);
        return 0;
    }
    if (index == -1) {
        for (int i = 0; i < count; ++i) DoSetSel(id, i, select);
    } else {
        DoSetSel(id, index, select);
    }
    return 0;
}

std::vector<int> DialogControls::GetSelItems(int id) const {
    std::vector<int> items;
    for (int i = 0, n = GetCount(id); i < n; ++i) {
        if (GetSel(id, i)) items.push_back(i);
    }
    return items;
}

// ---- ranges ----

static bool HasRange(ControlKind kind) { return kind == ControlKind::Slider || kind == ControlKind::Progress; }

void DialogControls::SetRange(int id, int low, int high) {
    if (!Has(id) || !HasRange(KindOf(id))) return;
    // Reversed bounds are swapped: (100, 0) stores 0..100. The old position is read before the
    // range changes and is clamped into the new one, so position 150 ends at 100.
    if (high < low) std::swap(low, high);
    const int pos = DoGetPos(id);
    State* state = StateOf(id);
    state->low = low;
    state->high = high;
    DoSetRange(id, low, high);
    DoSetPos(id, std::clamp(pos, low, high));
}

int DialogControls::GetRangeLow(int id) const {
    const State* state = StateOf(id);
    return state ? state->low : 0;
}

int DialogControls::GetRangeHigh(int id) const {
    const State* state = StateOf(id);
    return state ? state->high : 0;
}

int DialogControls::GetPos(int id) const {
    if (!Has(id) || !HasRange(KindOf(id))) return 0;
    return DoGetPos(id);
}

void DialogControls::SetPos(int id, int pos) {
    if (!Has(id) || !HasRange(KindOf(id))) return;
    const State* state = StateOf(id);
    // Positions are clamped to the stored range, not to the host's.
    DoSetPos(id, std::clamp(pos, state->low, state->high));
}

// ---- window state ----

void DialogControls::MoveFocusFrom(int id) {
    // Acts only when `id` holds the focus. The focus moves to the next tab stop, wrapping around.
    // If `id` is the only stop, the dialog itself takes the focus and none is noted.
    if (id != m_focus) return;
    int next = NextTabStopWrapping(*this, id, true);
    if (next == id) next = kNoId;  // the only stop, about to go
    if (next != kNoId) {
        SetFocus(next);
        return;
    }
    DoFocusDialog();
    NoteFocus(kNoId);
}

void DialogControls::Enable(int id, bool enable) {
    if (!Has(id)) return;
    // The focus leaves before the control is disabled, so it never rests on a control that cannot
    // take it.
    if (!enable) MoveFocusFrom(id);
    DoEnable(id, enable);
}

bool DialogControls::IsEnabled(int id) const { return Has(id) && DoIsEnabled(id); }

void DialogControls::Show(int id, bool show) {
    if (!Has(id)) return;
    // The same applies before a control is hidden.
    if (!show) MoveFocusFrom(id);
    DoShow(id, show);
}

bool DialogControls::IsVisible(int id) const { return Has(id) && DoIsVisible(id); }

void DialogControls::SetFocus(int id) {
    if (!Has(id)) return;
    DoSetFocus(id);
    NoteFocus(id);
}

void DialogControls::NoteFocus(int id) {
    // Unknown ids count as no focus. Noting the current focus again fires nothing. Otherwise
    // KillFocus for the old control fires before SetFocus for the new one.
    if (id != kNoId && !Has(id)) id = kNoId;
    if (id == m_focus) return;
    const int old = m_focus;
    m_focus = id;
    if (old != kNoId) Fire(old, ControlEvent::KillFocus);
    if (id != kNoId) Fire(id, ControlEvent::SetFocus);
}

CustomWindow* DialogControls::Custom(int id) {
    if (!Has(id) || KindOf(id) != ControlKind::Custom) return nullptr;
    return DoCustom(id);
}

// ---- the user ----

bool DialogControls::CanAct(int id) const { return Has(id) && DoIsEnabled(id) && DoIsVisible(id); }

bool DialogControls::UserFocus(int id) {
    if (!CanAct(id)) return false;
    SetFocus(id);
    return true;
}

// Only push buttons, check boxes and radio buttons take clicks. A check box toggles and a radio
// button becomes checked (clearing its group) before Clicked fires, so the handler reads the new
// state.
bool DialogControls::UserClick(int id) {
    const ControlKind kind = KindOf(id);
    if (!CanAct(id)) return false;
    if (kind != ControlKind::PushButton && kind != ControlKind::CheckBox && kind != ControlKind::RadioButton) {
        return false;
    }
    SetFocus(id);
    if (kind == ControlKind::CheckBox) SetCheck(id, GetCheck(id) ? 0 : 1);
    if (kind == ControlKind::RadioButton) SetCheck(id, 1);
    Fire(id, ControlEvent::Clicked);
    return true;
}

// Read-only edits refuse typing.
bool DialogControls::UserType(int id, std::string_view text) {
    const ControlKind kind = KindOf(id);
    if (!CanAct(id) || (kind != ControlKind::Edit && kind != ControlKind::DropDown)) return false;
    const ControlTemplate* control = TemplateOf(id);
    if (control->Has(kReadOnly)) return false;
    SetFocus(id);
    // The typed text replaces the whole content. Length 0 with nothing selected gives the filter
    // the full limit as room, and what the filter keeps becomes the text. EditChange then fires
    // once.
    DoSetText(id, TypedInsertion(id, 0, 0, text));
    Fire(id, ControlEvent::EditChange);
    return true;
}

bool DialogControls::UserChoose(int id, int index) {
    if (!CanAct(id) || !IsList(id) || index < 0 || index >= DoGetCount(id)) return false;
    SetFocus(id);
    SetCurSel(id, index);
    // SelChange always fires. Combo boxes also get SelEndOk after it; list boxes do not.
    Fire(id, ControlEvent::SelChange);
    if (KindOf(id) != ControlKind::ListBox) Fire(id, ControlEvent::SelEndOk);
    return true;
}

bool DialogControls::UserChooseText(int id, std::string_view text) {
    // Chooses the first entry whose text matches exactly, searched from the start.
    return UserChoose(id, FindStringExact(id, -1, text));
}

bool DialogControls::UserDoubleClick(int id, int index) {
    // Only list boxes take double clicks. DoubleClicked fires after the choice's own SelChange.
    if (KindOf(id) != ControlKind::ListBox || !UserChoose(id, index)) return false;
    Fire(id, ControlEvent::DoubleClicked);
    return true;
}

bool DialogControls::UserSlide(int id, int pos) {
    if (!CanAct(id) || KindOf(id) != ControlKind::Slider) return false;
    SetFocus(id);
    // SetPos clamps the position before Scroll fires, so the handler sees the clamped value.
    SetPos(id, pos);
    Fire(id, ControlEvent::Scroll);
    return true;
}

}  // namespace zorvex
