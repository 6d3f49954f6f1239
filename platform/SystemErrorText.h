// The reason for a failed system call, as the program shows it.
#pragma once

#include <string>

namespace zorvex {

// The C library's own English wording of error number `error` ("Permission
// denied"), whatever the user's locale: the program's texts are English and
// its message text is Windows-1252. An unknown number reads "error <n>".
std::string SystemErrorText(int error);

}  // namespace zorvex
