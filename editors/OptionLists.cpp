/*
 * Builds the drop-down list contents from small generators. NumberedEntries gives a run of
 * integers, GeneratedEntries formats each i in a range, MultipleEntries gives factor x i, and
 * JoinEntries puts fixed leading entries in front. The list index is the stored encoding, so each
 * entry's position matters and none may be reordered.
 */
#include "editors/OptionLists.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex {

namespace {

// 8.2 x i ms cut to an integer, except that the two shortest steps show the
// 82 ms multiples the radio really uses.
std::string ScanStepText(int i) { return i < 4 ? FormatText("%d", 82 * i) : FormatText("%d", 82 * i / 10); }

// For example, MultipleEntries(2, 15, 50) gives "100" to "750", 14 entries.
ListEntries MultipleEntries(int first, int last, int factor) {
    return GeneratedEntries(first, last, [factor](int i) { return FormatText("%d", factor * i); });
}

}  // namespace

ListEntries LevelEntries() { return NumberedEntries(0, 15); }
ListEntries ResumeTimeEntries() { return NumberedEntries(1, 59); }
// i = 2 gives "164" and i = 3 gives "246". From i = 4 on, 82 x i / 10 is cut, so i = 4 gives "32"
// and i = 59 gives "483".
ListEntries ScanSpeedEntries() { return GeneratedEntries(2, 59, ScanStepText); }
ListEntries ToneScanSpeedEntries() { return GeneratedEntries(20, 59, ScanStepText); }
ListEntries PriorityTimeEntries() { return GeneratedEntries(2, 255, ScanStepText); }
ListEntries SampleRateEntries() { return NumberedEntries(1, 14); }
ListEntries PowerSaveActivateEntries() { return NumberedEntries(3, 254); }
// With first 3 the list starts at "240"; with first 1 it starts at "80". Both end at "4880".
ListEntries PowerSavePeriodEntries(int first) { return MultipleEntries(first, 61, 80); }
ListEntries DtmfAniTypeEntries() { return {"Lead", "Trail", "Lead+Trail"}; }
ListEntries DtmfLeadInEntries() { return MultipleEntries(2, 15, 50); }
// Index 0 is "25"; index i from 1 on is 20 x i, so index 1 is "20".
ListEntries DtmfPeriodEntries() { return JoinEntries({{"25"}, MultipleEntries(1, 15, 20)}); }
// Index 0 is "Off" and index i is 82 x i, up to "20910".
ListEntries DtmfAutoResetEntries() { return JoinEntries({{"Off"}, MultipleEntries(1, 255, 82)}); }
ListEntries VoxHoldTimeEntries() { return MultipleEntries(0, 59, 82); }

ListEntries EncodeTypeEntries() { return {"Selcall", "DTMF", "Two Tone"}; }
ListEntries SignalOptionTableEntries() { return NumberedEntries(1, 5); }
ListEntries EmergencyCycleEntries() { return JoinEntries({{"Forever"}, NumberedEntries(1, 15)}); }
ListEntries OffOrSecondsEntries() { return JoinEntries({{"Off"}, NumberedEntries(1, 15)}); }
ListEntries ByteEntries() { return NumberedEntries(0, 255); }
ListEntries ShuntToneEntries() {
    // Integer division: i = 2 gives "126000" and i = 254 gives "992".
    return JoinEntries({{"Off"}, GeneratedEntries(2, 254, [](int i) { return FormatText("%d", 252000 / i); })});
}
ListEntries ShuntLengthEntries() { return MultipleEntries(0, 254, 82); }

ListEntries ChannelEntries(const std::function<bool(int)>& listed) {
    ListEntries entries;
    for (int number = 1; number <= CZorvexDoc::kChannelCount; ++number) {
        // Numbers are 1-based here. An empty list results when `listed` takes no channel.
        if (listed(number)) entries.push_back(FormatText("%d", number));
    }
    return entries;
}

ListEntries ReceivingChannelEntries(const CZorvexDoc& doc) {
    // The document is asked by 0-based channel index.
    return ChannelEntries([&doc](int number) { return doc.ChannelReceives(number - 1); });
}

ListEntries TransmittingChannelEntries(const CZorvexDoc& doc) {
    return ChannelEntries([&doc](int number) { return doc.ChannelTransmits(number - 1); });
}

}  // namespace zorvex
