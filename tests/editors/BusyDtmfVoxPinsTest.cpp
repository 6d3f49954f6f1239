// Every binding of the "BCLO", "DTMF", "VOX", "TOT" and "Squelch" pages,
// each page alone (the tables: OptionPinTables.h).
#include "OptionPinTables.h"
#include "editors/BusyDtmfVoxPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

TEST(BusyDtmfVoxPins, Busy) { CheckTab(PinsOfTab("BCLO"), RunPageOnDoc<CBusyOptionPage>()); }
TEST(BusyDtmfVoxPins, Dtmf) { CheckTab(PinsOfTab("DTMF"), RunPageOnDoc<CDtmfOptionPage>()); }
TEST(BusyDtmfVoxPins, Vox) { CheckTab(PinsOfTab("VOX"), RunPageOnDoc<CVoxOptionPage>()); }
TEST(BusyDtmfVoxPins, TimeOut) { CheckTab(PinsOfTab("TOT"), RunPageOnDoc<CTotOptionPage>()); }
TEST(BusyDtmfVoxPins, Squelch) { CheckTab(PinsOfTab("Squelch"), RunPageOnDoc<CSquelchOptionPage>()); }

}  // namespace
