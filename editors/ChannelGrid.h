// Editing the channel table: the channel grid's row editor (the channel
// sheet) and the rules under which an OK stores it.
//
// A frequency the user changed that lies outside the document's band, or is
// not a number, never gets past the sheet: its OK shows " Rx Freqency
// over[%f - %f]" (or " Tx ...") and the sheet stays open on that edit until
// it is corrected or the sheet is cancelled. A changed frequency must also
// lie on one of the radio's two rasters (5 kHz, 6.25 kHz); else OK says so
// the same way ("RX Frequency takes ..."). A changed custom tone outside the
// page's 60 to 253 Hz is refused ("Custom Tone 2 takes ..."), a changed
// name the display cannot show whole too ("Channel Name takes ..."). A
// value the channel came with (a data file's) and the user left alone is
// never refused, and is stored as it came. What an OK then stores: an empty
// receive frequency (or one reading as 0) clears it silently and keeps every
// other field of the channel as it was; an accepted frequency is stored
// normalised ("300" -> "300.00000"); an empty transmit frequency is cleared
// silently and the rest stored. A polarity survives only with a tone
// numbered above 38. The custom tones are stored whatever happened to the
// channel, a changed one as the radio will hold it ("67.05" -> "67.1").
//
// The view's grid (app/RdxCtrl.h) is a ChannelGrid attached to its window;
// tests attach one to a HeadlessGrid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/Records.h"
#include "editors/RadioOptionRules.h"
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

// Whether the radio holds a frequency of `hertz` as it is: a multiple of
// 5 kHz or of 6.25 kHz, the synthesizer's two rasters (on neither, the image
// codec cuts it down to the 5 kHz raster).
bool IsOnFrequencyRaster(int64_t hertz);
// The same for a frequency text in MHz, read as the image codec reads it
// (rounded to the nearest hertz, before any IF offset). A text holding no
// frequency (empty, reading as 0) passes.
bool IsOnFrequencyRaster(std::string_view megahertzText);
// What a frequency edit takes, for its refusal.
inline constexpr std::string_view kFrequencyOnRaster = "a frequency in MHz on the 5 kHz or 6.25 kHz raster";

// The message that refuses a receive (or transmit) frequency outside the
// document's band.
std::string OutOfBandMessage(const CZorvexDoc& doc, bool receive);
// The message that refuses a receive (or transmit) frequency off both
// rasters.
std::string OffRasterMessage(bool receive);

// One frequency text of an edited channel, and whether the user changed it
// (a text as it came from the channel, a data file's, is not judged).
struct EditedFrequency {
    std::string_view text;
    bool changed = false;
};

// The frequency of an edited channel that its OK must refuse, and why: the
// receive one when it is refused; else the transmit one when the receive
// one is accepted and the transmit one refused. Without a receive frequency
// nothing else of the channel is stored, so its transmit text does not
// matter. A changed text is refused outside the band, when it is no number,
// and off the raster; a text as it came is never refused.
enum class RefusedFrequency { None, Receive, Transmit };
struct FrequencyRefusal {
    RefusedFrequency frequency = RefusedFrequency::None;
    std::string message;  // the band's or the raster's
};
FrequencyRefusal FindRefusedFrequency(const CZorvexDoc& doc, EditedFrequency receive, EditedFrequency transmit);

// A custom tone in Hz as the radio will hold it: the frequency its divisor
// makes, "%.1f" ("67.05" -> "67.1", "2500" -> "2495.0"); empty for a text
// reading as 0 and for a tone the radio cannot make.
std::string HeldCustomTone(std::string_view hertzText);
// The range of a custom tone the page states ("Frequency (60Hz - 253Hz)");
// every tone in it is one the radio makes and gives back as stored.
inline constexpr double kLowestCustomTone = 60.0;
inline constexpr double kHighestCustomTone = 253.0;
// Why custom tone `number` (1 to 3) cannot take `hertzText`: "Custom Tone 2
// takes a frequency from 60 to 253 Hz, or nothing."; "" for none (empty,
// reading as 0) and for a plain number in the range.
std::string CustomToneRefusal(int number, std::string_view hertzText);

// The channel name: the display's characters, at most 8 of them.
inline constexpr TextFieldRule kChannelNameRule{"Channel Name", fieldtext::kDisplayCharacters, kDisplayDescribed,
                                                fieldtext::kChannelNameChars};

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
