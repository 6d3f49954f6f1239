/*
 * Checks the shell logic that needs no window: channel labels built from the group settings,
 * command-line parsing, the accelerator table, the menu and toolbar contents, and the toolkit
 * environment variables set before start-up.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "app/ShellLogic.h"
#include "document/ZorvexDoc.h"
#include "resources/Commands.h"
#include "resources/MainMenu.h"

using namespace zorvex;

TEST(ChannelLabel, NumbersWithoutGroups) {
    CZorvexDoc doc;
    doc.m_bGroupEnable = 0;
    // Without groups, row 0 is channel 1 and row 254 is 255; starting at zero shows the row number
    // itself.
    EXPECT_EQ(ChannelLabel(doc, 0), "1");
    EXPECT_EQ(ChannelLabel(doc, 254), "255");
    doc.m_bChannelStartZero = 1;
    EXPECT_EQ(ChannelLabel(doc, 0), "0");
    EXPECT_EQ(ChannelLabel(doc, 254), "254");
}

TEST(ChannelLabel, GroupAndChannel) {
    CZorvexDoc doc;
    doc.m_bGroupEnable = 1;
    EXPECT_EQ(ChannelLabel(doc, 0), "1-1");  // default sizes: group 1 holds all 255
    EXPECT_EQ(ChannelLabel(doc, 254), "1-255");

    doc.m_nGroup1Size = 10;
    doc.m_nGroup2Size = 20;
    // Emptying groups 3 to 10 leaves sizes only on groups 1 and 2.
    for (int32_t* size : {&doc.m_nGroup3Size, &doc.m_nGroup4Size, &doc.m_nGroup5Size, &doc.m_nGroup6Size,
                          &doc.m_nGroup7Size, &doc.m_nGroup8Size, &doc.m_nGroup9Size, &doc.m_nGroup10Size}) {
        *size = 0;
    }
    // Rows 0-9 fall in group 1 and rows 10-29 in group 2. Every later row lands in group 10 even
    // though its size is 0, numbered from row 30: row 254 is 254 - 30 + 1 = 225.
    const std::pair<int, const char*> cases[] = {{9, "1-10"}, {10, "2-1"}, {29, "2-20"}, {30, "10-1"}, {254, "10-225"}};
    for (const auto& [row, label] : cases) EXPECT_EQ(ChannelLabel(doc, row), label) << row;
    doc.m_bChannelStartZero = 1;
    // Starting at zero changes only the number within the group: row 10, the first of group 2,
    // shows as 2-0.
    EXPECT_EQ(ChannelLabel(doc, 10), "2-0");
}

TEST(ParseCommandLine, FilesAndSplashSwitches) {
    struct Case {
        std::vector<std::string> args;
        std::string file;
        bool splash;
    };
    // A plain argument is the file to open, even an absolute path starting with "/". --nosplash,
    // /Embedding and -automation turn the splash off, and an unknown switch is ignored rather than
    // taken as a file.
    const Case cases[] = {
        {{}, "", true},
        {{"radio.vdl"}, "radio.vdl", true},
        {{"/home/me/radio.vdl"}, "/home/me/radio.vdl", true},
        {{"--nosplash", "a.vdl"}, "a.vdl", false},
        {{"/Embedding"}, "", false},
        {{"-automation"}, "", false},
        {{"--unknown"}, "", true},
    };
    for (const Case& c : cases) {
        CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.fileToOpen, c.file);
        EXPECT_EQ(line.showSplash, c.splash);
    }
}

TEST(Accelerators, TableBindsTheSystemsKeys) {
    struct Case {
        int modifiers;
        int key;
        int command;
    };
    const Case cases[] = {
        {kModNone, kAccelF1, ID_MANUAL},        {kModNone, kAccelF2, ID_PROGRAMMING},
        {kModNone, kAccelF7, ID_RADIO_OPTIONS}, {kModNone, kAccelF9, ID_SELCALL_DATA},
        {kModNone, kAccelF10, ID_SELECT_COPY},  {kModCtrl, 'N', ID_FILE_NEW},
        {kModCtrl, kAccelInsert, ID_EDIT_COPY}, {kModShift, kAccelInsert, ID_EDIT_PASTE},
        {kModShift, kAccelF6, ID_PREV_PANE},    {kModNone, kAccelF8, ID_TWO_TONE_TABLE},
        {kModAlt, kAccelBack, ID_EDIT_UNDO},    {kModShift, kAccelDelete, ID_EDIT_CUT},
    };
    // FindAccelerator gives the bound command, or 0 for none. Modifiers must match exactly, so
    // Shift+F1 finds nothing even though F1 alone is bound.
    for (const Case& c : cases) EXPECT_EQ(FindAccelerator(c.modifiers, c.key), c.command) << c.key;
    EXPECT_FALSE(FindAccelerator(kModCtrl, 'Q'));
    EXPECT_FALSE(FindAccelerator(kModShift, kAccelF1));
}

TEST(MainMenu, ModelMenuHoldsOnlyThisEditionsModel) {
    const auto& bar = MainMenuBar();
    // The bar has ten top-level menus, reached through the kMenuPos positions.
    ASSERT_EQ(bar.size(), 10u);
    EXPECT_STREQ(bar[kMenuPosSelcall].title, "&Selcall");
    EXPECT_STREQ(bar[kMenuPosRadioFunction].title, "&Radio Function");
    EXPECT_STREQ(bar[kMenuPosTuner].title, "&Tuner");
    ASSERT_EQ(bar[kMenuPosModel].items.size(), 1u);
    EXPECT_EQ(bar[kMenuPosModel].items[0].id, ID_MODEL_27);
    EXPECT_STREQ(bar[kMenuPosModel].items[0].text, "TH - 80");
    int buttons = 0;
    // Entries of 0 in ToolbarButtons are not counted as buttons, leaving 13.
    for (int command : ToolbarButtons()) buttons += command != 0;
    EXPECT_EQ(buttons, 13);
}

// Each toolkit setting is made only where the user has not made it.
TEST(PrepareToolkitEnvironment, SetsWhatTheUserLeftUnset) {
    struct Variable {
        const char* name;
        const char* ours;
    };
    for (const Variable& v : {Variable{"GTK_OVERLAY_SCROLLING", "0"}, Variable{"GDK_GL", "disable"}}) {
        SCOPED_TRACE(v.name);
        // Each variable is removed first, so the call sees it unset, and removed again at the end,
        // so later tests don't inherit it.
        unsetenv(v.name);
        zorvex::PrepareToolkitEnvironment();
        EXPECT_STREQ(getenv(v.name), v.ours);
        // The third argument 1 overwrites any existing value; the second call must then keep the
        // user's value.
        setenv(v.name, "users-own", 1);
        zorvex::PrepareToolkitEnvironment();
        EXPECT_STREQ(getenv(v.name), "users-own");
        unsetenv(v.name);
    }
}
