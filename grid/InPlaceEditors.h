// The decisions of the grid's in-place cell editors, without windows: the
// combo's choices (exact and prefix search, first-letter completion, the
// drop list's order and height), the commit that reports an edit once, the
// key and focus tables, and the editors' geometry.
//
//   zorvex::ComboChoices choices(std::move(list));
//   choices.SetCurSel(choices.FindChoice(-1, cellText));
//   std::string shown = choices.AutoComplete('9');   // "" when nothing fits
//
//   zorvex::EditCommit commit(cellText);
//   EndEditNote note = commit.End(typed);   // note.send once per change
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid/GridTypes.h"

// Control id of every in-place editor window; the combo's edit or static part
// has this id + 1, its drop list + 2.
inline constexpr int kGfxEditorId = 101;

// Codes of the navigation request an editor sends to the list.
inline constexpr int GFXNAV_NEXT = 0;
inline constexpr int GFXNAV_PREV = 1;
inline constexpr int GFXNAV_LEFT = 2;
inline constexpr int GFXNAV_RIGHT = 3;
inline constexpr int GFXNAV_UP = 4;
inline constexpr int GFXNAV_DOWN = 5;

namespace zorvex {

// Key codes the editors' tables are written in.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyBack = 8;

// The choices of one combo, in the owner's order, and its current choice.
class ComboChoices {
public:
    ComboChoices() = default;
    explicit ComboChoices(std::unique_ptr<std::vector<std::string>> choices);

    bool HasChoices() const { return m_pChoices && !m_pChoices->empty(); }
    int Count() const { return m_pChoices ? static_cast<int>(m_pChoices->size()) : 0; }
    const std::string& At(int index) const { return m_pChoices->at(index); }

    // First non-empty choice at or after `start` equal to `text` (case counts);
    // a negative start counts as 0. -1 when none.
    int FindChoice(int start, const std::string& text) const;
    // First choice at or after `start` that begins with `text`, case ignored;
    // a negative start counts as 0. -1 when none.
    int FindPrefix(int start, const std::string& text) const;
    // First-letter search from the current choice on, then from the top; the
    // found choice becomes current and is returned ("" when none).
    std::string AutoComplete(char ch);
    // The completion of a typed text: the first choice it is a prefix of
    // (case ignored), when that choice differs from it. None for "".
    std::optional<std::string> CompleteText(const std::string& text) const;
    // Makes `index` current when it is a choice; false otherwise.
    bool SelectNext(int index);

    int CurSel() const { return m_nCurSel; }
    void SetCurSel(int index) { m_nCurSel = index; }
    // A choice taken from the sorted drop list: the current choice becomes
    // its index in the owner's order, found by its text.
    void TakeFromDropList(const std::string& text);

    // The drop list's entries: the choices sorted alphabetically, case
    // ignored, equal ones in the owner's order.
    std::vector<std::string> DropListEntries() const;

private:
    std::unique_ptr<std::vector<std::string>> m_pChoices;
    int m_nCurSel = -1;
};

// Height of the open drop list for `count` choices of `entryHeight` pixels.
int DropListHeight(int count, int entryHeight);

// What an editor reports when it ends.
struct EndEditNote {
    bool send = false;       // an end-of-edit notification goes to the list
    bool cancelled = false;  // it carries no text (Escape)
    std::string text;
};

// The text an editor started with and then committed; an unchanged text is
// not reported, so ending twice reports once.
class EditCommit {
public:
    explicit EditCommit(std::string start) : m_strText(std::move(start)) {}
    EndEditNote End(const std::string& text);
    void SetEscape() { m_bEscape = true; }
    bool Escaped() const { return m_bEscape; }
    const std::string& Committed() const { return m_strText; }

private:
    std::string m_strText;
    bool m_bEscape = false;
};

// ---- Keys --------------------------------------------------------------------

enum class EditorKey {
    PassOn,      // the key goes its normal way
    Dispatch,    // translated and delivered to the editor at once
    SelectPrev,  // previous choice
    SelectNext,  // next choice
    Commit,      // end the edit; focus to the list
    Cancel,      // Escape; focus to the list
    MoveNext,
    MovePrev,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    AutoComplete,  // a drop list's first-letter search, then dispatched
    NoComplete,    // Delete or Backspace: dispatched, the next change not completed
    Insert,        // a character for the text (the in-place edit then widens)
};

// A key-down (`isChar` false) or a character reaching the combo window
// (`dropList`: the combo has no text part). Arrow keys act as key-downs
// only, so typed characters with the same codes stay characters.
EditorKey ComboWindowKey(int code, bool isChar, bool shift, bool dropList);
// A key-down in the drop-down's edit part.
EditorKey ComboEditKeyDown(int key);

// Caret of a text editor: position, length of the text, whether a selection
// exists.
struct CaretState {
    int position = 0;
    int length = 0;
    bool hasSelection = false;
};
// A key-down in the in-place edit.
EditorKey InEditKeyDown(int key, const CaretState& caret, bool ctrl);
// A character in the in-place edit.
EditorKey InEditChar(int ch, bool shift);

// ---- Focus -------------------------------------------------------------------

// Where the focus went when an editor part lost it.
enum class FocusTarget {
    Combo,       // the combo window itself
    ComboChild,  // a part of the combo
    DropList,    // the combo's drop list
    NoWindow,    // no window of the program (another application)
    Elsewhere,
};

enum class FocusLoss {
    Stay,             // the edit goes on
    Commit,           // end the edit with the part's text, then destroy
    DestroyNoCommit,  // destroy without reporting
};

FocusLoss ComboLosesFocus(FocusTarget target, bool escape);
FocusLoss ComboEditLosesFocus(FocusTarget target, bool escape);
FocusLoss ComboStaticLosesFocus(FocusTarget target);
FocusLoss InEditLosesFocus(bool escape);

// ---- Geometry ----------------------------------------------------------------

// The combo's parts in its client area.
struct ComboLayout {
    GridRect text;    // edit or static part
    GridRect button;  // drop button
};
ComboLayout LayoutCombo(int clientWidth, int clientHeight, int buttonWidth);
// Where a bitmap of the given size goes, centred in the button (unscaled).
GridRect CentreInButton(const GridRect& button, int bitmapWidth, int bitmapHeight);

// The in-place edit after a character: the new rectangle when the text (plus
// 5 pixels) no longer fits; never narrower.
std::optional<GridRect> WidenEdit(const GridRect& edit, int textWidth, int clientRight);

// ---- Context menu -----------------------------------------------------------

struct EditMenuItem {
    const char* caption;  // nullptr: a separator
    int command;
};
// The editors' context menu, in order.
const std::vector<EditMenuItem>& EditContextMenu();

// What the editor's text control can do now, and the enabled state of a
// context menu command from it (unknown commands are disabled).
struct EditAbilities {
    bool canUndo = false;
    bool hasSelection = false;
    bool canPaste = false;
};
bool EditCommandEnabled(int command, const EditAbilities& abilities);

}  // namespace zorvex
