#include "tools/radiosim/DeviceLink.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace zorvex {

bool RemoveLinkTo(const std::string& link, const std::string& device) {
    std::error_code error;
    // Fails for anything but a symbolic link.
    const std::filesystem::path target = std::filesystem::read_symlink(link, error);
    if (error || target.native() != device) return false;
    return unlink(link.c_str()) == 0;
}

}  // namespace zorvex
