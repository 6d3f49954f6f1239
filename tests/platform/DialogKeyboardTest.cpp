// The dialog keyboard headless: Tab order, focus leaving a control that
// goes grey, arrows in radio groups, mnemonics and Enter.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DialogKeyboard.h"
#include "platform/DialogScript.h"
#include "platform/KeyboardDialog.h"

using namespace zorvex;
using namespace zorvex::keyboard_cases;

namespace {

DialogKey Key(DialogKeyCode code, bool shift = false) {
    DialogKey key;
    key.code = code;
    key.shift = shift;
    return key;
}

DialogKey Letter(char letter, bool alt) {
    DialogKey key;
    key.code = DialogKeyCode::Char;
    key.letter = letter;
    key.alt = alt;
    return key;
}

TEST(DialogKeyboard, TabFollowsTheTemplateAndSkipsWhatIsNoTabStop) {
    ScriptedDialogs dialogs;
    CKeyDialog dialog;
    dialogs.Expect([&](DialogDriver& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(kName, c.GetFocus());  // the first tab stop
        // Narrow/Wide are no tab stops; the power group is one, entered at
        // its checked button.
        std::vector<int> order;
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(dialog.PressKey(Key(DialogKeyCode::Tab)));
            order.push_back(c.GetFocus());
        }
        EXPECT_EQ((std::vector<int>{kScan, kLow, kList, kApply, kStart, kStop, IDCANCEL}), order);
        dialog.PressKey(Key(DialogKeyCode::Tab));
        EXPECT_EQ(kName, c.GetFocus());  // round again
        dialog.PressKey(Key(DialogKeyCode::Tab, true));
        EXPECT_EQ(IDCANCEL, c.GetFocus());

        // Disabled and hidden controls are passed over.
        c.Enable(kStop, false);
        c.Show(kList, false);
        EXPECT_EQ(IDCANCEL, NextTabStop(c, kStart, true));
        EXPECT_EQ(kLow, NextTabStop(c, kApply, false));
        EXPECT_EQ(kNoId, NextTabStop(c, IDCANCEL, true));
        EXPECT_EQ(kName, NextTabStopWrapping(c, IDCANCEL, true));
        // From a button of a group, Tab leaves the whole group.
        EXPECT_EQ(kApply, NextTabStop(c, kHigh, true));
        EXPECT_EQ(kScan, NextTabStop(c, kLow, false));
    });
    dialog.DoModal();
}

TEST(DialogKeyboard, ArrowsMoveWithinARadioGroupAndCheck) {
    ScriptedDialogs dialogs;
    CKeyDialog dialog;
    dialogs.Expect([&](DialogDriver& d) {
        DialogControls& c = d.Controls();
        c.SetFocus(kLow);
        EXPECT_TRUE(dialog.PressKey(Key(DialogKeyCode::Down)));
        EXPECT_EQ(kHigh, c.GetFocus());  // wraps round the group
        EXPECT_EQ(1, c.GetCheck(kHigh));
        EXPECT_TRUE(dialog.PressKey(Key(DialogKeyCode::Left)));
        EXPECT_EQ(kLow, c.GetFocus());
        EXPECT_EQ(1, c.GetCheck(kLow));
        EXPECT_EQ(1, dialog.lows);  // the click notification
        // A disabled button is passed over; the other group is not entered.
        c.Enable(kHigh, false);
        dialog.PressKey(Key(DialogKeyCode::Right));
        EXPECT_EQ(kLow, c.GetFocus());
        c.SetFocus(kWide);
        dialog.PressKey(Key(DialogKeyCode::Right));
        EXPECT_EQ(kNarrow, c.GetFocus());
        // Elsewhere the arrows are the control's.
        c.SetFocus(kList);
        EXPECT_FALSE(dialog.PressKey(Key(DialogKeyCode::Down)));
    });
    dialog.DoModal();
}

TEST(DialogKeyboard, MnemonicsPressButtonsAndFocusWhatFollowsALabel) {
    EXPECT_EQ('A', MnemonicOf("&Apply && Save"));
    EXPECT_EQ('S', MnemonicOf("Save && &store"));
    EXPECT_EQ(0, MnemonicOf("Fish && Chips"));
    EXPECT_EQ(0, MnemonicOf("Trailing&"));

    ScriptedDialogs dialogs;
    CKeyDialog dialog;
    dialogs.Expect([&](DialogDriver& d) {
        DialogControls& c = d.Controls();
        c.SetFocus(kStop);
        // A label gives the focus to the control after it.
        EXPECT_TRUE(dialog.PressKey(Letter('n', true)));
        EXPECT_EQ(kName, c.GetFocus());
        // In an edit, a plain letter is typing; with Alt it is a mnemonic.
        EXPECT_FALSE(dialog.PressKey(Letter('a', false)));
        EXPECT_EQ(0, dialog.applies);
        EXPECT_TRUE(dialog.PressKey(Letter('a', true)));
        EXPECT_EQ(1, dialog.applies);
        EXPECT_EQ(kApply, c.GetFocus());
        // On a button a plain letter is a mnemonic too. Two controls share
        // S: each press only moves on to the next of them.
        EXPECT_TRUE(dialog.PressKey(Letter('s', false)));
        EXPECT_EQ(kStart, c.GetFocus());
        EXPECT_TRUE(dialog.PressKey(Letter('S', true)));
        EXPECT_EQ(kScan, c.GetFocus());
        EXPECT_EQ(0, dialog.starts);
        EXPECT_EQ(0, c.GetCheck(kScan));
        // A unique one clicks: the radio button is checked.
        EXPECT_TRUE(dialog.PressKey(Letter('h', false)));
        EXPECT_EQ(1, c.GetCheck(kHigh));
        // A group box leads into its group, at the checked button.
        c.SetFocus(kStop);
        EXPECT_TRUE(dialog.PressKey(Letter('p', true)));
        EXPECT_EQ(kHigh, c.GetFocus());
        // Unknown letters, disabled targets and Ctrl are not taken.
        EXPECT_FALSE(dialog.PressKey(Letter('z', true)));
        c.Enable(kApply, false);
        EXPECT_FALSE(dialog.PressKey(Letter('a', true)));
        DialogKey ctrl = Letter('n', true);
        ctrl.ctrl = true;
        EXPECT_FALSE(dialog.PressKey(ctrl));
    });
    dialog.DoModal();
}

// The focused button greys itself: the focus moves on first, so Escape and
// Enter keep working.
TEST(DialogKeyboard, TheFocusLeavesAControlThatGoesGreyOrHidden) {
    ScriptedDialogs dialogs;
    CKeyDialog dialog;
    dialogs.Expect([&](DialogDriver& d) {
        DialogControls& c = d.Controls();
        c.SetFocus(kStart);
        dialog.PressKey(Key(DialogKeyCode::Enter));
        EXPECT_EQ(1, dialog.starts);
        EXPECT_FALSE(c.IsEnabled(kStart));
        EXPECT_EQ(kStop, c.GetFocus());
        // Escape stops the run; the dialog stays.
        EXPECT_TRUE(dialog.PressKey(Key(DialogKeyCode::Escape)));
        EXPECT_EQ(1, dialog.cancels);
        EXPECT_TRUE(dialog.IsOpen());
        // From the edit, Enter presses the default button.
        c.SetFocus(kName);
        dialog.PressKey(Key(DialogKeyCode::Enter));
        EXPECT_EQ(2, dialog.starts);
        // With the default button grey, Enter does nothing.
        dialog.PressKey(Key(DialogKeyCode::Enter));
        EXPECT_EQ(2, dialog.starts);
        // Hiding the focused control moves the focus on too.
        c.SetFocus(kList);
        c.Show(kList, false);
        EXPECT_EQ(kStop, c.GetFocus());
        // The last stop going leaves the focus on the dialog itself.
        for (int id : {int{kName}, int{kScan}, int{kHigh}, int{kLow}, int{IDCANCEL}}) c.Enable(id, false);
        c.Enable(kStop, false);
        EXPECT_EQ(kNoId, c.GetFocus());
        EXPECT_TRUE(dialog.PressKey(Key(DialogKeyCode::Tab)));
        EXPECT_TRUE(dialog.PressKey(Key(DialogKeyCode::Escape)));
        EXPECT_EQ(2, dialog.cancels);
        dialog.PressKey(Key(DialogKeyCode::Escape));
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(3, dialog.cancels);
}

}  // namespace
