// Values as the editors show them: the held-value check's comparison of a
// document's value with the one the radio would hold, and what each field's
// editor accepts and can show (document/DataFileLayout.h describes both per
// field).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/DataFileLayout.h"

namespace zorvex::held {

bool IsText(const DataFileValue& value);
const std::string& TextOf(const DataFileValue& value);
// A number value as a double; 0 for a text.
double NumberOf(const DataFileValue& value);

// The value as a number, where it is one: a number, or a text that reads as
// one (the field's word for 0, "Off" or "Home", as 0).
std::optional<double> AsNumber(const DataFileField& field, const DataFileValue& value);

// A value of the field's type holding `number` (a text: "%d", or the
// field's word for 0).
DataFileValue ValueOfType(const DataFileField& field, double number);

// A text that is more than blanks: one the editors show.
bool HasText(std::string_view text);

// Whether two values are one as the editors show them: numbers as numbers,
// a number's word for 0 as 0, frequencies in whole hertz, display texts
// without their trailing fill, tones by the words the radio holds. A level
// the radio keeps in steps is judged by the image (JudgedByImage).
bool SameMeaning(const DataFileField& field, const DataFileValue& a, const DataFileValue& b);

// Values whose sameness only the image tells: a level the radio keeps in
// steps, and an alias left empty, where the image holds its row's code.
bool JudgedByImage(const DataFileField& field, const DataFileValue& shown, const DataFileValue& held);

// Whether the editors accept the value as far as its range says (an empty
// edit is the editors' own).
bool InRange(const DataFileField& field, const DataFileValue& value);

// Whether the field's list or buttons offer `text` exactly.
bool Offered(const DataFileField& field, std::string_view text);

// Whether the field's editor can show the value: a list shows only what it
// offers (its texts, or the numbers of its range); an edit shows any text
// as it stands, a check any number.
bool EditorShows(const DataFileField& field, const DataFileValue& value);

}  // namespace zorvex::held
