/*
 * Binds the decoder, encoder, status call and signal option row editors to their records through
 * four Bindings tables. Each entry pairs a dialog member with a record member and, for a list,
 * with a function that makes the list's texts. Each dialog's DoDataExchange runs its table's
 * Exchange, and the namespace-level CopyIn and CopyBack run the same table between the dialog and
 * a record, so one entry serves all three directions. Text entries carry a TextFieldRule that
 * RefusedText turns into the refusal at OK. The decoder also limits its number to its type list,
 * and the option dialog resets both tone lengths when the standard changes.
 */
#include "editors/SelcallRowEditors.h"

#include "document/Records.h"
#include "editors/FieldRefusal.h"
#include "editors/RadioOptionRules.h"
#include "editors/SelcallColumns.h"
#include "platform/DataExchange.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/SelcallTemplates.h"

using namespace zorvex;

namespace {

// Copies the span's names into list entries in order, so entry i is names[i] and the stored index
// keeps that meaning.
ListEntries Names(std::span<const char* const> names) { return ListEntries(names.begin(), names.end()); }

// "Off", then "1" to `last`.
ListEntries OffThenNumbers(int last) { return JoinEntries({{"Off"}, NumberedEntries(1, last)}); }

// 50 x i for i = first to last.
ListEntries Milliseconds(int first, int last) {
    // The lambda gets the list position i, so Milliseconds(0, 254) reads "0" at index 0, while
    // Milliseconds(1, 254) starts at "50" and ends at "12700". The index is what is stored, not
    // the milliseconds, and it shifts by the length of any entries joined in front.
    return GeneratedEntries(first, last, [](int i) { return FormatText("%d", 50 * i); });
}

// Fifteen entries, "0" to "E" in hexadecimal, so index 10 shows "A", in step with the selcall
// digits 0-9 and A-E.
ListEntries ToneDigits() { return NumberedEntries(0, 14, "%X"); }
// Index 0 is "Off" and index n shows n, for n from 1 to 60. The reset code, repeater access code
// and ack call code lists all use it.
ListEntries CodesOffTo60() { return OffThenNumbers(60); }
// The tone length list in the order ToneLengthTexts gives it, so the values ToneLengthOfStandard
// returns are positions in this list.
ListEntries ToneLengths() { return Names(ToneLengthTexts()); }

// The texts of the rows, as the radio holds them: a changed text with a
// character or a length the field cannot hold is refused by name at OK
// (each named as its label names it); a row's text left as it came (from a
// file) is kept as it is.
constexpr std::string_view kSelcallDescribed = "digits 0-9 and A-E";
// The decoder and encoder code rules share their characters, description and maximum length; they
// differ only in the label each refusal names.
constexpr TextFieldRule kDecodeCodeRule{"Decode code", fieldtext::kSelcallCharacters, kSelcallDescribed,
                                        kSelcallCodeMaxChars};
constexpr TextFieldRule kEncodeCodeRule{"Encode Code", fieldtext::kSelcallCharacters, kSelcallDescribed,
                                        kSelcallCodeMaxChars};
// Status codes take decimal digits only and have their own maximum length.
constexpr TextFieldRule kStatusCodeRule{"CODE", "0123456789", "digits 0-9", kStatusCodeMaxChars};
constexpr TextFieldRule kSelcallAliasRule{"Alias", fieldtext::kDisplayCharacters, kDisplayDescribed,
                                          kSelcallAliasMaxChars};
// The status alias uses the same display characters as the selcall alias but has its own label and
// its own kStatusAliasMaxChars limit.
constexpr TextFieldRule kStatusAliasRule{"ALIAS", fieldtext::kDisplayCharacters, kDisplayDescribed,
                                         kStatusAliasMaxChars};

using DecodeFields = Bindings<CSignalDecodeDialog, CSignalDecodeData>;
using DecodeDlg = CSignalDecodeDialog;
using DecodeRow = CSignalDecodeData;
// clang-format off
const DecodeFields::Entry kDecodeFields[] = {
    DecodeFields::CheckedText<&DecodeDlg::m_strNumber, &DecodeRow::m_strNumber, &RefusedText<kDecodeCodeRule>>(
        kIdDecodeCode, kSelcallCodeMaxChars),
    DecodeFields::CheckedText<&DecodeDlg::m_strAlias, &DecodeRow::m_strAlias, &RefusedText<kSelcallAliasRule>>(
        kIdDecodeAlias, kSelcallAliasMaxChars),
    DecodeFields::Index<&DecodeDlg::m_nDecodeType, &DecodeRow::m_nDecodeType>(kIdDecodeType,
        [] { return Names(DecodeTypeNames()); }),
    DecodeFields::Check<&DecodeDlg::m_nAlertType, &DecodeRow::m_nAlertType>(kIdDecodeAlertType),
};
// clang-format on

using EncodeFields = Bindings<CSignalEncodeDialog, CSignalEncodeData>;
using EncodeDlg = CSignalEncodeDialog;
using EncodeRow = CSignalEncodeData;
// clang-format off
const EncodeFields::Entry kEncodeFields[] = {
    EncodeFields::CheckedText<&EncodeDlg::m_strNumber, &EncodeRow::m_strNumber, &RefusedText<kEncodeCodeRule>>(
        kIdEncodeCode, kSelcallCodeMaxChars),
    EncodeFields::CheckedText<&EncodeDlg::m_strAlias, &EncodeRow::m_strAlias, &RefusedText<kSelcallAliasRule>>(
        kIdEncodeAlias, kSelcallAliasMaxChars),
    EncodeFields::Check<&EncodeDlg::m_bContactList, &EncodeRow::m_bContactList>(kIdEncodeContactList),
};
// clang-format on

using StatusFields = Bindings<CSignalStatusDialog, CSignalStatusData>;
using StatusDlg = CSignalStatusDialog;
using StatusRow = CSignalStatusData;
// clang-format off
const StatusFields::Entry kStatusFields[] = {
    StatusFields::CheckedText<&StatusDlg::m_strNumber, &StatusRow::m_strNumber, &RefusedText<kStatusCodeRule>>(
        kIdStatusCode, kStatusCodeMaxChars),
    StatusFields::CheckedText<&StatusDlg::m_strAlias, &StatusRow::m_strAlias, &RefusedText<kStatusAliasRule>>(
        kIdStatusAlias, kStatusAliasMaxChars),
};
// clang-format on

// "Option Personality": every list is exchanged as its index, the value the
// record keeps; "Whose calling" and "Caller ID after TX call" are enabled by
// "Caller ID ANI" (a greyed box keeps its state and is stored); the two
// periods have no control and pass through.
using OptionFields = Bindings<CSignalOptionDialog, CSignalOptionData>;
using OptionDlg = CSignalOptionDialog;
using OptionRow = CSignalOptionData;
// clang-format off
const OptionFields::Entry kOptionFields[] = {
    OptionFields::Check<&OptionDlg::m_bOpenCall, &OptionRow::m_bOpenCall>(kIdSignalOptionOpenCall),
    OptionFields::Check<&OptionDlg::m_bAck, &OptionRow::m_bAck>(kIdSignalOptionAck),
    OptionFields::Check<&OptionDlg::m_bWhoseCalling, &OptionRow::m_bWhoseCalling>(kIdSignalOptionWhoseCalling)
        .EnabledBy(kIdSignalOptionCallerIdAni),
    OptionFields::Check<&OptionDlg::m_bCallerIdAni, &OptionRow::m_bCallerIdAni>(kIdSignalOptionCallerIdAni),
    OptionFields::Check<&OptionDlg::m_bAutoCall, &OptionRow::m_bAutoCall>(kIdSignalOptionAutoCall),
    OptionFields::Check<&OptionDlg::m_bCallerIdAfterTx, &OptionRow::m_bCallerIdAfterTx>(kIdSignalOptionCallerIdAfterTx)
        .EnabledBy(kIdSignalOptionCallerIdAni),
    OptionFields::Check<&OptionDlg::m_bLeadToneGap, &OptionRow::m_bLeadToneGap>(kIdSignalOptionLeadToneGap),
    OptionFields::Check<&OptionDlg::m_bLcdLampWhenCalled, &OptionRow::m_bLcdLampWhenCalled>(kIdSignalOptionLcdLamp),
    OptionFields::Check<&OptionDlg::m_bPttAniPre, &OptionRow::m_bPttAniPre>(kIdSignalOptionPttAniPre),
    OptionFields::Check<&OptionDlg::m_bPttAniPost, &OptionRow::m_bPttAniPost>(kIdSignalOptionPttAniPost),
    OptionFields::Check<&OptionDlg::m_bDecodeWithSubtone, &OptionRow::m_bDecodeWithSubtone>(
        kIdSignalOptionDecodeWithSubtone),
    OptionFields::Check<&OptionDlg::m_bPttWithoutAckDecode, &OptionRow::m_bPttWithoutAckDecode>(
        kIdSignalOptionPttWithoutAckDecode),
    OptionFields::Index<&OptionDlg::m_nLeadInDelay, &OptionRow::m_nLeadInDelay>(kIdSignalOptionLeadInDelay,
        [] { return JoinEntries({{"27"}, Milliseconds(1, 254)}); }),
    OptionFields::Index<&OptionDlg::m_nLeadOutDelay, &OptionRow::m_nLeadOutDelay>(kIdSignalOptionLeadOutDelay,
        [] { return Milliseconds(0, 254); }),
    OptionFields::Index<&OptionDlg::m_nLeadDelay, &OptionRow::m_nLeadDelay>(kIdSignalOptionLeadDelay,
        [] { return JoinEntries({{"Lead In"}, Milliseconds(1, 254)}); }),
    OptionFields::Index<&OptionDlg::m_nGroupTone, &OptionRow::m_nGroupTone>(kIdSignalOptionGroupTone, &ToneDigits),
    OptionFields::Index<&OptionDlg::m_nRepeatTone, &OptionRow::m_nRepeatTone>(kIdSignalOptionRepeatTone, &ToneDigits),
    OptionFields::Index<&OptionDlg::m_nResetCode, &OptionRow::m_nResetCode>(kIdSignalOptionResetCode, &CodesOffTo60),
    OptionFields::Index<&OptionDlg::m_nAutoResetTime, &OptionRow::m_nAutoResetTime>(kIdSignalOptionAutoResetTime,
        [] { return OffThenNumbers(254); }),
    OptionFields::Index<&OptionDlg::m_nRepeaterAccessCode, &OptionRow::m_nRepeaterAccessCode>(
        kIdSignalOptionRepeaterAccessCode, &CodesOffTo60),
    OptionFields::Index<&OptionDlg::m_nAckCallCode, &OptionRow::m_nAckCallCode>(kIdSignalOptionAckCallCode,
        &CodesOffTo60),
    OptionFields::Index<&OptionDlg::m_nTranspondDelay, &OptionRow::m_nTranspondDelay>(kIdSignalOptionTranspondDelay,
        [] { return Milliseconds(0, 15); }),
    OptionFields::Index<&OptionDlg::m_nToneLength, &OptionRow::m_nToneLength>(kIdSignalOptionToneLength, &ToneLengths),
    OptionFields::Index<&OptionDlg::m_nFirstToneLength, &OptionRow::m_nFirstToneLength>(kIdSignalOptionFirstToneLength,
        &ToneLengths),
    OptionFields::Index<&OptionDlg::m_nStandard, &OptionRow::m_nStandard>(kIdSignalOptionStandard,
        [] { return Names(StandardNames()); }),
    OptionFields::Index<&OptionDlg::m_nCallAlerts, &OptionRow::m_nCallAlerts>(kIdSignalOptionCallAlerts,
        [] { return NumberedEntries(0, 15); }),
    OptionFields::Index<&OptionDlg::m_nLeadToneNumber, &OptionRow::m_nLeadToneNumber>(kIdSignalOptionLeadToneNumber,
        [] { return JoinEntries({ToneDigits(), {"Off"}}); }),
    OptionFields::Hidden<&OptionDlg::m_nGenerationPeriod, &OptionRow::m_nGenerationPeriod>(),
    OptionFields::Hidden<&OptionDlg::m_nPausePeriod, &OptionRow::m_nPausePeriod>(),
};
// clang-format on

}  // namespace

// ---- decoder ----

CSignalDecodeDialog::CSignalDecodeDialog() : CDialog(kDecodeDialogTemplate) {
    // Moves the digit limit each time the user picks another type in the list, well before OK.
    BindSelChange(kIdDecodeType, &CSignalDecodeDialog::OnSelchangeType);
}

// Two Tone gets kTwoToneCodeMaxChars. Every other index, including -1 for no selection, gets
// kSelcallCodeMaxChars.
int CSignalDecodeDialog::NumberDigitsOf(int type) {
    return type == kTwoToneType ? kTwoToneCodeMaxChars : kSelcallCodeMaxChars;
}

void CSignalDecodeDialog::DoDataExchange(CDataExchange* pDX) {
    // The field exchange, with each text's own refusal, runs first. The type check then judges the
    // members the exchange has just filled, and only when saving.
    DecodeFields::Exchange(kDecodeFields, pDX, *this);
    if (pDX->m_bSaveAndValidate) CheckNumberFitsType(pDX);
}

bool CSignalDecodeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    // Open prepares the table's controls. LimitNumberToType reads the type list afterwards, so it
    // must come after this call.
    DecodeFields::Open(kDecodeFields, *this);
    // The members still hold the copied-in row at this point. This snapshot is the baseline
    // CheckNumberFitsType compares against, so a row left alone is never refused.
    m_strOpenedNumber = m_strNumber;
    m_nOpenedType = m_nDecodeType;
    LimitNumberToType();
    return true;
}

void CSignalDecodeDialog::OnSelchangeType() { LimitNumberToType(); }

// The number edit takes as many digits as the type in the list keeps; a
// longer number already there stays until OK judges it.
void CSignalDecodeDialog::LimitNumberToType() {
    // Reads the list's current selection rather than m_nDecodeType, because on a selection change
    // the member is not updated until the next exchange.
    Controls()->SetLimit(kIdDecodeCode, NumberDigitsOf(Controls()->GetCurSel(kIdDecodeType)));
}

void CSignalDecodeDialog::CheckNumberFitsType(CDataExchange* pDX) const {
    // A list with nothing selected keeps the row's type.
    const int type = m_nDecodeType != -1 ? m_nDecodeType : m_nOpenedType;
    // Example: a row opens with "12345" under another type and is switched to Two Tone. The type
    // now differs from m_nOpenedType, so changed is true, and five digits exceed the two that Two
    // Tone keeps. The same row left unchanged passes.
    const bool changed = m_strNumber != m_strOpenedNumber || type != m_nOpenedType;
    // Returns without a refusal when nothing changed or the number fits its type.
    if (!changed || static_cast<int>(m_strNumber.size()) <= NumberDigitsOf(type)) return;
    // The refusal is raised only if PrepareCtrl accepts the code edit, which ties the failure to
    // that control.
    if (!pDX->PrepareCtrl(kIdDecodeCode)) return;
    pDX->Fail(FieldRefusal("Decode code", FormatText("at most %d digits for the Two Tone type", kTwoToneCodeMaxChars)));
}

// ---- encoder ----

CSignalEncodeDialog::CSignalEncodeDialog() : CDialog(kEncodeDialogTemplate) {}

// Only the table's exchange runs here; the code and alias refusals come from the TextFieldRule of
// each entry.
void CSignalEncodeDialog::DoDataExchange(CDataExchange* pDX) { EncodeFields::Exchange(kEncodeFields, pDX, *this); }

bool CSignalEncodeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Sets only the caption; the encoder's fields go through the exchange alone.
    SetWindowText(m_strCaption);
    return true;
}

// ---- status call ----

CSignalStatusDialog::CSignalStatusDialog() : CDialog(kStatusDialogTemplate) {}

void CSignalStatusDialog::DoDataExchange(CDataExchange* pDX) { StatusFields::Exchange(kStatusFields, pDX, *this); }

bool CSignalStatusDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Sets only the caption, as the encoder does; both status texts are judged by their entries at
    // OK.
    SetWindowText(m_strCaption);
    return true;
}

// ---- signal option ----

CSignalOptionDialog::CSignalOptionDialog() : CDialog(kOptionDialogTemplate) {
    // Lets the entries of kOptionFields bind their own handlers to this dialog; the standard list
    // gets its handler separately on the next line.
    OptionFields::BindHandlers(kOptionFields, *this);
    BindSelChange(kIdSignalOptionStandard, &CSignalOptionDialog::OnSelchangeStandard);
}

// Example: standard 0 gives tone length index 3 and standard 7 gives 0. Index 8, any index past
// the table, and -1 for no selection all give -1.
int CSignalOptionDialog::ToneLengthOfStandard(int standard) {
    // CCIR, CCIR-2, EEA, ZVEI, ZVEI-S, ZVEI-D, ZVEI-P, EIA; USER keeps it.
    constexpr int kLengths[] = {3, 2, 1, 2, 2, 2, 2, 0};
    // This one bounds check covers both no selection (-1) and indices past the eight-entry table.
    if (standard < 0 || standard >= static_cast<int>(std::size(kLengths))) return -1;
    return kLengths[standard];
}

void CSignalOptionDialog::DoDataExchange(CDataExchange* pDX) { OptionFields::Exchange(kOptionFields, pDX, *this); }

bool CSignalOptionDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    // Open runs over every option entry, including the enabling that the Caller ID ANI box
    // controls.
    OptionFields::Open(kOptionFields, *this);
    return true;
}

void CSignalOptionDialog::OnSelchangeStandard() {
    // Pulls every control into the members first, so the user's other unsaved edits survive the
    // write-back below.
    UpdateData(true);
    const int length = ToneLengthOfStandard(m_nStandard);
    // A -1 (USER or no selection) leaves the tone length as it was.
    if (length >= 0) m_nToneLength = length;
    // The first tone length always follows the tone length, even when the standard left the tone
    // length unchanged.
    m_nFirstToneLength = m_nToneLength;
    // Pushes the new lengths, and everything else read above, back into the controls.
    UpdateData(false);
}

// ---- copy in / back ----

namespace zorvex {

// Each CopyIn and CopyBack pair runs its dialog's Bindings table, so a field added to the table is
// copied in, exchanged and copied back with no further code.
void CopyIn(CSignalDecodeDialog& dialog, const CSignalDecodeData& row) {
    DecodeFields::CopyIn(kDecodeFields, dialog, row);
}
void CopyBack(const CSignalDecodeDialog& dialog, CSignalDecodeData& row) {
    DecodeFields::CopyBack(kDecodeFields, dialog, row);
}

void CopyIn(CSignalEncodeDialog& dialog, const CSignalEncodeData& row) {
    EncodeFields::CopyIn(kEncodeFields, dialog, row);
}
void CopyBack(const CSignalEncodeDialog& dialog, CSignalEncodeData& row) {
    EncodeFields::CopyBack(kEncodeFields, dialog, row);
}

void CopyIn(CSignalStatusDialog& dialog, const CSignalStatusData& row) {
    StatusFields::CopyIn(kStatusFields, dialog, row);
}
void CopyBack(const CSignalStatusDialog& dialog, CSignalStatusData& row) {
    StatusFields::CopyBack(kStatusFields, dialog, row);
}

void CopyIn(CSignalOptionDialog& dialog, const CSignalOptionData& row) {
    OptionFields::CopyIn(kOptionFields, dialog, row);
}
void CopyBack(const CSignalOptionDialog& dialog, CSignalOptionData& row) {
    OptionFields::CopyBack(kOptionFields, dialog, row);
}

}  // namespace zorvex
