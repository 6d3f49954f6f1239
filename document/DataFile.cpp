/*
 * Reads, checks and writes the data file by walking the shared layout table block by block and row
 * by row, so counting, parsing, storing and applying all visit fields in the same order. Parsing
 * fills a DataFileContents with one value list per kind, and a version check on each block decides
 * whether its values come from the archive or from each field's fallback. Applying first checks
 * the list sizes against the counts the version calls for, then moves the values into the document
 * and runs the model update. The load functions wrap these steps with file reading, out-of-memory
 * handling and the message each outcome needs, and saving writes the newest version through a file
 * replacement.
 */
#include "document/DataFile.h"

#include <cmath>
#include <new>
#include <utility>

#include "document/DataFileIo.h"
#include "document/DataFileLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex {
namespace {

// Reads one item of the given kind and appends it to that kind's list; a failed read still
// appends, and the caller detects the failure through in.Failed() after each block.
void ReadInto(ArchiveReader& in, DataFileItemType type, DataFileContents& contents) {
    switch (type) {
    case DataFileItemType::Int: {
        int32_t value = 0;
        in.ReadInt(value);
        // An Int keeps its 32-bit pattern in the shared numbers list, e.g. -1 is held as
        // 0xFFFFFFFF and cast back in ApplyDataFile.
        contents.numbers.push_back(static_cast<uint32_t>(value));
        break;
    }
    case DataFileItemType::UInt: {
        uint32_t value = 0;
        in.ReadUInt(value);
        contents.numbers.push_back(value);
        break;
    }
    case DataFileItemType::Double: {
        double value = 0.0;
        in.ReadDouble(value);
        contents.doubles.push_back(value);
        break;
    }
    case DataFileItemType::Text:
        contents.texts.emplace_back();
        in.ReadString(contents.texts.back());
        break;
    }
}

// Appends a block's fallback for a field the file does not hold; a monostate matches no branch and
// adds nothing, which keeps kept members out of the lists, in step with TakesValue.
void PushValue(const DataFileValue& value, DataFileContents& contents) {
    if (const auto* i = std::get_if<int32_t>(&value)) contents.numbers.push_back(static_cast<uint32_t>(*i));
    else if (const auto* u = std::get_if<uint32_t>(&value)) contents.numbers.push_back(*u);
    else if (const auto* d = std::get_if<double>(&value)) contents.doubles.push_back(*d);
    else if (const auto* t = std::get_if<std::string>(&value)) contents.texts.push_back(*t);
}

// The layout's declared type must match the member's real type, because the cast is not checked.
void WriteField(ArchiveWriter& out, DataFileItemType type, const void* member) {
    switch (type) {
    case DataFileItemType::Int: out.WriteInt(*static_cast<const int32_t*>(member)); break;
    case DataFileItemType::UInt: out.WriteUInt(*static_cast<const uint32_t*>(member)); break;
    case DataFileItemType::Double: out.WriteDouble(*static_cast<const double*>(member)); break;
    case DataFileItemType::Text: out.WriteString(*static_cast<const std::string*>(member)); break;
    }
}

// Whether a field takes a value from a file of this version: from the file,
// or the value its block gives when missing; kept members take none.
bool TakesValue(const DataFileField& field, bool inFile) {
    // E.g. a field in a block missing from an older file, with a monostate fallback, takes nothing
    // and keeps its document value.
    return inFile || !std::holds_alternative<std::monostate>(field.whenNotRead);
}

// The number of values of each kind that a file of `version` gives.
struct ValueCounts {
    size_t numbers = 0, doubles = 0, texts = 0;
    bool operator==(const ValueCounts&) const = default;
};

// Sums the rows of every value-taking field, per kind; e.g. a 16-row block with two Int fields and
// one Text field adds 32 numbers and 16 texts. The sums serve both to reserve space before parsing
// and to check contents before applying.
ValueCounts CountValues(double version) {
    ValueCounts counts;
    for (const DataFileBlock& block : DataFileLayout()) {
        const bool inFile = block.ReadFrom(version);
        for (const DataFileField& field : block.fields) {
            if (!TakesValue(field, inFile)) continue;
            size_t& count = field.type == DataFileItemType::Double ? counts.doubles
                            : field.type == DataFileItemType::Text ? counts.texts
                                                                   : counts.numbers;
            count += static_cast<size_t>(block.rows);
        }
    }
    return counts;
}

// The contents stay empty; only the status and the reason are set.
DataFileParseResult Damaged(std::string why) {
    DataFileParseResult result;
    result.status = DataFileStatus::Damaged;
    result.error = std::move(why);
    return result;
}

// "<noun> "<name>"", or the noun alone for a file without a name.
std::string Named(const char* noun, const std::string& fileName) {
    // E.g. Named("The file", "a.vdl") gives The file "a.vdl", and an empty name gives The file
    // alone.
    return fileName.empty() ? std::string(noun) : std::string(noun) + " \"" + fileName + "\"";
}

std::string DamagedMessage(const std::string& fileName, const std::string& why) {
    return Named("The data file", fileName) + " is damaged or incomplete and was not loaded (" + why + ").";
}

std::string TooLargeMessage(const std::string& fileName) {
    return std::string(kNotDataFileMessage) + " " + Named("The file", fileName) +
           // A no-break space (Windows-1252 0xA0) keeps the size on one line.
           FormatText(" is larger than a data file can be (over %d\xA0MB) and was not loaded.",
                      static_cast<int>(kDataFileSizeLimit / (1024 * 1024)));
}

std::string NoMemoryMessage(const std::string& fileName) {
    return Named("The data file", fileName) + " was not loaded (not enough memory to read it).";
}

// Only '/' separates: "dir/radio.vdl" gives "radio.vdl", and a path with no slash is returned
// whole.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes a parsed file into `doc`, with the messages its status calls for.
DataFileLoad LoadParsed(CZorvexDoc& doc, DataFileParseResult parsed, MessageSink& messages,
                        const std::string& fileName) {
    // Only an Ok parse reaches ApplyDataFile, so after the other two statuses the document is
    // untouched.
    switch (parsed.status) {
    case DataFileStatus::NotDataFile:
        messages.Show(kNotDataFileMessage, MessageKind::Warning);
        return DataFileLoad::NotDataFile;
    case DataFileStatus::Damaged:
        messages.Show(DamagedMessage(fileName, parsed.error), MessageKind::Error);
        return DataFileLoad::Failed;
    case DataFileStatus::Ok: break;
    }
    // Shown only for a file that loads: a damaged old file gets the damage
    // message alone.
    if (parsed.contents.version < kDataFileVersion)
        messages.Show(LowVersionMessage(parsed.contents.version), MessageKind::Warning);
    // A count mismatch inside ApplyDataFile ends as Failed with no message of its own.
    return ApplyDataFile(std::move(parsed.contents), doc) ? DataFileLoad::Loaded : DataFileLoad::Failed;
}

}  // namespace

// The signature is checked first so that a foreign file is reported as not a data file rather than
// as damaged; any later failure becomes Damaged with the reader's error text.
DataFileParseResult ParseDataFile(ArchiveReader& in) {
    std::string signature;
    if (!in.ReadString(signature) || signature != kDataFileSignature) {
        DataFileParseResult result;
        result.status = DataFileStatus::NotDataFile;
        return result;
    }
    double version = 0.0;
    if (!in.ReadDouble(version)) return Damaged(in.Error());
    // Every comparison with a NaN is false, which would load the base block
    // alone and show no version message: refuse it (and infinities) as the
    // damage they are.
    if (!std::isfinite(version)) return Damaged("the format version is not a valid number");

    DataFileParseResult result;
    DataFileContents& contents = result.contents;
    contents.version = version;
    // Reserving the expected totals first means the pushes below do not reallocate the lists while
    // reading.
    const ValueCounts expected = CountValues(version);
    contents.numbers.reserve(expected.numbers);
    contents.doubles.reserve(expected.doubles);
    contents.texts.reserve(expected.texts);
    for (const DataFileBlock& block : DataFileLayout()) {
        const bool inFile = block.ReadFrom(version);
        // Rows are the outer loop and fields the inner one, so a table's values are interleaved
        // row by row; StoreDataFile and ApplyDataFile use the same order.
        for (int row = 0; row < block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                // A block the file does not hold is filled from the fallbacks, so the lists end up
                // with exactly the counts CountValues gives for this version.
                if (inFile) ReadInto(in, field.type, contents);
                else PushValue(field.whenNotRead, contents);
            }
        }
        // Failure is checked once per block; items read after a failure inside the block are
        // dropped along with the whole result.
        if (in.Failed()) return Damaged(in.Error());
    }
    result.status = DataFileStatus::Ok;
    return result;
}

DataFileParseResult ParseDataFile(std::span<const uint8_t> bytes) {
    ArchiveReader in(bytes);
    return ParseDataFile(in);
}

std::string LowVersionMessage(double version) {
    // E.g. version 1.0 is shown with two decimals, as 1.00.
    return FormatText("The Data File low verstion %1.2f, Data change", version);
}

// Always writes kDataFileVersion and every block, including those older versions lacked, so
// rereading the file takes every value from it.
void StoreDataFile(const CZorvexDoc& doc, ArchiveWriter& out) {
    out.WriteString(kDataFileSignature);
    out.WriteDouble(kDataFileVersion);
    for (const DataFileBlock& block : DataFileLayout()) {
        // Rows start at firstRow, the document's own index, whereas the parse counts from 0
        // because it needs only the number of rows.
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) WriteField(out, field.type, field.constAddress(doc, row));
        }
    }
}

std::vector<uint8_t> StoreDataFile(const CZorvexDoc& doc) {
    ArchiveWriter out;
    StoreDataFile(doc, out);
    return out.Bytes();
}

// Contents are taken by value so their texts can be moved into the document.
bool ApplyDataFile(DataFileContents contents, CZorvexDoc& doc) {
    const ValueCounts held{contents.numbers.size(), contents.doubles.size(), contents.texts.size()};
    // The size check keeps every index below in range; the finite check repeats the parse's
    // refusal for contents built elsewhere. The comparison is negated because only == is defined.
    if (!std::isfinite(contents.version) || !(held == CountValues(contents.version))) return false;

    size_t number = 0, real = 0, text = 0;
    for (const DataFileBlock& block : DataFileLayout()) {
        const bool inFile = block.ReadFrom(contents.version);
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                // Skipping kept members here matches their absence from the lists, which keeps the
                // three cursors aligned with CountValues.
                if (!TakesValue(field, inFile)) continue;
                void* member = field.address(doc, row);
                switch (field.type) {
                case DataFileItemType::Int:
                    *static_cast<int32_t*>(member) = static_cast<int32_t>(contents.numbers[number++]);
                    break;
                case DataFileItemType::UInt: *static_cast<uint32_t*>(member) = contents.numbers[number++]; break;
                case DataFileItemType::Double: *static_cast<double*>(member) = contents.doubles[real++]; break;
                case DataFileItemType::Text:
                    *static_cast<std::string*>(member) = std::move(contents.texts[text++]);
                    break;
                }
            }
        }
    }
    // The model update takes the band limits from the model table and sets
    // the radio function to 0, so the stored values of those do not last.
    doc.UpdateModel();
    doc.SetTuneBands();
    return true;
}

bool LoadDataFileBytes(CZorvexDoc& doc, std::span<const uint8_t> bytes, MessageSink& messages,
                       const std::string& fileName) {
    DataFileParseResult parsed;
    // Only the parse is guarded: an allocation failure there leaves the document untouched and is
    // reported as a memory error.
    try {
        parsed = ParseDataFile(bytes);
    } catch (const std::bad_alloc&) {
        messages.Show(NoMemoryMessage(fileName), MessageKind::Error);
        return false;
    }
    // NotDataFile and Failed both come out as false.
    return LoadParsed(doc, std::move(parsed), messages, fileName) == DataFileLoad::Loaded;
}

DataFileLoad LoadDataFile(CZorvexDoc& doc, const std::string& path, MessageSink& messages) {
    // Computed before the read so that every message below can name the file.
    const std::string fileName = FileNameOf(path);
    // Whatever allocation the read or the parse cannot get refuses the file;
    // the document has not been touched yet.
    FileRead read = FileRead::Failed;
    std::string error;
    DataFileParseResult parsed;
    try {
        std::vector<uint8_t> bytes;
        read = ReadWholeFile(path, bytes, error, kDataFileSizeLimit);
        // The parse runs only after a complete read; on TooLarge or Failed, `parsed` stays default
        // and the switch returns before it is used.
        if (read == FileRead::Read) parsed = ParseDataFile(bytes);
    } catch (const std::bad_alloc&) {
        messages.Show(NoMemoryMessage(fileName), MessageKind::Error);
        return DataFileLoad::Failed;
    }
    switch (read) {
    // No data file can be this size, so it gets the not-a-data-file warning instead of an error.
    case FileRead::TooLarge:
        messages.Show(TooLargeMessage(fileName), MessageKind::Warning);
        return DataFileLoad::NotDataFile;
    // The reader's error text has no final period, so one is added here.
    case FileRead::Failed: messages.Show(error + ".", MessageKind::Error); return DataFileLoad::Failed;
    case FileRead::Read: break;
    }
    const DataFileLoad loaded = LoadParsed(doc, std::move(parsed), messages, fileName);
    if (loaded != DataFileLoad::Loaded) return loaded;
    // Path and modified flag change only after a successful apply, so a failed load leaves them as
    // they were.
    doc.SetPathName(path);
    doc.SetModifiedFlag(false);
    return DataFileLoad::Loaded;
}

bool SaveDataFile(CZorvexDoc& doc, const std::string& path, MessageSink& messages) {
    // The whole file is built in memory before anything on disk is touched.
    const std::vector<uint8_t> bytes = StoreDataFile(doc);
    std::string error;
    // On failure the document keeps its path and its modified flag.
    if (!ReplaceFileContents(path, bytes, error)) {
        messages.Show(error + ". The data file was not saved.", MessageKind::Error);
        return false;
    }
    doc.SetPathName(path);
    doc.SetModifiedFlag(false);
    return true;
}

}  // namespace zorvex
