// The data file's binary archive: little-endian numbers and length-prefixed
// 8-bit text, with no padding and no headers of its own.
//
// Text length prefix: one byte for lengths below 255; otherwise 0xFF and a
// 16-bit length below 0xFFFE; otherwise 0xFF, 0xFFFF and a 32-bit length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorvex {

class ArchiveWriter {
public:
    void WriteInt(int32_t value);
    void WriteUInt(uint32_t value);
    // A BOOL is stored as the 32-bit value it holds, so a stored 2 survives.
    void WriteBool(int32_t value) { WriteInt(value); }
    void WriteDouble(double value);
    void WriteString(const std::string& text);  // always the shortest prefix

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    void Put(uint64_t value, int size);
    std::vector<uint8_t> m_bytes;
};

// Reads values from a byte buffer. Every Read returns false on truncated or
// malformed input; the failure is sticky (Failed() stays true and later
// reads fail too), so a caller may read a whole block and check once.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool ReadInt(int32_t& value);
    bool ReadUInt(uint32_t& value);
    bool ReadBool(int32_t& value) { return ReadInt(value); }
    bool ReadDouble(double& value);
    bool ReadString(std::string& text);

    bool Failed() const { return m_failed; }
    // What went wrong first, for the error message ("" while nothing failed).
    const std::string& Error() const { return m_error; }
    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_bytes.size() - m_pos; }
    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    bool Get(uint64_t& value, int size);
    bool Fail(const std::string& why);

    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    bool m_failed = false;
    std::string m_error;
};

}  // namespace zorvex
