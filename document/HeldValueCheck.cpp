#include "document/HeldValueCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "document/ImageFrequency.h"
#include "document/ImageTones.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex {
namespace {

using Image = std::array<uint8_t, CZorvexDoc::kRadioImageSize>;

// Rounds of proposals taken and checked again before the check settles.
constexpr int kProposalRounds = 6;

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

bool IsText(const DataFileValue& value) { return std::holds_alternative<std::string>(value); }
const std::string& TextOf(const DataFileValue& value) { return std::get<std::string>(value); }

double NumberOf(const DataFileValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) return static_cast<double>(v);
            else return 0.0;
        },
        value);
}

// A number written as text, the field's word for 0 as 0.
bool TextNumber(const DataFileField& field, const std::string& text, double& number) {
    if (!field.editor.zeroWord.empty() && text == field.editor.zeroWord) {
        number = 0.0;
        return true;
    }
    return ParseWholeDouble(text, number);
}

// The value as a number, where it is one.
std::optional<double> AsNumber(const DataFileField& field, const DataFileValue& value) {
    if (!IsText(value)) return NumberOf(value);
    double number = 0.0;
    if (TextNumber(field, TextOf(value), number)) return number;
    return std::nullopt;
}

// A value of the field's type holding `number` (a text: "%d", or the
// field's word for 0).
DataFileValue ValueOfType(const DataFileField& field, double number) {
    switch (field.type) {
    case DataFileItemType::Int: return static_cast<int32_t>(std::lround(number));
    case DataFileItemType::UInt: return static_cast<uint32_t>(std::max(0L, std::lround(number)));
    case DataFileItemType::Double: return number;
    case DataFileItemType::Text:
        if (number == 0.0 && !field.editor.zeroWord.empty()) return std::string(field.editor.zeroWord);
        return FormatText("%ld", std::lround(number));
    }
    return {};
}

// A text that is more than blanks: one the editors show.
bool HasText(std::string_view text) { return !WithoutTrailingBlanks(text).empty(); }

// Two texts as the editors show them.
bool SameText(const DataFileField& field, const std::string& a, const std::string& b) {
    if (a == b) return true;
    switch (field.meaning) {
    case ValueMeaning::Number: {
        double x = 0.0;
        double y = 0.0;
        return TextNumber(field, a, x) && TextNumber(field, b, y) && x == y;
    }
    // A text that reads as no frequency ("0", "abc") or as a number only in
    // part ("300.5.5") shows as itself, not as what the radio would hold.
    case ValueMeaning::Frequency: {
        double x = 0.0;
        double y = 0.0;
        if (!HasText(a) || !HasText(b)) return !HasText(a) && !HasText(b);
        if (!ParseWholeDouble(a, x) || !ParseWholeDouble(b, y)) return false;
        const EncodedFrequency fx = EncodeFrequency(a, 0);
        const EncodedFrequency fy = EncodeFrequency(b, 0);
        if (fx.status == FrequencyStatus::Empty || fy.status == FrequencyStatus::Empty) return false;
        return fx.hertz == fy.hertz;
    }
    case ValueMeaning::Display:
    case ValueMeaning::Alias: return WithoutTrailingBlanks(a) == WithoutTrailingBlanks(b);
    // A tone is the words the radio holds; a text that is there but gives
    // no words ("abc", a tone too low for the word) is not the empty tone.
    case ValueMeaning::UserTone: {
        const UserTone x = EncodeUserTone(a);
        const UserTone y = EncodeUserTone(b);
        return HasText(a) == HasText(b) && x.present == y.present &&
               x.words.divisor == y.words.divisor && x.words.second == y.words.second;
    }
    case ValueMeaning::CustomTone: {
        const ToneWords x = EncodeCustomTone(a);
        const ToneWords y = EncodeCustomTone(b);
        return HasText(a) == HasText(b) && x.divisor == y.divisor && x.second == y.second;
    }
    case ValueMeaning::Truth:
    case ValueMeaning::Held:
    case ValueMeaning::Exact: break;
    }
    return false;
}

// Whether two values are one as the editors show them. A level the radio
// keeps in steps is judged by the image (HeldAlike), not here.
bool SameMeaning(const DataFileField& field, const DataFileValue& a, const DataFileValue& b) {
    if (a == b) return true;
    if (IsText(a) && IsText(b)) return SameText(field, TextOf(a), TextOf(b));
    if (IsText(a) || IsText(b)) return false;
    if (field.meaning == ValueMeaning::Truth) return (NumberOf(a) != 0.0) == (NumberOf(b) != 0.0);
    return NumberOf(a) == NumberOf(b);
}

// Values whose sameness only the image tells: a level the radio keeps in
// steps, and an alias left empty, where the image holds its row's code
// (the radio shows the code, and a Read gives the alias back empty).
bool JudgedByImage(const DataFileField& field, const DataFileValue& shown, const DataFileValue& held) {
    if (field.meaning == ValueMeaning::Held) return true;
    if (field.meaning != ValueMeaning::Alias) return false;
    return (IsText(shown) && TextOf(shown).empty()) || (IsText(held) && TextOf(held).empty());
}

// Whether the editors accept the value as far as its range says.
bool InRange(const DataFileField& field, const DataFileValue& value) {
    if (!field.editor.ranged) return true;
    if (IsText(value) && TextOf(value).empty()) return true;  // an empty edit is the editors' own
    const std::optional<double> number = AsNumber(field, value);
    return number && *number >= field.editor.low && *number <= field.editor.high;
}

bool Offered(const DataFileField& field, const std::string& text) {
    return std::find(field.editor.offers.begin(), field.editor.offers.end(), text) != field.editor.offers.end();
}

// What typing `text` into the field's edit keeps: letters upper-cased,
// characters the edit does not take dropped, its length kept.
std::string Typed(const DataFileField& field, const std::string& text) {
    std::string kept;
    for (char c : text) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (field.editor.characters.find(upper) == std::string_view::npos) continue;
        if (static_cast<int>(kept.size()) >= field.editor.length) break;
        kept.push_back(upper);
    }
    return kept;
}

// A value as the list says it: a blank is said as blank, an empty text as
// empty, a check as ticked or not.
std::string Describe(const DataFileField& field, const DataFileValue& value) {
    if (IsText(value)) {
        const std::string& text = TextOf(value);
        if (text.empty()) return "empty";
        if (!HasText(text)) return text.size() == 1 ? "blank" : "blanks";
        return "\"" + text + "\"";
    }
    if (field.meaning == ValueMeaning::Truth) return NumberOf(value) != 0.0 ? "ticked" : "not ticked";
    if (const auto* number = std::get_if<double>(&value)) return FormatText("%g", *number);
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<uint32_t>(&value)) return std::to_string(*number);
    return {};
}

std::string PlaceOf(const DataFileBlock& block, const DataFileField& field, int row) {
    if (block.rowPlace[0] == '\0') return field.where;
    std::string place = FormatText(block.rowPlace, row + 1);
    if (field.where[0] != '\0') place += std::string(", ") + field.where;
    return place;
}

// One value of the layout.
struct Spot {
    const DataFileBlock* block = nullptr;
    const DataFileField* field = nullptr;
    int row = 0;
    int order = 0;  // position in the layout
};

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

// A difference between what the editors show and what the radio would hold.
struct Difference {
    Spot spot;
    DataFileValue shown;
    DataFileValue held;
    std::optional<Spot> cause;  // set: lost through this chain entry
    bool carried = false;       // its check box is ticked: the image carries it
    bool beyondRange = false;   // reads back as it is, but no editor takes it
};

// Compares `doc` with what the radio would hold of it (its image read back).
class Comparison {
public:
    Comparison(const CZorvexDoc& doc, bool radio8K) : m_doc(doc), m_probe(doc) {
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
                    if (field.sentWhen && !(m_doc.*field.sentWhen)) continue;
                    if (field.sentIf && !field.sentIf(m_doc, row)) continue;
                    DataFileValue shown = GetFieldValue(field, m_doc, row);
                    DataFileValue held = GetFieldValue(field, m_radio, row);
                    const bool inRange = InRange(field, shown);
                    bool same = SameMeaning(field, shown, held);
                    if (!same && inRange && JudgedByImage(field, shown, held)) same = HeldAlike(spot, held);
                    if (same && inRange) continue;
                    Difference difference{spot, std::move(shown), std::move(held), std::nullopt,
                                          field.sentWhen != nullptr};
                    if (same) {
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
    ImageProbe m_probe;
    CZorvexDoc m_radio;
    std::vector<Difference> m_unsent;  // differences the image does not depend on
};

using SpotKey = std::pair<const DataFileField*, int>;

// The part of a place after its window and row: "Tone 4" of
// "User Tone Table, Tone 4".
std::string ShortName(const std::string& place) {
    const size_t comma = place.rfind(", ");
    const size_t colon = place.rfind(": ");
    size_t cut = 0;
    if (comma != std::string::npos) cut = comma + 2;
    if (colon != std::string::npos) cut = std::max(cut, colon + 2);
    return place.substr(cut);
}

// The check of one document: differences, proposals, and the proposals
// taken and checked again until the document settles.
class HeldValueCheck {
public:
    HeldValueCheck(const CZorvexDoc& doc, bool radio8K) : m_doc(doc), m_radio8K(radio8K) {
        m_fresh.m_nModel = doc.m_nModel;
        m_fresh.ApplyModel();
        m_fresh.UpdateModel();
    }

    std::vector<HeldValueChange> Run() {
        auto proposing = std::make_unique<CZorvexDoc>();
        proposing->CopyConfigurationFrom(m_doc);
        for (int round = 0; round < kProposalRounds; ++round) {
            if (round > 0) proposing->BuildRadioImage();
            const std::vector<Difference> differences = Comparison(*proposing, m_radio8K).Run();
            if (differences.empty()) break;
            // A proposal that does not settle gives way to the radio's
            // value, and so does every value in the last rounds.
            const bool takeRadio = round >= kProposalRounds - 2;
            for (const Difference& difference : differences) {
                const SpotKey key{difference.spot.field, difference.spot.row};
                const auto [it, added] = m_entries.try_emplace(key);
                Entry& entry = it->second;
                if (added) {
                    entry.spot = difference.spot;
                    entry.shown = GetFieldValue(*difference.spot.field, m_doc, difference.spot.row);
                    entry.held = difference.held;
                    entry.throughProposals = round > 0;
                }
                if (difference.cause) entry.cause = difference.cause;
                entry.proposal = (takeRadio || !added) ? difference.held : Propose(difference, *proposing);
                SetFieldValue(*difference.spot.field, *proposing, difference.spot.row, entry.proposal);
            }
        }
        return Changes();
    }

private:
    struct Entry {
        Spot spot;
        DataFileValue shown;     // the document's value
        DataFileValue held;      // what the radio would hold when first found
        DataFileValue proposal;  // what taking gives
        std::optional<Spot> cause;
        bool throughProposals = false;  // found once other proposals were taken
    };

    // The value proposed in place of the document's: the nearest one the
    // editors accept, else the radio's.
    DataFileValue Propose(const Difference& difference, const CZorvexDoc& proposing) const {
        const DataFileField& field = *difference.spot.field;
        const DataFileValue& shown = difference.shown;
        if (difference.cause) return difference.held;  // it would not reach the radio
        if (field.editor.distinct && field.editor.ranged) return FirstFreeValue(difference.spot, proposing);
        if (IsText(shown) && !field.editor.characters.empty()) {
            std::string typed = Typed(field, TextOf(shown));
            if (!field.editor.exact || static_cast<int>(typed.size()) == field.editor.length) return typed;
            return difference.held;  // too short for the edit: nothing near it is taken
        }
        // A list's entry: the one whose number the radio holds, else the new
        // document's. A level the radio keeps in steps counts as an edit.
        if (field.editor.ranged && field.editor.list && field.meaning != ValueMeaning::Held) {
            if (InRange(field, difference.held)) return difference.held;
            const DataFileValue fresh = GetFieldValue(field, m_fresh, difference.spot.row);
            if (InRange(field, fresh)) return fresh;
        }
        // An edit's number: the nearest end of its range.
        if (field.editor.ranged) {
            if (const std::optional<double> number = AsNumber(field, shown))
                return ValueOfType(field, std::clamp(*number, field.editor.low, field.editor.high));
        }
        if (!field.editor.offers.empty() && IsText(shown) && !Offered(field, TextOf(shown))) {
            if (IsText(difference.held) && Offered(field, TextOf(difference.held))) return difference.held;
            return GetFieldValue(field, m_fresh, difference.spot.row);
        }
        if (field.editor.ranged && !InRange(field, difference.held))
            return GetFieldValue(field, m_fresh, difference.spot.row);
        return difference.held;
    }

    // The first value of the range that no other row of the table holds.
    static DataFileValue FirstFreeValue(const Spot& spot, const CZorvexDoc& proposing) {
        const DataFileField& field = *spot.field;
        std::set<long> taken;
        for (int row = spot.block->firstRow; row < spot.block->firstRow + spot.block->rows; ++row) {
            if (row == spot.row) continue;
            if (const std::optional<double> number = AsNumber(field, GetFieldValue(field, proposing, row)))
                taken.insert(std::lround(*number));
        }
        for (long n = std::lround(field.editor.low); n <= std::lround(field.editor.high); ++n) {
            if (!taken.count(n)) return ValueOfType(field, static_cast<double>(n));
        }
        return GetFieldValue(field, proposing, spot.row);
    }

    std::vector<HeldValueChange> Changes() const {
        std::vector<std::pair<Spot, HeldValueChange>> listed;
        std::map<SpotKey, std::vector<const Entry*>> lostThrough;
        for (const auto& [key, entry] : m_entries) {
            if (entry.cause) {
                lostThrough[{entry.cause->field, entry.cause->row}].push_back(&entry);
                continue;
            }
            const DataFileField& field = *entry.spot.field;
            HeldValueChange change;
            change.place = PlaceOf(*entry.spot.block, field, entry.spot.row);
            change.documentValue = Describe(field, entry.shown);
            change.radioValue = Describe(field, entry.held);
            change.proposedValue = Describe(field, entry.proposal);
            change.throughProposals = entry.throughProposals;
            change.field = &field;
            change.row = entry.spot.row;
            change.take.push_back({&field, entry.spot.row, entry.proposal});
            listed.emplace_back(entry.spot, std::move(change));
        }
        // Values lost through an entry of their chain: one line at it.
        for (auto& [key, lost] : lostThrough) {
            std::sort(lost.begin(), lost.end(),
                      [](const Entry* a, const Entry* b) { return a->spot.order < b->spot.order; });
            const Spot& cause = *lost.front()->cause;
            HeldValueChange change;
            change.place = PlaceOf(*cause.block, *cause.field, cause.row);
            change.documentValue = Describe(*cause.field, GetFieldValue(*cause.field, m_doc, cause.row));
            change.radioValue = change.documentValue;
            const auto name = [](const Entry* entry) {
                return ShortName(PlaceOf(*entry->spot.block, *entry->spot.field, entry->spot.row));
            };
            change.lost = lost.size() == 1 ? name(lost.front()) : name(lost.front()) + " to " + name(lost.back());
            change.field = cause.field;
            change.row = cause.row;
            for (const Entry* entry : lost) change.take.push_back({entry->spot.field, entry->spot.row, entry->proposal});
            listed.emplace_back(cause, std::move(change));
        }
        // In the order the editors show them.
        std::vector<std::pair<std::tuple<int, int, int>, size_t>> order;
        order.reserve(listed.size());
        std::map<const DataFileField*, int> ranks;
        for (size_t i = 0; i < listed.size(); ++i) {
            const Spot& spot = listed[i].first;
            const auto [rank, added] = ranks.try_emplace(spot.field, 0);
            if (added) rank->second = EditorRank(*spot.block, *spot.field);
            order.push_back({{rank->second, spot.row, spot.order}, i});
        }
        std::sort(order.begin(), order.end());
        std::vector<HeldValueChange> changes;
        changes.reserve(listed.size());
        for (const auto& [key, i] : order) changes.push_back(std::move(listed[i].second));
        return changes;
    }

    const CZorvexDoc& m_doc;
    bool m_radio8K;
    CZorvexDoc m_fresh;  // a new document of the same model
    std::map<SpotKey, Entry> m_entries;
};

}  // namespace

std::vector<HeldValueChange> FindHeldValueChanges(const CZorvexDoc& doc, bool radio8K) {
    return HeldValueCheck(doc, radio8K).Run();
}

std::string DescribeHeldValueChange(const HeldValueChange& change) {
    if (!change.lost.empty()) {
        return change.place + " is " + change.documentValue + ": " + change.lost +
               " would not reach the radio; proposed: " + (change.take.size() > 1 ? "empty them" : "empty it");
    }
    std::string line = change.place + ": " + change.documentValue + "; proposed " + change.proposedValue;
    if (change.throughProposals)
        line += "; with the other proposals the radio would hold " + change.radioValue;
    else if (change.proposedValue != change.radioValue)
        line += "; as it stands the radio would hold " + change.radioValue;
    else
        line += ", as the radio would hold it";
    return line;
}

void TakeProposedValues(CZorvexDoc& doc, std::span<const HeldValueChange> changes) {
    if (changes.empty()) return;
    for (const HeldValueChange& change : changes) {
        for (const HeldValueSetting& setting : change.take) SetFieldValue(*setting.field, doc, setting.row, setting.value);
    }
    doc.SetModifiedFlag();
    doc.UpdateAllViews(nullptr);
}

}  // namespace zorvex
