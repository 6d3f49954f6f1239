// The columns of the five grids of the "Selcall Data" sheet and the texts
// their cells show, as pure functions of a record. An index that has no
// name (a type, decode type or standard outside its list) shows its number.
#pragma once

#include <span>
#include <string>

#include "document/Records.h"
#include "grid/ColumnTable.h"

namespace zorvex {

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

}  // namespace zorvex
