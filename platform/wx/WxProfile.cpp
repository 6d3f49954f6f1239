/*
 * Keeps profile entries in a wxConfigBase, turning each section and key pair into an absolute
 * wxConfig path. OpenUserProfile creates the directory and a file-backed config, and the
 * constructor takes ownership of it. Flush, which the destructor also runs, writes pending changes
 * out.
 */
#include "platform/wx/WxProfile.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace zorvex {
namespace {

// Sections may hold the backslash of a registry path ("GfxLists\Channel");
// wxConfig separates groups with '/'.
wxString EntryPath(const std::string& section, const std::string& key) {
    wxString path = "/" + wxString::FromUTF8(section) + "/" + wxString::FromUTF8(key);
    // For example, section "GfxLists\Channel" with key "Width" becomes "/GfxLists/Channel/Width",
    // which is a nested group.
    path.Replace("\\", "/");
    return path;
}

}  // namespace

WxProfile::WxProfile(std::unique_ptr<wxConfigBase> config) : m_config(std::move(config)) {}

WxProfile::~WxProfile() {
    if (m_config) m_config->Flush();
}

std::string WxProfile::UserProfilePath(const std::string& appName) {
    wxString base;
    // An empty XDG_CONFIG_HOME is treated as unset, so the base falls back to ~/.config.
    if (!wxGetEnv("XDG_CONFIG_HOME", &base) || base.empty()) {
        base = wxFileName::GetHomeDir() + "/.config";
    }
    // The last part, the program name, is the file itself; the vendor part is its directory.
    return (base + "/" + kProfileVendor + "/" + wxString::FromUTF8(appName)).utf8_string();
}

std::unique_ptr<WxProfile> WxProfile::OpenUserProfile(const std::string& appName) {
    wxFileName file(wxString::FromUTF8(UserProfilePath(appName)));
    // Creates the directories leading to the file, along with any missing parents, so wxFileConfig
    // can write the file later.
    file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    auto config = std::make_unique<wxFileConfig>(wxString::FromUTF8(appName), kProfileVendor, file.GetFullPath(),
                                                 wxString(), wxCONFIG_USE_LOCAL_FILE);
    return std::make_unique<WxProfile>(std::move(config));
}

int WxProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    long value = defaultValue;
    // A missing entry leaves the default in place. The stored long is narrowed to int on return.
    m_config->Read(EntryPath(section, key), &value, defaultValue);
    return static_cast<int>(value);
}

void WxProfile::WriteInt(const std::string& section, const std::string& key, int value) {
    m_config->Write(EntryPath(section, key), static_cast<long>(value));
}

std::string WxProfile::GetString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    wxString value;
    // Only a missing entry gives the default; an entry that exists but is empty gives "".
    if (!m_config->Read(EntryPath(section, key), &value)) return defaultValue;
    return value.utf8_string();
}

void WxProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    m_config->Write(EntryPath(section, key), wxString::FromUTF8(value));
}

bool WxProfile::HasEntry(const std::string& section, const std::string& key) const {
    return m_config->Exists(EntryPath(section, key));
}

void WxProfile::Flush() { m_config->Flush(); }

}  // namespace zorvex
