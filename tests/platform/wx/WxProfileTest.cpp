/*
 * Checks that the user profile path is the config directory plus a fixed vendor folder and the
 * application name. Values written through one opened profile are in the file once it goes out of
 * scope, and a second open reads them back, with defaults for missing entries.
 */
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>

#include "platform/wx/WxProfile.h"

using namespace zorvex;

TEST(WxProfile, UserProfileLivesUnderTheVendorKeyInTheConfigDirectory) {
    // The test runner points XDG_CONFIG_HOME at a scratch directory.
    const char* config = getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    const std::string path = WxProfile::UserProfilePath("zorvex");
    EXPECT_EQ(path, std::string(config) + "/Local AppWizard-Generated Applications/zorvex");
    {
        auto profile = WxProfile::OpenUserProfile("zorvex");
        EXPECT_EQ(profile->GetInt("Zorvex", "MODEL", 0), 0);
        profile->WriteInt("Zorvex", "MODEL", 27);
        profile->WriteString("GfxLists\\Channel", "Order", "0,1,2");
    }
    ASSERT_TRUE(wxFileName::FileExists(wxString::FromUTF8(path)));
    auto again = WxProfile::OpenUserProfile("zorvex");
    EXPECT_EQ(again->GetInt("Zorvex", "MODEL", 0), 27);
    EXPECT_EQ(again->GetString("GfxLists\\Channel", "Order", ""), "0,1,2");
    EXPECT_TRUE(again->HasEntry("Zorvex", "MODEL"));
    EXPECT_FALSE(again->HasEntry("Zorvex", "COMPORT"));
    EXPECT_EQ(again->GetInt("Zorvex", "COMPORT", 1), 1);
}
