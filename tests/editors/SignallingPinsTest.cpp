// Every binding of the four signalling dialogs, pinned from their control
// lists and run through their commands.
#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "editors/SignallingDialogs.h"

namespace zorvex::signallingpins {
namespace {

using namespace zorvex::pins;
using D = CZorvexDoc;

// Each call to the runner queues the script on a ScriptedDialogs that lives only for that call and
// then runs the command, so the command must open its dialog before the runner returns for the
// script to drive it.
Runner<D> RunCommand(void (*command)(CZorvexDoc&)) {
    return [command](CZorvexDoc& doc, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        dialogs.Expect(std::move(script));
        command(doc);
    };
}

// The tone members take edit ids 1075 to 1089 in member order, and each pin gives its id and three
// texts; every row follows one pattern except tone D, whose third text is 1134 rather than 1132.
TEST(SignallingPins, UserToneTable) {
    // Tones the radio holds as they are (1132 Hz would be held as 1133).
    const std::vector<Pin<D>> pins = {
        Text<&D::m_strUserTone0, D>(1075, "1000", "1001", "1002"),
        Text<&D::m_strUserTone1, D>(1076, "1010", "1011", "1012"),
        Text<&D::m_strUserTone2, D>(1077, "1020", "1021", "1022"),
        Text<&D::m_strUserTone3, D>(1078, "1030", "1031", "1032"),
        Text<&D::m_strUserTone4, D>(1079, "1040", "1041", "1042"),
        Text<&D::m_strUserTone5, D>(1080, "1050", "1051", "1052"),
        Text<&D::m_strUserTone6, D>(1081, "1060", "1061", "1062"),
        Text<&D::m_strUserTone7, D>(1082, "1070", "1071", "1072"),
        Text<&D::m_strUserTone8, D>(1083, "1080", "1081", "1082"),
        Text<&D::m_strUserTone9, D>(1084, "1090", "1091", "1092"),
        Text<&D::m_strUserToneA, D>(1085, "1100", "1101", "1102"),
        Text<&D::m_strUserToneB, D>(1086, "1110", "1111", "1112"),
        Text<&D::m_strUserToneC, D>(1087, "1120", "1121", "1122"),
        Text<&D::m_strUserToneD, D>(1088, "1130", "1131", "1134"),
        Text<&D::m_strUserToneE, D>(1089, "1140", "1141", "1142"),
    };
    CheckPins<D>(pins, nullptr, RunCommand(&RunUserToneTable));
}

// The five timing lists take ids 1026 to 1030 in member order, each pinned from its id alone.
TEST(SignallingPins, TwoToneTiming) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nTwoToneDecode1, D>(1026),     Index<&D::m_nTwoToneDecode2, D>(1027),
        Index<&D::m_nTwoToneDecodeGroup, D>(1028), Index<&D::m_nTwoToneEncode1, D>(1029),
        Index<&D::m_nTwoToneEncode2, D>(1030),
    };
    CheckPins<D>(pins, nullptr, RunCommand(&RunTwoToneTiming));
}

// Ids only need to be unique within one dialog's list: 1026 here is also the first two-tone timing
// list, since each test runs its own command.
TEST(SignallingPins, VariableSelcallCode) {
    // The seven display-digit checks run 1040 to 1046 for digits 1 to 7, and the two closing
    // checks sit apart at 1110 and 1111.
    const std::vector<Pin<D>> pins = {
        Text<&D::m_strVariableCode, D>(1149, "123", "456", "789"),
        Index<&D::m_nFixedLeadingDigits, D>(1026),
        Check<&D::m_bVarDisplayDigit1, D>(1040),
        Check<&D::m_bVarDisplayDigit2, D>(1041),
        Check<&D::m_bVarDisplayDigit3, D>(1042),
        Check<&D::m_bVarDisplayDigit4, D>(1043),
        Check<&D::m_bVarDisplayDigit5, D>(1044),
        Check<&D::m_bVarDisplayDigit6, D>(1045),
        Check<&D::m_bVarDisplayDigit7, D>(1046),
        Check<&D::m_bAliasDisplayDisable, D>(1110),
        Check<&D::m_bContactListCodeEdit, D>(1111),
    };
    CheckPins<D>(pins, nullptr, RunCommand(&RunVariableSelcallCode));
}

TEST(SignallingPins, StatusCallPrefix) {
    // Id 1089 is also user tone E in the tone table, which is a different dialog.
    const std::vector<Pin<D>> pins = {Text<&D::m_strStatusPrefix, D>(1089, "AB", "CD", "EF")};
    CheckPins<D>(pins, nullptr, RunCommand(&RunStatusCallPrefix));
}

}  // namespace
}  // namespace zorvex::signallingpins
