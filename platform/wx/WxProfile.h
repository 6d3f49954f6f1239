// The profile on wxConfig: on Linux a file under the user's config directory,
// "Local AppWizard-Generated Applications/<program name>".
#pragma once

#include <memory>
#include <string>

#include "platform/Profile.h"

class wxConfigBase;

namespace zorvex {

inline constexpr const char* kProfileVendor = "Local AppWizard-Generated Applications";

class WxProfile : public Profile {
public:
    // Takes ownership of `config`.
    explicit WxProfile(std::unique_ptr<wxConfigBase> config);
    ~WxProfile() override;

    // The user's profile of the program `appName` (the executable's name).
    static std::unique_ptr<WxProfile> OpenUserProfile(const std::string& appName);
    // Where OpenUserProfile keeps its file.
    static std::string UserProfilePath(const std::string& appName);

    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    bool HasEntry(const std::string& section, const std::string& key) const override;

    void Flush();
    wxConfigBase& Config() { return *m_config; }

private:
    std::unique_ptr<wxConfigBase> m_config;
};

}  // namespace zorvex
