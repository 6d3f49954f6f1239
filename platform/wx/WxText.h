// Text at the GUI edge: the program's 8-bit Windows-1252 text to and from
// wxString.
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

namespace zorvex {

wxString TextToWx(std::string_view text);
// Characters Windows-1252 cannot hold become '?'.
std::string TextFromWx(const wxString& text);
// Text the user puts into an edit: characters Windows-1252 cannot hold are
// dropped, as typing them is refused.
std::string UserTextFromWx(const wxString& text);
// The Windows-1252 byte of `c`, or -1 when it has none.
int CharTo1252(wxUniChar c);

}  // namespace zorvex
