// The simulated radio without a terminal: a LinkPort that feeds what the
// worker writes straight into a RadioSim and hands back its answers. The
// line counts as quiet for as long as the worker's virtual clock has run
// since the PC's last byte. Thread-safe, so a test can close it while a
// worker runs.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "LinkTestSupport.h"
#include "link/LinkInterfaces.h"
#include "tools/radiosim/RadioSim.h"

namespace zorvex {

class RadioSimPort : public LinkPort {
public:
    RadioSimPort(RadioSim& radio, FakeLinkClock& clock) : m_radio(radio), m_clock(clock) {}

    bool WriteComm(const std::uint8_t* bytes, std::size_t length) override;
    bool ReadByte(std::uint8_t* out) override;
    // Like the real port: later writes go nowhere, queued bytes stay.
    void ClosePort() override;
    // Opens it again (a new operation).
    void Reopen();
    int Closes() const;
    // Reads in a row that found nothing (a write or a byte resets it).
    long EmptyReadsInARow() const;

private:
    RadioSim& m_radio;
    FakeLinkClock& m_clock;
    mutable std::mutex m_mutex;
    std::deque<std::uint8_t> m_incoming;
    long m_lastFromPc = 0;
    long m_emptyInARow = 0;
    bool m_open = true;
    int m_closes = 0;
};

}  // namespace zorvex
