// Text at the GUI edge: the program's 8-bit Windows-1252 text to and from
// wxString.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <wx/string.h>

class wxTextEntry;
class wxWindow;

namespace zorvex {

wxString TextToWx(std::string_view text);
// Characters Windows-1252 cannot hold become '?'.
std::string TextFromWx(const wxString& text);
// Text the user puts into an edit: characters Windows-1252 cannot hold are
// dropped, as typing them is refused.
std::string UserTextFromWx(const wxString& text);
// The Windows-1252 byte of `c`, or -1 when it has none.
int CharTo1252(wxUniChar c);

// What an entry keeps of `inserted` (the user's text, already without
// characters Windows-1252 cannot hold) put in place of the characters
// [from, to) of `before`, its text until then.
using InsertionRule =
    std::function<std::string(const wxString& before, long from, long to, const std::string& inserted)>;

// The one value a user's insertion brings: tabs and line breaks around the
// text are dropped, and one inside it ends it, as the Tab or Enter key ends
// typing (a spreadsheet's cells or lines pasted at once are several values).
wxString FirstInsertedValue(const wxString& inserted);

// Holds a text entry to its rule whatever puts text in: typing, either
// clipboard, the primary selection, a drop, an input method, the context
// menu's Paste and Insert Emoji. It sits on GTK's own insert and delete
// signals of the entry, so it sees each insertion with its place as GTK
// makes it: the first value of the inserted text passes the rule, and only
// what the rule keeps goes in, the caret after it. An insertion refused
// entirely changes nothing; when it was to replace the selection (GTK
// deletes the selection first), the selection comes back, text and all.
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

    // GTK's signals, as the guard's handlers receive them.
    void OnInsertText(void* editable, const char* text, int length, int* position);
    void OnDeleteText(void* editable, int start, int end);

private:
    struct Replaced {
        long at = 0;
        wxString text;
    };
    void AtEndOfAction();

    wxTextEntry& m_entry;
    InsertionRule m_rule;
    TakenAsSet m_takenAsSet;
    wxString m_accepted;
    int m_byCode = 0;
    void* m_editable = nullptr;  // the entry's GtkEditable, referenced
    unsigned long m_insertHandler = 0, m_deleteHandler = 0;
    // The selection the user's action just deleted, until its insertion
    // comes or the action is over.
    std::optional<Replaced> m_replaced;
    // The selection to show again once the action is over.
    std::optional<std::pair<long, long>> m_reselect;
    unsigned m_endSource = 0;
};

// The rule of the grid's in-place editors: control characters never enter.
std::string WithoutControlCharacters(const wxString& before, long from, long to, const std::string& inserted);

}  // namespace zorvex
