// The option pages the "Radio Options" sheet builds but does not show, run
// alone in a sheet.
#include "editors/SpareOptionPages.h"

#include "OptionPageSheet.h"

namespace {

using namespace zorvex;

using SparePageTest = OptionPageTest;

// Each row pairs a menu item id with one character per radio function in `functions`, '1' where
// MenuItemEnable enables it; for example 1043 "110001" is enabled for functions 0, 1 and 7 and
// disabled for 2, 3 and 4.
TEST(MenuItemEnable, FollowsTheRadioFunction) {
    struct Row {
        int id;
        const char* allowed;  // High, Mid, Low, Hunting, Farmer, 7
    };
    const Row rows[] = {
        {1121, "100011"}, {1041, "100001"}, {1042, "100001"}, {1043, "110001"}, {1047, "110001"}, {1053, "110001"},
        {1044, "110111"}, {1046, "110111"}, {1048, "111111"}, {1049, "111111"}, {1050, "110111"}, {1055, "110111"},
        {1056, "000000"}, {1057, "110111"}, {1060, "110111"}, {1061, "110001"}, {1065, "110001"}, {1066, "100001"},
        {1067, "100001"}, {1068, "100111"}, {1070, "000000"},
    };
    // Only these six functions are checked; 5 and 6 have no column.
    const int functions[] = {0, 1, 2, 3, 4, 7};
    for (const Row& row : rows) {
        for (int column = 0; column < 6; ++column) {
            const std::optional<bool> enable = MenuItemEnable(functions[column], row.id);
            ASSERT_TRUE(enable.has_value()) << row.id;
            EXPECT_EQ(*enable, row.allowed[column] == '1') << row.id << " function " << functions[column];
        }
    }
    // Ids without a rule give an empty optional rather than false.
    for (int id : {1069, 1071, 1072}) EXPECT_FALSE(MenuItemEnable(0, id).has_value()) << id;
}

TEST_F(SparePageTest, MenuPageEnablesItsChecksByTheDocumentsRadioFunction) {
    // Function 2 is the third column: 1048 and 1049 carry '1' there, while 1121, 1041, 1044, 1056,
    // 1068 and 1070 carry '0'.
    doc.m_nRadioFunction = 2;  // Low
    CMenuOptionPage page;
    page.m_pDoc = &doc;
    // The disabled check 1041 still shows this value, and OK keeps it.
    page.m_bItem[1] = 1;  // "Contact List"
    CPropertySheet sheet("Options");
    sheet.AddPage(&page);
    dialogs.Expect([](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        EXPECT_EQ(c.GetCheck(1041), 1);
        // Of the ruleless ids, the page enables 1071 and disables 1069 and 1072.
        for (int id : {1048, 1049, 1071}) EXPECT_TRUE(c.IsEnabled(id)) << id;
        for (int id : {1121, 1041, 1044, 1056, 1068, 1069, 1070, 1072}) EXPECT_FALSE(c.IsEnabled(id)) << id;
        d.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(page.m_bItem[1], 1);
}

// The page disables every control, so Slide is refused and OK writes back each level exactly as it
// came, the zero and 100 included.
TEST_F(SparePageTest, AudioLevelsPassThroughTheDisabledPageUnchanged) {
    doc.m_nMicSensitivity = 42;
    doc.m_nVoxFeedbackLevel = 0;
    doc.m_nExtSpeakerAtt = 100;
    doc.m_nAlertLevel = 7;
    doc.m_bAlertVariable = 1;
    CAudioOptionPage page;
    RunPage(page, [](DialogDriver& d) {
        const DialogControls& c = d.Controls();
        EXPECT_EQ(c.GetPos(1120), 42);
        EXPECT_EQ(c.GetRangeHigh(1123), 100);
        for (int id : {1120, 1121, 1122, 1123, 1040}) EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_FALSE(d.Slide(1120, 10));
        d.Ok();
    });
    EXPECT_EQ(doc.m_nMicSensitivity, 42);
    EXPECT_EQ(doc.m_nVoxFeedbackLevel, 0);
    EXPECT_EQ(doc.m_nExtSpeakerAtt, 100);
    EXPECT_EQ(doc.m_nAlertLevel, 7);
    EXPECT_EQ(doc.m_bAlertVariable, 1);
}

// A new page has battery type 0, which checks radio 1048; clicking 1049 stores 1, and choosing
// entry 1 of list 1027 stores display level 1.
TEST_F(SparePageTest, BatteryPageStartsAtNiMhAndStoresTheClickedType) {
    CBatteryOptionPage page;
    EXPECT_EQ(page.m_nBatteryType, 0);
    CPropertySheet sheet("Options");
    sheet.AddPage(&page);
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCheck(1048), 1);
        EXPECT_EQ(d.Controls().GetCheck(1049), 0);
        EXPECT_EQ(OptionPageTest::Entries(d.Controls(), 1027), "5 Display 2 Level");
        d.Click(1049);
        d.Choose(1027, 1);
        d.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(page.m_nBatteryType, 1);
    EXPECT_EQ(page.m_nDisplayLevel, 1);
}

}  // namespace
