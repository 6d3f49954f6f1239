// Which values of a document the radio would hold otherwise, and whether the
// document's image depends on them.
//
// The image just built from the document is read back into a scratch
// document exactly as a Read of that radio would read it, and the two are
// compared value by value over the data file layout (HeldValueMeaning.h).
// A value that reads back otherwise, or that its editor cannot show (a list
// value no list offers), counts when this document's image depends on it:
// some value the field can take (a few of its list's entries, its range's
// ends and middle, typed characters, a frequency of the band, a few of its
// type, the radio's) changes the image built from this document (for a
// value that comes back as it is, the part of the image that radio holds).
// That is the build's own answer; the one value the build replaces with its
// own where it cannot take it (DataFileField::heldWhile) counts while its
// box is ticked. A value that a chain's empty entry leaves out (user tones after an
// empty one) counts with that entry as its cause.
#pragma once

#include <optional>
#include <vector>

#include "document/DataFileLayout.h"

class CZorvexDoc;

namespace zorvex::held {

// One value of the layout.
struct Spot {
    const DataFileBlock* block = nullptr;
    const DataFileField* field = nullptr;
    int row = 0;
    int order = 0;  // position in the layout
};

// A value the radio would hold otherwise than the editors show it.
struct Difference {
    Spot spot;
    DataFileValue shown;        // the document's
    DataFileValue held;         // what a Read of the image gives
    std::optional<Spot> cause;  // set: lost through this chain entry
    bool beyondRange = false;   // reads back as it is, but no editor takes it
    bool unshown = false;       // reads back as it is, but its editor cannot show it
    bool carried = false;       // held while its box is ticked (DataFileField::heldWhile)
};

// The values of `doc` the radio would hold otherwise, in layout order.
// `doc.m_byRadioImage` must be the image just built from it; `radio8K`
// names the radio it goes to (a 4 KB radio holds the lower half only).
std::vector<Difference> FindDifferences(const CZorvexDoc& doc, bool radio8K);

// Every value of the layout, in layout order.
std::vector<Spot> LayoutSpots();

}  // namespace zorvex::held
