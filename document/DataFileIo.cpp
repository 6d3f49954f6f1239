#include "document/DataFileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/SystemErrorText.h"

namespace zorvex {
namespace {

// "<what> "<path>": <reason>", the reason in the C library's English
// wording whatever the user's locale, as every text of the program.
std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + SystemErrorText(error);
}

// Closes a descriptor when it goes out of scope unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now and reports whether the close succeeded (it may report a
    // delayed write error).
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file a save really replaces: the target of a symbolic link, else the
// path itself.
std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return path;
    return resolved;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Temporary files are named ".zorvex-PID-N.tmp": the saving process and a
// counter within it.
constexpr std::string_view kTemporaryPrefix = ".zorvex-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// A short name for the temporary file in `folder`: it never depends on the
// target's name, so it fits whatever name the target has.
std::string TemporaryPathIn(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/" + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           std::string(kTemporarySuffix);
}

// Reads a number written by std::to_string from the front of `text`: digits
// only, no leading zero, no overflow. Returns false otherwise.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& value) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const size_t digits = static_cast<size_t>(stop - text.data());
    if (error != std::errc() || (text.front() == '0' && digits > 1)) return false;
    text.remove_prefix(digits);
    return true;
}

// The process that made the temporary file `name`, or 0 when `name` is not
// exactly one of our temporary names.
pid_t TemporaryFileOwner(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return 0;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    pid_t pid = 0;
    unsigned counter = 0;
    if (!TakeNumber(name, pid) || pid <= 0 || !name.starts_with('-')) return 0;
    name.remove_prefix(1);
    if (!TakeNumber(name, counter) || !name.empty()) return 0;
    return pid;
}

// Removes the temporary files that saves killed just before their rename
// left in `folder`. Only our own regular files are touched, and only those
// whose process no longer exists: a live process (this one included) may
// still be about to rename its file. Best effort; failures are ignored.
void RemoveLeftoverTemporaries(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = TemporaryFileOwner(entry->d_name);
        if (pid == 0 || pid == ::getpid()) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // Only "no such process" proves it gone; EPERM means it lives.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(fd, entry->d_name, 0);  // removes the name, never follows it
    }
    ::closedir(dir);  // closes fd too
}

// Creates a new named file in `folder` that no one else has opened.
int CreateNamedIn(const std::string& folder, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryPathIn(folder);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Creates a file in `folder` that has no name yet, so a crash before it is
// named leaves nothing behind. -1 where the file system does not allow it.
int CreateUnnamedIn(const std::string& folder) {
#ifdef O_TMPFILE
    return ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
#else
    (void)folder;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file `fd` a short unique name in `folder`.
bool NameUnnamed(int fd, const std::string& folder, std::string& tempPath) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryPathIn(folder);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        // Without /proc, linking by descriptor needs a privilege.
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, tempPath.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) break;
    }
    tempPath.clear();
    return false;
}

// Gives the new file the old file's permissions, writes `bytes` and flushes
// them to disk. On failure `what` says which step failed (errno is set).
bool FillFile(int fd, const struct stat* old, std::span<const uint8_t> bytes, const char*& what) {
    what = "Cannot set the permissions for";
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0) return false;
    what = "Cannot write";
    return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// Whether the permissions of the existing file `target` forbid this user to
// write it. Replacing a file only needs the right to write its folder, so
// without this a save would replace a file its owner made read-only. Root
// may write any file, so for root (and for the owner) the owner's write bit
// decides; anyone else gets the system's own verdict for writing the file.
bool WritingIsForbidden(const std::string& target, const struct stat& st) {
    const uid_t user = ::geteuid();
    if (user == 0 || user == st.st_uid) return (st.st_mode & S_IWUSR) == 0;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: some file systems refuse it on folders
    ::close(fd);
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error, uint64_t sizeLimit) {
    bytes.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer. It does
    // not change reads from a regular file, the only kind read below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        error = Reason("Cannot open", path, errno);
        return FileRead::Failed;
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0) {
        error = Reason("Cannot read", path, errno);
        return FileRead::Failed;
    }
    if (S_ISDIR(st.st_mode)) {
        error = Reason("Cannot read", path, EISDIR);
        return FileRead::Failed;
    }
    // A pipe or a device may never end (/dev/zero): only files are read.
    if (!S_ISREG(st.st_mode)) {
        error = "Cannot read \"" + path + "\": not a file";
        return FileRead::Failed;
    }
    // Judged by the size alone: a file picked by mistake may be larger than
    // the memory there is, and reading it would take seconds for nothing.
    if (static_cast<uint64_t>(st.st_size) > sizeLimit) return FileRead::TooLarge;
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    for (;;) {
        // One byte beyond the limit tells a file that grew while it was read.
        const uint64_t room = sizeLimit - bytes.size();
        const size_t want = room < sizeof chunk ? static_cast<size_t>(room) + 1 : sizeof chunk;
        const ssize_t n = ::read(file.Get(), chunk, want);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("Cannot read", path, errno);
            bytes.clear();
            return FileRead::Failed;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (bytes.size() > sizeLimit) {
            bytes.clear();
            return FileRead::TooLarge;
        }
    }
    return FileRead::Read;
}

bool ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                         TemporaryName temporary) {
    const std::string target = ResolveTarget(path);
    const std::string folder = FolderOf(target);
    struct stat oldStat {};
    const struct stat* old = ::stat(target.c_str(), &oldStat) == 0 ? &oldStat : nullptr;
    if (old && WritingIsForbidden(target, *old)) {
        error = Reason("Cannot write", path, EACCES);
        return false;
    }
    RemoveLeftoverTemporaries(folder);
    std::string tempPath;
    const char* what = "Cannot write";
    auto fail = [&](const char* reason) {
        error = Reason(reason, path, errno);
        if (!tempPath.empty()) ::unlink(tempPath.c_str());
        return false;
    };

    // The new contents are complete on disk before they get a name; a file
    // system without unnamed files gets a named one from the start.
    FileDescriptor temp(temporary == TemporaryName::WhereSupported ? CreateUnnamedIn(folder) : -1);
    if (temp.Get() >= 0) {
        if (!FillFile(temp.Get(), old, bytes, what)) return fail(what);
        if (!NameUnnamed(temp.Get(), folder, tempPath)) temp.Close();
    }
    if (tempPath.empty()) {
        FileDescriptor named(CreateNamedIn(folder, tempPath));
        if (named.Get() < 0) {
            tempPath.clear();
            return fail("Cannot create a file in the folder of");
        }
        if (!FillFile(named.Get(), old, bytes, what)) return fail(what);
        if (!named.Close()) return fail("Cannot write");
    } else if (!temp.Close()) {
        return fail("Cannot write");
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("Cannot replace");
    SyncFolder(folder);
    return true;
}

}  // namespace zorvex
