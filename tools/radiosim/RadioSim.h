// A simulated radio: the radio's side of the programming link, written from
// the protocol and independent of the program's own link code, so that the
// two check each other.
//
// RadioSim is the state machine alone: it is fed the bytes the PC sends and
// told when the line has been quiet, and it answers with the bytes the radio
// puts on the line. RadioSimServer (RadioSimServer.h) runs it on a
// pseudo-terminal.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zorvex {

// Faults the simulated radio injects on request. Addresses are image
// addresses; -1 switches a fault off.
struct RadioSimFaults {
    int echoLimit = -1;         // the line dies after N bytes from the PC: no echo, no answer (0: dead)
    int unansweredWakeUps = 0;  // wake-ups left unanswered before the radio answers
    bool noHeaderAck = false;
    bool wrongHeaderAck = false;
    int noBlockAckAt = -1;      // Write: no acknowledgement for the block starting here
    int wrongBlockAckAt = -1;   // Write: a wrong acknowledgement for the block starting here
    int silentAt = -1;          // Read: the radio stops sending at this address
    int dropByteAt = -1;        // Read: this data byte is left out of its block
    int badChecksumAt = -1;     // Read: the block holding this address gets a wrong checksum
    bool countPastEnd = false;  // Read: the last block's count runs one past the end
};

struct RadioSimOptions {
    std::uint8_t identity = '=';
    int memorySize = 0;  // 4096 or 8192; 0: from the identity ('<' and '>' have 4 KB)
    RadioSimFaults faults;
    int answerQuietMs = 10;  // line quiet this long after a wake-up: the radio answers
    int resetQuietMs = 500;  // line quiet this long in the middle of an exchange: start over
    bool keepLog = true;     // keep every byte received from the PC
};

class RadioSim {
public:
    static constexpr int kMaxMemory = 8192;

    explicit RadioSim(RadioSimOptions options = {});

    // A byte from the PC. Returns whether the line echoes it back; appends
    // the radio's answer, if any, to `reply`.
    bool Receive(std::uint8_t byte, std::vector<std::uint8_t>& reply);
    // No byte has come from the PC for `quietMs`.
    void LineQuiet(int quietMs, std::vector<std::uint8_t>& reply);
    // How long the line must stay quiet before LineQuiet does anything: the
    // answer to a wake-up, or the end of an exchange; -1 when a quiet line
    // changes nothing.
    int QuietNeededMs() const;

    std::array<std::uint8_t, kMaxMemory>& Memory() { return m_memory; }
    const std::array<std::uint8_t, kMaxMemory>& Memory() const { return m_memory; }
    int MemorySize() const { return m_memorySize; }
    void SetFaults(const RadioSimFaults& faults) { m_options.faults = faults; }
    const RadioSimOptions& Options() const { return m_options; }

    const std::vector<std::uint8_t>& Received() const { return m_received; }
    void ClearReceived() { m_received.clear(); }
    // Operations that ran to their end, and every block moved.
    int WritesCompleted() const { return m_writesCompleted; }
    int ReadsCompleted() const { return m_readsCompleted; }
    int BlocksWritten() const { return m_blocksWritten; }
    int BlocksRead() const { return m_blocksRead; }
    // The PC's block acknowledgements that were wrong.
    int BadAcks() const { return m_badAcks; }
    // Inside an exchange: the radio has answered a wake-up and waits for
    // (or sends) the rest, until the line stays quiet for resetQuietMs.
    bool InExchange() const { return m_state != State::Idle && m_state != State::Silent; }

private:
    enum class State { Idle, Header, WriteCount, WriteData, WriteChecksum, ReadAck, Silent };

    void Idle(std::uint8_t byte);
    void TakeHeader(std::uint8_t byte, std::vector<std::uint8_t>& reply);
    void TakeWrite(std::uint8_t byte, std::vector<std::uint8_t>& reply);
    void SendBlock(std::vector<std::uint8_t>& reply);
    std::uint8_t MemoryAt(int address) const;
    static std::uint8_t Ack(std::uint8_t checksum) { return static_cast<std::uint8_t>(checksum + 0x12); }

    RadioSimOptions m_options;
    int m_memorySize;
    std::array<std::uint8_t, kMaxMemory> m_memory{};
    State m_state = State::Idle;
    int m_wakeUps = 0;
    std::vector<std::uint8_t> m_frame;  // header or block being received
    int m_count = 0;
    int m_address = 0;
    int m_end = 0;
    std::uint8_t m_expectedAck = 0;
    int m_blockCount = 0;

    std::vector<std::uint8_t> m_received;
    bool LineDead() const;
    long m_bytesReceived = 0;
    int m_writesCompleted = 0;
    int m_readsCompleted = 0;
    int m_blocksWritten = 0;
    int m_blocksRead = 0;
    int m_badAcks = 0;
};

}  // namespace zorvex
