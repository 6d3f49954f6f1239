// The symbolic link `radiosim --link PATH` makes to its terminal's device.
#pragma once

#include <string>

namespace zorvex {

// Removes the symbolic link `link` only while it still points at `device`
// (the target compared as written, so the device need not exist any more).
// A simulator started later with the same link has pointed it at its own
// terminal, and that link stays; so does anything else found at `link`.
// True when the link was removed.
bool RemoveLinkTo(const std::string& link, const std::string& device);

}  // namespace zorvex
