/*
 * Keeps each addressed control of a template as plain state in m_controls and answers the
 * DialogControls Do* calls from it, so a dialog runs without windows. The constructor seeds state
 * from the template's flags and text and builds custom controls from registered headless
 * factories. Item edits keep curSel, the per-entry selected flags and a drop-down's edit text in
 * step with one another.
 */
#include "platform/MemoryControls.h"

#include <algorithm>

#include "platform/CustomControls.h"

namespace zorvex {

void MemoryControls::RegisterCustom(std::string className, CustomFactory factory) {
    RegisterCustomControl(className, std::move(factory));
}

void MemoryControls::UnregisterCustom(const std::string& className) { RegisterCustomControl(className, nullptr); }

MemoryControls::MemoryControls(const DialogTemplate& dialogTemplate)
    : DialogControls(dialogTemplate), m_caption(dialogTemplate.caption) {
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // Unaddressed rows get no state, and for a repeated id the first row wins.
        if (control.id == kNoId || m_controls.count(control.id)) continue;
        Control& state = m_controls[control.id];
        state.enabled = !control.Has(kDisabled);
        state.visible = !control.Has(kHidden);
        state.text = control.text;
        if (control.kind == ControlKind::Custom) {
            // Without a headless factory custom stays null, and ConnectCustom is still called,
            // with null.
            if (HeadlessFactory factory = FindHeadlessFactory(std::string(control.className))) {
                state.custom = factory(control);
            }
            ConnectCustom(control.id, state.custom.get());
        }
    }
}

MemoryControls::~MemoryControls() = default;

std::string MemoryControls::DoGetText(int id) const { return At(id).text; }

void MemoryControls::DoSetText(int id, const std::string& text) {
    Control& control = At(id);
    control.text = text;
    // The caret goes to the end: text "abc" leaves the selection at 3, 3; a drop-down's new text
    // no longer stands for an entry, so its selection is cleared.
    control.selFrom = control.selTo = static_cast<int>(text.size());
    if (KindOf(id) == ControlKind::DropDown) control.curSel = -1;
}

void MemoryControls::DoSetEditSel(int id, int from, int to) {
    Control& control = At(id);
    control.selFrom = from;
    control.selTo = to;
}

std::pair<int, int> MemoryControls::DoGetEditSel(int id) const {
    const Control& control = At(id);
    const int length = static_cast<int>(control.text.size());
    // DoSetEditSel stores positions unchecked, so they are cut to the text: "abc" with 0, 10 reads
    // as 0, 3.
    return {std::min(control.selFrom, length), std::min(control.selTo, length)};
}

bool MemoryControls::DoGetCheck(int id) const { return At(id).checked; }
void MemoryControls::DoSetCheck(int id, bool checked) { At(id).checked = checked; }

int MemoryControls::DoGetCount(int id) const { return static_cast<int>(At(id).items.size()); }
std::string MemoryControls::DoGetItem(int id, int index) const { return At(id).items.at(static_cast<size_t>(index)); }

void MemoryControls::DoInsertItem(int id, int index, const std::string& text) {
    Control& control = At(id);
    control.items.insert(control.items.begin() + index, text);
    // Pads selected to the old count before inserting, so its flags stay aligned with items.
    control.selected.resize(control.items.size() - 1, false);
    control.selected.insert(control.selected.begin() + index, false);
    // An insertion at or before the selection shifts it: curSel 2 with an insert at 1 or 2 becomes
    // 3; -1 stays -1.
    if (control.curSel >= index) ++control.curSel;
}

void MemoryControls::DoDeleteItem(int id, int index) {
    Control& control = At(id);
    control.items.erase(control.items.begin() + index);
    // Pads the flags to the old count so the erase below removes the deleted entry's flag.
    control.selected.resize(control.items.size() + 1, false);
    control.selected.erase(control.selected.begin() + index);
    // Deleting the selected entry clears the selection; later ones move up: curSel 4 after
    // deleting 1 becomes 3.
    if (control.curSel == index) {
        control.curSel = -1;
    } else if (control.curSel > index) {
        --control.curSel;
    }
}

void MemoryControls::DoClearItems(int id) {
    Control& control = At(id);
    control.items.clear();
    control.selected.clear();
    control.curSel = -1;
    // Only a drop-down's edit text goes with its entries; other kinds keep their text.
    if (KindOf(id) == ControlKind::DropDown) control.text.clear();
}

int MemoryControls::DoGetCurSel(int id) const {
    const Control& control = At(id);
    const ControlTemplate* row = TemplateOf(id);
    // Single-select lists and ids without a row report curSel; multi-select lists report their
    // lowest selected index.
    if (!row || !row->Has(kMultiSelect)) return control.curSel;
    // Like the real list box: the first selected entry.
    for (size_t i = 0; i < control.selected.size(); ++i) {
        if (control.selected[i]) return static_cast<int>(i);
    }
    return -1;
}

void MemoryControls::DoSetCurSel(int id, int index) {
    Control& control = At(id);
    control.curSel = index;
    if (KindOf(id) == ControlKind::DropDown) {
        // The drop-down's edit shows the chosen entry and -1 empties it; items.at throws
        // std::out_of_range for an index past the end.
        control.text = index < 0 ? std::string() : control.items.at(static_cast<size_t>(index));
    }
}

bool MemoryControls::DoGetSel(int id, int index) const {
    const Control& control = At(id);
    // An index past the flags, including -1 cast to size_t, reads as unselected.
    return static_cast<size_t>(index) < control.selected.size() && control.selected[static_cast<size_t>(index)];
}

void MemoryControls::DoSetSel(int id, int index, bool select) {
    Control& control = At(id);
    control.selected.resize(control.items.size(), false);
    control.selected.at(static_cast<size_t>(index)) = select;
    // Selecting makes the entry curSel; deselecting leaves curSel as it was.
    if (select) control.curSel = index;
}

// The range is not stored, so positions set later are kept as given, unclamped.
void MemoryControls::DoSetRange(int, int, int) {}
int MemoryControls::DoGetPos(int id) const { return At(id).pos; }
void MemoryControls::DoSetPos(int id, int pos) { At(id).pos = pos; }
void MemoryControls::DoEnable(int id, bool enable) { At(id).enabled = enable; }
bool MemoryControls::DoIsEnabled(int id) const { return At(id).enabled; }
void MemoryControls::DoShow(int id, bool show) { At(id).visible = show; }
bool MemoryControls::DoIsVisible(int id) const { return At(id).visible; }
CustomWindow* MemoryControls::DoCustom(int id) { return At(id).custom.get(); }

}  // namespace zorvex
