// What the radio will hold of a document: the check Write and Verify run
// before anything is sent.
//
// The check is four units, each with its own tests:
//   HeldValueMeaning.h     values compared as the editors show them, and
//                          what each editor accepts and can show;
//   HeldValueDependence.h  the values the radio would hold otherwise, kept
//                          where the document's image depends on them (the
//                          build's own answer);
//   HeldValueProposal.h    the value proposed in place of each, in the
//                          editor's terms, and the settling of the proposals;
//   HeldValueWording.h     the list's lines, in the editors' order.
//
// A field added to the layout is checked without more code: it needs its
// place in the editors (DataFileField::Where, in EditorRank's windows), what
// its editor accepts (Range, Typed, Offers) and, where a plain comparison is
// wrong, its meaning.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "document/DataFileLayout.h"

class CZorvexDoc;

namespace zorvex {

// One value set when the proposals are taken.
struct HeldValueSetting {
    const DataFileField* field = nullptr;
    int row = 0;
    DataFileValue value;
};

struct HeldValueChange {
    std::string place;           // where the editors show it: "Channel Data, Channel 12, Name"
    std::string documentValue;   // as the document holds it: "\"N.E\"", "999", "blank", "empty"
    std::string radioValue;      // as the radio would hold it as the document stands
    std::string proposedValue;   // what taking the proposal gives
    // A value that leaves others out: what is lost through it ("Tone 4 to
    // Tone E"); empty otherwise.
    std::string lost;
    // Listed because taking other proposals changes what the radio would
    // hold of it (a power-up channel beyond a smaller group 1).
    bool throughProposals = false;
    // A position no row can hold: the row the radio leaves off its menu
    // ("Item 5"); empty otherwise.
    std::string leftOff;
    const DataFileField* field = nullptr;
    int row = 0;
    // What taking the proposal sets: this value, and for a value that
    // leaves others out, those too.
    std::vector<HeldValueSetting> take;
};

// The values of `doc` that the radio would hold otherwise, in the order the
// editors show them. `doc.m_byRadioImage` must be the image just built from
// the document (BuildRadioImage); the document is not changed. `radio8K`
// names the radio the image goes to: a 4 KB radio holds the lower half only.
std::vector<HeldValueChange> FindHeldValueChanges(const CZorvexDoc& doc, bool radio8K = true);

// One line of the list:
//   Channel Data, Channel 12, Name: "N.E"; proposed "NE"; as it stands the radio would hold "N"
std::string DescribeHeldValueChange(const HeldValueChange& change);

// Sets every value the entries propose, marks the document modified and
// refreshes its views. The image is not rebuilt.
void TakeProposedValues(CZorvexDoc& doc, std::span<const HeldValueChange> changes);

}  // namespace zorvex
