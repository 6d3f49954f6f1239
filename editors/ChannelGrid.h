// Editing the channel table: the channel grid's row editor (the channel
// sheet) and the rules under which an OK stores it.
//
// On OK the receive frequency is checked first: empty (or reading as 0)
// clears it silently; outside the document's band, or not a number, clears it
// with " Rx Freqency over[%f - %f]" and stores nothing else of the channel.
// An accepted frequency is stored normalised ("300" -> "300.00000"). The
// transmit frequency follows the same check but never stops the rest. A
// polarity survives only with a tone numbered above 38. The custom tones are
// stored whatever happened to the channel.
//
// The view's grid (app/RdxCtrl.h) is a ChannelGrid attached to its window;
// tests attach one to a HeadlessGrid.
#pragma once

#include <string>
#include <string_view>

#include "document/Records.h"
#include "editors/TableGrid.h"

class CChannelPage;
class CChannelUserCtcssPage;
class CZorvexDoc;

namespace zorvex {

// One direction of a channel: its frequency, sub-tone and polarity texts.
struct ChannelHalf {
    std::string CChData::*freq;
    std::string CChData::*tone;
    std::string CChData::*invert;
};
inline constexpr ChannelHalf kReceiveHalf{&CChData::m_strRxFreq, &CChData::m_strRxTone, &CChData::m_strRxInvert};
inline constexpr ChannelHalf kTransmitHalf{&CChData::m_strTxFreq, &CChData::m_strTxTone, &CChData::m_strTxInvert};

// The stored form of an accepted frequency text: ".00000" appended when it
// has no decimal point, then '0's up to 9 characters; texts of 9 or more
// characters stay as they are.
void NormalizeFrequencyText(std::string& text);

enum class FrequencyVerdict {
    Accepted,  // a number within [low, high]
    Cleared,   // empty, blank or reading as 0: emptied without a word
    Refused,   // outside the band, or not a number: emptied with a message
};
FrequencyVerdict CheckFrequencyText(std::string_view text, double low, double high);

// The message that refuses a receive (or transmit) frequency outside the
// document's band.
std::string OutOfBandMessage(const CZorvexDoc& doc, bool receive);

// "Channel %d Data" for grid row `row` (the row itself when the document
// counts channels from zero).
std::string ChannelSheetCaption(const CZorvexDoc& doc, int row);

// Fills the pages from `channel` and the document's custom tones.
void CopyChannelIn(const CZorvexDoc& doc, const CChData& channel, CChannelPage& page, CChannelUserCtcssPage& tones);
// Stores the pages after OK under the rules above (message boxes included).
void StoreChannelEdit(CZorvexDoc& doc, CChData& channel, const CChannelPage& page, const CChannelUserCtcssPage& tones);
// Runs the channel sheet on channel `record`; on OK it stores it.
EditorEnd EditChannel(CZorvexDoc& doc, int record);

// The channel table's grid: Enter and double click open the sheet, Delete
// resets the channel to its defaults.
class ChannelGrid : public TableGrid {
protected:
    int RecordCount() const override;
    EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

}  // namespace zorvex
