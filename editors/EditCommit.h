// The one way an editor stores what the user confirmed: `store` writes the
// editor's values into the document, and the document is marked modified
// (and its views updated, where the editor asks for it) when the
// configuration changed, or on every OK where the editor's rule says so.
#pragma once

#include <array>
#include <functional>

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
    Always,       // on every OK (the "Radio Options" sheet)
};

// Runs `store`, then marks the document modified as `mark` says and, when it
// marked and `updateViews` is set, updates every view. True when it marked.
bool CommitEdit(CZorvexDoc& doc, const std::function<void()>& store, CommitMark mark = CommitMark::WhenChanged,
                bool updateViews = false);

}  // namespace zorvex
