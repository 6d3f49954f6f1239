// The signalling dialogs of the "&Selcall" menu and the document commands
// that run them. Each command copies the document's values into its dialog,
// runs it and stores the values after OK under the field's rule; an OK that
// changed something marks the document modified.
//
//     zorvex::RunUserToneTable(doc);   // "User Tone Table"
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Dialog.h"
#include "resources/SignallingTemplates.h"

class CZorvexDoc;

// "User Tone Table": the tone of each five-tone digit 0-9, A-E in Hz. OK
// refuses a changed tone the radio cannot hold, and an empty tone before a
// set one (the radio's table ends at its first empty tone); a changed tone
// is kept as the radio holds it, in whole hertz.
class CFiveUserDialog : public CDialog {
public:
    CFiveUserDialog() : CDialog(zorvex::kUserToneDialog) {}
    std::string m_strTone0, m_strTone1, m_strTone2, m_strTone3, m_strTone4;
    std::string m_strTone5, m_strTone6, m_strTone7, m_strTone8, m_strTone9;
    std::string m_strToneA, m_strToneB, m_strToneC, m_strToneD, m_strToneE;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::array<std::string, zorvex::kUserToneCount> Tones() const;
    void CheckToneTable(CDataExchange* pDX) const;

    std::array<std::string, zorvex::kUserToneCount> m_opened;  // the tones the dialog opened with
};

// "Two Tone Timing": five list indexes (the lists show milliseconds).
class CSignal2ToneOption : public CDialog {
public:
    CSignal2ToneOption() : CDialog(zorvex::kTwoToneTimingDialog) {}
    int m_nDecode1 = -1;
    int m_nDecode2 = -1;
    int m_nDecodeGroup = -1;
    int m_nEncode1 = -1;
    int m_nEncode2 = -1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "Variable Selcall Code": the code, its fixed leading digits and display
// options. The radio fixes fewer leading digits than the code has (more it
// holds as "Off"): once the code or the digits changed, OK refuses as many
// fixed digits as the code has, or more. It shows every digit when none is
// ticked: once a display box changed, OK refuses all seven clear.
class CVariableCodeOption : public CDialog {
public:
    CVariableCodeOption() : CDialog(zorvex::kVariableCodeDialog) {}
    std::string m_strCode;
    int m_nFixedLeadingDigits = -1;
    int m_bDisplayDigit1 = 0;
    int m_bDisplayDigit2 = 0;
    int m_bDisplayDigit3 = 0;
    int m_bDisplayDigit4 = 0;
    int m_bDisplayDigit5 = 0;
    int m_bDisplayDigit6 = 0;
    int m_bDisplayDigit7 = 0;
    int m_bAliasDisplayDisable = 0;
    int m_bContactListCodeEdit = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void CheckLeadingDigits(CDataExchange* pDX) const;
    void CheckDisplayDigits(CDataExchange* pDX) const;
    std::array<int, 7> DisplayDigits() const;

    std::string m_strOpenedCode;  // as the dialog opened
    int m_nOpenedLeadingDigits = -1;
    std::array<int, 7> m_openedDisplayDigits{};
};

// "Status Call Prefix": two hex digits; OK refuses a changed prefix of
// fewer.
class CStatusFix : public CDialog {
public:
    CStatusFix() : CDialog(zorvex::kStatusPrefixDialog) {}
    std::string m_strPrefix;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

namespace zorvex {

class CommandTable;

// The user tones the radio holds: 16 to 3000 Hz, in whole hertz (its 16-bit
// tone divisor reaches down to about 15.4 Hz, which it reads back as 15).
inline constexpr int kLowestUserTone = 16;
inline constexpr int kHighestUserTone = 3000;

// The user tone the radio holds for `hertzText`: the whole hertz it reads
// back; the empty text for no tone or one it cannot hold.
std::string HeldUserTone(std::string_view hertzText);
// Whether a user tone text is a tone the radio holds: at most 3000 Hz, and
// held as a tone it holds again.
bool IsUsableUserTone(std::string_view hertzText);

// The texts of the two-tone timing lists: entry `index` of list `id`.
std::string TwoToneTimingText(int id, int index);

void RunUserToneTable(CZorvexDoc& doc);
void RunTwoToneTiming(CZorvexDoc& doc);
void RunVariableSelcallCode(CZorvexDoc& doc);
void RunStatusCallPrefix(CZorvexDoc& doc);

// ID_USER_TONE_TABLE, ID_TWO_TONE_TIMING, ID_VARIABLE_SELCALL_CODE and
// ID_STATUS_CALL_PREFIX.
void RegisterSignallingCommands(CommandTable& commands, CZorvexDoc& doc);

}  // namespace zorvex
