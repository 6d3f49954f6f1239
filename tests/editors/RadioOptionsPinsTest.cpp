// Every binding of every tab, pinned through the "Radio Options" command:
// the command must give each page its own values and store each page back
// (the tables: OptionPinTables.h).
#include "OptionPinTables.h"
#include "editors/KeyPicture.h"
#include "editors/RadioOptions.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

// The command with the sheet turned to `caption` before `script` acts.
Runner<CZorvexDoc> RunCommandAtTab(std::string caption) {
    return [caption](CZorvexDoc& doc, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        dialogs.Expect([&](DialogDriver& d) {
            CPropertySheet& sheet = *d.Sheet();
            int tab = 0;
            while (tab < sheet.GetPageCount() && sheet.GetPage(tab)->Template().caption != caption) ++tab;
            if (tab == sheet.GetPageCount() || !d.SelectTab(tab)) {
                ADD_FAILURE() << "no tab " << caption;
                d.Cancel();
                return;
            }
            script(d);
        });
        OnRadioOptions(doc);
    };
}

TEST(RadioOptionsPins, EveryTabThroughTheCommand) {
    RegisterHeadlessKeyPicture();
    for (const TabPins& tab : OptionTabPins()) CheckTab(tab, RunCommandAtTab(tab.tab));
}

}  // namespace
