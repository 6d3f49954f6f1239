/*
 * Tests DocumentFiles, which runs new, open, save, save as and start-up loading for a CZorvexDoc,
 * together with AbsolutePath and RecentFiles. ScriptedDialogs stands in for the user: each prompt
 * or file dialog pops the next queued answer or path, so a test must queue one before every call
 * that asks. The fixture gives each run a temporary folder named after the process id and sets
 * model 27 with ApplyModel. It wires the document, the dialogs, a RecordingMessageSink and a
 * RecentFiles over an in-memory profile into one DocumentFiles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "app/DocumentFiles.h"
#include "document/DataFile.h"
#include "document/ZorvexDoc.h"

using namespace zorvex;
namespace fs = std::filesystem;

namespace {

class ScriptedDialogs : public FileDialogs {
public:
    // Queued replies are consumed from the front. Calling front on an empty deque is undefined, so
    // every prompt or dialog a test triggers needs an entry.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> paths;
    // Counts save prompts so tests can tell whether one was shown.
    int prompts = 0;
    Answer AskSaveChanges(const std::string&) override {
        ++prompts;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> ChooseFileToOpen() override { return Next(); }
    std::optional<std::string> ChooseFileToSave(const std::string&) override { return Next(); }

private:
    // Shared by both file dialogs; a queued std::nullopt plays a cancelled dialog.
    std::optional<std::string> Next() {
        auto p = paths.front();
        paths.pop_front();
        return p;
    }
};

class DocumentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps concurrent test runs out of each other's folders.
        dir = fs::temp_directory_path() / ("docfiles-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Done before each test so that the resets checked below have model defaults to return to.
        doc.m_nModel = 27;
        doc.ApplyModel();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string PathOf(const char* name) const { return (dir / name).string(); }

    fs::path dir;
    CZorvexDoc doc;
    ScriptedDialogs dialogs;
    RecordingMessageSink messages;
    MemoryProfile profile;
    // Members are built in declaration order, so recent must follow profile, and files must follow
    // everything it is given.
    RecentFiles recent{&profile};
    DocumentFiles files{doc, dialogs, messages, &recent};
};

TEST_F(DocumentFilesTest, NewAsksToSaveAndCancelChangesNothing) {
    EXPECT_EQ(files.WindowTitle(), "Untitled - vandrel");
    doc.m_aChannels[0].m_strRxFreq = "310.00000";
    doc.SetModifiedFlag();

    // Answering Cancel makes OnFileNew return false with the data and the modified flag untouched;
    // answering No then discards the change.
    dialogs.answers = {FileDialogs::Answer::Cancel};
    EXPECT_FALSE(files.OnFileNew());
    EXPECT_EQ(doc.m_aChannels[0].m_strRxFreq, "310.00000");
    EXPECT_TRUE(doc.IsModified());

    dialogs.answers = {FileDialogs::Answer::No};
    EXPECT_TRUE(files.OnFileNew());
    EXPECT_NE(doc.m_aChannels[0].m_strRxFreq, "310.00000");  // reset to the model's defaults
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(dialogs.prompts, 2);
}

TEST_F(DocumentFilesTest, SaveAsThenOpenRoundTripsAndTracksRecentFiles) {
    doc.m_aChannels[4].m_strRxFreq = "320.12500";
    doc.SetModifiedFlag();
    dialogs.paths = {PathOf("radio")};  // the extension is added
    ASSERT_TRUE(files.OnFileSaveAs());
    EXPECT_TRUE(fs::exists(PathOf("radio.vdl")));
    EXPECT_EQ(files.WindowTitle(), "radio.vdl - vandrel");
    EXPECT_FALSE(doc.IsModified());

    // Changed without SetModifiedFlag, so Open sees an unmodified document and does not prompt.
    doc.m_aChannels[4].m_strRxFreq = "";
    dialogs.paths = {PathOf("radio.vdl")};
    ASSERT_TRUE(files.OnFileOpen());  // not modified: no prompt
    EXPECT_EQ(doc.m_aChannels[4].m_strRxFreq, "320.12500");
    EXPECT_EQ(dialogs.prompts, 0);
    ASSERT_EQ(recent.Files().size(), 1u);
    EXPECT_EQ(recent.Files()[0], PathOf("radio.vdl"));
}

TEST_F(DocumentFilesTest, ForeignFileIsRefusedAndNothingChanges) {
    dialogs.paths = {PathOf("first.vdl")};
    ASSERT_TRUE(files.OnFileSaveAs());
    doc.m_aChannels[0].m_strName = "KEEP";
    const std::string foreign = PathOf("foreign.vdl");
    std::ofstream(foreign) << "this is not a data file";

    dialogs.paths = {foreign};
    EXPECT_FALSE(files.OnFileOpen());
    EXPECT_EQ(messages.Texts().back(), "Not data file.");
    EXPECT_EQ(doc.m_aChannels[0].m_strName, "KEEP");
    // A refused open keeps the previous path and title as well as the data.
    EXPECT_EQ(doc.GetPathName(), PathOf("first.vdl"));
    EXPECT_EQ(files.WindowTitle(), "first.vdl - vandrel");
}

// A file named on the command line that does not load (missing, unreadable,
// not a data file, larger than any data file, damaged) shows its message and
// leaves a new document with the model's defaults, as a start without a
// file: the start goes on.
TEST_F(DocumentFilesTest, AStartFileThatDoesNotLoadLeavesANewDocument) {
    std::ofstream(PathOf("foreign.vdl")) << "this is not a data file";
    // An empty file grown to one byte past kDataFileSizeLimit.
    std::ofstream{PathOf("huge.vdl")};
    fs::resize_file(PathOf("huge.vdl"), kDataFileSizeLimit + 1);
    // Six bytes, so reading runs out at byte 6, as the expected message states.
    std::ofstream(PathOf("cut.vdl")) << '\x05' << "NORVA";
    // Has a data file's name but is a folder.
    fs::create_directories(PathOf("folder.vdl"));
    const struct {
        const char* name;
        std::string message;
    } cases[] = {
        {"missing.vdl", "Cannot open \"" + PathOf("missing.vdl") + "\": No such file or directory."},
        {"folder.vdl", "Cannot read \"" + PathOf("folder.vdl") + "\": Is a directory."},
        {"foreign.vdl", "Not data file."},
        {"huge.vdl",
         "Not data file. The file \"huge.vdl\" is larger than a data file can be (over 1\xA0" "MB) and was not loaded."},
        {"cut.vdl",
         "The data file \"cut.vdl\" is damaged or incomplete and was not loaded (unexpected end of "
         "file at byte 6)."},
    };
    // Each case marks the document modified and uses a fresh sink and DocumentFiles. That way the
    // single message, the reset to defaults and the cleared flag all come from that one start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_aChannels[0].m_strRxFreq = "310.00000";
        doc.SetModifiedFlag();
        RecordingMessageSink shown;
        DocumentFiles start{doc, dialogs, shown, &recent};
        start.OpenStartFile(PathOf(c.name));
        EXPECT_EQ(shown.Texts(), std::vector<std::string>{c.message});
        EXPECT_NE(doc.m_aChannels[0].m_strRxFreq, "310.00000");  // reset to the model's defaults
        EXPECT_EQ(doc.GetPathName(), "");
        EXPECT_EQ(start.WindowTitle(), "Untitled - vandrel");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(recent.Files().empty());
    }
}

TEST_F(DocumentFilesTest, CancelledOpenKeepsDataUntitled) {
    dialogs.paths = {PathOf("kept.vdl")};
    ASSERT_TRUE(files.OnFileSaveAs());
    doc.m_aChannels[0].m_strName = "DATA";
    // After a cancelled open, the test expects the data to be kept but the title to go back to
    // Untitled.
    dialogs.paths = {std::nullopt};
    EXPECT_FALSE(files.OnFileOpen());
    EXPECT_EQ(doc.m_aChannels[0].m_strName, "DATA");
    EXPECT_EQ(files.WindowTitle(), "Untitled - vandrel");
}

// Changes the working folder for the life of the object.
class WorkingFolder {
public:
    // The old folder is saved before switching so the destructor can return to it; copying is
    // deleted so only one object restores it.
    explicit WorkingFolder(const fs::path& folder) : m_old(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(m_old); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path m_old;
};

// Every road that gives the document a path or adds to the recent files
// takes the absolute path, so the file is found again from any folder.
TEST_F(DocumentFilesTest, OpenAndSaveKeepTheAbsolutePath) {
    fs::create_directories(dir / "files");
    fs::create_directories(dir / "elsewhere");
    const std::string full = (fs::canonical(dir) / "files" / "full.vdl").string();
    // Each road assigns its path with the comma operator and then runs the call. The paths carry
    // ./, // or no extension, yet all must end up as full.
    const std::vector<std::pair<const char*, std::function<bool()>>> roads = {
        {"Save As", [&] { return dialogs.paths = {"files/./full"}, files.OnFileSaveAs(); }},
        {"Open", [&] { return dialogs.paths = {"files//full.vdl"}, files.OnFileOpen(); }},
        {"command line", [&] { return files.OpenDocumentFile("files/full.vdl"); }},
    };
    {
        WorkingFolder inDir(dir);
        for (const auto& [road, run] : roads) {
            SCOPED_TRACE(road);
            // Cleared before each road so that the path and the recent entry must come from that
            // road alone.
            doc.SetPathName("");
            recent.Remove(full);
            ASSERT_TRUE(run());
            EXPECT_EQ(doc.GetPathName(), full);
            EXPECT_EQ(recent.Files(), std::vector<std::string>{full});
        }
    }
    // From another folder the recent entry opens and Save writes that file.
    WorkingFolder elsewhere(dir / "elsewhere");
    ASSERT_TRUE(files.OpenDocumentFile(recent.Files()[0]));
    doc.m_aChannels[0].m_strName = "AGAIN";
    doc.SetModifiedFlag();
    ASSERT_TRUE(files.OnFileSave());
    EXPECT_EQ(recent.Files(), std::vector<std::string>{full});
    EXPECT_TRUE(messages.Texts().empty());
    // An empty folder shows that Save wrote back to full rather than to a relative name here.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    doc.m_aChannels[0].m_strName = "";
    ASSERT_TRUE(files.OpenDocumentFile(full));
    EXPECT_EQ(doc.m_aChannels[0].m_strName, "AGAIN");
}

// A path as the user gave it, made absolute without resolving links: ".."
// goes with the part before it only where that part is a real folder.
TEST(AbsolutePath, NamesTheSameFileFromAnyFolder) {
    // Made canonical so the expected strings carry no link in their prefix; only ln is a link.
    const fs::path top = fs::canonical(fs::temp_directory_path()) / ("abspath-" + std::to_string(::getpid()));
    fs::create_directories(top / "a" / "b");
    // ln points at a/b through a relative target, so ln/.. is a, not top.
    fs::create_directory_symlink("a/b", top / "ln");
    WorkingFolder inTop(top);
    const std::string t = top.string();
    const struct {
        std::string given, absolute;
    } cases[] = {
        {"x.vdl", t + "/x.vdl"},
        {"./a//x.vdl", t + "/a/x.vdl"},
        {"a/b/../x.vdl", t + "/a/x.vdl"},
        {"../" + top.filename().string() + "/x.vdl", t + "/x.vdl"},
        {t + "/a/./b/../../x.vdl", t + "/x.vdl"},
        {"ln/x.vdl", t + "/ln/x.vdl"},              // the link stays
        {"ln/../x.vdl", t + "/ln/../x.vdl"},        // that is a/x.vdl, not x.vdl
        {"ln/../../x.vdl", t + "/ln/../../x.vdl"},  // and this x.vdl
        {"missing/../x.vdl", t + "/missing/../x.vdl"},
        {"/../x.vdl", "/x.vdl"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AbsolutePath(c.given), c.absolute) << c.given;
    // Leaves top before removing it, so the working folder never names a deleted folder.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(top);
}

TEST(RecentFiles, KeepsFourNewestFirstInTheProfile) {
    MemoryProfile profile;
    {
        RecentFiles recent(&profile);
        for (const char* path : {"/a.vdl", "/b.vdl", "/c.vdl", "/d.vdl", "/e.vdl", "/c.vdl"}) recent.Add(path);
        // The first five adds keep the four newest, e, d, c and b, and drop a; adding c again
        // moves it to the front without a duplicate.
        EXPECT_EQ(recent.Files(), (std::vector<std::string>{"/c.vdl", "/e.vdl", "/d.vdl", "/b.vdl"}));
        recent.Save();
    }
    // A fresh list over the same profile reads back what Save wrote.
    RecentFiles again(&profile);
    EXPECT_EQ(again.Files(), (std::vector<std::string>{"/c.vdl", "/e.vdl", "/d.vdl", "/b.vdl"}));
}

}  // namespace
