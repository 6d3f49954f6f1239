#include "document/DataFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zorvex {
namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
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

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a new file beside `target` that no one else has opened.
int CreateTemporaryBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = FolderOf(target) + "/." + NameOf(target) + ".tmp-" +
                             std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: some file systems refuse it on folders
    ::close(fd);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer. It does
    // not change reads from a regular file, the only kind read below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        error = Reason("Cannot open", path, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0) {
        error = Reason("Cannot read", path, errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = Reason("Cannot read", path, EISDIR);
        return false;
    }
    // A pipe or a device may never end (/dev/zero): only files are read.
    if (!S_ISREG(st.st_mode)) {
        error = "Cannot read \"" + path + "\": not a file";
        return false;
    }
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("Cannot read", path, errno);
            bytes.clear();
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return true;
}

bool ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes,
                         std::string& error) {
    const std::string target = ResolveTarget(path);
    std::string tempPath;
    FileDescriptor temp(CreateTemporaryBeside(target, tempPath));
    if (temp.Get() < 0) {
        error = Reason("Cannot create a file in the folder of", path, errno);
        return false;
    }
    auto fail = [&](const char* what) {
        error = Reason(what, path, errno);
        ::unlink(tempPath.c_str());
        return false;
    };
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(temp.Get(), old.st_mode & 07777) != 0)
        return fail("Cannot set the permissions for");
    if (!WriteAll(temp.Get(), bytes)) return fail("Cannot write");
    if (::fsync(temp.Get()) != 0) return fail("Cannot write");
    if (!temp.Close()) return fail("Cannot write");
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("Cannot replace");
    SyncFolder(FolderOf(target));
    return true;
}

}  // namespace zorvex
