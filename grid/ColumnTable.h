// Grid columns as data: one table per grid gives each column's id, header
// text, width, alignment and format flags, and the function that gives a
// row's text in it. `Row` is whatever the owner hands the functions for one
// row: a record, or a small view of the document and a row index.
//
//     constexpr zorvex::ColumnDef<CSignalDecodeData> kDecodeColumns[] = {
//         {0, "No.", 40, LVCFMT_CENTER, 0, &DecodeNumberText},
//         {1, "Code", 80, LVCFMT_LEFT, GFXCOL_SORTABLE, &DecodeCodeText},
//     };
//     std::string text = zorvex::ColumnText<CSignalDecodeData>(kDecodeColumns, columnId, record);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "grid/GfxColumnManager.h"
#include "grid/GfxDefs.h"
#include "platform/NumText.h"

namespace zorvex {

// How a grid shows one column, whatever gives its texts.
struct GridColumnSpec {
    int id = 0;  // 0-31
    std::string header;
    int width = 0;            // pixels
    int align = LVCFMT_LEFT;  // LVCFMT_*
    uint32_t flags = 0;       // GFXCOL_*
};

template <class Row>
struct ColumnDef {
    int id;
    const char* header;
    int width;
    int align;
    uint32_t flags;
    std::string (*text)(const Row& row);
};

template <class Row>
using ColumnTable = std::span<const ColumnDef<Row>>;

// The text of column `id` for `row`; "" for a column the table lacks.
template <class Row>
std::string ColumnText(ColumnTable<Row> table, int id, const Row& row) {
    for (const ColumnDef<Row>& column : table) {
        if (column.id == id) return column.text ? column.text(row) : std::string();
    }
    return {};
}

// The table's columns as a grid shows them, widths multiplied by `scale`.
template <class Row>
std::vector<GridColumnSpec> ColumnSpecs(ColumnTable<Row> table, double scale = 1.0) {
    std::vector<GridColumnSpec> specs;
    specs.reserve(table.size());
    for (const ColumnDef<Row>& column : table) {
        specs.push_back(
            {column.id, column.header, static_cast<int>(column.width * scale + 0.5), column.align, column.flags});
    }
    return specs;
}

// Defines `columns` in a column manager and shows them all in table order.
void DefineColumns(CGfxColumnManager& manager, std::span<const GridColumnSpec> columns);

// A record of a table and the row that shows it.
template <class Record>
struct TableRow {
    int row;
    const Record& record;
};

// The text of a cell of a table grid: column `columnId` of the record at
// item data - 1 of `row`. Empty when the table has no record for the row;
// a column the table lacks shows "<data>, <column>".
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
