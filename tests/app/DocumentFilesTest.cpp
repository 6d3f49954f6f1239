#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/DocumentFiles.h"
#include "document/ZorvexDoc.h"

using namespace zorvex;
namespace fs = std::filesystem;

namespace {

class ScriptedDialogs : public FileDialogs {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> paths;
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
    std::optional<std::string> Next() {
        auto p = paths.front();
        paths.pop_front();
        return p;
    }
};

class DocumentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("docfiles-" + std::to_string(::getpid()));
        fs::create_directories(dir);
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
    RecentFiles recent{&profile};
    DocumentFiles files{doc, dialogs, messages, &recent};
};

TEST_F(DocumentFilesTest, NewAsksToSaveAndCancelChangesNothing) {
    EXPECT_EQ(files.WindowTitle(), "Untitled - vandrel");
    doc.m_aChannels[0].m_strRxFreq = "310.00000";
    doc.SetModifiedFlag();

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
    EXPECT_EQ(doc.GetPathName(), PathOf("first.vdl"));
    EXPECT_EQ(files.WindowTitle(), "first.vdl - vandrel");
}

TEST_F(DocumentFilesTest, CancelledOpenKeepsDataUntitled) {
    dialogs.paths = {PathOf("kept.vdl")};
    ASSERT_TRUE(files.OnFileSaveAs());
    doc.m_aChannels[0].m_strName = "DATA";
    dialogs.paths = {std::nullopt};
    EXPECT_FALSE(files.OnFileOpen());
    EXPECT_EQ(doc.m_aChannels[0].m_strName, "DATA");
    EXPECT_EQ(files.WindowTitle(), "Untitled - vandrel");
}

TEST(RecentFiles, KeepsFourNewestFirstInTheProfile) {
    MemoryProfile profile;
    {
        RecentFiles recent(&profile);
        for (const char* path : {"/a.vdl", "/b.vdl", "/c.vdl", "/d.vdl", "/e.vdl", "/c.vdl"}) recent.Add(path);
        EXPECT_EQ(recent.Files(), (std::vector<std::string>{"/c.vdl", "/e.vdl", "/d.vdl", "/b.vdl"}));
        recent.Save();
    }
    RecentFiles again(&profile);
    EXPECT_EQ(again.Files(), (std::vector<std::string>{"/c.vdl", "/e.vdl", "/d.vdl", "/b.vdl"}));
}

}  // namespace
