// Editing the channel table: the channel grid's row editor (the channel
// sheet) and the rules under which an OK stores it.
//
// A frequency outside the document's band, or not a number, never gets past
// the sheet: its OK shows " Rx Freqency over[%f - %f]" (or " Tx ...") and
// the sheet stays open on that edit until it is corrected or the sheet is
// cancelled; a custom tone the radio cannot make is refused the same way
// with " Custom Tone %d Error " (the pages' OnApply). What an OK then
// stores: an empty receive frequency (or one reading as 0) clears it
// silently and keeps every other field of the channel as it was; an accepted
// frequency is stored normalised ("300" -> "300.00000"); an empty transmit
// frequency is cleared silently and the rest stored. A polarity survives
// only with a tone numbered above 38. The custom tones are stored whatever
// happened to the channel.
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

// The frequency of an edited channel that its OK must refuse: the receive
// one when it is refused; else the transmit one when the receive one is
// accepted and the transmit one refused. Without a receive frequency nothing
// else of the channel is stored, so its transmit text does not matter.
enum class RefusedFrequency { None, Receive, Transmit };
RefusedFrequency FindRefusedFrequency(const CZorvexDoc& doc, std::string_view receive, std::string_view transmit);

// A custom tone the radio can make: none (reading as 0), or one whose
// divisor fits 16 bits. Others are refused with CustomToneMessage(1..3).
bool IsUsableCustomTone(std::string_view hertzText);
std::string CustomToneMessage(int number);

// "Channel %d Data" for grid row `row` (the row itself when the document
// counts channels from zero).
std::string ChannelSheetCaption(const CZorvexDoc& doc, int row);

// Fills the pages from `channel` and the document's custom tones.
void CopyChannelIn(const CZorvexDoc& doc, const CChData& channel, CChannelPage& page, CChannelUserCtcssPage& tones);
// Stores the pages after OK under the rules above. The sheet lets no
// refused frequency through; should one come all the same, the channel is
// left as it was.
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
