// The message an editor shows when OK meets a value its field cannot store:
// it names the field as its label does and says what the field takes, and
// the editor keeps the dialog open with that field focused.
#pragma once

#include <string>
#include <string_view>

class CDialog;
class CPropertyPage;

namespace zorvex {

// "<field> takes <takes>." — `field` as the dialog labels it ("TOT Limit"),
// `takes` what the field can hold ("a whole number from 1 to 250 seconds").
std::string FieldRefusal(std::string_view field, std::string_view takes);

// Refuses OK over the value of control `id` of `dialog`: `message` says why,
// and the control takes the focus as the keyboard gives it (an edit's whole
// text selected, so that typing replaces it). Returns false, the refusal.
bool RefuseOk(CDialog& dialog, int id, const std::string& message);
// The same on a sheet's page (its OnApply): the page comes to the front
// first.
bool RefuseOk(CPropertyPage& page, int id, const std::string& message);

}  // namespace zorvex
