/*
 * Keeps MemoryProfile's entries in one map keyed by the (section, key) pair, with every value
 * stored as text, so integers and strings share the same entries; reads fall back to the caller's
 * default only when the pair is absent.
 */
#include "platform/Profile.h"

#include "platform/NumText.h"

namespace zorvex {

int MemoryProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    auto it = m_values.find({section, key});
    // The stored text is parsed with ClassicAtoi, so a value written by WriteString is read here
    // through that parse.
    return it == m_values.end() ? defaultValue : ClassicAtoi(it->second);
}

void MemoryProfile::WriteInt(const std::string& section, const std::string& key, int value) {
    // Overwrites whatever text the pair held before.
    m_values[{section, key}] = std::to_string(value);
}

std::string MemoryProfile::GetString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
    auto it = m_values.find({section, key});
    return it == m_values.end() ? defaultValue : it->second;
}

void MemoryProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    m_values[{section, key}] = value;
}

bool MemoryProfile::HasEntry(const std::string& section, const std::string& key) const {
    return m_values.count({section, key}) != 0;
}

}  // namespace zorvex
