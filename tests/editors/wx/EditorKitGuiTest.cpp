// The editor kit's sample grid dialog on real windows: a double click with
// the mouse, Delete and Enter through the X server reach the table grid.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include "editors/SampleGridDialog.h"
#include "grid/wx/WxGridControl.h"
#include "platform/wx/WxDialogHost.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using namespace zorvex::sample;

namespace {

TEST(EditorKitGui, RealDoubleClickDeleteAndEnterReachTheTableGrid) {
    RegisterWxGridControl();
    WxDialogHost host;
    CZorvexDoc doc;
    doc.m_aSignalDecodes[4].m_strAlias = "GONE";
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        auto* grid = dynamic_cast<WxGridControl*>(d.Controls().Custom(1127));
        ASSERT_NE(grid, nullptr);
        gui_test::FocusTopLevel(window);
        wxRect cell;
        ASSERT_TRUE(grid->GetCellRect(2, 0, cell));
        wxUIActionSimulator user;
        user.MouseMove(grid->ClientToScreen(cell.GetPosition() + wxPoint(6, cell.height / 2)));
        gui_test::SyncWithServer();
        user.MouseDblClick();  // the row editor runs inside
        gui_test::SyncWithServer();
        EXPECT_EQ("TWO", grid->GetCellTextOf(2, 0));

        grid->SelectRow(4);
        grid->SetFocus();
        gui_test::PressKey(WXK_DELETE);
        EXPECT_EQ("", grid->GetCellTextOf(4, 0));
        EXPECT_GT(gui_test::Capture(window, "kit-sample-grid"), 3u);

        gui_test::PressKey(WXK_RETURN);  // edits row 5, not the dialog's OK
        EXPECT_TRUE(d.Dialog().IsOpen());
        EXPECT_EQ("FIVE", grid->GetCellTextOf(4, 0));
        gui_test::PressKey(WXK_ESCAPE);
    });
    host.Expect([](DialogDriver& d, wxDialog&) {
        d.Type(1000, "two");
        d.Ok();
    });
    host.Expect([](DialogDriver& d, wxDialog&) {
        d.Type(1000, "five");
        d.Ok();
    });
    CSampleDialog dialog(doc);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("TWO", doc.m_aSignalDecodes[2].m_strAlias);
    EXPECT_EQ("FIVE", doc.m_aSignalDecodes[4].m_strAlias);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
