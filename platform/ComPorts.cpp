/*
 * Maps COM port numbers 1 and 2 to device paths. A non-empty environment variable wins; otherwise
 * the profile's kPortsSection entry is used, with the built-in device passed as its default.
 */
#include "platform/ComPorts.h"

#include <cstdlib>

#include "platform/Profile.h"

namespace zorvex {
namespace {

struct PortEntry {
    int port;
    const char* name;
    const char* environment;
    const char* defaultDevice;
};

constexpr PortEntry kPorts[] = {
    {1, "COM1", "ZORVEX_COM1", "/dev/ttyS0"},
    {2, "COM2", "ZORVEX_COM2", "/dev/ttyS1"},
};

}  // namespace

std::optional<std::string> ResolveComPort(int port, const Profile* profile) {
    for (const PortEntry& entry : kPorts) {
        if (entry.port != port) continue;
        // An environment variable that is set but empty counts as unset.
        if (const char* fromEnvironment = std::getenv(entry.environment); fromEnvironment && *fromEnvironment) {
            return std::string(fromEnvironment);
        }
        std::string device = entry.defaultDevice;
        if (profile) device = profile->GetString(kPortsSection, entry.name, device);
        // An empty profile value gives the port no device.
        if (device.empty()) return std::nullopt;
        return device;
    }
    // Any other port number, such as 0 or 3, has no device.
    return std::nullopt;
}

}  // namespace zorvex
