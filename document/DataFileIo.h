// Whole-file reads and safe replacement of a file, for the data file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorvex {

enum class FileRead {
    Read,      // `bytes` holds the whole file
    Failed,    // not opened, not a regular file or a read failed: `error` says why
    TooLarge,  // more than the limit: refused, nothing of it read
};

// Reads the whole file at `path` into `bytes` when it holds at most
// `sizeLimit` bytes. The size is taken from the opened file (fstat on its
// descriptor, so it is the file that is then read) before a byte is read: a
// larger file is refused at once, and so is one that grows past the limit
// while it is read. Only regular files are read; a named pipe or a device
// is refused without waiting for a writer. On anything but Read, `bytes` is
// left empty.
FileRead ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error, uint64_t sizeLimit);

// How the new contents wait for their rename over the target.
enum class TemporaryName {
    WhereSupported,  // a file without a name where the file system allows it
    Always,          // a file with a short hidden name in the same folder
};

// Writes `bytes` to `path` so that the file either keeps its old contents or
// holds all of the new ones: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over `path`. The
// temporary file has no name until it is complete (where the file system
// allows it), so a save cut short leaves nothing behind; where it gets one,
// the name is short and fits beside any legal file name. A symbolic link at
// `path` is followed, so the file it names is the one replaced. The new file
// gets the permissions of the file it replaces (a new file those of the
// user's umask). An existing file that this user may not write is refused
// ("Permission denied") and left as it is, even where the folder would let
// the rename replace it; for root, who may write anything, a file without
// its owner's write bit counts as such. On failure returns false, removes
// the temporary file, leaves any old file untouched and puts the reason into
// `error`. Each call also removes the temporary files in that folder that
// saves of processes which no longer exist left behind.
bool ReplaceFileContents(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                         TemporaryName temporary = TemporaryName::WhereSupported);

}  // namespace zorvex
