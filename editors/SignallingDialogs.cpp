#include "editors/SignallingDialogs.h"

#include <tuple>

#include "document/ImageTones.h"
#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

using V = OptionValues;

// The document's user tones in digit order 0-9, A-E.
constexpr std::string OptionValues::*kUserTones[kUserToneCount] = {
    &V::m_strUserTone0, &V::m_strUserTone1, &V::m_strUserTone2, &V::m_strUserTone3, &V::m_strUserTone4,
    &V::m_strUserTone5, &V::m_strUserTone6, &V::m_strUserTone7, &V::m_strUserTone8, &V::m_strUserTone9,
    &V::m_strUserToneA, &V::m_strUserToneB, &V::m_strUserToneC, &V::m_strUserToneD, &V::m_strUserToneE,
};

using U = CFiveUserDialog;
using UserToneFields = Bindings<CFiveUserDialog, OptionValues>;
constexpr int kToneChars = kUserToneMaxChars;
// clang-format off
const UserToneFields::Entry kUserToneFields[] = {
    UserToneFields::Text<&U::m_strTone0, &V::m_strUserTone0>(kIdUserTone0, kToneChars),
    UserToneFields::Text<&U::m_strTone1, &V::m_strUserTone1>(kIdUserTone1, kToneChars),
    UserToneFields::Text<&U::m_strTone2, &V::m_strUserTone2>(kIdUserTone2, kToneChars),
    UserToneFields::Text<&U::m_strTone3, &V::m_strUserTone3>(kIdUserTone3, kToneChars),
    UserToneFields::Text<&U::m_strTone4, &V::m_strUserTone4>(kIdUserTone4, kToneChars),
    UserToneFields::Text<&U::m_strTone5, &V::m_strUserTone5>(kIdUserTone5, kToneChars),
    UserToneFields::Text<&U::m_strTone6, &V::m_strUserTone6>(kIdUserTone6, kToneChars),
    UserToneFields::Text<&U::m_strTone7, &V::m_strUserTone7>(kIdUserTone7, kToneChars),
    UserToneFields::Text<&U::m_strTone8, &V::m_strUserTone8>(kIdUserTone8, kToneChars),
    UserToneFields::Text<&U::m_strTone9, &V::m_strUserTone9>(kIdUserTone9, kToneChars),
    UserToneFields::Text<&U::m_strToneA, &V::m_strUserToneA>(kIdUserToneA, kToneChars),
    UserToneFields::Text<&U::m_strToneB, &V::m_strUserToneB>(kIdUserToneB, kToneChars),
    UserToneFields::Text<&U::m_strToneC, &V::m_strUserToneC>(kIdUserToneC, kToneChars),
    UserToneFields::Text<&U::m_strToneD, &V::m_strUserToneD>(kIdUserToneD, kToneChars),
    UserToneFields::Text<&U::m_strToneE, &V::m_strUserToneE>(kIdUserToneE, kToneChars),
};
// clang-format on

// The two-tone timing lists: 256 entries each, entry i showing
// Step x (i + Offset) ms; the index is the value stored.
template <int Step, int Offset>
ListEntries Timing() {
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
const StatusFields::Entry kStatusFields[] = {
    StatusFields::Text<&CStatusFix::m_strPrefix, &V::m_strStatusPrefix>(kIdStatusPrefix, kStatusPrefixLength),
};

}  // namespace

// ---- the dialogs ----

void CFiveUserDialog::DoDataExchange(CDataExchange* pDX) { UserToneFields::Exchange(kUserToneFields, pDX, *this); }

bool CSignal2ToneOption::OnInitDialog() {
    CDialog::OnInitDialog();
    TimingFields::Open(kTimingFields, *this);
    return true;
}

void CSignal2ToneOption::DoDataExchange(CDataExchange* pDX) { TimingFields::Exchange(kTimingFields, pDX, *this); }

bool CVariableCodeOption::OnInitDialog() {
    CDialog::OnInitDialog();
    VariableFields::Open(kVariableFields, *this);
    return true;
}

void CVariableCodeOption::DoDataExchange(CDataExchange* pDX) { VariableFields::Exchange(kVariableFields, pDX, *this); }

void CStatusFix::DoDataExchange(CDataExchange* pDX) { StatusFields::Exchange(kStatusFields, pDX, *this); }

namespace zorvex {

bool IsUsableUserTone(std::string_view hertzText) {
    const double hertz = ClassicAtof(hertzText);
    if (hertz < 10.0 || hertz > 3000.0) return false;
    // Below about 15.4 Hz the divisor no longer fits the radio's 16 bits.
    return EncodeUserTone(hertzText).words.divisor != 0;
}

std::string TwoToneTimingText(int id, int index) { return TimingFields::EntryText(kTimingFields, id, index); }

// ---- the commands ----

void RunUserToneTable(CZorvexDoc& doc) {
    CFiveUserDialog dialog;
    UserToneFields::CopyIn(kUserToneFields, dialog, doc);
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] {
        UserToneFields::CopyBack(kUserToneFields, dialog, doc);
        for (std::string OptionValues::*tone : kUserTones) {
            if (!IsUsableUserTone(doc.*tone)) (doc.*tone).clear();
        }
    });
}

void RunTwoToneTiming(CZorvexDoc& doc) {
    CSignal2ToneOption dialog;
    TimingFields::CopyIn(kTimingFields, dialog, doc);
    if (dialog.DoModal() != IDOK) return;
    // A list with nothing selected keeps the document's value.
    CommitEdit(doc, [&] { TimingFields::CopyBack(kTimingFields, dialog, doc); });
}

void RunVariableSelcallCode(CZorvexDoc& doc) {
    CVariableCodeOption dialog;
    VariableFields::CopyIn(kVariableFields, dialog, doc);
    // Without a code nothing at all is stored.
    if (dialog.DoModal() != IDOK || dialog.m_strCode.empty()) return;
    CommitEdit(doc, [&] { VariableFields::CopyBack(kVariableFields, dialog, doc); });
}

void RunStatusCallPrefix(CZorvexDoc& doc) {
    CStatusFix dialog;
    StatusFields::CopyIn(kStatusFields, dialog, doc);
    if (dialog.DoModal() != IDOK || dialog.m_strPrefix.size() != kStatusPrefixLength) return;
    CommitEdit(doc, [&] { StatusFields::CopyBack(kStatusFields, dialog, doc); });
}

void RegisterSignallingCommands(CommandTable& commands, CZorvexDoc& doc) {
    commands.Add(ID_USER_TONE_TABLE, [&doc] { RunUserToneTable(doc); });
    commands.Add(ID_TWO_TONE_TIMING, [&doc] { RunTwoToneTiming(doc); });
    commands.Add(ID_VARIABLE_SELCALL_CODE, [&doc] { RunVariableSelcallCode(doc); });
    commands.Add(ID_STATUS_CALL_PREFIX, [&doc] { RunStatusCallPrefix(doc); });
}

}  // namespace zorvex
