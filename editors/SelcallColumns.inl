// Template part of SelcallColumns.h.
#pragma once

#include "platform/NumText.h"

namespace zorvex {

template <class Record, size_t N>
std::string TableCellText(ColumnTable<TableRow<Record>> columns, const std::array<Record, N>& table, int row,
                          intptr_t data, int columnId) {
    if (row < 0 || static_cast<size_t>(row) >= N) return {};
    if (data < 1 || static_cast<size_t>(data) > N) return {};
    for (const ColumnDef<TableRow<Record>>& column : columns) {
        if (column.id == columnId) return column.text(TableRow<Record>{row, table[static_cast<size_t>(data - 1)]});
    }
    return FormatText("%d, %d", static_cast<int>(data), columnId);
}

}  // namespace zorvex
