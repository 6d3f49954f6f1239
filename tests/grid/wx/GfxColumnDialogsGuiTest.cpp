// The grid's column dialogs on real windows: keys through the X server, a
// capture of each.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "grid/GfxColumnDialogs.h"
#include "platform/wx/WxControls.h"
#include "platform/wx/WxDialogHost.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::DialogWindowOf;
using zorvex::gui_test::FocusTopLevel;
using zorvex::gui_test::PressKey;

namespace {

// Shows columns 0 to 2 and leaves Notes defined but hidden, so it is the only column the customize
// dialog can add.
void DefineColumns(CGfxColumnManager& m) {
    m.DefineColumn(0, "", nullptr, LVCFMT_LEFT, 0, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH);
    m.DefineColumn(1, "Name", nullptr, LVCFMT_LEFT, 120, GFXCOL_EDIT);
    m.DefineColumn(2, "Age", nullptr, LVCFMT_RIGHT, 60, GFXCOL_NUMERIC | GFXCOL_EDIT);
    m.DefineColumn(3, "Notes", nullptr, LVCFMT_LEFT, 100, 0);
    m.SetShownColumns({0, 1, 2});
}

// The Expect callback drives the dialog once it is shown; DoModal returns only after the callback
// has pressed Enter.
TEST(GfxColumnDialogsGui, FormatLabelTypedAndTabbedOutRenamesTheColumnAndEnterKeepsIt) {
    CGfxColumnManager manager;
    DefineColumns(manager);
    WxDialogHost host;
    host.Expect([](DialogDriver& d, wxDialog& window) {
        auto* edit = dynamic_cast<wxTextCtrl*>(DialogWindowOf(d, kLabelEdit));
        ASSERT_NE(edit, nullptr);
        FocusTopLevel(window);
        edit->SetFocus();
        edit->SelectAll();
        // SelectAll beforehand lets the typed text replace the whole label.
        for (char c : std::string("given")) PressKey(c);
        PressKey(WXK_TAB);  // leaving the edit stores the label
        // Tab alone must have stored the label, since the columns list already shows it before OK.
        EXPECT_GE(d.Controls().FindStringExact(kFormatColumnsList, -1, "given"), 0);
        EXPECT_GT(Capture(window, "format-column"), 3u);
        PressKey(WXK_RETURN);
    });
    CGfxFormatColumnDlg dlg;
    dlg.m_pColumnManager = &manager;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(manager.GetDef(1).m_pszText, "given");
}

TEST(GfxColumnDialogsGui, CustomizeAddsWithItsMnemonic) {
    CGfxColumnManager manager;
    DefineColumns(manager);
    WxDialogHost host;
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Dialog");
        // Entry 0 of the free list is Notes, the only column not shown.
        d.Controls().SetSel(kFreeColumnsList, 0, true);
        FocusTopLevel(window);
        PressKey('a', wxMOD_ALT);
        // The shown list holds three entries, although four ids end up shown once Notes is added.
        EXPECT_EQ(d.Controls().GetCount(kShownColumnsList), 3);
        EXPECT_GT(Capture(window, "customize-columns"), 3u);
        // Add went grey and passed the focus on; Enter in a list is OK.
        d.Controls().SetFocus(kShownColumnsList);
        PressKey(WXK_RETURN);
    });
    CGfxCustomizeColumnDlg dlg;
    dlg.m_pColumnManager = &manager;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Notes, id 3, is appended at the end.
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 2, 1, 3}));
}

}  // namespace
