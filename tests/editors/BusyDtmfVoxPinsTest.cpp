// Every binding of the "BCLO", "DTMF", "VOX", "TOT" and "Squelch" pages,
// pinned from their control lists.
#include "OptionPagePins.h"
#include "editors/BusyDtmfVoxPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using D = CZorvexDoc;

TEST(BusyDtmfVoxPins, Busy) {
    const std::vector<Pin<D>> pins = {
        Radio<&D::m_nBusyLockout, D>({{1034, 0}, {1035, 1}, {1032, 2}, {1033, 3}}),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CBusyOptionPage>());
}

TEST(BusyDtmfVoxPins, Dtmf) {
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bDtmf, D>(1155),           Text<&D::m_strDtmfCode, D>(1036, "123", "4567", "89AB"),
        Index<&D::m_nDtmfAniType, D>(1098),    Index<&D::m_nDtmfLeadIn, D>(1099, 2),
        Index<&D::m_nDtmfGeneration, D>(1100), Index<&D::m_nDtmfPause, D>(1101),
        Index<&D::m_nDtmfAutoReset, D>(1102),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CDtmfOptionPage>());
}

TEST(BusyDtmfVoxPins, Vox) {
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bVox, D>(1156),     Index<&D::m_nVoxSensitivity, D>(1114), Index<&D::m_nVoxHoldTime, D>(1115),
        Check<&D::m_bAutoVox, D>(1110), Check<&D::m_bVoxStartAlert, D>(1111),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CVoxOptionPage>());
}

TEST(BusyDtmfVoxPins, TimeOut) {
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bTot, D>(1040),
        Text<&D::m_strTotLimit, D>(1041, "10", "20", "30"),
        Text<&D::m_strTotPenalty, D>(1042, "5", "6", "7"),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CTotOptionPage>());
}

TEST(BusyDtmfVoxPins, Squelch) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nSquelchLevel, D>(1109),
        Check<&D::m_bAutoSquelch, D>(1106),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CSquelchOptionPage>());
}

}  // namespace
