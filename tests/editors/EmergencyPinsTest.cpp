// Every binding of the "Emergency", "Lone Worker", "Start ANI", "Fix
// Channel" and "Shunting" pages, each page alone (the tables:
// OptionPinTables.h).
#include "OptionPinTables.h"
#include "editors/EmergencyOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

TEST(EmergencyPins, Emergency) { CheckTab(PinsOfTab("Emergency"), RunPageOnDoc<CEmergeOptionPage>()); }
TEST(EmergencyPins, LoneWorker) { CheckTab(PinsOfTab("Lone Worker"), RunPageOnDoc<CLoneWorkOptionPage>()); }
TEST(EmergencyPins, StartAni) { CheckTab(PinsOfTab("Start ANI"), RunPageOnDoc<CStartANIOption>()); }
TEST(EmergencyPins, FixChannel) { CheckTab(PinsOfTab("Fix Channel"), RunPageOnDoc<CFixChannelOption>()); }
TEST(EmergencyPins, Shunting) { CheckTab(PinsOfTab("Shunting"), RunPageOnDoc<CShuntingDialog>()); }

}  // namespace
