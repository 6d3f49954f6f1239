// Text at the GUI edge: the program's 8-bit Windows-1252 text to and from
// wxString.
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

class wxWindow;

namespace zorvex {

wxString TextToWx(std::string_view text);
// Characters Windows-1252 cannot hold become '?'.
std::string TextFromWx(const wxString& text);
// The Windows-1252 byte of `c`, or -1 when it has none.
int CharTo1252(wxUniChar c);

// The clipboard's text, for a paste; false when the clipboard cannot be
// opened (the paste is then left to the control).
bool ClipboardText(wxString& text);
// Lets a text control paste only characters that could be typed into it:
// control characters never enter (a dialog's edits filter further).
void KeepControlCharactersFromPastes(wxWindow& textControl);

}  // namespace zorvex
