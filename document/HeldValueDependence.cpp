#include "document/HeldValueDependence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "document/HeldValueMeaning.h"
#include "document/ImageBytes.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex::held {
namespace {

using Image = std::array<uint8_t, CZorvexDoc::kRadioImageSize>;

// A copy of a document whose image is built again with values changed, to
// see whether the image depends on them.
class ImageProbe {
public:
    explicit ImageProbe(const CZorvexDoc& doc) : m_base(doc.m_byRadioImage) { m_copy.CopyConfigurationFrom(doc); }

    // Whether the image changes with values[i] in place of spots[i].
    bool Changes(std::span<const Spot> spots, std::span<const DataFileValue> values) {
        std::vector<DataFileValue> swapped(values.begin(), values.end());
        std::vector<DataFileValue*> pointers;
        pointers.reserve(swapped.size());
        for (DataFileValue& value : swapped) pointers.push_back(&value);
        return ChangesSwapping(spots, pointers);
    }

    // The bits of the image that change with *values[i] in place of
    // spots[i], against the base, into `changed`.
    void ChangedBits(std::span<const Spot> spots, std::span<DataFileValue* const> values, Image& changed) {
        ChangesSwapping(spots, values);
        for (size_t a = 0; a < changed.size(); ++a) changed[a] = m_copy.m_byRadioImage[a] ^ m_base[a];
    }

    // Whether the first `bytes` of the image change with `value` at `spot`.
    bool ChangesWithin(const Spot& spot, DataFileValue value, size_t bytes) {
        DataFileValue* pointer = &value;
        ChangesSwapping(std::span<const Spot>(&spot, 1), std::span<DataFileValue* const>(&pointer, 1));
        return !std::equal(m_base.begin(), m_base.begin() + static_cast<std::ptrdiff_t>(bytes),
                           m_copy.m_byRadioImage.begin());
    }

    // The values are swapped into the copy for the build and back after it:
    // they hold what they held when it returns.
    bool ChangesSwapping(std::span<const Spot> spots, std::span<DataFileValue* const> values) {
        for (size_t i = 0; i < spots.size(); ++i) Swap(spots[i], *values[i]);
        const int32_t step = m_copy.m_nFreqStep;
        m_copy.BuildRadioImage();
        m_copy.m_nFreqStep = step;
        for (size_t i = 0; i < spots.size(); ++i) Swap(spots[i], *values[i]);
        return m_copy.m_byRadioImage != m_base;
    }

private:
    // Exchanges the copy's value at `spot` with `value` (of the field's type).
    void Swap(const Spot& spot, DataFileValue& value) {
        void* member = spot.field->address(m_copy, spot.row);
        switch (spot.field->type) {
        case DataFileItemType::Int: std::swap(*static_cast<int32_t*>(member), std::get<int32_t>(value)); break;
        case DataFileItemType::UInt: std::swap(*static_cast<uint32_t*>(member), std::get<uint32_t>(value)); break;
        case DataFileItemType::Double: std::swap(*static_cast<double*>(member), std::get<double>(value)); break;
        case DataFileItemType::Text: std::swap(*static_cast<std::string*>(member), std::get<std::string>(value)); break;
        }
    }

    const Image& m_base;
    CZorvexDoc m_copy;
};

// The values the field can take that are tried in its place: the radio's,
// those its editor offers, those of its range, and a few of its type.
std::vector<DataFileValue> TriedValues(const DataFileField& field, const DataFileValue& held, const CZorvexDoc& doc,
                                       size_t most = SIZE_MAX) {
    std::vector<DataFileValue> tried;
    const auto add = [&](DataFileValue value) {
        if (std::find(tried.begin(), tried.end(), value) == tried.end()) tried.push_back(std::move(value));
    };
    // A few of the list's entries, spread over it: one that changes the
    // image is all that is asked for.
    const std::span<const std::string_view> offers = field.editor.offers;
    if (!offers.empty()) {
        for (size_t at : {size_t{0}, size_t{1}, offers.size() / 2, offers.size() - 1}) {
            if (at < offers.size()) add(std::string(offers[at]));
        }
    }
    if (tried.size() >= most) return tried;
    if (field.editor.ranged) {
        const double low = field.editor.low;
        const double high = field.editor.high;
        for (double number : {low, high, std::min(low + 1, high), std::floor((low + high) / 2)})
            add(ValueOfType(field, number));
    }
    if (tried.size() >= most) return tried;
    if (!field.editor.characters.empty()) {
        add(std::string(field.editor.characters.substr(0, 1)));
        add(std::string(field.editor.characters.substr(field.editor.characters.size() / 2, 1)));
        add(std::string());
    }
    if (tried.size() >= most) return tried;
    if (field.meaning == ValueMeaning::Frequency) {
        add(FormatText("%.5f", std::ceil(doc.m_dBandLow)));
        add(FormatText("%.5f", std::floor((doc.m_dBandLow + doc.m_dBandHigh) / 2)));
        add(std::string());
    }
    if (tried.size() >= most) return tried;
    if (IsText(held)) {
        for (const char* text : {"", "1", "2", "12", "1000", "A"}) add(std::string(text));
    } else {
        const double number = NumberOf(held);
        for (double other : {0.0, 1.0, 2.0, 3.0, number + 1, number - 1, 255.0}) add(ValueOfType(field, other));
    }
    add(held);  // last: the image read back seldom changes with it
    if (tried.size() > most) tried.resize(most);
    return tried;
}

// Compares `doc` with what the radio would hold of it (its image read back).
class Comparison {
public:
    Comparison(const CZorvexDoc& doc, bool radio8K) : m_doc(doc), m_radio8K(radio8K), m_probe(doc) {
        m_radio.m_byRadioImage = doc.m_byRadioImage;
        m_radio.m_bRadio8K = radio8K ? 1 : 0;
        m_radio.ParseRadioImage();
    }

    std::vector<Difference> Run() {
        // Values that read back otherwise, and those beyond their range.
        std::vector<Difference> candidates;
        std::set<std::pair<const DataFileBlock*, int>> rowsWithDifference;
        std::vector<Difference> beyondRange;
        int order = 0;
        for (const DataFileBlock& block : DataFileLayout()) {
            for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
                for (const DataFileField& field : block.fields) {
                    const Spot spot{&block, &field, row, order++};
                    if (field.heldWhile && !(m_doc.*field.heldWhile)) continue;
                    DataFileValue shown = GetFieldValue(field, m_doc, row);
                    DataFileValue held = GetFieldValue(field, m_radio, row);
                    const bool inRange = InRange(field, shown);
                    bool same = SameMeaning(field, shown, held);
                    if (!same && inRange && JudgedByImage(field, shown, held)) same = HeldAlike(spot, held);
                    // A value its editor cannot show counts wherever the
                    // radio gets it, also where it comes back as it is.
                    const bool shows = EditorShows(field, shown);
                    if (same && inRange && shows) continue;
                    Difference difference{spot, std::move(shown), std::move(held), std::nullopt};
                    difference.unshown = same;
                    difference.carried = field.heldWhile != nullptr;
                    if (same && shows) {
                        beyondRange.push_back(std::move(difference));
                    } else {
                        if (block.rows > 1) rowsWithDifference.insert({&block, row});
                        candidates.push_back(std::move(difference));
                    }
                }
            }
        }
        // A value beyond its range that reads back as it is counts where a
        // value of its row is listed (a menu position outside the menu
        // leaves its item off).
        for (Difference& difference : beyondRange) {
            if (rowsWithDifference.count({difference.spot.block, difference.spot.row})) {
                difference.beyondRange = true;
                candidates.push_back(std::move(difference));
            }
        }
        std::vector<Difference> kept = Judge(std::move(candidates));
        std::set<std::pair<const DataFileBlock*, int>> rowsListed;
        for (const Difference& difference : kept) {
            if (!difference.beyondRange) rowsListed.insert({difference.spot.block, difference.spot.row});
        }
        std::erase_if(kept, [&](const Difference& difference) {
            return difference.beyondRange && !rowsListed.count({difference.spot.block, difference.spot.row}) &&
                   !LeavesOut(difference);
        });
        // A value that comes back as it is counts only where the radio gets
        // it: a 4 KB radio holds the lower half of the image.
        if (!m_radio8K) std::erase_if(kept, [&](const Difference& difference) { return !ReachesRadio(difference); });
        return kept;
    }

private:
    // Whether a value beyond its range is what leaves another value of its
    // row unsent: with a value of the range in its place, the image depends
    // on one the row's differences not listed (a menu position outside the
    // menu leaves its item off; in the menu, the item's Add to Menu is sent).
    bool LeavesOut(const Difference& beyond) {
        const DataFileField& field = *beyond.spot.field;
        std::vector<const Difference*> mates;
        for (const Difference& other : m_unsent) {
            if (other.spot.block == beyond.spot.block && other.spot.row == beyond.spot.row) mates.push_back(&other);
        }
        if (mates.empty()) return false;
        for (double number : {field.editor.low, field.editor.high}) {
            auto moved = std::make_unique<CZorvexDoc>();
            moved->CopyConfigurationFrom(m_doc);
            SetFieldValue(field, *moved, beyond.spot.row, ValueOfType(field, number));
            moved->BuildRadioImage();
            ImageProbe probe(*moved);
            for (const Difference* mate : mates) {
                for (const DataFileValue& value : TriedValues(*mate->spot.field, mate->held, m_doc)) {
                    if (probe.Changes(std::span<const Spot>(&mate->spot, 1), std::span<const DataFileValue>(&value, 1)))
                        return true;
                }
            }
        }
        return false;
    }

    // Whether a value that comes back as it is reaches the part of the
    // image the radio holds.
    bool ReachesRadio(const Difference& difference) {
        if (!difference.unshown || difference.carried) return true;
        for (const DataFileValue& value : TriedValues(*difference.spot.field, difference.held, m_doc)) {
            if (m_probe.ChangesWithin(difference.spot, value, static_cast<size_t>(CZorvexDoc::RadioMemoryEnd(m_radio8K)))) return true;
        }
        return false;
    }

    // A level held in steps: the radio's value is one with the document's
    // when it builds the same image.
    bool HeldAlike(const Spot& spot, const DataFileValue& held) {
        return !m_probe.Changes(std::span<const Spot>(&spot, 1), std::span<const DataFileValue>(&held, 1));
    }

    // Keeps the differences the image depends on, and those a chain's empty
    // entry leaves out (with their cause).
    std::vector<Difference> Judge(std::vector<Difference> candidates) {
        std::vector<std::vector<DataFileValue>> tried;
        tried.reserve(candidates.size());
        for (const Difference& difference : candidates)
            tried.push_back(TriedValues(*difference.spot.field, difference.held, m_doc, kFirstValues));
        // Many values are first judged together by the image bits that
        // answer to each alone (Attribute); few, each with its first values.
        // The rest are tried in groups, halved while a group changes the
        // image: values none of which changes it (tune rows the Read works
        // out, values not sent as the document stands) cost a few builds.
        std::vector<bool> depends(candidates.size(), false);
        std::vector<size_t> open;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].carried) depends[i] = true;
            else open.push_back(i);
        }
        // Values none of which changes the image with its first values, all
        // tried at once, leave nothing to number (those judged again once
        // proposals are taken are mostly such).
        if (open.size() >= kSignatureAtLeast && ChangesWithAny(candidates, tried, open, 0, kFirstValues))
            Attribute(candidates, tried, open, depends);
        std::vector<size_t> undecided;
        for (size_t i : open) {
            if (open.size() < kSignatureAtLeast) depends[i] = ChangesWithAny(candidates, tried, {i}, 0, kFirstValues);
            if (depends[i]) continue;
            undecided.push_back(i);
            tried[i] = TriedValues(*candidates[i].spot.field, candidates[i].held, m_doc);
        }
        // Values tried among others (Attribute) are tried again from the
        // first: another value changed beside them may have hidden them.
        Decide(candidates, tried, undecided, depends, open.size() >= kSignatureAtLeast ? 0 : kFirstValues);

        std::vector<Difference> kept;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (depends[i]) {
                kept.push_back(std::move(candidates[i]));
            } else if (candidates[i].spot.field->chain != 0) {
                if (std::optional<Spot> cause = ChainCause(candidates[i].spot)) {
                    candidates[i].cause = cause;
                    kept.push_back(std::move(candidates[i]));
                }
            } else if (!candidates[i].beyondRange) {
                m_unsent.push_back(std::move(candidates[i]));
            }
        }
        return kept;
    }

    static constexpr size_t kFirstValues = 2;
    static constexpr size_t kSignatureAtLeast = 64;

    // Many values at once: each value of `open` gets a number, and for each
    // bit of the numbers two images are built, one with the values whose
    // number has the bit set changed, one with the others. A bit of the
    // image that changes in exactly one image of every pair answers to one
    // value alone, whose number those images spell: the image depends on
    // that value. Bits that answer to several values (a channel bitmap's
    // byte is shared, a group's start channel) spell no number; the values
    // not found here are tried in groups (Decide).
    void Attribute(const std::vector<Difference>& candidates, std::vector<std::vector<DataFileValue>>& tried,
                   const std::vector<size_t>& all, std::vector<bool>& depends) {
        // Per bit of the image: whether it changed on exactly one side of
        // every pair so far, and the number those sides spell.
        std::vector<uint8_t> alone(sizeof(Image));
        std::vector<uint16_t> number(sizeof(Image) * 8);
        std::array<Image, 2> changed;
        for (size_t k = 0; k < kFirstValues; ++k) {
            // The values not found yet, with their next value.
            std::vector<size_t> open;
            for (size_t i : all) {
                if (!depends[i] && k < tried[i].size()) open.push_back(i);
            }
            if (open.size() < kSignatureAtLeast) return;
            int bits = 0;
            while ((size_t{1} << bits) < open.size()) ++bits;
            std::fill(alone.begin(), alone.end(), uint8_t{0xFF});
            std::fill(number.begin(), number.end(), uint16_t{0});
            for (int bit = 0; bit < bits; ++bit) {
                for (int side = 0; side < 2; ++side) {
                    std::vector<Spot> spots;
                    std::vector<DataFileValue*> values;
                    for (size_t n = 0; n < open.size(); ++n) {
                        const size_t i = open[n];
                        if (static_cast<int>((n >> bit) & 1) != side) continue;
                        spots.push_back(candidates[i].spot);
                        values.push_back(&tried[i][k]);
                    }
                    m_probe.ChangedBits(spots, values, changed[static_cast<size_t>(side)]);
                }
                for (size_t a = 0; a < sizeof(Image); ++a) {
                    alone[a] &= static_cast<uint8_t>(changed[0][a] ^ changed[1][a]);
                    const unsigned set = alone[a] & changed[1][a];
                    for (unsigned b = 0; set >> b; ++b) {
                        if ((set >> b) & 1) number[a * 8 + b] |= static_cast<uint16_t>(1u << bit);
                    }
                }
            }
            for (size_t a = 0; bits > 0 && a < sizeof(Image); ++a) {
                for (unsigned b = 0; alone[a] >> b; ++b) {
                    if (!((alone[a] >> b) & 1)) continue;
                    const size_t n = number[a * 8 + b];
                    if (n < open.size()) depends[open[n]] = true;
                }
            }
        }
    }

    // Whether the image changes when every place of `group` takes its k-th
    // value to try, for some k in [first, last).
    bool ChangesWithAny(const std::vector<Difference>& candidates, std::vector<std::vector<DataFileValue>>& tried,
                        const std::vector<size_t>& group, size_t first, size_t last) {
        size_t most = 0;
        for (size_t i : group) most = std::max(most, tried[i].size());
        for (size_t k = first; k < std::min(last, most); ++k) {
            std::vector<Spot> spots;
            std::vector<DataFileValue*> values;
            for (size_t i : group) {
                if (k >= tried[i].size()) continue;
                spots.push_back(candidates[i].spot);
                values.push_back(&tried[i][k]);
            }
            if (!spots.empty() && m_probe.ChangesSwapping(spots, values)) return true;
        }
        return false;
    }

    // Values from the `first` one on, tried in `group` at once, then in its
    // halves while they change the image.
    void Decide(const std::vector<Difference>& candidates, std::vector<std::vector<DataFileValue>>& tried,
                const std::vector<size_t>& group, std::vector<bool>& depends, size_t first) {
        if (group.empty() || !ChangesWithAny(candidates, tried, group, first, SIZE_MAX)) return;
        if (group.size() == 1) {
            depends[group.front()] = true;
            return;
        }
        const auto middle = group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2);
        Decide(candidates, tried, std::vector<size_t>(group.begin(), middle), depends, first);
        Decide(candidates, tried, std::vector<size_t>(middle, group.end()), depends, first);
    }

    // The entry of the chain before `spot` that ends the radio's table: the
    // first one the radio holds empty.
    std::optional<Spot> ChainCause(const Spot& spot) const {
        int order = 0;
        for (const DataFileBlock& block : DataFileLayout()) {
            for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
                for (const DataFileField& field : block.fields) {
                    const int here = order++;
                    if (&field == spot.field && row == spot.row) return std::nullopt;
                    if (field.chain != spot.field->chain) continue;
                    const DataFileValue held = GetFieldValue(field, m_radio, row);
                    if (IsText(held) && TextOf(held).empty()) return Spot{&block, &field, row, here};
                }
            }
        }
        return std::nullopt;
    }

    const CZorvexDoc& m_doc;
    bool m_radio8K;
    ImageProbe m_probe;
    CZorvexDoc m_radio;
    std::vector<Difference> m_unsent;  // differences the image does not depend on

};

}  // namespace

std::vector<Difference> FindDifferences(const CZorvexDoc& doc, bool radio8K) { return Comparison(doc, radio8K).Run(); }

std::vector<Spot> LayoutSpots() {
    std::vector<Spot> spots;
    int order = 0;
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) spots.push_back({&block, &field, row, order++});
        }
    }
    return spots;
}

}  // namespace zorvex::held
