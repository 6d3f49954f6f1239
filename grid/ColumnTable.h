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

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "grid/GfxColumnManager.h"
#include "grid/GfxDefs.h"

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

}  // namespace zorvex
