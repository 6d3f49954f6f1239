// Every binding of the four selcall row editors and of the selcall table
// page, pinned from their control lists. Each runs as the user reaches it:
// a double click on a row of its grid in "Selcall Data".
#include <array>

#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "editors/SelcallDataSheet.h"
#include "grid/HeadlessGrid.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

// Puts the record into row 3 of `table`, opens that row from grid `grid` on
// page `tab` of "Selcall Data", runs the script in the editor and reads the
// row back. Every decoder table has a code, so that no decoder check of the
// selcall table page is greyed.
template <class Record, size_t N>
Runner<Record> ThroughGrid(int tab, int grid, std::array<Record, N> CZorvexDoc::*table) {
    // The runner captures tab, grid and the member pointer by copy, so every call builds its own
    // document; the record passed in is the input and is overwritten with whatever the editor left
    // in the row.
    return [=](Record& record, ScriptedDialogs::Script script) {
        // Zero-based, so the record sits in the third element of the table and the double click
        // hits the third grid row; both must use the same index or the wrong row is read back.
        constexpr int kRow = 2;
        RegisterHeadlessGrid();
        CZorvexDoc doc;
        // Done before the record is placed, so for the decoder table itself the record's own
        // number overrides row 2 while every other decoder keeps "1".
        for (CSignalDecodeData& decoder : doc.m_aSignalDecodes) decoder.m_strNumber = "1";
        (doc.*table)[kRow] = record;
        ScriptedDialogs dialogs;
        // The first script is the sheet: it switches to the page, double clicks the row (which
        // runs the row editor under the second script) and only then cancels the sheet.
        dialogs.Expect([=](DialogDriver& d) {
            ASSERT_TRUE(d.SelectTab(tab));
            HeadlessGridOf(d, grid).UserDoubleClickRow(kRow);
            // Cancelling the sheet does not undo the row editor's OK, which writes into the
            // document; the read at the end relies on that.
            d.Cancel();
        });
        dialogs.Expect(std::move(script));
        RunSelcallDataSheet(doc);
        // A script still pending means the double click opened no editor, so the row script never
        // ran and the record would come back unchanged.
        EXPECT_EQ(dialogs.Pending(), 0u) << "the row editor did not open";
        // Copies the row back into the caller's record, so CheckPins sees the result through the
        // same reference it passed in.
        record = (doc.*table)[kRow];
    };
}

TEST(SelcallPins, DecoderRow) {
    using R = CSignalDecodeData;
    const std::vector<Pin<R>> pins = {
        Index<&R::m_nDecodeType, R>(1027),
        Text<&R::m_strNumber, R>(1089, "12", "34", "56"),
        Text<&R::m_strAlias, R>(1090, "AB", "CD", "EF"),
        Check<&R::m_nAlertType, R>(1040),
    };
    // Decoder rows are opened from tab 2; nullptr means no extra preparation of the record before
    // each run.
    CheckPins<R>(pins, nullptr, ThroughGrid(2, 1127, &CZorvexDoc::m_aSignalDecodes));
}

TEST(SelcallPins, EncoderRow) {
    using R = CSignalEncodeData;
    const std::vector<Pin<R>> pins = {
        Text<&R::m_strNumber, R>(1089, "12", "34", "56"),
        Text<&R::m_strAlias, R>(1090, "AB", "CD", "EF"),
        Check<&R::m_bContactList, R>(1040),
    };
    // Encoder rows are opened from tab 1 of the sheet.
    CheckPins<R>(pins, nullptr, ThroughGrid(1, 1126, &CZorvexDoc::m_aSignalEncodes));
}

TEST(SelcallPins, StatusCallRow) {
    using R = CSignalStatusData;
    const std::vector<Pin<R>> pins = {
        Text<&R::m_strNumber, R>(1089, "1", "2", "3"),
        Text<&R::m_strAlias, R>(1090, "AB", "CD", "EF"),
    };
    // Status call rows are opened from tab 4; their number pin uses one-digit samples.
    CheckPins<R>(pins, nullptr, ThroughGrid(4, 1146, &CZorvexDoc::m_aSignalStatuses));
}

TEST(SelcallPins, SignalOptionRow) {
    using R = CSignalOptionData;
    const std::vector<Pin<R>> pins = {
        Check<&R::m_bOpenCall, R>(1040),          Check<&R::m_bAck, R>(1041),
        Check<&R::m_bWhoseCalling, R>(1042),      Check<&R::m_bCallerIdAni, R>(1046),
        Check<&R::m_bAutoCall, R>(1047),          Check<&R::m_bCallerIdAfterTx, R>(1048),
        Check<&R::m_bLeadToneGap, R>(1049),       Check<&R::m_bLcdLampWhenCalled, R>(1050),
        Check<&R::m_bPttAniPre, R>(1051),         Check<&R::m_bPttAniPost, R>(1052),
        Check<&R::m_bDecodeWithSubtone, R>(1148), Check<&R::m_bPttWithoutAckDecode, R>(1150),
        Index<&R::m_nLeadInDelay, R>(1028),       Index<&R::m_nLeadOutDelay, R>(1026),
        Index<&R::m_nLeadDelay, R>(1027),         Index<&R::m_nGroupTone, R>(1039),
        Index<&R::m_nRepeatTone, R>(1043),        Index<&R::m_nResetCode, R>(1033),
        Index<&R::m_nAutoResetTime, R>(1032),     Index<&R::m_nRepeaterAccessCode, R>(1044),
        Index<&R::m_nAckCallCode, R>(1034),       Index<&R::m_nTranspondDelay, R>(1031),
        Index<&R::m_nToneLength, R>(1037),        Index<&R::m_nFirstToneLength, R>(1045),
        Index<&R::m_nStandard, R>(1038),          Index<&R::m_nCallAlerts, R>(1029),
        Index<&R::m_nLeadToneNumber, R>(1030),
    };
    // The two periods have no control and pass through whatever is changed.
    auto periods = [](R& row) {
        // The hook gives two members that no pin names fixed values, so the wrapped runner below
        // can tell whether the editor carried them through unchanged.
        row.m_nGenerationPeriod = 33;
        row.m_nPausePeriod = 44;
    };
    const Runner<R> run = ThroughGrid(3, 1128, &CZorvexDoc::m_aSignalOptions);
    // Every run CheckPins makes goes through the grid runner and then also checks the two periods,
    // so each pin's edit is checked for leaving them alone.
    CheckPins<R>(pins, periods, [&](R& row, ScriptedDialogs::Script script) {
        run(row, std::move(script));
        EXPECT_EQ(row.m_nGenerationPeriod, 33);
        EXPECT_EQ(row.m_nPausePeriod, 44);
    });
}

TEST(SelcallPins, SelcallTableRow) {
    using R = CFiveToneData;
    const std::vector<Pin<R>> pins = {
        Index<&R::m_nCall1, R>(1129),        Index<&R::m_nCall1Type, R>(1130),   Index<&R::m_nCall2, R>(1131),
        Index<&R::m_nCall2Type, R>(1132),    Index<&R::m_nCall3, R>(1133),       Index<&R::m_nCall3Type, R>(1134),
        Index<&R::m_nCall4, R>(1135),        Index<&R::m_nCall4Type, R>(1136),   Index<&R::m_nPttAni, R>(1137),
        Index<&R::m_nPttAniType, R>(1138),   Index<&R::m_nOptionTable, R>(1139), Check<&R::m_bDecode1, R>(1040),
        Check<&R::m_bDecode2, R>(1041),      Check<&R::m_bDecode3, R>(1042),     Check<&R::m_bDecode4, R>(1043),
        Check<&R::m_bDecode5, R>(1044),      Check<&R::m_bDecode6, R>(1045),     Check<&R::m_bDecode7, R>(1046),
        Check<&R::m_bDecode8, R>(1047),      Check<&R::m_bDecode9, R>(1048),     Check<&R::m_bDecode10, R>(1049),
        Check<&R::m_bDecode11, R>(1050),     Check<&R::m_bDecode12, R>(1051),    Check<&R::m_bDecode13, R>(1052),
        Check<&R::m_bDecode14, R>(1053),     Check<&R::m_bDecode15, R>(1054),    Check<&R::m_bDecode16, R>(1055),
        Check<&R::m_bRxStatusCall, R>(1110),
    };
    // Tab 0 holds the selcall table; its decode checks 1040 to 1055 are usable here only because
    // ThroughGrid gave every decoder a number.
    CheckPins<R>(pins, nullptr, ThroughGrid(0, 1125, &CZorvexDoc::m_aFiveTones));
}

}  // namespace
