// What the radio will hold of a document.
//
// Before a Write or a Verify, the image built from the document is read back
// into a scratch document exactly as a Read of that radio would read it, and
// the two documents are compared value by value over the data file layout,
// which lists every value of the document. A value is listed when it reads
// back as something else than the editors show (compared by its meaning:
// numbers as numbers, frequencies in whole hertz, display texts without
// their trailing fill, an alias that only repeats its row's number as
// empty) and the image carries it as the document stands, that is when
// another value in its place would change the image. Values the image never
// carries, and those it does not send in the document's present state (a
// power-up channel whose check is off, say), are not listed.
//
// A field added to the layout is checked without more code: it only needs
// its place in the editors (DataFileField::Where) and, where a plain
// comparison is wrong, its meaning.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "document/DataFileLayout.h"

class CZorvexDoc;

namespace zorvex {

struct HeldValueChange {
    std::string place;          // where the editors show it: "Channel 12, Name"
    std::string documentValue;  // as the document holds it ("\"N.E\"", "999")
    std::string radioValue;     // as the radio would hold it
    const DataFileField* field = nullptr;
    int row = 0;
    DataFileValue radio;  // the radio's value, in the field's type
};

// The values of `doc` that the radio would hold otherwise, in the order of
// the data file. `doc.m_byRadioImage` must be the image just built from the
// document (BuildRadioImage); the document is not changed. `radio8K` names
// the radio the image goes to: a 4 KB radio holds the lower half alone.
std::vector<HeldValueChange> FindHeldValueChanges(const CZorvexDoc& doc, bool radio8K = true);

// One line of the list: Channel 12, Name: "N.E"; the radio would hold "N"
std::string DescribeHeldValueChange(const HeldValueChange& change);

// Gives each listed value of `doc` the value the radio would hold, marks the
// document modified and refreshes its views. The image is not rebuilt.
void TakeRadioValues(CZorvexDoc& doc, std::span<const HeldValueChange> changes);

}  // namespace zorvex
