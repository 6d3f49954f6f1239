/*
 * Each byte written goes into the RadioSim while the port is open; bytes it accepts are echoed
 * back ahead of its reply. When nothing is queued, a read asks the radio what it sends after the
 * line has been quiet since the PC's last write.
 */
#include "RadioSimPort.h"

#include <vector>

namespace zorvex {

bool RadioSimPort::WriteComm(const std::uint8_t* bytes, std::size_t length) {
    std::lock_guard lock(m_mutex);
    // Closed: writes vanish but still report success, and the quiet timer keeps running.
    if (!m_open) return true;
    std::vector<std::uint8_t> reply;
    for (std::size_t i = 0; i < length; ++i) {
        reply.clear();
        if (m_radio.Receive(bytes[i], reply)) m_incoming.push_back(bytes[i]);
        m_incoming.insert(m_incoming.end(), reply.begin(), reply.end());
    }
    m_lastFromPc = m_clock.Now();
    m_emptyInARow = 0;
    return true;
}

bool RadioSimPort::ReadByte(std::uint8_t* out) {
    std::lock_guard lock(m_mutex);
    if (m_incoming.empty() && m_open) {
        std::vector<std::uint8_t> reply;
        // Last write at 100 ms virtual, now 350: LineQuiet gets 250.
        m_radio.LineQuiet(static_cast<int>(m_clock.Now() - m_lastFromPc), reply);
        m_incoming.insert(m_incoming.end(), reply.begin(), reply.end());
    }
    if (m_incoming.empty()) {
        ++m_emptyInARow;
        return false;
    }
    m_emptyInARow = 0;
    *out = m_incoming.front();
    m_incoming.pop_front();
    return true;
}

void RadioSimPort::ClosePort() {
    std::lock_guard lock(m_mutex);
    m_open = false;
    ++m_closes;
}

void RadioSimPort::Reopen() {
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_incoming.clear();
    m_lastFromPc = m_clock.Now();
}

long RadioSimPort::EmptyReadsInARow() const {
    std::lock_guard lock(m_mutex);
    return m_emptyInARow;
}

int RadioSimPort::Closes() const {
    std::lock_guard lock(m_mutex);
    return m_closes;
}

}  // namespace zorvex
