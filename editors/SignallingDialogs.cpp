/*
 * Runs four document-wide signalling dialogs: the user tone table, the two-tone timing, the
 * variable selcall code and the status call prefix. Each dialog is bound to the document's option
 * values by a Bindings table. Its Run function copies the values in, runs the dialog modally and,
 * only on IDOK, copies them back inside CommitEdit. At OK the dialogs also refuse values the radio
 * could not use: a single bad user tone, a tone table whose gap hides later tones, fixed leading
 * digits too long for the code, and a display with no digit. Each check applies only when the user
 * changed the values it judges. RegisterSignallingCommands maps the command ids to the Run
 * functions.
 */
#include "editors/SignallingDialogs.h"

#include <algorithm>

#include "document/ImageTones.h"
#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "editors/FieldRefusal.h"
#include "editors/RadioOptionRules.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

using V = OptionValues;
using U = CFiveUserDialog;

// The dialog's tones in digit order 0-9, A-E.
constexpr std::string CFiveUserDialog::*kDialogTones[kUserToneCount] = {
    &U::m_strTone0, &U::m_strTone1, &U::m_strTone2, &U::m_strTone3, &U::m_strTone4,
    &U::m_strTone5, &U::m_strTone6, &U::m_strTone7, &U::m_strTone8, &U::m_strTone9,
    &U::m_strToneA, &U::m_strToneB, &U::m_strToneC, &U::m_strToneD, &U::m_strToneE,
};

// Tone `k` as the dialog labels it: "5", "A".
std::string ToneDigit(int k) {
    // Drops the last character of the label, so each label must end with exactly one colon.
    std::string_view label = kUserToneLabels[k];
    label.remove_suffix(1);  // the colon
    return std::string(label);
}

// A changed tone the radio cannot hold; an empty one (no tone) is judged with
// the whole table.
template <int K>
std::string UserToneRefusal(const std::string& text) {
    // Accepts an empty text (no tone present), which is left to the table check, and accepts any
    // usable tone; every other text is refused. K only picks the digit the message names:
    // UserToneRefusal<10> names "Tone A".
    if (!EncodeUserTone(text).present || IsUsableUserTone(text)) return {};
    return FieldRefusal("Tone " + ToneDigit(K),
                        FormatText("a frequency from %d to %d Hz", kLowestUserTone, kHighestUserTone));
}

using UserToneFields = Bindings<CFiveUserDialog, OptionValues>;
constexpr int kToneChars = kUserToneMaxChars;
// A changed tone goes back as the radio holds it (HeldUserTone); a tone as
// it came (from a file) stays as it is.
// clang-format off
const UserToneFields::Entry kUserToneFields[] = {
    UserToneFields::CheckedText<&U::m_strTone0, &V::m_strUserTone0, &UserToneRefusal<0>, &HeldUserTone>(
        kIdUserTone0, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone1, &V::m_strUserTone1, &UserToneRefusal<1>, &HeldUserTone>(
        kIdUserTone1, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone2, &V::m_strUserTone2, &UserToneRefusal<2>, &HeldUserTone>(
        kIdUserTone2, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone3, &V::m_strUserTone3, &UserToneRefusal<3>, &HeldUserTone>(
        kIdUserTone3, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone4, &V::m_strUserTone4, &UserToneRefusal<4>, &HeldUserTone>(
        kIdUserTone4, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone5, &V::m_strUserTone5, &UserToneRefusal<5>, &HeldUserTone>(
        kIdUserTone5, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone6, &V::m_strUserTone6, &UserToneRefusal<6>, &HeldUserTone>(
        kIdUserTone6, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone7, &V::m_strUserTone7, &UserToneRefusal<7>, &HeldUserTone>(
        kIdUserTone7, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone8, &V::m_strUserTone8, &UserToneRefusal<8>, &HeldUserTone>(
        kIdUserTone8, kToneChars),
    UserToneFields::CheckedText<&U::m_strTone9, &V::m_strUserTone9, &UserToneRefusal<9>, &HeldUserTone>(
        kIdUserTone9, kToneChars),
    UserToneFields::CheckedText<&U::m_strToneA, &V::m_strUserToneA, &UserToneRefusal<10>, &HeldUserTone>(
        kIdUserToneA, kToneChars),
    UserToneFields::CheckedText<&U::m_strToneB, &V::m_strUserToneB, &UserToneRefusal<11>, &HeldUserTone>(
        kIdUserToneB, kToneChars),
    UserToneFields::CheckedText<&U::m_strToneC, &V::m_strUserToneC, &UserToneRefusal<12>, &HeldUserTone>(
        kIdUserToneC, kToneChars),
    UserToneFields::CheckedText<&U::m_strToneD, &V::m_strUserToneD, &UserToneRefusal<13>, &HeldUserTone>(
        kIdUserToneD, kToneChars),
    UserToneFields::CheckedText<&U::m_strToneE, &V::m_strUserToneE, &UserToneRefusal<14>, &HeldUserTone>(
        kIdUserToneE, kToneChars),
};
// clang-format on

// Whether the radio sends a tone for `text`: its table ends at the first
// tone for which it does not.
bool SendsTone(const std::string& text) { return EncodeUserTone(text).words.divisor != 0; }

// "" when every set tone reaches the radio; else what stops them, and the
// tone that does (`gap`).
std::string TableGapMessage(const std::array<std::string, kUserToneCount>& tones, int& gap) {
    // gap becomes the first tone the radio does not send. With all fifteen tones sending it ends
    // at kUserToneCount, and the loop below does not run.
    gap = 0;
    while (gap < kUserToneCount && SendsTone(tones[static_cast<size_t>(gap)])) ++gap;
    int first = -1;
    int last = -1;
    // Finds the first and last sending tones after the gap; the radio would never reach these.
    for (int k = gap + 1; k < kUserToneCount; ++k) {
        if (!SendsTone(tones[static_cast<size_t>(k)])) continue;
        if (first < 0) first = k;
        last = k;
    }
    // If no tone after the gap sends, nothing is lost, so there is no message even though the
    // table ends early.
    if (first < 0) return {};
    // gap is below kUserToneCount here, since a later sending tone exists. Example: tones 0-4
    // send, 5 is empty, and 6 and 9 send; the result is "Tone 5 is empty: tones 6 to 9 would not
    // reach the radio."
    const bool empty = !EncodeUserTone(tones[static_cast<size_t>(gap)]).present;
    const std::string lost =
        first == last ? "tone " + ToneDigit(first) : "tones " + ToneDigit(first) + " to " + ToneDigit(last);
    return "Tone " + ToneDigit(gap) + (empty ? " is empty" : " holds no tone the radio can send") + ": " + lost +
           " would not reach the radio.";
}

// The two-tone timing lists: 256 entries each, entry i showing
// Step x (i + Offset) ms; the index is the value stored.
template <int Step, int Offset>
ListEntries Timing() {
    // Example: Timing<82, 4> shows "328ms" at index 0 and "21238ms" at 255, while Timing<100, 0>
    // runs from "0ms" to "25500ms".
    return GeneratedEntries(0, 255, [](int i) { return FormatText("%dms", Step * (i + Offset)); });
}

using S = CSignal2ToneOption;
using TimingFields = Bindings<CSignal2ToneOption, OptionValues>;
// clang-format off
const TimingFields::Entry kTimingFields[] = {
    TimingFields::Index<&S::m_nDecode1, &V::m_nTwoToneDecode1>(kIdDecode1Time, &Timing<82, 4>),
    TimingFields::Index<&S::m_nDecode2, &V::m_nTwoToneDecode2>(kIdDecode2Time, &Timing<82, 4>),
    TimingFields::Index<&S::m_nDecodeGroup, &V::m_nTwoToneDecodeGroup>(kIdDecodeGroupTime, &Timing<82, 6>),
    TimingFields::Index<&S::m_nEncode1, &V::m_nTwoToneEncode1>(kIdEncode1Time, &Timing<100, 0>),
    TimingFields::Index<&S::m_nEncode2, &V::m_nTwoToneEncode2>(kIdEncode2Time, &Timing<100, 0>),
};
// clang-format on

using C = CVariableCodeOption;
using VariableFields = Bindings<CVariableCodeOption, OptionValues>;
// Index 0 is "Off" and index n means n fixed digits, for n from 1 to 6.
ListEntries LeadingDigits() { return {"Off", "1", "2", "3", "4", "5", "6"}; }
// The checks keep a stored flag other than 1 that reads back as set.
// clang-format off
const VariableFields::Entry kVariableFields[] = {
    VariableFields::Text<&C::m_strCode, &V::m_strVariableCode>(kIdVariableCode, kVariableCodeMaxChars),
    VariableFields::Index<&C::m_nFixedLeadingDigits, &V::m_nFixedLeadingDigits>(kIdFixedLeadingDigits, &LeadingDigits),
    VariableFields::Flag<&C::m_bDisplayDigit1, &V::m_bVarDisplayDigit1>(kIdVarDisplayDigit1),
    VariableFields::Flag<&C::m_bDisplayDigit2, &V::m_bVarDisplayDigit2>(kIdVarDisplayDigit2),
    VariableFields::Flag<&C::m_bDisplayDigit3, &V::m_bVarDisplayDigit3>(kIdVarDisplayDigit3),
    VariableFields::Flag<&C::m_bDisplayDigit4, &V::m_bVarDisplayDigit4>(kIdVarDisplayDigit4),
    VariableFields::Flag<&C::m_bDisplayDigit5, &V::m_bVarDisplayDigit5>(kIdVarDisplayDigit5),
    VariableFields::Flag<&C::m_bDisplayDigit6, &V::m_bVarDisplayDigit6>(kIdVarDisplayDigit6),
    VariableFields::Flag<&C::m_bDisplayDigit7, &V::m_bVarDisplayDigit7>(kIdVarDisplayDigit7),
    VariableFields::Flag<&C::m_bAliasDisplayDisable, &V::m_bAliasDisplayDisable>(kIdAliasDisplayDisable),
    VariableFields::Flag<&C::m_bContactListCodeEdit, &V::m_bContactListCodeEdit>(kIdContactListCodeEdit),
};
// clang-format on

using StatusFields = Bindings<CStatusFix, OptionValues>;
// The prefix edit's limit is kStatusPrefixLength, and its refusal comes from kStatusPrefixRule.
const StatusFields::Entry kStatusFields[] = {
    StatusFields::CheckedText<&CStatusFix::m_strPrefix, &V::m_strStatusPrefix, &RefusedText<kStatusPrefixRule>>(
        kIdStatusPrefix, kStatusPrefixLength),
};

}  // namespace

// ---- the dialogs ----

bool CFiveUserDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Keeps the tones as they opened, copied in from the document. CheckToneTable compares against
    // them, so an untouched table is never judged.
    m_opened = Tones();
    return true;
}

void CFiveUserDialog::DoDataExchange(CDataExchange* pDX) {
    UserToneFields::Exchange(kUserToneFields, pDX, *this);
    // The table check runs only when saving, after each tone's own refusal.
    if (!pDX->m_bSaveAndValidate) return;
    CheckToneTable(pDX);
}

std::array<std::string, kUserToneCount> CFiveUserDialog::Tones() const {
    std::array<std::string, kUserToneCount> tones;
    // Reads the fifteen members through kDialogTones, so entry k is the tone of digit k.
    for (int k = 0; k < kUserToneCount; ++k) tones[static_cast<size_t>(k)] = this->*kDialogTones[k];
    return tones;
}

// Once a tone was changed, the table is judged as the radio reads it.
void CFiveUserDialog::CheckToneTable(CDataExchange* pDX) const {
    const std::array<std::string, kUserToneCount> tones = Tones();
    // An unchanged table is kept even if it has a gap, as a table read from a file can.
    if (tones == m_opened) return;
    int gap = 0;
    const std::string message = TableGapMessage(tones, gap);
    // kUserToneFirstId + gap addresses the gap tone's edit, so the tone edit ids must run
    // consecutively in digit order. The refusal is raised only if PrepareCtrl accepts that edit.
    if (message.empty() || !pDX->PrepareCtrl(kUserToneFirstId + gap)) return;
    pDX->Fail(message);
}

bool CSignal2ToneOption::OnInitDialog() {
    CDialog::OnInitDialog();
    TimingFields::Open(kTimingFields, *this);
    return true;
}

void CSignal2ToneOption::DoDataExchange(CDataExchange* pDX) { TimingFields::Exchange(kTimingFields, pDX, *this); }

bool CVariableCodeOption::OnInitDialog() {
    CDialog::OnInitDialog();
    VariableFields::Open(kVariableFields, *this);
    // These are the baselines for the checks at OK: CheckLeadingDigits compares against the code
    // and the digit count, and CheckDisplayDigits compares against the display digits.
    m_strOpenedCode = m_strCode;
    m_nOpenedLeadingDigits = m_nFixedLeadingDigits;
    m_openedDisplayDigits = DisplayDigits();
    return true;
}

void CVariableCodeOption::DoDataExchange(CDataExchange* pDX) {
    // The exchange runs first; after it, the leading digits are judged before the display digits.
    VariableFields::Exchange(kVariableFields, pDX, *this);
    if (!pDX->m_bSaveAndValidate) return;
    CheckLeadingDigits(pDX);
    CheckDisplayDigits(pDX);
}

std::array<int, 7> CVariableCodeOption::DisplayDigits() const {
    return {m_bDisplayDigit1, m_bDisplayDigit2, m_bDisplayDigit3, m_bDisplayDigit4,
            m_bDisplayDigit5, m_bDisplayDigit6, m_bDisplayDigit7};
}

// The image sends no digit as every digit.
void CVariableCodeOption::CheckDisplayDigits(CDataExchange* pDX) const {
    const std::array<int, 7> digits = DisplayDigits();
    // Passes when the digits are as they opened or at least one is set, so a display that opened
    // with no digit and was left so is kept.
    if (digits == m_openedDisplayDigits || std::any_of(digits.begin(), digits.end(), [](int d) { return d != 0; }))
        return;
    if (pDX->PrepareCtrl(kIdVarDisplayDigit1)) pDX->Fail(FieldRefusal("Variable Decode Display", "at least one digit"));
}

// The image holds the fixed digits only below the code's length.
void CVariableCodeOption::CheckLeadingDigits(CDataExchange* pDX) const {
    if (m_strCode == m_strOpenedCode && m_nFixedLeadingDigits == m_nOpenedLeadingDigits) return;
    // The length is capped at kVariableCodeMaxChars, so a longer code from a file counts as that
    // maximum.
    const int length = static_cast<int>(std::min<size_t>(m_strCode.size(), kVariableCodeMaxChars));
    // Refuses only a digit count of 1 or more that reaches the code's length. Example: code "1234"
    // with 4 fixed digits is refused with "at most 3 digits with a code of 4", while 3 passes. A
    // code of one digit or none allows only "Off" (index 0).
    if (m_nFixedLeadingDigits < 1 || m_nFixedLeadingDigits < length || !pDX->PrepareCtrl(kIdFixedLeadingDigits)) return;
    pDX->Fail(FieldRefusal(
        "Fixed leading digits",
        length < 2 ? std::string("\"Off\" with a code of fewer than 2 digits")
                   : FormatText("at most %d digit%s with a code of %d", length - 1, length == 2 ? "" : "s", length)));
}

void CStatusFix::DoDataExchange(CDataExchange* pDX) { StatusFields::Exchange(kStatusFields, pDX, *this); }

namespace zorvex {

std::string HeldUserTone(std::string_view hertzText) {
    const UserTone tone = EncodeUserTone(hertzText);
    // Encodes the hertz text into the radio's words and decodes them again, which gives the text
    // the radio would hold; a changed tone is stored in this form.
    return DecodeUserTone(tone.words.divisor, tone.words.second);
}

bool IsUsableUserTone(std::string_view hertzText) {
    // A tone above kHighestUserTone is refused at once.
    if (ClassicAtof(hertzText) > kHighestUserTone) return false;
    // Below about 15.4 Hz the divisor no longer fits the radio's 16 bits, and
    // 15.4 Hz itself is held as no tone in whole hertz (15 does not fit either).
    const std::string held = HeldUserTone(hertzText);
    // A tone is usable only when its held text is non-empty and still encodes to a non-zero
    // divisor, that is, it comes back as a tone the radio sends.
    return !held.empty() && EncodeUserTone(held).words.divisor != 0;
}

// Returns the shown text of entry index in the timing list with control id, made by the same
// functions the dialog's lists use; for example, the encode 1 list gives "500ms" at index 5.
std::string TwoToneTimingText(int id, int index) { return TimingFields::EntryText(kTimingFields, id, index); }

// ---- the commands ----

void RunUserToneTable(CZorvexDoc& doc) {
    CFiveUserDialog dialog;
    UserToneFields::CopyIn(kUserToneFields, dialog, doc);
    // On Cancel the document is not touched; on OK the copy-back runs inside CommitEdit.
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] { UserToneFields::CopyBack(kUserToneFields, dialog, doc); });
}

void RunTwoToneTiming(CZorvexDoc& doc) {
    CSignal2ToneOption dialog;
    TimingFields::CopyIn(kTimingFields, dialog, doc);
    // As with the tone table, Cancel leaves the document unchanged.
    if (dialog.DoModal() != IDOK) return;
    // A list with nothing selected keeps the document's value.
    CommitEdit(doc, [&] { TimingFields::CopyBack(kTimingFields, dialog, doc); });
}

void RunVariableSelcallCode(CZorvexDoc& doc) {
    CVariableCodeOption dialog;
    VariableFields::CopyIn(kVariableFields, dialog, doc);
    // An empty code is stored: the image holds it (length 0).
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] { VariableFields::CopyBack(kVariableFields, dialog, doc); });
}

void RunStatusCallPrefix(CZorvexDoc& doc) {
    CStatusFix dialog;
    StatusFields::CopyIn(kStatusFields, dialog, doc);
    // The prefix goes back only on IDOK, inside CommitEdit like the other three dialogs.
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] { StatusFields::CopyBack(kStatusFields, dialog, doc); });
}

// Each lambda holds the document by reference, so the document must outlive the command table's
// entries.
void RegisterSignallingCommands(CommandTable& commands, CZorvexDoc& doc) {
    commands.Add(ID_USER_TONE_TABLE, [&doc] { RunUserToneTable(doc); });
    commands.Add(ID_TWO_TONE_TIMING, [&doc] { RunTwoToneTiming(doc); });
    commands.Add(ID_VARIABLE_SELCALL_CODE, [&doc] { RunVariableSelcallCode(doc); });
    commands.Add(ID_STATUS_CALL_PREFIX, [&doc] { RunStatusCallPrefix(doc); });
}

}  // namespace zorvex
