// radiosim: a simulated radio on a pseudo-terminal, for trying the program
// without a radio.
//
//   radiosim [--identity C] [--link PATH] [--paced]
//
// Prints the terminal's device and serves until interrupted. --link makes
// PATH a symbolic link to the device (an existing link is replaced), so the
// program can be pointed at a fixed name: ZORVEX_COM1=PATH. On the way out
// the link goes only while it still points at this simulator's device: a
// simulator started since with the same link keeps it.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/radiosim/DeviceLink.h"
#include "tools/radiosim/RadioSimServer.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: radiosim [--identity C] [--link PATH] [--paced]\n"
                 "  --identity C  the radio's identity byte: one character, or 0xNN (default '=')\n"
                 "                '<' 4 KB, '>' 4 KB with tuning, '=' 8 KB, ';' 8 KB with tuning\n"
                 "  --link PATH   make PATH a symbolic link to the simulated radio's device\n"
                 "  --paced       send at the real 4800 baud\n");
}

bool ParseIdentity(const std::string& text, std::uint8_t& identity) {
    if (text.size() == 1) {
        identity = static_cast<std::uint8_t>(text[0]);
        return true;
    }
    if (text.size() == 4 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        char* end = nullptr;
        const long value = std::strtol(text.c_str() + 2, &end, 16);
        if (end && *end == '\0' && value >= 0 && value <= 0xFF) {
            identity = static_cast<std::uint8_t>(value);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    zorvex::RadioSimServer::Settings settings;
    settings.radio.keepLog = false;
    std::string linkPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--identity" && i + 1 < argc) {
            if (!ParseIdentity(argv[++i], settings.radio.identity)) {
                std::fprintf(stderr, "radiosim: bad identity '%s'\n", argv[i]);
                return 2;
            }
        } else if (arg == "--link" && i + 1 < argc) {
            linkPath = argv[++i];
        } else if (arg == "--paced") {
            settings.paced = true;
        } else {
            Usage();
            return 2;
        }
    }

    // Signals are taken by sigwait below, not by whichever thread runs.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    zorvex::RadioSimServer server(settings);
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "radiosim: cannot create a pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    if (!linkPath.empty()) {
        struct stat existing {};
        if (lstat(linkPath.c_str(), &existing) == 0) {
            if (!S_ISLNK(existing.st_mode)) {
                std::fprintf(stderr, "radiosim: %s exists and is not a symbolic link\n", linkPath.c_str());
                return 1;
            }
            unlink(linkPath.c_str());
        }
        if (symlink(server.DevicePath().c_str(), linkPath.c_str()) != 0) {
            std::fprintf(stderr, "radiosim: cannot link %s: %s\n", linkPath.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::printf("%s\n", server.DevicePath().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    if (!linkPath.empty()) zorvex::RemoveLinkTo(linkPath, server.DevicePath());
    return 0;
}
