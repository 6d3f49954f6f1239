#include "editors/FieldRefusal.h"

namespace zorvex {

std::string FieldRefusal(std::string_view field, std::string_view takes) {
    std::string message;
    message.append(field).append(" takes ").append(takes).append(".");
    return message;
}

}  // namespace zorvex
