// The data file (.vdl): the configuration of one radio in the program's own
// binary archive.
//
// The file is the signature "NORVA", the format version as a double and the
// document's values in one fixed order. Blocks that later versions added come
// last and are read only from files of that version or newer; older files
// give the members of a missing block fixed values, or leave them as they
// were ("kept"). The program always writes the newest version, 1.5.
//
// Loading is all or nothing: the whole file is parsed into a DataFileContents
// first, and the document changes only when every item was read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/Archive.h"
#include "platform/MessageSink.h"

class CZorvexDoc;

namespace zorvex {

inline constexpr const char* kDataFileSignature = "NORVA";
inline constexpr double kDataFileVersion = 1.5;

// The largest file a load reads; a larger one is refused as not a data file
// without being read. A data file of version 1.5 with every text empty is
// 12,664 bytes (the header, 2,366 numbers of 4 bytes, 2 doubles and 3,170
// one-byte length prefixes); older versions hold fewer items. The texts the
// program writes are a few characters each (an edit box takes at most 10, a
// radio read gives at most 16), so its own files stay below 64 KB, and a new
// document's is 18,711 bytes. The one text that older versions let the user
// type without a limit, the channel prefix, could hold the 32,767 characters
// a Windows edit box takes by default, which still leaves any file of any
// version below 100 KB. 1 MiB is more than ten times that, and it still
// takes a file whose 3,170 texts are all 254 characters long, the longest a
// one-byte prefix holds (817,844 bytes).
inline constexpr uint64_t kDataFileSizeLimit = 1024 * 1024;

// The messages a load shows.
inline constexpr const char* kNotDataFileMessage = "Not data file.";
inline constexpr const char* kLowVersionFormat = "The Data File low verstion %1.2f, Data change";

// One value of the file: int and BOOL items are int32_t, UINT items
// uint32_t. std::monostate stands for "none", e.g. for a member that keeps
// its value when its block is not in the file.
using DataFileValue = std::variant<std::monostate, int32_t, uint32_t, double, std::string>;

// A parsed file: its version and the values of its items in file order,
// one list per kind of value (every table row counted). int, BOOL and UINT
// items go to `numbers` as their 32-bit pattern. A block that the file does
// not hold contributes the values it gives; members it keeps contribute
// nothing.
struct DataFileContents {
    double version = 0.0;
    std::vector<uint32_t> numbers;
    std::vector<double> doubles;
    std::vector<std::string> texts;
};

enum class DataFileStatus {
    Ok,
    NotDataFile,  // the signature is missing or wrong
    Damaged,      // cut short or malformed after the signature
};

struct DataFileParseResult {
    DataFileStatus status = DataFileStatus::Damaged;
    std::string error;  // for Damaged: what went wrong and where
    DataFileContents contents;
};

// Parses a whole file. Needs no document.
DataFileParseResult ParseDataFile(ArchiveReader& in);
DataFileParseResult ParseDataFile(std::span<const uint8_t> bytes);

// The message shown for a file older than the current version, e.g.
// "The Data File low verstion 1.00, Data change".
std::string LowVersionMessage(double version);

// Writes the signature, version 1.5 and every item of `doc`.
void StoreDataFile(const CZorvexDoc& doc, ArchiveWriter& out);
std::vector<uint8_t> StoreDataFile(const CZorvexDoc& doc);

// Puts parsed values into `doc` (kept members untouched), then runs the
// model update (the document's half and the frame's hook, if any) and sets
// the tune bands of the loaded model. Changes neither path, title nor the
// modified flag. Returns false and changes nothing when `contents` does not
// hold exactly the values its version calls for. The texts are moved into
// the document, so writing the values allocates nothing and cannot fail
// halfway.
bool ApplyDataFile(DataFileContents contents, CZorvexDoc& doc);

// Loads the bytes of a data file into `doc`: shows "Not data file." for a
// wrong signature, the low-version message for an older file and an error
// for a damaged one, or for one that there is not enough memory to parse.
// On any failure `doc` is unchanged and no model update runs. Changes
// neither path, title nor the modified flag.
bool LoadDataFileBytes(CZorvexDoc& doc, std::span<const uint8_t> bytes, MessageSink& messages,
                       const std::string& fileName);

// How a load from a file ended.
enum class DataFileLoad {
    Loaded,
    NotDataFile,  // a wrong signature, or larger than any data file
    Failed,       // not read (missing, unreadable, not enough memory) or damaged
};

// File Open: reads `path` and loads it as above; on success the document
// takes `path` as its path and title and is no longer modified. A file
// larger than kDataFileSizeLimit is refused unread, with "Not data file."
// and its name. On failure the document, its path and title are exactly as
// before.
DataFileLoad LoadDataFile(CZorvexDoc& doc, const std::string& path, MessageSink& messages);

// File Save / Save As: writes `doc` to `path` through a temporary file that
// replaces the old one only when it was written completely. On success the
// document takes `path` as its path and title and is no longer modified; on
// failure an error is shown, the old file is intact and the document is
// unchanged.
bool SaveDataFile(CZorvexDoc& doc, const std::string& path, MessageSink& messages);

}  // namespace zorvex
