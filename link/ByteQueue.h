// The receive ring queue between the port's watch thread and the link worker.
//
// One producer (the watch thread moves the write index) and one consumer (the
// worker moves the read index). Each side publishes its index only after the
// byte it covers has been stored or taken, so no lock is needed. One entry
// always stays free: the queue holds at most kCapacity - 1 bytes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

class CByteQueue {
public:
    static constexpr int kCapacity = 8192;

    CByteQueue() { Clear(); }

    // Both indexes to 0 and the buffer zeroed. Only while neither thread
    // uses the queue.
    void Clear();
    // The number of queued bytes.
    int GetSize() const;
    // False, storing nothing, when kCapacity - 1 bytes are queued.
    bool PutByte(std::uint8_t byte);
    // False when empty.
    bool GetByte(std::uint8_t* out);

private:
    std::array<std::uint8_t, kCapacity> m_buffer{};
    std::atomic<int> m_nWrite{0};
    std::atomic<int> m_nRead{0};
};
