#include "editors/SignallingDialogs.h"

#include <tuple>

#include "document/ImageTones.h"
#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "resources/Commands.h"

using zorvex::OptionValues;

namespace {

// The document's user tones in digit order 0-9, A-E.
constexpr std::string OptionValues::*kUserTones[zorvex::kUserToneCount] = {
    &OptionValues::m_strUserTone0, &OptionValues::m_strUserTone1, &OptionValues::m_strUserTone2,
    &OptionValues::m_strUserTone3, &OptionValues::m_strUserTone4, &OptionValues::m_strUserTone5,
    &OptionValues::m_strUserTone6, &OptionValues::m_strUserTone7, &OptionValues::m_strUserTone8,
    &OptionValues::m_strUserTone9, &OptionValues::m_strUserToneA, &OptionValues::m_strUserToneB,
    &OptionValues::m_strUserToneC, &OptionValues::m_strUserToneD, &OptionValues::m_strUserToneE,
};

// The two-tone timing lists: entry i shows step x (i + offset) ms.
struct TimingList {
    int id;
    int step;
    int offset;
    int32_t OptionValues::*member;
};
// clang-format off
constexpr TimingList kTimingLists[] = {
    {1026, 82, 4, &OptionValues::m_nTwoToneDecode1},
    {1027, 82, 4, &OptionValues::m_nTwoToneDecode2},
    {1028, 82, 6, &OptionValues::m_nTwoToneDecodeGroup},
    {1029, 100, 0, &OptionValues::m_nTwoToneEncode1},
    {1030, 100, 0, &OptionValues::m_nTwoToneEncode2},
};
// clang-format on
constexpr int kTimingEntries = 256;

// The variable decode display digits 1-7.
constexpr BOOL OptionValues::*kVarDisplayDigits[7] = {
    &OptionValues::m_bVarDisplayDigit1, &OptionValues::m_bVarDisplayDigit2, &OptionValues::m_bVarDisplayDigit3,
    &OptionValues::m_bVarDisplayDigit4, &OptionValues::m_bVarDisplayDigit5, &OptionValues::m_bVarDisplayDigit6,
    &OptionValues::m_bVarDisplayDigit7,
};

}  // namespace

// ---- the dialogs ----

void CFiveUserDialog::DoDataExchange(CDataExchange* pDX) {
    for (int k = 0; k < zorvex::kUserToneCount; ++k) {
        DDX_Text(pDX, zorvex::kUserToneFirstId + k, m_strTone[k], zorvex::kUserToneMaxChars);
    }
}

bool CSignal2ToneOption::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const TimingList& list : kTimingLists) {
        zorvex::FillList(*Controls(), list.id, zorvex::GeneratedEntries(0, kTimingEntries - 1, [&list](int i) {
            return zorvex::TwoToneTimingText(list.id, i);
        }));
    }
    UpdateData(false);
    return true;
}

void CSignal2ToneOption::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, 1026, m_nDecode1);
    DDX_CBIndex(pDX, 1027, m_nDecode2);
    DDX_CBIndex(pDX, 1028, m_nDecodeGroup);
    DDX_CBIndex(pDX, 1029, m_nEncode1);
    DDX_CBIndex(pDX, 1030, m_nEncode2);
}

bool CVariableCodeOption::OnInitDialog() {
    CDialog::OnInitDialog();
    zorvex::FillList(*Controls(), 1026, {"Off", "1", "2", "3", "4", "5", "6"});
    UpdateData(false);
    return true;
}

void CVariableCodeOption::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1149, m_strCode, zorvex::kVariableCodeMaxChars);
    DDX_CBIndex(pDX, 1026, m_nFixedLeadingDigits);
    for (int d = 0; d < static_cast<int>(m_bDisplayDigit.size()); ++d) {
        DDX_Check(pDX, zorvex::kVarDisplayFirstId + d, m_bDisplayDigit[d]);
    }
    DDX_Check(pDX, 1110, m_bAliasDisplayDisable);
    DDX_Check(pDX, 1111, m_bContactListCodeEdit);
}

void CStatusFix::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, 1089, m_strPrefix, zorvex::kStatusPrefixLength); }

namespace zorvex {

bool IsUsableUserTone(std::string_view hertzText) {
    const double hertz = ClassicAtof(hertzText);
    if (hertz < 10.0 || hertz > 3000.0) return false;
    // Below about 15.4 Hz the divisor no longer fits the radio's 16 bits.
    return EncodeUserTone(hertzText).words.divisor != 0;
}

std::string TwoToneTimingText(int id, int index) {
    for (const TimingList& list : kTimingLists) {
        if (list.id == id) return FormatText("%dms", list.step * (index + list.offset));
    }
    return {};
}

// ---- the commands ----

void RunUserToneTable(CZorvexDoc& doc) {
    CFiveUserDialog dialog;
    for (int k = 0; k < kUserToneCount; ++k) dialog.m_strTone[k] = doc.*kUserTones[k];
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] {
        for (int k = 0; k < kUserToneCount; ++k) {
            std::string& tone = doc.*kUserTones[k];
            tone = dialog.m_strTone[k];
            if (!IsUsableUserTone(tone)) tone.clear();
        }
    });
}

void RunTwoToneTiming(CZorvexDoc& doc) {
    CSignal2ToneOption dialog;
    int* const indexes[] = {&dialog.m_nDecode1, &dialog.m_nDecode2, &dialog.m_nDecodeGroup, &dialog.m_nEncode1,
                            &dialog.m_nEncode2};
    for (size_t i = 0; i < std::size(kTimingLists); ++i) *indexes[i] = doc.*kTimingLists[i].member;
    if (dialog.DoModal() != IDOK) return;
    CommitEdit(doc, [&] {
        // A list with nothing selected keeps the document's value.
        for (size_t i = 0; i < std::size(kTimingLists); ++i) {
            if (*indexes[i] != -1) doc.*kTimingLists[i].member = *indexes[i];
        }
    });
}

void RunVariableSelcallCode(CZorvexDoc& doc) {
    CVariableCodeOption dialog;
    dialog.m_strCode = doc.m_strVariableCode;
    dialog.m_nFixedLeadingDigits = doc.m_nFixedLeadingDigits;
    for (size_t d = 0; d < dialog.m_bDisplayDigit.size(); ++d) dialog.m_bDisplayDigit[d] = doc.*kVarDisplayDigits[d];
    dialog.m_bAliasDisplayDisable = doc.m_bAliasDisplayDisable;
    dialog.m_bContactListCodeEdit = doc.m_bContactListCodeEdit;
    // Without a code nothing at all is stored.
    if (dialog.DoModal() != IDOK || dialog.m_strCode.empty()) return;
    CommitEdit(doc, [&] {
        doc.m_strVariableCode = dialog.m_strCode;
        if (dialog.m_nFixedLeadingDigits != -1) doc.m_nFixedLeadingDigits = dialog.m_nFixedLeadingDigits;
        // A check that reads back as it went in keeps the stored value.
        auto store = [](BOOL& stored, int check) {
            if ((stored != 0) != (check != 0)) stored = check;
        };
        for (size_t d = 0; d < dialog.m_bDisplayDigit.size(); ++d) {
            store(doc.*kVarDisplayDigits[d], dialog.m_bDisplayDigit[d]);
        }
        store(doc.m_bAliasDisplayDisable, dialog.m_bAliasDisplayDisable);
        store(doc.m_bContactListCodeEdit, dialog.m_bContactListCodeEdit);
    });
}

void RunStatusCallPrefix(CZorvexDoc& doc) {
    CStatusFix dialog;
    dialog.m_strPrefix = doc.m_strStatusPrefix;
    if (dialog.DoModal() != IDOK || dialog.m_strPrefix.size() != kStatusPrefixLength) return;
    CommitEdit(doc, [&] { doc.m_strStatusPrefix = dialog.m_strPrefix; });
}

void RegisterSignallingCommands(CommandTable& commands, CZorvexDoc& doc) {
    commands.Add(ID_USER_TONE_TABLE, [&doc] { RunUserToneTable(doc); });
    commands.Add(ID_TWO_TONE_TIMING, [&doc] { RunTwoToneTiming(doc); });
    commands.Add(ID_VARIABLE_SELCALL_CODE, [&doc] { RunVariableSelcallCode(doc); });
    commands.Add(ID_STATUS_CALL_PREFIX, [&doc] { RunStatusCallPrefix(doc); });
}

}  // namespace zorvex
