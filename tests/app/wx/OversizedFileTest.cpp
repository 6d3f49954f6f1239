// Opening a file far larger than any data file in the running program: it is
// refused at once with a message that names it, and the open document stays
// as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunningShell.h"
#include "app/DocumentFiles.h"
#include "app/wx/AppShell.h"
#include "app/wx/MainFrame.h"
#include "document/DataFile.h"
#include "document/ZorvexDoc.h"
#include "resources/Commands.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
namespace fs = std::filesystem;

namespace {

class OversizedFile : public gui_test::RunningShellTest {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("oversized-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        RunningShellTest::SetUp();
    }
    void TearDown() override {
        RunningShellTest::TearDown();
        fs::remove_all(m_dir);
    }

    // A sparse file of `size` bytes: no disk space needed.
    std::string SparseFile(const char* name, uintmax_t size) const {
        const fs::path path = m_dir / name;
        std::ofstream{path};
        fs::resize_file(path, size);
        return path.string();
    }
    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

public:
    // The roads to a file: the open dialog answers with `path`, or `path`
    // is the first recent file.
    void OpenWithCtrlO(const std::string& path) {
        dialogs->fileToOpen = path;
        gui_test::PressKey('O', wxMOD_CONTROL);
    }
    void OpenFromTheRecentList(const std::string& path) {
        shell->Recent().Add(path);
        shell->RefreshFrame();
        wxCommandEvent recent(wxEVT_MENU, ID_FILE_MRU_FILE1);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(recent);
    }

protected:
    fs::path m_dir;
};

}  // namespace

// File > Open (Ctrl+O) and the recent list: the message, and the modified
// document keeps its values, path, title and modified flag.
TEST_F(OversizedFile, OpeningItShowsTheMessageAndKeepsTheModifiedDocument) {
    const std::string saved = PathOf("radio.vdl");
    Doc().m_aChannels[3].m_strName = "SAVED";
    ASSERT_EQ(SaveDataFile(Doc(), saved, *messages), true);
    ASSERT_TRUE(shell->Files().OpenDocumentFile(saved));
    shell->RefreshFrame();
    const std::string huge = SparseFile("huge.vdl", 300u << 20);
    const std::string refused =
        "Not data file. The file \"huge.vdl\" is larger than a data file can be (over 1\xA0" "MB) and was not loaded.";
    const struct {
        const char* road;
        void (OversizedFile::*open)(const std::string& path);
    } roads[] = {
        {"File > Open", &OversizedFile::OpenWithCtrlO},
        {"recent list", &OversizedFile::OpenFromTheRecentList},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        Doc().m_aChannels[3].m_strName = "EDITED";
        Doc().SetModifiedFlag(true);
        const size_t shown = messages->Texts().size();
        (this->*r.open)(huge);
        ASSERT_TRUE(gui_test::YieldUntil([&] { return messages->Texts().size() > shown; }));
        EXPECT_EQ(messages->Texts().back(), refused);
        EXPECT_EQ(messages->Texts().size(), shown + 1);
        EXPECT_FALSE(dialogs->fileToOpen);
        ASSERT_NE(shell->MainFrame(), nullptr);
        EXPECT_TRUE(shell->MainFrame()->IsShown());
        EXPECT_EQ(Doc().m_aChannels[3].m_strName, "EDITED");
        EXPECT_EQ(Doc().GetPathName(), saved);
        EXPECT_EQ(Doc().GetTitle(), "radio.vdl");
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(shell->MainFrame()->GetTitle(), "radio.vdl - vandrel");
        EXPECT_EQ(shell->Recent().Files(), std::vector<std::string>{saved});
    }

    // The program goes on: the next open works.
    dialogs->fileToOpen = saved;
    gui_test::PressKey('O', wxMOD_CONTROL);
    EXPECT_TRUE(gui_test::YieldUntil([&] { return Doc().m_aChannels[3].m_strName == "SAVED"; }));
    EXPECT_FALSE(Doc().IsModified());
}
