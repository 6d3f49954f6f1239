// The checks the "Radio Options" pages, "Menu Dialog" and "Status Call
// Prefix" apply to a text the user changed, as the field tables' checked texts (B::CheckedText): each
// answers why its field cannot store the text ("" when it can), in the
// words of FieldRefusal, and OK then keeps the sheet open with that field
// focused. A text that comes in and goes back unchanged is never judged, so
// what a data file brought is kept as it is. The power-up channel goes back
// as chosen (PowerUpChannelToStore); the pages refuse a choice the radio
// would replace (editors/GroupOptionPages.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/FieldText.h"

namespace zorvex {

// A text field of the radio: its label on the page, the characters its
// encoding holds (a fieldtext set) and those characters in words, and how
// many characters it keeps (exactly that many where `exact`).
struct TextFieldRule {
    std::string_view label;
    std::string_view characters;
    std::string_view described;
    int maxChars = 0;
    bool exact = false;
};

// "<label> takes at most <n> characters: <described>." (or "exactly <n>
// characters: ..."), when `text` is longer, shorter than an exact length,
// or holds a character outside the set; "" otherwise.
std::string TextRefusal(const TextFieldRule& rule, std::string_view text);

// The check of a field table entry for the field of `Rule`.
template <const TextFieldRule& Rule>
std::string RefusedText(const std::string& text) {
    return TextRefusal(Rule, text);
}

inline constexpr std::string_view kDisplayDescribed = "digits, letters A-Z, space, _, / and -";
inline constexpr std::string_view kHexDescribed = "hex digits 0-9 and A-F";

inline constexpr TextFieldRule kChannelPrefixRule{"Channel Prefix", fieldtext::kDisplayCharacters, kDisplayDescribed,
                                                  fieldtext::kChannelPrefixChars};
inline constexpr TextFieldRule kPowerOnMessageRule{"Radio On Message", fieldtext::kDisplayCharacters, kDisplayDescribed,
                                                   fieldtext::kPowerOnMessageChars};
inline constexpr TextFieldRule kMenuAliasRule{"Menu Alias", fieldtext::kDisplayCharacters, kDisplayDescribed,
                                              fieldtext::kMenuAliasChars};
// The radio asks for all four characters: an empty password is refused too.
inline constexpr TextFieldRule kPasswordRule{"Password", fieldtext::kPasswordCharacters, "digits and letters A-Z",
                                             fieldtext::kPasswordChars, true};
// An empty DTMF code is stored (the radio keeps a code of length 0).
inline constexpr TextFieldRule kDtmfCodeRule{"DTMF Code", fieldtext::kDtmfCharacters, "0-9, A-D, * and #",
                                             fieldtext::kDtmfCodeDigits};
inline constexpr TextFieldRule kEmergencyCodeRule{"Emergency Code", fieldtext::kHexCharacters, kHexDescribed,
                                                  fieldtext::kCodeDigits};
inline constexpr TextFieldRule kEmergencyAniCodeRule{"ANI Code", fieldtext::kHexCharacters, kHexDescribed,
                                                     fieldtext::kCodeDigits};
inline constexpr TextFieldRule kStartAniCodeRule{"Start ANI Code", fieldtext::kHexCharacters, kHexDescribed,
                                                 fieldtext::kCodeDigits};
// "Status Call Prefix": the image keeps two digits, so one digit would be
// sent with a 0 after it.
inline constexpr TextFieldRule kStatusPrefixRule{"Status Call Prefix Code", fieldtext::kHexCharacters, kHexDescribed,
                                                 fieldtext::kStatusPrefixDigits, true};

// A whole number of seconds the radio keeps in one byte: its label and its
// range.
struct SecondsFieldRule {
    std::string_view label;
    int low = 0;
    int high = 0;
};

// "<label> takes a whole number of seconds from <low> to <high>." unless
// `text` is such a number written in digits; "" then.
std::string SecondsRefusal(const SecondsFieldRule& rule, std::string_view text);

template <const SecondsFieldRule& Rule>
std::string RefusedSeconds(const std::string& text) {
    return SecondsRefusal(Rule, text);
}

// What the radio holds of a time the field takes: the number without
// leading zeros ("030" is sent and read back as "30"); any other text as
// it stands. Applied to a time the user changed (HeldText).
std::string HeldSeconds(const SecondsFieldRule& rule, const std::string& text);

template <const SecondsFieldRule& Rule>
std::string SecondsToStore(const std::string& text) {
    return HeldSeconds(Rule, text);
}

inline constexpr SecondsFieldRule kTotLimitRule{"Tx limit time", 1, 250};
inline constexpr SecondsFieldRule kTotPenaltyRule{"Penalty time", 1, 100};

// Lone-worker response time: the radio takes 3 to 255 minutes, so a
// chosen 0, 1 or 2 is refused by name; -1 (nothing chosen) keeps the
// document's value.
std::string LoneWorkerResponseRefusal(int index);

// The power-up channel as OK stores it: the page's channel and check; an
// empty page text (nothing chosen) keeps the document's text. (A choice
// the radio would replace never reaches OK: the Miscellaneous and Group
// pages refuse it.)
struct PowerUpChannel {
    std::string text;
    int enabled = 0;
};
PowerUpChannel PowerUpChannelToStore(const std::string& pageText, int pageEnabled, const std::string& documentText);

}  // namespace zorvex
