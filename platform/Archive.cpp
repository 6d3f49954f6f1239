/*
 * Encodes and decodes the archive's values byte by byte. The writer appends little-endian bytes to
 * a growing vector. The reader walks a span with a position and stops for good at the first
 * truncation or bad prefix, recording where that happened.
 */
#include "platform/Archive.h"

#include <bit>
#include <cstring>

namespace zorvex {

void ArchiveWriter::Put(uint64_t value, int size) {
    // Lowest byte first: the value 0x01020304 with size 4 is stored as 04 03 02 01.
    for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ArchiveWriter::WriteInt(int32_t value) { Put(static_cast<uint32_t>(value), 4); }

void ArchiveWriter::WriteUInt(uint32_t value) { Put(value, 4); }

// bit_cast keeps the exact IEEE bit pattern of the double.
void ArchiveWriter::WriteDouble(double value) { Put(std::bit_cast<uint64_t>(value), 8); }

void ArchiveWriter::WriteString(const std::string& text) {
    const size_t length = text.size();
    // Length 10 is stored as 0A, and length 300 as FF 2C 01. Length 70000 is stored as FF FF FF 70
    // 11 01 00. The 16-bit form never holds 0xFFFE or 0xFFFF.
    if (length < 0xFF) {
        Put(length, 1);
    } else if (length < 0xFFFE) {
        Put(0xFF, 1);
        Put(length, 2);
    } else {
        Put(0xFF, 1);
        Put(0xFFFF, 2);
        Put(static_cast<uint32_t>(length), 4);
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

bool ArchiveReader::Fail(const std::string& why) {
    if (!m_failed) {
        m_failed = true;
        // Only the first failure is kept, with the position where it happened, such as "unexpected
        // end of file at byte 12".
        m_error = why + " at byte " + std::to_string(m_pos);
    }
    return false;
}

bool ArchiveReader::Get(uint64_t& value, int size) {
    if (m_failed) return false;
    // A short read consumes nothing and leaves the value untouched.
    if (Remaining() < static_cast<size_t>(size)) return Fail("unexpected end of file");
    value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(m_bytes[m_pos + i]) << (8 * i);
    m_pos += size;
    return true;
}

bool ArchiveReader::ReadInt(int32_t& value) {
    uint64_t raw = 0;
    if (!Get(raw, 4)) return false;
    // The sign comes from the bits: raw 0xFFFFFFFF becomes -1.
    value = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
}

bool ArchiveReader::ReadUInt(uint32_t& value) {
    uint64_t raw = 0;
    if (!Get(raw, 4)) return false;
    value = static_cast<uint32_t>(raw);
    return true;
}

bool ArchiveReader::ReadDouble(double& value) {
    uint64_t raw = 0;
    if (!Get(raw, 8)) return false;
    value = std::bit_cast<double>(raw);
    return true;
}

bool ArchiveReader::ReadString(std::string& text) {
    uint64_t length = 0;
    if (!Get(length, 1)) return false;
    if (length == 0xFF) {
        if (!Get(length, 2)) return false;
        // The reader rejects a 16-bit length of 0xFFFE.
        if (length == 0xFFFE) return Fail("unsupported text encoding");
        // 0xFFFF means a 32-bit length follows; any other 16-bit value is the length itself.
        if (length == 0xFFFF && !Get(length, 4)) return false;
    }
    // A bad prefix cannot read past the buffer; on failure `text` stays unchanged.
    if (length > Remaining()) return Fail("text longer than the rest of the file");
    text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
    m_pos += length;
    return true;
}

}  // namespace zorvex
