/*
 * Judges and stores edits of one channel. CheckFrequencyText sorts a frequency text against the
 * document's band, and IsOnFrequencyRaster tests it against the 5 kHz and 6.25 kHz steps.
 * FindRefusedFrequency applies both to changed texts only. EditChannel fills the sheet's channel
 * page and custom tone page, runs the sheet modally, and on IDOK lets StoreChannelEdit work on a
 * copy of the channel that replaces it only when a receive frequency survives. ChannelGrid sends
 * the grid's edit and reset actions to these functions over the document's fixed channel count.
 */
#include "editors/ChannelGrid.h"

#include <cctype>
#include <utility>

#include "document/ImageFrequency.h"
#include "document/ImageTones.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelPropSheet.h"
#include "editors/FieldRefusal.h"
#include "platform/NumText.h"

namespace zorvex {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Strips only spaces and tabs from both ends; other whitespace such as a newline stays, and
// IsPlainNumber then refuses the text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits with at most one decimal point, at least one digit.
bool IsPlainNumber(std::string_view text) {
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // Any other character refuses the whole text: a second '.', a sign or an exponent, so
            // "1.2.3" and "-5" are not plain numbers.
            return false;
        }
    }
    // A lone "." ends here with no digit seen and is refused.
    return digit;
}

// Stores the frequency of one half of `edited` as an OK does once the sheet
// accepted it: normalised when it lies in the band, else (empty or 0)
// emptied; a text the channel came with that the band refuses stays as it
// came (the sheet judges only what the user changed). False when the half
// holds no frequency.
bool StoreFrequency(const CZorvexDoc& doc, const ChannelHalf& half, CChData& edited, bool changed) {
    // The pointer-to-member picks the receive or transmit frequency, so the text is changed in
    // place inside `edited`.
    std::string& text = edited.*half.freq;
    switch (CheckFrequencyText(text, doc.m_dBandLow, doc.m_dBandHigh)) {
    case FrequencyVerdict::Accepted:
        text = std::string(Trimmed(text));
        NormalizeFrequencyText(text);
        return true;
    case FrequencyVerdict::Refused:
        // A refused text the user left alone keeps its text and still counts as a frequency, so
        // the rest of the channel is stored with it.
        if (!changed) return true;
        break;
    case FrequencyVerdict::Cleared: break;
    }
    // Both a cleared text and a changed refused one end up empty and report that the half holds no
    // frequency.
    text.clear();
    return false;
}

// Only tones numbered above 38 keep a polarity.
void KeepPolarity(const ChannelHalf& half, CChData& edited) {
    if (SubToneNumber(edited.*half.tone) <= 38) (edited.*half.invert).clear();
}

}  // namespace

void NormalizeFrequencyText(std::string& text) {
    const std::string::size_type point = text.find('.');
    // A point beyond position 15 counts as none. Example: "300" has no point and becomes
    // "300.00000", which is 9 characters, so no padding follows.
    if (point == std::string::npos || point > 15) text += ".00000";
    // Example: "145.5" has a point and is 5 long, so four '0's give "145.50000".
    if (text.size() < 9) text.append(9 - text.size(), '0');
}

FrequencyVerdict CheckFrequencyText(std::string_view text, double low, double high) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) return FrequencyVerdict::Cleared;
    if (!IsPlainNumber(number)) return FrequencyVerdict::Refused;
    // The zero test comes after the plain-number test, so "0x" is Refused while "0.000" reads as 0
    // and is Cleared.
    const double value = ClassicAtof(number);
    if (value == 0.0) return FrequencyVerdict::Cleared;
    // Both band limits are inclusive: a text equal to m_dBandHigh is Accepted, and anything above
    // it is Refused.
    return value >= low && value <= high ? FrequencyVerdict::Accepted : FrequencyVerdict::Refused;
}

// Example: 150.0125 MHz is 150012500 Hz. That leaves 2500 over a multiple of 5000 but is exactly
// 24002 times 6250, so it is on the raster.
bool IsOnFrequencyRaster(int64_t hertz) { return hertz % 5000 == 0 || hertz % 6250 == 0; }

bool IsOnFrequencyRaster(std::string_view megahertzText) {
    const EncodedFrequency frequency = EncodeFrequency(megahertzText, 0);
    if (frequency.status == FrequencyStatus::Empty) return true;
    // Apart from an empty encoding, the text must encode to a positive number of hertz; a zero or
    // negative result fails.
    return frequency.hertz > 0 && IsOnFrequencyRaster(frequency.hertz);
}

std::string OutOfBandMessage(const CZorvexDoc& doc, bool receive) {
    // The limits are formatted with %f, so each shows six decimals.
    return FormatText(receive ? " Rx Freqency over[%f - %f]" : " Tx Freqency over[%f - %f]", doc.m_dBandLow,
                      doc.m_dBandHigh);
}

std::string OffRasterMessage(bool receive) {
    return FieldRefusal(receive ? "RX Frequency" : "TX Frequency", kFrequencyOnRaster);
}

namespace {

// Why an OK refuses one frequency of an edited channel; "" when it does not.
std::string RefusalOf(const CZorvexDoc& doc, EditedFrequency frequency, bool receive) {
    // A text left as it came is never judged, whatever it holds.
    if (!frequency.changed) return {};
    if (CheckFrequencyText(frequency.text, doc.m_dBandLow, doc.m_dBandHigh) == FrequencyVerdict::Refused)
        return OutOfBandMessage(doc, receive);
    if (!IsOnFrequencyRaster(frequency.text)) return OffRasterMessage(receive);
    return {};
}

}  // namespace

FrequencyRefusal FindRefusedFrequency(const CZorvexDoc& doc, EditedFrequency receive, EditedFrequency transmit) {
    if (std::string message = RefusalOf(doc, receive, true); !message.empty())
        return {RefusedFrequency::Receive, std::move(message)};
    // An empty or zero receive text, changed or not, means only the cleared receive frequency is
    // stored, so the transmit text is not judged.
    if (CheckFrequencyText(receive.text, doc.m_dBandLow, doc.m_dBandHigh) == FrequencyVerdict::Cleared) return {};
    if (std::string message = RefusalOf(doc, transmit, false); !message.empty())
        return {RefusedFrequency::Transmit, std::move(message)};
    return {};
}

std::string HeldCustomTone(std::string_view hertzText) { return DecodeCustomTone(EncodeCustomTone(hertzText).divisor); }

std::string CustomToneRefusal(int number, std::string_view hertzText) {
    const std::string_view text = Trimmed(hertzText);
    // A text made only of '0' and '.' that reads as 0, such as "", "0" or "0.0", means no tone and
    // is never refused.
    if (ClassicAtof(text) == 0.0 && text.find_first_not_of(".0") == std::string_view::npos) return {};
    const double hertz = ClassicAtof(text);
    // The limits are inclusive, so "60" and "253" pass and "253.5" is refused. A text with a
    // character other than digits and one point is refused even when it reads as a value in range.
    if (IsPlainNumber(text) && hertz >= kLowestCustomTone && hertz <= kHighestCustomTone) return {};
    return FieldRefusal(FormatText("Custom Tone %d", number), FormatText("a frequency from %.0f to %.0f Hz, or nothing",
                                                                         kLowestCustomTone, kHighestCustomTone));
}

std::string ChannelSheetCaption(const CZorvexDoc& doc, int row) {
    // When counting starts at one, row 0 gets the caption "Channel 1 Data".
    return FormatText("Channel %d Data", doc.m_bChannelStartZero ? row : row + 1);
}

void CopyChannelIn(const CZorvexDoc& doc, const CChData& channel, CChannelPage& page, CChannelUserCtcssPage& tones) {
    CopyIn(page, channel);
    CopyIn(tones, doc);
}

void StoreChannelEdit(CZorvexDoc& doc, CChData& channel, const CChannelPage& page, const CChannelUserCtcssPage& tones) {
    // Works on a copy, so `channel` changes only at the final assignment or the receive clear.
    CChData edited = channel;
    CopyBack(page, edited);
    const EditedFrequency receive{edited.m_strRxFreq, edited.m_strRxFreq != channel.m_strRxFreq};
    const EditedFrequency transmit{edited.m_strTxFreq, edited.m_strTxFreq != channel.m_strTxFreq};
    // Repeats the sheet's own check. On a refusal the channel stays as it was, but the custom
    // tones below are still stored.
    if (FindRefusedFrequency(doc, receive, transmit).frequency == RefusedFrequency::None) {
        // Without a receive frequency the channel keeps every other field.
        if (StoreFrequency(doc, kReceiveHalf, edited, receive.changed)) {
            StoreFrequency(doc, kTransmitHalf, edited, transmit.changed);
            KeepPolarity(kReceiveHalf, edited);
            KeepPolarity(kTransmitHalf, edited);
            channel = edited;
        } else {
            // Only the receive text is cleared; every other edit made on the page is dropped.
            channel.m_strRxFreq.clear();
        }
    }
    // Runs on every path, so the custom tones are stored whatever happened to the channel.
    CopyBack(tones, doc);
}

EditorEnd EditChannel(CZorvexDoc& doc, int record) {
    // An out-of-range record returns Cancelled without opening a sheet.
    if (record < 0 || record >= CZorvexDoc::kChannelCount) return EditorEnd::Cancelled;
    CChData& channel = doc.m_aChannels[static_cast<size_t>(record)];
    CChannelPropSheet sheet(ChannelSheetCaption(doc, record));
    CChannelPage page;
    CChannelUserCtcssPage tones;
    // The page reads the document for its power list, its per-channel monitor and scramble
    // switches and its OnApply check; without it OnApply accepts any OK.
    page.m_pDoc = &doc;
    // Hides the sheet's Apply button, so OK is the only way to store.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    sheet.AddPage(&tones);
    // The pages are filled before DoModal because their OnInitDialog works from the members they
    // were given.
    CopyChannelIn(doc, channel, page, tones);
    if (sheet.DoModal() != IDOK) return EditorEnd::Cancelled;
    StoreChannelEdit(doc, channel, page, tones);
    return EditorEnd::Ok;
}

int ChannelGrid::RecordCount() const { return CZorvexDoc::kChannelCount; }

EditorEnd ChannelGrid::EditRecord(int record) { return EditChannel(*m_pDoc, record); }

// Delete replaces the channel with a default-constructed CChData.
void ChannelGrid::ResetRecord(int record) { m_pDoc->m_aChannels[static_cast<size_t>(record)] = CChData(); }

}  // namespace zorvex
