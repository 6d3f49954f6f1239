#include "grid/wx/GridText.h"

#include <wx/defs.h>
#include <wx/settings.h>

namespace zorvex {
namespace {

// Windows-1252 0x80-0x9F; 0 marks the five unassigned codes.
constexpr wchar_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

wxString GridTextToWx(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 0x80 && c < 0xA0) {
            wide.push_back(kHigh[c - 0x80] ? kHigh[c - 0x80] : L'?');
        } else {
            wide.push_back(static_cast<wchar_t>(c));
        }
    }
    return wxString(wide);
}

std::string GridTextFromWx(const wxString& text) {
    std::string narrow;
    for (wxUniChar u : text) {
        unsigned long code = u.GetValue();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            narrow.push_back(static_cast<char>(code));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] != 0 && static_cast<unsigned long>(kHigh[i]) == code) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        narrow.push_back(mapped);
    }
    return narrow;
}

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
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    return 0;
}

}  // namespace zorvex
