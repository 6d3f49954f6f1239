// Runs a RadioSim on a pseudo-terminal: the program opens the terminal's
// device as if it were the serial port the radio hangs on.
//
// The server echoes every byte, answers as the radio does and, when paced,
// puts each byte on the line at the real speed: a byte from the PC takes
// one character time (10 bits) on the line, its echo appears when it has
// passed, and the radio's answer follows after it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/radiosim/RadioSim.h"

namespace zorvex {

class RadioSimServer {
public:
    struct Settings {
        RadioSimOptions radio;
        bool paced = false;
        int baudRate = 4800;
    };
    // Bytes that went over the line.
    struct LineCounts {
        long fromPc = 0;   // bytes the PC sent
        long echoes = 0;   // their echoes
        long answers = 0;  // bytes the radio sent
    };

    explicit RadioSimServer(Settings settings);
    ~RadioSimServer();
    RadioSimServer(const RadioSimServer&) = delete;
    RadioSimServer& operator=(const RadioSimServer&) = delete;

    // Creates the pseudo-terminal and starts serving. False (with a reason
    // in `error`) when the terminal cannot be created.
    bool Start(std::string* error = nullptr);
    // Stops serving and releases the terminal. Harmless when stopped.
    void Stop();
    // The device to open, e.g. /dev/pts/3; empty before Start.
    const std::string& DevicePath() const { return m_devicePath; }

    // Runs `action` on the radio while the server holds it still.
    void WithRadio(const std::function<void(RadioSim&)>& action);
    std::array<std::uint8_t, RadioSim::kMaxMemory> Memory();
    void SetMemory(const std::array<std::uint8_t, RadioSim::kMaxMemory>& memory);
    void SetFaults(const RadioSimFaults& faults);
    std::vector<std::uint8_t> Received();
    LineCounts Counts();
    void ResetCounts();

private:
    void Serve();
    // Makes the serving loop look again: to stop, or because the radio has
    // changed.
    void WakeServer();

    Settings m_settings;
    RadioSim m_radio;
    std::mutex m_mutex;  // m_radio and m_counts
    LineCounts m_counts;
    int m_master = -1;
    int m_slave = -1;  // kept open so the terminal lives while the program is away
    int m_wake = -1;  // eventfd: WakeServer
    std::atomic<bool> m_stopping{false};
    std::string m_devicePath;
    std::thread m_thread;
};

}  // namespace zorvex
