#include "editors/ChannelGrid.h"

#include <cctype>

#include "document/ImageTones.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelPropSheet.h"
#include "platform/DialogMessageBox.h"
#include "platform/NumText.h"

namespace zorvex {

namespace {

// The document's custom tones, numbered 1 to 3 in their messages.
constexpr std::string OptionValues::*kCustomTones[] = {
    &OptionValues::m_strCustomTone1,
    &OptionValues::m_strCustomTone2,
    &OptionValues::m_strCustomTone3,
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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
            return false;
        }
    }
    return digit;
}

// Checks the typed frequency of one half of `edited`: an accepted one is
// normalised, any other emptied (with the band message when refused);
// false when it was not accepted.
bool CheckFrequency(const CZorvexDoc& doc, const ChannelHalf& half, CChData& edited) {
    std::string& text = edited.*half.freq;
    const FrequencyVerdict verdict = CheckFrequencyText(text, doc.m_dBandLow, doc.m_dBandHigh);
    if (verdict == FrequencyVerdict::Accepted) {
        text = std::string(Trimmed(text));
        NormalizeFrequencyText(text);
        return true;
    }
    text.clear();
    if (verdict == FrequencyVerdict::Refused) {
        AfxMessageBox(OutOfBandMessage(doc, &half == &kReceiveHalf), MB_OK);
    }
    return false;
}

// Only tones numbered above 38 keep a polarity.
void KeepPolarity(const ChannelHalf& half, CChData& edited) {
    if (SubToneNumber(edited.*half.tone) <= 38) (edited.*half.invert).clear();
}

// A custom tone the radio cannot produce (its divisor does not fit 16 bits)
// is refused and cleared.
void CheckCustomTones(CZorvexDoc& doc) {
    int number = 0;
    for (std::string OptionValues::*tone : kCustomTones) {
        ++number;
        std::string& text = doc.*tone;
        if (ClassicAtof(text) == 0.0 || EncodeCustomTone(text).divisor != 0) continue;
        AfxMessageBox(FormatText(" Custom Tone %d Error ", number), MB_OK);
        text.clear();
    }
}

}  // namespace

void NormalizeFrequencyText(std::string& text) {
    const std::string::size_type point = text.find('.');
    if (point == std::string::npos || point > 15) text += ".00000";
    if (text.size() < 9) text.append(9 - text.size(), '0');
}

FrequencyVerdict CheckFrequencyText(std::string_view text, double low, double high) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) return FrequencyVerdict::Cleared;
    if (!IsPlainNumber(number)) return FrequencyVerdict::Refused;
    const double value = ClassicAtof(number);
    if (value == 0.0) return FrequencyVerdict::Cleared;
    return value >= low && value <= high ? FrequencyVerdict::Accepted : FrequencyVerdict::Refused;
}

std::string OutOfBandMessage(const CZorvexDoc& doc, bool receive) {
    return FormatText(receive ? " Rx Freqency over[%f - %f]" : " Tx Freqency over[%f - %f]", doc.m_dBandLow,
                      doc.m_dBandHigh);
}

std::string ChannelSheetCaption(const CZorvexDoc& doc, int row) {
    return FormatText("Channel %d Data", doc.m_bChannelStartZero ? row : row + 1);
}

void CopyChannelIn(const CZorvexDoc& doc, const CChData& channel, CChannelPage& page, CChannelUserCtcssPage& tones) {
    CopyIn(page, channel);
    CopyIn(tones, doc);
}

void StoreChannelEdit(CZorvexDoc& doc, CChData& channel, const CChannelPage& page, const CChannelUserCtcssPage& tones) {
    CChData edited = channel;
    CopyBack(page, edited);
    // Without a receive frequency the channel keeps every other field.
    if (CheckFrequency(doc, kReceiveHalf, edited)) {
        CheckFrequency(doc, kTransmitHalf, edited);
        KeepPolarity(kReceiveHalf, edited);
        KeepPolarity(kTransmitHalf, edited);
        channel = edited;
    } else {
        channel.m_strRxFreq.clear();
    }
    CopyBack(tones, doc);
    CheckCustomTones(doc);
}

EditorEnd EditChannel(CZorvexDoc& doc, int record) {
    if (record < 0 || record >= CZorvexDoc::kChannelCount) return EditorEnd::Cancelled;
    CChData& channel = doc.m_aChannels[static_cast<size_t>(record)];
    CChannelPropSheet sheet(ChannelSheetCaption(doc, record));
    CChannelPage page;
    CChannelUserCtcssPage tones;
    page.m_pDoc = &doc;
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    sheet.AddPage(&tones);
    CopyChannelIn(doc, channel, page, tones);
    if (sheet.DoModal() != IDOK) return EditorEnd::Cancelled;
    StoreChannelEdit(doc, channel, page, tones);
    return EditorEnd::Ok;
}

int ChannelGrid::RecordCount() const { return CZorvexDoc::kChannelCount; }

EditorEnd ChannelGrid::EditRecord(int record) { return EditChannel(*m_pDoc, record); }

void ChannelGrid::ResetRecord(int record) { m_pDoc->m_aChannels[static_cast<size_t>(record)] = CChData(); }

}  // namespace zorvex
