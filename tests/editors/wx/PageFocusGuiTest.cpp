// Where the focus is when a page of a property sheet comes to the front, on
// real windows with real keys and clicks through the X server: a page turned
// from a control (or opened) starts at its first enabled tab stop, however
// often it was visited; a page turned on the tab strip leaves the focus
// there.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/ChannelPropSheet.h"
#include "editors/RadioOptions.h"
#include "platform/DialogKeyboard.h"
#include "platform/wx/WxDialogHost.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using gui_test::Capture;
using gui_test::FocusTopLevel;
using gui_test::PressKey;
using gui_test::SyncWithServer;

namespace {

wxNotebook* NotebookOf(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = dynamic_cast<wxNotebook*>(child)) return book;
    }
    return nullptr;
}

// The page in front's first enabled tab stop.
int FirstStop(DialogDriver& d) { return NextTabStop(d.Controls(), kNoId, true); }

// Clicks the tab of page `index` with the mouse.
void ClickTab(wxNotebook& book, int index) {
    for (int y = 2; y < 40; y += 2) {
        for (int x = 2; x < book.GetSize().x; x += 4) {
            if (book.HitTest(wxPoint(x, y)) != index) continue;
            wxUIActionSimulator mouse;
            mouse.MouseMove(book.ClientToScreen(wxPoint(x + 8, y + 4)));
            mouse.MouseClick();
            SyncWithServer();  // the sheet turns the page after the click: done
            return;
        }
    }
    ADD_FAILURE() << "no tab " << index;
}

// Radio Options: Ctrl+Page Down through all 17 pages and Ctrl+Page Up back
// round them; every page starts at its first stop. Space on "Miscellaneous"
// checks its first switch, typing on "Fix Channel" goes into its first list
// (channel 7, which receives), and a page left with the focus further down
// starts at the top again.
TEST(PageFocusGui, EveryRadioOptionsPageStartsAtItsFirstStop) {
    WxDialogHost host;
    CZorvexDoc doc;
    doc.m_aChannels[6].m_strRxFreq = "300.00000";
    doc.m_bLowBattIcon = 1;
    doc.m_bLowBattLamp = 1;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        wxNotebook* book = NotebookOf(window);
        ASSERT_NE(book, nullptr);
        const auto expectFirstStop = [&](const char* how) {
            const wxString tab = book->GetPageText(static_cast<size_t>(book->GetSelection()));
            EXPECT_NE(FirstStop(d), kNoId) << tab;
            EXPECT_EQ(d.Controls().GetFocus(), FirstStop(d)) << how << " \"" << tab << "\"";
        };
        expectFirstStop("opened on");
        for (int turn = 1; turn <= 17; ++turn) {
            PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
            expectFirstStop("Ctrl+Page Down to");
            const wxString tab = book->GetPageText(static_cast<size_t>(book->GetSelection()));
            if (tab == "Priority") {
                EXPECT_EQ(d.Controls().GetFocus(), kIdPscanEnable);
            }
            if (tab == "Fix Channel") {
                EXPECT_EQ(d.Controls().GetFocus(), kIdFixChannel1);
                const std::string fixChannel2 = d.Controls().GetText(kIdFixChannel2);
                PressKey('7');
                EXPECT_EQ(d.Controls().GetText(kIdFixChannel1), "7");
                EXPECT_EQ(d.Controls().GetText(kIdFixChannel2), fixChannel2);
            }
            if (tab == "Miscellaneous") {
                EXPECT_EQ(d.Controls().GetFocus(), kIdMiscLowBattIcon);
                PressKey(' ');
                EXPECT_EQ(d.Controls().GetCheck(kIdMiscLowBattIcon), 0);
                EXPECT_EQ(d.Controls().GetCheck(kIdMiscLowBattLamp), 1);
                Capture(window, "page-focus-miscellaneous");
                d.Focus(kIdMiscPowerOnMessage);  // left from further down
            }
        }
        for (int turn = 1; turn <= 17; ++turn) {
            PressKey(WXK_PAGEUP, wxMOD_CONTROL);
            expectFirstStop("Ctrl+Page Up back to");
        }
        PressKey(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT);  // round to "Start ANI"
        expectFirstStop("Ctrl+Shift+Tab to");
        PressKey(WXK_RETURN);  // the sheet's OK
    });
    OnRadioOptions(doc);
    EXPECT_EQ(doc.m_bLowBattIcon, 0);
    EXPECT_EQ(doc.m_bLowBattLamp, 1);
}

// Radio Options turned with the mouse and on the tab strip. A click on a tab
// from inside a page enters the new page at its first stop; once the focus
// is on the tabs (Shift+Tab), the arrow keys, a click on a tab and Ctrl+Page
// Down leave it there (Space then checks nothing), and Tab goes on into the
// page at its first stop.
TEST(PageFocusGui, TheTabStripKeepsTheFocusItHas) {
    WxDialogHost host;
    CZorvexDoc doc;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        wxNotebook* book = NotebookOf(window);
        ASSERT_NE(book, nullptr);
        const auto tabInFront = [book] { return book->GetPageText(static_cast<size_t>(book->GetSelection())); };
        ASSERT_EQ(book->GetPageText(1), "Priority");
        ASSERT_EQ(book->GetPageText(3), "DTMF");
        ClickTab(*book, 1);
        ASSERT_EQ(tabInFront(), "Priority");
        EXPECT_EQ(d.Controls().GetFocus(), kIdPscanEnable);
        PressKey(WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(wxWindow::FindFocus(), book);
        PressKey(WXK_RIGHT);
        EXPECT_EQ(tabInFront(), "BCLO");
        EXPECT_EQ(wxWindow::FindFocus(), book);
        ClickTab(*book, 3);
        ASSERT_EQ(tabInFront(), "DTMF");
        EXPECT_EQ(wxWindow::FindFocus(), book);
        const int first = FirstStop(d);
        ASSERT_EQ(d.Controls().KindOf(first), ControlKind::CheckBox);
        const int checked = d.Controls().GetCheck(first);
        PressKey(' ');
        EXPECT_EQ(d.Controls().GetCheck(first), checked);
        Capture(window, "page-focus-tabs");
        PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
        EXPECT_EQ(tabInFront(), "VOX");
        EXPECT_EQ(wxWindow::FindFocus(), book);
        PressKey(WXK_TAB);
        EXPECT_NE(FirstStop(d), kNoId);
        EXPECT_EQ(d.Controls().GetFocus(), FirstStop(d));
        PressKey(WXK_ESCAPE);
    });
    OnRadioOptions(doc);
}

// The channel sheet: typing on "Custom Tone" goes into Custom Tone 1, on a
// first visit and after the page was left from Custom Tone 3 (entering an
// edit selects its text, as Tab does, so the second tone replaces the
// first; each lies in the page's 60 to 253 Hz, so the page may be left).
TEST(PageFocusGui, TypingOnCustomToneGoesIntoTheFirstTone) {
    WxDialogHost host;
    CZorvexDoc doc;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        EXPECT_EQ(d.Controls().GetFocus(), kIdRxFreq);
        PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
        EXPECT_EQ(d.Controls().GetFocus(), kIdCustomTone1);
        PressKey('9');
        PressKey('9');
        d.Focus(kIdCustomTone3);
        PressKey(WXK_TAB, wxMOD_CONTROL);
        EXPECT_EQ(d.Controls().GetFocus(), kIdRxFreq);
        PressKey(WXK_TAB, wxMOD_CONTROL);
        EXPECT_EQ(d.Controls().GetFocus(), kIdCustomTone1);
        PressKey('8');
        PressKey('8');
        Capture(window, "page-focus-custom-tone");
        PressKey(WXK_RETURN);
    });
    EXPECT_EQ(EditChannel(doc, 0), zorvex::EditorEnd::Ok);
    EXPECT_EQ(doc.m_strCustomTone1, "88.0");  // as the radio will hold it
    EXPECT_EQ(doc.m_strCustomTone2, "");
    EXPECT_EQ(doc.m_strCustomTone3, "");
}

// A sheet that opens on a later page (SetActivePage before DoModal) starts
// at that page's first stop.
TEST(PageFocusGui, ASheetOpenedOnALaterPageStartsAtItsFirstStop) {
    WxDialogHost host;
    CZorvexDoc doc;
    CChannelPropSheet sheet("Channel 1 Data");
    CChannelPage page;
    CChannelUserCtcssPage tones;
    page.m_pDoc = &doc;
    sheet.AddPage(&page);
    sheet.AddPage(&tones);
    sheet.SetActivePage(1);
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        EXPECT_EQ(d.Controls().GetFocus(), kIdCustomTone1);
        PressKey('7');
        PressKey('7');
        PressKey(WXK_RETURN);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(tones.m_strCustomTone1, "77");
    EXPECT_EQ(tones.m_strCustomTone2, "");
}

}  // namespace
