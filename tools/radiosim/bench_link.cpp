// Times full Writes and Reads against the simulated radio paced at 4800
// baud, through the real serial port code on a pseudo-terminal, and prints
// each as a ratio to the wire time (the bytes on the line, not counting
// echoes, at 10 bits each), then min/median/max per radio and operation.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/LinkRunner.h"
#include "link/SerialPort.h"
#include "platform/ComPorts.h"
#include "platform/Profile.h"
#include "tools/radiosim/RadioSimServer.h"

namespace {

// Progress and button calls are dropped; ReadDone goes straight back to the runner, so `runner`
// must be set before any Read is run.
class QuietUi : public zorvex::LinkUi {
public:
    zorvex::LinkRunner* runner = nullptr;
    void SetBarText(zorvex::LinkToken, zorvex::LinkBar, const std::string&) override {}
    void SetBarPos(zorvex::LinkToken, zorvex::LinkBar, int) override {}
    void EnableButtons(zorvex::LinkToken) override {}
    void ReadDone(zorvex::LinkToken token) override { runner->ReadDoneHandled(token); }
};

// The default, ok false and ratio 0, is what Run returns when the port cannot be opened.
struct Timing {
    bool ok = false;
    double ratio = 0;
};

// Opens the port on each call and resets the server's counts first, so the counts cover only this
// one operation. For example, 1000 bytes on the line take 1000 * 10 / 4800 ≈ 2.083 s of wire time,
// and an elapsed time of 2.5 s gives a ratio of 1.2.
Timing Run(const char* name, char identity, zorvex::LinkOperation operation, zorvex::RadioSimServer& server,
           CSerialPort& port, zorvex::LinkRunner& runner, QuietUi& ui, zorvex::RadioImage& image) {
    if (!port.OpenComPort(1)) {
        std::fprintf(stderr, "bench_link: cannot open %s\n", server.DevicePath().c_str());
        return {};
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
    // Only the PC's bytes and the radio's answers count toward wire time; echoes are left out.
    const long onLine = counts.fromPc + counts.answers;
    const double wire = onLine * 10.0 / 4800.0;
    std::printf("'%c' %-5s %s: %ld bytes on the line, wire %.3f s, elapsed %.3f s, ratio %.4f\n", identity, name,
                result.complete ? "ok" : "FAILED", onLine, wire, elapsed, elapsed / wire);
    std::fflush(stdout);
    if (!result.complete) std::fprintf(stderr, "bench_link: error code %d\n", result.errorCode);
    // The ratio is returned even for a failed run, but Bench keeps it only when ok is true.
    return {result.complete, elapsed / wire};
}

// Takes the ratios by value so it can sort its own copy. With n = 4 the median is the mean of [1]
// and [2]; with n = 3 it is [1].
void PrintSummary(char identity, const char* name, std::vector<double> ratios) {
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    std::printf("'%c' %-5s ratio to wire time over %zu runs: min %.4f median %.4f max %.4f\n", identity, name, n,
                ratios.front(), median, ratios.back());
}

// One radio: `runs` Writes, each read back.
bool Bench(char identity, int runs) {
    zorvex::RadioSimServer::Settings settings;
    settings.paced = true;
    settings.radio.identity = static_cast<std::uint8_t>(identity);
    zorvex::RadioSimServer server(settings);
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "bench_link: %s\n", error.c_str());
        return false;
    }
    // Clears ZORVEX_COM1, which can name the COM1 device, so that the profile's COM1 entry below
    // leads to this server's device.
    unsetenv("ZORVEX_COM1");
    zorvex::MemoryProfile profile;
    profile.WriteString(zorvex::kPortsSection, "COM1", server.DevicePath());
    CSerialPort port(&profile);
    zorvex::LinkRunner runner;
    QuietUi ui;
    ui.runner = &runner;

    zorvex::RadioImage image{};
    // The bytes vary (i = 0 gives 3, i = 1 gives 10, i = 40 gives 283, stored as 27), so a read
    // that returns wrong or shifted bytes does not match.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::vector<double> writes;
    std::vector<double> reads;
    bool ok = true;
    for (int run = 0; run < runs; ++run) {
        const Timing write = Run("Write", identity, zorvex::LinkOperation::Write, server, port, runner, ui, image);
        // A fresh zeroed image for each Read keeps data from an earlier run from passing the
        // comparison.
        zorvex::RadioImage read{};
        const Timing back = Run("Read", identity, zorvex::LinkOperation::Read, server, port, runner, ui, read);
        ok = ok && write.ok && back.ok;
        if (write.ok) writes.push_back(write.ratio);
        if (back.ok) reads.push_back(back.ratio);
        const auto memory = server.Memory();
        // Compares the whole read image with the same number of leading bytes of the radio's
        // memory, and only after a successful Read.
        if (back.ok && !std::equal(read.begin(), read.end(), memory.begin())) {
            std::fprintf(stderr, "bench_link: the image read back differs from the radio's memory\n");
            ok = false;
        }
    }
    port.ClosePort();
    PrintSummary(identity, "Write", writes);
    PrintSummary(identity, "Read", reads);
    return ok;
}

}  // namespace

// bench_link [--runs N] [identities]: the identities default to ";=" (the
// 8 KB radio written whole, and the one written from 0xC0).
int main(int argc, char** argv) {
    int runs = 1;
    std::string identities = ";=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            // A missing or non-numeric count makes atoi return 0, which is raised to 1.
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-') {
            // Any argument not starting with '-' replaces the whole identity list; each character
            // in it is one radio.
            identities = arg;
        } else {
            std::fprintf(stderr, "usage: bench_link [--runs N] [identities, default \";=\"]\n");
            return 2;
        }
    }
    bool ok = true;
    // Bench is called before the && so that every identity is benched even after one fails.
    for (char identity : identities) ok = Bench(identity, runs) && ok;
    return ok ? 0 : 1;
}
