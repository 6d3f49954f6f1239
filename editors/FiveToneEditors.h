// The five-tone option dialog and pages, the contact list skeletons and the
// two-tone table with its row editor. Only the five-tone option dialog has a
// command (ID_FIVE_TONE_OPTION, on no menu); the others are opened by their
// callers:
//
//     zorvex::RunFiveToneOption(doc);   // the group tone and ring tone type
//     CTowToneDialog(doc).DoModal();    // the 16 two-tone codes; rows edited in place
#pragma once

#include <string>

#include "editors/TableGridPage.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"
#include "resources/FiveToneTemplates.h"

class CZorvexDoc;

// "Five tone option": ring tone type and group tone, chosen by their texts.
class CFiveOptionDialog : public CDialog {
public:
    CFiveOptionDialog() : CDialog(zorvex::kFiveOptionDialog) {}
    std::string m_strGroupTone;
    std::string m_strRingToneType;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "Code Setting": seven five-tone codes as typed.
class CFiveCodePage : public CPropertyPage {
public:
    CFiveCodePage() : CPropertyPage(zorvex::kFiveCodePage) {}
    std::string m_strRxIdNumber;
    std::string m_strTxIdNumber;
    std::string m_strRxResetCode;
    std::string m_strAckToResetCode;
    std::string m_strAckToCallCode;
    std::string m_strAutomaticIdCode;
    std::string m_strRepeaterAccessCode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// "Option Setting": the five-tone timing as list texts, and five switches
// each mirrored as "On" / "Off".
class CFiveOptionPage : public CPropertyPage {
public:
    CFiveOptionPage();
    std::string m_strIdentRepeat;
    std::string m_strPostLeadToneGap;
    std::string m_strAutocallRepeat;
    std::string m_strAutoIdentAfterTx;
    std::string m_strAutocall;
    std::string m_strAutoIdentFormat;
    std::string m_strStandard;
    std::string m_strToneLength;
    std::string m_strLeadInDelay;
    std::string m_strLeadOutDelay;
    std::string m_strTranspondDelay;
    std::string m_strAutoResetTime;
    std::string m_strLeadToneNumber;
    int m_bIdentRepeat = 0;
    int m_bAutocall = 0;
    int m_bAutocallRepeat = 0;
    int m_bAutoIdentAfterTx = 0;
    int m_bPostLeadToneGap = 0;

    // The tone length text a standard sets ("" for "USER", which keeps it).
    static std::string ToneLengthOfStandard(int standard);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeStandard();
};

// "Contate List" and "Contate Table": shells without data.
class CSignalContateDialog : public CDialog {
public:
    CSignalContateDialog() : CDialog(zorvex::kContateDialog) {}
};

class CSignalContatePage : public CPropertyPage {
public:
    CSignalContatePage() : CPropertyPage(zorvex::kContatePage) {}
};

// "2Tone Freq": one two-tone code; the sub-tone check mirrored as
// "Yes" / "No".
class CTowToneOption : public CDialog {
public:
    CTowToneOption();
    std::string m_strSubTone;
    std::string m_strTone1;
    std::string m_strTone2;
    int m_bSubTone = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The two-tone grid: Enter or a double click edits the row in "2Tone Freq";
// Delete resets it.
class CRdx2ToneCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

// "2TONE": the two-tone codes, sortable by their tones.
class CTowToneDialog : public zorvex::TableGridDialog {
public:
    explicit CTowToneDialog(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;
};

namespace zorvex {

class CommandTable;

// Whether a two-tone text is a tone: 300 to 4000 Hz, both included.
bool IsTwoToneFrequency(const std::string& hertzText);

// The five-tone option command: copies the group tone and ring tone type in
// and stores them after OK.
void RunFiveToneOption(CZorvexDoc& doc);

// ID_FIVE_TONE_OPTION.
void RegisterFiveToneCommands(CommandTable& commands, CZorvexDoc& doc);

}  // namespace zorvex
