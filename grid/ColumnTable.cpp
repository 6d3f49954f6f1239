/*
 * Registers each column spec with the column manager, then makes all of them the shown columns in
 * table order with one call, after every id has been defined.
 */
#include "grid/ColumnTable.h"

namespace zorvex {

void DefineColumns(CGfxColumnManager& manager, std::span<const GridColumnSpec> columns) {
    std::vector<int> shown;
    shown.reserve(columns.size());
    for (const GridColumnSpec& column : columns) {
        manager.DefineColumn(column.id, column.header.c_str(), nullptr, column.align, column.width, column.flags, -1,
                             nullptr);
        shown.push_back(column.id);
    }
    manager.SetShownColumns(static_cast<int>(shown.size()), shown.data());
}

}  // namespace zorvex
