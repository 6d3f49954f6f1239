// The signalling dialogs of the Selcall menu, run headless through their
// commands.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/EditorCommands.h"
#include "editors/SignallingDialogs.h"
#include "platform/CommandTable.h"
#include "platform/DialogScript.h"
#include "resources/Commands.h"

namespace {

using namespace zorvex;

class SignallingDialogsTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

TEST(UserToneRule, KeepsTonesTheRadioCanSound) {
    struct Case {
        const char* text;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        {"", false},     {"abc", false},  {"9", false},    {"10", false},  // 10 Hz needs a divisor above 16 bits
        {"15", false},   {"15.4", true},  {"16", true},    {"450", true},
        {"3000", true},  {"3000.5", false}, {"3001", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsUsableUserTone(c.text), c.kept);
    }
}

TEST_F(SignallingDialogsTest, UserTonesAreStoredWithUnusableOnesCleared) {
    doc.m_strUserToneE = "x12";  // as read from a file: not a tone
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "User Tone Table");
        EXPECT_EQ(d.Controls().GetText(1075), "1981");
        EXPECT_TRUE(d.Type(1075, "9"));
        d.Type(1076, "3001");
        d.Type(1077, "16");
        d.Type(1078, "1.5.7x");  // digits and one point only
        d.Type(1079, "");
        d.Type(1084, "30000");  // four characters at most
        d.Ok();
    });
    RunUserToneTable(doc);
    EXPECT_EQ(doc.m_strUserTone0, "");
    EXPECT_EQ(doc.m_strUserTone1, "");
    EXPECT_EQ(doc.m_strUserTone2, "16");
    EXPECT_EQ(doc.m_strUserTone3, "");  // "1.57" Hz
    EXPECT_EQ(doc.m_strUserTone4, "");
    EXPECT_EQ(doc.m_strUserTone9, "3000");
    EXPECT_EQ(doc.m_strUserToneA, "2400");
    EXPECT_EQ(doc.m_strUserToneE, "");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SignallingDialogsTest, AnOkThatChangesNothingLeavesTheDocumentUnmodified) {
    for (void (*run)(CZorvexDoc&) :
         {&RunUserToneTable, &RunTwoToneTiming, &RunVariableSelcallCode, &RunStatusCallPrefix}) {
        dialogs.Expect([](DialogDriver& d) { d.Ok(); });
        run(doc);
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(dialogs.Unscripted(), 0);
}

TEST_F(SignallingDialogsTest, CancelStoresNothing) {
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1075, "500");
        d.Cancel();
    });
    RunUserToneTable(doc);
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1089, "12");
        d.Cancel();
    });
    RunStatusCallPrefix(doc);
    EXPECT_EQ(doc.m_strUserTone0, "1981");
    EXPECT_EQ(doc.m_strStatusPrefix, "BC");
    EXPECT_FALSE(doc.IsModified());
}

TEST(TwoToneTiming, ListTexts) {
    struct Case {
        int id;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {1026, 0, "328ms"}, {1027, 0, "328ms"},     {1028, 0, "492ms"},     {1029, 0, "0ms"},
        {1030, 0, "0ms"},   {1026, 255, "21238ms"}, {1028, 255, "21402ms"}, {1030, 255, "25500ms"},
    };
    for (const Case& c : cases) EXPECT_EQ(TwoToneTimingText(c.id, c.index), c.text) << c.id << " " << c.index;
}

TEST_F(SignallingDialogsTest, TwoToneTimingShowsTheDocumentsIndexesAndStoresTheChosenOnes) {
    dialogs.Expect([](DialogDriver& d) {
        const int ids[] = {1026, 1027, 1028, 1029, 1030};
        const char* shown[] = {"984ms", "2952ms", "7954ms", "1000ms", "3000ms"};  // defaults 8, 32, 91, 10, 30
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d.Controls().GetCount(ids[i]), 256);
            EXPECT_EQ(d.Controls().GetText(ids[i]), shown[i]);
        }
        d.Choose(1028, 0);
        d.Choose(1030, 255);
        d.Ok();
    });
    RunTwoToneTiming(doc);
    EXPECT_EQ(doc.m_nTwoToneDecodeGroup, 0);
    EXPECT_EQ(doc.m_nTwoToneEncode2, 255);
    EXPECT_EQ(doc.m_nTwoToneDecode1, 8);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SignallingDialogsTest, TwoToneIndexOutsideTheListShowsNothingAndIsKept) {
    doc.m_nTwoToneDecode1 = 300;
    doc.m_nTwoToneEncode1 = -5;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCurSel(1026), -1);
        EXPECT_EQ(d.Controls().GetCurSel(1029), -1);
        d.Ok();
    });
    RunTwoToneTiming(doc);
    EXPECT_EQ(doc.m_nTwoToneDecode1, 300);
    EXPECT_EQ(doc.m_nTwoToneEncode1, -5);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SignallingDialogsTest, VariableCodeTakesSelcallDigitsAndStoresEverythingWithIt) {
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetText(1149), "12345");
        EXPECT_EQ(d.Controls().GetText(1026), "Off");
        EXPECT_EQ(d.Controls().GetCheck(1040), 1);
        EXPECT_EQ(d.Controls().GetCheck(1046), 0);
        d.Type(1149, "9abf-e12");  // 0-9 and A-E only, seven at most
        EXPECT_EQ(d.Controls().GetText(1149), "9ABE12");
        d.Choose(1026, 3);
        d.Click(1040);
        d.Click(1046);
        d.Click(1110);
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(doc.m_strVariableCode, "9ABE12");
    EXPECT_EQ(doc.m_nFixedLeadingDigits, 3);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 0);
    EXPECT_EQ(doc.m_bVarDisplayDigit7, 1);
    EXPECT_EQ(doc.m_bAliasDisplayDisable, 1);
    EXPECT_EQ(doc.m_bContactListCodeEdit, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SignallingDialogsTest, VariableCodeLeftEmptyStoresNothingAtAll) {
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1149, "");
        d.Choose(1026, 6);
        d.Click(1040);
        d.Click(1111);
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(doc.m_strVariableCode, "12345");
    EXPECT_EQ(doc.m_nFixedLeadingDigits, 0);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 1);
    EXPECT_EQ(doc.m_bContactListCodeEdit, 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SignallingDialogsTest, VariableCodeKeepsStoredValuesItsControlsCannotShow) {
    doc.m_nFixedLeadingDigits = 9;  // from a file
    doc.m_bVarDisplayDigit2 = 2;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetCurSel(1026), -1);
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(doc.m_nFixedLeadingDigits, 9);
    EXPECT_EQ(doc.m_bVarDisplayDigit2, 2);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SignallingDialogsTest, StatusPrefixIsStoredOnlyAsTwoHexDigits) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"a", "BC"}, {"zz", "BC"}, {"", "BC"}, {"f0c", "F0"}, {"9g1", "91"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        doc.m_strStatusPrefix = "BC";
        dialogs.Expect([&c](DialogDriver& d) {
            d.Type(1089, c.typed);
            d.Ok();
        });
        RunStatusCallPrefix(doc);
        EXPECT_EQ(doc.m_strStatusPrefix, c.stored);
    }
}

TEST_F(SignallingDialogsTest, TheFourCommandsAreEntriesOfTheCommandTable) {
    CommandTable commands;
    RegisterEditorCommands(commands, doc);
    for (int id : {ID_USER_TONE_TABLE, ID_TWO_TONE_TIMING, ID_VARIABLE_SELCALL_CODE, ID_STATUS_CALL_PREFIX}) {
        EXPECT_TRUE(commands.IsEnabled(id)) << id;
    }
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Status Call Prefix");
        d.Type(1089, "0A");
        d.Ok();
    });
    EXPECT_TRUE(commands.Run(ID_STATUS_CALL_PREFIX));
    EXPECT_EQ(doc.m_strStatusPrefix, "0A");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
