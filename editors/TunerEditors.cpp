/*
 * Builds the tuner editors on tables of field bindings, each tying a page or dialog member to a
 * document or row member and a control id, either as a list whose index is stored or as a check
 * flag. RunTunerPass compares the typed code with the profile's and sets the document's unlock
 * flag. RunTunerEdit, only while unlocked, copies the global levels into the option page, shows
 * the sheet with the tune grid and commits them on OK. A double click in the grid edits one
 * channel in CTuneChDialog, whose level texts add each row index to a global level.
 */
#include "editors/TunerEditors.h"

#include <span>
#include <vector>

#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "editors/SelcallColumns.h"
#include "grid/ColumnTable.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "platform/Profile.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

// Entry text of an attenuation and its index: db 2.4 with i 10 reads "-2.4dB:10".
std::string DbEntry(double db, int i) { return FormatText("-%2.1fdB:%d", db, i); }
// The level goes through TuneMilliVolts first: level 51 gives 51 * 5000 / 255 = 1000, so
// "1000mV:i".
std::string MilliVoltEntry(long long level, int i) { return FormatText("%dmV:%d", TuneMilliVolts(level), i); }
std::string NumberEntry(int i) { return FormatText("%d", i); }

// A list of `Count` level entries, entry i reading Text(i).
template <int Count, std::string (*Text)(int)>
zorvex::ListEntries Levels() {
    // Hands GeneratedEntries the first and last index, 0 and Count - 1; each (Count, Text) pair
    // becomes its own function, whose address the tables take.
    return zorvex::GeneratedEntries(0, Count - 1, Text);
}

using P = CTuneOptionPage;
using V = OptionValues;
using PageFields = zorvex::Bindings<CTuneOptionPage, OptionValues>;

// Index 0 is the largest attenuation: i = 0 gives 15 * 0.4 + 6.4 = 12.4, "-12.4dB:0"; i = 15 gives
// "-6.4dB:15".
std::string PageToneMod(int i) { return DbEntry((15 - i) * 0.4 + 6.4, i); }
// Half the tone step: i = 0 gives 3.0 + 3.2 = 6.2 dB, i = 15 gives 3.2 dB.
std::string PageAudioMod(int i) { return DbEntry((15 - i) * 0.2 + 3.2, i); }
// Twice the millivolts, then the millivolts: i = 51 gives a = 1000 and "2000,1000mV:51".
std::string BatOff(int i) {
    const int a = TuneMilliVolts(i);
    return FormatText("%d,%dmV:%d", 2 * a, a, i);
}
// The level is the index plus 19: i = 32 is level 51, "1000mV:32"; likewise SqRef adds 45 and
// RssiRef 20.
std::string VoxRef(int i) { return MilliVoltEntry(i + 19, i); }
std::string SqRef(int i) { return MilliVoltEntry(i + 45, i); }
std::string RssiRef(int i) { return MilliVoltEntry(i + 20, i); }
// Its own scale, not TuneMilliVolts: 5000 * i / 16 in integers, so i = 3 gives 15000 / 16 = 937,
// the half dropped.
std::string Power(int i) { return FormatText("%dmV:%d", 5000 * i / 16, i); }
std::string Level(int i) { return MilliVoltEntry(i, i); }

// Each list's index is the value stored; the checks keep a stored flag
// other than 1 that reads back as set.
// clang-format off
const PageFields::Entry kPageFields[] = {
    PageFields::Index<&P::m_nTuneToneModWide, &V::m_nTuneToneModWide>(kIdTuneToneModWide, &Levels<16, &PageToneMod>),
    PageFields::Index<&P::m_nTuneToneModNarrow, &V::m_nTuneToneModNarrow>(kIdTuneToneModNarrow, &Levels<16, &PageToneMod>),
    PageFields::Index<&P::m_nTuneAudioModWide, &V::m_nTuneAudioModWide>(kIdTuneAudioModWide, &Levels<16, &PageAudioMod>),
    PageFields::Index<&P::m_nTuneAudioModNarrow, &V::m_nTuneAudioModNarrow>(kIdTuneAudioModNarrow, &Levels<16, &PageAudioMod>),
    PageFields::Index<&P::m_nTuneRxAudioWide, &V::m_nTuneRxAudioWide>(kIdTuneRxAudioWide, &Levels<16, &NumberEntry>),
    PageFields::Index<&P::m_nTuneRxAudioNarrow, &V::m_nTuneRxAudioNarrow>(kIdTuneRxAudioNarrow, &Levels<16, &NumberEntry>),
    PageFields::Index<&P::m_nTuneBatOff, &V::m_nTuneBatOff>(kIdTuneBatOff, &Levels<232, &BatOff>),
    PageFields::Index<&P::m_nTuneVoxRef, &V::m_nTuneVoxRef>(kIdTuneVoxRef, &Levels<200, &VoxRef>),
    PageFields::Index<&P::m_nTuneSqRefWide, &V::m_nTuneSqRefWide>(kIdTuneSqRefWide, &Levels<256, &SqRef>),
    PageFields::Index<&P::m_nTuneSqRefNarrow, &V::m_nTuneSqRefNarrow>(kIdTuneSqRefNarrow, &Levels<256, &SqRef>),
    PageFields::Index<&P::m_nTuneHighPower, &V::m_nTuneHighPower>(kIdTuneHighPower, &Levels<16, &Power>),
    PageFields::Index<&P::m_nTuneLowPower, &V::m_nTuneLowPower>(kIdTuneLowPower, &Levels<16, &Power>),
    PageFields::Index<&P::m_nTuneBpfRef, &V::m_nTuneBpfRef>(kIdTuneBpfRef, &Levels<256, &Level>),
    PageFields::Index<&P::m_nTuneRssiRefWide, &V::m_nTuneRssiRefWide>(kIdTuneRssiRefWide, &Levels<256, &RssiRef>),
    PageFields::Index<&P::m_nTuneRssiRefNarrow, &V::m_nTuneRssiRefNarrow>(kIdTuneRssiRefNarrow, &Levels<256, &RssiRef>),
    // The gain is a byte: every value can be shown and survives OK.
    PageFields::Index<&P::m_nTuneDefInGain, &V::m_nTuneDefInGain>(kIdTuneDefInGain, &Levels<256, &NumberEntry>),
    PageFields::Index<&P::m_nTuneSqHys, &V::m_nTuneSqHys>(kIdTuneSqHys, &Levels<16, &Level>),
    PageFields::Index<&P::m_nTuneRssiHys, &V::m_nTuneRssiHys>(kIdTuneRssiHys, &Levels<16, &Level>),
    PageFields::Index<&P::m_nTuneSqToRssi, &V::m_nTuneSqToRssi>(kIdTuneSqToRssi, &Levels<256, &Level>),
    PageFields::Index<&P::m_nTuneRssiClose, &V::m_nTuneRssiClose>(kIdTuneRssiClose, &Levels<256, &Level>),
    PageFields::Flag<&P::m_bCompand, &V::m_bCompand>(kIdTuneCompand),
    PageFields::Flag<&P::m_bTuneBit7, &V::m_bTuneBit7>(kIdTuneBit7),
    PageFields::Flag<&P::m_bTuneBit6, &V::m_bTuneBit6>(kIdTuneBit6),
    PageFields::Flag<&P::m_bTuneBit5, &V::m_bTuneBit5>(kIdTuneBit5),
    PageFields::Flag<&P::m_bTuneBit4, &V::m_bTuneBit4>(kIdTuneBit4),
    PageFields::Flag<&P::m_bTuneBit3, &V::m_bTuneBit3>(kIdTuneBit3),
    PageFields::Flag<&P::m_bTuneBit2, &V::m_bTuneBit2>(kIdTuneBit2),
    PageFields::Flag<&P::m_bTuneBit1, &V::m_bTuneBit1>(kIdTuneBit1),
    PageFields::Flag<&P::m_bTuneBit0, &V::m_bTuneBit0>(kIdTuneBit0),
};
// clang-format on

using D = CTuneChDialog;
using R = CTuneChData;
using RowFields = zorvex::Bindings<CTuneChDialog, CTuneChData>;

// The row's modulation and tone levels are 5 bits: 0 to 31.
std::string RowToneMod(int i) { return DbEntry((31 - i) * 0.4, i); }
// Half the step again, over 32 entries: i = 0 gives 31 * 0.2 = 6.2, "-6.2dB:0"; i = 31 gives
// "-0.0dB:31".
std::string RowAudioMod(int i) { return DbEntry((31 - i) * 0.2, i); }

// List lengths that cover a field's whole range, so every stored value has an entry: 32 for the
// 5-bit fields, 256 for byte fields.
constexpr int kFiveBits = 32;
constexpr int kByte = 256;
// clang-format off
const RowFields::Entry kRowFields[] = {
    RowFields::Index<&D::m_nToneMod, &R::m_nToneMod>(kIdRowToneMod, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Index<&D::m_nAudioMod, &R::m_nAudioMod>(kIdRowAudioMod, &Levels<kFiveBits, &RowAudioMod>),
    RowFields::Index<&D::m_nAuxLevel, &R::m_nAuxLevel>(kIdRowAuxLevel, &Levels<kByte, &Level>),
    RowFields::Index<&D::m_nLowPower, &R::m_nLowPower>(kIdRowLowPower, &Levels<kByte, &Level>),
    RowFields::Index<&D::m_nMidPower, &R::m_nMidPower>(kIdRowMidPower, &Levels<kByte, &Level>),
    RowFields::Index<&D::m_nHighPower, &R::m_nHighPower>(kIdRowHighPower, &Levels<kByte, &Level>),
    RowFields::Index<&D::m_nRxBpf, &R::m_nRxBpf>(kIdRowRxBpf, &Levels<kByte, &Level>),
    RowFields::Index<&D::m_nCtc1, &R::m_nCtc1>(kIdRowCtc1, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Index<&D::m_nCtc2, &R::m_nCtc2>(kIdRowCtc2, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Index<&D::m_nCtc3, &R::m_nCtc3>(kIdRowCtc3, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Index<&D::m_nCtc4, &R::m_nCtc4>(kIdRowCtc4, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Index<&D::m_nCtc5, &R::m_nCtc5>(kIdRowCtc5, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Index<&D::m_nDcs, &R::m_nDcs>(kIdRowDcs, &Levels<kFiveBits, &RowToneMod>),
    RowFields::Flag<&D::m_bRxPllPort, &R::m_bRxPllPort>(kIdRowRxPllPort),
    RowFields::Flag<&D::m_bTxPllPort, &R::m_bTxPllPort>(kIdRowTxPllPort),
    RowFields::Flag<&D::m_bRxBandPort, &R::m_bRxBandPort>(kIdRowRxBandPort),
    RowFields::Flag<&D::m_bTxBandPort, &R::m_bTxBandPort>(kIdRowTxBandPort),
    RowFields::Flag<&D::m_bTxDaPort, &R::m_bTxDaPort>(kIdRowTxDaPort),
};
// clang-format on

using PassFields = zorvex::Bindings<CTunepass, zorvex::NoSource>;
// Only the access-code text is bound, and with no source record it moves just between the edit
// control and the member, through Exchange.
const PassFields::Entry kPassFields[] = {PassFields::PageText<&CTunepass::m_strAccessCode>(kTunePassEditId)};

// ---- the tune grid's columns ----

using TuneRow = zorvex::TableRow<CTuneChData>;
// Every column drops the sort mark; CH. also keeps a fixed width and shows row + 1.
constexpr uint32_t kNoMark = GFXCOL_NOSORTMARK;

std::string Number(int value) { return FormatText("%d", value); }

// clang-format off
#define ZORVEX_TUNE_COLUMN(id, header, width, member) \
    {id, header, width, LVCFMT_CENTER, kNoMark, [](const TuneRow& r) { return Number(r.record.member); }}
// clang-format on
constexpr zorvex::ColumnDef<TuneRow> kTuneColumns[] = {
    {0, "CH.", 39, LVCFMT_CENTER, GFXCOL_FIXEDWIDTH | kNoMark, [](const TuneRow& r) { return Number(r.row + 1); }},
    {1, "START", 60, LVCFMT_CENTER, kNoMark,
     [](const TuneRow& r) { return FormatText("%d <=", r.record.m_nBandStart); }},
    {2, "END", 60, LVCFMT_CENTER, kNoMark, [](const TuneRow& r) { return FormatText("< %d", r.record.m_nBandEnd); }},
    ZORVEX_TUNE_COLUMN(3, "T-Mod", 60, m_nToneMod),
    ZORVEX_TUNE_COLUMN(4, "A-Mod", 60, m_nAudioMod),
    ZORVEX_TUNE_COLUMN(5, "BPF", 50, m_nRxBpf),
    ZORVEX_TUNE_COLUMN(6, "H-P", 50, m_nHighPower),
    ZORVEX_TUNE_COLUMN(7, "M-P", 50, m_nMidPower),
    ZORVEX_TUNE_COLUMN(8, "L-P", 50, m_nLowPower),
    {9, "T-PORT", 60, LVCFMT_CENTER, kNoMark,
     [](const TuneRow& r) { return std::string(r.record.m_bRxPllPort ? "On" : "Off"); }},
    ZORVEX_TUNE_COLUMN(10, "CTC1", 60, m_nCtc1),
    ZORVEX_TUNE_COLUMN(11, "CTC2", 60, m_nCtc2),
    ZORVEX_TUNE_COLUMN(12, "CTC3", 60, m_nCtc3),
    ZORVEX_TUNE_COLUMN(13, "CTC4", 60, m_nCtc4),
    ZORVEX_TUNE_COLUMN(14, "CTC5", 60, m_nCtc5),
    ZORVEX_TUNE_COLUMN(15, "DCS", 60, m_nDcs),
};
#undef ZORVEX_TUNE_COLUMN
// "DCS" is defined but not shown.
constexpr size_t kShownTuneColumns = 15;

}  // namespace

// ---- Tune pass ----

void CTunepass::DoDataExchange(CDataExchange* pDX) { PassFields::Exchange(kPassFields, pDX, *this); }

// ---- Tune page ----

bool CTuneOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    PageFields::Open(kPageFields, *this);
    return true;
}

void CTuneOptionPage::DoDataExchange(CDataExchange* pDX) { PageFields::Exchange(kPageFields, pDX, *this); }

// ---- tune grid and its page ----

int CRdxTuneCtrl::RecordCount() const { return CZorvexDoc::kTuneChannelCount; }

// The row is copied into the dialog only, and back only after OK, so Cancel leaves the document
// row unchanged; record must lie in 0 to kTuneChannelCount - 1.
zorvex::EditorEnd CRdxTuneCtrl::EditRecord(int record) {
    CTuneChData& row = m_pDoc->m_aTuneChannels[static_cast<size_t>(record)];
    CTuneChDialog dialog(*m_pDoc);
    // The caption numbers channels from 1: record 0 with band 400 to 470 reads "Channel Tune 1:
    // 400MHz~470MHz ".
    dialog.m_strCaption = FormatText("Channel Tune %d: %dMHz~%dMHz ", record + 1, row.m_nBandStart, row.m_nBandEnd);
    RowFields::CopyIn(kRowFields, dialog, row);
    if (dialog.DoModal() != IDOK) return zorvex::EditorEnd::Cancelled;
    RowFields::CopyBack(kRowFields, dialog, row);
    return zorvex::EditorEnd::Ok;
}

// Delete leaves the tune rows alone (DeleteResets).
void CRdxTuneCtrl::ResetRecord(int /*record*/) {}

// Only the first kShownTuneColumns definitions become grid columns; there is one grid row per tune
// channel, and the style is the Layout default plus GFXLS_SORT.
CTuneChPage::CTuneChPage(CZorvexDoc& doc)
    : zorvex::TableGridPage(
          zorvex::kTuneChPage, doc, std::make_unique<CRdxTuneCtrl>(),
          {zorvex::kTuneGridId, "TUNE CH",
           zorvex::ColumnSpecs<TuneRow>(std::span(kTuneColumns).first(kShownTuneColumns)),
           CZorvexDoc::kTuneChannelCount, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_SORT}) {}

// Passes the whole kTuneColumns table and the document's channel array as it is at each call, so
// the texts include edits made through the row dialog.
std::string CTuneChPage::GetCellText(int row, int columnId, intptr_t data) const {
    return zorvex::TableCellText<CTuneChData>(kTuneColumns, m_pDoc->m_aTuneChannels, row, data, columnId);
}

// ---- Channel tune ----

CTuneChDialog::CTuneChDialog(const CZorvexDoc& doc) : CDialog(zorvex::kTuneChDialog), m_doc(doc) {
    // Only list fields get a selection-change handler, so picking a new level refreshes the level
    // texts; check flags have no text to update.
    for (const RowFields::Entry& field : kRowFields) {
        if (field.kind == zorvex::FieldKind::Index) BindSelChange(field.id, &CTuneChDialog::UpdateLevelTexts);
    }
}

bool CTuneChDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    RowFields::Open(kRowFields, *this);
    // Last, after Open has set the controls, because UpdateLevelTexts reads them back before
    // writing any text.
    UpdateLevelTexts();
    return true;
}

void CTuneChDialog::DoDataExchange(CDataExchange* pDX) { RowFields::Exchange(kRowFields, pDX, *this); }

void CTuneChDialog::UpdateLevelTexts() {
    // Pulls the current control states into the members, so the texts follow the selection being
    // made rather than the values copied in.
    UpdateData(true);
    const CZorvexDoc& d = m_doc;
    // A list with nothing selected gives no level.
    auto sum = [](int32_t global, int index) { return static_cast<long long>(global) + index; };
    // Global 10 with index 5 and step 0.4: sum 15, (31 - 15) * 0.4 = 6.4, shown as "-6.4dB:15".
    auto modulation = [&](int id, int32_t global, int index, double step) {
        SetDlgItemText(id, index < 0 ? std::string()
                                     : DbEntry((31 - sum(global, index)) * step, static_cast<int>(sum(global, index))));
    };
    auto milliVolts = [&](int id, int32_t global, int index) {
        SetDlgItemText(id, index < 0 ? std::string() : FormatText("%d", TuneMilliVolts(sum(global, index))));
    };
    modulation(zorvex::kIdRowToneModNarrowText, d.m_nTuneToneModNarrow, m_nToneMod, 0.4);
    modulation(zorvex::kIdRowToneModWideText, d.m_nTuneToneModWide, m_nToneMod, 0.4);
    modulation(zorvex::kIdRowAudioModNarrowText, d.m_nTuneAudioModNarrow, m_nAudioMod, 0.2);
    modulation(zorvex::kIdRowAudioModWideText, d.m_nTuneAudioModWide, m_nAudioMod, 0.2);
    // The aux and the three power texts all add m_nTuneHighPower; only the receive BPF text adds
    // m_nTuneBpfRef.
    milliVolts(zorvex::kIdRowAuxLevelText, d.m_nTuneHighPower, m_nAuxLevel);
    milliVolts(zorvex::kIdRowLowPowerText, d.m_nTuneHighPower, m_nLowPower);
    milliVolts(zorvex::kIdRowMidPowerText, d.m_nTuneHighPower, m_nMidPower);
    milliVolts(zorvex::kIdRowHighPowerText, d.m_nTuneHighPower, m_nHighPower);
    milliVolts(zorvex::kIdRowRxBpfText, d.m_nTuneBpfRef, m_nRxBpf);
    // CTC1 to CTC5 show the level in dB; DCS adds the sum as the others.
    const int tones[] = {m_nCtc1, m_nCtc2, m_nCtc3, m_nCtc4, m_nCtc5, m_nDcs};
    // Each of the six tones fills a narrow and a wide text from the narrow and wide
    // tone-modulation globals: global 10 with index 5 gives s = 15 and "-6.4dB" for a CTC,
    // "-6.4dB:15" for DCS.
    for (int k = 0; k < 6; ++k) {
        const char* format = k < 5 ? "%2.1fdB" : "%2.1fdB:%d";
        auto text = [&](int32_t global) {
            if (tones[k] < 0) return std::string();
            const long long s = sum(global, tones[k]);
            return FormatText(format, -(31 - s) * 0.4, static_cast<int>(s));
        };
        SetDlgItemText(zorvex::TuneCtcNarrowTextId(k), text(d.m_nTuneToneModNarrow));
        SetDlgItemText(zorvex::TuneCtcWideTextId(k), text(d.m_nTuneToneModWide));
    }
}

namespace zorvex {

// Integer math in long long: 255 gives 5000, 1 gives 19 (5000 / 255 = 19.6), and negative levels
// give negative millivolts.
int TuneMilliVolts(long long level) { return static_cast<int>(level * 5000 / 255); }

// Both read the same tables the dialogs use, so they give the text the list shows for that id and
// index.
std::string TuneOptionEntry(int id, int index) { return PageFields::EntryText(kPageFields, id, index); }
std::string TuneRowEntry(int id, int index) { return RowFields::EntryText(kRowFields, id, index); }

std::string TunerAccessCode(const Profile* profile) {
    if (!profile) return kDefaultTunerCode;
    return profile->GetString(kTunerCodeSection, kTunerCodeKey, kDefaultTunerCode);
}

void RunTunerPass(CZorvexDoc& doc, const Profile* profile) {
    CTunepass dialog;
    dialog.m_strAccessCode = "************";
    // Cancel returns before the profile is read and leaves the unlock flag as it was.
    if (dialog.DoModal() != IDOK) return;
    const std::string code = TunerAccessCode(profile);
    // An empty code in the profile never unlocks.
    doc.m_bTunerUnlocked = !code.empty() && dialog.m_strAccessCode == code ? 1 : 0;
}

void RunTunerEdit(CZorvexDoc& doc) {
    if (!doc.m_bTunerUnlocked) return;
    CTunePropertySheet sheet;
    CTuneOptionPage option;
    CTuneChPage channels(doc);
    sheet.AddPage(&option);
    sheet.AddPage(&channels);
    // Only the global levels are copied in; the grid reads the channels from the document
    // directly, and a row dialog's OK writes its row at once, so those edits stay even if the
    // sheet is then cancelled.
    PageFields::CopyIn(kPageFields, option, doc);
    if (sheet.DoModal() != IDOK) return;
    // CopyBack runs only after OK, wrapped by CommitEdit; Cancel leaves the global levels in the
    // document untouched.
    CommitEdit(doc, [&] { PageFields::CopyBack(kPageFields, option, doc); });
}

void RegisterTunerCommands(CommandTable& commands, CZorvexDoc& doc, const Profile* profile) {
    // The lambdas keep a reference to doc and the profile pointer, so both must outlive the
    // command table's use of them.
    commands.Add(ID_TUNER_PASS, [&doc, profile] { RunTunerPass(doc, profile); });
    commands.Add(ID_TUNER_EDIT, [&doc] { RunTunerEdit(doc); });
}

}  // namespace zorvex
