// Editing channels in the running program with real mouse and key events:
// double click and Enter on the channel grid open the channel sheet, Delete
// resets a row, F3 opens the Rx auto edit.
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>

#include "RunningShell.h"
#include "app/DocumentFiles.h"
#include "app/wx/AppShell.h"
#include "app/wx/MainFrame.h"
#include "app/wx/RdxCtrl.h"
#include "app/wx/ZorvexView.h"
#include "document/ZorvexDoc.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/ChannelTemplates.h"
#include "resources/Commands.h"
#include "resources/MainMenu.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/ForeignSelection.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/GuiTestSupport.h"
#include "support/wx/MessageBoxAnswer.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::MessageBoxAnswer;
namespace fs = std::filesystem;

namespace {

class ChannelEditingTest : public gui_test::RunningShellTest {
protected:
    CRdxCtrl& List() { return shell->View()->ChannelList(); }
    wxPoint NameCell(int row) {
        wxRect cell;
        EXPECT_TRUE(List().GetCellRect(row, 1, cell));
        return List().ClientToScreen(cell.GetPosition() + wxPoint(8, cell.height / 2));
    }

    // Opens row `row`'s sheet with a double click on its name, as the user
    // does; returns once the sheet has closed.
    void DoubleClickRow(int row) {
        user.MouseMove(NameCell(row));
        gui_test::SyncWithServer();
        user.MouseDblClick();
        gui_test::SyncWithServer();
    }

    wxUIActionSimulator user;
};

TEST_F(ChannelEditingTest, DoubleClickAndEnterOpenTheSheetAndDeleteResetsTheRow) {
    Doc().m_aChannels[2].m_strRxFreq = "310.00000";
    wxString caption;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        caption = window.GetTitle();
        EXPECT_EQ("310.00000", d.Controls().GetText(kIdRxFreq));
        EXPECT_GT(Capture(window, "channel-sheet"), 3u);
        EXPECT_TRUE(d.SelectTab(1));
        EXPECT_GT(Capture(window, "custom-tone-page"), 3u);
        EXPECT_TRUE(d.SelectTab(0));
        d.Type(kIdRxFreq, "300.5");
        d.Type(kIdChannelName, "dbl");
        d.Ok();
    });
    DoubleClickRow(2);
    EXPECT_EQ("Channel 3 Data", caption);
    EXPECT_EQ("300.50000", Doc().m_aChannels[2].m_strRxFreq);
    EXPECT_EQ("DBL", Doc().m_aChannels[2].m_strName);
    EXPECT_TRUE(Doc().IsModified());
    std::string text;
    shell->View()->GetCellText(2, 1, 3, text);
    EXPECT_EQ("DBL", text);

    // Enter on the focused grid edits the selected row; the sheet's Cancel
    // changes nothing.
    Doc().SetModifiedFlag(false);
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        caption = window.GetTitle();
        d.Type(kIdChannelName, "GONE");
        d.Cancel();
    });
    gui_test::PressKey(WXK_RETURN);
    EXPECT_EQ("Channel 3 Data", caption);
    EXPECT_EQ("DBL", Doc().m_aChannels[2].m_strName);
    EXPECT_FALSE(Doc().IsModified());

    gui_test::PressKey(WXK_DELETE);
    EXPECT_EQ(CChData(), Doc().m_aChannels[2]);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ChannelEditingTest, RangeToolsRunFromTheirKeysAndTheGridShowsTheirChannels) {
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ("Rx Auto Edit", window.GetTitle());
        EXPECT_GT(Capture(window, "rx-auto-edit"), 3u);
        d.Type(kIdEndChannel, "3");
        d.Ok();
    });
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF3));
    EXPECT_EQ("300.02500", Doc().m_aChannels[2].m_strRxFreq);
    EXPECT_EQ(CChData().m_strRxFreq, Doc().m_aChannels[3].m_strRxFreq);
    std::string text;
    shell->View()->GetCellText(2, 5, 3, text);
    EXPECT_EQ("300.02500", text);
    EXPECT_TRUE(Doc().IsModified());

    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ("Channel copy", window.GetTitle());
        EXPECT_GT(Capture(window, "channel-copy"), 3u);
        d.Ok();  // channels 1 to 90, receive to transmit
    });
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF10));
    EXPECT_EQ("300.02500", Doc().m_aChannels[2].m_strTxFreq);
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF6));  // Tx -> Rx
    EXPECT_EQ("300.02500", Doc().m_aChannels[2].m_strRxFreq);
    EXPECT_GT(Capture(*shell->MainFrame(), "main-window-filled"), 10u);
}

// A key the receive frequency refuses, typed over its selected text, leaves
// the text as it was; Enter then stores the sheet's other edits.
TEST_F(ChannelEditingTest, RefusedKeyOverASelectedFrequencyKeepsItAndTheSheetStores) {
    Doc().m_aChannels[0].m_strRxFreq = "328.86250";
    std::string shown;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        d.Type(kIdChannelName, "kept");
        wxWindow* rx = gui_test::DialogWindowOf(d, kIdRxFreq);
        ASSERT_NE(rx, nullptr);
        gui_test::FocusTopLevel(window);
        rx->SetFocus();
        gui_test::YieldUntil([rx] { return wxWindow::FindFocus() == rx; });
        gui_test::PressKey('a', wxMOD_CONTROL);
        for (int key : {'q', 'Q'}) gui_test::PressKey(key);
        gui_test::PressKey('3', wxMOD_SHIFT);  // '#'
        shown = d.Controls().GetText(kIdRxFreq);
        gui_test::PressKey(WXK_RETURN);
    });
    DoubleClickRow(0);
    EXPECT_EQ("328.86250", shown);
    EXPECT_EQ("328.86250", Doc().m_aChannels[0].m_strRxFreq);
    EXPECT_EQ("KEPT", Doc().m_aChannels[0].m_strName);
    EXPECT_TRUE(Doc().IsModified());
}

// Types `text` (Windows-1252; a letter beyond ASCII needs its key mapped,
// see MapKeySymbol) with real keys into edit `id` of the sheet, over its
// whole text, or after it with `atEnd`.
void TypeOver(DialogDriver& d, int id, const char* text, bool atEnd = false) {
    wxWindow* edit = gui_test::DialogWindowOf(d, id);
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    gui_test::YieldUntil([edit] { return wxWindow::FindFocus() == edit; });
    if (atEnd) {
        gui_test::PressKey(WXK_END);
    } else {
        gui_test::PressKey('a', wxMOD_CONTROL);
    }
    for (const char* c = text; *c; ++c) gui_test::PressKey(static_cast<unsigned char>(*c));
}

// The channel name from the keyboard: only the display's characters (0-9,
// A-Z, space, "_", "/", "-"), letters as capitals, at most 8; the sheet
// shows and stores what the radio will show.
TEST_F(ChannelEditingTest, TheChannelNameTakesOnlyTheDisplaysCharactersFromTheKeys) {
    ASSERT_TRUE(gui_test::MapKeySymbol(0xC9));  // "\xC9", as on a French keyboard
    struct Case {
        const char* name;  // the channel's name before
        const char* typed;
        bool atEnd;  // typed after the name, else over it
        const char* shown;
    };
    const Case cases[] = {
        {"OLD", "a1.b2", false, "A1B2"},
        {"OLD",
         "a\xC9"
         "b1",
         false, "AB1"},
        {"ABCDEFGH", "i9", true, "ABCDEFGH"},  // full: a 9th character is refused
        {"ABCDEFG", "h/i", true, "ABCDEFGH"},
        {"OLD", "x y-z/1", false, "X Y-Z/1"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.typed);
        CChData& channel = Doc().m_aChannels[i];
        channel.m_strRxFreq = "320.00000";
        channel.m_strName = c.name;
        std::string shown;
        shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
            gui_test::FocusTopLevel(window);
            TypeOver(d, kIdChannelName, c.typed, c.atEnd);
            shown = d.Controls().GetText(kIdChannelName);
            if (i == 0) Capture(window, "channel-name-typed");
            if (i == 2) Capture(window, "channel-name-full");
            gui_test::PressKey(WXK_RETURN);  // the sheet's OK
        });
        DoubleClickRow(static_cast<int>(i));
        EXPECT_EQ(c.shown, shown);
        EXPECT_EQ(c.shown, channel.m_strName);
        std::string cell;
        shell->View()->GetCellText(static_cast<int>(i), 1, static_cast<intptr_t>(i) + 1, cell);
        EXPECT_EQ(c.shown, cell);
    }
}

// Keys pressed while an input method composes (Ctrl+Shift+U and a code
// point) are the input method's: Enter and Space end the composition and
// Escape drops it, with the sheet still open; the frequency's key filter
// does not refuse the code point's letters; what is composed then passes
// the edit's rule.
TEST_F(ChannelEditingTest, KeysOfAnOpenCompositionGoToTheInputMethod) {
    using gui_test::PressKey;
    struct Case {
        int edit;
        const char* typed;       // over the edit's text, before the composition
        const char* hex;         // the code point composed with Ctrl+Shift+U
        int end;                 // the key that ends the composition
        const char* typedThen;   // after it
        const char* shownAfter;  // the edit's text then, the sheet still open
        const char* rxStored;    // after Enter, the sheet's OK
        const char* nameStored;
    };
    const Case cases[] = {
        {kIdChannelName, "", "43", WXK_RETURN, "", "C", "320.00000", "C"},
        {kIdChannelName, "q", "43", WXK_ESCAPE, "", "Q", "320.00000", "Q"},
        {kIdRxFreq, "301", "2e", ' ', "5", "301.5", "301.50000", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        CChData& channel = Doc().m_aChannels[i];
        channel.m_strRxFreq = "320.00000";
        std::string shown;
        bool open = false;
        shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
            gui_test::FocusTopLevel(window);
            TypeOver(d, c.edit, c.typed);
            gui_test::ComposeCodePoint(c.hex, c.end);
            for (const char* key = c.typedThen; *key; ++key) PressKey(*key);
            shown = d.Controls().GetText(c.edit);
            open = window.IsModal();
            if (open) PressKey(WXK_RETURN);  // the sheet's OK
        });
        DoubleClickRow(static_cast<int>(i));
        EXPECT_EQ(c.shownAfter, shown);
        EXPECT_TRUE(open);
        EXPECT_EQ(c.rxStored, channel.m_strRxFreq);
        EXPECT_EQ(c.nameStored, channel.m_strName);
    }
}

// Text dragged inside the receive frequency moves: the edit judges the
// text it will hold once the moved digits have left their place.
TEST_F(ChannelEditingTest, DigitsMovedInsideTheFrequencyMove) {
    Doc().m_aChannels[0].m_strRxFreq = "320.62500";
    std::string shown;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        gui_test::FocusTopLevel(window);
        auto* rx = dynamic_cast<wxTextCtrl*>(gui_test::DialogWindowOf(d, kIdRxFreq));
        ASSERT_NE(rx, nullptr);
        rx->SetFocus();
        gui_test::YieldUntil([rx] { return wxWindow::FindFocus() == rx; });
        rx->SetSelection(4, 7);  // "625"
        wxPoint grip(1, rx->GetClientSize().y / 2);
        long hit = -1;
        while (grip.x < rx->GetClientSize().x && (rx->HitTest(grip, &hit) != wxTE_HT_ON_TEXT || hit != 5)) ++grip.x;
        EXPECT_TRUE(
            gui_test::DragWithMouse(rx->ClientToScreen(grip),
                                    rx->ClientToScreen(wxPoint(rx->GetClientSize().x - 2, rx->GetClientSize().y / 2))));
        shown = d.Controls().GetText(kIdRxFreq);
        Capture(window, "channel-sheet-after-move");
        gui_test::PressKey(WXK_RETURN);
    });
    DoubleClickRow(0);
    EXPECT_EQ("320.00625", shown);
    EXPECT_EQ("320.00625", Doc().m_aChannels[0].m_strRxFreq);
}

// A receive frequency below the band, typed with real keys: Enter shows the
// band message, the sheet stays open on "Channel" with the frequency's text
// selected, also when OK is pressed from "Custom Tone"; nothing is stored
// until the corrected frequency is typed over it, and then everything typed
// is stored.
TEST_F(ChannelEditingTest, AFrequencyOutsideTheBandKeepsTheSheetOpenOnItsSelectedText) {
    CChData& channel = Doc().m_aChannels[0];
    channel.m_strRxFreq = "320.00000";
    channel.m_strTxFreq = "321.00000";
    channel.m_strName = "OLD";
    const CChData before = channel;
    const std::string message = " Rx Freqency over[300.000000 - 337.000000]";
    // Watched from the start: a box that came only after the sheet closed
    // would be answered too.
    MessageBoxAnswer first("channel-sheet-rx-message");
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        gui_test::FocusTopLevel(window);
        TypeOver(d, kIdRxFreq, "299.9");
        TypeOver(d, kIdTxFreq, "310");
        TypeOver(d, kIdChannelName, "rxlow");
        auto* rx = dynamic_cast<wxTextCtrl*>(gui_test::DialogWindowOf(d, kIdRxFreq));
        ASSERT_NE(rx, nullptr);
        wxNotebook* book = nullptr;
        for (wxWindow* child : window.GetChildren()) {
            if (auto* found = dynamic_cast<wxNotebook*>(child)) book = found;
        }
        ASSERT_NE(book, nullptr);
        // Where the refused OK leaves the user.
        auto expectRefused = [&](const MessageBoxAnswer& box, const char* screenshot) {
            EXPECT_TRUE(box.Done());
            EXPECT_EQ(message, box.shown);
            EXPECT_EQ(0, book->GetSelection());
            gui_test::FocusTopLevel(window);  // back from the box, as a window manager does
            EXPECT_EQ(rx, wxWindow::FindFocus());
            EXPECT_EQ(kIdRxFreq, d.Controls().GetFocus());
            long from = -1, to = -1;
            rx->GetSelection(&from, &to);
            EXPECT_EQ(0, from);
            EXPECT_EQ(5, to);
            EXPECT_EQ("299.9", d.Controls().GetText(kIdRxFreq));
            EXPECT_EQ(before, Doc().m_aChannels[0]);
            Capture(window, screenshot);
        };
        gui_test::PressKey(WXK_RETURN);  // Enter in the name edit: the sheet's OK
        ASSERT_TRUE(window.IsModal());   // no more keys for a sheet that closed
        expectRefused(first, "channel-sheet-rx-refused");
        {
            gui_test::PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
            EXPECT_EQ(1, book->GetSelection());
            MessageBoxAnswer box("channel-sheet-rx-message-again");
            gui_test::PressKey(WXK_RETURN);  // OK from the "Custom Tone" page
            ASSERT_TRUE(window.IsModal());
            expectRefused(box, "channel-sheet-rx-refused-again");
        }
        for (const char* c = "300.5"; *c; ++c) gui_test::PressKey(*c);  // over the selected text
        EXPECT_EQ("300.5", d.Controls().GetText(kIdRxFreq));
        gui_test::PressKey(WXK_RETURN);
        EXPECT_FALSE(window.IsModal());
    });
    DoubleClickRow(0);
    EXPECT_EQ("300.50000", channel.m_strRxFreq);
    EXPECT_EQ("310.00000", channel.m_strTxFreq);
    EXPECT_EQ("RXLOW", channel.m_strName);
    EXPECT_TRUE(Doc().IsModified());
}

// A transmit frequency off both rasters, typed with real keys: Enter says
// which field takes what, the sheet stays open with that frequency's text
// selected, and the frequency typed over it is stored and shown in the grid.
TEST_F(ChannelEditingTest, AFrequencyOffTheRasterKeepsTheSheetOpenOnItsSelectedText) {
    CChData& channel = Doc().m_aChannels[0];
    channel.m_strRxFreq = "320.00000";
    MessageBoxAnswer box("channel-sheet-tx-raster-message");
    std::string selected;
    int focus = kNoId;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        gui_test::FocusTopLevel(window);
        TypeOver(d, kIdTxFreq, "310.12345");
        gui_test::PressKey(WXK_RETURN);
        ASSERT_TRUE(window.IsModal());
        gui_test::FocusTopLevel(window);
        focus = d.Controls().GetFocus();
        auto* tx = dynamic_cast<wxTextCtrl*>(gui_test::DialogWindowOf(d, kIdTxFreq));
        ASSERT_NE(tx, nullptr);
        selected = tx->GetStringSelection().ToStdString();
        Capture(window, "channel-sheet-tx-raster-refused");
        for (const char* c = "310.00625"; *c; ++c) gui_test::PressKey(*c);
        gui_test::PressKey(WXK_RETURN);
        EXPECT_FALSE(window.IsModal());
    });
    DoubleClickRow(0);
    EXPECT_TRUE(box.Done());
    EXPECT_EQ("TX Frequency takes a frequency in MHz on the 5 kHz or 6.25 kHz raster.", box.shown);
    EXPECT_EQ(kIdTxFreq, focus);
    EXPECT_EQ("310.12345", selected);
    EXPECT_EQ("310.00625", channel.m_strTxFreq);
    std::string cell;
    shell->View()->GetCellText(0, 2, 1, cell);  // the grid shows what is stored
    EXPECT_EQ("310.00625", cell);
}

}  // namespace
