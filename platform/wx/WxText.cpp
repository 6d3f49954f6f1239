#include "platform/wx/WxText.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "platform/DialogText.h"

namespace zorvex {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

wxString TextToWx(std::string_view text) {
    wxString result;
    result.reserve(text.size());
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t u = kHigh[b - 0x80];
            result += wxUniChar(u ? static_cast<unsigned>(u) : b);
        } else {
            result += wxUniChar(static_cast<unsigned>(b));
        }
    }
    return result;
}

int CharTo1252(wxUniChar c) {
    const unsigned value = c.GetValue();
    if (value < 0x80 || (value >= 0xA0 && value <= 0xFF)) return static_cast<int>(value);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] && kHigh[i] == value) return 0x80 + i;
    }
    if (value >= 0x80 && value < 0xA0 && !kHigh[value - 0x80]) return static_cast<int>(value);
    return -1;
}

std::string TextFromWx(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const int b = CharTo1252(c);
        result.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return result;
}

std::string UserTextFromWx(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const int b = CharTo1252(c);
        if (b >= 0) result.push_back(static_cast<char>(b));
    }
    return result;
}

}  // namespace zorvex

namespace zorvex {

bool ClipboardText(wxString& text) {
    text.clear();
    if (!wxTheClipboard->Open()) return false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        wxTheClipboard->GetData(data);
        text = data.GetText();
    }
    wxTheClipboard->Close();
    return true;
}

void KeepControlCharactersFromPastes(wxWindow& textControl) {
    auto* entry = dynamic_cast<wxTextEntry*>(&textControl);
    if (!entry) return;
    textControl.Bind(wxEVT_TEXT_PASTE, [entry](wxClipboardTextEvent& event) {
        wxString pasted;
        if (!ClipboardText(pasted)) {
            event.Skip();
            return;
        }
        const wxString kept = TextToWx(WithoutControlCharacters(entry->GetValue(), 0, 0, UserTextFromWx(pasted)));
        if (!kept.empty()) entry->WriteText(kept);
    });
}

std::string WithoutControlCharacters(const wxString&, long, long, const std::string& inserted) {
    std::string kept;
    for (char c : inserted) {
        if (!IsControlCharacter(static_cast<unsigned char>(c))) kept.push_back(c);
    }
    return kept;
}

EntryTextGuard::EntryTextGuard(wxTextEntry& entry, wxWindow& window, InsertionRule rule)
    : m_entry(entry), m_window(window), m_rule(std::move(rule)), m_accepted(entry.GetValue()) {}

void EntryTextGuard::SetByCode(const wxString& text) {
    m_entry.ChangeValue(text);  // raises no text event
    TakeAsSet();
}

void EntryTextGuard::TakeAsSet() { m_accepted = m_entry.GetValue(); }

bool EntryTextGuard::Check() {
    const wxString now = m_entry.GetValue();
    if (now == m_accepted) return false;
    // The changed part lies between the longest common start and end.
    const size_t shorter = std::min(now.length(), m_accepted.length());
    size_t start = 0;
    while (start < shorter && now[start] == m_accepted[start]) ++start;
    size_t end = 0;
    while (end < shorter - start && now[now.length() - 1 - end] == m_accepted[m_accepted.length() - 1 - end]) ++end;
    const wxString inserted = now.Mid(start, now.length() - start - end);
    const long from = static_cast<long>(start);
    const long to = static_cast<long>(m_accepted.length() - end);
    const wxString kept = TextToWx(m_rule(m_accepted, from, to, UserTextFromWx(inserted)));
    if (kept == inserted) {
        m_accepted = now;
        return true;
    }
    const wxString before = m_accepted;
    wxString fixed;
    long caret = from, selectTo = from;
    if (kept.empty() && !inserted.empty()) {
        fixed = before;  // refused entirely: nothing changes
        selectTo = to;
    } else {
        fixed = now.Left(start) + kept + now.Right(end);
        caret = selectTo = from + static_cast<long>(kept.length());
    }
    SetByCode(fixed);
    m_entry.SetSelection(caret, selectTo);
    // GTK may still place its cursor once its own handler is done.
    wxTextEntry* entry = &m_entry;
    m_window.CallAfter([entry, fixed, caret, selectTo] {
        if (entry->GetValue() == fixed) entry->SetSelection(caret, selectTo);
    });
    return fixed != before;
}

}  // namespace zorvex
