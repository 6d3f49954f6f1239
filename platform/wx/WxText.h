// Text at the GUI edge: the program's 8-bit Windows-1252 text to and from
// wxString.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// The clipboard's text, for a paste; false when the clipboard cannot be
// opened (the paste is then left to the control).
bool ClipboardText(wxString& text);
// Lets a text control paste only characters that could be typed into it:
// control characters never enter (a dialog's edits filter further).
void KeepControlCharactersFromPastes(wxWindow& textControl);

// What an entry keeps of `inserted` (the user's text, already without
// characters Windows-1252 cannot hold) put in place of the characters
// [from, to) of `before`, its text until then.
using InsertionRule = std::function<std::string(const wxString& before, long from, long to, const std::string& inserted)>;

// Holds a text entry to its rule whatever put the text in: typing, either
// clipboard, the primary selection, a drop, an input method. The owner
// calls Check from the entry's text event, before anything reads the text;
// the guard compares the text with the one it last accepted, passes the
// inserted part through the rule and puts the result in its place, the
// caret after it. An insertion refused entirely leaves text and selection
// as they were. Text that code sets is not the user's: the owner sets it
// through SetByCode (or calls TakeAsSet after setting it), and the guard
// neither cuts nor changes it.
class EntryTextGuard {
public:
    EntryTextGuard(wxTextEntry& entry, wxWindow& window, InsertionRule rule);
    // Applies the rule to what changed since the last accepted text; true
    // when the text now differs from that one.
    bool Check();
    void SetByCode(const wxString& text);
    void TakeAsSet();

private:
    wxTextEntry& m_entry;
    wxWindow& m_window;
    InsertionRule m_rule;
    wxString m_accepted;
};

// The rule of the grid's in-place editors: control characters never enter.
std::string WithoutControlCharacters(const wxString& before, long from, long to, const std::string& inserted);

}  // namespace zorvex
