// The group and emergency option pages in a sheet on real windows: a space
// on "Group Enable" and a key typed into the group 1 list through the X
// server, then Enter for the sheet's OK.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "document/ZorvexDoc.h"
#include "editors/EmergencyOptionPages.h"
#include "editors/GroupOptionPages.h"
#include "platform/wx/WxDialogHost.h"
#include "resources/GroupPageTemplates.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using gui_test::Capture;
using gui_test::FocusTopLevel;
using gui_test::LetItPaint;
using gui_test::PressKey;

namespace {

TEST(OptionPagesGui, GroupListsRefillOnRealKeysAndEnterStores) {
    WxDialogHost host;
    CZorvexDoc doc;
    CEmergeOptionPage emergency;
    cGroupOptionPage group;
    CMIscallaneousOptionPage miscellaneous;
    CopyIn(emergency, doc);
    CopyIn(group, doc);
    CopyIn(miscellaneous, doc);
    CPropertySheet sheet("Radio Options");
    sheet.AddPage(&emergency);
    sheet.AddPage(&group);
    sheet.AddPage(&miscellaneous);
    size_t emergencyColours = 0, groupColours = 0, miscellaneousColours = 0;
    int group10 = -1;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        emergencyColours = Capture(window, "option-pages-emergency");
        d.SelectTab(2);
        miscellaneousColours = Capture(window, "option-pages-miscellaneous");
        d.SelectTab(1);
        LetItPaint();
        FocusTopLevel(window);
        EXPECT_FALSE(d.Controls().IsEnabled(kIdGroupSize1));
        d.Focus(kIdGroupEnable);
        PressKey(' ');
        ASSERT_TRUE(d.Controls().IsEnabled(kIdGroupSize1));
        d.Focus(kIdGroupSize1);
        PressKey('1');  // from "255" on to the next entry that begins with 1: "1"
        group10 = d.Controls().GetCurSel(kIdGroupSize1 + 9);
        groupColours = Capture(window, "option-pages-group");
        d.Focus(kIdGroupEnable);
        PressKey(WXK_RETURN);  // the sheet's default button
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    CopyBack(group, doc);
    EXPECT_EQ(group10, 254);
    EXPECT_EQ(doc.m_bGroupEnable, 1);
    EXPECT_EQ(doc.m_nGroup1Size, 1);
    EXPECT_EQ(doc.m_nGroup10Size, 254);
    EXPECT_GT(emergencyColours, 3u);
    EXPECT_GT(groupColours, 3u);
    EXPECT_GT(miscellaneousColours, 3u);
}

}  // namespace
