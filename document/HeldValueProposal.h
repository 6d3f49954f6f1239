// What the held-value check proposes in place of each value the radio would
// hold otherwise, and the settling of the proposals.
//
// Each proposal is the value the user meant, in the editor's terms: typed
// text as the edit would keep it; a frequency, the nearest one the radio
// holds as it stands; a list text in another case or spelling, the entry it
// spells, a tone by its frequency, the tone of that frequency; a number, the
// nearest one the editor offers that the radio holds as it stands (from the
// nearest end of the range inwards); a position, the first one no other row
// holds. Only where none exists is it the value a Read of the radio gives.
//
// The proposals are taken in a copy of the document and the copy checked
// again, round after round, until the check passes: a value whose sending
// the proposals change is listed too. A number or frequency is first
// proposed without a build of its own; one that comes back listed is then
// looked for among its neighbours, each tried in a build. The last round is checked as well;
// what does not settle by then gets what a Read of the radio gives, so
// taking every proposal always leaves a document the check passes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/HeldValueDependence.h"
#include "document/ZorvexDoc.h"

namespace zorvex::held {

// One value listed, with what taking its proposal gives.
struct Entry {
    Spot spot;
    DataFileValue shown;     // the document's value
    DataFileValue held;      // what the radio would hold when first found
    DataFileValue proposal;  // what taking gives
    std::optional<Spot> cause;      // set: lost through this chain entry
    bool throughProposals = false;  // found once other proposals were taken
    bool searched = false;          // its proposal was looked for by builds
};

// Proposes values for the differences of documents of one model going to
// one radio.
class Proposer {
public:
    Proposer(int32_t model, bool radio8K);

    // The value proposed for `difference`, found in `proposing` (the
    // document with the proposals so far taken). `search`: the nearest
    // values are each tried in a build of `proposing` (which holds what it
    // held when this returns, its image apart) until one builds another
    // image than the value a Read gives; otherwise the nearest is proposed
    // as it is. Either way the next round of the check settles it.
    DataFileValue Propose(const Difference& difference, CZorvexDoc& proposing, bool search);

private:
    std::optional<DataFileValue> NearestNumber(const Difference& difference, CZorvexDoc& proposing, bool search);
    std::optional<DataFileValue> NearestFrequency(const Difference& difference, CZorvexDoc& proposing, bool search);
    DataFileValue FromOffers(const Difference& difference) const;
    // The part of the image the radio holds, built from `proposing` with
    // `value` at `spot` (`proposing` holds what it held when this returns,
    // its image apart). A value the radio tells apart from the one a Read
    // gives builds another image.
    using Image = std::array<uint8_t, CZorvexDoc::kRadioImageSize>;
    Image ImageWith(CZorvexDoc& proposing, const Spot& spot, const DataFileValue& value) const;

    bool m_radio8K;
    CZorvexDoc m_fresh;  // a new document of the model
};

// The values of `doc` the radio would hold otherwise, each with its settled
// proposal, in layout order. `doc.m_byRadioImage` must be the image just
// built from it.
std::vector<Entry> SettleProposals(const CZorvexDoc& doc, bool radio8K);

}  // namespace zorvex::held
