/*
 * Checks field texts against their rules. Each check returns an empty string when the text is
 * accepted, or otherwise a FieldRefusal message that names the field and the allowed form.
 */
#include "editors/RadioOptionRules.h"

#include <algorithm>

#include "editors/FieldRefusal.h"
#include "platform/NumText.h"

namespace zorvex {

std::string TextRefusal(const TextFieldRule& rule, std::string_view text) {
    const size_t length = static_cast<size_t>(rule.maxChars);
    // With exact set, only a length of exactly maxChars fits; otherwise any shorter text fits,
    // including an empty one.
    const bool fits = rule.exact ? text.size() == length : text.size() <= length;
    const bool held =
        std::all_of(text.begin(), text.end(), [&rule](char c) { return fieldtext::InSet(rule.characters, c); });
    if (fits && held) return {};
    const std::string count = FormatText(rule.exact ? "exactly %d characters" : "at most %d characters", rule.maxChars);
    return FieldRefusal(rule.label, count + ": " + std::string(rule.described));
}

std::string SecondsRefusal(const SecondsFieldRule& rule, std::string_view text) {
    // At most 9 digits keeps ClassicAtoi within int. Empty text or text with a non-digit becomes
    // -1, which is refused whenever low is 0 or more.
    const bool digits = !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), IsDecimalDigit);
    const int seconds = digits ? ClassicAtoi(text) : -1;
    if (seconds >= rule.low && seconds <= rule.high) return {};
    return FieldRefusal(rule.label, FormatText("a whole number of seconds from %d to %d", rule.low, rule.high));
}

std::string HeldSeconds(const SecondsFieldRule& rule, const std::string& text) {
    // Accepted text is rewritten as its number, so "007" becomes "7"; refused text is returned as
    // it is.
    return SecondsRefusal(rule, text).empty() ? FormatText("%d", ClassicAtoi(text)) : text;
}

std::string LoneWorkerResponseRefusal(int index) {
    // Only indexes 0 to 2 are refused; every other index, including negatives, is accepted.
    if (index < 0 || index > 2) return {};
    return FieldRefusal("Lone Worker Response time", "3 to 255 minutes");
}

PowerUpChannel PowerUpChannelToStore(const std::string& pageText, int pageEnabled, const std::string& documentText) {
    // Empty page text keeps the document's text, while the enabled flag always comes from the
    // page.
    return {pageText.empty() ? documentText : pageText, pageEnabled};
}

}  // namespace zorvex
