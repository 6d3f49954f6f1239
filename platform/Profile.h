// The per-user profile: integers and texts under named sections.
//
// The program passes one Profile object to everything that keeps settings;
// the real one sits on wxConfig (platform/wx/WxProfile.h), tests use
// MemoryProfile or a wx profile on a temporary file.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace zorvex {

class Profile {
public:
    virtual ~Profile() = default;
    virtual int GetInt(const std::string& section, const std::string& key, int defaultValue) const = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual bool HasEntry(const std::string& section, const std::string& key) const = 0;
};

// A profile held in memory, for tests and for runs without a profile.
class MemoryProfile : public Profile {
public:
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    bool HasEntry(const std::string& section, const std::string& key) const override;

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::string> m_values;
};

}  // namespace zorvex
