/*
 * Checks the printed layouts built from a document: FrequencyTableLayout spreads the programmed
 * channels over pages of positioned texts, and TunePrintLayout lays the tune channels out as two
 * tables on one page. Each test builds a CZorvexDoc, runs a layout and compares PrintText values
 * by x, y and text. y falls by 50 for each printed line, so a text's line counter is -y / 50.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/PrintLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

using namespace zorvex;

namespace {

// A document whose first `programmed` channels with an even number (every
// other one, so the skipped ones sit between them) have a receive frequency.
std::unique_ptr<CZorvexDoc> WithProgrammedChannels(int programmed) {
    auto doc = std::make_unique<CZorvexDoc>();
    // Clearing every receive frequency first leaves the loop below as the only source of printed
    // channels; the zero-channel case shows that a channel without one prints no line.
    for (auto& channel : doc->m_aChannels) channel.m_strRxFreq.clear();
    for (int i = 0; i < programmed; ++i) {
        // Index 2 * i + 1 is always odd, shown as an even channel number; for i = 126 it is 253,
        // which still fits among the 255 channels.
        CChData& channel = doc->m_aChannels[static_cast<size_t>(2 * i + 1)];
        channel.m_strRxFreq = FormatText("%d.00000", 300 + i);
    }
    return doc;
}

// The "CH:" texts of a page with their y positions.
std::vector<std::pair<int, std::string>> ChannelLines(const PrintPage& page) {
    std::vector<std::pair<int, std::string>> lines;
    for (const PrintText& text : page) {
        // Only first-column texts that begin with "CH:" count, so the title and header texts never
        // match.
        if (text.x == 0 && text.text.rfind("CH:", 0) == 0) lines.emplace_back(text.y, text.text);
    }
    return lines;
}

TEST(FrequencyTableLayout, PagesAndLinePositions) {
    struct Case {
        int channels;
        std::vector<size_t> linesPerPage;
    };
    // clang-format off
    const Case cases[] = {
        {0, {0}},
        {10, {10}},
        {11, {11}},
        {46, {46}},  // a full page and no empty one after it
        {47, {46, 1}},
        {92, {46, 46}},
        {127, {46, 46, 35}},  // every channel with an even number
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        const PrintLayout pages = FrequencyTableLayout(*WithProgrammedChannels(c.channels));
        // The page count must match exactly, so an empty trailing page after 46 or 92 channels
        // fails here; 127 channels give 46 + 46 + 35.
        ASSERT_EQ(pages.size(), c.linesPerPage.size());
        for (size_t p = 0; p < pages.size(); ++p) EXPECT_EQ(ChannelLines(pages[p]).size(), c.linesPerPage[p]);
    }
}

TEST(FrequencyTableLayout, TitleHeaderAndGroupsOfTen) {
    const PrintLayout pages = FrequencyTableLayout(*WithProgrammedChannels(47));
    const PrintPage& first = pages[0];
    EXPECT_EQ(first[0], (PrintText{40, 0, " Frequency Table "}));
    const std::vector<PrintText> header(first.begin() + 1, first.begin() + 11);
    const std::vector<PrintText> expected = {
        {0, -50, "Channel"},   {200, -50, "Tx-Freq"},  {400, -50, "Tx-Tone"},    {600, -50, "Tx-Invert"},
        {850, -50, "Rx-Freq"}, {1050, -50, "Rx-Tone"}, {1260, -50, "Rx-Invert"}, {1410, -50, "Scan"},
        {1560, -50, "SelCal"}, {1710, -50, "N/W"},
    };
    EXPECT_EQ(header, expected);

    // Counters 4-13, 15-24, 26-35, 37-46 and 48-53: a blank line before each
    // group, skipped channels leave no gap.
    std::vector<int> counters;
    // Turns each y back into its line counter, e.g. y = -200 gives 4.
    for (const auto& [y, text] : ChannelLines(first)) counters.push_back(-y / 50);
    std::vector<int> want;
    for (int start : {4, 15, 26, 37}) {
        for (int k = 0; k < 10; ++k) want.push_back(start + k);
    }
    // A page holds 46 channel lines, four groups of ten plus six, so the first page's last group
    // stops at counter 53.
    for (int k = 48; k <= 53; ++k) want.push_back(k);
    EXPECT_EQ(counters, want);
    // The number after "CH:" is padded to two places, so channel 2 prints as "CH: 2"; the fifth
    // line is index 9, printed as "CH:10".
    EXPECT_EQ(ChannelLines(first).front().second, "CH: 2");  // channel index 1, counted from 1
    EXPECT_EQ(ChannelLines(first)[4].second, "CH:10");

    // The next page starts at the top without title or header.
    ASSERT_EQ(pages[1].size(), 10u);
    // Page two holds only the 47th channel, index 2 * 46 + 1 = 93, printed as CH:94 at counter 4,
    // the same counter on which the first page's channels begin.
    EXPECT_EQ(ChannelLines(pages[1]), (std::vector<std::pair<int, std::string>>{{-200, "CH:94"}}));
}

TEST(FrequencyTableLayout, ChannelLineTakesTheFieldsAsStored) {
    auto doc = WithProgrammedChannels(0);
    // Only index 254 gets a receive frequency, so the page holds just this one line: the last ten
    // texts.
    CChData& channel = doc->m_aChannels[254];
    channel.m_strRxFreq = "301.0125";
    channel.m_strTxFreq = "x";
    channel.m_strTxTone = "Off";
    channel.m_strTxInvert = "Normal";
    channel.m_strRxTone = "101:023";
    channel.m_strRxInvert = "Invert";
    channel.m_strScan = "Yes";
    // An empty SelCal field still yields a text in its column, and the "x" in Tx-Freq is printed
    // unchanged.
    channel.m_strSelcallTable = "";
    channel.m_strBand = "Wide";
    const PrintLayout pages = FrequencyTableLayout(*doc);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PrintText> line(pages[0].end() - 10, pages[0].end());
    const std::vector<PrintText> expected = {
        {0, -200, "CH:255"},     {200, -200, "x"},        {400, -200, "Off"},     {600, -200, "Normal"},
        {850, -200, "301.0125"}, {1050, -200, "101:023"}, {1260, -200, "Invert"}, {1410, -200, "Yes"},
        {1560, -200, ""},        {1710, -200, "Wide"},
    };
    EXPECT_EQ(line, expected);
}

TEST(TunePrintLayout, TwoTablesOfSixteenRows) {
    CZorvexDoc doc;
    doc.m_aTuneChannels[0].m_nBandStart = 300;
    doc.m_aTuneChannels[15].m_nDcs = 1234;
    doc.m_aTuneChannels[15].m_bTxBandPort = 1;
    const PrintLayout pages = TunePrintLayout(doc);
    ASSERT_EQ(pages.size(), 1u);
    const PrintPage& page = pages[0];
    // Each of the two tables has 17 rows, a header and 16 channels; the first table is 11 columns
    // wide and the second 12, giving (11 + 12) * 17 texts.
    EXPECT_EQ(page.size(), (11u + 12u) * 17u);
    auto at = [&](int x, int y) {
        auto it = std::find_if(page.begin(), page.end(), [&](const PrintText& t) { return t.x == x && t.y == y; });
        return it == page.end() ? std::string("<none>") : it->text;
    };
    EXPECT_EQ(at(0, -50), "NO");
    EXPECT_EQ(at(340, -50), "END ");
    EXPECT_EQ(at(1700, -50), "CTC2");
    // Only the second table has a column at x = 1870.
    EXPECT_EQ(at(1870, -50), "<none>");
    EXPECT_EQ(at(0, -100), " 1");
    EXPECT_EQ(at(170, -100), "  300");
    // Row 16 of the first table sits at y = -850. The second table's header follows at -900, and
    // its 16th row, channel index 15, sits at -1700.
    EXPECT_EQ(at(0, -850), "16");
    EXPECT_EQ(at(1020, -900), " DCS");
    // Numbers are right-aligned in five places, so 300, 1234 and 1 print as "  300", " 1234" and "
    // 1".
    EXPECT_EQ(at(1020, -1700), " 1234");
    EXPECT_EQ(at(1870, -900), "TX BD");
    EXPECT_EQ(at(1870, -1700), "    1");
}

}  // namespace
