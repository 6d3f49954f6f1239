/*
 * Column tables for the five grids of the selcall sheet, each a constant array of ColumnDef giving
 * id, header, width, alignment, flags and a function that turns a table row into its cell text.
 * Small helpers format decimal numbers, hex, "Off" for zero and O/X marks, and NameOrNumber looks
 * a value up in a name list with a numeric fallback. The arrays have static storage, so the spans
 * the accessors return stay valid for the whole run, and the name lists are handed out so that
 * editors and cells share one set of texts.
 */
#include "editors/SelcallColumns.h"

#include "platform/NumText.h"

namespace zorvex {

namespace {

// Indexes follow array order: call type 0 shows "Selcall", 1 "DTMF", 2 "Two Tone", and any other
// value shows its number through NameOrNumber.
constexpr const char* kCallTypes[] = {"Selcall", "DTMF", "Two Tone"};
// Eight names, indexes 0 to 7; decode type 3 shows "Rx Reset Code".
constexpr const char* kDecodeTypes[] = {"General",        "Stun", "UnStun",  "Rx Reset Code", "Incoming Emergency",
                                        "Emergency Exit", "Ack",  "Two Tone"};
// Nine standards, indexes 0 to 8; index 8 shows "USER".
constexpr const char* kStandards[] = {"CCIR", "CCIR-2", "EEA", "ZVEI", "ZVEI-S", "ZVEI-D", "ZVEI-P", "EIA", "USER"};
// The option record stores an index into these sixteen texts: index 3 shows "100", index 15 shows
// "2000", and index 16 shows "16".
constexpr const char* kToneLengths[] = {"33",  "40",  "70",  "100", "200",  "300",  "400",  "500",
                                        "600", "700", "800", "900", "1000", "1200", "1500", "2000"};

// Every column carries GFXCOL_NOSORTMARK; only the "No." columns add GFXCOL_FIXEDWIDTH, through
// kNumberColumn.
constexpr uint32_t kNoMark = GFXCOL_NOSORTMARK;
constexpr uint32_t kNumberColumn = GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH;

// Signal option delays are passed as their stored value times 50, so a stored 3 shows "150"; the
// Ack reset, Ack to Call and five-tone option table columns show the stored index plus 1.
std::string Number(int value) { return FormatText("%d", value); }
// Uppercase with no prefix: 10 shows "A" and 255 shows "FF".
std::string Hex(int value) { return FormatText("%X", value); }
// Used for the calls, ANI and PTT: 0 shows "Off" and 12345 shows "12345".
std::string NumberOrOff(int value) { return value == 0 ? "Off" : Number(value); }
// Any nonzero flag shows "O"; only 0 shows "X".
std::string Mark(int32_t flag) { return flag ? "O" : "X"; }

template <class Record>
std::string RowNumber(const TableRow<Record>& r) {
    // row counts from 0, so the first grid row shows "1".
    return Number(r.row + 1);
}

using Five = TableRow<CFiveToneData>;
// clang-format off
#define ZORVEX_DECODE_COLUMN(k) \
    {14 + (k), #k, 30, LVCFMT_CENTER, kNoMark, [](const Five& r) { return Mark(r.record.m_bDecode##k); }}
// clang-format on

constexpr ColumnDef<Five> kFiveToneColumns[] = {
    {0, "No.", 35, LVCFMT_CENTER, kNumberColumn, &RowNumber<CFiveToneData>},
    {1, "TYPE", 70, LVCFMT_CENTER, kNoMark,
     [](const Five& r) { return NameOrNumber(kCallTypes, r.record.m_nCall1Type); }},
    {2, "CALL1", 60, LVCFMT_CENTER, kNoMark, [](const Five& r) { return NumberOrOff(r.record.m_nCall1); }},
    {3, "TYPE", 70, LVCFMT_CENTER, kNoMark,
     [](const Five& r) { return NameOrNumber(kCallTypes, r.record.m_nCall2Type); }},
    {4, "CALL2", 60, LVCFMT_CENTER, kNoMark, [](const Five& r) { return NumberOrOff(r.record.m_nCall2); }},
    {5, "TYPE", 70, LVCFMT_CENTER, kNoMark,
     [](const Five& r) { return NameOrNumber(kCallTypes, r.record.m_nCall3Type); }},
    {6, "CALL3", 60, LVCFMT_CENTER, kNoMark, [](const Five& r) { return NumberOrOff(r.record.m_nCall3); }},
    {7, "TYPE", 70, LVCFMT_CENTER, kNoMark,
     [](const Five& r) { return NameOrNumber(kCallTypes, r.record.m_nCall4Type); }},
    {8, "CALL4", 60, LVCFMT_CENTER, kNoMark, [](const Five& r) { return NumberOrOff(r.record.m_nCall4); }},
    {9, "TYPE", 70, LVCFMT_CENTER, kNoMark,
     [](const Five& r) { return NameOrNumber(kCallTypes, r.record.m_nPttAniType); }},
    {10, "ANI", 75, LVCFMT_CENTER, kNoMark, [](const Five& r) { return NumberOrOff(r.record.m_nPttAni); }},
    {11, "TYPE", 70, LVCFMT_CENTER, kNoMark, [](const Five&) { return std::string("Selcall"); }},
    {12, "PTT", 75, LVCFMT_CENTER, kNoMark, [](const Five& r) { return NumberOrOff(r.record.m_nPtt); }},
    {13, "OPTION", 75, LVCFMT_CENTER, kNoMark, [](const Five& r) { return Number(r.record.m_nOptionTable + 1); }},
    {14, "Status", 60, LVCFMT_CENTER, kNoMark, [](const Five& r) { return Mark(r.record.m_bRxStatusCall); }},
    // clang-format off
    ZORVEX_DECODE_COLUMN(1),  ZORVEX_DECODE_COLUMN(2),  ZORVEX_DECODE_COLUMN(3),  ZORVEX_DECODE_COLUMN(4),
    ZORVEX_DECODE_COLUMN(5),  ZORVEX_DECODE_COLUMN(6),  ZORVEX_DECODE_COLUMN(7),  ZORVEX_DECODE_COLUMN(8),
    ZORVEX_DECODE_COLUMN(9),  ZORVEX_DECODE_COLUMN(10), ZORVEX_DECODE_COLUMN(11), ZORVEX_DECODE_COLUMN(12),
    ZORVEX_DECODE_COLUMN(13), ZORVEX_DECODE_COLUMN(14), ZORVEX_DECODE_COLUMN(15), ZORVEX_DECODE_COLUMN(16),
    // clang-format on
};
#undef ZORVEX_DECODE_COLUMN

using Encode = TableRow<CSignalEncodeData>;
// Number and alias show the record's strings as stored; "Contact List" shows m_bContactList as a
// number, not as an O/X mark.
constexpr ColumnDef<Encode> kEncodeColumns[] = {
    {0, "No.", 40, LVCFMT_CENTER, kNumberColumn, &RowNumber<CSignalEncodeData>},
    {1, "Encoder Number", 150, LVCFMT_CENTER, kNoMark, [](const Encode& r) { return r.record.m_strNumber; }},
    {2, "Encoder Alias", 150, LVCFMT_CENTER, kNoMark, [](const Encode& r) { return r.record.m_strAlias; }},
    {3, "Contact List", 150, LVCFMT_CENTER, kNoMark, [](const Encode& r) { return Number(r.record.m_bContactList); }},
};

using Decode = TableRow<CSignalDecodeData>;
// Decode type goes through the eight decode names; alert type shows only its number.
constexpr ColumnDef<Decode> kDecodeColumns[] = {
    {0, "No.", 40, LVCFMT_CENTER, kNumberColumn, &RowNumber<CSignalDecodeData>},
    {1, "Decode Number", 110, LVCFMT_CENTER, kNoMark, [](const Decode& r) { return r.record.m_strNumber; }},
    {2, "Alias", 140, LVCFMT_CENTER, kNoMark, [](const Decode& r) { return r.record.m_strAlias; }},
    {3, "Decode Type", 135, LVCFMT_CENTER, kNoMark,
     [](const Decode& r) { return NameOrNumber(kDecodeTypes, r.record.m_nDecodeType); }},
    {4, "Alert Type", 80, LVCFMT_CENTER, kNoMark, [](const Decode& r) { return Number(r.record.m_nAlertType); }},
};

using Option = TableRow<CSignalOptionData>;
// clang-format off
#define ZORVEX_OPTION_COLUMN(id, header, width, expression) \
    {id, header, width, LVCFMT_CENTER, kNoMark, [](const Option& r) { const CSignalOptionData& o = r.record; return expression; }}
// clang-format on
constexpr ColumnDef<Option> kSignalOptionColumns[] = {
    {0, "No.", 40, LVCFMT_CENTER, kNumberColumn, &RowNumber<CSignalOptionData>},
    ZORVEX_OPTION_COLUMN(1, "Lead in delay", 100, Number(o.m_nLeadInDelay * 50)),
    ZORVEX_OPTION_COLUMN(2, "Lead out delay", 100, Number(o.m_nLeadOutDelay * 50)),
    ZORVEX_OPTION_COLUMN(3, "Lead tone number", 125, Hex(o.m_nLeadToneNumber)),
    ZORVEX_OPTION_COLUMN(4, "Call alert number", 120, Number(o.m_nCallAlerts)),
    ZORVEX_OPTION_COLUMN(5, "Auto reset time", 110, Number(o.m_nAutoResetTime)),
    ZORVEX_OPTION_COLUMN(6, "Tranpond delay", 105, Number(o.m_nTranspondDelay * 50)),
    ZORVEX_OPTION_COLUMN(7, "Ack reset code", 100, Number(o.m_nResetCode + 1)),
    ZORVEX_OPTION_COLUMN(8, "Ack to Call code", 110, Number(o.m_nAckCallCode + 1)),
    ZORVEX_OPTION_COLUMN(9, "Standard type", 100, NameOrNumber(kStandards, o.m_nStandard)),
    ZORVEX_OPTION_COLUMN(10, "Tone length", 100, NameOrNumber(kToneLengths, o.m_nToneLength)),
    ZORVEX_OPTION_COLUMN(11, "Repeat Tone", 100, Hex(o.m_nRepeatTone)),
    ZORVEX_OPTION_COLUMN(12, "Group Tone", 100, Hex(o.m_nGroupTone)),
    ZORVEX_OPTION_COLUMN(13, "Generation period", 125, Number(o.m_nGenerationPeriod)),
    ZORVEX_OPTION_COLUMN(14, "Pause period", 100, Number(o.m_nPausePeriod)),
    ZORVEX_OPTION_COLUMN(15, "Open call", 100, Mark(o.m_bOpenCall)),
    ZORVEX_OPTION_COLUMN(16, "Ack", 100, Mark(o.m_bAck)),
    ZORVEX_OPTION_COLUMN(17, "Auto call repeat", 110, Mark(o.m_bWhoseCalling)),
    ZORVEX_OPTION_COLUMN(18, "ANI", 100, Mark(o.m_bCallerIdAni)),
    ZORVEX_OPTION_COLUMN(19, "Auto call", 100, Mark(o.m_bAutoCall)),
    ZORVEX_OPTION_COLUMN(20, "Auto id tx", 100, Mark(o.m_bCallerIdAfterTx)),
    ZORVEX_OPTION_COLUMN(21, "Post Lead tone", 100, Mark(o.m_bLeadToneGap)),
    ZORVEX_OPTION_COLUMN(22, "Call Lcd lamp", 100, Mark(o.m_bLcdLampWhenCalled)),
    ZORVEX_OPTION_COLUMN(23, "Ani position", 100, Mark(o.m_bPttAniPre)),
    ZORVEX_OPTION_COLUMN(24, "Ani per", 100, Mark(o.m_bPttAniPost)),
    ZORVEX_OPTION_COLUMN(25, "Repeater", 100, Number(o.m_nRepeaterAccessCode)),
    ZORVEX_OPTION_COLUMN(26, "Fast Tone Length Add", 140, Number(o.m_nFirstToneLength)),
};
#undef ZORVEX_OPTION_COLUMN

using Status = TableRow<CSignalStatusData>;
// Both text columns show the record's strings unchanged, so an empty number or alias gives an
// empty cell.
constexpr ColumnDef<Status> kStatusColumns[] = {
    {0, "No.", 40, LVCFMT_CENTER, kNumberColumn, &RowNumber<CSignalStatusData>},
    {1, "Status Call Number ", 200, LVCFMT_CENTER, kNoMark, [](const Status& r) { return r.record.m_strNumber; }},
    {2, "Status Call Alias", 200, LVCFMT_CENTER, kNoMark, [](const Status& r) { return r.record.m_strAlias; }},
};

}  // namespace

// Each span views a constexpr array, and its size is that array's column count. The five-tone
// table has 31 columns: ids 0 to 14 written out, then sixteen from ZORVEX_DECODE_COLUMN, where k =
// 1 gives id 15, header "1" and m_bDecode1.
std::span<const ColumnDef<Five>> FiveToneColumns() { return kFiveToneColumns; }
std::span<const ColumnDef<Encode>> EncodeColumns() { return kEncodeColumns; }
std::span<const ColumnDef<Decode>> DecodeColumns() { return kDecodeColumns; }
std::span<const ColumnDef<Option>> SignalOptionColumns() { return kSignalOptionColumns; }
std::span<const ColumnDef<Status>> StatusColumns() { return kStatusColumns; }

// The row editors get the same arrays the cells read, so changing an entry changes both the list
// text and the cell text.
std::span<const char* const> CallTypeNames() { return kCallTypes; }
std::span<const char* const> DecodeTypeNames() { return kDecodeTypes; }
std::span<const char* const> StandardNames() { return kStandards; }
std::span<const char* const> ToneLengthTexts() { return kToneLengths; }

std::string NameOrNumber(std::span<const char* const> names, int index) {
    // A negative index is caught before the cast to size_t. Both out-of-range cases fall back to
    // the number: -1 shows "-1", and 3 in the call type list shows "3".
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return Number(index);
    return names[static_cast<size_t>(index)];
}

}  // namespace zorvex
