/*
 * Writes are logged in frames, echoed into the ready queue when echo is set, then passed to
 * onWrite. Reads drain that queue, refilling it from the front delivery once its empty reads run
 * out.
 */
#include "FakePort.h"

namespace zorvex {

bool FakePort::WriteComm(const std::uint8_t* bytes, std::size_t length) {
    std::vector<std::uint8_t> frame(bytes, bytes + length);
    frames.push_back(frame);
    if (echo) m_ready.insert(m_ready.end(), frame.begin(), frame.end());
    if (onWrite) onWrite(*this, frame);
    return true;
}

void FakePort::Deliver(std::vector<std::uint8_t> bytes, int afterEmptyReads) {
    m_pending.push_back({std::move(bytes), afterEmptyReads});
}

bool FakePort::ReadByte(std::uint8_t* out) {
    if (m_ready.empty() && !m_pending.empty()) {
        Delivery& next = m_pending.front();
        // Deliver(b, 2): two reads return false, and the third yields b's first byte.
        if (next.emptyReads > 0) {
            --next.emptyReads;
        } else {
            m_ready.insert(m_ready.end(), next.bytes.begin(), next.bytes.end());
            m_pending.pop_front();
        }
    }
    if (m_ready.empty()) {
        ++emptyReads;
        return false;
    }
    *out = m_ready.front();
    m_ready.pop_front();
    return true;
}

}  // namespace zorvex
