// "Radio Options" pages "Emergency" (the emergency call the radio sends),
// "Lone Worker", "Fix Channel" (the four channels of the fix-channel keys),
// "Shunting" (two shunting tones) and "Start ANI" (the identity sent at
// power-on or at the first press of the transmit key).
//
// CopyIn fills a page from the document before the sheet opens, CopyBack
// stores it after OK. A list index of -1 or a channel list showing nothing
// keeps the document's value. The emergency, ANI and start ANI codes, the
// typed signal option table, the fix channels and the lone-worker response
// are stored as shown; a changed one that its field cannot hold
// (editors/RadioOptionRules.h, and below; a response under 3 minutes) keeps
// the sheet open with a message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/PropertySheet.h"

class CZorvexDoc;

class CEmergeOptionPage : public CPropertyPage {
public:
    CEmergeOptionPage();

    // The channel list shows this document's channels that transmit.
    const CZorvexDoc* m_pDoc = nullptr;

    int m_bEmgSignal = 0;
    std::string m_strEmgChannel;
    int m_nEmgCycles = -1;
    std::string m_strEmgCode;
    std::string m_strEmgAniCode;
    int m_nEmgEncodeType = -1;
    std::string m_strEmgOptionTable;
    int m_nEmgDebounce = -1;
    int m_nEmgSirenTime = -1;
    int m_nEmgTxTime = -1;
    int m_nEmgReceiveWait = -1;
    int m_bEmgFirstTone991 = 0;
    int m_bEmgSpeakerOn = 0;
    int m_nEmgReserved = 0;     // carried through; no control shows it
    std::string m_strEmgSpare;  // carried through; no control shows it

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CLoneWorkOptionPage : public CPropertyPage {
public:
    CLoneWorkOptionPage();

    int m_bLoneWorker = 0;
    int m_nLoneWorkerResponse = -1;  // minutes
    int m_nLoneWorkerReminder = -1;  // minutes
    int m_bLoneWorkerPreAlarm = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CFixChannelOption : public CPropertyPage {
public:
    CFixChannelOption();

    // The lists show this document's channels that receive.
    const CZorvexDoc* m_pDoc = nullptr;

    std::array<std::string, 4> m_strFixChannel;

    // Whether `text` is an entry of the channel lists, whole.
    bool ListsChannel(const std::string& text) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    std::vector<std::string> m_channels;  // the lists' entries
};

class CShuntingDialog : public CPropertyPage {
public:
    CShuntingDialog();

    // Index k = 1..253 is 252000 / (k + 1) Hz, 0 is off.
    int m_nShuntTone1 = -1;
    int m_nShuntTone2 = -1;
    // Index k is 82 x k ms.
    int m_nShuntTone1Length = -1;
    int m_nShuntTone2Length = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CStartANIOption : public CPropertyPage {
public:
    CStartANIOption();

    // The send channel list shows this document's channels that transmit.
    const CZorvexDoc* m_pDoc = nullptr;

    int m_bStartAni = 0;
    std::string m_strStartAniCode;
    int m_nStartAniOptionTable = -1;  // table number - 1
    int m_nStartAniEncodeType = -1;
    std::string m_strStartAniChannel;
    int m_nStartAniType = -1;  // 0 at power-on; any other value at the first PTT

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

namespace zorvex {

// The check of a typed signal option table: one of "1" to "5" (an emptied
// table is refused as any other text). A fix channel is empty (none) or an entry of its list
// (CFixChannelOption::ListsChannel).
std::string SignalOptionTableRefusal(const std::string& text);

void CopyIn(CEmergeOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CEmergeOptionPage& page, CZorvexDoc& doc);
void CopyIn(CLoneWorkOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CLoneWorkOptionPage& page, CZorvexDoc& doc);
void CopyIn(CFixChannelOption& page, const CZorvexDoc& doc);
void CopyBack(const CFixChannelOption& page, CZorvexDoc& doc);
void CopyIn(CShuntingDialog& page, const CZorvexDoc& doc);
void CopyBack(const CShuntingDialog& page, CZorvexDoc& doc);
void CopyIn(CStartANIOption& page, const CZorvexDoc& doc);
void CopyBack(const CStartANIOption& page, CZorvexDoc& doc);

}  // namespace zorvex
