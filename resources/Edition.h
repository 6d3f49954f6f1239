// Settings of this edition of the program.
#pragma once

namespace zorvex {

// The edition's home page, opened from Help > Home page.
inline constexpr const char* kHomePageUrl = "https://www.vandrel-radio.example/";

}  // namespace zorvex
