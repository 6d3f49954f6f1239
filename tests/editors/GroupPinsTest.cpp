// Every binding of the "Group", "Miscellaneous" and "Password" pages,
// pinned from their control lists.
#include "OptionPagePins.h"
#include "editors/GroupOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using D = CZorvexDoc;

// Groups 1 to 9 hold 10 channels each, group 10 the 165 they leave.
void TenEach(CZorvexDoc& doc) {
    for (int32_t D::*size :
         {&D::m_nGroup1Size, &D::m_nGroup2Size, &D::m_nGroup3Size, &D::m_nGroup4Size, &D::m_nGroup5Size,
          &D::m_nGroup6Size, &D::m_nGroup7Size, &D::m_nGroup8Size, &D::m_nGroup9Size}) {
        doc.*size = 10;
    }
    doc.m_nGroup10Size = 165;
}

// Group 10 shows what groups 1 to 9 leave, whatever it held, so it is
// pinned on its own below.
TEST(GroupPins, Group) {
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bGroupEnable, D>(1118),
        Index<&D::m_nGroup1Size, D>(1026, 0, 10, 11, 12),
        Index<&D::m_nGroup2Size, D>(1027, 0, 10, 11, 12),
        Index<&D::m_nGroup3Size, D>(1028, 0, 10, 11, 12),
        Index<&D::m_nGroup4Size, D>(1029, 0, 10, 11, 12),
        Index<&D::m_nGroup5Size, D>(1030, 0, 10, 11, 12),
        Index<&D::m_nGroup6Size, D>(1031, 0, 10, 11, 12),
        Index<&D::m_nGroup7Size, D>(1032, 0, 10, 11, 12),
        Index<&D::m_nGroup8Size, D>(1033, 0, 10, 11, 12),
        Index<&D::m_nGroup9Size, D>(1034, 0, 10, 11, 12),
    };
    CheckPins<D>(pins, TenEach, RunPageOnDoc<cGroupOptionPage>());
}

TEST(GroupPins, GroupTenShowsAndStoresTheRemainder) {
    CZorvexDoc doc;
    TenEach(doc);
    doc.m_nGroup9Size = 20;
    doc.m_nGroup10Size = 3;
    RunPageOnDoc<cGroupOptionPage>()(doc, [](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCurSel(1035), 155);
        EXPECT_EQ(d.Controls().GetCurSel(1034), 20);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nGroup10Size, 155);
    EXPECT_EQ(doc.m_nGroup9Size, 20);
}

// The power-up channel and the radio-on message go back as the command
// stores them.
void StoreMiscellaneousPage(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) {
    CopyBack(page, doc);
    CopyBackPowerUpChannel(page, doc);
    CopyBackPowerOnMessage(page, doc);
}

TEST(GroupPins, Miscellaneous) {
    auto receiveOn379 = [](CZorvexDoc& doc) { ProgramChannels(doc, {3, 7, 9}, &CChData::m_strRxFreq); };
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bLowBattIcon, D>(1041),
        Check<&D::m_bLowBattLamp, D>(1042),
        Check<&D::m_bLowBattAlert, D>(1043),
        Check<&D::m_bAlertOn, D>(1047),
        Check<&D::m_bScramble, D>(1051),
        Check<&D::m_bPerChannelScramble, D>(1059),
        Check<&D::m_bToneMonitor, D>(1049),
        Check<&D::m_bPerChannelMonitor, D>(1046),
        Check<&D::m_bLedLocation, D>(1050),
        Check<&D::m_bEarphonePtt, D>(1056),
        Check<&D::m_bToneFreqDisplay, D>(1061),
        Check<&D::m_bChannelToneDisplay, D>(1062),
        Check<&D::m_bMidPower, D>(1055),
        Check<&D::m_bChannelStartZero, D>(1060),
        Check<&D::m_bMissedCallTimeSave, D>(1053),
        Check<&D::m_bMissedCallStatusSend, D>(1052),
        Check<&D::m_bCtcssTurnOff, D>(1054),
        Check<&D::m_bTurnOff100Hz, D>(1058),
        Check<&D::m_bPowerUpChannel, D>(1040),
        Text<&D::m_strPowerUpChannel, D>(1026, "3", "7", "9"),
        Index<&D::m_nMissedCallSaveTime, D>(1027),
        Text<&D::m_strChannelPrefix, D>(1090, "AB", "CD", "EF"),
        Text<&D::m_strPowerOnMessage, D>(1089, "GH", "IJ", "KL"),
    };
    CheckPins<D>(pins, receiveOn379,
                 RunPageWith<CMIscallaneousOptionPage>([](auto& page, const CZorvexDoc& doc) { CopyIn(page, doc); },
                                                       StoreMiscellaneousPage));
}

TEST(GroupPins, Password) {
    // Only a password that passes its check stores the two.
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bPasswordEnable, D>(1040),
        Text<&D::m_strPassword, D>(1089, "1234", "5678", "ABCD"),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CPasswordOptionPage>());
}

}  // namespace
