/*
 * Compares a document's value with the one a Read of its image gives, in the terms each field's
 * editor shows, and tells what the editor accepts and can show. SameMeaning first takes exact
 * equality. It then sends two texts to SameText, which chooses a rule by the field's meaning, and
 * compares two numbers as numbers or as truths. AsNumber and ValueOfType convert between a field's
 * value and a double, and both treat the editor's word for 0 as 0. InRange and EditorShows build
 * on AsNumber, and JudgedByImage marks the values whose sameness only the image decides.
 */
#include "document/HeldValueMeaning.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "document/ImageFrequency.h"
#include "document/ImageTones.h"
#include "platform/NumText.h"

namespace zorvex::held {
namespace {

// find_last_not_of gives npos for an empty or all-blank text, which becomes the empty view. Only
// spaces are cut, so "AB  " gives "AB" but a trailing tab stays.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// A number written as text, the field's word for 0 as 0.
bool TextNumber(const DataFileField& field, const std::string& text, double& number) {
    // The zero word is tried before parsing, so "Off" reads as 0. A field without such a word
    // skips this test.
    if (!field.editor.zeroWord.empty() && text == field.editor.zeroWord) {
        number = 0.0;
        return true;
    }
    return ParseWholeDouble(text, number);
}

// Two texts as the editors show them.
bool SameText(const DataFileField& field, const std::string& a, const std::string& b) {
    if (a == b) return true;
    switch (field.meaning) {
    case ValueMeaning::Number: {
        double x = 0.0;
        double y = 0.0;
        // Both texts must read as numbers, so "5" and "5.0" are one. Two unequal texts that do not
        // parse count as different.
        return TextNumber(field, a, x) && TextNumber(field, b, y) && x == y;
    }
    // A text that reads as no frequency ("0", "abc") or as a number only in
    // part ("300.5.5") shows as itself, not as what the radio would hold.
    case ValueMeaning::Frequency: {
        double x = 0.0;
        double y = 0.0;
        // Two blank texts are one; a blank text and a filled one never are.
        if (!HasText(a) || !HasText(b)) return !HasText(a) && !HasText(b);
        // A text that parses only in part, like "300.5.5", matches nothing but an identical text,
        // which the first test already caught.
        if (!ParseWholeDouble(a, x) || !ParseWholeDouble(b, y)) return false;
        const EncodedFrequency fx = EncodeFrequency(a, 0);
        const EncodedFrequency fy = EncodeFrequency(b, 0);
        if (fx.status == FrequencyStatus::Empty || fy.status == FrequencyStatus::Empty) return false;
        // Compared in whole hertz after encoding, so two spellings of one frequency match.
        return fx.hertz == fy.hertz;
    }
    case ValueMeaning::Display:
    // Trailing fill is ignored but leading blanks still count: "AB  " matches "AB", " AB" does
    // not.
    case ValueMeaning::Alias: return WithoutTrailingBlanks(a) == WithoutTrailingBlanks(b);
    // A tone is the words the radio holds; a text that is there but gives
    // no words ("abc", a tone too low for the word) is not the empty tone.
    case ValueMeaning::UserTone: {
        const UserTone x = EncodeUserTone(a);
        const UserTone y = EncodeUserTone(b);
        // A text that is there but encodes to no tone still differs from an empty one, because
        // HasText must agree on both sides.
        return HasText(a) == HasText(b) && x.present == y.present && x.words.divisor == y.words.divisor &&
               x.words.second == y.words.second;
    }
    case ValueMeaning::CustomTone: {
        const ToneWords x = EncodeCustomTone(a);
        const ToneWords y = EncodeCustomTone(b);
        return HasText(a) == HasText(b) && x.divisor == y.divisor && x.second == y.second;
    }
    case ValueMeaning::Truth:
    case ValueMeaning::Held:
    // These meanings have only the exact test, which already failed.
    case ValueMeaning::Exact: break;
    }
    return false;
}

}  // namespace

bool IsText(const DataFileValue& value) { return std::holds_alternative<std::string>(value); }
const std::string& TextOf(const DataFileValue& value) { return std::get<std::string>(value); }

double NumberOf(const DataFileValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            // The string alternative gives 0, so callers test IsText first where a text matters.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) return static_cast<double>(v);
            else return 0.0;
        },
        value);
}

std::optional<double> AsNumber(const DataFileField& field, const DataFileValue& value) {
    // A text counts only when it reads as a number or as the zero word; otherwise there is no
    // number.
    if (!IsText(value)) return NumberOf(value);
    double number = 0.0;
    if (TextNumber(field, TextOf(value), number)) return number;
    return std::nullopt;
}

DataFileValue ValueOfType(const DataFileField& field, double number) {
    switch (field.type) {
    // lround rounds halves away from zero: 2.5 gives 3. UInt clamps below at 0, so -3 gives 0.
    case DataFileItemType::Int: return static_cast<int32_t>(std::lround(number));
    case DataFileItemType::UInt: return static_cast<uint32_t>(std::max(0L, std::lround(number)));
    case DataFileItemType::Double: return number;
    case DataFileItemType::Text:
        // 0 becomes the zero word when there is one; otherwise the rounded whole number is
        // written, so 7.6 gives "8".
        if (number == 0.0 && !field.editor.zeroWord.empty()) return std::string(field.editor.zeroWord);
        return FormatText("%ld", std::lround(number));
    }
    return {};
}

bool HasText(std::string_view text) { return !WithoutTrailingBlanks(text).empty(); }

bool SameMeaning(const DataFileField& field, const DataFileValue& a, const DataFileValue& b) {
    if (a == b) return true;
    if (IsText(a) && IsText(b)) return SameText(field, TextOf(a), TextOf(b));
    // A text and a number never match, even "5" and 5.
    if (IsText(a) || IsText(b)) return false;
    // Any nonzero number is ticked, so 1 and 2 match.
    if (field.meaning == ValueMeaning::Truth) return (NumberOf(a) != 0.0) == (NumberOf(b) != 0.0);
    // Numbers compare as doubles, so an int 5 and a uint 5 match.
    return NumberOf(a) == NumberOf(b);
}

bool JudgedByImage(const DataFileField& field, const DataFileValue& shown, const DataFileValue& held) {
    if (field.meaning == ValueMeaning::Held) return true;
    if (field.meaning != ValueMeaning::Alias) return false;
    // An alias is left to the image only when either side is an empty text; otherwise SameMeaning
    // judges it.
    return (IsText(shown) && TextOf(shown).empty()) || (IsText(held) && TextOf(held).empty());
}

bool InRange(const DataFileField& field, const DataFileValue& value) {
    if (!field.editor.ranged) return true;
    // An empty text is the editor's own empty edit and is always accepted.
    if (IsText(value) && TextOf(value).empty()) return true;
    const std::optional<double> number = AsNumber(field, value);
    // A text that does not read as a number fails. Both ends are inclusive: with low 1 and high 8,
    // 8 passes and 9 fails.
    return number && *number >= field.editor.low && *number <= field.editor.high;
}

bool Offered(const DataFileField& field, std::string_view text) {
    // Matching is exact and case-sensitive.
    return std::find(field.editor.offers.begin(), field.editor.offers.end(), text) != field.editor.offers.end();
}

bool EditorShows(const DataFileField& field, const DataFileValue& value) {
    // A list of texts shows a text only if it offers it; number values fall through to the range
    // test.
    if (!field.editor.offers.empty() && IsText(value)) return Offered(field, TextOf(value));
    if (!field.editor.list || !field.editor.ranged) return true;
    if (IsText(value) && TextOf(value).empty()) return true;  // the list shows no entry
    const std::optional<double> number = AsNumber(field, value);
    // A ranged list shows only whole numbers within its range: 3 passes, 3.5 does not.
    return number && *number == std::floor(*number) && InRange(field, value);
}

}  // namespace zorvex::held
