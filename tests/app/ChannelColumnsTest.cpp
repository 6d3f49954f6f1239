/*
 * Checks the channel grid's helpers. ChannelCellText turns a document, a channel index, item data
 * and a column into a cell's text, and ChannelColumns with ColumnSpecs give the headers and
 * widths.
 */
#include <gtest/gtest.h>

#include "app/ChannelColumns.h"
#include "document/ZorvexDoc.h"

namespace {

using namespace zorvex;

TEST(ChannelColumnsTest, CellTextsOfAChannel) {
    CZorvexDoc doc;
    CChData& channel = doc.m_aChannels[4];
    channel.m_strName = "DEPOT";
    channel.m_strRxFreq = "312.50000";
    channel.m_bMonitor = 1;
    channel.m_bScramble = 0;
    struct Case {
        int column;
        std::string text;
    };
    // Column 0 counts from 1 unless m_bChannelStartZero is set, so index 4 reads 5, and then 4
    // once the flag is set. Flags 1 and 0 read On and Off, and columns 14 and -1 give empty text.
    const Case cases[] = {{0, "5"}, {1, "DEPOT"}, {5, "312.50000"}, {12, "On"}, {13, "Off"}, {14, ""}, {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(c.text, ChannelCellText(doc, 4, 5, c.column)) << c.column;
    doc.m_bChannelStartZero = 1;
    EXPECT_EQ("4", ChannelCellText(doc, 4, 5, 0));
}

// Item data 0 and 256 give empty text, and so does index 255; only item data 1 at index 0 reads
// channel 0.
TEST(ChannelColumnsTest, ItemDataOutsideTheChannelsShowsNothing) {
    CZorvexDoc doc;
    doc.m_aChannels[0].m_strName = "A";
    EXPECT_EQ("A", ChannelCellText(doc, 0, 1, 1));
    EXPECT_EQ("", ChannelCellText(doc, 0, 0, 1));
    EXPECT_EQ("", ChannelCellText(doc, 0, 256, 1));
    EXPECT_EQ("", ChannelCellText(doc, 255, 1, 1));
}

TEST(ChannelColumnsTest, FourteenColumnsWithTheirHeaders) {
    const auto columns = ChannelColumns();
    ASSERT_EQ(14u, columns.size());
    EXPECT_STREQ("Ch", columns[0].header);
    EXPECT_STREQ("Scramble", columns[13].header);
    const auto specs = ColumnSpecs<ChannelRow>(columns, 2.0);
    EXPECT_EQ(92, specs[0].width);
}

}  // namespace
