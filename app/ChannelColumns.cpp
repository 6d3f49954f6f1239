/*
 * Describes the channel grid's fourteen columns as one table and turns a single grid cell into
 * text. Each entry holds the column id, header, width, alignment, flags and a function that reads
 * the text from a ChannelRow. ChannelCellText checks the row and the item data, then builds a
 * ChannelRow for the channel that the data names. It passes that to ColumnText, which picks the
 * column from the table by its id.
 */
#include "app/ChannelColumns.h"

#include "app/ShellLogic.h"
#include "document/ZorvexDoc.h"

namespace zorvex {

namespace {

// Monitor and Scramble are BOOL fields, so they show "On" for any nonzero value and "Off" for
// zero.
std::string OnOff(BOOL value) { return value ? "On" : "Off"; }

constexpr uint32_t kSortable = GFXCOL_SORTABLE;

constexpr ColumnDef<ChannelRow> kChannelColumns[] = {
    {0, "Ch", 46, LVCFMT_CENTER, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH,
     [](const ChannelRow& r) { return ChannelLabel(r.doc, r.row); }},
    {1, "Name", 150, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strName; }},
    {2, "Tx Freq", 70, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strTxFreq; }},
    {3, "Tx Tone", 90, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strTxTone; }},
    {4, "Invert", 50, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strTxInvert; }},
    {5, "Rx Freq", 70, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strRxFreq; }},
    {6, "Rx Tone", 90, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strRxTone; }},
    {7, "Invert", 50, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strRxInvert; }},
    {8, "Scan", 50, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strScan; }},
    {9, "Selcall", 70, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strSelcallTable; }},
    {10, "Band", 60, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strBand; }},
    {11, "Power", 60, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return r.channel.m_strPower; }},
    {12, "Monitor", 60, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return OnOff(r.channel.m_bMonitor); }},
    {13, "Scramble", 80, LVCFMT_CENTER, kSortable, [](const ChannelRow& r) { return OnOff(r.channel.m_bScramble); }},
};

}  // namespace

std::span<const ColumnDef<ChannelRow>> ChannelColumns() { return kChannelColumns; }

std::string ChannelCellText(const CZorvexDoc& doc, int row, intptr_t data, int columnId) {
    if (row < 0 || row >= CZorvexDoc::kChannelCount) return {};
    // The data is a 1-based channel number: data 1 reads m_aChannels[0]. Zero, negative values or
    // values above kChannelCount give an empty cell instead of an out-of-range read.
    if (data < 1 || data > CZorvexDoc::kChannelCount) return {};
    const ChannelRow channelRow{doc, row, doc.m_aChannels[static_cast<size_t>(data - 1)]};
    return ColumnText<ChannelRow>(kChannelColumns, columnId, channelRow);
}

}  // namespace zorvex
