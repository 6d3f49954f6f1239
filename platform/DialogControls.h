// The controls of one open dialog or property page, addressed by control id.
//
// The public operations are what the program does to its controls; their
// semantics (list selection, limits, radio groups, ranges) are fixed here,
// once, on top of a few primitives that each implementation supplies: the
// real wxWidgets controls (platform/wx/WxControls.h) and the in-memory
// controls for headless tests (MemoryControls.h). The User* operations act
// as the user does and raise the same notifications the real controls do.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"

namespace zorvex {

// Notifications from controls to the dialog.
enum class ControlEvent {
    Clicked,        // push button, check box or radio button clicked by the user
    DoubleClicked,  // list box entry double-clicked
    SelChange,      // the user chose another list entry
    SelEndOk,       // the user's choice in a list is final
    EditChange,     // the text of an edit box changed (by the user or by code), or the user typed in a drop-down
    SetFocus,
    KillFocus,
    Scroll,     // the user moved a slider
    Return,     // Enter pressed in a control that takes it (a grid)
    DeleteKey,  // Delete pressed in a control that takes it (a grid)
};

class ControlEventSink {
public:
    virtual ~ControlEventSink() = default;
    virtual void OnControlEvent(int id, ControlEvent event) = 0;
};

// A control of a custom class as the logic sees it; custom windows that have
// something to offer derive from this and the logic casts to their interface.
class CustomWindow {
public:
    virtual ~CustomWindow() = default;

    // The dialog's controls connect this when they make the window: the
    // window raises its notifications (double click, Enter, Delete, a new
    // selection) through it, into the dialog's handlers like those of the
    // built-in controls.
    void ConnectNotify(std::function<void(ControlEvent)> notify) { m_notify = std::move(notify); }
    // The window takes the Enter key itself while it has the focus, instead
    // of the dialog pressing its default button.
    virtual bool WantsReturn() const { return false; }

protected:
    void Notify(ControlEvent event) {
        if (m_notify) m_notify(event);
    }

private:
    std::function<void(ControlEvent)> m_notify;
};

class DialogControls {
public:
    explicit DialogControls(const DialogTemplate& dialogTemplate);
    virtual ~DialogControls() = default;
    DialogControls(const DialogControls&) = delete;
    DialogControls& operator=(const DialogControls&) = delete;

    const DialogTemplate& Template() const { return m_template; }
    void SetEventSink(ControlEventSink* sink) { m_sink = sink; }

    bool Has(int id) const { return m_states.count(id) != 0; }
    // The kind of control `id`; Static for an unknown id.
    ControlKind KindOf(int id) const;

    // Window text: the label of statics, buttons and group boxes, the content
    // of an edit box or of a drop-down's edit field, the selected entry of a
    // drop-down list or list box ("" when none). Setting the text of an edit
    // box notifies EditChange, as a real edit box does; setting the text of a
    // drop-down list or list box does nothing.
    std::string GetText(int id) const;
    void SetText(int id, std::string_view text);
    // The selected characters [from, to) of an edit box or of a drop-down's
    // edit field; `to` -1 (or beyond the text) selects to the end, and
    // from == to is the caret alone. Setting or typing the text selects
    // nothing. Other controls read {0, 0}.
    void SetEditSel(int id, int from, int to);
    std::pair<int, int> GetEditSel(int id) const;
    // The most characters the user may type into an edit (0: no limit). Text
    // set by code is never cut.
    void SetLimit(int id, int limit);
    int GetLimit(int id) const;

    // Check boxes and radio buttons: 0 or 1. Checking a radio button unchecks
    // the rest of its group, as the real radio buttons must; a group may show
    // no button checked.
    int GetCheck(int id) const;
    void SetCheck(int id, int check);

    // Drop-down lists, drop-downs and list boxes.
    int GetCount(int id) const;
    // Adds at the end, or at the sorted place in a kSorted list; the index.
    int AddString(int id, std::string_view text);
    // Inserts before `index` (-1: at the end); the index, or -1.
    int InsertString(int id, int index, std::string_view text);
    // The number of entries left, or -1 for a bad index.
    int DeleteString(int id, int index);
    void ResetContent(int id);
    std::string GetItemText(int id, int index) const;
    // -1 when nothing is selected.
    int GetCurSel(int id) const;
    // Selects `index`; -1 or an index outside the list selects nothing and
    // returns -1. Selecting in a drop-down shows the entry in its edit field;
    // selecting nothing empties it.
    int SetCurSel(int id, int index);
    // First entry after `startAfter` (-1: from the top, wrapping) that begins
    // with `text` / equals `text`, ignoring case; -1 when none or `text` is "".
    int FindString(int id, int startAfter, std::string_view text) const;
    int FindStringExact(int id, int startAfter, std::string_view text) const;
    // Selects what FindString finds; when nothing matches, the selection
    // stays as it was and the result is -1.
    int SelectString(int id, int startAfter, std::string_view text);
    std::intptr_t GetItemData(int id, int index) const;
    int SetItemData(int id, int index, std::intptr_t data);
    // List boxes with several selected entries (kMultiSelect); on other lists
    // these follow the single selection.
    bool GetSel(int id, int index) const;
    // Selects or deselects one entry, or every entry for `index` -1; -1 for
    // a bad index.
    int SetSel(int id, int index, bool select);
    std::vector<int> GetSelItems(int id) const;

    // Sliders and progress bars; the position is kept within the range.
    void SetRange(int id, int low, int high);
    int GetRangeLow(int id) const;
    int GetRangeHigh(int id) const;
    int GetPos(int id) const;
    void SetPos(int id, int pos);

    // Disabling or hiding the focused control first moves the focus on to
    // the next tab stop (else to the dialog itself), so the dialog's keys
    // keep working.
    void Enable(int id, bool enable);
    bool IsEnabled(int id) const;
    void Show(int id, bool show);
    bool IsVisible(int id) const;
    void SetFocus(int id);
    // The control that has the keyboard focus, kNoId when none of these.
    int GetFocus() const { return m_focus; }

    // The dialog's own title.
    virtual std::string GetCaption() const = 0;
    virtual void SetCaption(std::string_view caption) = 0;

    // The custom window of control `id`, or nullptr.
    CustomWindow* Custom(int id);

    // What the user does. Each returns false, doing nothing, when the control
    // does not exist, is disabled or hidden, or is of a kind that cannot do
    // it. They move the focus to the control first, as a mouse click does.
    // Clicking a check box toggles it, a radio button checks it; every click
    // notifies Clicked.
    bool UserClick(int id);
    // Replaces the text of an edit box or drop-down with `text` as typed
    // (or pasted): filtered by the edit's digits-only and upper-case styles
    // and cut to its limit; notifies EditChange. Typing into a drop-down
    // clears its list selection.
    bool UserType(int id, std::string_view text);
    // Chooses list entry `index`: notifies SelChange and SelEndOk.
    bool UserChoose(int id, int index);
    // Chooses the entry whose text is `text` (ignoring case).
    bool UserChooseText(int id, std::string_view text);
    bool UserDoubleClick(int id, int index);
    bool UserFocus(int id);
    bool UserSlide(int id, int pos);

    // Implementations report focus changes here; notifies KillFocus for the
    // control that had it and SetFocus for the new one (kNoId: none of ours).
    void NoteFocus(int id);
    // What typing `typed` over a selection of `selected` characters of a
    // `length`-character text in edit `id` inserts; `remainingHasPoint`: the
    // text outside the selection holds a decimal point.
    std::string TypedInsertion(int id, int length, int selected, std::string_view typed,
                               bool remainingHasPoint = false) const;

protected:
    // Primitives: `id` is always a control of this dialog of a fitting kind,
    // `index` always valid.
    virtual std::string DoGetText(int id) const = 0;
    // Drop-downs: the edit field; implementations clear the list selection.
    virtual void DoSetText(int id, const std::string& text) = 0;
    // Edit boxes and drop-downs; 0 <= from <= to <= the text's length.
    virtual void DoSetEditSel(int id, int from, int to) = 0;
    virtual std::pair<int, int> DoGetEditSel(int id) const = 0;
    virtual bool DoGetCheck(int id) const = 0;
    virtual void DoSetCheck(int id, bool checked) = 0;
    virtual int DoGetCount(int id) const = 0;
    virtual std::string DoGetItem(int id, int index) const = 0;
    virtual void DoInsertItem(int id, int index, const std::string& text) = 0;
    virtual void DoDeleteItem(int id, int index) = 0;
    virtual void DoClearItems(int id) = 0;
    virtual int DoGetCurSel(int id) const = 0;
    // -1 selects nothing; a drop-down's edit field follows the selection.
    virtual void DoSetCurSel(int id, int index) = 0;
    // Multi-select list boxes only.
    virtual bool DoGetSel(int id, int index) const = 0;
    virtual void DoSetSel(int id, int index, bool select) = 0;
    virtual void DoSetRange(int id, int low, int high) = 0;
    virtual int DoGetPos(int id) const = 0;
    virtual void DoSetPos(int id, int pos) = 0;
    virtual void DoEnable(int id, bool enable) = 0;
    virtual bool DoIsEnabled(int id) const = 0;
    virtual void DoShow(int id, bool show) = 0;
    virtual bool DoIsVisible(int id) const = 0;
    virtual void DoSetFocus(int id) = 0;
    // Gives the focus to the dialog (or page) itself.
    virtual void DoFocusDialog() {}
    virtual CustomWindow* DoCustom(int id) = 0;

    void Fire(int id, ControlEvent event);
    // Connects the notifications of the custom window of control `id`.
    void ConnectCustom(int id, CustomWindow* custom);
    const ControlTemplate* TemplateOf(int id) const;

private:
    struct State {
        const ControlTemplate* control = nullptr;
        int limit = 0;
        int low = 0, high = 100;
        std::vector<std::intptr_t> itemData;
    };
    const State* StateOf(int id) const;
    State* StateOf(int id);
    bool IsList(int id) const;
    bool IsMultiSelect(int id) const;
    bool CanAct(int id) const;
    int FindIn(int id, int startAfter, std::string_view text, bool exact) const;
    void MoveFocusFrom(int id);

    DialogTemplate m_template;
    std::map<int, State> m_states;
    int m_focus = kNoId;
    ControlEventSink* m_sink = nullptr;
};

}  // namespace zorvex
