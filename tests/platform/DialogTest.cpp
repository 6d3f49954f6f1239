// Dialogs and property sheets run headless through scripted modal runs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/DialogScript.h"

using namespace zorvex;

namespace {

// A small port dialog: a radio pair set by click handlers, a name edit, a
// list filled at start, and no OK button (Enter gives the OK command).
constexpr ControlTemplate kPortControls[] = {
    GroupBox("Port Setting", 28, 7, 128, 28),
    RadioButton(1088, "COM1", 45, 20, 36, 10),
    RadioButton(1089, "COM2", 105, 20, 36, 10),
    EditBox(1014, 45, 40, 60, 12, kUpperCase, 8),
    DropList(1026, 45, 56, 60, 80),
    PushButton(1085, "Write", 7, 77, 38, 17),
    PushButton(IDCANCEL, "Cancel", 140, 77, 40, 17),
};
constexpr DialogTemplate kPortDialog{171, "Program", 187, 101, kPortControls};

class CPortDialog : public CDialog {
public:
    CPortDialog() : CDialog(kPortDialog) {
        BindClicked(1088, &CPortDialog::OnCom1);
        BindClicked(1089, &CPortDialog::OnCom2);
        BindClicked(1085, &CPortDialog::OnWrite);
    }
    int m_nPort = 0;
    std::string m_strName;
    std::string m_strChannel;
    bool m_bBusy = false;
    int writes = 0;
    CComboBox m_cbChannel;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 1026, m_cbChannel);
        DDX_Text(pDX, 1014, m_strName, 8);
        DDX_CBStringExact(pDX, 1026, m_strChannel);
    }
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        for (const char* text : {"1", "2", "25"}) m_cbChannel.AddString(text);
        CheckRadioButton(1088, 1089, m_nPort == 2 ? 1089 : 1088);
        UpdateData(false);
        return true;
    }
    void OnCancel() override {
        if (m_bBusy) {  // a running operation is stopped, the dialog stays
            m_bBusy = false;
            return;
        }
        CDialog::OnCancel();
    }
    void OnCom1() { m_nPort = 1; }
    void OnCom2() { m_nPort = 2; }
    void OnWrite() {
        ++writes;
        if (m_nPort == 0) AfxMessageBox(" Port Setting Error ");
        m_bBusy = AfxMessageBox("Start?", MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
};

TEST(Dialog, OkReadsTheControlsBackAndCancelLeavesTheMembers) {
    ScriptedDialogs dialogs;
    CPortDialog dialog;
    dialog.m_nPort = 2;
    dialog.m_strName = "OLD";
    dialog.m_strChannel = "2";
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCheck(1089), 1);
        EXPECT_EQ(d.Controls().GetText(1026), "2");  // exact: not "25"
        EXPECT_TRUE(d.Click(1088));
        EXPECT_TRUE(d.Type(1014, "new name"));
        EXPECT_TRUE(d.ChooseText(1026, "25"));
        d.Ok();  // no OK button: Enter
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nPort, 1);
    EXPECT_EQ(dialog.m_strName, "NEW NAME");
    EXPECT_EQ(dialog.m_strChannel, "25");
    EXPECT_FALSE(dialog.IsOpen());

    dialogs.Expect([](DialogDriver& d) {
        d.Type(1014, "zzz");
        d.Cancel();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strName, "NEW NAME");
    EXPECT_EQ(dialogs.Captions(), (std::vector<std::string>{"Program", "Program"}));
}

TEST(Dialog, KeysAndCommandsFollowTheFramework) {
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    CPortDialog dialog;
    boxes.Answer(IDOK);
    boxes.Answer(IDYES);
    dialogs.Expect([&](DialogDriver& d) {
        // Enter on a focused push button presses it, not OK.
        d.Focus(1085);
        d.Enter();
        EXPECT_EQ(dialog.writes, 1);
        // Escape and the close box give IDCANCEL, which this dialog refuses
        // while busy.
        d.Escape();
        EXPECT_FALSE(dialog.m_bBusy);
        d.Focus(1014);
        d.Enter();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{" Port Setting Error ", "Start?"}));
    EXPECT_EQ(boxes.Requests()[1].Icon(), MessageIcon::Question);
    EXPECT_EQ(boxes.Requests()[1].Buttons(), (std::vector<int>{IDYES, IDNO}));

    // A script that leaves the dialog open is noted and the run cancelled; a
    // dialog without a script is cancelled at once.
    dialogs.Expect([](DialogDriver& d) { d.Click(1085); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.LeftOpen(), 1);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.Unscripted(), 1);
}

TEST(Dialog, ControlHandlesBindOnlyWhileOpen) {
    CPortDialog dialog;
    EXPECT_EQ(dialog.m_cbChannel.AddString("x"), -1);
    EXPECT_FALSE(dialog.GetDlgItem(1014)->IsValid());
    dialog.GetDlgItem(1014)->EnableWindow(false);  // harmless while closed
    ScriptedDialogs dialogs;
    dialogs.Expect([&](DialogDriver& d) {
        EXPECT_EQ(dialog.m_cbChannel.GetCount(), 3);
        dialog.GetDlgItem(1014)->EnableWindow(false);
        EXPECT_FALSE(d.Type(1014, "x"));
        EXPECT_FALSE(dialog.GetDlgItem(4711)->IsValid());
        d.Cancel();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Dialog, NoHostMeansNoRun) {
    ASSERT_EQ(CurrentDialogHost(), nullptr);
    CPortDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(Dialog, RadioGroupsAreRunsOfRadioButtons) {
    constexpr ControlTemplate controls[] = {
        RadioButton(1, "a", 0, 0, 1, 1), RadioButton(2, "b", 0, 0, 1, 1),         Label("x", 0, 0, 1, 1),
        RadioButton(3, "c", 0, 0, 1, 1), RadioButton(4, "d", 0, 0, 1, 1, kGroup), RadioButton(5, "e", 0, 0, 1, 1),
        CheckBox(6, "f", 0, 0, 1, 1),
    };
    const DialogTemplate tmpl{1, "", 10, 10, controls};
    EXPECT_EQ(tmpl.RadioGroup(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(tmpl.RadioGroup(3), (std::vector<int>{3}));
    EXPECT_EQ(tmpl.RadioGroup(5), (std::vector<int>{4, 5}));
    EXPECT_TRUE(tmpl.RadioGroup(6).empty());
    EXPECT_TRUE(tmpl.RadioGroup(99).empty());
}

// ---- property sheets ----

constexpr ControlTemplate kScanControls[] = {
    CheckBox(1111, "Tone Scan", 10, 10, 80, 10),
    DropList(1026, 10, 30, 60, 100),
};
constexpr DialogTemplate kScanPage{143, "Scan", 230, 150, kScanControls};

constexpr ControlTemplate kPasswordControls[] = {
    CheckBox(1040, "Password Enable", 10, 10, 80, 10),
    Label("Password :", 10, 22, 60, 8),
    EditBox(1089, 10, 30, 60, 12, kUpperCase, 4),
};
constexpr DialogTemplate kPasswordPage{191, "Password", 230, 150, kPasswordControls};

class CScanPage : public CPropertyPage {
public:
    CScanPage() : CPropertyPage(kScanPage) { BindClicked(1111, &CScanPage::OnToneScan); }
    int m_bToneScan = 0;
    int m_nSpeed = -1;
    int inits = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, 1111, m_bToneScan);
        DDX_CBIndex(pDX, 1026, m_nSpeed);
    }
    bool OnInitDialog() override {
        ++inits;
        CPropertyPage::OnInitDialog();
        for (int i = 1; i <= 59; ++i) Controls()->AddString(1026, std::to_string(i));
        EnableControls();
        UpdateData(false);
        return true;
    }
    void OnToneScan() {
        UpdateData(true);
        EnableControls();
    }
    void EnableControls() { GetDlgItem(1026)->EnableWindow(m_bToneScan != 0); }
};

class CPasswordPage : public CPropertyPage {
public:
    CPasswordPage() : CPropertyPage(kPasswordPage) {}
    int m_bEnable = 0;
    std::string m_strPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, 1040, m_bEnable);
        DDX_Text(pDX, 1089, m_strPassword, 4);
    }
};

struct SampleSheet {
    CPropertySheet sheet{"Radio Options"};
    CScanPage scan;
    CPasswordPage password;
    SampleSheet() {
        sheet.AddPage(&scan);
        sheet.AddPage(&password);
        scan.m_nSpeed = 70;  // outside the list
        scan.m_bToneScan = 1;
        password.m_strPassword = "ab12";  // lower case, as stored
    }
};

TEST(PropertySheet, PagesStartWhenFirstShownAndReadBackWhenLeftAndOnOk) {
    ScriptedDialogs dialogs;
    SampleSheet s;
    dialogs.Expect([&](DialogDriver& d) {
        EXPECT_EQ(s.scan.inits, 1);
        EXPECT_FALSE(s.password.IsCreated());
        EXPECT_EQ(d.Controls().GetCurSel(1026), -1);  // 70 lies outside the list
        EXPECT_TRUE(d.Click(1111));                   // tone scan off: reads back first
        EXPECT_EQ(s.scan.m_nSpeed, -1);
        EXPECT_FALSE(d.Controls().IsEnabled(1026));
        EXPECT_TRUE(d.Click(1111));
        EXPECT_TRUE(d.Choose(1026, 4));
        EXPECT_TRUE(d.SelectTab(1));
        EXPECT_EQ(s.scan.m_nSpeed, 4);  // read back on leaving
        EXPECT_EQ(d.Controls().GetText(1089), "ab12");
        EXPECT_TRUE(d.Type(1089, "cd34"));
        EXPECT_TRUE(d.SelectTab(0));
        EXPECT_EQ(s.scan.inits, 1);  // started once
        EXPECT_EQ(d.Controls().GetCurSel(1026), 4);
        EXPECT_TRUE(d.SelectTab(1));
        d.Ok();  // reads back the page in front
    });
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_EQ(s.password.m_strPassword, "CD34");
    EXPECT_EQ(s.scan.m_nSpeed, 4);
    EXPECT_FALSE(s.scan.IsCreated());
    EXPECT_EQ(dialogs.Captions(), (std::vector<std::string>{"Radio Options"}));
}

TEST(PropertySheet, APageNeverShownReadsNothingBack) {
    ScriptedDialogs dialogs;
    SampleSheet s;
    s.password.m_bEnable = 7;  // no check box state could give this back
    dialogs.Expect([](DialogDriver& d) { d.Ok(); });
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_EQ(s.password.m_strPassword, "ab12");
    EXPECT_EQ(s.password.m_bEnable, 7);
    EXPECT_EQ(s.scan.m_nSpeed, -1);  // shown: an index outside the list reads back -1
}

TEST(PropertySheet, CancelReadsNothingBackFromThePageInFront) {
    ScriptedDialogs dialogs;
    SampleSheet s;
    s.sheet.SetActivePage(1);
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1089, "zz99");
        d.Cancel();
    });
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(s.password.m_strPassword, "ab12");
    EXPECT_EQ(s.scan.inits, 0);
    EXPECT_EQ(s.scan.m_nSpeed, 70);
}

// What the page was filled with comes back as it went in, however long (a
// data file's text); a changed text longer than the edit takes is refused by
// the field's name when the page is left and at every OK, the page in front
// with the edit's text selected, until it is mended.
TEST(PropertySheet, APageWhoseChangedValueFailsItsCheckStaysInFrontUntilMended) {
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    SampleSheet s;
    s.password.m_strPassword = "TOOLONG";  // longer than the edit's 4 characters
    s.sheet.SetActivePage(1);
    dialogs.Expect([&](DialogDriver& d) {
        EXPECT_TRUE(d.SelectTab(0));
        d.Ok();
    });
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(s.password.m_strPassword, "TOOLONG");

    s.sheet.SetActivePage(1);
    dialogs.Expect([&](DialogDriver& d) {
        d.Controls().SetText(1089, "TOOLONGER");  // the text edited in place
        EXPECT_FALSE(d.SelectTab(0));
        EXPECT_EQ(s.sheet.GetActiveIndex(), 1);
        d.Ok();
        d.Enter();
        EXPECT_EQ(boxes.Texts().size(), 3u);
        EXPECT_EQ(d.Controls().GetFocus(), 1089);
        EXPECT_EQ(d.Controls().GetEditSel(1089), std::make_pair(0, 9));
        d.Type(1089, "ok12");
        EXPECT_TRUE(d.SelectTab(0));
        d.Enter();
    });
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, "Password takes at most 4 characters."));
    EXPECT_EQ(s.password.m_strPassword, "OK12");
}

// A page shown may refuse the sheet's OK after every value was read back:
// the sheet stays open where the page put it, no page gets OnOK, and a
// later OK that the page accepts closes it.
TEST(PropertySheet, APageThatRefusesTheOkKeepsTheSheetOpen) {
    struct CCheckedPage : CPasswordPage {
        int asked = 0, oks = 0;
        bool OnApply() override {
            ++asked;
            if (m_strPassword != "NO") return true;
            GetSheet()->SetActivePage(this);
            GotoDlgCtrl(1089);
            return false;
        }
        void OnOK() override { ++oks; }
    };
    ScriptedDialogs dialogs;
    CPropertySheet sheet("Radio Options");
    CScanPage scan;
    CCheckedPage password;
    sheet.AddPage(&scan);
    sheet.AddPage(&password);
    dialogs.Expect([&](DialogDriver& d) {
        d.Ok();  // the password page was never shown: not asked
        EXPECT_EQ(password.asked, 0);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    dialogs.Expect([&](DialogDriver& d) {
        EXPECT_TRUE(d.SelectTab(1));
        EXPECT_TRUE(d.Type(1089, "no"));
        EXPECT_TRUE(d.SelectTab(0));
        d.Ok();
        EXPECT_EQ(password.asked, 1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(d.Controls().GetFocus(), 1089);
        EXPECT_EQ(d.Controls().GetEditSel(1089), std::make_pair(0, 2));
        EXPECT_EQ(password.oks, 0);
        EXPECT_TRUE(d.Type(1089, "yes"));
        d.Enter();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(password.asked, 2);
    EXPECT_EQ(password.oks, 1);
    EXPECT_EQ(password.m_strPassword, "YES");
}

// Each time a page comes to the front the focus is on its first enabled tab
// stop, not where the page was left.
TEST(PropertySheet, AnEnteredPageStartsAtItsFirstStop) {
    ScriptedDialogs dialogs;
    SampleSheet s;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetFocus(), 1111);
        EXPECT_TRUE(d.Focus(1026));
        EXPECT_TRUE(d.SelectTab(1));
        EXPECT_EQ(d.Controls().GetFocus(), 1040);
        EXPECT_TRUE(d.Focus(1089));
        EXPECT_TRUE(d.SelectTab(0));
        EXPECT_EQ(d.Controls().GetFocus(), 1111);
        d.Cancel();
    });
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
}

TEST(PropertySheet, ApplyButtonFlagAndEmptySheet) {
    CPropertySheet sheet("Channel 1 Data");
    EXPECT_TRUE(sheet.HasApplyButton());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    EXPECT_FALSE(sheet.HasApplyButton());
    ScriptedDialogs dialogs;
    EXPECT_EQ(sheet.DoModal(), -1);  // no pages
}

// Timers, keys and clicks reach a dialog only while it is open; timers end
// with it, and a dialog that does not take keys leaves them to its controls.
class CTimedDialog : public CDialog {
public:
    CTimedDialog() : CDialog(kPortDialog) {}
    std::vector<std::string> seen;

protected:
    bool OnInitDialog() override {
        SetTimer(3, 100);
        SetTimer(4, 200);
        return CDialog::OnInitDialog();
    }
    void OnTimer(int id) override {
        seen.push_back("timer " + std::to_string(id));
        KillTimer(id);
    }
    void OnLButtonDown() override { seen.push_back("left"); }
};

TEST(DialogTimers, ElapseUntilKilledAndEndWithTheDialog) {
    ScriptedDialogs dialogs;
    CTimedDialog dialog;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_TRUE(d.Timer(3));
        EXPECT_FALSE(d.Timer(3));  // killed by its handler
        EXPECT_FALSE(d.Key('X'));  // not taken: the focused control has it
        d.MouseDown(MouseButton::Left);
        d.MouseDown(MouseButton::Right);
        EXPECT_TRUE(d.Dialog().HasTimer(4));
        d.Escape();
        EXPECT_FALSE(d.Dialog().HasTimer(4));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"timer 3", "left"}));
    dialog.ElapseTimer(4);  // closed: nothing happens
    EXPECT_FALSE(dialog.HasTimer(4));
    EXPECT_EQ(dialog.seen.size(), 2u);
}

}  // namespace
