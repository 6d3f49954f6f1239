// The held values dialog headless: the buttons' words, the keyboard, and
// the list as the clipboard gets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/HeldValuesDialog.h"
#include "platform/DialogKeyboard.h"
#include "platform/DialogScript.h"
#include "resources/HeldValuesTemplate.h"

using namespace zorvex;

namespace {

const std::vector<std::string> kHeldLines = {
    "Channel 1, Name: \"N.E\"; the radio would hold \"N\"",
    "Radio Options, TOT: Tx limit time: \"999\"; the radio would hold \"231\"",
    "User Tone Table: Tone 5: \"1000\"; the radio would hold \"\"",
};
const std::string kAllLines = kHeldLines[0] + "\n" + kHeldLines[1] + "\n" + kHeldLines[2] + "\n";

DialogKey HeldDialogKey(DialogKeyCode code, char letter = 0, bool ctrl = false, bool alt = false) {
    DialogKey key;
    key.code = code;
    key.letter = letter;
    key.ctrl = ctrl;
    key.alt = alt;
    return key;
}

TEST(HeldValuesDialog, CopyListCopiesEveryLineAndCtrlCTheSelectedOnes) {
    ScriptedDialogs dialogs;
    CHeldValuesDialog dialog(kHeldLines, false);
    dialogs.Expect([&](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(kTakeAndWriteText, c.GetText(kIdTakeProposedValues));
        ASSERT_EQ(kIdHeldValuesList, c.GetFocus());
        // Nothing selected: Ctrl+C copies the whole list, as Copy List does.
        EXPECT_TRUE(d.CtrlKey('C'));
        EXPECT_EQ(kAllLines, dialogs.Clipboard());
        c.SetSel(kIdHeldValuesList, 2, true);
        c.SetSel(kIdHeldValuesList, 0, true);
        EXPECT_TRUE(d.CtrlKey('c'));
        EXPECT_EQ(kHeldLines[0] + "\n" + kHeldLines[2] + "\n", dialogs.Clipboard());
        EXPECT_TRUE(d.Click(kIdCopyHeldValues));
        EXPECT_EQ(kAllLines, dialogs.Clipboard());
        // Other Ctrl keys, and Ctrl+Alt+C, go on to the focused control.
        d.Focus(kIdHeldValuesList);
        EXPECT_FALSE(d.CtrlKey('A'));
        EXPECT_FALSE(d.Dialog().PressKey(HeldDialogKey(DialogKeyCode::Char, 'C', true, true)));
        // A plain C in the list is the list's (type-ahead), no mnemonic.
        EXPECT_FALSE(d.Dialog().PressKey(HeldDialogKey(DialogKeyCode::Char, 'c')));
        EXPECT_EQ(kIdHeldValuesList, c.GetFocus());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

// Tab goes list, Copy List, the take button, Cancel; Enter anywhere but on
// a button and Escape cancel; Alt+C copies, Alt+T takes.
TEST(HeldValuesDialog, TheKeyboardOfANativeDialog) {
    ScriptedDialogs dialogs;
    CHeldValuesDialog dialog(kHeldLines, true);
    dialogs.Expect([&](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(kTakeAndVerifyText, c.GetText(kIdTakeProposedValues));
        for (int expected : {int{kIdCopyHeldValues}, int{kIdTakeProposedValues}, int{IDCANCEL}, int{kIdHeldValuesList}}) {
            d.Dialog().PressKey(HeldDialogKey(DialogKeyCode::Tab));
            EXPECT_EQ(expected, c.GetFocus());
        }
        EXPECT_TRUE(d.Dialog().PressKey(HeldDialogKey(DialogKeyCode::Char, 'C', false, true)));
        EXPECT_EQ(kAllLines, dialogs.Clipboard());
        d.Focus(kIdHeldValuesList);
        d.Enter();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    dialogs.Expect([](DialogDriver& d) { d.Escape(); });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    dialogs.Expect([](DialogDriver& d) { d.Dialog().PressKey(HeldDialogKey(DialogKeyCode::Char, 'T', false, true)); });
    EXPECT_EQ(kIdTakeProposedValues, dialog.DoModal());
}

}  // namespace
