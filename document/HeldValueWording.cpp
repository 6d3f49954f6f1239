/*
 * Turns settled entries into the lines the user reads and the values each line's taking sets.
 * ListChanges gives each entry without a cause its own change, naming its place and wording its
 * document, Read and proposed values. It gathers the entries lost through one chain entry into a
 * single change at that entry, which takes all their proposals. It then orders all changes by
 * editor rank, row and layout position. DescribeHeldValueChange words one change as a sentence.
 */
#include "document/HeldValueWording.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "document/HeldValueMeaning.h"
#include "platform/NumText.h"

namespace zorvex::held {
namespace {

// The part of a place after its window and row: "Tone 4" of
// "User Tone Table, Tone 4".
std::string ShortName(const std::string& place) {
    // The later of the last ", " and the last ": " wins, and with neither the whole place is kept.
    const size_t comma = place.rfind(", ");
    const size_t colon = place.rfind(": ");
    size_t cut = 0;
    if (comma != std::string::npos) cut = comma + 2;
    if (colon != std::string::npos) cut = std::max(cut, colon + 2);
    return place.substr(cut);
}

// A row as the editors name it: "Item 5" of "Menu Options, Item 5".
std::string RowName(const Spot& spot) {
    // A block without a row place names no row. leftOff then stays empty, so
    // DescribeHeldValueChange takes another branch.
    if (spot.block->rowPlace[0] == '\0') return {};
    // The row place takes a 1-based row number: row 4 is worded as Item 5.
    return ShortName(FormatText(spot.block->rowPlace, spot.row + 1));
}

}  // namespace

std::string Describe(const DataFileField& field, const DataFileValue& value) {
    if (IsText(value)) {
        const std::string& text = TextOf(value);
        if (text.empty()) return "empty";
        // Blanks are named, not quoted, so they stay visible: one space gives "blank".
        if (!HasText(text)) return text.size() == 1 ? "blank" : "blanks";
        return "\"" + text + "\"";
    }
    if (field.meaning == ValueMeaning::Truth) return NumberOf(value) != 0.0 ? "ticked" : "not ticked";
    // %g drops trailing zeros: 145.5 gives "145.5".
    if (const auto* number = std::get_if<double>(&value)) return FormatText("%g", *number);
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<uint32_t>(&value)) return std::to_string(*number);
    return {};
}

std::string PlaceOf(const Spot& spot) {
    const DataFileField& field = *spot.field;
    if (spot.block->rowPlace[0] == '\0') return field.where;
    // A field's where is appended after a comma, and only when it is not empty.
    std::string place = FormatText(spot.block->rowPlace, spot.row + 1);
    if (field.where[0] != '\0') place += std::string(", ") + field.where;
    return place;
}

std::vector<HeldValueChange> ListChanges(const std::vector<Entry>& entries, const CZorvexDoc& doc) {
    using SpotKey = std::pair<const DataFileField*, int>;
    std::vector<std::pair<Spot, HeldValueChange>> listed;
    std::map<SpotKey, std::vector<const Entry*>> lostThrough;
    for (const Entry& entry : entries) {
        if (entry.cause) {
            // Lost entries are keyed by their cause's field and row and are not listed alone.
            lostThrough[{entry.cause->field, entry.cause->row}].push_back(&entry);
            continue;
        }
        const DataFileField& field = *entry.spot.field;
        HeldValueChange change;
        change.place = PlaceOf(entry.spot);
        change.documentValue = Describe(field, entry.shown);
        change.radioValue = Describe(field, entry.held);
        change.proposedValue = Describe(field, entry.proposal);
        change.throughProposals = entry.throughProposals;
        // A position no row can hold: the radio leaves the row off.
        if (field.editor.distinct && !InRange(field, entry.held)) change.leftOff = RowName(entry.spot);
        change.field = &field;
        change.row = entry.spot.row;
        change.take.push_back({&field, entry.spot.row, entry.proposal});
        listed.emplace_back(entry.spot, std::move(change));
    }
    // Values lost through an entry of their chain: one line at it.
    for (auto& [key, lost] : lostThrough) {
        // Sorting by layout order makes front and back the first and last lost values, worded as
        // "Tone 5 to Tone 8" from their short names.
        std::sort(lost.begin(), lost.end(), [](const Entry* a, const Entry* b) { return a->spot.order < b->spot.order; });
        const Spot& cause = *lost.front()->cause;
        HeldValueChange change;
        change.place = PlaceOf(cause);
        change.documentValue = Describe(*cause.field, GetFieldValue(*cause.field, doc, cause.row));
        // The cause is worded with one value for both the document and the radio.
        change.radioValue = change.documentValue;
        const auto name = [](const Entry* entry) { return ShortName(PlaceOf(entry->spot)); };
        change.lost = lost.size() == 1 ? name(lost.front()) : name(lost.front()) + " to " + name(lost.back());
        change.field = cause.field;
        change.row = cause.row;
        // Taking this change sets every lost value to its proposal.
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
        // EditorRank is computed once per field and cached in ranks.
        if (added) rank->second = EditorRank(*spot.block, *spot.field);
        order.push_back({{rank->second, spot.row, spot.order}, i});
    }
    // The sort key is rank, then row, then layout order; equal keys fall back to the index, which
    // keeps listing order.
    std::sort(order.begin(), order.end());
    std::vector<HeldValueChange> changes;
    changes.reserve(listed.size());
    for (const auto& [key, i] : order) changes.push_back(std::move(listed[i].second));
    return changes;
}

}  // namespace zorvex::held

std::string zorvex::DescribeHeldValueChange(const HeldValueChange& change) {
    if (!change.lost.empty()) {
        return change.place + " is " + change.documentValue + ": " + change.lost +
               " would not reach the radio; proposed: " + (change.take.size() > 1 ? "empty them" : "empty it");
    }
    std::string line = change.place + ": " + change.documentValue + "; proposed " + change.proposedValue;
    // leftOff takes precedence, then throughProposals, then a proposal that differs from the
    // Read's value. The last case is a proposal equal to what the radio would hold.
    if (!change.leftOff.empty())
        line += "; as it stands the radio leaves " + change.leftOff + " off its menu, and a Read gives " +
                change.radioValue;
    else if (change.throughProposals)
        line += "; with the other proposals the radio would hold " + change.radioValue;
    else if (change.proposedValue != change.radioValue)
        line += "; as it stands the radio would hold " + change.radioValue;
    else
        line += ", as the radio would hold it";
    return line;
}
