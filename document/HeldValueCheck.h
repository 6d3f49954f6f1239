// What the radio will hold of a document.
//
// Before a Write or a Verify, the image built from the document is read back
// into a scratch document exactly as a Read of that radio would read it, and
// the two documents are compared value by value over the data file layout,
// which lists every value of the document. A value is listed when
//   - it reads back as something else than the editors show, compared by
//     its meaning (numbers as numbers, a number's word for 0 as 0,
//     frequencies in whole hertz, display texts without their trailing
//     fill, tones by the words the radio holds, levels by the step), or it
//     lies outside what its editor accepts while another value of its table
//     row is listed (a menu position that leaves its item off), and
//   - this document's image depends on it: some value the field can take
//     (the radio's, those its editor offers, those of its range, a few of
//     its type) changes the image of this document. Values the image never
//     carries, or does not send as the document stands, are so never listed.
// A value that a chain's empty entry leaves out (user tones after an empty
// one) is listed once, at that entry.
//
// Each entry proposes a value: the nearest one the editors accept that the
// radio holds as it stands (typed text as the edit would keep it, a number
// clamped to its range, a list's entry or the new document's value), and
// the radio's own value only where no such value exists. Taking the
// proposals leaves a document the check passes: values whose sending the
// proposals change are listed with them.
//
// A field added to the layout is checked without more code: it needs its
// place in the editors (DataFileField::Where), what its editor accepts
// (Range, Typed, Offers) and, where a plain comparison is wrong, its meaning.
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
