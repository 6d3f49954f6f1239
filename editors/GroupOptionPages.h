// "Radio Options" pages "Group" (the 255 channels divided into ten
// consecutive channel groups), "Miscellaneous" (display, battery, monitor
// and scramble switches, the power-up channel, the missed-call save time,
// the channel prefix and the radio-on message) and "Password".
//
// CopyIn fills a page from the document before the sheet opens, CopyBack
// stores it after OK; a list showing nothing keeps the document's value.
// The power-up channel of the Miscellaneous page goes back separately
// (CopyBackPowerUpChannel), after the group sizes of the same OK are stored.
// The radio starts on the power-up channel only inside group 1: OK with a
// group 1 the user changed that no longer holds the power-up channel in use
// (its check on, the channel receiving; whether or not the Miscellaneous
// page was opened) keeps the sheet open on the Group page with a message.
// The channel prefix, the radio-on message and the password are stored as
// shown; a changed one that its field cannot hold (editors/RadioOptionRules.h)
// keeps the sheet open with a message.
#pragma once

#include <array>
#include <string>

#include "platform/PropertySheet.h"

class CZorvexDoc;
class CMIscallaneousOptionPage;

class cGroupOptionPage : public CPropertyPage {
public:
    static constexpr int kGroups = 10;
    // Every channel belongs to one group.
    static constexpr int kChannels = 255;

    cGroupOptionPage();

    // The page whose power-up channel group 1 must hold; set by the opener.
    const CMIscallaneousOptionPage* m_pPowerUpPage = nullptr;

    int m_bGroupEnable = 0;
    // Channels of groups 1 to 10; group 10 takes the channels the other
    // groups leave.
    std::array<int, kGroups> m_nGroupSize{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Refuses OK while a changed group 1 leaves out the power-up channel in
    // use (CMIscallaneousOptionPage::PowerUpChannelInUse).
    bool OnApply() override;

private:
    void OnGroupEnable();
    void OnSelendokGroup();
    // Gives group 10 the channels groups 1 to 9 leave, and lets every list
    // offer its size plus those free channels (at most 255).
    void RefillGroupCombos();
    // A size its list could not show (stored data beyond 255 channels)
    // counts as the page opened with it.
    int CountedSize(int group) const;

    std::array<int, kGroups> m_nOpeningSize{};
    int m_bOpeningGroupEnable = 0;
};

class CMIscallaneousOptionPage : public CPropertyPage {
public:
    CMIscallaneousOptionPage();

    // The power-up list shows this document's channels that receive, up to
    // its group-1 size.
    const CZorvexDoc* m_pDoc = nullptr;

    // The power-up channel the radio would start on as the page holds it
    // (opened or not): its number when the check is on and the channel has
    // a receive frequency, else 0 (the radio then ignores it).
    int PowerUpChannelInUse() const;

    int m_bLowBattIcon = 0;
    int m_bLowBattLamp = 0;
    int m_bLowBattAlert = 0;
    int m_bAlertOn = 0;
    int m_bScramble = 0;
    int m_bPerChannelScramble = 0;
    int m_bToneMonitor = 0;
    int m_bPerChannelMonitor = 0;
    int m_bLedLocation = 0;
    int m_bEarphonePtt = 0;
    int m_bToneFreqDisplay = 0;
    int m_bChannelToneDisplay = 0;
    int m_bMidPower = 0;
    int m_bChannelStartZero = 0;
    int m_bMissedCallTimeSave = 0;
    int m_bMissedCallStatusSend = 0;
    int m_bCtcssTurnOff = 0;
    int m_bTurnOff100Hz = 0;  // shown, never changed
    int m_bManDown = 0;       // shown clear, never stored
    int m_bPowerUpChannel = 0;
    std::string m_strPowerUpChannel;
    // The page put "1" in place of a stored channel that does not receive;
    // that "1" is stored even where the list cannot show it.
    bool m_bPowerUpChannelCorrected = false;
    int m_nMissedCallSaveTime = -1;  // seconds
    std::string m_strChannelPrefix;
    std::string m_strPowerOnMessage;
    int m_nReserved3 = 0;     // carried through; no control shows it
    int m_nReserved4 = 0;     // carried through; no control shows it
    int m_bImage526Bit0 = 0;  // carried through; no control shows it

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void OnPerChMonitor();
    // A power-up channel that is not a programmed channel 1-255 opens as
    // channel "1" with its check off.
    void CorrectPowerUpChannel();
    // Channel `channel` (1 first) of the document has a receive frequency.
    bool Receives(int channel) const;
};

class CPasswordOptionPage : public CPropertyPage {
public:
    CPasswordOptionPage();

    int m_bPasswordEnable = 0;
    std::string m_strPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

namespace zorvex {

void CopyIn(cGroupOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const cGroupOptionPage& page, CZorvexDoc& doc);
void CopyIn(CMIscallaneousOptionPage& page, const CZorvexDoc& doc);
// Everything but the power-up channel.
void CopyBack(const CMIscallaneousOptionPage& page, CZorvexDoc& doc);
// Against the document's group sizes as they now stand.
void CopyBackPowerUpChannel(const CMIscallaneousOptionPage& page, CZorvexDoc& doc);
void CopyIn(CPasswordOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CPasswordOptionPage& page, CZorvexDoc& doc);

}  // namespace zorvex
