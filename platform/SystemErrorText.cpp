/*
 * Turns an error number into the C library's English description, or a numbered fallback.
 */
#include "platform/SystemErrorText.h"

#include <string.h>

namespace zorvex {

std::string SystemErrorText(int error) {
    const char* reason = ::strerrordesc_np(error);
    return reason ? reason : "error " + std::to_string(error);
}

}  // namespace zorvex
