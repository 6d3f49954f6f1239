// Every binding of the "Group", "Miscellaneous" and "Password" pages, each
// page alone (the tables: OptionPinTables.h).
#include "OptionPinTables.h"
#include "editors/GroupOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

TEST(GroupPins, Group) { CheckTab(PinsOfTab("Group"), RunPageOnDoc<cGroupOptionPage>()); }

TEST(GroupPins, GroupTenShowsAndStoresTheRemainder) {
    CZorvexDoc doc;
    TenChannelsEach(doc);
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

// The power-up channel goes back as the command stores it.
void StoreMiscellaneousPage(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) {
    CopyBack(page, doc);
    CopyBackPowerUpChannel(page, doc);
}

TEST(GroupPins, Miscellaneous) {
    CheckTab(PinsOfTab("Miscellaneous"),
             RunPageWith<CMIscallaneousOptionPage>([](auto& page, const CZorvexDoc& doc) { CopyIn(page, doc); },
                                                   StoreMiscellaneousPage));
}

TEST(GroupPins, Password) { CheckTab(PinsOfTab("Password"), RunPageOnDoc<CPasswordOptionPage>()); }

}  // namespace
