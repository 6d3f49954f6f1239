// Times a full Write and Read of an 8 KB image against the simulated radio
// paced at 4800 baud, through the real serial port code on a
// pseudo-terminal, and prints each as a ratio to the wire time (the bytes
// on the line, not counting echoes, at 10 bits each).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "link/LinkRunner.h"
#include "link/SerialPort.h"
#include "platform/ComPorts.h"
#include "platform/Profile.h"
#include "tools/radiosim/RadioSimServer.h"

namespace {

class QuietUi : public zorvex::LinkUi {
public:
    zorvex::LinkRunner* runner = nullptr;
    void SetBarText(zorvex::LinkToken, zorvex::LinkBar, const std::string&) override {}
    void SetBarPos(zorvex::LinkToken, zorvex::LinkBar, int) override {}
    void EnableButtons(zorvex::LinkToken) override {}
    void ReadDone(zorvex::LinkToken token) override { runner->ReadDoneHandled(token); }
};

bool Run(const char* name, zorvex::LinkOperation operation, zorvex::RadioSimServer& server,
         CSerialPort& port, zorvex::LinkRunner& runner, QuietUi& ui, zorvex::RadioImage& image) {
    if (!port.OpenComPort(1)) {
        std::fprintf(stderr, "bench_link: cannot open %s\n", server.DevicePath().c_str());
        return false;
    }
    server.ResetCounts();
    zorvex::LinkJob job;
    job.port = &port;
    job.ui = &ui;
    job.image = &image;
    const auto start = std::chrono::steady_clock::now();
    const zorvex::LinkResult result = runner.RunHere(operation, job);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const zorvex::RadioSimServer::LineCounts counts = server.Counts();
    const long onLine = counts.fromPc + counts.answers;
    const double wire = onLine * 10.0 / 4800.0;
    std::printf("%-5s %s: %ld bytes on the line, wire %.3f s, elapsed %.3f s, ratio %.4f (overhead %+.2f%%)\n",
                name, result.complete ? "ok" : "FAILED", onLine, wire, elapsed, elapsed / wire,
                (elapsed / wire - 1.0) * 100.0);
    return result.complete;
}

}  // namespace

int main() {
    zorvex::RadioSimServer::Settings settings;
    settings.paced = true;
    settings.radio.identity = ';';  // 8 KB, the whole image including the tuning area
    zorvex::RadioSimServer server(settings);
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "bench_link: %s\n", error.c_str());
        return 1;
    }
    unsetenv("ZORVEX_COM1");
    zorvex::MemoryProfile profile;
    profile.WriteString(zorvex::kPortsSection, "COM1", server.DevicePath());
    CSerialPort port(&profile);
    zorvex::LinkRunner runner;
    QuietUi ui;
    ui.runner = &runner;

    zorvex::RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    bool ok = Run("Write", zorvex::LinkOperation::Write, server, port, runner, ui, image);
    zorvex::RadioImage read{};
    ok = Run("Read", zorvex::LinkOperation::Read, server, port, runner, ui, read) && ok;
    if (ok && read != image) {
        std::fprintf(stderr, "bench_link: the image read back differs\n");
        ok = false;
    }
    port.ClosePort();
    return ok ? 0 : 1;
}
