// The signalling dialogs of the Selcall menu, run headless through their
// commands.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/EditorCommands.h"
#include "editors/SignallingDialogs.h"
#include "platform/CommandTable.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "resources/Commands.h"

namespace {

using namespace zorvex;

class SignallingDialogsTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

TEST(UserToneRule, KeepsTonesTheRadioCanSoundAsItHoldsThem) {
    struct Case {
        const char* text;
        bool kept;
        const char* held;
    };
    // clang-format off
    const Case cases[] = {
        {"", false, ""},          {"abc", false, ""},      {"0", false, ""},        {"9", false, ""},
        {"10", false, ""},        // 10 Hz needs a divisor above 16 bits
        {"15.4", false, ""},      // no whole hertz builds its words, and 15 Hz no divisor
        {"15.5", true, "16"},     {"16", true, "16"},      {"450", true, "450"},
        {"99.5", true, "99"},     {"1132", true, "1133"},   // 1132 and 1133 Hz build the same words
        {"3000", true, "3000"},   {"3000.5", false, "3000"}, {"3001", false, "3000"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsUsableUserTone(c.text), c.kept);
        EXPECT_EQ(HeldUserTone(c.text), c.held);
    }
}

// A changed tone is kept as the radio holds it, in whole hertz; a tone that
// came from a file and was not touched stays as it is.
TEST_F(SignallingDialogsTest, UserTonesAreStoredAsTheRadioHoldsThem) {
    doc.m_strUserToneC = "67.5";  // as a file brought it
    ScriptedMessageBoxes messages;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "User Tone Table");
        EXPECT_EQ(d.Controls().GetText(1075), "1981");
        EXPECT_TRUE(d.Type(1075, "16"));
        d.Type(1076, "99.5");
        d.Type(1077, "1.5.7x");  // digits and one point only
        EXPECT_EQ(d.Controls().GetText(1077), "1.57");
        d.Type(1077, "15.5");
        d.Type(1078, "1132");
        d.Type(1084, "30000");  // four characters at most
        d.Type(1088, "0");      // no tone, at the end of the table
        d.Type(1089, "");
        d.Ok();
    });
    RunUserToneTable(doc);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_strUserTone0, "16");
    EXPECT_EQ(doc.m_strUserTone1, "99");
    EXPECT_EQ(doc.m_strUserTone2, "16");
    EXPECT_EQ(doc.m_strUserTone3, "1133");
    EXPECT_EQ(doc.m_strUserTone4, "1358");
    EXPECT_EQ(doc.m_strUserTone9, "3000");
    EXPECT_EQ(doc.m_strUserToneC, "67.5");
    EXPECT_EQ(doc.m_strUserToneD, "");
    EXPECT_EQ(doc.m_strUserToneE, "");
    EXPECT_TRUE(doc.IsModified());
}

// A changed tone the radio cannot hold keeps the dialog open with a message
// naming the tone and its range, the focus on it; nothing is stored.
TEST_F(SignallingDialogsTest, UserToneOutOfRangeIsRefusedByName) {
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {1075, "12.5", "Tone 0 takes a frequency from 16 to 3000 Hz."},
        {1080, "5", "Tone 5 takes a frequency from 16 to 3000 Hz."},
        {1085, "15.4", "Tone A takes a frequency from 16 to 3000 Hz."},
        {1089, "3001", "Tone E takes a frequency from 16 to 3000 Hz."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CZorvexDoc fresh;
        ScriptedMessageBoxes messages;
        dialogs.Expect([&](DialogDriver& d) {
            d.Type(1076, "1000");
            d.Type(c.id, c.typed);
            d.Ok();
            EXPECT_EQ(d.Controls().GetFocus(), c.id);
            EXPECT_EQ(d.Controls().GetEditSel(c.id), std::make_pair(0, static_cast<int>(std::string(c.typed).size())));
            d.Cancel();
        });
        RunUserToneTable(fresh);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(fresh.m_strUserTone1, "1124");
        EXPECT_FALSE(fresh.IsModified());
    }
}

// The radio's table ends at its first empty tone: OK with an empty tone
// before a set one names the tones that would be lost and keeps the dialog
// open on the empty one. Filled, the table is stored.
TEST_F(SignallingDialogsTest, UserToneTableWithAGapIsRefused) {
    const struct {
        std::vector<std::pair<int, const char*>> typed;
        const char* message;
        int focus;
    } cases[] = {
        {{{1080, ""}}, "Tone 5 is empty: tones 6 to E would not reach the radio.", 1080},
        {{{1075, ""}, {1078, ""}}, "Tone 0 is empty: tones 1 to E would not reach the radio.", 1075},
        {{{1080, ""}, {1081, ""}, {1082, "0"}}, "Tone 5 is empty: tones 8 to E would not reach the radio.", 1080},
        {{{1088, ""}, {1086, ""}, {1087, "."}}, "Tone B is empty: tone E would not reach the radio.", 1086},
        {{{1088, ""}, {1089, ""}}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "no gap");
        CZorvexDoc fresh;
        ScriptedMessageBoxes messages;
        dialogs.Expect([&](DialogDriver& d) {
            for (const auto& [id, text] : c.typed) d.Type(id, text);
            d.Ok();
            if (!c.message) return;
            EXPECT_EQ(d.Controls().GetFocus(), c.focus);
            d.Ok();  // unchanged since: refused again
            EXPECT_EQ(d.Controls().GetFocus(), c.focus);
            for (const auto& [id, text] : c.typed) d.Type(id, "1000");
            d.Ok();
        });
        RunUserToneTable(fresh);
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message, c.message} : std::vector<std::string>{};
        EXPECT_EQ(messages.Texts(), expected);
        EXPECT_EQ(dialogs.LeftOpen(), 0);
        EXPECT_TRUE(fresh.IsModified());
        EXPECT_EQ(fresh.m_strUserToneE, c.message ? "2110" : "");
    }
}

// A table as a file brought it is not judged while no tone is changed; once
// one is, a tone the radio cannot send ends the table like an empty one.
TEST_F(SignallingDialogsTest, UserToneTableFromAFileIsJudgedOnlyOnceChanged) {
    doc.m_strUserTone3 = "5";
    doc.m_strUserTone5 = "";
    ScriptedMessageBoxes messages;
    dialogs.Expect([](DialogDriver& d) { d.Ok(); });
    RunUserToneTable(doc);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_strUserTone3, "5");
    EXPECT_FALSE(doc.IsModified());

    dialogs.Expect([](DialogDriver& d) {
        d.Type(1075, "1000");
        d.Ok();
        EXPECT_EQ(d.Controls().GetFocus(), 1078);
        d.Cancel();
    });
    RunUserToneTable(doc);
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"Tone 3 holds no tone the radio can send: tones 4 to E would not reach the radio."});
    EXPECT_EQ(doc.m_strUserTone0, "1981");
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

// The image holds an empty code (length 0), so an emptied code is stored
// with everything else.
TEST_F(SignallingDialogsTest, VariableCodeLeftEmptyIsStoredWithEverythingElse) {
    ScriptedMessageBoxes messages;
    doc.m_nFixedLeadingDigits = 3;
    dialogs.Expect([](DialogDriver& d) {
        d.Type(1149, "");
        d.Choose(1026, 0);  // "Off": an empty code fixes no digit
        d.Click(1040);
        d.Click(1111);
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_strVariableCode, "");
    EXPECT_EQ(doc.m_nFixedLeadingDigits, 0);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 0);     // on by default, clicked off
    EXPECT_EQ(doc.m_bContactListCodeEdit, 0);  // the same
    EXPECT_TRUE(doc.IsModified());
}

// The radio fixes fewer leading digits than the code has and holds more
// as "Off": once the code or the digits changed, as many digits as the code
// has, or more, are refused by name with the list focused, and nothing is
// stored; fewer are stored. A file's pair is kept as it came.
TEST_F(SignallingDialogsTest, FixedLeadingDigitsAreFewerThanTheCodeHas) {
    const struct {
        const char* code;  // nullptr: as the dialog opened ("12345")
        int digits;
        const char* refusal;  // nullptr: stored
    } cases[] = {
        {"1234", 4, "Fixed leading digits takes at most 3 digits with a code of 4."},
        {nullptr, 6, "Fixed leading digits takes at most 4 digits with a code of 5."},
        {"12", 2, "Fixed leading digits takes at most 1 digit with a code of 2."},
        {"1", 1, "Fixed leading digits takes \"Off\" with a code of fewer than 2 digits."},
        {"", 6, "Fixed leading digits takes \"Off\" with a code of fewer than 2 digits."},
        {"1234", 3, nullptr},
        {"1234567", 6, nullptr},
        {nullptr, 4, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.code ? c.code : "12345") << " with " << c.digits);
        CZorvexDoc fresh;
        ScriptedMessageBoxes messages;
        int focus = kNoId;
        dialogs.Expect([&](DialogDriver& d) {
            if (c.code) d.Type(1149, c.code);
            d.Choose(1026, c.digits);
            d.Ok();
            focus = d.Controls().GetFocus();
            d.Cancel();
        });
        RunVariableSelcallCode(fresh);
        if (c.refusal) {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(focus, 1026);
            EXPECT_EQ(fresh.m_strVariableCode, "12345");
            EXPECT_EQ(fresh.m_nFixedLeadingDigits, 0);
        } else {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
            EXPECT_EQ(fresh.m_strVariableCode, c.code ? c.code : "12345");
            EXPECT_EQ(fresh.m_nFixedLeadingDigits, c.digits);
        }
    }
    // As a file brought them: kept, unjudged, while neither changes.
    ScriptedMessageBoxes messages;
    doc.m_strVariableCode = "12";
    doc.m_nFixedLeadingDigits = 4;
    dialogs.Expect([](DialogDriver& d) {
        d.Click(1040);
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_nFixedLeadingDigits, 4);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 0);
}

// The radio shows every digit of a variable code when no display box is
// ticked: clearing the last one is refused by name, the first box focused,
// nothing stored; a file's seven clear boxes are kept until one changes.
TEST_F(SignallingDialogsTest, VariableDecodeDisplayKeepsAtLeastOneDigit) {
    ScriptedMessageBoxes messages;
    int focus = kNoId;
    dialogs.Expect([&](DialogDriver& d) {
        for (int id = 1040; id <= 1046; ++id) {
            if (d.Controls().GetCheck(id)) d.Click(id);
        }
        d.Ok();
        focus = d.Controls().GetFocus();
        d.Cancel();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Variable Decode Display takes at least one digit."});
    EXPECT_EQ(focus, 1040);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 1);
    EXPECT_FALSE(doc.IsModified());

    for (int32_t OptionValues::*digit :
         {&OptionValues::m_bVarDisplayDigit1, &OptionValues::m_bVarDisplayDigit2, &OptionValues::m_bVarDisplayDigit3,
          &OptionValues::m_bVarDisplayDigit4, &OptionValues::m_bVarDisplayDigit5}) {
        doc.*digit = 0;
    }
    dialogs.Expect([](DialogDriver& d) {
        d.Click(1110);
        d.Ok();
    });
    RunVariableSelcallCode(doc);
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(doc.m_bAliasDisplayDisable, 1);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 0);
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

// The image keeps two digits (one would be sent with a 0 after it): a
// changed prefix of fewer is refused, the focus on it, the old one kept.
TEST_F(SignallingDialogsTest, StatusPrefixIsStoredOnlyAsTwoHexDigits) {
    const char* const kRefusal = "Status Call Prefix Code takes exactly 2 characters: hex digits 0-9 and A-F.";
    struct Case {
        const char* typed;
        const char* shown;
        const char* stored;  // nullptr: refused
    };
    const Case cases[] = {{"a", "A", nullptr}, {"5", "5", nullptr}, {"zz", "", nullptr},
                          {"", "", nullptr},   {"f0c", "F0", "F0"}, {"9g1", "91", "91"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        doc.m_strStatusPrefix = "BC";
        doc.SetModifiedFlag(false);
        ScriptedMessageBoxes messages;
        dialogs.Expect([&c](DialogDriver& d) {
            d.Type(1089, c.typed);
            EXPECT_EQ(d.Controls().GetText(1089), c.shown);
            d.Ok();
            if (c.stored) return;
            EXPECT_EQ(d.Controls().GetFocus(), 1089);
            d.Cancel();
        });
        RunStatusCallPrefix(doc);
        EXPECT_EQ(messages.Texts(), c.stored ? std::vector<std::string>{} : std::vector<std::string>{kRefusal});
        EXPECT_EQ(doc.m_strStatusPrefix, c.stored ? c.stored : "BC");
        EXPECT_EQ(doc.IsModified(), c.stored != nullptr);
        EXPECT_EQ(dialogs.LeftOpen(), 0);
    }
}

TEST_F(SignallingDialogsTest, StatusPrefixFromAFileIsKeptUntilChanged) {
    doc.m_strStatusPrefix = "5";
    ScriptedMessageBoxes messages;
    dialogs.Expect([](DialogDriver& d) {
        EXPECT_EQ(d.Controls().GetText(1089), "5");
        d.Ok();
    });
    RunStatusCallPrefix(doc);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_strStatusPrefix, "5");
    EXPECT_FALSE(doc.IsModified());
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
