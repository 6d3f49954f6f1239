// Every binding of the five-tone option dialog, its two pages and the
// two-tone row editor, pinned from their control lists.
#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "editors/FiveToneEditors.h"
#include "grid/HeadlessGrid.h"
#include "support/HeadlessGridOf.h"

namespace zorvex::fivetonepins {
namespace {

using namespace zorvex::pins;
using D = CZorvexDoc;

// Runs a page that holds its values alone in a sheet of its own; the page
// is its own source.
template <class Page>
void RunPage(Page& page, ScriptedDialogs::Script script) {
    // The script is queued before DoModal so it drives the sheet as that opens. The sheet holds
    // this one page only, so the page's own members are both what it shows and where OK leaves the
    // result.
    ScriptedDialogs dialogs;
    CPropertySheet sheet("Five tone");
    sheet.AddPage(&page);
    dialogs.Expect(std::move(script));
    sheet.DoModal();
}

// Each pin ties a member to a control id, with three texts that CheckPins uses for that binding.
TEST(FiveTonePins, FiveToneOption) {
    const std::vector<Pin<D>> pins = {
        Text<&D::m_strRingToneType, D>(1076, "1", "2", "4"),
        Text<&D::m_strGroupTone, D>(1077, "0", "A", "E"),
    };
    // Each run gets its own ScriptedDialogs and opens the five-tone option dialog on the document
    // CheckPins hands in.
    CheckPins<D>(pins, nullptr, [](CZorvexDoc& doc, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        dialogs.Expect(std::move(script));
        RunFiveToneOption(doc);
    });
}

TEST(FiveTonePins, CodeSetting) {
    using P = CFiveCodePage;
    const std::vector<Pin<P>> pins = {
        Text<&P::m_strRxIdNumber, P>(1054, "10", "11", "12"),
        Text<&P::m_strTxIdNumber, P>(1055, "20", "21", "22"),
        Text<&P::m_strRxResetCode, P>(1056, "30", "31", "32"),
        Text<&P::m_strAckToResetCode, P>(1057, "40", "41", "42"),
        Text<&P::m_strAckToCallCode, P>(1058, "50", "51", "52"),
        Text<&P::m_strAutomaticIdCode, P>(1059, "60", "61", "62"),
        Text<&P::m_strRepeaterAccessCode, P>(1060, "70", "71", "72"),
    };
    CheckPins<P>(pins, nullptr, &RunPage<P>);
}

// Eight Text pins for the lists, plus five Mirror pins whose checks stand for "Off" and "On".
TEST(FiveTonePins, OptionSetting) {
    using P = CFiveOptionPage;
    const std::vector<Pin<P>> pins = {
        Text<&P::m_strAutoIdentFormat, P>(1063, "Off", "Pre", "Post"),
        Text<&P::m_strStandard, P>(1064, "CCIR", "EEA", "USER"),
        Text<&P::m_strToneLength, P>(1065, "20", "33", "100"),
        Text<&P::m_strLeadInDelay, P>(1066, "50", "100", "150"),
        Text<&P::m_strLeadOutDelay, P>(1067, "50", "200", "250"),
        Text<&P::m_strTranspondDelay, P>(1068, "50", "300", "350"),
        Text<&P::m_strAutoResetTime, P>(1069, "Off", "1", "250"),
        Text<&P::m_strLeadToneNumber, P>(1070, "Off", "0", "E"),
        Mirror<&P::m_strIdentRepeat, P>(1060, "Off", "On"),
        Mirror<&P::m_strAutocall, P>(1072, "Off", "On"),
        Mirror<&P::m_strAutocallRepeat, P>(1073, "Off", "On"),
        Mirror<&P::m_strAutoIdentAfterTx, P>(1074, "Off", "On"),
        Mirror<&P::m_strPostLeadToneGap, P>(1075, "Off", "On"),
    };
    CheckPins<P>(pins, nullptr, &RunPage<P>);
}

TEST(FiveTonePins, TwoToneRow) {
    // Needed because each run opens the two-tone table, which is reached through HeadlessGridOf.
    RegisterHeadlessGrid();
    using T = CTowToneData;
    const std::vector<Pin<T>> pins = {
        Text<&T::m_strTone1, T>(1050, "1000", "1100", "1200"),
        Text<&T::m_strTone2, T>(1051, "2000", "2100", "2200"),
        Mirror<&T::m_strSubTone, T>(1052, "No", "Yes"),
    };
    // The row opens from the two-tone table.
    CheckPins<T>(pins, nullptr, [](CTowToneData& row, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        CZorvexDoc doc;
        // The row under test goes into record 5 of a fresh document. The table is unsorted, so
        // double clicking display row 5 opens that record.
        doc.m_aTwoTones[5] = row;
        dialogs.Expect([](DialogDriver& d) {
            HeadlessGridOf(d, kTwoToneGridId).UserDoubleClickRow(5);
            d.Ok();
        });
        dialogs.Expect(std::move(script));
        CTowToneDialog(doc).DoModal();
        // The edited record is copied back so CheckPins sees what the row editor stored.
        row = doc.m_aTwoTones[5];
    });
}

}  // namespace
}  // namespace zorvex::fivetonepins
