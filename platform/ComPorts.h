// COM port numbers to serial device paths.
//
// Only COM1 and COM2 exist. Each maps through a fixed table: the default
// device, replaced by the profile (section "Ports", keys "COM1"/"COM2") and,
// above that, by the environment (ZORVEX_COM1/ZORVEX_COM2, used by tests and
// the simulated radio). No other text ever becomes a device path.
#pragma once

#include <optional>
#include <string>

namespace zorvex {

class Profile;

inline constexpr const char* kPortsSection = "Ports";

// The device path of COM`port`, or nothing for any port but 1 and 2.
// `profile` may be null.
std::optional<std::string> ResolveComPort(int port, const Profile* profile);

}  // namespace zorvex
