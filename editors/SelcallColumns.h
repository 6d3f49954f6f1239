// The columns of the five grids of the "Selcall Data" sheet and the texts
// their cells show, as pure functions of a record. An index that has no
// name (a type, decode type or standard outside its list) shows its number.
#pragma once

#include <span>
#include <string>

#include "document/Records.h"
#include "grid/ColumnTable.h"

namespace zorvex {

// A record of a table and the row that shows it.
template <class Record>
struct TableRow {
    int row;
    const Record& record;
};

std::span<const ColumnDef<TableRow<CFiveToneData>>> FiveToneColumns();
std::span<const ColumnDef<TableRow<CSignalEncodeData>>> EncodeColumns();
std::span<const ColumnDef<TableRow<CSignalDecodeData>>> DecodeColumns();
std::span<const ColumnDef<TableRow<CSignalOptionData>>> SignalOptionColumns();
std::span<const ColumnDef<TableRow<CSignalStatusData>>> StatusColumns();

// Names of list values, shared with the row editors' lists.
std::span<const char* const> CallTypeNames();    // "Selcall", "DTMF", "Two Tone"
std::span<const char* const> DecodeTypeNames();  // "General" ... "Two Tone"
std::span<const char* const> StandardNames();    // "CCIR" ... "USER"
std::span<const char* const> ToneLengthTexts();  // "33" ... "2000"

// The name of `index` in `names`, or the number itself when it has none.
std::string NameOrNumber(std::span<const char* const> names, int index);

// The text of a cell of a table grid: column `columnId` of the record at
// item data - 1 of `row`. Empty when the table has no record for the row;
// a column the table lacks shows "<data>, <column>".
template <class Record, size_t N>
std::string TableCellText(ColumnTable<TableRow<Record>> columns, const std::array<Record, N>& table, int row,
                          intptr_t data, int columnId);

}  // namespace zorvex

#include "editors/SelcallColumns.inl"
