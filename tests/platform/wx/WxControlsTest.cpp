// The real controls: the shared exchange table, the builder's layout, and
// the GTK details the program's behaviour depends on.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/ExchangeSemantics.h"
#include "platform/wx/WxControls.h"
#include "platform/wx/EntryTextGuard.h"
#include "platform/wx/WxText.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/ForeignSelection.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;

namespace {

// Windows that held a test's controls; destroyed once the next test has
// started, when their controls are long gone.
std::vector<wxDialog*>& Leftovers() {
    static std::vector<wxDialog*> windows;
    return windows;
}

wxDialog* NewWindow() {
    for (wxDialog* window : Leftovers()) delete window;
    Leftovers().clear();
    auto* window = new wxDialog(nullptr, wxID_ANY, "test");
    Leftovers().push_back(window);
    return window;
}

// Sizes `window` to the sample template, shows it and gives it the keyboard.
void ShowSample(wxDialog& window) {
    const DialogTemplate& sample = exchange_cases::kTemplate;
    window.SetClientSize(window.ConvertDialogToPixels(wxSize(sample.cx, sample.cy)));
    window.Show();
    gui_test::FocusTopLevel(window);
}

struct WxFactory {
    std::unique_ptr<DialogControls> Make(const DialogTemplate& dialogTemplate) {
        wxDialog* window = NewWindow();
        return std::make_unique<WxControls>(window, dialogTemplate, window);
    }
};

}  // namespace

namespace exchange_cases {
INSTANTIATE_TYPED_TEST_SUITE_P(Wx, ExchangeSemantics, WxFactory);
}

namespace {

TEST(WxControls, ControlsSitAtTheirDialogUnitPositionsInTheWindowsFont) {
    wxDialog* window = NewWindow();
    WxControls controls(window, exchange_cases::kTemplate, window);
    for (const ControlTemplate& row : exchange_cases::kTemplate.controls) {
        wxWindow* control = controls.Window(row.id);
        if (!control) continue;
        SCOPED_TRACE(row.id);
        const wxPoint expected = window->ConvertDialogToPixels(wxPoint(row.x, row.y));
        const wxSize size = window->ConvertDialogToPixels(wxSize(row.cx, row.cy));
        EXPECT_EQ(control->GetPosition().x, expected.x);
        EXPECT_EQ(control->GetSize().x, size.x);
        if (row.kind == ControlKind::DropList || row.kind == ControlKind::DropDown) {
            // Lists take their natural height, not that of the opened list,
            // centred on a 12-unit row.
            EXPECT_LT(control->GetSize().y, size.y);
            const int row12 = window->ConvertDialogToPixels(wxSize(0, 12)).y;
            EXPECT_NEAR(control->GetPosition().y + control->GetSize().y / 2, expected.y + row12 / 2, 1);
        } else {
            EXPECT_EQ(control->GetPosition().y, expected.y);
            EXPECT_EQ(control->GetSize().y, size.y);
        }
    }
    // Dialog units follow the font: a larger font gives a larger layout.
    auto* large = new wxDialog(nullptr, wxID_ANY, "large");
    Leftovers().push_back(large);
    large->SetFont(window->GetFont().Scaled(2.0f));
    const wxRect small = WxControls::ToPixels(window, exchange_cases::kControls[1]);
    const wxRect big = WxControls::ToPixels(large, exchange_cases::kControls[1]);
    EXPECT_GT(big.width, small.width * 3 / 2);
    EXPECT_EQ(TextFromWx(window->GetLabel()), "Exchange");
}

TEST(WxControls, RadioGroupsShowNoButtonThroughAHiddenButton) {
    wxDialog* window = NewWindow();
    WxControls controls(window, exchange_cases::kTemplate, window);
    auto* a1 = dynamic_cast<wxRadioButton*>(controls.Window(exchange_cases::kRadioA1));
    ASSERT_NE(a1, nullptr);
    // GTK starts a group with its first button active; ours start with none.
    EXPECT_FALSE(a1->GetValue());
    controls.SetCheck(exchange_cases::kRadioA1, 1);
    EXPECT_TRUE(a1->GetValue());
    controls.SetCheck(exchange_cases::kRadioA1, 0);
    EXPECT_FALSE(a1->GetValue());
    EXPECT_EQ(controls.GetCheck(exchange_cases::kRadioA2), 0);
    // The groups are separate GTK groups.
    controls.SetCheck(exchange_cases::kRadioB1, 1);
    controls.SetCheck(exchange_cases::kRadioA3, 1);
    EXPECT_EQ(controls.GetCheck(exchange_cases::kRadioB1), 1);
}

TEST(WxControls, KeyboardInputIsFilteredLikeTyping) {
    wxDialog* window = NewWindow();
    WxControls controls(window, exchange_cases::kTemplate, window);
    auto* upper = dynamic_cast<wxTextCtrl*>(controls.Window(exchange_cases::kUpperEdit));
    auto* digits = dynamic_cast<wxTextCtrl*>(controls.Window(exchange_cases::kDigitsEdit));
    ASSERT_TRUE(upper && digits);
    auto type = [](wxTextCtrl* edit, const wxString& text) {
        for (wxUniChar c : text) {
            wxKeyEvent key(wxEVT_CHAR);
            key.m_uniChar = c;
            key.m_keyCode = c < 128 ? static_cast<int>(c.GetValue()) : WXK_NONE;
            key.SetEventObject(edit);
            // An unhandled key is what the entry would insert itself.
            if (edit->GetEventHandler()->ProcessEvent(key) && !key.GetSkipped()) continue;
            edit->WriteText(wxString(c));
        }
    };
    type(upper, wxString(L"ch-1 \u00e9xtra long \u2603"));
    EXPECT_EQ(upper->GetValue(), wxString::FromUTF8("CH-1 \xc3\x89XT"));
    type(digits, "4a5b67");
    EXPECT_EQ(digits->GetValue(), "456");
    // A frequency edit takes one point, counting the one already in the text.
    auto* decimal = dynamic_cast<wxTextCtrl*>(controls.Window(exchange_cases::kFrequencyEdit));
    ASSERT_TRUE(decimal);
    type(decimal, "1.2.3");
    EXPECT_EQ(decimal->GetValue(), "1.23");
    decimal->SetInsertionPointEnd();
    type(decimal, ".4");
    EXPECT_EQ(decimal->GetValue(), "1.234");
    decimal->SetSelection(0, 2);  // typing over the point may bring it back
    type(decimal, ".");
    EXPECT_EQ(decimal->GetValue(), ".234");
    // Code is not filtered.
    controls.SetText(exchange_cases::kUpperEdit, "lower, longer than eight");
    EXPECT_EQ(upper->GetValue(), "lower, longer than eight");
}

// Real keys and pastes through the X server: GTK deletes the selection of an
// entry before the character reaches the program, so a refused key must be
// stopped before the entry sees it.
TEST(WxControls, RefusedKeysAndPastesLeaveTextAndSelectionAsTheyWere) {
    using gui_test::PressKey;
    wxDialog* window = NewWindow();
    WxControls controls(window, exchange_cases::kTemplate, window);
    window->Show();
    ASSERT_TRUE(gui_test::MapKeySymbol(0xE9));   // "\xE9", as on a French or German keyboard
    ASSERT_TRUE(gui_test::MapKeySymbol(0x1B1));  // a-ogonek, as on a Polish one
    gui_test::FocusTopLevel(*window);
    struct Case {
        int edit;
        const char* text;
        long from, to;  // the selection before the key
        int key, modifiers;
        const char* shown;  // the text afterwards
        long afterFrom, afterTo;
    };
    using namespace exchange_cases;
    // clang-format off
    const Case cases[] = {
        {kFrequencyEdit, "12.345", 0, 6, 'q', wxMOD_NONE, "12.345", 0, 6},
        {kFrequencyEdit, "12.345", 0, 6, '3', wxMOD_SHIFT, "12.345", 0, 6},  // '#'
        {kFrequencyEdit, "12.345", 3, 6, '.', wxMOD_NONE, "12.345", 3, 6},  // the point is taken
        {kFrequencyEdit, "12.345", 1, 3, ' ', wxMOD_NONE, "12.345", 1, 3},
        {kDigitsEdit,    "123",    0, 3, 'x', wxMOD_NONE, "123",    0, 3},
        {kCodeEdit,      "12ABC",  2, 5, 'z', wxMOD_NONE, "12ABC",  2, 5},
        {kDigitsEdit,    "123",    0, 3, 0xE9, wxMOD_NONE, "123",    0, 3},  // a non-ASCII letter
        {kPlainEdit,     "abc",    0, 3, 0x1B1, wxMOD_NONE, "abc",   0, 3},  // one Windows-1252 cannot hold
        {kUpperEdit,     "ABCDEFGH", 8, 8, 'x', wxMOD_NONE, "ABCDEFGH", 8, 8},  // full
        // Keys the filter takes still replace the selection.
        {kFrequencyEdit, "12.345", 0, 6, '7', wxMOD_NONE, "7", 1, 1},
        {kCodeEdit,      "12ABC",  2, 5, 'd', wxMOD_NONE, "12D",  3, 3},
        {kUpperEdit,     "AB",     0, 2, 0xE9, wxMOD_NONE, "\xC9", 1, 1},  // typed as the capital
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit << " '" << static_cast<char>(c.key) << "'");
        auto* edit = dynamic_cast<wxTextCtrl*>(controls.Window(c.edit));
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        gui_test::YieldUntil([edit] { return wxWindow::FindFocus() == edit; });
        edit->ChangeValue(c.text);
        edit->SetSelection(c.from, c.to);
        PressKey(c.key, c.modifiers);
        EXPECT_EQ(TextFromWx(edit->GetValue()), c.shown);
        long from = -1, to = -1;
        edit->GetSelection(&from, &to);
        EXPECT_EQ(from, c.afterFrom);
        EXPECT_EQ(to, c.afterTo);
    }
    // A dead key composes a character the key-down could not see: the
    // selcall code edit takes 'e' but not the composed "\xE9".
    {
        auto* code = dynamic_cast<wxTextCtrl*>(controls.Window(kCodeEdit));
        ASSERT_NE(code, nullptr);
        code->SetFocus();
        gui_test::YieldUntil([code] { return wxWindow::FindFocus() == code; });
        code->ChangeValue("12ABC");
        code->SetSelection(2, 5);
        ASSERT_TRUE(gui_test::PressKeySymbol(0xFE51));  // dead acute
        PressKey('e');
        EXPECT_EQ(TextFromWx(code->GetValue()), "12ABC");
        long from = -1, to = -1;
        code->GetSelection(&from, &to);
        EXPECT_EQ(from, 2);
        EXPECT_EQ(to, 5);
    }
    // Pastes keep what could have been typed: control characters never
    // enter, and a tab or line break ends the pasted value. A paste over the
    // selection that the edit refuses entirely leaves text and selection as
    // they were, though GTK deletes the selection before it inserts.
    struct Paste {
        int edit;
        const char* before;
        long from, to;
        const char* clip;
        int key, modifiers;
        const char* shown;
        long afterFrom, afterTo;
    };
    // clang-format off
    const Paste pastes[] = {
        {kPlainEdit, "", 0, 0, "a\x01\x02\x7f" "b", 'v', wxMOD_CONTROL, "ab", 2, 2},
        {kPlainEdit, "", 0, 0, "\x01\x02\x7f", WXK_INSERT, wxMOD_SHIFT, "", 0, 0},
        {kFrequencyEdit, "", 0, 0, "3x2\t8.1", 'v', wxMOD_CONTROL, "32", 2, 2},
        {kFrequencyEdit, "", 0, 0, "312.5\t313.0\n", 'v', wxMOD_CONTROL, "312.5", 5, 5},
        // A character Windows-1252 cannot hold is dropped, as typing it is
        // refused; it never turns into '?'.
        {kUpperEdit, "", 0, 0, "a\xe2\x86\x92" "b", 'v', wxMOD_CONTROL, "AB", 2, 2},
        {kDigitsEdit, "123", 0, 3, "xy", 'v', wxMOD_CONTROL, "123", 0, 3},
        {kPlainEdit, "abc", 1, 3, "\xe2\x86\x92", WXK_INSERT, wxMOD_SHIFT, "abc", 1, 3},
        {kCodeEdit, "12ABC", 0, 5, "z\t12", 'v', wxMOD_CONTROL, "12ABC", 0, 5},  // the first value is refused
        {kCodeEdit, "12ABC", 2, 5, "9e", 'v', wxMOD_CONTROL, "129E", 4, 4},
    };
    // clang-format on
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.clip);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(p.clip)));
        wxTheClipboard->Close();
        auto* edit = dynamic_cast<wxTextCtrl*>(controls.Window(p.edit));
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        gui_test::YieldUntil([edit] { return wxWindow::FindFocus() == edit; });
        controls.SetText(p.edit, p.before);
        edit->SetSelection(p.from, p.to);
        {
            gui_test::SelectionAnswers answers;  // the paste asks for the clipboard's text
            PressKey(p.key, p.modifiers);
            EXPECT_TRUE(answers.Wait());
        }
        EXPECT_EQ(TextFromWx(edit->GetValue()), p.shown);
        long from = -1, to = -1;
        edit->GetSelection(&from, &to);
        EXPECT_EQ(from, p.afterFrom);
        EXPECT_EQ(to, p.afterTo);
    }
    window->Hide();
}

// Text that reaches an edit other than through its keys and paste
// commands: another program's primary selection pasted with the middle
// button (drops: below). The edit keeps what typing would have kept, the
// caret after it; text set by code stays as set.
TEST(WxControls, TextFromTheSelectionOrADropKeepsTheEditsRule) {
    using namespace exchange_cases;
    wxDialog* window = NewWindow();
    WxControls controls(window, kTemplate, window);
    int changes = 0;
    struct Counter : ControlEventSink {
        int* count;
        explicit Counter(int* c) : count(c) {}
        void OnControlEvent(int, ControlEvent event) override { *count += event == ControlEvent::EditChange; }
    } counter(&changes);
    controls.SetEventSink(&counter);
    ShowSample(*window);
    std::string lower300;
    for (int i = 0; i < 30; ++i) lower300 += "abcdefghij";
    struct Case {
        int edit;
        std::string before;  // set by code
        std::string selection;
        std::string shown;
        long caret;
    };
    // clang-format off
    const Case cases[] = {
        {kUpperEdit, "", lower300, "ABCDEFGH", 8},
        {kPlainEdit, "", "a\xe2\x86\x92" "b\r\n", "ab", 2},
        {kDigitsEdit, "12", "xy", "12", 0},          // refused: nothing changes
        {kUpperEdit, "lower", "ab", "ABlower", 2},   // code's text neither cut nor changed
        {kFrequencyEdit, "1.5", "2.5", "251.5", 2},  // the point outside counts
        // The limit keeps the start of the inserted text, wherever characters
        // repeat, as typing the same keys there would.
        {kUpperEdit, "ABCDEF", "ABXY", "ABABCDEF", 2},
        {kCodeEdit, "9037", "9012", "9019037", 3},
        // One value: tabs and line breaks around it go, one inside ends it.
        {kFrequencyEdit, "", "312.5\n", "312.5", 5},
        {kFrequencyEdit, "", "312.5\t313.0", "312.5", 5},
        {kFrequencyEdit, "", "\r\n\t312.5\t313.0\n", "312.5", 5},
        {kFrequencyEdit, "", "3x2\t8.1.5", "32", 2},
        {kDigitsEdit, "", "12\t3\n4", "12", 2},
        {kCodeEdit, "", "a1b2\tc3d4", "A1B2", 4},
        {kCodeEdit, "", "f\tz9", "", 0},  // the first value is refused: nothing changes
        {kDropDown, "", "\x01" "a\tb", "a", 1},  // a drop-down's edit field too
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection.substr(0, 12));
        wxWindow* control = controls.Window(c.edit);
        auto* edit = dynamic_cast<wxTextEntry*>(control);
        ASSERT_NE(edit, nullptr);
        controls.SetText(c.edit, c.before);
        changes = 0;
        gui_test::ForeignPrimarySelection selection(c.selection);
        ASSERT_TRUE(selection.Owned());
        // Before the text, wherever it is aligned.
        EXPECT_TRUE(gui_test::MiddleClick(*control, gui_test::StartOfText(*control)));
        EXPECT_EQ(controls.GetText(c.edit), c.shown);
        EXPECT_EQ(edit->GetInsertionPoint(), c.caret);
        EXPECT_EQ(changes, c.shown == c.before ? 0 : 1);
    }
    gui_test::Capture(*window, "edits-after-primary-pastes");

    controls.SetEventSink(nullptr);
    window->Hide();
}

// GTK's Insert Emoji (Ctrl+. or the context menu) and an input method's
// text (here Ctrl+Shift+U and a code point) replace the selection by
// deleting it first, then inserting, as two changes. What the edit refuses
// entirely leaves text and selection as they were; what it changes goes in
// changed.
TEST(WxControls, InsertEmojiAndInputMethodTextOverTheSelection) {
    using namespace exchange_cases;
    using gui_test::PressKey;
    wxDialog* window = NewWindow();
    WxControls controls(window, kTemplate, window);
    ShowSample(*window);
    // The keyboard is in GTK's emoji chooser (on its search field once it
    // has opened).
    const auto inChooser = [window] {
        GtkWidget* widget = gtk_window_get_focus(GTK_WINDOW(window->GetHandle()));
        const GType chooser = g_type_from_name("GtkEmojiChooser");
        return widget && chooser && gtk_widget_get_mapped(widget) && gtk_widget_get_ancestor(widget, chooser) != nullptr;
    };
    const auto pickFirstEmoji = [&] {
        PressKey('.', wxMOD_CONTROL);
        EXPECT_TRUE(gui_test::YieldUntil(inChooser));
        PressKey(WXK_DOWN);
        PressKey(WXK_RETURN);
        EXPECT_TRUE(gui_test::YieldUntil([&] { return !inChooser(); }));
    };
    struct Case {
        int edit;
        const char* before;
        const char* hex;  // null: an emoji
        const char* shown;
        long from, to;
    };
    const Case cases[] = {
        {kPlainEdit, "RXLOW", nullptr, "RXLOW", 0, 5},
        {kPlainEdit, "RXLOW", "2192", "RXLOW", 0, 5},  // an arrow: Windows-1252 has none
        {kUpperEdit, "AB", "e9", "\xC9", 1, 1},        // taken as the capital
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex ? c.hex : "emoji");
        auto* edit = dynamic_cast<wxTextCtrl*>(controls.Window(c.edit));
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        gui_test::YieldUntil([edit] { return wxWindow::FindFocus() == edit; });
        controls.SetText(c.edit, c.before);
        edit->SelectAll();
        if (c.hex) {
            gui_test::ComposeCodePoint(c.hex);
        } else {
            pickFirstEmoji();
        }
        gui_test::Settle();
        EXPECT_EQ(controls.GetText(c.edit), c.shown);
        long from = -1, to = -1;
        edit->GetSelection(&from, &to);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
    window->Hide();
}

// A client point of `edit` on the character at `position` of its text.
wxPoint OnCharacter(wxTextCtrl& edit, long position) {
    wxPoint at(1, edit.GetClientSize().y / 2);
    long hit = -1;
    while (at.x < edit.GetClientSize().x && (edit.HitTest(at, &hit) != wxTE_HT_ON_TEXT || hit != position)) ++at.x;
    return at;
}

// Text dragged with the mouse moves as a whole or not at all: inside one
// edit (GTK's default action there is a move) the edit judges the text as
// it will be once the moved text has left its place; from one edit to
// another (Shift makes it a move) the edit that takes the drop must keep
// the whole text, or neither edit changes.
TEST(WxControls, TextMovedWithTheMouseMovesWholeOrNotAtAll) {
    using namespace exchange_cases;
    wxDialog* window = NewWindow();
    WxControls controls(window, kTemplate, window);
    ShowSample(*window);
    struct Case {
        int source;
        const char* sourceBefore;
        long from, to;  // the dragged text
        int target;     // dropped after its text
        const char* targetBefore;
        int modifiers;
        const char* sourceAfter;
        const char* targetAfter;
    };
    // clang-format off
    const Case cases[] = {
        // Inside one edit: the edit full, the frequency at its one point.
        {kUpperEdit, "ABCDEFGH", 0, 2, kUpperEdit, "", wxMOD_NONE, "CDEFGHAB", "CDEFGHAB"},
        {kUpperEdit, "ABCDE", 0, 2, kUpperEdit, "", wxMOD_NONE, "CDEAB", "CDEAB"},
        {kFrequencyEdit, "20.125", 3, 5, kFrequencyEdit, "", wxMOD_NONE, "20.512", "20.512"},
        // From one edit to another.
        {kPlainEdit, "ABCDE", 0, 2, kUpperEdit, "ABCDEFGH", wxMOD_SHIFT, "ABCDE", "ABCDEFGH"},  // no room
        {kPlainEdit, "xy", 0, 2, kFrequencyEdit, "301.0", wxMOD_SHIFT, "xy", "301.0"},         // refused
        {kPlainEdit, "75", 0, 2, kFrequencyEdit, "301.0", wxMOD_SHIFT, "75", "301.0"},         // room for one
        {kPlainEdit, "ab", 0, 2, kUpperEdit, "CD", wxMOD_SHIFT, "", "CDAB"},
        // A copy keeps what fits.
        {kPlainEdit, "XY", 0, 2, kFrequencyEdit, "301.0", wxMOD_NONE, "XY", "301.0"},
        {kPlainEdit, "75", 0, 2, kFrequencyEdit, "301.0", wxMOD_NONE, "75", "301.07"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceBefore << " -> " << c.target);
        auto* source = dynamic_cast<wxTextCtrl*>(controls.Window(c.source));
        auto* target = dynamic_cast<wxTextCtrl*>(controls.Window(c.target));
        ASSERT_TRUE(source && target);
        if (target != source) controls.SetText(c.target, c.targetBefore);
        controls.SetText(c.source, c.sourceBefore);
        source->SetFocus();
        gui_test::YieldUntil([source] { return wxWindow::FindFocus() == source; });
        source->SetSelection(c.from, c.to);
        const wxPoint grip = source->ClientToScreen(OnCharacter(*source, (c.from + c.to) / 2));
        const wxPoint drop = target->ClientToScreen(wxPoint(target->GetClientSize().x - 3, target->GetClientSize().y / 2));
        EXPECT_TRUE(gui_test::DragWithMouse(grip, drop, c.modifiers));
        gui_test::Settle();  // what the drop did, done
        EXPECT_EQ(controls.GetText(c.source), c.sourceAfter);
        EXPECT_EQ(controls.GetText(c.target), c.targetAfter);
    }
    gui_test::Capture(*window, "edits-after-moves");
    window->Hide();
}

// In overwrite mode (the Insert key) a typed or composed character takes
// the place of the one after the caret: the edit judges that text, and a
// character it refuses leaves the overwritten one where it was.
TEST(WxControls, OverwriteModeJudgesTheTextAsItWouldBe) {
    using namespace exchange_cases;
    using gui_test::PressKey;
    wxDialog* window = NewWindow();
    WxControls controls(window, kTemplate, window);
    ShowSample(*window);
    struct Case {
        int edit;
        const char* before;
        long caret;
        const char* typed;  // a character, or "U+" and a code point composed with Ctrl+Shift+U
        const char* shown;
        long caretAfter;
    };
    // clang-format off
    const Case cases[] = {
        {kPlainEdit, "ABCDE", 2, "U+2192", "ABCDE", 2},   // an arrow: Windows-1252 has none
        {kUpperEdit, "ABCDEFGH", 2, "x", "ABXDEFGH", 3},  // full, yet the character has its place
        {kUpperEdit, "ABCDE", 2, "U+e9", "AB\xC9" "DE", 3},
        {kDigitsEdit, "123", 1, "x", "123", 1},
        {kDigitsEdit, "123", 3, "4", "123", 3},           // at the end nothing is overwritten
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.typed);
        auto* edit = dynamic_cast<wxTextCtrl*>(controls.Window(c.edit));
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        gui_test::YieldUntil([edit] { return wxWindow::FindFocus() == edit; });
        controls.SetText(c.edit, c.before);
        edit->SetInsertionPoint(c.caret);
        PressKey(WXK_INSERT);
        if (std::string(c.typed).rfind("U+", 0) == 0) {
            gui_test::ComposeCodePoint(c.typed + 2);
        } else {
            PressKey(c.typed[0]);
        }
        PressKey(WXK_INSERT);  // back to inserting
        EXPECT_EQ(controls.GetText(c.edit), c.shown);
        long from = -1, to = -1;
        edit->GetSelection(&from, &to);
        EXPECT_EQ(from, c.caretAfter);
        EXPECT_EQ(to, c.caretAfter);
    }
    window->Hide();
}

TEST(WxControls, TextCrossesTheGuiEdgeAsWindows1252) {
    const std::string text = "Caf\xE9 \x80 \x9C";
    EXPECT_EQ(TextToWx(text), wxString::FromUTF8("Caf\xc3\xa9 \xe2\x82\xac \xc5\x93"));
    EXPECT_EQ(TextFromWx(TextToWx(text)), text);
    EXPECT_EQ(TextFromWx(wxString::FromUTF8("\xe2\x98\x83")), "?");
    // What the user enters loses such characters instead.
    EXPECT_EQ(UserTextFromWx(wxString::FromUTF8("a\xe2\x98\x83\xc3\xa9")), "a\xE9");
}

TEST(WxControls, CustomControlsComeFromTheirFactory) {
    struct Probe : CustomWindow {
        int value = 7;
    };
    static Probe probe;
    WxControls::RegisterCustom("TestProbe", [](wxWindow* parent, const wxRect& rect, const ControlTemplate&) {
        return WxControls::CustomParts{new wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize()), &probe};
    });
    constexpr ControlTemplate rows[] = {Custom(5, "TestProbe", "", 1, 1, 50, 10),
                                        Custom(6, "Unknown", "x", 1, 20, 50, 10)};
    wxDialog* window = NewWindow();
    WxControls controls(window, DialogTemplate{1, "c", 60, 40, rows}, window);
    EXPECT_EQ(controls.Custom(5), &probe);
    EXPECT_EQ(controls.Custom(6), nullptr);
    ASSERT_NE(controls.Window(6), nullptr);  // a stand-in panel
}

}  // namespace
