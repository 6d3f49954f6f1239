// Dialogs and sheets run for real: built from their templates, shown
// modally, driven by scripts inside the modal loop, and captured.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include "platform/DataExchange.h"
#include "platform/ExchangeSemantics.h"
#include "platform/KeyboardDialog.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxMessageBoxes.h"
#include "resources/ProgWriteTemplate.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::FocusTopLevel;
using zorvex::gui_test::PressKey;
using zorvex::gui_test::Settle;
using zorvex::gui_test::YieldUntil;

namespace {

// The Program dialog's template with a little logic.
class CProgramSample : public CDialog {
public:
    // Both COM buttons are bound in the constructor, before DoModal builds the window, so a click
    // inside the modal loop reaches OnCom1 or OnCom2.
    CProgramSample() : CDialog(kProgramDialog) {
        BindClicked(kIdProgCom1, &CProgramSample::OnCom1);
        BindClicked(kIdProgCom2, &CProgramSample::OnCom2);
    }
    // Defaults to 2, so a fresh dialog opens with COM2 checked; the first test expects that check
    // and then 1 after clicking COM1.
    int m_nComPort = 2;

protected:
    // Checks come from m_nComPort after the base set-up: 1 or 2 checks exactly one button, and any
    // other value leaves both unchecked.
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        CheckDlgButton(kIdProgCom1, m_nComPort == 1);
        CheckDlgButton(kIdProgCom2, m_nComPort == 2);
        return true;
    }
    void OnCom1() { m_nComPort = 1; }
    void OnCom2() { m_nComPort = 2; }
};

TEST(WxDialogHost, RunsADialogFromItsTemplateAndLooksRight) {
    WxDialogHost host;
    CProgramSample dialog;
    // Filled by Capture inside the script but only asserted after DoModal returns, outside the
    // modal loop.
    size_t colours = 0;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_TRUE(window.IsModal());
        EXPECT_EQ(window.GetTitle(), "Program");
        EXPECT_EQ(d.Controls().GetCheck(kIdProgCom2), 1);
        colours = Capture(window, "program-dialog");
        EXPECT_TRUE(d.Click(kIdProgCom1));
        d.Ok();  // no OK button: Enter
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nComPort, 1);
    EXPECT_GT(colours, 3u);  // something was drawn
}

// One dialog object is run three times, each with its own script: Escape ends it with IDCANCEL,
// Enter with IDOK and the close box with IDCANCEL.
TEST(WxDialogHost, EnterEscapeAndTheCloseBoxReachTheLogic) {
    WxDialogHost host;
    CProgramSample dialog;
    // Sends a char-hook event straight to the dialog's handler, without the X server, unlike
    // PressKey in the later tests.
    auto key = [](wxDialog& window, int code) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = code;
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    };
    host.Expect([&](DialogDriver&, wxDialog& window) { key(window, WXK_ESCAPE); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        d.Focus(kIdProgCom1);  // Enter on the focused Write button would press it
        key(window, WXK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    host.Expect([&](DialogDriver&, wxDialog& window) { window.Close(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A two-page sheet on real controls.
constexpr ControlTemplate kChannelControls[] = {
    GroupBox(" Frequency ", 7, 7, 110, 40),
    Label("RX", 14, 20, 12, 8),
    EditBox(1014, 30, 18, 50, 12, kAlignRight, 9),
    Label("MHz", 84, 20, 20, 8),
    Label("Tone", 14, 34, 20, 8),
    DropList(1016, 40, 32, 70, 100),
    CheckBox(1019, "Scan", 130, 10, 50, 10),
    RadioButton(1020, "Narrow", 130, 26, 50, 10),
    RadioButton(1021, "Wide", 130, 38, 50, 10),
    Label("Channel Name :", 7, 60, 55, 8),
    EditBox(1018, 65, 58, 60, 12, kUpperCase | kAlignRight, 8),
};
// The caption "Channel" is what the notebook tab shows, as the sheet test checks with GetPageText.
constexpr DialogTemplate kChannelPage{141, "Channel", 234, 146, kChannelControls};

// inits counts OnInitDialog calls, so a test can see that a page starts only when it is first
// shown.
class CSamplePage : public CPropertyPage {
public:
    CSamplePage() : CPropertyPage(kChannelPage) {}
    std::string m_strRxFreq, m_strTone, m_strName;
    int m_bScan = 0;
    int inits = 0;

protected:
    // The limits 9 and 8 are the same as the last argument of the two EditBox entries in the
    // template.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1014, m_strRxFreq, 9);
        DDX_CBString(pDX, 1016, m_strTone);
        DDX_Check(pDX, 1019, m_bScan);
        DDX_Text(pDX, 1018, m_strName, 8);
    }
    // The drop list is filled before UpdateData(false) so DDX_CBString has strings to match:
    // m_strTone "001" selects "001:67.0", and OK later reads that full text back into m_strTone.
    bool OnInitDialog() override {
        ++inits;
        CPropertyPage::OnInitDialog();
        for (const char* tone : {"Off", "001:67.0", "002:71.9", "101:023"}) Controls()->AddString(1016, tone);
        CheckRadioButton(1020, 1021, 1021);
        UpdateData(false);
        return true;
    }
};

// A sheet of two sample pages, without an Apply button.
struct TwoPageSheet {
    // With PSH_NOAPPLYNOW the sheet has only OK and Cancel, which is why Tab in the keyboard test
    // walks OK, Cancel, then the tab strip.
    TwoPageSheet() {
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }
    // Members are built in declaration order and the constructor body runs after all three, so
    // AddPage always receives constructed pages.
    CPropertySheet sheet{"Channel 1 Data"};
    CSamplePage first, second;
};

// The name typed on page 0, "ch one", comes back upper-cased as "CH ONE" by the kUpperCase style
// once the page is left. Page 1 keeps its preset "SECOND", and its frequency becomes the typed
// "301".
TEST(WxDialogHost, SheetPagesStartWhenShownAndReadBackOnTheRealNotebook) {
    WxDialogHost host;
    TwoPageSheet pages;
    CPropertySheet& sheet = pages.sheet;
    CSamplePage &first = pages.first, &second = pages.second;
    first.m_strRxFreq = "300.12500";
    first.m_strTone = "001";
    second.m_strName = "SECOND";
    size_t colours = 0;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(first.inits, 1);
        EXPECT_EQ(second.inits, 0);
        EXPECT_EQ(d.Controls().GetText(1016), "001:67.0");
        colours = Capture(window, "sheet");
        d.Type(1018, "ch one");
        // The user turns the page on the notebook itself.
        wxNotebook* book = nullptr;
        for (wxWindow* child : window.GetChildren()) {
            // Scans the dialog's direct children; if several were notebooks, the last one would be
            // kept.
            if (auto* found = dynamic_cast<wxNotebook*>(child)) book = found;
        }
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->GetPageText(1), "Channel");
        book->SetSelection(1);
        // SetSelection takes effect through events, so the loop is pumped until the sheet's index
        // follows, and Settle lets the rest of the page change finish.
        YieldUntil([&] { return sheet.GetActiveIndex() == 1; });
        Settle();
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(book->GetSelection(), 1);
        EXPECT_EQ(second.inits, 1);
        EXPECT_EQ(first.m_strName, "CH ONE");  // read back when left
        d.Type(1014, "301");
        d.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(second.m_strRxFreq, "301");
    EXPECT_EQ(second.m_strName, "SECOND");
    // "001" became "001:67.0" because OK reads the combo's full selected text back.
    EXPECT_EQ(first.m_strTone, "001:67.0");
    EXPECT_GT(colours, 3u);
}

// Real keys through the X server: mnemonics, arrows in a radio group, Tab,
// Enter on the default button, Escape.
TEST(WxDialogHost, TheKeyboardWorksLikeANativeDialog) {
    using namespace keyboard_cases;
    // PressKey sends real key presses, so FocusTopLevel must run before the first one or the keys
    // go to another window.
    WxDialogHost host;
    CKeyDialog dialog;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        DialogControls& c = d.Controls();
        FocusTopLevel(window);
        Capture(window, "keyboard-dialog");
        ASSERT_EQ(kName, c.GetFocus());
        PressKey('s');  // typing in the edit, no mnemonic
        EXPECT_EQ("s", c.GetText(kName));
        EXPECT_EQ(kName, c.GetFocus());
        PressKey('S', wxMOD_ALT);  // S is Scan's and Start's: only the focus moves
        EXPECT_EQ(kScan, c.GetFocus());
        EXPECT_EQ(0, c.GetCheck(kScan));
        PressKey('s');  // on a check box a plain letter is a mnemonic
        EXPECT_EQ(kStart, c.GetFocus());
        EXPECT_EQ(0, dialog.starts);
        PressKey('H', wxMOD_ALT);
        EXPECT_EQ(kHigh, c.GetFocus());
        EXPECT_EQ(1, c.GetCheck(kHigh));
        PressKey(WXK_RIGHT);
        EXPECT_EQ(kLow, c.GetFocus());
        EXPECT_EQ(1, c.GetCheck(kLow));
        EXPECT_EQ(0, c.GetCheck(kHigh));
        // Only the arrow onto Low raises the count, and Alt+H checking High does not.
        EXPECT_EQ(1, dialog.lows);
        PressKey(WXK_TAB);
        EXPECT_EQ(kList, c.GetFocus());
        PressKey(WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(kLow, c.GetFocus());
        PressKey(WXK_TAB, wxMOD_SHIFT);  // past the radio pair without tab stops
        EXPECT_EQ(kScan, c.GetFocus());
        PressKey('A', wxMOD_ALT);
        EXPECT_EQ(1, dialog.applies);
        PressKey('N', wxMOD_ALT);
        EXPECT_EQ(kName, c.GetFocus());
        PressKey(WXK_RETURN);  // the default button
        EXPECT_EQ(1, dialog.starts);
        // After Enter starts a run, Start is disabled and the first Escape is taken by the
        // dialog's logic as a stop; only the second Escape ends the modal loop, so cancels ends at
        // 2.
        EXPECT_FALSE(c.IsEnabled(kStart));
        PressKey(WXK_ESCAPE);  // stops the run; the dialog stays
        EXPECT_EQ(1, dialog.cancels);
        EXPECT_TRUE(window.IsModal());
        PressKey(WXK_ESCAPE);
        EXPECT_FALSE(window.IsModal());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.cancels, 2);
}

// A sheet: Tab goes round the page, OK, Cancel and the tab strip; Ctrl+Tab
// and Ctrl+Page Up turn the pages; Escape cancels.
TEST(WxDialogHost, SheetKeysTurnPagesAndWalkTheButtons) {
    // Tab covers the page's stops 1014, 1016, 1019 and 1018, skipping the radio pair, then OK,
    // Cancel and the notebook, and wraps to 1014. Ctrl+Tab then starts page 1, and Ctrl+Page Up
    // returns to page 0.
    WxDialogHost host;
    TwoPageSheet pages;
    CPropertySheet& sheet = pages.sheet;
    CSamplePage& second = pages.second;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        wxWindow* ok = nullptr;
        wxWindow* cancel = nullptr;
        wxWindow* book = nullptr;
        for (wxWindow* child : window.GetChildren()) {
            // The buttons are found by label so that wxWindow::FindFocus can be compared against
            // them.
            if (child->GetLabel() == "OK") ok = child;
            if (child->GetLabel() == "Cancel") cancel = child;
            if (dynamic_cast<wxNotebook*>(child)) book = child;
        }
        ASSERT_TRUE(ok && cancel && book);
        EXPECT_EQ(1014, d.Controls().GetFocus());
        for (int id : {1016, 1019, 1018}) {
            PressKey(WXK_TAB);
            EXPECT_EQ(id, d.Controls().GetFocus());
        }
        for (wxWindow* expected : {ok, cancel, book}) {
            PressKey(WXK_TAB);
            EXPECT_EQ(expected, wxWindow::FindFocus());
        }
        PressKey(WXK_TAB);
        EXPECT_EQ(1014, d.Controls().GetFocus());
        PressKey(WXK_TAB, wxMOD_CONTROL);
        EXPECT_EQ(1, sheet.GetActiveIndex());
        EXPECT_EQ(1, second.inits);
        PressKey(WXK_PAGEUP, wxMOD_CONTROL);
        EXPECT_EQ(0, sheet.GetActiveIndex());
        PressKey(WXK_ESCAPE);
        EXPECT_FALSE(window.IsModal());
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// The script fills every kind of control, captures the result and cancels; the test checks that
// the capture drew something and that DoModal returns IDCANCEL.
TEST(WxDialogHost, TheExchangeTemplateBuildsEveryKindOfControl) {
    WxDialogHost host;
    exchange_cases::ExchangeDialog dialog;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        DialogControls& c = d.Controls();
        for (int i = 1; i <= 12; ++i) c.AddString(exchange_cases::kDropList, std::to_string(i));
        c.SetCurSel(exchange_cases::kDropList, 2);
        c.AddString(exchange_cases::kSortedList, "Beta");
        c.AddString(exchange_cases::kSortedList, "alpha");
        c.SetText(exchange_cases::kUpperEdit, "CH-1");
        c.SetText(exchange_cases::kDigitsEdit, "42");
        c.SetText(exchange_cases::kPasswordEdit, "secret");
        c.SetCheck(exchange_cases::kRadioA2, 1);
        c.SetPos(exchange_cases::kSlider, 30);
        c.SetPos(exchange_cases::kProgress, 60);
        EXPECT_GT(Capture(window, "all-controls"), 3u);
        d.Cancel();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Each row maps a message-box type to the wx style and the wx answer back to a result. For
// example, MB_RETRYCANCEL shows OK/Cancel and OK maps to IDRETRY, while MB_ABORTRETRYIGNORE shows
// Yes/No/Cancel and No maps to IDRETRY.
TEST(WxMessageBoxes, TypesMapToTheDialogsStylesAndBack) {
    struct Case {
        unsigned type;
        long style;
        int answer;
        int result;
    };
    const Case cases[] = {
        {MB_OK, wxOK | wxICON_NONE, wxID_OK, IDOK},
        {MB_ICONHAND, wxOK | wxICON_ERROR, wxID_OK, IDOK},
        {MB_YESNO | MB_ICONQUESTION, wxYES_NO | wxICON_QUESTION, wxID_NO, IDNO},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, wxYES_NO | wxCANCEL | wxICON_WARNING | wxNO_DEFAULT,
         wxID_CANCEL, IDCANCEL},
        {MB_OKCANCEL | MB_ICONASTERISK | MB_DEFBUTTON2, wxOK | wxCANCEL | wxICON_INFORMATION | wxCANCEL_DEFAULT,
         wxID_OK, IDOK},
        {MB_RETRYCANCEL, wxOK | wxCANCEL | wxICON_NONE, wxID_OK, IDRETRY},
        {MB_ABORTRETRYIGNORE, wxYES_NO | wxCANCEL | wxICON_NONE, wxID_NO, IDRETRY},
    };
    for (const Case& c : cases) {
        // Labels any failure with the numeric type of the row.
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MessageBoxStyle(c.type), c.style);
        EXPECT_EQ(MessageBoxResult(c.type, c.answer), c.result);
    }
}

// A Show from the worker is queued and runs only when the main thread processes pending events,
// where wxIsMainThread is true. A Show on the main thread calls the callback at once, so the count
// reaches 2 without pumping.
TEST(WxMessageSink, ReportsFromAWorkerThreadAreShownOnTheUserInterfaceThread) {
    std::vector<std::pair<wxString, bool>> shown;
    WxMessageSink sink([&](const wxString& text, MessageKind) { shown.push_back({text, wxIsMainThread()}); });
    std::thread worker([&] { sink.Show("Error Code= 105", MessageKind::Error); });
    worker.join();
    EXPECT_TRUE(shown.empty());  // not shown from the worker
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Error Code= 105");
    EXPECT_TRUE(shown[0].second);
    sink.Show("now", MessageKind::Information);
    EXPECT_EQ(shown.size(), 2u);
}

TEST(WxDialogHost, F10NoLongerOpensGtksMenuBar) {
    KeepF10FromMenuBar();
    gchar* accel = nullptr;
    // GTK returns a newly allocated string or null, and g_free accepts both.
    g_object_get(gtk_settings_get_default(), "gtk-menu-bar-accel", &accel, nullptr);
    EXPECT_TRUE(accel == nullptr || *accel == 0) << accel;
    g_free(accel);
}

}  // namespace
