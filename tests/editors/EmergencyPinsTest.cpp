// Every binding of the "Emergency", "Lone Worker", "Start ANI", "Fix
// Channel" and "Shunting" pages, pinned from their control lists.
#include "OptionPagePins.h"
#include "editors/EmergencyOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using D = CZorvexDoc;

void TransmitOn379(CZorvexDoc& doc) { ProgramChannels(doc, {3, 7, 9}, &CChData::m_strTxFreq); }
void ReceiveOn379(CZorvexDoc& doc) { ProgramChannels(doc, {3, 7, 9}, &CChData::m_strRxFreq); }

TEST(EmergencyPins, Emergency) {
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bEmgSignal, D>(1111),
        Text<&D::m_strEmgChannel, D>(1074, "3", "7", "9"),
        Index<&D::m_nEmgCycles, D>(1108),
        Text<&D::m_strEmgCode, D>(1089, "111", "222", "333"),
        Text<&D::m_strEmgAniCode, D>(1090, "444", "555", "666"),
        Index<&D::m_nEmgEncodeType, D>(1103),
        Text<&D::m_strEmgOptionTable, D>(1100, "1", "2", "3"),
        Index<&D::m_nEmgDebounce, D>(1102),
        Index<&D::m_nEmgSirenTime, D>(1105),
        Index<&D::m_nEmgTxTime, D>(1106),
        Index<&D::m_nEmgReceiveWait, D>(1104),
        Check<&D::m_bEmgFirstTone991, D>(1110),
        Check<&D::m_bEmgSpeakerOn, D>(1040),
    };
    CheckPins<D>(pins, TransmitOn379, RunPageOnDoc<CEmergeOptionPage>());
}

TEST(EmergencyPins, LoneWorker) {
    // Response times under 3 minutes are not stored.
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bLoneWorker, D>(1040),
        Index<&D::m_nLoneWorkerResponse, D>(1026, 0, 5, 6, 7),
        Index<&D::m_nLoneWorkerReminder, D>(1027),
        Check<&D::m_bLoneWorkerPreAlarm, D>(1110),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CLoneWorkOptionPage>());
}

TEST(EmergencyPins, StartAni) {
    // Enabled on the baseline: a click on a disabled radio button is refused.
    Pin<D> enable = Check<&D::m_bStartAni, D>(1153);
    enable.base = 1, enable.mark = 0, enable.change = 0;
    const std::vector<Pin<D>> pins = {
        enable,
        Text<&D::m_strStartAniCode, D>(1089, "12", "34", "56"),
        Index<&D::m_nStartAniOptionTable, D>(1100),
        Index<&D::m_nStartAniEncodeType, D>(1103),
        Text<&D::m_strStartAniChannel, D>(1104, "3", "7", "9"),
        Radio<&D::m_nStartAniType, D>({{1151, 0}, {1152, 1}}),
    };
    CheckPins<D>(pins, TransmitOn379, RunPageOnDoc<CStartANIOption>());
}

TEST(EmergencyPins, FixChannel) {
    const std::vector<Pin<D>> pins = {
        Text<&D::m_strFixChannel1, D>(1026, "3", "7", "9"),
        Text<&D::m_strFixChannel2, D>(1027, "3", "7", "9"),
        Text<&D::m_strFixChannel3, D>(1073, "3", "7", "9"),
        Text<&D::m_strFixChannel4, D>(1074, "3", "7", "9"),
    };
    CheckPins<D>(pins, ReceiveOn379, RunPageOnDoc<CFixChannelOption>());
}

TEST(EmergencyPins, Shunting) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nShuntTone1, D>(1026),
        Index<&D::m_nShuntTone2, D>(1027),
        Index<&D::m_nShuntTone1Length, D>(1028),
        Index<&D::m_nShuntTone2Length, D>(1029),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CShuntingDialog>());
}

}  // namespace
