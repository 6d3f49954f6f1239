/*
 * Keeps the in-place editors' decisions as plain functions and two small classes, so they run
 * without windows. ComboChoices holds a combo's choices in the owner's order, together with its
 * current index. EditCommit remembers the last reported text, so that an unchanged edit is
 * reported only once. The key, focus, geometry and menu functions each map their inputs to a
 * result and share no state, and callers act on the returned EditorKey or FocusLoss themselves.
 */
#include "grid/InPlaceEditors.h"

#include <algorithm>
#include <cctype>

#include "grid/GfxDefs.h"
#include "resources/Commands.h"

namespace zorvex {

namespace {

// The cast to unsigned char comes first because std::tolower is undefined for negative char
// values.
int Lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // A prefix longer than the text cannot match, and this check also keeps std::equal inside the
    // text.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

// Only ASCII letters and digits count; other characters never start a completion.
bool IsLetterOrDigit(int code) {
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

}  // namespace

// ---- Choices -------------------------------------------------------------------

ComboChoices::ComboChoices(std::unique_ptr<std::vector<std::string>> choices) : m_pChoices(std::move(choices)) {}

int ComboChoices::FindChoice(int start, const std::string& text) const {
    for (int i = std::max(start, 0); i < Count(); ++i) {
        const std::string& choice = At(i);
        // Empty choices never match, so an empty text finds nothing.
        if (!choice.empty() && choice == text) return i;
    }
    return -1;
}

int ComboChoices::FindPrefix(int start, const std::string& text) const {
    for (int i = std::max(start, 0); i < Count(); ++i) {
        // An empty text is a prefix of every choice, so it finds the first choice at or after
        // start.
        if (StartsWithNoCase(At(i), text)) return i;
    }
    return -1;
}

std::optional<std::string> ComboChoices::CompleteText(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    int i = FindPrefix(-1, text);
    // An exact match, with case counting, needs no completion. Example: with choices {"apple",
    // "Apricot"}, "ap" completes to "apple" and "apple" gives none, while "APPLE" gives "apple"
    // because the case differs.
    if (i < 0 || At(i) == text) return std::nullopt;
    return At(i);
}

std::string ComboChoices::AutoComplete(char ch) {
    auto search = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const std::string& choice = At(i);
            if (!choice.empty() && choice[0] == ch) return i;
        }
        return -1;
    };
    // The first pass includes the current choice itself. Example: with choices {"10", "9a", "9b"},
    // current 1 and '9', the search finds 1 again. With current -1 the first pass starts at 0 and
    // the second pass is empty. The first character is compared with case counting.
    int found = search(std::max(m_nCurSel, 0), Count());
    // The wrap-around covers only the choices before the current one.
    if (found < 0) found = search(0, std::min(m_nCurSel, Count()));
    if (found < 0) return std::string();
    m_nCurSel = found;
    return At(found);
}

bool ComboChoices::SelectNext(int index) {
    // An index out of range leaves the current choice unchanged.
    if (index < 0 || index >= Count()) return false;
    m_nCurSel = index;
    return true;
}

void ComboChoices::TakeFromDropList(const std::string& text) {
    int index = FindChoice(-1, text);
    // A text that is not a choice leaves the current choice as it was. With duplicates, the first
    // one in the owner's order wins.
    if (index >= 0) m_nCurSel = index;
}

std::vector<std::string> ComboChoices::DropListEntries() const {
    std::vector<std::string> entries;
    if (m_pChoices) entries = *m_pChoices;
    // The owner's list is copied and not reordered, so current indexes stay valid. stable_sort
    // keeps choices that are equal apart from case, such as "Ab" and "aB", in the owner's order.
    std::stable_sort(entries.begin(), entries.end(), LessNoCase);
    return entries;
}

int DropListHeight(int count, int entryHeight) {
    // Capped at 100 pixels, and an empty list still gets 20. Example with 18-pixel entries: 3
    // choices give 54, 10 give 100 (not 180), and 0 give 20.
    int height = std::min(count * entryHeight, 100);
    return height > 0 ? height : 20;
}

// ---- Commit --------------------------------------------------------------------

EndEditNote EditCommit::End(const std::string& text) {
    // Because the committed text is updated below, a second End with the same text is silent.
    if (text == m_strText) return {};
    m_strText = text;
    EndEditNote note;
    note.send = true;
    // After Escape a changed text still sends a note, marked cancelled and carrying no text.
    note.cancelled = m_bEscape;
    if (!m_bEscape) note.text = text;
    return note;
}

// ---- Keys ----------------------------------------------------------------------

EditorKey ComboWindowKey(int code, bool isChar, bool shift, bool dropList) {
    switch (code) {
    // Return, Escape and Tab give the same result whether they arrive as a key-down or as a
    // character.
    case kKeyReturn: return EditorKey::Commit;
    case kKeyEscape: return EditorKey::Cancel;
    case kKeyTab: return shift ? EditorKey::MovePrev : EditorKey::MoveNext;
    default: break;
    }
    if (!isChar) {
        switch (code) {
        case kKeyUp: return EditorKey::SelectPrev;
        case kKeyDown: return EditorKey::SelectNext;
        case kKeyLeft: return EditorKey::MoveLeft;
        case kKeyRight: return EditorKey::MoveRight;
        default: return EditorKey::Dispatch;
        }
    }
    // Only a drop list searches by first letter; on the other combos, characters go to the text
    // part.
    return dropList && IsLetterOrDigit(code) ? EditorKey::AutoComplete : EditorKey::Dispatch;
}

EditorKey ComboEditKeyDown(int key) {
    switch (key) {
    case kKeyUp: return EditorKey::SelectPrev;
    case kKeyDown: return EditorKey::SelectNext;
    case kKeyDelete:
    case kKeyBack: return EditorKey::NoComplete;
    default: return EditorKey::Dispatch;
    }
}

EditorKey InEditKeyDown(int key, const CaretState& caret, bool ctrl) {
    switch (key) {
    // Left leaves the cell only from the start of the text with nothing selected, and Right only
    // from the end; otherwise they move the caret.
    case kKeyLeft: return caret.position == 0 && !caret.hasSelection ? EditorKey::MoveLeft : EditorKey::Dispatch;
    case kKeyRight:
        return caret.position >= caret.length && !caret.hasSelection ? EditorKey::MoveRight : EditorKey::Dispatch;
    case kKeyUp: return EditorKey::MoveUp;
    case kKeyDown: return EditorKey::MoveDown;
    case kKeyReturn:
    case kKeyDelete:
    case kKeyEscape:
    case kKeyTab: return EditorKey::Dispatch;
    // Ctrl combinations are dispatched at once; all other keys go their normal way.
    default: return ctrl ? EditorKey::Dispatch : EditorKey::PassOn;
    }
}

EditorKey InEditChar(int ch, bool shift) {
    switch (ch) {
    case kKeyEscape: return EditorKey::Cancel;
    case kKeyReturn: return EditorKey::Commit;
    case kKeyTab: return shift ? EditorKey::MovePrev : EditorKey::MoveNext;
    // Any other character, control characters included, goes into the text.
    default: return EditorKey::Insert;
    }
}

// ---- Focus ---------------------------------------------------------------------

FocusLoss ComboLosesFocus(FocusTarget target, bool escape) {
    // After Escape the editor is destroyed without reporting, wherever the focus went.
    if (escape) return FocusLoss::DestroyNoCommit;
    switch (target) {
    case FocusTarget::Combo:
    case FocusTarget::ComboChild:
    case FocusTarget::DropList:
    // Focus that stays in the combo, goes to its drop list or leaves for another application keeps
    // the edit open. Only another window of the program commits it.
    case FocusTarget::NoWindow: return FocusLoss::Stay;
    case FocusTarget::Elsewhere: break;
    }
    return FocusLoss::Commit;
}

FocusLoss ComboEditLosesFocus(FocusTarget target, bool escape) {
    if (escape) return FocusLoss::DestroyNoCommit;
    // Unlike the combo window, the edit part commits when focus goes to the combo window itself or
    // to another application.
    if (target == FocusTarget::DropList || target == FocusTarget::ComboChild) return FocusLoss::Stay;
    return FocusLoss::Commit;
}

FocusLoss ComboStaticLosesFocus(FocusTarget target) {
    switch (target) {
    case FocusTarget::Combo:
    case FocusTarget::ComboChild:
    case FocusTarget::DropList: return FocusLoss::Stay;
    case FocusTarget::NoWindow:
    case FocusTarget::Elsewhere: break;
    }
    // The static part reports nothing: when focus leaves the combo, the editor is destroyed
    // without a commit.
    return FocusLoss::DestroyNoCommit;
}

FocusLoss InEditLosesFocus(bool escape) { return escape ? FocusLoss::DestroyNoCommit : FocusLoss::Commit; }

// ---- Geometry ------------------------------------------------------------------

ComboLayout LayoutCombo(int clientWidth, int clientHeight, int buttonWidth) {
    // The button takes the right edge. Example: width 100 and button 16 give text 0–84 and button
    // 84–100. A button wider than the client leaves the text part 0 wide.
    int split = std::max(clientWidth - buttonWidth, 0);
    return {{0, 0, split, clientHeight}, {split, 0, clientWidth, clientHeight}};
}

GridRect CentreInButton(const GridRect& button, int bitmapWidth, int bitmapHeight) {
    // Integer division puts an odd spare pixel on the right or at the bottom. Example: a button 17
    // wide and a bitmap 8 wide give a left offset of 4.
    int left = button.left + (button.Width() - bitmapWidth) / 2;
    int top = button.top + (button.Height() - bitmapHeight) / 2;
    return {left, top, left + bitmapWidth, top + bitmapHeight};
}

std::optional<GridRect> WidenEdit(const GridRect& edit, int textWidth, int clientRight) {
    int wanted = textWidth + 5;
    // Example: for an edit 100 wide, a text of 96 wants 101 and widens it, while a text of 95 fits
    // and gives none.
    if (wanted <= edit.Width()) return std::nullopt;
    GridRect wider = edit;
    wider.right = std::max(edit.left + wanted, clientRight);
    return wider;
}

// ---- Context menu ---------------------------------------------------------------

const std::vector<EditMenuItem>& EditContextMenu() {
    // Built once, on the first call. The nullptr caption is the separator between Undo and the
    // clipboard commands.
    static const std::vector<EditMenuItem> items = {
        {"&Annulla", ID_EDIT_UNDO},  {nullptr, 0}, {"&Taglia", ID_EDIT_CUT}, {"&Copia", ID_EDIT_COPY},
        {"&Incolla", ID_EDIT_PASTE},
    };
    return items;
}

bool EditCommandEnabled(int command, const EditAbilities& abilities) {
    switch (command) {
    case ID_EDIT_UNDO: return abilities.canUndo;
    case ID_EDIT_CUT:
    // Cut and Copy both need a selection.
    case ID_EDIT_COPY: return abilities.hasSelection;
    case ID_EDIT_PASTE: return abilities.canPaste;
    default: return false;
    }
}

}  // namespace zorvex
