// The signalling and radio-menu dialogs on real windows: keys typed into
// their edits, Enter and Escape, the menu grid's Enter, all through the X
// server; each one captured.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "document/ZorvexDoc.h"
#include "editors/MenuListDialog.h"
#include "editors/SignallingDialogs.h"
#include "grid/wx/WxGridControl.h"
#include "platform/DialogMessageBox.h"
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

// Types `text` (lower case, digits and punctuation) into the edit `id` key by
// key, as the X server delivers the keys, over what the edit held.
void TypeKeys(DialogDriver& d, wxDialog& window, int id, const char* text) {
    // If the id names no text edit, the cast yields null and the fatal assertion returns from this
    // helper only; the calling script then goes on with its next step.
    auto* edit = dynamic_cast<wxTextCtrl*>(DialogWindowOf(d, id));
    ASSERT_NE(edit, nullptr);
    // The top-level window gets the focus first, so that the synthesized keys reach this dialog
    // and not another window.
    FocusTopLevel(window);
    edit->SetFocus();
    // Selecting everything first makes the first typed key replace the old contents. With an empty
    // `text`, a following Delete clears the edit, as the tone table test does.
    edit->SelectAll();
    for (const char* p = text; *p; ++p) PressKey(*p);
}

class SignallingDialogsGui : public ::testing::Test {
protected:
    // The grid control is registered before any dialog is built. Each test queues scripts with
    // Expect, and dialogs take them in the order they open: in the menu test the second script
    // runs in the dialog nested inside the first.
    void SetUp() override { RegisterWxGridControl(); }
    WxDialogHost host;
    CZorvexDoc doc;
};

// Enter on a tone the radio cannot hold, then on a table with a gap: each
// time a message, the dialog stays and the tone in question has the focus.
TEST_F(SignallingDialogsGui, UserToneTableRefusesWhatTheRadioCannotTakeAndStoresTheRest) {
    ScriptedMessageBoxes messages;
    host.Expect([&messages](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "User Tone Table");
        // The edit itself drops the letter and the second point, so "1a2.5." ends up as "12.5".
        TypeKeys(d, window, 1075, "1a2.5.");
        EXPECT_EQ(d.Controls().GetText(1075), "12.5");
        TypeKeys(d, window, 1085, "2500");
        // The capture is taken before Enter, while the window still shows the typed values.
        EXPECT_GT(Capture(window, "user-tone-table"), 3u);
        // 12.5 is below the 16 Hz floor, so Enter raises the first message and the dialog stays
        // open.
        PressKey(WXK_RETURN);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(d.Controls().GetFocus(), 1075);
        TypeKeys(d, window, 1075, "99.5");
        // An empty string only focuses edit 1080 and selects its text; the Delete then empties it
        // and leaves the gap that the second message reports.
        TypeKeys(d, window, 1080, "");
        PressKey(WXK_DELETE);
        PressKey(WXK_RETURN);
        ASSERT_EQ(messages.Texts().size(), 2u);
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(d.Controls().GetFocus(), 1080);
        TypeKeys(d, window, 1080, "1446");
        // This Enter is accepted, so the dialog closes and RunUserToneTable returns.
        PressKey(WXK_RETURN);
    });
    RunUserToneTable(doc);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Tone 0 takes a frequency from 16 to 3000 Hz.",
                                    "Tone 5 is empty: tones 6 to E would not reach the radio.",
                                }));
    EXPECT_EQ(doc.m_strUserTone0, "99");  // as the radio holds it
    EXPECT_EQ(doc.m_strUserTone5, "1446");
    EXPECT_EQ(doc.m_strUserToneA, "2501");  // 2500 Hz builds the same words: the radio reads 2501
    EXPECT_TRUE(doc.IsModified());
}

// Escape leaves each dialog without storing what was typed, so the document stays unmodified even
// though keys went into the edits.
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
            // The Has checks let one script serve all three dialogs: each edit is typed into only
            // by the dialogs that hold it.
            if (d.Controls().Has(1149)) TypeKeys(d, window, 1149, "1f2e");
            if (d.Controls().Has(1089)) TypeKeys(d, window, 1089, "g7a");
            EXPECT_GT(Capture(window, c.shot), 3u);
            FocusTopLevel(window);
            PressKey(WXK_ESCAPE);
        });
        // The script captures `c` by reference; this is valid because run blocks until Escape
        // closes the dialog, while `c` is still alive.
        c.run(doc);
    }
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SignallingDialogsGui, VariableCodeAndStatusPrefixTakeOnlyTheirDigits) {
    ScriptedMessageBoxes messages;
    host.Expect([](DialogDriver& d, wxDialog& window) {
        TypeKeys(d, window, 1149, "1f2e-9");
        // Ok rather than Enter; the single message expected below is the prefix dialog's, so this
        // dialog raises none. The stored "12E9" shows the f and the dash dropped and the e
        // upper-cased.
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    host.Expect([&messages](DialogDriver& d, wxDialog& window) {
        // The g is dropped, which leaves the single digit 7.
        TypeKeys(d, window, 1089, "g7");
        PressKey(WXK_RETURN);  // one digit: refused
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(d.Controls().GetFocus(), 1089);
        TypeKeys(d, window, 1089, "g7a");
        PressKey(WXK_RETURN);
    });
    RunStatusCallPrefix(doc);
    // Only one message across both dialogs.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Status Call Prefix Code takes exactly 2 characters: hex digits 0-9 and A-F."});
    EXPECT_EQ(doc.m_strVariableCode, "12E9");
    EXPECT_EQ(doc.m_strStatusPrefix, "7A");
}

TEST_F(SignallingDialogsGui, MenuGridEnterOpensTheMenuDialog) {
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Menu Options");
        auto* grid = dynamic_cast<WxGridControl*>(DialogWindowOf(d, kMenuListGridId));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetItemCount(), 32);
        FocusTopLevel(window);
        grid->SetFocus();
        // Two Down presses end on the second row, index 1.
        PressKey(WXK_DOWN);
        PressKey(WXK_DOWN);
        EXPECT_EQ(grid->GetFirstSelected(), 1);
        EXPECT_GT(Capture(window, "menu-options"), 3u);
        // Enter runs the second script's dialog and returns only after that dialog has closed, so
        // the next checks see its result.
        PressKey(WXK_RETURN);  // the Menu Dialog runs inside
        EXPECT_TRUE(window.IsShown());
        // The alias typed in lower case in the nested dialog shows upper-cased in column 3 of row
        // 1.
        EXPECT_EQ(grid->GetCellTextOf(1, 3), "PHONEBK");
        FocusTopLevel(window);
        PressKey(WXK_ESCAPE);
    });
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Menu Dialog");
        // Row index 1 shows as "2" in the nested dialog.
        EXPECT_EQ(d.Controls().GetText(1026), "2");
        TypeKeys(d, window, 1089, "phonebk");
        EXPECT_GT(Capture(window, "menu-dialog"), 3u);
        PressKey(WXK_RETURN);
    });
    CMenuListDialog dialog(doc);
    // Escape ends the list dialog with IDCANCEL, yet the alias the nested dialog stored stays in
    // the document.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(doc.m_aMenuItems[1].m_strAlias, "PHONEBK");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
