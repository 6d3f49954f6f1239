// The checks the "Radio Options" command applies to page values on OK. None
// shows a message: a value that fails keeps the document's value (or is
// corrected or cut, as each rule says), and the other values of the same OK
// are stored normally.
#pragma once

#include <string>

namespace zorvex {

// The radio holds 4 password and 7 emergency code characters.
inline constexpr int kPasswordLength = 4;
inline constexpr int kEmergencyCodeLength = 7;

// Time-out timer texts: stored only when their number lies in [low, high]
// (the limit 1-250 s, the penalty 1-100 s); an empty text counts as 0.
bool IsTimeTextInRange(const std::string& text, double low, double high);

// The DTMF code: stored only when every character is a digit, '#', '*' or a
// letter A-D (either case) and it fits the radio's 7 digits; "" is stored.
bool IsDtmfCodeStorable(const std::string& code);

// The power-on password: stored (with its enable check) only when it is
// exactly 4 characters of 0-9 and A-Z, the characters the display code holds.
bool IsPasswordStorable(const std::string& password);

// Emergency and emergency ANI codes: their first 7 characters.
std::string EmergencyCodeToStore(const std::string& code);

// Lone-worker response time: list index 0-2 (and -1, nothing chosen) keeps
// the document's value.
bool IsLoneWorkerResponseStorable(int index);

// The radio-on message as stored: letters a-z turned into capitals.
std::string RadioOnMessageToStore(std::string message);

// The power-up channel after the group sizes of the same OK are stored: a
// channel beyond the new group 1 (with groups enabled) becomes channel "1"
// with its check off. An empty page text (nothing chosen) keeps the
// document's text.
struct PowerUpChannel {
    std::string text;
    int enabled = 0;
};
PowerUpChannel PowerUpChannelToStore(const std::string& pageText, int pageEnabled, const std::string& documentText,
                                     int group1Size, int groupEnable);

}  // namespace zorvex
