// The signalling and radio-menu dialogs on real windows: keys typed into
// their edits, Enter and Escape, the menu grid's Enter; each one captured.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "document/ZorvexDoc.h"
#include "editors/MenuListDialog.h"
#include "editors/SignallingDialogs.h"
#include "grid/wx/WxGridControl.h"
#include "platform/wx/WxControls.h"
#include "platform/wx/WxDialogHost.h"
#include "support/wx/ScreenCapture.h"

using namespace zorvex;

namespace {

wxWindow* WindowOf(DialogDriver& d, int id) { return dynamic_cast<WxControls&>(d.Controls()).Window(id); }

// A key as the keyboard sends it: the dialog's char hook first, then (for
// a character) the focused control's char event.
void Key(wxWindow& window, int code) {
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = code;
    hook.SetEventObject(&window);
    if (window.GetEventHandler()->ProcessEvent(hook) && !hook.GetSkipped()) return;
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(down);
}

// Types `text` into the edit `id` key by key.
void TypeKeys(DialogDriver& d, int id, const char* text) {
    auto* edit = dynamic_cast<wxTextCtrl*>(WindowOf(d, id));
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    edit->SelectAll();
    for (const char* p = text; *p; ++p) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_uniChar = *p;
        key.m_keyCode = *p;
        key.SetEventObject(edit);
        // An unhandled key is what the entry would insert itself.
        if (edit->GetEventHandler()->ProcessEvent(key) && !key.GetSkipped()) continue;
        edit->WriteText(wxString(*p));
    }
}

class SignallingDialogsGui : public ::testing::Test {
protected:
    void SetUp() override { RegisterWxGridControl(); }
    WxDialogHost host;
    CZorvexDoc doc;
};

TEST_F(SignallingDialogsGui, UserToneTableTakesTypedTonesAndEnterStoresThem) {
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "User Tone Table");
        TypeKeys(d, 1075, "1a2.5.");
        EXPECT_EQ(d.Controls().GetText(1075), "12.5");
        TypeKeys(d, 1085, "2500");
        EXPECT_GT(CaptureWindow(window, "user-tone-table"), 3u);
        Key(*WindowOf(d, 1085), WXK_RETURN);
    });
    RunUserToneTable(doc);
    EXPECT_EQ(doc.m_strUserTone0, "");  // 12.5 Hz is beyond the radio
    EXPECT_EQ(doc.m_strUserToneA, "2500");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SignallingDialogsGui, TheOtherSelcallDialogsOpenAndEscapeLeavesThem) {
    const struct {
        void (*run)(CZorvexDoc&);
        const char* caption;
        const char* shot;
    } cases[] = {{&RunTwoToneTiming, "Two Tone Timing", "two-tone-timing"},
                 {&RunVariableSelcallCode, "Variable Selcall Code", "variable-selcall-code"},
                 {&RunStatusCallPrefix, "Status Call Prefix", "status-call-prefix"}};
    for (const auto& c : cases) {
        host.Expect([&c](DialogDriver& d, wxDialog& window) {
            EXPECT_EQ(window.GetTitle(), c.caption);
            if (d.Controls().Has(1149)) TypeKeys(d, 1149, "1f2e");
            if (d.Controls().Has(1089)) TypeKeys(d, 1089, "g7a");
            EXPECT_GT(CaptureWindow(window, c.shot), 3u);
            Key(window, WXK_ESCAPE);
        });
        c.run(doc);
    }
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SignallingDialogsGui, VariableCodeAndStatusPrefixTakeOnlyTheirDigits) {
    host.Expect([](DialogDriver& d, wxDialog&) {
        TypeKeys(d, 1149, "1f2e-9");
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    host.Expect([](DialogDriver& d, wxDialog&) {
        TypeKeys(d, 1089, "g7a");
        d.Ok();
    });
    RunStatusCallPrefix(doc);
    EXPECT_EQ(doc.m_strVariableCode, "12E9");
    EXPECT_EQ(doc.m_strStatusPrefix, "7A");
}

TEST_F(SignallingDialogsGui, MenuGridEnterOpensTheMenuDialog) {
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Menu Options");
        auto* grid = dynamic_cast<WxGridControl*>(WindowOf(d, kMenuListGridId));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetItemCount(), 32);
        grid->SetFocus();
        Key(*grid, WXK_DOWN);
        Key(*grid, WXK_DOWN);
        EXPECT_EQ(grid->GetFirstSelected(), 1);
        EXPECT_GT(CaptureWindow(window, "menu-options"), 3u);
        Key(*grid, WXK_RETURN);  // the Menu Dialog runs inside
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(grid->GetCellTextOf(1, 3), "PHONEBK");
        Key(window, WXK_ESCAPE);
    });
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Menu Dialog");
        EXPECT_EQ(d.Controls().GetText(1026), "2");
        TypeKeys(d, 1089, "phonebk");
        EXPECT_GT(CaptureWindow(window, "menu-dialog"), 3u);
        Key(*WindowOf(d, 1089), WXK_RETURN);
    });
    CMenuListDialog dialog(doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(doc.m_aMenuItems[1].m_strAlias, "PHONEBK");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
