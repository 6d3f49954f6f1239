#include "editors/RadioOptionRules.h"

#include <algorithm>

#include "platform/NumText.h"
#include "resources/OptionPageTemplates.h"

namespace zorvex {

namespace {

bool IsDtmfCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '#' || c == '*' || (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd');
}

bool IsPasswordCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsTimeTextInRange(const std::string& text, double low, double high) {
    const double value = ClassicAtof(text);
    return value >= low && value <= high;
}

bool IsDtmfCodeStorable(const std::string& code) {
    return code.size() <= static_cast<size_t>(kDtmfCodeLength) &&
           std::all_of(code.begin(), code.end(), IsDtmfCharacter);
}

bool IsPasswordStorable(const std::string& password) {
    return password.size() == static_cast<size_t>(kPasswordLength) &&
           std::all_of(password.begin(), password.end(), IsPasswordCharacter);
}

std::string EmergencyCodeToStore(const std::string& code) { return code.substr(0, kEmergencyCodeLength); }

bool IsLoneWorkerResponseStorable(int index) { return index > 2; }

std::string RadioOnMessageToStore(std::string message) {
    for (char& c : message) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return message;
}

PowerUpChannel PowerUpChannelToStore(const std::string& pageText, int pageEnabled, const std::string& documentText,
                                     int group1Size, int groupEnable) {
    const std::string& text = pageText.empty() ? documentText : pageText;
    if (groupEnable && ClassicAtoi(text) > group1Size) return {"1", 0};
    return {text, pageEnabled};
}

}  // namespace zorvex
