/*
 * Tests the running program end to end through AppShell. The fixture starts a shell with a test
 * profile, a recording message sink and scripted file dialogs. The tests then send menu commands,
 * accelerators and simulated mouse and key input to the main frame, and check the document, status
 * panes, title, profile, recent list and files on disk. Answers and paths for file prompts are
 * queued in the fixture's deques before a command, and each prompt consumes one entry.
 * DialogHost().Expect sets what happens in the next modal dialog. TearDown restores the splash
 * delay, closes any open frame and removes the temporary folder.
 */
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/DocumentFiles.h"
#include "app/wx/AboutDlg.h"
#include "app/wx/AnimationWindow.h"
#include "app/wx/AppShell.h"
#include "app/wx/LayoutPrintout.h"
#include "app/wx/MainFrame.h"
#include "app/wx/RdxCtrl.h"
#include "app/wx/SplashWnd.h"
#include "app/wx/ToolbarArt.h"
#include "app/wx/ZorvexView.h"
#include "document/DataFile.h"
#include "document/ZorvexDoc.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/Commands.h"
#include "resources/MainMenu.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::Settle;
using zorvex::gui_test::WaitPainted;
using zorvex::gui_test::YieldUntil;
namespace fs = std::filesystem;

namespace {

// File prompts answered from queues the fixture owns. Each call takes the front entry, so a test
// must queue exactly one entry per prompt it expects the command to raise.
class ScriptedDialogs : public FileDialogs {
public:
    // Points at the fixture's deque, so answers queued after Start still reach the shell's
    // prompts.
    std::deque<Answer>* answers;
    std::deque<std::optional<std::string>>* paths;
    Answer AskSaveChanges(const std::string&) override {
        Answer a = answers->front();
        answers->pop_front();
        return a;
    }
    std::optional<std::string> ChooseFileToOpen() override { return Next(); }
    std::optional<std::string> ChooseFileToSave(const std::string&) override { return Next(); }
    // Shared by the open and save prompts, so both draw from one queue in the order the prompts
    // come.
    std::optional<std::string> Next() {
        auto p = paths->front();
        paths->pop_front();
        return p;
    }
};

// Every test shares the folder "shell" under the temp directory and the profile "zorvex-test";
// SetUp and TearDown clear both, so tests do not depend on their order.
class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / "shell";
        fs::create_directories(dir);
        fs::remove(WxProfile::UserProfilePath("zorvex-test"));  // every test starts with an empty profile
    }
    void TearDown() override {
        // Splash tests change the static close delay; resetting it here keeps a short or long
        // delay from carrying into later tests.
        CSplashWnd::SetCloseDelay(CSplashWnd::kCloseDelayMs);
        // Forced, so a modified document cannot veto the close and no prompt reads the possibly
        // empty answer queue.
        if (shell && shell->MainFrame()) shell->MainFrame()->Close(true);
        // Lets queued events, such as the frame's pending destruction, run before the shell that
        // owns the document is destroyed.
        wxYield();
        shell.reset();
        fs::remove_all(dir);
    }

    // Starts the program; true when its window shows. The profile file lives
    // in the test's own folder.
    bool Start(const std::string& file = "", bool splash = false) {
        // The dialogs and the message sink are moved into the shell. The fixture keeps only the
        // deques and a raw pointer to the sink, which stays valid as long as `shell` lives.
        auto dialogs = std::make_unique<ScriptedDialogs>();
        dialogs->answers = &answers;
        dialogs->paths = &paths;
        auto recorder = std::make_unique<RecordingMessageSink>();
        messages = recorder.get();
        shell = std::make_unique<AppShell>();
        CommandLine line;
        line.fileToOpen = file;
        line.showSplash = splash;
        // The profile is opened fresh on each start, so anything a test wrote to it beforehand is
        // what StartUp reads.
        shell->StartUp(line, WxProfile::OpenUserProfile("zorvex-test"), std::move(recorder), std::move(dialogs));
        return shell->MainFrame() && shell->MainFrame()->IsShown();
    }
    // Sends the menu event straight to the frame's handler, so it runs synchronously without
    // opening a menu. Any prompts or dialogs it raises are answered before Command returns.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    }
    wxString Pane(int indicator) { return shell->MainFrame()->PaneText(indicator); }
    fs::path dir;
    std::deque<FileDialogs::Answer> answers;
    std::deque<std::optional<std::string>> paths;
    RecordingMessageSink* messages = nullptr;
    std::unique_ptr<AppShell> shell;
};

// With no stored profile the shell falls back to model 27 on COM1 with function 0, and the panes,
// title and list follow that document.
TEST_F(AppShellTest, EmptyProfileStartsWithTheEditionModelOnComOne) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Start());
    shell->MainFrame()->Update();  // the first paint
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // Only reports the time; no limit is asserted.
    std::printf("start-up to first paint: %lld ms\n", static_cast<long long>(elapsed.count()));
    CZorvexDoc& doc = shell->Document();
    EXPECT_EQ(doc.m_nModel, 27u);
    EXPECT_EQ(doc.m_nComPort, 1);
    EXPECT_EQ(doc.m_nRadioFunction, 0);
    CGfxListCtrl& list = shell->View()->ChannelList();
    ASSERT_EQ(list.GetItemCount(), CZorvexDoc::kChannelCount);
    // Item data is the 1-based channel number: row 0 holds 1, and the last row holds
    // kChannelCount.
    for (int row : {0, 1, CZorvexDoc::kChannelCount - 1}) EXPECT_EQ(list.GetItemData(row), row + 1) << row;
    EXPECT_EQ(Pane(ID_INDICATOR_MODEL), "Model : TH - 80");
    EXPECT_EQ(Pane(ID_INDICATOR_FREQ), "300MHz - 337MHz");
    EXPECT_EQ(Pane(ID_INDICATOR_PORT), "Out Port : COM1");
    EXPECT_EQ(shell->MainFrame()->GetTitle(), "Untitled - vandrel");
    EXPECT_FALSE(doc.IsModified());
    wxMenuBar* bar = shell->MainFrame()->GetMenuBar();
    EXPECT_TRUE(bar->IsEnabledTop(4));
    EXPECT_FALSE(bar->IsEnabledTop(8));
    EXPECT_FALSE(bar->IsEnabledTop(9));
}

// The profile object lives in its own scope, so it is released before Start opens the same profile
// again.
TEST_F(AppShellTest, StoredProfileModelIsKept) {
    {
        auto profile = WxProfile::OpenUserProfile("zorvex-test");
        profile->WriteInt("Zorvex", "MODEL", 0);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(shell->Document().m_nModel, 0u);
    EXPECT_EQ(Pane(ID_INDICATOR_MODEL), "Model : VD - 30");
    EXPECT_EQ(Pane(ID_INDICATOR_FREQ), "25MHz - 40MHz");
}

// Choosing the model that is already set still resets every channel, and it leaves the document
// unmodified.
TEST_F(AppShellTest, ModelAndPortCommands) {
    ASSERT_TRUE(Start());
    CZorvexDoc& doc = shell->Document();
    doc.m_aChannels[10].m_strName = "EDITED";
    Command(ID_MODEL_27);
    EXPECT_EQ(doc.m_nModel, 27u);
    EXPECT_EQ(doc.m_aChannels[10].m_strName, CChData().m_strName);  // channels reset
    EXPECT_EQ(Pane(ID_INDICATOR_MODEL), "Model : TH - 80");
    EXPECT_EQ(Pane(ID_INDICATOR_FREQ), "300MHz - 337MHz");
    EXPECT_FALSE(doc.IsModified());

    Command(ID_PORT_COM2);
    EXPECT_EQ(doc.m_nComPort, 2);
    EXPECT_EQ(Pane(ID_INDICATOR_PORT), "Out Port : COM2");
}

// Close and ShutDown run before the profile is reopened, so the values read are what the shell
// stored on its way out.
TEST_F(AppShellTest, ProfileIsWrittenBackOnClose) {
    ASSERT_TRUE(Start());
    Command(ID_MODEL_27);
    Command(ID_PORT_COM2);
    shell->MainFrame()->Close(true);
    wxYield();
    shell->ShutDown();
    auto profile = WxProfile::OpenUserProfile("zorvex-test");
    EXPECT_EQ(profile->GetInt("Zorvex", "MODEL", -1), 27);
    EXPECT_EQ(profile->GetInt("Zorvex", "COMPORT", -1), 2);
    EXPECT_EQ(profile->GetInt("Zorvex", "FUNTION", -1), 0);
}

// Each answer is queued just before its New. Cancel keeps the edit; Yes consumes a path, saves,
// then clears; No discards without saving.
TEST_F(AppShellTest, NewAnswersYesNoCancel) {
    ASSERT_TRUE(Start());
    CZorvexDoc& doc = shell->Document();
    doc.m_aChannels[0].m_strName = "ONE";
    doc.SetModifiedFlag();

    answers = {FileDialogs::Answer::Cancel};
    Command(ID_FILE_NEW);
    EXPECT_EQ(doc.m_aChannels[0].m_strName, "ONE");

    answers = {FileDialogs::Answer::Yes};
    paths = {(dir / "saved.vdl").string()};
    Command(ID_FILE_NEW);
    EXPECT_TRUE(fs::exists(dir / "saved.vdl"));
    EXPECT_NE(doc.m_aChannels[0].m_strName, "ONE");
    EXPECT_EQ(shell->MainFrame()->GetTitle(), "Untitled - vandrel");

    doc.m_aChannels[0].m_strName = "TWO";
    doc.SetModifiedFlag();
    answers = {FileDialogs::Answer::No};
    Command(ID_FILE_NEW);
    EXPECT_NE(doc.m_aChannels[0].m_strName, "TWO");
    EXPECT_FALSE(doc.IsModified());
}

// The first run saves a model-27 file while the profile says model 0.
TEST_F(AppShellTest, CommandLineFileWinsOverProfileAndForeignFileIsRefused) {
    {
        auto profile = WxProfile::OpenUserProfile("zorvex-test");
        profile->WriteInt("Zorvex", "MODEL", 0);
    }
    ASSERT_TRUE(Start());
    Command(ID_MODEL_27);
    shell->Document().m_aChannels[3].m_strName = "FILE";
    paths = {(dir / "model27.vdl").string()};
    Command(ID_FILE_SAVE_AS);
    shell->MainFrame()->Close(true);
    wxYield();
    shell.reset();
    {
        auto profile = WxProfile::OpenUserProfile("zorvex-test");
        profile->WriteInt("Zorvex", "MODEL", 0);
    }

    ASSERT_TRUE(Start((dir / "model27.vdl").string()));
    EXPECT_EQ(shell->Document().m_nModel, 27u);
    EXPECT_EQ(shell->Document().m_aChannels[3].m_strName, "FILE");
    EXPECT_EQ(Pane(ID_INDICATOR_MODEL), "Model : TH - 80");
    EXPECT_EQ(shell->MainFrame()->GetTitle(), "model27.vdl - vandrel");

    // A file that does not start as a data file does: opening it only adds "Not data file." and
    // keeps the loaded document and its title.
    std::ofstream(dir / "foreign.vdl") << "PK\x03\x04 not ours";
    paths = {(dir / "foreign.vdl").string()};
    Command(ID_FILE_OPEN);
    ASSERT_FALSE(messages->Texts().empty());
    EXPECT_EQ(messages->Texts().back(), "Not data file.");
    EXPECT_EQ(shell->Document().m_aChannels[3].m_strName, "FILE");
    EXPECT_EQ(shell->MainFrame()->GetTitle(), "model27.vdl - vandrel");
}

// A start with a file that does not load (far larger than any data file,
// missing, damaged) shows the message and goes on with a new document, as a
// start without a file.
TEST_F(AppShellTest, AStartWithAFileThatDoesNotLoadGoesOnWithANewDocument) {
    const fs::path huge = dir / "huge.vdl";
    std::ofstream{huge};
    // 300u << 20 is 314,572,800 bytes, well over the 1 MB limit the expected message names.
    fs::resize_file(huge, 300u << 20);  // sparse: no disk space needed
    const fs::path missing = dir / "missing.vdl";
    const fs::path cut = dir / "cut.vdl";
    // Six bytes in all, and the expected message places the unexpected end at byte 6.
    std::ofstream(cut) << '\x05' << "NORVA";
    const struct {
        fs::path file;
        std::string message;
    } cases[] = {
        {huge,
         "Not data file. The file \"huge.vdl\" is larger than a data file can be (over 1\xA0" "MB) and was not loaded."},
        {missing, "Cannot open \"" + missing.string() + "\": No such file or directory."},
        {cut,
         "The data file \"cut.vdl\" is damaged or incomplete and was not loaded (unexpected end of file at "
         "byte 6)."},
    };
    // Built as model 27, the model a start with an empty profile uses, so that its stored bytes
    // are what the fallback document must store.
    CZorvexDoc fresh;
    fresh.m_nModel = 27;
    fresh.UpdateModel();
    fresh.ApplyModel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        // Each case closes and destroys the previous shell, so Start gives a new recorder and
        // exactly one message is expected.
        if (shell && shell->MainFrame()) shell->MainFrame()->Close(true);
        wxYield();
        shell.reset();
        ASSERT_TRUE(Start(c.file.string()));
        EXPECT_EQ(messages->Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(shell->MainFrame()->GetTitle(), "Untitled - vandrel");
        CZorvexDoc& doc = shell->Document();
        EXPECT_EQ(doc.GetPathName(), "");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(Pane(ID_INDICATOR_MODEL), "Model : TH - 80");
        EXPECT_EQ(StoreDataFile(doc), StoreDataFile(fresh));
        // A file that failed to load is not added to the recent list.
        EXPECT_TRUE(shell->Recent().Files().empty());
    }
}

// The recent files hold absolute paths: a file named relative to the folder
// the program started in opens from the recent list of a later start in
// another folder.
TEST_F(AppShellTest, ACommandLineFileOpensFromTheRecentListOfALaterStartElsewhere) {
    fs::create_directories(dir / "files");
    fs::create_directories(dir / "other");
    const fs::path old = fs::current_path();
    // canonical resolves the temp folder, so the expected recent entry is the same absolute path
    // the shell records.
    const std::string full = (fs::canonical(dir) / "files" / "full.vdl").string();
    ASSERT_TRUE(Start());
    shell->Document().m_aChannels[3].m_strName = "FULL";
    paths = {full};
    Command(ID_FILE_SAVE_AS);
    shell->MainFrame()->Close(true);
    wxYield();
    shell.reset();

    // The working folder changes only around Start and is restored before the ASSERT. A failed
    // ASSERT returns at once and would otherwise leave the process inside a folder TearDown
    // deletes.
    fs::current_path(dir);
    const bool started = Start("files/full.vdl");
    fs::current_path(old);
    ASSERT_TRUE(started);
    EXPECT_EQ(shell->Document().GetPathName(), full);
    // ShutDown runs before Close, so the recent list is stored while the shell is intact.
    shell->ShutDown();  // writes the recent files
    shell->MainFrame()->Close(true);
    wxYield();
    shell.reset();

    fs::current_path(dir / "other");
    const bool again = Start();
    // Menu work happens only if the start succeeded, because the ASSERT on `again` waits until the
    // working folder is restored.
    if (again) {
        wxMenuItem* entry = shell->MainFrame()->GetMenuBar()->FindItem(ID_FILE_MRU_FILE1);
        ASSERT_NE(entry, nullptr);
        // The label shows the absolute path, not "files/full.vdl" as typed on the command line.
        EXPECT_EQ(entry->GetItemLabel().utf8_string(), "&1 " + full);
        Command(ID_FILE_MRU_FILE1);
    }
    fs::current_path(old);
    ASSERT_TRUE(again);
    // gtest streams the message only when the expectation fails, so front() is read only when the
    // list holds something.
    EXPECT_TRUE(messages->Texts().empty()) << messages->Texts().front();
    EXPECT_EQ(shell->Document().m_aChannels[3].m_strName, "FULL");
    EXPECT_EQ(shell->MainFrame()->GetTitle(), "full.vdl - vandrel");
    EXPECT_EQ(shell->Recent().Files(), std::vector<std::string>{full});
}

// A file its owner made read-only is not replaced, by Save or by Save As
// (after GTK's own "Replace?"): the save says why and changes nothing.
TEST_F(AppShellTest, SaveRefusesAReadOnlyFileAndKeepsIt) {
    ASSERT_TRUE(Start());
    const std::string locked = (dir / "locked.vdl").string();
    const std::string other = (dir / "other.vdl").string();
    // Save As creates the file the document is then tied to, and the copy gives Save As a second
    // read-only target.
    paths = {locked};
    Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(fs::copy_file(locked, other));
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const std::string& path : {locked, other}) fs::permissions(path, readOnly);
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytesOf(locked);

    CZorvexDoc& doc = shell->Document();
    doc.m_aChannels[0].m_strName = "CHANGED";
    doc.SetModifiedFlag();
    // Save writes to the document's own path; Save As is pointed at the other file. Both must fail
    // the same way.
    for (const auto& [command, target] : {std::pair{ID_FILE_SAVE, locked}, std::pair{ID_FILE_SAVE_AS, other}}) {
        SCOPED_TRACE(target);
        paths = {target};
        // Exactly one new message per attempt, so a save that failed quietly or reported twice is
        // caught.
        const size_t shown = messages->Texts().size();
        Command(command);
        ASSERT_EQ(messages->Texts().size(), shown + 1);
        EXPECT_EQ(messages->Texts().back(),
                  "Cannot write \"" + target + "\": Permission denied. The data file was not saved.");
        EXPECT_EQ(bytesOf(target), before);
        EXPECT_EQ(fs::status(target).permissions(), readOnly);
        EXPECT_TRUE(doc.IsModified());
        // Even after the failed Save As the document stays tied to the locked file.
        EXPECT_EQ(doc.GetPathName(), locked);
        EXPECT_EQ(shell->MainFrame()->GetTitle(), "locked.vdl - vandrel");
    }
    // Only the two files remain, so no temporary or partial file was left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(AppShellTest, F2OpensTheProgramDialog) {
    ASSERT_TRUE(Start());
    wxString caption;
    // The handler runs while the dialog is modal; cancelling returns control to HandleAccelerator.
    shell->DialogHost().Expect([&](DialogDriver& driver, wxDialog& window) {
        caption = window.GetTitle();
        driver.Cancel();
    });
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModNone, kAccelF2));
    EXPECT_EQ(caption, "Program");
    EXPECT_FALSE(shell->Document().IsModified());
}

// Sequence numbers are set out of order before each run, and the same renumbered result is
// expected whether the dialog ends by Cancel or by Close.
TEST_F(AppShellTest, MenuOptionsOpensTheMenuListAndRenumbersHoweverItCloses) {
    ASSERT_TRUE(Start());
    CZorvexDoc& doc = shell->Document();
    // The unary plus turns both lambdas into plain function pointers, so they share one type in
    // the braced list.
    for (auto close : {+[](DialogDriver& d) { d.Cancel(); }, +[](DialogDriver& d) { d.Close(); }}) {
        doc.m_aMenuItems[0].m_strSequence = "40";
        doc.m_aMenuItems[5].m_strSequence = "0";
        wxString caption;
        shell->DialogHost().Expect([&](DialogDriver& driver, wxDialog& window) {
            caption = window.GetTitle();
            close(driver);
        });
        Command(ID_MENU_OPTIONS);
        EXPECT_EQ(caption, "Menu Options");
        EXPECT_EQ(doc.m_aMenuItems[5].m_strSequence, "1");
        EXPECT_EQ(doc.m_aMenuItems[1].m_strSequence, "2");
        EXPECT_EQ(doc.m_aMenuItems[0].m_strSequence, "32");
    }
}

// A fresh Expect is set for each command, because each call prepares only the next dialog.
TEST_F(AppShellTest, SelcallCommandsOpenTheirDialogs) {
    ASSERT_TRUE(Start());
    const struct {
        int id;
        const char* caption;
    } cases[] = {{ID_USER_TONE_TABLE, "User Tone Table"},
                 {ID_TWO_TONE_TIMING, "Two Tone Timing"},
                 {ID_VARIABLE_SELCALL_CODE, "Variable Selcall Code"},
                 {ID_STATUS_CALL_PREFIX, "Status Call Prefix"}};
    for (const auto& c : cases) {
        wxString caption;
        shell->DialogHost().Expect([&](DialogDriver& driver, wxDialog& window) {
            caption = window.GetTitle();
            driver.Ok();
        });
        Command(c.id);
        EXPECT_EQ(caption, c.caption);
    }
    EXPECT_FALSE(shell->Document().IsModified());  // nothing was changed
}

TEST_F(AppShellTest, PasteCopiesTheChannelAndMarksModified) {
    ASSERT_TRUE(Start());
    CZorvexDoc& doc = shell->Document();
    CGfxListCtrl& list = shell->View()->ChannelList();
    doc.m_aChannels[2].m_strName = "SOURCE";
    // Copy and Paste act on the selected row, so the selection is set before each.
    list.GetModel().SelectOnly(2);
    Command(ID_EDIT_COPY);
    list.GetModel().SelectOnly(7);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(doc.m_aChannels[7].m_strName, "SOURCE");
    EXPECT_TRUE(doc.IsModified());
    std::string text;
    // The third argument is row + 1, the channel number the list holds as item data; column 0
    // shows that number and column 1 the name.
    shell->View()->GetCellText(7, 1, 8, text);
    EXPECT_EQ(text, "SOURCE");
    shell->View()->GetCellText(7, 0, 8, text);
    EXPECT_EQ(text, "8");
}

TEST_F(AppShellTest, CtrlOrShiftClickSelectsOnlyTheClickedChannel) {
    ASSERT_TRUE(Start());
    CZorvexDoc& doc = shell->Document();
    CGfxListCtrl& list = shell->View()->ChannelList();
    shell->MainFrame()->Raise();
    // Real clicks land only on a window that is mapped and painted.
    ASSERT_TRUE(WaitPainted(*shell->MainFrame()));  // on screen: it takes clicks
    doc.m_aChannels[5].m_strName = "FIVE";
    wxUIActionSimulator mouse;
    // Real clicks on the Name cell of a row, with a modifier key held.
    auto click = [&](int row, int modifier) {
        wxRect cell;
        ASSERT_TRUE(list.GetCellRect(row, 1, cell));
        // Eight pixels into the Name cell, at half its height, so the click lands inside the cell
        // and not on a border.
        mouse.MouseMove(list.ClientToScreen(cell.GetPosition() + wxPoint(8, cell.height / 2)));
        // Lets the pointer move be processed before the button or key event follows.
        Settle();
        if (modifier) mouse.KeyDown(modifier);
        mouse.MouseClick();
        if (modifier) mouse.KeyUp(modifier);
        Settle();
    };
    auto selected = [&]() {
        std::vector<int> rows;
        // GetNextItem from -1 walks the selected rows in order until it returns -1.
        for (int r = list.GetNextItem(-1, LVIS_SELECTED); r >= 0; r = list.GetNextItem(r, LVIS_SELECTED)) {
            rows.push_back(r);
        }
        return rows;
    };
    click(2, 0);
    EXPECT_EQ(selected(), std::vector<int>{2});
    click(5, WXK_CONTROL);
    EXPECT_EQ(selected(), std::vector<int>{5});
    // Copies channel 5. The later modifier clicks must still leave one row selected, so Paste
    // writes only row 2 and row 9 keeps its name.
    Command(ID_EDIT_COPY);
    click(9, WXK_SHIFT);
    EXPECT_EQ(selected(), std::vector<int>{9});
    click(2, WXK_CONTROL);
    EXPECT_EQ(selected(), std::vector<int>{2});
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(doc.m_aChannels[2].m_strName, "FIVE");
    EXPECT_NE(doc.m_aChannels[9].m_strName, "FIVE");
}

TEST_F(AppShellTest, ClosingAModifiedDocumentAsksFirst) {
    ASSERT_TRUE(Start());
    shell->Document().SetModifiedFlag();
    answers = {FileDialogs::Answer::Cancel};
    // Close without force raises a close event that the Cancel answer vetoes.
    EXPECT_FALSE(shell->MainFrame()->Close());  // vetoed: the window stays
    ASSERT_NE(shell->MainFrame(), nullptr);
    EXPECT_TRUE(shell->MainFrame()->IsShown());

    answers = {FileDialogs::Answer::No};
    EXPECT_TRUE(shell->MainFrame()->Close());
    EXPECT_EQ(shell->MainFrame(), nullptr);
    // An empty queue shows that each Close asked exactly once.
    EXPECT_TRUE(answers.empty());
}

TEST_F(AppShellTest, CommandsWithoutAHandlerAreGreyed) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = shell->MainFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    // UpdateUI runs the update handlers, so enabled and checked states reflect the handlers and
    // the document and not only how the menu was built.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame);
    EXPECT_TRUE(bar->IsEnabled(ID_FILE_NEW));
    EXPECT_TRUE(bar->IsEnabled(ID_PROGRAMMING));
    EXPECT_TRUE(bar->IsEnabled(ID_MODEL_27));
    EXPECT_TRUE(bar->IsEnabled(ID_FILE_PRINT));
    EXPECT_TRUE(bar->IsEnabled(ID_RADIO_OPTIONS));
    EXPECT_FALSE(bar->IsEnabled(ID_FILE_MRU_FILE1));  // no recent files yet
    EXPECT_EQ(bar->IsChecked(ID_MODEL_27), shell->Document().m_nModel == 27);
    EXPECT_EQ(bar->IsChecked(ID_PORT_COM1), shell->Document().m_nComPort == 1);
    EXPECT_EQ(bar->IsChecked(ID_PORT_COM2), shell->Document().m_nComPort == 2);
}

TEST_F(AppShellTest, DeadKeysDoNothing) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = shell->MainFrame();
    // Taken by the accelerator table, so they never reach the grid.
    EXPECT_TRUE(frame->HandleAccelerator(kModShift, kAccelF6));
    // These keys return true, so the accelerator table takes them, yet the document stays
    // unmodified.
    EXPECT_TRUE(frame->HandleAccelerator(kModNone, kAccelF8));
    EXPECT_TRUE(frame->HandleAccelerator(kModCtrl, 'X'));
    EXPECT_TRUE(frame->HandleAccelerator(kModCtrl, 'Z'));
    EXPECT_FALSE(shell->Document().IsModified());
    // Ctrl+Q is not in the table, so it returns false and the key would go on to the focused
    // window.
    EXPECT_FALSE(frame->HandleAccelerator(kModCtrl, 'Q'));
}

TEST_F(AppShellTest, CtrlPPrintsTheFrequencyTableOfTheDocument) {
    ASSERT_TRUE(Start());
    CZorvexDoc& doc = shell->Document();
    for (auto& channel : doc.m_aChannels) channel.m_strRxFreq = "301.00000";
    std::vector<size_t> pages;
    wxString title;
    // The runner is replaced, so nothing reaches a printer; it only records the title and, for a
    // layout printout, the page count.
    shell->View()->SetPrintRunner([&](PagePrintout& printout) {
        title = printout.GetTitle();
        if (auto* layout = dynamic_cast<LayoutPrintout*>(&printout)) pages.push_back(layout->Layout().size());
    });
    EXPECT_TRUE(shell->MainFrame()->HandleAccelerator(kModCtrl, 'P'));
    EXPECT_EQ(title, "Pc programmer");
    // Five full pages hold 230 lines, so the remaining 25 make a sixth.
    EXPECT_EQ(pages, std::vector<size_t>{6});  // 255 lines, 46 a page
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(AppShellTest, SplashClosesOnItsTimer) {
    // A short delay, so the splash must close on its own while YieldUntil lets events run.
    CSplashWnd::SetCloseDelay(200);
    ASSERT_TRUE(Start("", true));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(YieldUntil([] { return CSplashWnd::Current() == nullptr; }));
}

TEST_F(AppShellTest, SplashSwallowsTheFirstKeyAndClick) {
    // A delay far longer than the test, so only the key or click can close the splash.
    CSplashWnd::SetCloseDelay(60000);
    ASSERT_TRUE(Start("", true));
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->GetClientSize(), wxSize(300, 227));
    // Waiting for a later animation frame means the splash is animating before it is captured.
    EXPECT_TRUE(YieldUntil([&] { return splash->Animation()->CurrentFrame() >= 2; }));
    EXPECT_GT(Capture(*splash, "splash"), 50u);

    // F2 closes the splash window and nothing else: the Program dialog stays shut.
    CMainFrame* frame = shell->MainFrame();
    ASSERT_TRUE(gui_test::FocusTopLevel(*frame));
    int programOpened = 0;
    shell->DialogHost().Expect([&](DialogDriver& driver, wxDialog&) {
        ++programOpened;
        driver.Cancel();
    });
    wxUIActionSimulator sim;
    sim.Char(WXK_F2);
    EXPECT_TRUE(YieldUntil([] { return CSplashWnd::Current() == nullptr; }));
    Settle();  // what the key did, done
    // The first F2 only closed the splash; the second opens the Program dialog, which proves the
    // key still works.
    EXPECT_EQ(programOpened, 0);
    sim.Char(WXK_F2);
    EXPECT_TRUE(YieldUntil([&] { return programOpened == 1; }));

    // A click on a grid row while the splash shows only closes the splash.
    CSplashWnd::ShowSplashScreen(frame);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    CGfxListCtrl& list = shell->View()->ChannelList();
    const int selected = list.GetFirstSelected();
    ASSERT_TRUE(WaitPainted(*CSplashWnd::Current()));
    sim.MouseMove(list.ClientToScreen(wxPoint(120, 90)));
    sim.MouseClick();
    EXPECT_TRUE(YieldUntil([] { return CSplashWnd::Current() == nullptr; }));
    Settle();  // what the click did, done
    EXPECT_EQ(list.GetFirstSelected(), selected);
    // Waiting past the double-click time keeps the next click from pairing with the one the splash
    // took.
    gui_test::WaitPastDoubleClickTime();  // a click of its own
    sim.MouseClick();
    EXPECT_TRUE(YieldUntil([&] { return list.GetFirstSelected() != selected; }));
}

TEST_F(AppShellTest, SplashOnlyWhenEnabledAndOnlyOnce) {
    ASSERT_TRUE(Start());
    // The command line left the splash off, so ShowSplashScreen does nothing until
    // EnableSplashScreen.
    EXPECT_EQ(CSplashWnd::Current(), nullptr);  // switched off by the command line
    CSplashWnd::ShowSplashScreen(shell->MainFrame());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::EnableSplashScreen(true);
    // Before any main window exists: it shows and closes without harm.
    CSplashWnd::ShowSplashScreen(nullptr);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    CSplashWnd::Current()->HideSplashScreen();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::ShowSplashScreen(shell->MainFrame());
    CSplashWnd* first = CSplashWnd::Current();
    CSplashWnd::ShowSplashScreen(shell->MainFrame());
    // A second show while one is up keeps the existing window.
    EXPECT_EQ(CSplashWnd::Current(), first);
    // Closing the main window takes the splash window with it.
    shell->MainFrame()->Close(true);
    wxYield();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // Splash enabling is static, so it is switched off again for the tests after this one.
    CSplashWnd::EnableSplashScreen(false);
}

TEST_F(AppShellTest, AboutBoxClosesOnAClickAndOnItsTimer) {
    ASSERT_TRUE(Start());
    bool closedByClick = false;
    size_t colours = 0;
    shell->DialogHost().Expect([&](DialogDriver& driver, wxDialog& window) {
        // Only the click may close it here: its timer is the second case's.
        driver.Dialog().KillTimer(CAboutDlg::kCloseTimer);
        // Painted, so on screen and able to take the click.
        colours = Capture(window, "about-box");
        wxUIActionSimulator sim;
        sim.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(20, 20));
        sim.MouseClick();
        // The box counts as closed once it is no longer modal.
        closedByClick = YieldUntil([&] { return !window.IsModal(); });
    });
    Command(ID_APP_ABOUT);
    EXPECT_TRUE(closedByClick);
    EXPECT_GT(colours, 50u);

    // Nothing but its timer closes this one.
    CAboutDlg about(150);
    shell->DialogHost().Expect(
        [&](DialogDriver&, wxDialog& window) { EXPECT_TRUE(YieldUntil([&] { return !window.IsModal(); })); });
    EXPECT_EQ(about.DoModal(), IDOK);
}

}  // namespace

// Toolbar images come from the strip; a command without one gets a blank.
TEST_F(AppShellTest, ToolbarImagesAreCutFromTheStrip) {
    const wxImage save = ToolbarImage(ID_FILE_SAVE).ConvertToImage();
    ASSERT_EQ(save.GetSize(), wxSize(16, 15));
    ASSERT_TRUE(save.HasMask());
    EXPECT_EQ(wxColour(save.GetRed(8, 3), save.GetGreen(8, 3), save.GetBlue(8, 3)), *wxWHITE) << "the label";
    EXPECT_TRUE(save.IsTransparent(0, 0));
    const wxImage blank = ToolbarImage(ID_FILE_SAVE_AS).ConvertToImage();
    ASSERT_EQ(blank.GetSize(), wxSize(16, 15));
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) ASSERT_TRUE(blank.IsTransparent(x, y)) << x << "," << y;
    }
}
