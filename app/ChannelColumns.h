// The channel grid's columns as data: header, width, flags and the text of
// each column for one channel.
#pragma once

#include <span>

#include "grid/ColumnTable.h"

class CZorvexDoc;
class CChData;

namespace zorvex {

// One row of the channel grid: the document (for the channel label) and the
// channel it shows.
struct ChannelRow {
    const CZorvexDoc& doc;
    int row;
    const CChData& channel;
};

std::span<const ColumnDef<ChannelRow>> ChannelColumns();

// The text of the cell in column `columnId` of `row`, whose item data is
// `data` (n stands for channel n; anything else shows nothing).
std::string ChannelCellText(const CZorvexDoc& doc, int row, intptr_t data, int columnId);

}  // namespace zorvex
