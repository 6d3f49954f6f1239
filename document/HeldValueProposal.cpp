#include "document/HeldValueProposal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "document/HeldValueMeaning.h"
#include "document/ImageBytes.h"
#include "platform/NumText.h"

namespace zorvex::held {
namespace {

// Rounds of proposals taken and checked again before what does not settle
// gets what a Read of the radio gives.
constexpr int kProposalRounds = 6;
// Numbers tried, nearest first, for one proposal.
constexpr int kNumbersTried = 6;
// The radio's frequency rasters.
constexpr int64_t kRasters[] = {5000, 6250};

// What typing `text` into the field's edit keeps: letters upper-cased,
// characters the edit does not take dropped, its length kept.
std::string TypedText(const DataFileField& field, const std::string& text) {
    std::string kept;
    for (char c : text) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (field.editor.characters.find(upper) == std::string_view::npos) continue;
        if (static_cast<int>(kept.size()) >= field.editor.length) break;
        kept.push_back(upper);
    }
    return kept;
}

// A text as it is spelled: without surrounding blanks, letters in one case.
std::string Spelling(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string spelled;
    for (char c : text) spelled.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return spelled;
}

// The first value of the range that no other row of the table holds.
DataFileValue FirstFreeValue(const Spot& spot, const CZorvexDoc& proposing) {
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

using SpotKey = std::pair<const DataFileField*, int>;

}  // namespace

Proposer::Proposer(int32_t model, bool radio8K) : m_radio8K(radio8K) {
    m_fresh.m_nModel = model;
    m_fresh.ApplyModel();
    m_fresh.UpdateModel();
}

Proposer::Image Proposer::ImageWith(CZorvexDoc& proposing, const Spot& spot, const DataFileValue& value) const {
    const DataFileField& field = *spot.field;
    const DataFileValue kept = GetFieldValue(field, proposing, spot.row);
    const int32_t step = proposing.m_nFreqStep;  // the build leaves its last step there
    SetFieldValue(field, proposing, spot.row, value);
    proposing.BuildRadioImage();
    proposing.m_nFreqStep = step;
    SetFieldValue(field, proposing, spot.row, kept);
    Image image = proposing.m_byRadioImage;
    // A 4 KB radio holds the lower half only.
    std::fill(image.begin() + CZorvexDoc::RadioMemoryEnd(m_radio8K), image.end(), uint8_t{0});
    return image;
}

std::optional<DataFileValue> Proposer::NearestNumber(const Difference& difference, CZorvexDoc& proposing,
                                                     bool search) {
    const DataFileField& field = *difference.spot.field;
    const std::optional<double> number = AsNumber(field, difference.shown);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const long low = std::lround(field.editor.low);
    const long high = std::lround(field.editor.high);
    const long start = std::clamp(std::lround(*number), low, high);
    // The document's own number, where the editor offers it, is what the
    // radio holds otherwise: looked for at once.
    if (!search && start != *number) return ValueOfType(field, static_cast<double>(start));
    // From the nearest number the editor offers outwards, nearer first.
    const Image held = ImageWith(proposing, difference.spot, difference.held);
    std::vector<long> numbers{start};
    for (long distance = 1; static_cast<int>(numbers.size()) < kNumbersTried && distance <= high - low; ++distance) {
        if (start - distance >= low) numbers.push_back(start - distance);
        if (start + distance <= high) numbers.push_back(start + distance);
    }
    for (const long n : numbers) {
        const DataFileValue value = ValueOfType(field, static_cast<double>(n));
        if (ImageWith(proposing, difference.spot, value) != held) return value;
    }
    return std::nullopt;
}

std::optional<DataFileValue> Proposer::NearestFrequency(const Difference& difference, CZorvexDoc& proposing,
                                                        bool search) {
    if (!IsText(difference.shown)) return std::nullopt;
    double megahertz = 0.0;
    if (!ParseWholeDouble(TextOf(difference.shown), megahertz) || !(megahertz > 0.0) || megahertz > 4000.0)
        return std::nullopt;
    const int64_t low = std::llround(proposing.m_dBandLow * 1e6);
    const int64_t high = std::llround(proposing.m_dBandHigh * 1e6);
    const int64_t hertz = std::clamp<int64_t>(std::llround(megahertz * 1e6), low, high);
    // The raster points either side of it, nearest first.
    std::vector<int64_t> points;
    for (const int64_t raster : kRasters) {
        const int64_t below = hertz / raster * raster;
        for (const int64_t point : {below, below + raster}) {
            if (point >= low && point <= high) points.push_back(point);
        }
    }
    std::stable_sort(points.begin(), points.end(), [&](int64_t a, int64_t b) {
        const int64_t da = a > hertz ? a - hertz : hertz - a;
        const int64_t db = b > hertz ? b - hertz : hertz - b;
        return da < db;
    });
    // A text on the raster already is what the radio holds otherwise:
    // looked for at once.
    if (!points.empty() && points.front() == hertz) search = true;
    const Image held = search ? ImageWith(proposing, difference.spot, difference.held) : Image{};
    for (const int64_t point : points) {
        const DataFileValue value = FormatText("%.5f", static_cast<double>(point) / 1e6);
        if (!search || ImageWith(proposing, difference.spot, value) != held) return value;
    }
    return std::nullopt;
}

DataFileValue Proposer::FromOffers(const Difference& difference) const {
    const DataFileField& field = *difference.spot.field;
    const std::string& shown = TextOf(difference.shown);
    // The entry it spells, in another case or with blanks around it.
    const std::string spelled = Spelling(shown);
    for (const std::string_view offer : field.editor.offers) {
        if (Spelling(offer) == spelled) return std::string(offer);
    }
    // A tone by its frequency: the entry whose text after the number is it.
    double number = 0.0;
    if (ParseWholeDouble(shown, number)) {
        for (const std::string_view offer : field.editor.offers) {
            const size_t colon = offer.find(':');
            double entry = 0.0;
            if (colon != std::string_view::npos && ParseWholeDouble(offer.substr(colon + 1), entry) && entry == number)
                return std::string(offer);
        }
    }
    if (IsText(difference.held) && Offered(field, TextOf(difference.held))) return difference.held;
    return GetFieldValue(field, m_fresh, difference.spot.row);
}

DataFileValue Proposer::Propose(const Difference& difference, CZorvexDoc& proposing, bool search) {
    const DataFileField& field = *difference.spot.field;
    const DataFileValue& shown = difference.shown;
    if (difference.cause) return difference.held;  // it would not reach the radio
    if (field.editor.distinct && field.editor.ranged) return FirstFreeValue(difference.spot, proposing);
    if (IsText(shown) && !field.editor.characters.empty()) {
        std::string typed = TypedText(field, TextOf(shown));
        if (!field.editor.exact || static_cast<int>(typed.size()) == field.editor.length) return typed;
        return difference.held;  // too short for the edit: nothing near it is taken
    }
    if (field.meaning == ValueMeaning::Frequency)
        return NearestFrequency(difference, proposing, search).value_or(difference.held);
    if (!field.editor.offers.empty() && IsText(shown)) return FromOffers(difference);
    if (field.editor.ranged) {
        if (std::optional<DataFileValue> number = NearestNumber(difference, proposing, search)) return *number;
        if (EditorShows(field, difference.held) && InRange(field, difference.held)) return difference.held;
        const DataFileValue fresh = GetFieldValue(field, m_fresh, difference.spot.row);
        if (EditorShows(field, fresh) && InRange(field, fresh)) return fresh;
    }
    return difference.held;
}

std::vector<Entry> SettleProposals(const CZorvexDoc& doc, bool radio8K) {
    Proposer proposer(doc.m_nModel, radio8K);
    std::map<SpotKey, Entry> entries;
    auto proposing = std::make_unique<CZorvexDoc>();
    proposing->CopyConfigurationFrom(doc);
    for (int round = 0;; ++round) {
        if (round > 0) proposing->BuildRadioImage();
        const std::vector<Difference> differences = FindDifferences(*proposing, radio8K);
        if (differences.empty()) break;
        // What a Read gives settles (a Read of the radio written with it
        // gives it again): past a few rounds of such values, nothing is left.
        if (round > kProposalRounds + 2) break;
        // A proposal that does not settle gives way to what a Read of the
        // radio gives, and so does every value once the rounds are over.
        const bool takeRead = round >= kProposalRounds;
        for (const Difference& difference : differences) {
            // Lost through an entry listed for its own value whose proposal
            // fills it: judged again once that is taken.
            if (difference.cause && !takeRead) {
                const DataFileValue end = GetFieldValue(*difference.cause->field, *proposing, difference.cause->row);
                if (IsText(end) && HasText(TextOf(end))) continue;
            }
            const SpotKey key{difference.spot.field, difference.spot.row};
            const auto [it, added] = entries.try_emplace(key);
            Entry& entry = it->second;
            if (added) {
                entry.spot = difference.spot;
                entry.shown = GetFieldValue(*difference.spot.field, doc, difference.spot.row);
                entry.held = difference.held;
                entry.throughProposals = round > 0;
            }
            if (difference.cause) entry.cause = difference.cause;
            // Back in the list: a number or frequency proposed as it was is
            // looked for once by builds, then the Read's value is taken.
            if (takeRead || (!added && entry.searched)) {
                entry.proposal = difference.held;
            } else {
                entry.searched = !added;
                DataFileValue proposal = proposer.Propose(difference, *proposing, entry.searched);
                entry.proposal = !added && proposal == entry.proposal ? difference.held : std::move(proposal);
            }
            SetFieldValue(*difference.spot.field, *proposing, difference.spot.row, entry.proposal);
        }
    }
    std::vector<Entry> settled;
    settled.reserve(entries.size());
    for (auto& [key, entry] : entries) settled.push_back(std::move(entry));
    std::sort(settled.begin(), settled.end(), [](const Entry& a, const Entry& b) { return a.spot.order < b.spot.order; });
    return settled;
}

}  // namespace zorvex::held
