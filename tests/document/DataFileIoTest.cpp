#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OpenedDocument.h"
#include "document/DataFile.h"
#include "document/DataFileIo.h"
#include "document/ZorvexDoc.h"
#include "platform/MessageSink.h"

using namespace zorvex;
using FileBytes = std::vector<uint8_t>;

namespace {

class DataFileIo : public testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp ? tmp : "/tmp") + "/datafile.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        ::chmod(m_dir.c_str(), 0755);
        for (const std::string& name : Names()) {
            const std::string path = m_dir + "/" + name;
            if (::unlink(path.c_str()) != 0) ::rmdir(path.c_str());
        }
        ::rmdir(m_dir.c_str());
    }

    std::string PathOf(const std::string& name) const { return m_dir + "/" + name; }

    // The entries of the folder, temporary files included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(m_dir.c_str())) {
            while (dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") names.push_back(name);
            }
            ::closedir(dir);
        }
        return names;
    }

    // Creates the empty file `name` (to be given a size without disk space
    // by truncate) and returns its path.
    std::string Sparse(const std::string& name) const {
        const std::string path = PathOf(name);
        std::ofstream{path};
        return path;
    }

    // The bytes this process has read from files so far, or -1 where the
    // system does not count them.
    static long long BytesReadSoFar() {
        std::ifstream io("/proc/self/io");
        std::string key;
        long long value = 0;
        while (io >> key >> value) {
            if (key == "rchar:") return value;
        }
        return -1;
    }

    static FileBytes Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return FileBytes(std::istreambuf_iterator<char>(in), {});
    }

    static void Write(const std::string& path, const FileBytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Saves 1 MiB to `path` in a child process that the file size limit
    // kills in the middle of the write. Returns the child's id and status.
    static std::pair<pid_t, int> SaveKilledMidway(const std::string& path, TemporaryName temporary) {
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit noCore{0, 0};
            const rlimit small{4096, 4096};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::string error;
            ReplaceFileContents(path, FileBytes(1 << 20, 0x55), error, temporary);
            ::_exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) return {-1, 0};
        return {child, status};
    }

    std::string m_dir;
};

}  // namespace

TEST_F(DataFileIo, SaveAndOpenSetPathAndTitleAndClearModified) {
    CZorvexDoc doc;
    doc.m_strPowerOnMessage = "SAVED";
    doc.SetModifiedFlag(true);
    RecordingMessageSink messages;
    const std::string path = PathOf("radio.vdl");
    ASSERT_TRUE(SaveDataFile(doc, path, messages));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Contents(path), StoreDataFile(doc));
    EXPECT_EQ(Names(), std::vector<std::string>{"radio.vdl"});  // no temporary file left
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "radio.vdl");
    EXPECT_FALSE(doc.IsModified());

    CZorvexDoc other;
    other.SetModifiedFlag(true);
    ASSERT_EQ(LoadDataFile(other, path, messages), DataFileLoad::Loaded);
    EXPECT_EQ(other.m_strPowerOnMessage, "SAVED");
    EXPECT_EQ(other.GetPathName(), path);
    EXPECT_EQ(other.GetTitle(), "radio.vdl");
    EXPECT_FALSE(other.IsModified());
}

TEST_F(DataFileIo, SavingOverAFileKeepsItsPermissions) {
    const std::string path = PathOf("radio.vdl");
    Write(path, {1, 2, 3});
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    CZorvexDoc doc;
    NullMessageSink messages;
    ASSERT_TRUE(SaveDataFile(doc, path, messages));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents(path), StoreDataFile(doc));
}

TEST_F(DataFileIo, SavingThroughALinkReplacesTheFileItNames) {
    const std::string path = PathOf("real.vdl");
    Write(path, {1, 2, 3});
    ASSERT_EQ(::symlink("real.vdl", PathOf("link.vdl").c_str()), 0);
    CZorvexDoc doc;
    NullMessageSink messages;
    ASSERT_TRUE(SaveDataFile(doc, PathOf("link.vdl"), messages));
    struct stat st {};
    ASSERT_EQ(::lstat(PathOf("link.vdl").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Contents(path), StoreDataFile(doc));
}

// A save that cannot complete reports it, keeps the old file and leaves the
// document's path, title and modified flag alone.
TEST_F(DataFileIo, FailedSaveKeepsTheOldFileAndTheDocument) {
    CZorvexDoc doc;
    doc.SetPathName("/elsewhere/old.vdl");
    doc.SetModifiedFlag(true);
    const std::string kept = PathOf("kept.vdl");
    Write(kept, {1, 2, 3});

    auto expectFailure = [&](const std::string& target) {
        RecordingMessageSink messages;
        EXPECT_FALSE(SaveDataFile(doc, target, messages));
        const auto texts = messages.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find("not saved"), std::string::npos) << texts[0];
        EXPECT_EQ(doc.GetPathName(), "/elsewhere/old.vdl");
        EXPECT_EQ(doc.GetTitle(), "old.vdl");
        EXPECT_TRUE(doc.IsModified());
    };
    // The target is a folder: the rename fails after the data was written.
    ASSERT_EQ(::mkdir(PathOf("folder.vdl").c_str(), 0755), 0);
    expectFailure(PathOf("folder.vdl"));
    // The folder does not exist.
    expectFailure(PathOf("missing/radio.vdl"));
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.vdl", "kept.vdl"}));

    // A read-only folder. Root may write there all the same, so as root the
    // save runs in a child process with the rights of an ordinary user.
    ASSERT_EQ(::chmod(m_dir.c_str(), 0555), 0);
    if (::geteuid() != 0) {
        expectFailure(kept);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            RecordingMessageSink messages;
            const bool saved = SaveDataFile(doc, kept, messages);
            ::_exit(saved ? 1 : messages.Texts().size() == 1 ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: no ordinary user, 3: no message";
    }
    EXPECT_EQ(Contents(kept), (FileBytes{1, 2, 3}));
    EXPECT_EQ(Names().size(), 2u);
}

// Replacing a file needs only the right to write its folder: a save still
// refuses a file that the user may not write, root included for a file
// without its owner's write bit, and leaves it and the document as they were.
TEST_F(DataFileIo, AFileTheUserMayNotWriteIsRefusedAndKept) {
    const FileBytes old{1, 2, 3};
    Write(PathOf("locked.vdl"), old);
    ASSERT_EQ(::chmod(PathOf("locked.vdl").c_str(), 0444), 0);
    ASSERT_EQ(::symlink("locked.vdl", PathOf("link.vdl").c_str()), 0);
    for (const char* name : {"locked.vdl", "link.vdl"}) {
        SCOPED_TRACE(name);
        CZorvexDoc doc;
        doc.SetPathName("/elsewhere/old.vdl");
        doc.SetModifiedFlag(true);
        RecordingMessageSink messages;
        EXPECT_FALSE(SaveDataFile(doc, PathOf(name), messages));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cannot write \"" + PathOf(name) +
                                                             "\": Permission denied. The data file was not saved."});
        EXPECT_EQ(doc.GetPathName(), "/elsewhere/old.vdl");
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_EQ(Contents(PathOf("locked.vdl")), old);
    struct stat st {};
    ASSERT_EQ(::stat(PathOf("locked.vdl").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(Names().size(), 2u);  // no temporary file left

    // An ordinary user in a folder open to all: the user's own read-only file
    // and another user's file are refused, the user's writable file saves.
    if (::geteuid() != 0) GTEST_SKIP() << "the ordinary user's cases need root to become that user";
    // The test's own folder may lie where that user cannot reach it.
    std::string shared = "/tmp/datafile-user.XXXXXX";
    ASSERT_NE(::mkdtemp(shared.data()), nullptr);
    const std::unique_ptr<const std::string, void (*)(const std::string*)> removeShared(
        &shared, [](const std::string* folder) { std::filesystem::remove_all(*folder); });
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    constexpr uid_t kUser = 65534;
    const std::string locked = shared + "/locked.vdl", root = shared + "/root.vdl", own = shared + "/own.vdl";
    for (const std::string& path : {locked, root, own}) Write(path, old);
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(root.c_str(), 0644), 0);
    ASSERT_EQ(::chown(locked.c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chown(own.c_str(), kUser, kUser), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(16);
        std::string error;
        int status = 0;
        if (ReplaceFileContents(locked, FileBytes{4}, error)) status |= 1;
        if (ReplaceFileContents(root, FileBytes{4}, error)) status |= 2;
        if (error != "Cannot write \"" + root + "\": Permission denied") status |= 4;
        if (!ReplaceFileContents(own, FileBytes{4}, error)) status |= 8;
        ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced its read-only file, 2: replaced root's file, 4: other reason, "
                                         "8: its own file did not save, 16: no ordinary user";
    EXPECT_EQ(Contents(locked), old);
    EXPECT_EQ(Contents(root), old);
    EXPECT_EQ(Contents(own), FileBytes{4});
}

// The temporary file's name never depends on the target's, so the longest
// legal name saves, both as a new file and over an old one, either way the
// temporary file is made.
TEST_F(DataFileIo, TheLongestLegalNameSavesAndLeavesNothingBehind) {
    const std::string name = std::string(251, 'n') + ".vdl";
    ASSERT_EQ(name.size(), 255u);
    const std::string path = PathOf(name);
    for (TemporaryName temporary : {TemporaryName::WhereSupported, TemporaryName::Always}) {
        for (const FileBytes& bytes : {FileBytes{1, 2, 3}, FileBytes{4, 5}}) {
            std::string error;
            ASSERT_TRUE(ReplaceFileContents(path, bytes, error, temporary)) << error;
            EXPECT_EQ(Contents(path), bytes);
            EXPECT_EQ(Names(), std::vector<std::string>{name});
        }
    }
    // A name one byte too long is refused by the system, and nothing is left.
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(PathOf(name + "x"), FileBytes{1}, error));
    EXPECT_NE(error.find("File name too long"), std::string::npos) << error;
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// A save killed while it writes (here by the file size limit, which ends
// the process in the middle of the write) leaves the old file and no
// temporary file where the file system can hold a file without a name.
TEST_F(DataFileIo, ASaveKilledMidwayLeavesTheOldFileAlone) {
    const int probe = ::open(m_dir.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
    if (probe < 0) GTEST_SKIP() << "no unnamed files on this file system";
    ::close(probe);
    const std::string path = PathOf("radio.vdl");
    Write(path, {1, 2, 3});
    const auto [child, status] = SaveKilledMidway(path, TemporaryName::WhereSupported);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Contents(path), (FileBytes{1, 2, 3}));
    EXPECT_EQ(Names(), std::vector<std::string>{"radio.vdl"});
}

// A save killed after its file got a name leaves ".zorvex-PID-N.tmp"
// behind; the next save into that folder removes such files of processes
// that are gone, and nothing else.
TEST_F(DataFileIo, ASaveRemovesTheTemporaryFilesOfProcessesThatAreGone) {
    // A real leftover: a save with a named temporary file killed while it
    // writes.
    const auto [child, status] = SaveKilledMidway(PathOf("radio.vdl"), TemporaryName::Always);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
    const std::string gone = std::to_string(child);
    const std::vector<std::string> leftover = Names();
    ASSERT_EQ(leftover.size(), 1u);
    ASSERT_EQ(leftover[0].rfind(".zorvex-" + gone + "-", 0), 0u) << leftover[0];

    // Names made up here carry counters far above the leftover's.
    const std::string self = std::to_string(::getpid());
    auto temporary = [](const std::string& pid, const std::string& n) { return ".zorvex-" + pid + "-" + n + ".tmp"; };

    const std::vector<std::string> removed = {temporary(gone, "100000"), temporary(gone, "100017")};
    std::vector<std::string> kept = {
        "radio.vdl",
        "victim.vdl",
        temporary(self, "5"),  // this process may still rename it
        temporary("1", "0"),   // a live process (of another user when not root)
        // Look-alikes, all of a process that is gone.
        temporary(gone, "0") + "~",
        temporary(gone, "0") + ".vdl",
        temporary(gone, "x"),
        temporary(gone, ""),
        temporary(gone, "-1"),
        temporary(gone, "01"),
        temporary("0" + gone, "0"),
        temporary("0", "0"),   // kill(0) would mean our own process group
        temporary("-1", "0"),  // kill(-1) would mean every process
        temporary("99999999999999999999", "0"),
        temporary(gone, "99999999999999999999"),
        ".zorvex-" + gone + ".tmp",
        ".zorvex-" + gone + "-0.TMP",
        "zorvex-" + gone + "-0.tmp",
        ".Zorvex-" + gone + "-0.tmp",
    };
    for (const std::string& name : removed) Write(PathOf(name), {9});
    for (const std::string& name : kept) Write(PathOf(name), {7});
    // Names of ours that are not regular files: a link (whose target must
    // survive), a dangling link and a folder.
    ASSERT_EQ(::symlink("victim.vdl", PathOf(temporary(gone, "100001")).c_str()), 0);
    ASSERT_EQ(::symlink("missing.vdl", PathOf(temporary(gone, "100002")).c_str()), 0);
    ASSERT_EQ(::mkdir(PathOf(temporary(gone, "100003")).c_str(), 0755), 0);
    kept.insert(kept.end(), {temporary(gone, "100001"), temporary(gone, "100002"), temporary(gone, "100003")});
    // Root may remove any user's file: one of another user stays.
    if (::geteuid() == 0) {
        const std::string foreign = temporary(gone, "100004");
        Write(PathOf(foreign), {7});
        ASSERT_EQ(::chown(PathOf(foreign).c_str(), 65534, 65534), 0);
        kept.push_back(foreign);
    }

    std::string error;
    ASSERT_TRUE(ReplaceFileContents(PathOf("radio.vdl"), FileBytes{1, 2}, error)) << error;
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names, kept);
    EXPECT_EQ(Contents(PathOf("victim.vdl")), FileBytes{7});
    EXPECT_EQ(Contents(PathOf("radio.vdl")), (FileBytes{1, 2}));
}

// A file that does not open, is not a data file or is damaged leaves the
// document, its path and title as they were, so a later Save cannot write
// over the foreign file.
TEST_F(DataFileIo, FailedOpenKeepsTheDocumentAndItsName) {
    CZorvexDoc source;
    const FileBytes good = StoreDataFile(source);
    Write(PathOf("foreign.txt"), {'h', 'e', 'l', 'l', 'o'});
    Write(PathOf("cut.vdl"), FileBytes(good.begin(), good.begin() + good.size() / 2));
    ASSERT_EQ(::mkfifo(PathOf("pipe.vdl").c_str(), 0600), 0);
    ASSERT_EQ(::truncate(Sparse("zeros.vdl").c_str(), kDataFileSizeLimit), 0);
    ASSERT_EQ(::truncate(Sparse("huge.vdl").c_str(), 300LL << 20), 0);  // picked by mistake
    const std::string tooLarge =
        "Not data file. The file \"huge.vdl\" is larger than a data file can be (over 1\xA0"
        "MB) "
        "and was not loaded.";
    const struct {
        std::string path;
        std::string message;  // start of the one message shown
        DataFileLoad outcome;
    } cases[] = {
        {PathOf("missing.vdl"), "Cannot open \"" + PathOf("missing.vdl") + "\"", DataFileLoad::Failed},
        {m_dir, "Cannot read", DataFileLoad::Failed},
        {PathOf("pipe.vdl"), "Cannot read", DataFileLoad::Failed},  // no writer: opening it must not wait
        {"/dev/zero", "Cannot read", DataFileLoad::Failed},         // would never end
        {PathOf("foreign.txt"), "Not data file.", DataFileLoad::NotDataFile},
        {PathOf("zeros.vdl"), "Not data file.", DataFileLoad::NotDataFile},  // as large as a data file may be
        {PathOf("huge.vdl"), tooLarge, DataFileLoad::NotDataFile},
        {PathOf("cut.vdl"), "The data file \"cut.vdl\" is damaged or incomplete", DataFileLoad::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CZorvexDoc doc;
        test::OpenAndChange(doc);
        RecordingMessageSink messages;
        EXPECT_EQ(LoadDataFile(doc, c.path, messages), c.outcome);
        const auto texts = messages.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rfind(c.message, 0), 0u) << texts[0];
        if (c.outcome == DataFileLoad::NotDataFile) {
            EXPECT_EQ(texts[0], c.message);
        }
        test::ExpectStillOpenAndChanged(doc);
    }
}

// The limit is the file's size, taken before a byte is read: a data file
// padded to exactly the limit is read and loads, one byte more and it is
// refused as not a data file without being read.
TEST_F(DataFileIo, AFileAtTheSizeLimitLoadsAndOneByteMoreIsRefusedUnread) {
    CZorvexDoc source;
    source.m_strPowerOnMessage = "PADDED";
    const FileBytes good = StoreDataFile(source);
    for (const char* name : {"limit.vdl", "over.vdl"}) Write(PathOf(name), good);
    ASSERT_EQ(::truncate(PathOf("limit.vdl").c_str(), kDataFileSizeLimit), 0);
    ASSERT_EQ(::truncate(PathOf("over.vdl").c_str(), kDataFileSizeLimit + 1), 0);
    const long long before = BytesReadSoFar();
    if (before < 0) GTEST_SKIP() << "the system does not count the bytes a process reads";

    CZorvexDoc doc;
    RecordingMessageSink messages;
    EXPECT_EQ(LoadDataFile(doc, PathOf("limit.vdl"), messages), DataFileLoad::Loaded);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(doc.m_strPowerOnMessage, "PADDED");
    const long long read = BytesReadSoFar() - before;
    EXPECT_GE(read, static_cast<long long>(kDataFileSizeLimit));

    doc.m_strPowerOnMessage = "MINE";
    doc.SetModifiedFlag(true);
    EXPECT_EQ(LoadDataFile(doc, PathOf("over.vdl"), messages), DataFileLoad::NotDataFile);
    EXPECT_LT(BytesReadSoFar() - before - read, 4096);  // nothing of the file, only /proc's counters
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Not data file. The file \"over.vdl\" is larger than a "
                                                         "data file can be (over 1\xA0"
                                                         "MB) and was not loaded."});
    EXPECT_EQ(doc.m_strPowerOnMessage, "MINE");
    EXPECT_EQ(doc.GetPathName(), PathOf("limit.vdl"));
    EXPECT_TRUE(doc.IsModified());
}
