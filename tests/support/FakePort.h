// A scripted port for exact poll counts: echoes what the worker writes (when
// `echo` is set) and hands out bytes the test delivers, each after a given
// number of empty reads. Single-threaded: use it with LinkRunner::RunHere.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "link/LinkInterfaces.h"

namespace zorvex {

class FakePort : public LinkPort {
public:
    bool WriteComm(const std::uint8_t* bytes, std::size_t length) override;
    bool ReadByte(std::uint8_t* out) override;
    void ClosePort() override { ++closes; }

    // `bytes` become readable after `emptyReads` more reads have found
    // nothing; deliveries are handed out in order.
    void Deliver(std::vector<std::uint8_t> bytes, int emptyReads = 0);

    bool echo = true;
    // Runs after each write (its echo already queued), with the frame.
    std::function<void(FakePort&, const std::vector<std::uint8_t>&)> onWrite;
    std::vector<std::vector<std::uint8_t>> frames;
    long emptyReads = 0;
    int closes = 0;

private:
    struct Delivery {
        std::vector<std::uint8_t> bytes;
        int emptyReads;
    };
    std::deque<std::uint8_t> m_ready;
    std::deque<Delivery> m_pending;
};

}  // namespace zorvex
