// "Radio Options" pages "Group" (the 255 channels divided into ten
// consecutive channel groups), "Miscellaneous" (display, battery, monitor
// and scramble switches, the power-up channel, the missed-call save time,
// the channel prefix and the radio-on message) and "Password".
//
// CopyIn fills a page from the document before the sheet opens, CopyBack
// stores it after OK; a list showing nothing keeps the document's value.
// The power-up channel of the Miscellaneous page goes back separately
// (CopyBackPowerUpChannel), after the group sizes of the same OK are stored.
// Whether the radio powers up on the chosen channel is the document's rule
// (CZorvexDoc::TakesPowerUpChannel: the channel receives and its number is
// not above the group 1 size, also without groups), and the pages never
// store a choice the radio would replace: the power-up list offers exactly
// the channels the rule takes with the document's groups, the check ticked
// over anything else is refused, and groups the user changed that leave
// out the chosen channel (its check on, the channel receiving; whether or
// not the Miscellaneous page was opened) are refused on the Group page, on
// leaving it and at OK.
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
    // Both refuse, on leaving the page and at OK, groups the user changed
    // that leave out the chosen power-up channel
    // (CMIscallaneousOptionPage::PowerUpChannelLeftOut).
    bool OnKillActive() override;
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
    // Group 1's size as OK stores it: nothing chosen keeps the opening size.
    int StoredGroup1Size() const;
    // False, with the refusal, when changed groups leave out the power-up
    // channel.
    bool KeepsPowerUpChannel();

    std::array<int, kGroups> m_nOpeningSize{};
};

class CMIscallaneousOptionPage : public CPropertyPage {
public:
    CMIscallaneousOptionPage();

    // The power-up list shows the channels this document's radio would
    // power up on (CZorvexDoc::TakesPowerUpChannel with its group 1 size).
    const CZorvexDoc* m_pDoc = nullptr;

    // The power-up channel as the page holds it (opened or not), where its
    // check is on and the channel receives but this group 1 size leaves it
    // out, so that the radio would replace it; else 0.
    int PowerUpChannelLeftOut(int group1Size) const;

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
    // A power-up channel the radio would not power up on (not a channel
    // 1-255 that receives, or outside the document's group 1) opens as
    // channel "1" with its check off.
    void CorrectPowerUpChannel();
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
