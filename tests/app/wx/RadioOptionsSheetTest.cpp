// F7 in the running program opens the "Radio Options" sheet on real
// controls; OK stores it, a real Escape key leaves the document alone.
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "RunningShell.h"
#include "app/DocumentFiles.h"
#include "app/wx/AppShell.h"
#include "app/wx/MainFrame.h"
#include "document/ZorvexDoc.h"
#include "editors/KeyPicture.h"
#include "editors/OptionPageSheet.h"
#include "platform/MessageSink.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/Commands.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/KeyPageTemplates.h"
#include "resources/MainMenu.h"
#include "resources/OptionPageTemplates.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"
#include "support/wx/MessageBoxAnswer.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::FocusTopLevel;
using zorvex::gui_test::MessageBoxAnswer;
using zorvex::gui_test::PressKey;
using zorvex::gui_test::WaitPainted;

namespace {

wxNotebook* NotebookOf(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = dynamic_cast<wxNotebook*>(child)) return book;
    }
    return nullptr;
}

using RadioOptionsSheetTest = gui_test::RunningShellTest;

// The notebook page whose tab reads `text`.
int TabOf(wxNotebook& book, const wxString& text) {
    for (size_t i = 0; i < book.GetPageCount(); ++i) {
        if (book.GetPageText(i) == text) return static_cast<int>(i);
    }
    return -1;
}

// Turns the sheet to the tab `text` and puts the keyboard on edit `id`, its
// text selected; the text edit's window.
wxTextCtrl* TurnToEdit(DialogDriver& d, wxDialog& window, const wxString& text, int id) {
    wxNotebook* book = NotebookOf(window);
    if (!book) return nullptr;
    if (!d.SelectTab(TabOf(*book, text))) return nullptr;
    WaitPainted(window);
    FocusTopLevel(window);
    auto* edit = dynamic_cast<wxTextCtrl*>(gui_test::DialogWindowOf(d, id));
    if (!edit) return nullptr;
    edit->SetFocus();
    gui_test::YieldUntil([edit] { return wxWindow::FindFocus() == edit; });
    PressKey('a', wxMOD_CONTROL);
    return edit;
}

// Types `keys` on the keyboard: a capital with Shift, "*" on the keypad (the
// main keyboard's "*" needs the Shift of a layout).
void TypeKeys(const char* keys) {
    for (const char* key = keys; *key; ++key) {
        if (*key >= 'A' && *key <= 'Z') {
            PressKey(*key - 'A' + 'a', wxMOD_SHIFT);
        } else if (*key == '*') {
            PressKey(WXK_NUMPAD_MULTIPLY);
        } else {
            PressKey(*key);
        }
    }
}

TEST_F(RadioOptionsSheetTest, F7OpensTheSheetAndOkStoresIt) {
    CZorvexDoc& doc = shell->Document();
    ASSERT_FALSE(doc.IsModified());
    wxString caption;
    size_t scanColours = 0, keyColours = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        caption = window.GetTitle();
        wxNotebook* book = NotebookOf(window);
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->GetPageCount(), 17u);
        EXPECT_EQ(book->GetPageText(0), "Scan");
        scanColours = Capture(window, "radio-options-scan");
        d.Choose(1026, 0);                            // scan speed "164"
        book->SetSelection(TabOf(*book, "Hotkeys"));  // the user turns to "Hotkeys"
        EXPECT_TRUE(WaitPainted(window));
        EXPECT_EQ(d.Dialog().Template().id, 273);  // the 7-key page of "TH - 80"
        auto* picture = dynamic_cast<KeyPicture*>(d.Controls().Custom(kIdKeyPicture));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Picture(), &kMobileSevenKeys);
        keyColours = Capture(window, "radio-options-hotkeys");
        d.Choose(1026, 12);  // KEY 1: "Scan"
        FocusTopLevel(window);
        PressKey(WXK_RETURN);  // the sheet's OK
    });
    PressKey(WXK_F7);
    EXPECT_EQ(caption, "Radio Options");
    EXPECT_EQ(doc.m_nScanSpeed, 2u);
    EXPECT_EQ(doc.m_nKeySlot7, 12);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(scanColours, 3u);
    EXPECT_GT(keyColours, 10u);  // the radio picture is drawn
}

TEST_F(RadioOptionsSheetTest, EscapeClosesTheSheetWithoutStoring) {
    CZorvexDoc& doc = shell->Document();
    doc.m_nModel = 0;  // a hand-held radio with 8 keys
    const uint32_t speed = doc.m_nScanSpeed;
    const int32_t key = doc.m_nKeySlot7;
    size_t colours = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        d.Choose(1026, 0);
        wxNotebook* book = NotebookOf(window);
        ASSERT_NE(book, nullptr);
        book->SetSelection(TabOf(*book, "Hotkeys"));
        EXPECT_TRUE(WaitPainted(window));
        EXPECT_EQ(d.Dialog().Template().id, 183);
        colours = Capture(window, "radio-options-hotkeys-handheld");
        d.Choose(1026, 0);
        FocusTopLevel(window);
        PressKey(WXK_ESCAPE);
    });
    PressKey(WXK_F7);
    EXPECT_GT(colours, 10u);
    EXPECT_EQ(doc.m_nKeySlot7, key);
    EXPECT_EQ(doc.m_nScanSpeed, speed);
    EXPECT_FALSE(doc.IsModified());
}

// OK on the first page: the pages the user never turned to are not set up,
// so their values come back as the file held them.
TEST_F(RadioOptionsSheetTest, OkOnTheFirstPageLeavesPagesNeverShownAsTheyWere) {
    CZorvexDoc& doc = shell->Document();
    doc.m_bGroupEnable = 1;
    const auto members = GroupSizeMembers(doc);
    const int32_t sizes[] = {100, 50, 20, 10, 10, 5, 5, 5, 3, 4};  // group 10 is not 255 - 208
    for (size_t g = 0; g < 10; ++g) *members[g] = sizes[g];
    doc.m_strPowerUpChannel = "0";
    doc.m_bPowerUpChannel = 1;
    size_t panelsWithControls = 0;
    shell->DialogHost().Expect([&](DialogDriver&, wxDialog& window) {
        wxNotebook* book = NotebookOf(window);
        ASSERT_NE(book, nullptr);
        EXPECT_TRUE(WaitPainted(window));
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            if (!book->GetPage(i)->GetChildren().empty()) ++panelsWithControls;
        }
        FocusTopLevel(window);
        PressKey(WXK_RETURN);  // the sheet's OK
    });
    PressKey(WXK_F7);
    EXPECT_EQ(panelsWithControls, 1u);
    for (size_t g = 0; g < 10; ++g) EXPECT_EQ(*members[g], sizes[g]) << g;
    EXPECT_EQ(doc.m_strPowerUpChannel, "0");
    EXPECT_EQ(doc.m_bPowerUpChannel, 1);
    EXPECT_TRUE(doc.IsModified());
}

// Real keys into the emergency ANI code: only hex digits go in, letters in
// capitals, and no more than the radio's 7; OK stores what the edit shows.
// The same keys reach the DTMF code, whose edit takes "*".
TEST_F(RadioOptionsSheetTest, AniCodeTakesSevenHexDigitsFromTheKeyboard) {
    CZorvexDoc& doc = shell->Document();
    doc.m_bEmgSignal = 1;
    doc.m_bDtmf = 1;
    std::string dtmf, mixed, sevenKept;
    size_t colours = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ASSERT_NE(TurnToEdit(d, window, "DTMF", kIdDtmfCode), nullptr);
        TypeKeys("G1*2g");
        dtmf = d.Controls().GetText(kIdDtmfCode);
        ASSERT_NE(TurnToEdit(d, window, "Emergency", kIdEmgAniCode), nullptr);
        TypeKeys("G1*2g");
        mixed = d.Controls().GetText(kIdEmgAniCode);
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("9abcdef01");
        sevenKept = d.Controls().GetText(kIdEmgAniCode);
        colours = Capture(window, "radio-options-ani-code");
        PressKey(WXK_RETURN);  // the sheet's OK
    });
    PressKey(WXK_F7);
    EXPECT_EQ(dtmf, "1*2");
    EXPECT_EQ(mixed, "12");
    EXPECT_EQ(sevenKept, "9ABCDEF");
    EXPECT_EQ(doc.m_strDtmfCode, "1*2");
    EXPECT_EQ(doc.m_strEmgAniCode, "9ABCDEF");
    EXPECT_GT(colours, 3u);
}

// A time-out limit out of range, typed with real keys: Enter shows the
// field's message, the sheet stays open on "TOT" with the limit selected,
// and the corrected limit typed over it is stored.
TEST_F(RadioOptionsSheetTest, TimeOutLimitOutOfRangeKeepsTheSheetOpenOnIt) {
    CZorvexDoc& doc = shell->Document();
    doc.m_bTot = 1;
    doc.m_strTotLimit = "60";
    MessageBoxAnswer box("radio-options-tot-message");
    bool openAfterRefusal = false;
    wxWindow* focusAfterRefusal = nullptr;
    wxTextCtrl* limit = nullptr;
    long from = -1, to = -1;
    std::string storedMeanwhile;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        limit = TurnToEdit(d, window, "TOT", kIdTotLimit);
        ASSERT_NE(limit, nullptr);
        TypeKeys("999");
        PressKey(WXK_RETURN);  // the sheet's OK
        gui_test::YieldUntil([&] { return box.Done(); });
        openAfterRefusal = window.IsModal();
        if (!openAfterRefusal) return;
        FocusTopLevel(window);  // back from the box, as a window manager does
        focusAfterRefusal = wxWindow::FindFocus();
        limit->GetSelection(&from, &to);
        storedMeanwhile = doc.m_strTotLimit;
        Capture(window, "radio-options-tot-refused");
        TypeKeys("120");  // over the selected text
        PressKey(WXK_RETURN);
    });
    PressKey(WXK_F7);
    EXPECT_TRUE(box.Done());
    EXPECT_EQ(box.shown, "Tx limit time takes a whole number of seconds from 1 to 250.");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(focusAfterRefusal, limit);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);
    EXPECT_EQ(storedMeanwhile, "60");
    EXPECT_EQ(doc.m_strTotLimit, "120");
}

}  // namespace
