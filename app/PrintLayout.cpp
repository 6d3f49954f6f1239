/*
 * Builds the frequency-table and tune printouts as lists of positioned texts. The frequency table
 * lays out channels with a receive frequency using a line counter. That counter inserts a blank
 * line at each group start and starts a new page when the page is full. The tune printout puts two
 * column tables, read through member pointers from the tune rows, one below the other on a single
 * page.
 */
#include "app/PrintLayout.h"

#include <array>
#include <cstdint>

#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex {

namespace {

// One text line is 50 units, 5 mm in the layout's 0.1 mm units.
constexpr int kLineHeight = 50;
// The counter of the first line position on a page, and the one that fills it.
constexpr int kFirstCounter = 2;
constexpr int kLastCounter = 53;
// A blank line opens every group of this many counter positions.
constexpr int kGroupSpan = 11;

struct PrintColumn {
    int x;
    const char* header;
    // A pointer to a CChData string member, so one loop reads any column's field.
    std::string CChData::*field;  // nullptr: the channel number
};

constexpr std::array<PrintColumn, 10> kPrintColumns = {{
    {0, "Channel", nullptr},
    {200, "Tx-Freq", &CChData::m_strTxFreq},
    {400, "Tx-Tone", &CChData::m_strTxTone},
    {600, "Tx-Invert", &CChData::m_strTxInvert},
    {850, "Rx-Freq", &CChData::m_strRxFreq},
    {1050, "Rx-Tone", &CChData::m_strRxTone},
    {1260, "Rx-Invert", &CChData::m_strRxInvert},
    {1410, "Scan", &CChData::m_strScan},
    {1560, "SelCal", &CChData::m_strSelcallTable},
    {1710, "N/W", &CChData::m_strBand},
}};

void AddChannelLine(PrintPage& page, const CChData& channel, int number, int y) {
    for (const PrintColumn& column : kPrintColumns) {
        // The channel column prints the 1-based number padded to two places, for example channel 7
        // as "CH: 7".
        std::string text = column.field ? channel.*column.field : FormatText("CH:%2d", number);
        page.push_back({column.x, y, std::move(text)});
    }
}

// One column of a tune table: its header and the member it prints (nullptr:
// the row number).
struct TuneColumn {
    const char* header;
    int32_t CTuneChData::*field;
};

constexpr int kTuneColumnStep = 170;

constexpr std::array<TuneColumn, 11> kFirstTuneTable = {{
    {"NO", nullptr},
    {"START", &CTuneChData::m_nBandStart},
    {"END ", &CTuneChData::m_nBandEnd},
    {"T-MOD", &CTuneChData::m_nToneMod},
    {"A-MOD", &CTuneChData::m_nAudioMod},
    {"H-Pow", &CTuneChData::m_nHighPower},
    {"M-Pow", &CTuneChData::m_nMidPower},
    {"L-PoW", &CTuneChData::m_nLowPower},
    {"BPF", &CTuneChData::m_nRxBpf},
    {"CTC1", &CTuneChData::m_nCtc1},
    {"CTC2", &CTuneChData::m_nCtc2},
}};

constexpr std::array<TuneColumn, 12> kSecondTuneTable = {{
    {"NO", nullptr},
    {"START", &CTuneChData::m_nBandStart},
    {"END ", &CTuneChData::m_nBandEnd},
    {"CTC3", &CTuneChData::m_nCtc3},
    {"CTC4", &CTuneChData::m_nCtc4},
    {"CTC5", &CTuneChData::m_nCtc5},
    {" DCS", &CTuneChData::m_nDcs},
    {"TX DA", &CTuneChData::m_bTxDaPort},
    {"RX PL", &CTuneChData::m_bRxPllPort},
    {"TX PL", &CTuneChData::m_bTxPllPort},
    {"RX BD", &CTuneChData::m_bRxBandPort},
    {"TX BD", &CTuneChData::m_bTxBandPort},
}};

template <size_t N>
void AddTuneTable(PrintPage& page, const CZorvexDoc& doc, const std::array<TuneColumn, N>& columns, int headerY) {
    for (size_t c = 0; c < N; ++c) {
        // Columns are 170 units apart. Each row sits one line below the previous one, starting one
        // line under the header.
        const int x = static_cast<int>(c) * kTuneColumnStep;
        page.push_back({x, headerY, columns[c].header});
        for (int i = 0; i < CZorvexDoc::kTuneChannelCount; ++i) {
            const CTuneChData& row = doc.m_aTuneChannels[static_cast<size_t>(i)];
            const int y = headerY - kLineHeight * (i + 1);
            // A column with a field prints that value right-aligned in five places; the "NO"
            // column prints the 1-based row number.
            const std::string text = columns[c].field ? FormatText("%5d", static_cast<int>(row.*columns[c].field))
                                                      : FormatText("%2d", i + 1);
            page.push_back({x, y, text});
        }
    }
}

}  // namespace

PrintLayout FrequencyTableLayout(const CZorvexDoc& doc) {
    PrintLayout pages(1);
    // The title sits at y 0 and the column headers one line below it. Only the first page gets
    // them.
    pages[0].push_back({40, 0, " Frequency Table "});
    for (const PrintColumn& column : kPrintColumns) pages[0].push_back({column.x, -kLineHeight, column.header});

    int counter = kFirstCounter;
    for (int ch = 0; ch < CZorvexDoc::kChannelCount; ++ch) {
        const CChData& channel = doc.m_aChannels[static_cast<size_t>(ch)];
        // Channels without a receive frequency are skipped but keep their own number, so printed
        // numbers can have gaps.
        if (channel.m_strRxFreq.empty()) continue;
        if (counter == kLastCounter) {
            // The page is full: a further line starts the next one.
            pages.emplace_back();
            counter = kFirstCounter;
        }
        // Trace: counter 2 becomes 3 (blank line), then 4 for the first channel at y -200.
        // Channels 4 to 13 follow. At 13 the blank takes 14 and the next line gets 15. The groups
        // are 4–13, 15–24, 26–35, 37–46 and 48–53.
        if ((counter - kFirstCounter) % kGroupSpan == 0) ++counter;
        ++counter;
        AddChannelLine(pages.back(), channel, ch + 1, -kLineHeight * counter);
    }
    return pages;
}

PrintLayout TunePrintLayout(const CZorvexDoc& doc) {
    PrintLayout pages(1);
    AddTuneTable(pages[0], doc, kFirstTuneTable, -50);
    // The second table's header at -900 lies below the first table's rows, which start at -100.
    AddTuneTable(pages[0], doc, kSecondTuneTable, -900);
    return pages;
}

}  // namespace zorvex
