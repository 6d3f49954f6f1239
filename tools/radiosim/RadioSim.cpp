/*
 * Plays the radio's side of the link one byte at a time. Receive feeds it PC bytes and LineQuiet
 * tells it how long the line has been silent; both append the radio's answer to `reply`. Wake-up
 * bytes followed by answerQuietMs of quiet bring the identity byte and then a seven-byte header. A
 * write then takes count, data and checksum blocks. A read sends blocks of up to 32 bytes and
 * waits for the PC's acknowledgement of each. Faults change answers only at the addresses they
 * name.
 */
#include "tools/radiosim/RadioSim.h"

#include <algorithm>

namespace zorvex {
namespace {

constexpr std::uint8_t kWakeUp = 0xAA;
constexpr std::uint8_t kLead = 0x05;
constexpr std::uint8_t kWrite = 0xCC;
constexpr std::uint8_t kRead = 0x33;
constexpr int kMaxBlock = 32;

}  // namespace

// A memory size other than 4096 or 8192 is taken from the identity: '<' or '>' gives 4096 and any
// other identity gives 8192. All 8192 bytes start as 0xFF.
RadioSim::RadioSim(RadioSimOptions options) : m_options(options) {
    m_memorySize = options.memorySize;
    if (m_memorySize != 4096 && m_memorySize != 8192) {
        m_memorySize = (options.identity == '<' || options.identity == '>') ? 4096 : 8192;
    }
    m_memory.fill(0xFF);
}

// Addresses outside the radio's size read as 0xFF, for example 5000 on a 4096-byte radio.
std::uint8_t RadioSim::MemoryAt(int address) const {
    return address >= 0 && address < m_memorySize ? m_memory[address] : 0xFF;
}

// Bytes are logged and counted before the dead-line check. With echoLimit 3, bytes one to three
// echo and the fourth onward do not; with 0, none do.
bool RadioSim::Receive(std::uint8_t byte, std::vector<std::uint8_t>& reply) {
    if (m_options.keepLog) m_received.push_back(byte);
    ++m_bytesReceived;
    if (LineDead()) return false;

    switch (m_state) {
    case State::Idle:
    case State::Silent: Idle(byte); break;
    case State::Header: TakeHeader(byte, reply); break;
    case State::WriteCount:
    case State::WriteData:
    case State::WriteChecksum: TakeWrite(byte, reply); break;
    // A wrong acknowledgement ends the read, and the byte may still begin a new wake-up.
    case State::ReadAck:
        if (byte == m_expectedAck) {
            m_address += m_blockCount;
            ++m_blocksRead;
            if (m_address >= m_end) {
                ++m_readsCompleted;
                m_state = State::Idle;
            } else {
                SendBlock(reply);
            }
        } else {
            ++m_badAcks;
            Idle(byte);
        }
        break;
    }
    return true;
}

bool RadioSim::LineDead() const {
    const int limit = m_options.faults.echoLimit;
    return limit >= 0 && m_bytesReceived > limit;
}

// Outside an exchange the radio only listens for the wake-up; any other byte
// is noise.
void RadioSim::Idle(std::uint8_t byte) {
    // Leaving an exchange forgets earlier wake-ups. Consecutive wake-ups accumulate, and any other
    // byte sets the count back to zero.
    if (m_state != State::Idle && m_state != State::Silent) m_wakeUps = 0;
    m_state = State::Idle;
    m_wakeUps = byte == kWakeUp ? m_wakeUps + 1 : 0;
}

// Silent and every exchange state wait resetQuietMs. An idle radio waits answerQuietMs only after
// at least one wake-up.
int RadioSim::QuietNeededMs() const {
    if (LineDead()) return -1;
    if (m_state == State::Idle) return m_wakeUps > 0 ? m_options.answerQuietMs : -1;
    return m_options.resetQuietMs;
}

void RadioSim::LineQuiet(int quietMs, std::vector<std::uint8_t>& reply) {
    const int needed = QuietNeededMs();
    if (needed < 0 || quietMs < needed) return;
    if (m_state == State::Idle) {
        m_wakeUps = 0;
        // Each quiet period uses up one unanswered wake-up, so with 2 the third burst is answered.
        if (m_options.faults.unansweredWakeUps > 0) {
            --m_options.faults.unansweredWakeUps;
            return;
        }
        reply.push_back(m_options.identity);
        m_frame.clear();
        m_state = State::Header;
        return;
    }
    m_state = State::Idle;
    m_wakeUps = 0;
}

void RadioSim::TakeHeader(std::uint8_t byte, std::vector<std::uint8_t>& reply) {
    // Until the lead byte arrives, a byte is treated as idle traffic, so it may count as a
    // wake-up.
    if (m_frame.empty() && byte != kLead) {
        Idle(byte);
        return;
    }
    m_frame.push_back(byte);
    if (m_frame.size() < 7) return;

    std::uint8_t sum = 0;
    for (int i = 1; i < 6; ++i) sum = static_cast<std::uint8_t>(sum + m_frame[i]);
    const std::uint8_t command = m_frame[1];
    const int start = (m_frame[2] << 8) | m_frame[3];
    const int end = (m_frame[4] << 8) | m_frame[5];
    // The checksum is the 8-bit sum of bytes one to five. For a read of 0x0000 to 0x0040, it is
    // 0x33 + 0x40 = 0x73 and the acknowledgement is 0x85. Either way the state goes back to Idle
    // first.
    const bool sound = sum == m_frame[6] && start < end && end <= kMaxMemory && (command == kWrite || command == kRead);
    m_frame.clear();
    m_state = State::Idle;
    // A header the radio does not understand goes unanswered.
    if (!sound) return;

    const RadioSimFaults& faults = m_options.faults;
    if (faults.noHeaderAck) return;
    if (faults.wrongHeaderAck) {
        reply.push_back(static_cast<std::uint8_t>(Ack(sum) + 1));
        return;
    }
    reply.push_back(Ack(sum));
    m_address = start;
    m_end = end;
    if (command == kWrite) {
        m_state = State::WriteCount;
    } else {
        SendBlock(reply);
    }
}

void RadioSim::TakeWrite(std::uint8_t byte, std::vector<std::uint8_t>& reply) {
    if (m_state == State::WriteCount) {
        // A count the radio cannot take ends the exchange; the byte may be
        // the start of a new wake-up.
        if (byte == 0 || byte > kMaxBlock || m_address + byte > m_end) {
            Idle(byte);
            return;
        }
        m_count = byte;
        m_frame.clear();
        m_state = State::WriteData;
        return;
    }
    if (m_state == State::WriteData) {
        m_frame.push_back(byte);
        // Exactly m_count data bytes are collected before the next byte is taken as the checksum.
        if (static_cast<int>(m_frame.size()) == m_count) m_state = State::WriteChecksum;
        return;
    }
    // The block checksum.
    std::uint8_t sum = 0;
    for (std::uint8_t data : m_frame) sum = static_cast<std::uint8_t>(sum + data);
    m_state = State::Idle;
    m_wakeUps = 0;
    if (sum != byte) return;  // a damaged block goes unacknowledged
    for (int i = 0; i < m_count; ++i) {
        // Bytes beyond the radio's size are dropped, yet the block is still acknowledged.
        if (m_address + i < m_memorySize) m_memory[m_address + i] = m_frame[i];
    }
    const RadioSimFaults& faults = m_options.faults;
    // Both faults match the block's start address and leave the state Idle, so the write goes no
    // further.
    if (faults.noBlockAckAt == m_address) return;
    if (faults.wrongBlockAckAt == m_address) {
        reply.push_back(static_cast<std::uint8_t>(Ack(sum) + 1));
        return;
    }
    reply.push_back(Ack(sum));
    ++m_blocksWritten;
    m_address += m_count;
    if (m_address >= m_end) {
        ++m_writesCompleted;
    } else {
        m_state = State::WriteCount;
    }
}

void RadioSim::SendBlock(std::vector<std::uint8_t>& reply) {
    const RadioSimFaults& faults = m_options.faults;
    // A block is at most 32 bytes and never passes the end: at address 0x20 with end 0x30 it is 16
    // bytes.
    const int count = std::min(kMaxBlock, m_end - m_address);
    const int first = m_address;
    const int last = m_address + count;  // exclusive
    // At the block's start nothing is sent. Inside the block, the count and the bytes before
    // silentAt have already gone out. A later PC byte is taken as in Idle.
    if (faults.silentAt == first) {
        m_state = State::Silent;
        return;
    }
    const bool pastEnd = faults.countPastEnd && last == m_end;
    reply.push_back(static_cast<std::uint8_t>(count + (pastEnd ? 1 : 0)));
    std::uint8_t sum = 0;
    for (int address = first; address < last; ++address) {
        if (address == faults.silentAt) {
            m_state = State::Silent;
            return;
        }
        const std::uint8_t data = MemoryAt(address);
        sum = static_cast<std::uint8_t>(sum + data);
        // A dropped byte still counts in the checksum, so the block arrives one byte short.
        if (address != faults.dropByteAt) reply.push_back(data);
    }
    const bool damaged = faults.badChecksumAt >= first && faults.badChecksumAt < last;
    reply.push_back(static_cast<std::uint8_t>(sum + (damaged ? 1 : 0)));
    m_blockCount = count;
    // The expected acknowledgement uses the true sum even when the checksum sent was damaged.
    m_expectedAck = Ack(sum);
    m_state = State::ReadAck;
}

}  // namespace zorvex
