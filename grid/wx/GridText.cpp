/*
 * Converts the desktop's system colours into a grid colour scheme, and maps wx key codes from the
 * main keyboard and the numeric keypad onto the grid's virtual keys.
 */
#include "grid/wx/GridText.h"

#include <wx/defs.h>
#include <wx/settings.h>

namespace zorvex {

GridScheme SystemGridScheme() {
    GridScheme scheme;
    scheme.window = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    scheme.windowText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    scheme.highlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    scheme.highlightText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    scheme.btnFace = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    scheme.btnText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    scheme.btnHighlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    scheme.btnShadow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    return scheme;
}

// Each navigation key and its keypad twin map to the same virtual key, so the grid treats Enter
// and keypad Enter, Home and keypad Home, and so on, alike.
int VirtualKeyFromWx(int key) {
    switch (key) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return kKeyReturn;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return kKeyPageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return kKeyPageDown;
    case WXK_END:
    case WXK_NUMPAD_END: return kKeyEnd;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return kKeyHome;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return kKeyLeft;
    case WXK_UP:
    case WXK_NUMPAD_UP: return kKeyUp;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return kKeyRight;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return kKeyDown;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return kKeyDelete;
    default: break;
    }
    // Digits and capital letters pass through unchanged, and lower-case letters fold to capitals
    // ('q', 113, becomes 113 - 97 + 65 = 81, 'Q'). Every other key, punctuation included, gives 0.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    return 0;
}

}  // namespace zorvex
