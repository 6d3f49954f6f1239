// Every binding of the tuner editors, pinned from their control lists: the
// access code dialog, the "Tune" page and the tune row dialog.
#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "editors/TunerEditors.h"
#include "grid/HeadlessGrid.h"
#include "resources/TuneTemplates.h"
#include "support/HeadlessGridOf.h"

namespace zorvex::tunerpins {
namespace {

using namespace zorvex::pins;
using D = CZorvexDoc;
using R = CTuneChData;

// The access code dialog holds its text alone: the pins read it through a
// source of its own.
struct PassCode {
    // Stands in for the document as the pin source: the dialog's edit 1089 reads from it and
    // writes back to it.
    std::string code;
};

TEST(TunerPins, AccessCode) {
    // One text pin on edit 1089, with three sample values for CheckPins to write and read back.
    const std::vector<Pin<PassCode>> pins = {Text<&PassCode::code, PassCode>(1089, "1111", "2222", "3333")};
    CheckPins<PassCode>(pins, nullptr, [](PassCode& source, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        CTunepass dialog;
        dialog.m_strAccessCode = source.code;
        dialogs.Expect(std::move(script));
        // The code is copied back only when the dialog returns IDOK, so a cancelled run leaves the
        // source unchanged.
        if (dialog.DoModal() == IDOK) source.code = dialog.m_strAccessCode;
    });
}

TEST(TunerPins, TunePage) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nTuneToneModWide, D>(1026),   Index<&D::m_nTuneToneModNarrow, D>(1031),
        Index<&D::m_nTuneAudioModWide, D>(1029),  Index<&D::m_nTuneAudioModNarrow, D>(1032),
        Index<&D::m_nTuneRxAudioWide, D>(1030),   Index<&D::m_nTuneRxAudioNarrow, D>(1033),
        Index<&D::m_nTuneBatOff, D>(1034),        Index<&D::m_nTuneVoxRef, D>(1035),
        Index<&D::m_nTuneSqRefWide, D>(1036),     Index<&D::m_nTuneSqRefNarrow, D>(1043),
        Index<&D::m_nTuneHighPower, D>(1038),     Index<&D::m_nTuneLowPower, D>(1041),
        Index<&D::m_nTuneBpfRef, D>(1040),        Index<&D::m_nTuneRssiRefWide, D>(1039),
        Index<&D::m_nTuneRssiRefNarrow, D>(1044), Index<&D::m_nTuneDefInGain, D>(1042),
        Index<&D::m_nTuneSqHys, D>(1037),         Index<&D::m_nTuneRssiHys, D>(1047),
        Index<&D::m_nTuneSqToRssi, D>(1045),      Index<&D::m_nTuneRssiClose, D>(1046),
        Check<&D::m_bCompand, D>(1110),           Check<&D::m_bTuneBit7, D>(1111),
        Check<&D::m_bTuneBit6, D>(1112),          Check<&D::m_bTuneBit5, D>(1113),
        Check<&D::m_bTuneBit4, D>(1114),          Check<&D::m_bTuneBit3, D>(1115),
        Check<&D::m_bTuneBit2, D>(1116),          Check<&D::m_bTuneBit1, D>(1117),
        Check<&D::m_bTuneBit0, D>(1118),
    };
    // Each run gets its own ScriptedDialogs, and the lambda sets the unlock itself, because
    // RunTunerEdit opens nothing while the tuner is locked.
    CheckPins<D>(pins, nullptr, [](CZorvexDoc& doc, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        doc.m_bTunerUnlocked = 1;
        dialogs.Expect(std::move(script));
        RunTunerEdit(doc);
    });
}

TEST(TunerPins, TuneRow) {
    // The row dialog is only reachable through the tune grid, so the headless grid must be
    // registered before any pin runs.
    RegisterHeadlessGrid();
    const std::vector<Pin<R>> pins = {
        Index<&R::m_nToneMod, R>(1026),    Index<&R::m_nAudioMod, R>(1028),   Index<&R::m_nAuxLevel, R>(1029),
        Index<&R::m_nLowPower, R>(1030),   Index<&R::m_nMidPower, R>(1037),   Index<&R::m_nHighPower, R>(1038),
        Index<&R::m_nRxBpf, R>(1027),      Index<&R::m_nCtc1, R>(1031),       Index<&R::m_nCtc2, R>(1032),
        Index<&R::m_nCtc3, R>(1033),       Index<&R::m_nCtc4, R>(1034),       Index<&R::m_nCtc5, R>(1035),
        Index<&R::m_nDcs, R>(1036),        Check<&R::m_bRxPllPort, R>(1040),  Check<&R::m_bTxPllPort, R>(1041),
        Check<&R::m_bRxBandPort, R>(1042), Check<&R::m_bTxBandPort, R>(1043), Check<&R::m_bTxDaPort, R>(1044),
    };
    // The row opens from the tune grid of the "Tune" sheet.
    CheckPins<R>(pins, nullptr, [](CTuneChData& row, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        CZorvexDoc doc;
        doc.m_bTunerUnlocked = 1;
        doc.m_aTuneChannels[3] = row;
        dialogs.Expect([](DialogDriver& d) {
            ASSERT_TRUE(d.SelectTab(1));
            HeadlessGridOf(d, kTuneGridId).UserDoubleClickRow(3);
            d.Cancel();
        });
        dialogs.Expect(std::move(script));
        RunTunerEdit(doc);
        row = doc.m_aTuneChannels[3];
    });
}

}  // namespace
}  // namespace zorvex::tunerpins
