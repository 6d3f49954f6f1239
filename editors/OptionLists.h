// The contents of the option pages' drop-down lists. A list's order is the
// encoding of its value (the document stores the index, or index + offset),
// so each list is generated from its rule in one place and filled as it is.
#pragma once

#include <functional>
#include <string>

#include "platform/ListFill.h"

class CZorvexDoc;

namespace zorvex {

// "0" to "15": voting level, VOX sensitivity, squelch level.
ListEntries LevelEntries();
// "1" to "59": scan and tone-scan resume times.
ListEntries ResumeTimeEntries();
// Scan speed by multiplier i = 2..59: "164", "246", then 8.2 x i ms cut to
// an integer for i = 4..59 (58 entries).
ListEntries ScanSpeedEntries();
// Tone-scan speed, 8.2 x i ms for i = 20..59 (40 entries).
ListEntries ToneScanSpeedEntries();
// Priority and normal channel times, as the scan speed but for i = 2..255
// (254 entries).
ListEntries PriorityTimeEntries();
// "1" to "14": priority-scan sampling rate.
ListEntries SampleRateEntries();
// "3" to "254" seconds: power-save activate time.
ListEntries PowerSaveActivateEntries();
// 80 x i ms for i = first..61: power on (first 3) and off (first 1) periods.
ListEntries PowerSavePeriodEntries(int first);
// "Lead", "Trail", "Lead+Trail".
ListEntries DtmfAniTypeEntries();
// 50 x i ms for i = 2..15.
ListEntries DtmfLeadInEntries();
// "25", then 20 x i ms for i = 1..15: generation and pause periods.
ListEntries DtmfPeriodEntries();
// "Off", then 82 x i ms for i = 1..255.
ListEntries DtmfAutoResetEntries();
// 82 x i ms for i = 0..59.
ListEntries VoxHoldTimeEntries();

// "Selcall", "DTMF", "Two Tone": emergency and start ANI encode types.
ListEntries EncodeTypeEntries();
// "1" to "5": the signal option tables.
ListEntries SignalOptionTableEntries();
// "Forever", then "1" to "15": emergency cycles.
ListEntries EmergencyCycleEntries();
// "Off", then "1" to "15" seconds: siren, Tx and receive-wait times.
ListEntries OffOrSecondsEntries();
// "0" to "255": lone-worker minutes, missed-call save seconds.
ListEntries ByteEntries();
// "Off", then 252000 / i Hz for i = 2..254 (254 entries): shunting tones.
ListEntries ShuntToneEntries();
// 82 x i ms for i = 0..254: shunting tone lengths.
ListEntries ShuntLengthEntries();

// "%d" of every channel number 1 to 255 that `listed` takes (given the
// number), in channel order.
ListEntries ChannelEntries(const std::function<bool(int)>& listed);
// The channels that receive, and those that transmit, as the image has them
// (CZorvexDoc::ChannelReceives, ChannelTransmits): a text the radio holds
// no frequency for ("abc", "0") is not offered.
ListEntries ReceivingChannelEntries(const CZorvexDoc& doc);
ListEntries TransmittingChannelEntries(const CZorvexDoc& doc);

}  // namespace zorvex
