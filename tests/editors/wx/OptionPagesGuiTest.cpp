// The option pages in a sheet on real windows: a space on "Group Enable"
// and a key typed into the group 1 list through the X server, then Enter for
// the sheet's OK; a mouse click on "Time Out Timer Enable" over a refused
// limit, then clicks on OK; a click on a tab and Ctrl+Page Down over a group
// 1 that leaves out the power-up channel.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "document/ZorvexDoc.h"
#include "editors/EmergencyOptionPages.h"
#include "editors/GroupOptionPages.h"
#include "editors/RadioOptions.h"
#include "platform/DialogMessageBox.h"
#include "platform/wx/WxDialogHost.h"
#include "resources/GroupPageTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using gui_test::Capture;
using gui_test::DialogWindowOf;
using gui_test::FocusTopLevel;
using gui_test::PressKey;
using gui_test::WaitPainted;

namespace {

// Clicks the middle of `window` with the mouse, through the X server.
void ClickOn(wxWindow& window) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.ClientToScreen(wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2)));
    mouse.MouseClick();
    gui_test::SyncWithServer();
}

// The sheet's push button labelled `label`.
wxButton* ButtonOf(wxWindow& sheet, const wxString& label) {
    for (wxWindow* child : sheet.GetChildren()) {
        auto* button = dynamic_cast<wxButton*>(child);
        if (button && button->GetLabelText() == label) return button;
    }
    return nullptr;
}

// Unticking "Time Out Timer Enable" with the mouse while the limit holds a
// time its field refuses shows nothing. A click on OK, and another, each
// name the limit and the box and put the focus on the box (captured); the
// space bar ticks it, the limit is mended, and Enter stores both.
TEST(OptionPagesGui, UntickingTheTimerOverARefusedLimitSaysNothingUntilOk) {
    WxDialogHost host;
    CZorvexDoc doc;
    doc.m_bTot = 1;
    doc.m_strTotLimit = "100";
    ScriptedMessageBoxes messages;
    std::vector<std::string> onClick;
    std::vector<std::string> afterOk;
    size_t colours = 0;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        ASSERT_TRUE(d.SelectTab(5));
        ASSERT_EQ(d.Dialog().Template().caption, "TOT");
        ASSERT_TRUE(WaitPainted(window));  // the page on screen: it takes clicks
        FocusTopLevel(window);
        auto* limit = dynamic_cast<wxTextCtrl*>(DialogWindowOf(d, kIdTotLimit));
        wxWindow* box = DialogWindowOf(d, kIdTotEnable);
        wxButton* ok = ButtonOf(window, "OK");
        ASSERT_TRUE(limit && box && ok);
        limit->SetFocus();
        limit->SelectAll();
        for (const char key : std::string_view("999")) PressKey(key);
        ASSERT_EQ(d.Controls().GetText(kIdTotLimit), "999");
        ClickOn(*box);
        onClick = messages.Texts();
        EXPECT_EQ(d.Controls().GetCheck(kIdTotEnable), 0);
        EXPECT_FALSE(limit->IsEnabled());
        EXPECT_EQ(limit->GetValue(), "999");
        for (int press = 1; press <= 2; ++press) {
            ClickOn(*ok);
            ASSERT_EQ(messages.Texts().size(), static_cast<size_t>(press));
            EXPECT_TRUE(window.IsShown());
            EXPECT_EQ(d.Controls().GetFocus(), kIdTotEnable);
            EXPECT_EQ(wxWindow::FindFocus(), box);
        }
        afterOk = messages.Texts();
        colours = Capture(window, "tot-refused-limit-box-focused");
        PressKey(' ');
        ASSERT_TRUE(limit->IsEnabled());
        limit->SetFocus();
        limit->SelectAll();
        for (const char key : std::string_view("120")) PressKey(key);
        PressKey(WXK_RETURN);
    });
    OnRadioOptions(doc);
    EXPECT_TRUE(onClick.empty());
    const std::string refusal =
        "Tx limit time takes a whole number of seconds from 1 to 250. It is greyed while \"Time Out Timer Enable\" "
        "is off: tick that box to mend it.";
    EXPECT_EQ(afterOk, std::vector<std::string>(2, refusal));
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(doc.m_bTot, 1);
    EXPECT_EQ(doc.m_strTotLimit, "120");
    EXPECT_GT(colours, 3u);
}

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
        ASSERT_TRUE(WaitPainted(window));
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

// The notebook of the sheet `window`.
wxNotebook* SheetNotebook(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = dynamic_cast<wxNotebook*>(child)) return book;
    }
    return nullptr;
}

// A point on tab `index` of `book`, in screen coordinates, as the notebook
// itself hits it; nullopt when the tab is not shown.
std::optional<wxPoint> TabPoint(wxNotebook& book, int index) {
    for (int y = 2; y < 60; y += 4) {
        for (int x = 2; x < book.GetClientSize().x; x += 4) {
            if (book.HitTest(wxPoint(x, y)) == index) return book.ClientToScreen(wxPoint(x + 6, y + 4));
        }
    }
    return std::nullopt;
}

// Leaving the Group page over a group 1 that leaves out the channel the radio
// powers up on is refused, by a mouse click on another tab and by Ctrl+Page
// Down alike: each names group 1, and the notebook stays on "Group" with the
// focus on group 1's list. With the groups turned off again it is refused
// still: the group 1 size bounds the power-up channel without groups too.
TEST(OptionPagesGui, LeavingAGroupOneShortOfThePowerUpChannelIsRefused) {
    WxDialogHost host;
    CZorvexDoc doc;
    for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq.clear();
    doc.m_aChannels[0].m_strRxFreq = doc.m_aChannels[19].m_strRxFreq = "410.00000";
    doc.m_bGroupEnable = 0;
    doc.m_nGroup1Size = 255;
    doc.m_strPowerUpChannel = "20";
    doc.m_bPowerUpChannel = 1;
    ScriptedMessageBoxes messages;
    const std::string refusal = "Group 1 takes at least 20 channels, since the radio powers up on channel 20.";
    std::vector<std::string> afterClick, afterKeys, afterOff;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        wxNotebook* book = SheetNotebook(window);
        ASSERT_NE(book, nullptr);
        int groupTab = -1;
        for (int i = 0; i < d.Sheet()->GetPageCount(); ++i) {
            if (d.Sheet()->GetPage(i)->Template().caption == "Group") groupTab = i;
        }
        ASSERT_TRUE(d.SelectTab(groupTab));
        ASSERT_TRUE(WaitPainted(window));
        FocusTopLevel(window);
        d.Focus(kIdGroupEnable);
        PressKey(' ');
        ASSERT_TRUE(d.Controls().IsEnabled(kIdGroupSize1));
        d.Focus(kIdGroupSize1);
        PressKey('1');  // from "255" on to the next entry that begins with 1: "1"
        ASSERT_EQ(d.Controls().GetCurSel(kIdGroupSize1), 1);
        wxWindow* group1 = DialogWindowOf(d, kIdGroupSize1);

        // The tab before it: the strip scrolls to keep "Group" in view, which
        // may hide the ones after it.
        const std::optional<wxPoint> before = TabPoint(*book, groupTab - 1);
        ASSERT_TRUE(before.has_value());
        wxUIActionSimulator mouse;
        mouse.MouseMove(*before);
        mouse.MouseClick();
        gui_test::SyncWithServer();
        ASSERT_TRUE(gui_test::YieldUntil([&] { return !messages.Texts().empty(); }));
        gui_test::YieldUntil([&] { return wxWindow::FindFocus() == group1; });
        gui_test::Settle();  // what the click did, all of it: no second message
        afterClick = messages.Texts();
        EXPECT_EQ(book->GetSelection(), groupTab);
        EXPECT_EQ(d.Controls().GetFocus(), kIdGroupSize1);
        EXPECT_EQ(wxWindow::FindFocus(), group1);

        PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
        afterKeys = messages.Texts();
        EXPECT_EQ(book->GetSelection(), groupTab);
        EXPECT_EQ(wxWindow::FindFocus(), group1);
        Capture(window, "group-page-refused-on-leaving");

        d.Focus(kIdGroupEnable);
        PressKey(' ');  // groups off: the group 1 size still bounds the power-up channel
        PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
        afterOff = messages.Texts();
        EXPECT_EQ(book->GetSelection(), groupTab);
        PressKey(WXK_ESCAPE);
    });
    OnRadioOptions(doc);
    EXPECT_EQ(afterClick, std::vector<std::string>{refusal});
    EXPECT_EQ(afterKeys, std::vector<std::string>(2, refusal));
    ASSERT_EQ(afterOff.size(), 3u);
    EXPECT_TRUE(afterOff[2].starts_with(refusal)) << afterOff[2];
    // Cancelled: the document powers up on channel 20 as before.
    EXPECT_EQ(doc.m_bGroupEnable, 0);
    EXPECT_EQ(doc.m_nGroup1Size, 255);
    EXPECT_EQ(doc.m_strPowerUpChannel, "20");
    EXPECT_EQ(doc.PowerUpChannel(), 20);
}

}  // namespace
