// Every binding of "Menu Dialog", pinned from its control list; it runs as
// the user reaches it, by a double click on a row of "Menu Options".
#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "editors/MenuListDialog.h"
#include "grid/HeadlessGrid.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using R = CMenuOptionData;

TEST(MenuEditorPins, MenuDialog) {
    auto run = [](R& item, ScriptedDialogs::Script script) {
        constexpr int kRow = 3;
        RegisterHeadlessGrid();
        CZorvexDoc doc;
        doc.m_aMenuItems[kRow] = item;
        ScriptedDialogs dialogs;
        dialogs.Expect([](DialogDriver& d) {
            HeadlessGridOf(d, 1150).UserDoubleClickRow(kRow);
            d.Ok();
        });
        dialogs.Expect(std::move(script));
        CMenuListDialog dialog(doc);
        dialog.DoModal();
        EXPECT_EQ(dialogs.Pending(), 0u) << "the row editor did not open";
        item = doc.m_aMenuItems[kRow];
    };
    const std::vector<Pin<R>> pins = {
        Check<&R::m_bEnable, R>(1040),
        Text<&R::m_strAlias, R>(1089, "AB", "CD", "EF"),
        Text<&R::m_strSequence, R>(1026, "1", "2", "3"),
    };
    CheckPins<R>(pins, nullptr, run);
}

}  // namespace
