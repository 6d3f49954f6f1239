#include "editors/ChannelGrid.h"

#include <cctype>

#include "document/ImageTones.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelPropSheet.h"
#include "platform/DialogMessageBox.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"

namespace zorvex {

namespace {

using ChannelBindings = Bindings<CChannelPage, CChData>;

// The fields an OK stores as the page holds them (lists that select nothing
// keep the channel's text).
const ChannelBindings::Entry kPlainFields[] = {
    ChannelBindings::Value<&CChannelPage::m_strScan, &CChData::m_strScan>(),
    ChannelBindings::Value<&CChannelPage::m_strBand, &CChData::m_strBand>(),
    ChannelBindings::ListText<&CChannelPage::m_strSelcallTable, &CChData::m_strSelcallTable>(),
    ChannelBindings::ListText<&CChannelPage::m_strPower, &CChData::m_strPower>(),
    ChannelBindings::Value<&CChannelPage::m_bMonitor, &CChData::m_bMonitor>(),
    ChannelBindings::Value<&CChannelPage::m_bScramble, &CChData::m_bScramble>(),
    ChannelBindings::Value<&CChannelPage::m_strName, &CChData::m_strName>(),
};

// One direction of the channel: frequency, sub-tone and polarity.
struct ChannelHalf {
    std::string CChannelPage::*pageFreq;
    std::string CChannelPage::*pageTone;
    std::string CChannelPage::*pageInvert;
    std::string CChData::*freq;
    std::string CChData::*tone;
    std::string CChData::*invert;
    const char* outOfBandFormat;
};

constexpr ChannelHalf kReceive{&CChannelPage::m_strRxFreq,  &CChannelPage::m_strRxTone, &CChannelPage::m_strRxInvert,
                               &CChData::m_strRxFreq,       &CChData::m_strRxTone,      &CChData::m_strRxInvert,
                               " Rx Freqency over[%f - %f]"};
constexpr ChannelHalf kTransmit{&CChannelPage::m_strTxFreq,  &CChannelPage::m_strTxTone, &CChannelPage::m_strTxInvert,
                                &CChData::m_strTxFreq,       &CChData::m_strTxTone,      &CChData::m_strTxInvert,
                                " Tx Freqency over[%f - %f]"};

using CustomTone = std::string CChannelUserCtcssPage::*;
using DocumentTone = std::string OptionValues::*;
struct CustomToneField {
    CustomTone page;
    DocumentTone doc;
};
constexpr CustomToneField kCustomTones[] = {
    {&CChannelUserCtcssPage::m_strCustomTone1, &OptionValues::m_strCustomTone1},
    {&CChannelUserCtcssPage::m_strCustomTone2, &OptionValues::m_strCustomTone2},
    {&CChannelUserCtcssPage::m_strCustomTone3, &OptionValues::m_strCustomTone3},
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

// Stores the typed frequency of one half; false when it was not accepted.
bool StoreFrequency(const CZorvexDoc& doc, const ChannelHalf& half, const CChannelPage& page, CChData& channel) {
    const std::string& typed = page.*half.pageFreq;
    const FrequencyVerdict verdict = CheckFrequencyText(typed, doc.m_dBandLow, doc.m_dBandHigh);
    if (verdict == FrequencyVerdict::Accepted) {
        std::string text(Trimmed(typed));
        NormalizeFrequencyText(text);
        channel.*half.freq = text;
        return true;
    }
    (channel.*half.freq).clear();
    if (verdict == FrequencyVerdict::Refused) {
        AfxMessageBox(OutOfBandMessage(doc, &half == &kReceive), MB_OK);
    }
    return false;
}

// The sub-tone (a list that selected nothing keeps the channel's) and its
// polarity, which only tones numbered above 38 keep.
void StoreTone(const ChannelHalf& half, const CChannelPage& page, CChData& channel) {
    if (!(page.*half.pageTone).empty()) channel.*half.tone = page.*half.pageTone;
    channel.*half.invert = SubToneNumber(channel.*half.tone) > 38 ? page.*half.pageInvert : std::string();
}

// A custom tone the radio cannot produce (its divisor does not fit 16 bits)
// is refused and cleared.
void StoreCustomTones(CZorvexDoc& doc, const CChannelUserCtcssPage& tones) {
    int number = 0;
    for (const CustomToneField& field : kCustomTones) {
        ++number;
        const std::string& text = tones.*field.page;
        const bool producible = ClassicAtof(text) == 0.0 || EncodeCustomTone(text).divisor != 0;
        if (!producible) AfxMessageBox(FormatText(" Custom Tone %d Error ", number), MB_OK);
        doc.*field.doc = producible ? text : std::string();
    }
}

void CopyHalfIn(const ChannelHalf& half, const CChData& channel, CChannelPage& page) {
    page.*half.pageFreq = channel.*half.freq;
    page.*half.pageTone = channel.*half.tone;
    page.*half.pageInvert = channel.*half.invert;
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
    const ChannelHalf& half = receive ? kReceive : kTransmit;
    return FormatText(half.outOfBandFormat, doc.m_dBandLow, doc.m_dBandHigh);
}

std::string ChannelSheetCaption(const CZorvexDoc& doc, int row) {
    return FormatText("Channel %d Data", doc.m_bChannelStartZero ? row : row + 1);
}

void CopyChannelIn(const CZorvexDoc& doc, const CChData& channel, CChannelPage& page, CChannelUserCtcssPage& tones) {
    CopyHalfIn(kReceive, channel, page);
    CopyHalfIn(kTransmit, channel, page);
    ChannelBindings::CopyIn(kPlainFields, page, channel);
    for (const CustomToneField& field : kCustomTones) tones.*field.page = doc.*field.doc;
}

void StoreChannelEdit(CZorvexDoc& doc, CChData& channel, const CChannelPage& page, const CChannelUserCtcssPage& tones) {
    // Without a receive frequency the channel keeps every other field.
    if (StoreFrequency(doc, kReceive, page, channel)) {
        StoreFrequency(doc, kTransmit, page, channel);
        StoreTone(kReceive, page, channel);
        StoreTone(kTransmit, page, channel);
        ChannelBindings::CopyBack(kPlainFields, page, channel);
    }
    StoreCustomTones(doc, tones);
}

bool EditChannel(CZorvexDoc& doc, int record) {
    if (record < 0 || record >= CZorvexDoc::kChannelCount) return false;
    CChData& channel = doc.m_aChannels[static_cast<size_t>(record)];
    CChannelPropSheet sheet(ChannelSheetCaption(doc, record));
    CChannelPage page;
    CChannelUserCtcssPage tones;
    page.m_pDoc = &doc;
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    sheet.AddPage(&tones);
    CopyChannelIn(doc, channel, page, tones);
    if (sheet.DoModal() != IDOK) return false;
    StoreChannelEdit(doc, channel, page, tones);
    return true;
}

int ChannelGrid::RecordCount() const { return CZorvexDoc::kChannelCount; }

bool ChannelGrid::EditRecord(int record) { return EditChannel(*m_pDoc, record); }

bool ChannelGrid::ResetRecord(int record) {
    m_pDoc->m_aChannels[static_cast<size_t>(record)] = CChData();
    return true;
}

}  // namespace zorvex
