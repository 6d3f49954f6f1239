// Every binding of the "Scan", "Priority" and "PSC" pages, pinned from their
// control lists.
#include "OptionPagePins.h"
#include "document/ZorvexDoc.h"
#include "editors/ScanOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using D = CZorvexDoc;

TEST(ScanPagesPins, Scan) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nScanSpeed, D>(1026, 2),
        Index<&D::m_nScanResumeTime, D>(1027, 1),
        Check<&D::m_bToneScan, D>(1111),
        Index<&D::m_nToneScanSpeed, D>(1033, 20),
        Index<&D::m_nToneScanResumeTime, D>(1034, 1),
        Check<&D::m_bVotingScan, D>(1040),
        Check<&D::m_bBestVotingScan, D>(1041),
        Check<&D::m_bScanResume, D>(1110),
        Index<&D::m_nVotingLevel, D>(1028),
        Radio<&D::m_nScanTxChannel, D>({{1025, 0}, {1024, 1}}),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CScanOptionPage>());
}

TEST(ScanPagesPins, Priority) {
    auto programmed = [](CZorvexDoc& doc) {
        for (int channel : {3, 7, 9}) doc.m_aChannels[static_cast<size_t>(channel - 1)].m_strRxFreq = "300.00000";
    };
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bPriorityScan, D>(1110),         Text<&D::m_strPriorityChannel, D>(1026, "3", "7", "9"),
        Index<&D::m_nPscanPriorityTime, D>(1028, 2), Index<&D::m_nPscanNormalTime, D>(1030, 2),
        Index<&D::m_nPscanSampleRate, D>(1029, 1),   Check<&D::m_bScanPscan, D>(1040),
        Check<&D::m_bNormalPscan, D>(1041),
    };
    CheckPins<D>(pins, programmed, RunPageOnDoc<CPscanOptionPage>());
}

TEST(ScanPagesPins, PowerSave) {
    const std::vector<Pin<D>> pins = {
        Check<&D::m_bPowerSave, D>(1040),
        Index<&D::m_nPsActivateTime, D>(1026, 3),
        Index<&D::m_nPsOnPeriod, D>(1030, 3),
        Index<&D::m_nPsOffPeriod, D>(1031, 1),
        Index<&D::m_nPsHighPowerOffPeriod, D>(1032, 1),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CPscOptionPage>());
}

}  // namespace
