// The one way an editor stores what the user confirmed: `store` writes the
// editor's values into the document, and the document is marked modified
// (and its views updated, where the editor asks for it) when the
// configuration changed, or on every OK where the editor's rule says so.
#pragma once

#include <array>
#include <type_traits>

#include "document/ZorvexDoc.h"

namespace zorvex {

// What editors change: the option values and every table.
struct EditedValues {
    explicit EditedValues(const CZorvexDoc& doc);
    bool operator==(const EditedValues&) const = default;

    OptionValues options;
    std::array<CChData, CZorvexDoc::kChannelCount> channels;
    std::array<CTowToneData, CZorvexDoc::kTwoToneCount> twoTones;
    std::array<CMenuOptionData, CZorvexDoc::kMenuItemCount> menuItems;
    std::array<CFiveToneData, CZorvexDoc::kFiveToneCount> fiveTones;
    std::array<CTuneChData, CZorvexDoc::kTuneChannelCount> tuneChannels;
    std::array<CSignalEncodeData, CZorvexDoc::kSignalEncodeCount> signalEncodes;
    std::array<CSignalOptionData, CZorvexDoc::kSignalOptionCount> signalOptions;
    std::array<CSignalDecodeData, CZorvexDoc::kSignalDecodeCount> signalDecodes;
    std::array<CSignalStatusData, CZorvexDoc::kSignalStatusCount> signalStatuses;
};

enum class CommitMark {
    WhenChanged,  // only when the configuration changed
    Always,       // on every OK (the "Radio Options" sheet, the table grids' row edits)
};

// After `store` ran: marks the document modified as `mark` says (against
// the values taken before) and, when it marked and `updateViews` is set,
// updates every view. True when it marked.
bool MarkEdit(CZorvexDoc& doc, const EditedValues& before, CommitMark mark, bool updateViews);

// Runs `store`, which writes an editor's values into `doc`, then marks the
// document as MarkEdit does. A `store` that answers a bool says with false
// that the user confirmed nothing (a row editor's Cancel): nothing is marked.
// True when it marked.
template <class Store>
bool CommitEdit(CZorvexDoc& doc, Store&& store, CommitMark mark = CommitMark::WhenChanged, bool updateViews = false) {
    const EditedValues before(doc);
    if constexpr (std::is_same_v<std::invoke_result_t<Store&>, bool>) {
        if (!store()) return false;
    } else {
        store();
    }
    return MarkEdit(doc, before, mark, updateViews);
}

}  // namespace zorvex
