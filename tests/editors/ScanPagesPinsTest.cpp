// Every binding of the "Scan", "Priority" and "PSC" pages, each page alone
// (the tables: OptionPinTables.h).
#include "OptionPinTables.h"
#include "editors/ScanOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

TEST(ScanPagesPins, Scan) { CheckTab(PinsOfTab("Scan"), RunPageOnDoc<CScanOptionPage>()); }
TEST(ScanPagesPins, Priority) { CheckTab(PinsOfTab("Priority"), RunPageOnDoc<CPscanOptionPage>()); }
TEST(ScanPagesPins, PowerSave) { CheckTab(PinsOfTab("PSC"), RunPageOnDoc<CPscOptionPage>()); }

}  // namespace
