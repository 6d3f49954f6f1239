/*
 * Keeps a lock-free ring of bytes for one producer and one consumer. Each side fills or empties a
 * slot, then release-stores its own index, and each acquire-loads the other side's index.
 */
#include "link/ByteQueue.h"

namespace {

// Advances an index and wraps to the start: Next(8191) is 0.
constexpr int Next(int index) { return (index + 1) % CByteQueue::kCapacity; }

}  // namespace

void CByteQueue::Clear() {
    m_buffer.fill(0);
    m_nWrite.store(0, std::memory_order_release);
    m_nRead.store(0, std::memory_order_release);
}

int CByteQueue::GetSize() const {
    const int write = m_nWrite.load(std::memory_order_acquire);
    const int read = m_nRead.load(std::memory_order_acquire);
    // Adding kCapacity keeps the difference non-negative: write 2 and read 8190 give 4.
    return (write - read + kCapacity) % kCapacity;
}

bool CByteQueue::PutByte(std::uint8_t byte) {
    const int write = m_nWrite.load(std::memory_order_relaxed);
    if (Next(write) == m_nRead.load(std::memory_order_acquire)) return false;
    m_buffer[write] = byte;
    m_nWrite.store(Next(write), std::memory_order_release);
    return true;
}

bool CByteQueue::GetByte(std::uint8_t* out) {
    const int read = m_nRead.load(std::memory_order_relaxed);
    if (read == m_nWrite.load(std::memory_order_acquire)) return false;
    *out = m_buffer[read];
    m_nRead.store(Next(read), std::memory_order_release);
    return true;
}
