// The guard that holds a text entry to its edit's rule, whatever puts text
// into it, and keeps the keys of an open composition for the input method.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxTextEntry;
class wxWindow;

// The entry's GTK side (the guard's source includes GTK's headers; nothing
// that includes this one needs them).
typedef struct _GtkEditable GtkEditable;

namespace zorvex {

// What an entry keeps of `inserted` (the user's text, already without
// characters Windows-1252 cannot hold) put in place of the characters
// [from, to) of `before`, its text until then.
using InsertionRule =
    std::function<std::string(const wxString& before, long from, long to, const std::string& inserted)>;

// The one value a user's insertion brings: tabs and line breaks around the
// text are dropped, and one inside it ends it, as the Tab or Enter key ends
// typing (a spreadsheet's cells or lines pasted at once are several values).
wxString FirstInsertedValue(const wxString& inserted);

// The rule of the grid's in-place editors: control characters never enter.
std::string WithoutControlCharacters(const wxString& before, long from, long to, const std::string& inserted);

// Holds a text entry to its rule whatever puts text in: typing, either
// clipboard, the primary selection, a drop, an input method, the context
// menu's Paste and Insert Emoji. It sits on GTK's own signals of the entry,
// so it sees each insertion with its place as GTK makes it: the first value
// of the inserted text passes the rule, and only what the rule keeps goes
// in, the caret after it.
//
// One user action, one outcome. GTK carries out some actions as deletions
// followed by an insertion: a replaced selection, a character overwritten
// in overwrite mode, an input method's surrounding text. An insertion the
// rule refuses entirely undoes the deletions of its action, so text, caret
// and selection are as they were before it. A drop that moves text is all
// or nothing: the edit judges it as the text would be after the move (the
// moved text taken out of its place first when it comes from the same
// edit), and unless it keeps the whole moved text, nothing is inserted and
// the source keeps its text too.
//
// While the entry has a composition open (GTK's preedit), every key goes to
// the input method first, before the dialog, the edit's key filter or an
// accelerator sees it; what the input method commits is an insertion like
// any other.
//
// Text that code sets is not the user's: the owner sets it inside a
// CodeScope (or through SetByCode), and the guard neither cuts nor changes
// it; `takenAsSet` may name further insertions that are the control's own
// (a drop-down showing the entry picked from its list).
class EntryTextGuard {
public:
    using TakenAsSet = std::function<bool(const wxString& inserted)>;
    EntryTextGuard(wxTextEntry& entry, wxWindow& window, InsertionRule rule, TakenAsSet takenAsSet = {});
    ~EntryTextGuard();
    EntryTextGuard(const EntryTextGuard&) = delete;
    EntryTextGuard& operator=(const EntryTextGuard&) = delete;

    // While one lives, what the entry receives is set by code; when the
    // last one ends, the entry's text is taken as set.
    class CodeScope {
    public:
        explicit CodeScope(EntryTextGuard* guard);
        ~CodeScope();
        CodeScope(const CodeScope&) = delete;
        CodeScope& operator=(const CodeScope&) = delete;

    private:
        EntryTextGuard* m_guard;
    };

    // For the owner's text event: true when the text differs from the one
    // seen last (the user's change, not code's), which it then remembers.
    bool Check();
    void SetByCode(const wxString& text);
    void TakeAsSet();

    // Whether the entry has a composition of an input method open.
    bool Composing() const { return m_composing; }

private:
    struct Deletion {
        long at = 0;
        wxString text;
    };
    // What the current user action has done so far.
    struct Action {
        long caret = 0, anchor = 0;  // before it (the anchor is the selection's other end)
        std::vector<Deletion> deletions;
    };
    // A drop being received, from its start to its end.
    struct Drop {
        void* context = nullptr;  // GTK's drag context
        unsigned time = 0;
        bool move = false;
        std::optional<std::pair<long, long>> source;  // the moved text, when in this entry
    };

    // The handlers of GTK's signals.
    friend struct EntryTextSignals;
    void Insert(const char* text, int length, int* position);
    void Delete(int start, int end);
    // What the rule keeps of `inserted` put at `at`, judged as the text
    // will be once the action is over.
    wxString Kept(const wxString& inserted, long at) const;
    void UndoAction();
    void AtEndOfAction();

    wxTextEntry& m_entry;
    InsertionRule m_rule;
    TakenAsSet m_takenAsSet;
    wxString m_accepted;
    int m_byCode = 0;
    GtkEditable* m_editable = nullptr;  // referenced
    std::vector<unsigned long> m_handlers;
    std::optional<Action> m_action;
    std::optional<Drop> m_drop;
    bool m_composing = false;
    // The caret and selection to show again once the action is over.
    std::optional<std::pair<long, long>> m_reselect;
    unsigned m_endSource = 0;
};

}  // namespace zorvex
