// How an editor refuses a value it cannot store: every refusal, whether a
// field table's check at UpdateData or a page's own rule at OK, goes through
// CDialog::RefuseValue (platform/Dialog.h). The message names the field as
// its label does and says what the field takes ("<field> takes <what>.",
// FieldRefusal); the field takes the focus with its text selected, or, where
// the check box that enables it has greyed it, the box does and the message
// names it; the dialog or sheet stays open. Where one OK finds several
// values it cannot take, the one that stands first on the page is refused
// (CDialog::RefusalRound): a sheet's OK asks the page in front's OnApply in
// the same round as its read-back.
#pragma once

#include <string>
#include <string_view>

#include "platform/Dialog.h"

class CPropertyPage;

namespace zorvex {

// Refuses OK over the value of control `id` of `dialog` (RefuseValue).
// Returns false, the refusal.
bool RefuseOk(CDialog& dialog, int id, const std::string& message);
// The same on a sheet's page (its OnApply): the page comes to the front
// first.
bool RefuseOk(CPropertyPage& page, int id, const std::string& message);

}  // namespace zorvex
