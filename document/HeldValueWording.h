// The words of the held-value list: one line per value, in the order the
// editors show the values.
//
//   Channel Data, Channel 12, Name: "N.E"; proposed "NE"; as it stands the radio would hold "N"
//   User Tone Table: Tone 2 is empty: Tone 3 to Tone E would not reach the radio; proposed: empty them
#pragma once

#include <string>
#include <vector>

#include "document/HeldValueCheck.h"
#include "document/HeldValueProposal.h"

namespace zorvex::held {

// A value as the list says it: a blank is said as blank, an empty text as
// empty, a check as ticked or not.
std::string Describe(const DataFileField& field, const DataFileValue& value);

// Where the editors show the value at `spot`: "Channel 12, Name".
std::string PlaceOf(const Spot& spot);

// The list's entries for `entries` of `doc`, in the editors' order
// (EditorRank): values lost through an entry of their chain make one entry
// at it.
std::vector<HeldValueChange> ListChanges(const std::vector<Entry>& entries, const CZorvexDoc& doc);

}  // namespace zorvex::held
