// The message an editor shows when OK meets a value its field cannot store:
// it names the field as its label does and says what the field takes, and
// the editor keeps the dialog open with that field focused.
#pragma once

#include <string>
#include <string_view>

namespace zorvex {

// "<field> takes <takes>." — `field` as the dialog labels it ("TOT Limit"),
// `takes` what the field can hold ("a whole number from 1 to 250 seconds").
std::string FieldRefusal(std::string_view field, std::string_view takes);

}  // namespace zorvex
