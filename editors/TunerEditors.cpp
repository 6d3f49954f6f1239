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
#include "platform/Profile.h"
#include "resources/Commands.h"

using zorvex::FormatText;
using zorvex::OptionValues;
using zorvex::TuneMilliVolts;

namespace {

std::string DbEntry(double db, int i) { return FormatText("-%2.1fdB:%d", db, i); }
std::string MilliVoltEntry(long long level, int i) { return FormatText("%dmV:%d", TuneMilliVolts(level), i); }
std::string NumberEntry(int i) { return FormatText("%d", i); }

// One list: its control, the value it shows (page or dialog member and the
// document or record member), its length and its entries.
template <class Window, class Source>
struct LevelList {
    int id;
    int Window::*shown;
    int32_t Source::*stored;
    int count;
    std::string (*entry)(int i);
};

using PageList = LevelList<CTuneOptionPage, OptionValues>;
using P = CTuneOptionPage;
using V = OptionValues;

std::string PageToneMod(int i) { return DbEntry((15 - i) * 0.4 + 6.4, i); }
std::string PageAudioMod(int i) { return DbEntry((15 - i) * 0.2 + 3.2, i); }
std::string BatOff(int i) {
    const int a = TuneMilliVolts(i);
    return FormatText("%d,%dmV:%d", 2 * a, a, i);
}
std::string VoxRef(int i) { return MilliVoltEntry(i + 19, i); }
std::string SqRef(int i) { return MilliVoltEntry(i + 45, i); }
std::string RssiRef(int i) { return MilliVoltEntry(i + 20, i); }
std::string Power(int i) { return FormatText("%dmV:%d", 5000 * i / 16, i); }
std::string Level(int i) { return MilliVoltEntry(i, i); }

constexpr PageList kPageLists[] = {
    {1026, &P::m_nTuneToneModWide, &V::m_nTuneToneModWide, 16, &PageToneMod},
    {1031, &P::m_nTuneToneModNarrow, &V::m_nTuneToneModNarrow, 16, &PageToneMod},
    {1029, &P::m_nTuneAudioModWide, &V::m_nTuneAudioModWide, 16, &PageAudioMod},
    {1032, &P::m_nTuneAudioModNarrow, &V::m_nTuneAudioModNarrow, 16, &PageAudioMod},
    {1030, &P::m_nTuneRxAudioWide, &V::m_nTuneRxAudioWide, 16, &NumberEntry},
    {1033, &P::m_nTuneRxAudioNarrow, &V::m_nTuneRxAudioNarrow, 16, &NumberEntry},
    {1034, &P::m_nTuneBatOff, &V::m_nTuneBatOff, 232, &BatOff},
    {1035, &P::m_nTuneVoxRef, &V::m_nTuneVoxRef, 200, &VoxRef},
    {1036, &P::m_nTuneSqRefWide, &V::m_nTuneSqRefWide, 256, &SqRef},
    {1043, &P::m_nTuneSqRefNarrow, &V::m_nTuneSqRefNarrow, 256, &SqRef},
    {1038, &P::m_nTuneHighPower, &V::m_nTuneHighPower, 16, &Power},
    {1041, &P::m_nTuneLowPower, &V::m_nTuneLowPower, 16, &Power},
    {1040, &P::m_nTuneBpfRef, &V::m_nTuneBpfRef, 256, &Level},
    {1039, &P::m_nTuneRssiRefWide, &V::m_nTuneRssiRefWide, 256, &RssiRef},
    {1044, &P::m_nTuneRssiRefNarrow, &V::m_nTuneRssiRefNarrow, 256, &RssiRef},
    // The gain is a byte: every value can be shown and survives OK.
    {1042, &P::m_nTuneDefInGain, &V::m_nTuneDefInGain, 256, &NumberEntry},
    {1037, &P::m_nTuneSqHys, &V::m_nTuneSqHys, 16, &Level},
    {1047, &P::m_nTuneRssiHys, &V::m_nTuneRssiHys, 16, &Level},
    {1045, &P::m_nTuneSqToRssi, &V::m_nTuneSqToRssi, 256, &Level},
    {1046, &P::m_nTuneRssiClose, &V::m_nTuneRssiClose, 256, &Level},
};

constexpr int kBitFirstId = 1111;  // "7"; "0" is 1118
constexpr BOOL OptionValues::*kTuneBits[8] = {
    &V::m_bTuneBit7, &V::m_bTuneBit6, &V::m_bTuneBit5, &V::m_bTuneBit4,
    &V::m_bTuneBit3, &V::m_bTuneBit2, &V::m_bTuneBit1, &V::m_bTuneBit0,
};

using RowList = LevelList<CTuneChDialog, CTuneChData>;
using D = CTuneChDialog;
using R = CTuneChData;

// The row's modulation and tone levels are 5 bits: 0 to 31.
std::string RowToneMod(int i) { return DbEntry((31 - i) * 0.4, i); }
std::string RowAudioMod(int i) { return DbEntry((31 - i) * 0.2, i); }

constexpr int kFiveBits = 32;
constexpr int kByte = 256;
constexpr RowList kRowLists[] = {
    {1026, &D::m_nToneMod, &R::m_nToneMod, kFiveBits, &RowToneMod},
    {1028, &D::m_nAudioMod, &R::m_nAudioMod, kFiveBits, &RowAudioMod},
    {1029, &D::m_nAuxLevel, &R::m_nAuxLevel, kByte, &Level},
    {1030, &D::m_nLowPower, &R::m_nLowPower, kByte, &Level},
    {1037, &D::m_nMidPower, &R::m_nMidPower, kByte, &Level},
    {1038, &D::m_nHighPower, &R::m_nHighPower, kByte, &Level},
    {1027, &D::m_nRxBpf, &R::m_nRxBpf, kByte, &Level},
    {1031, &D::m_nCtc1, &R::m_nCtc1, kFiveBits, &RowToneMod},
    {1032, &D::m_nCtc2, &R::m_nCtc2, kFiveBits, &RowToneMod},
    {1033, &D::m_nCtc3, &R::m_nCtc3, kFiveBits, &RowToneMod},
    {1034, &D::m_nCtc4, &R::m_nCtc4, kFiveBits, &RowToneMod},
    {1035, &D::m_nCtc5, &R::m_nCtc5, kFiveBits, &RowToneMod},
    {1036, &D::m_nDcs, &R::m_nDcs, kFiveBits, &RowToneMod},
};

struct RowCheck {
    int id;
    int D::*shown;
    int32_t R::*stored;
};
constexpr RowCheck kRowChecks[] = {
    {1040, &D::m_bRxPllPort, &R::m_bRxPllPort},   {1041, &D::m_bTxPllPort, &R::m_bTxPllPort},
    {1042, &D::m_bRxBandPort, &R::m_bRxBandPort}, {1043, &D::m_bTxBandPort, &R::m_bTxBandPort},
    {1044, &D::m_bTxDaPort, &R::m_bTxDaPort},
};

template <class Window, class Source, size_t N>
const LevelList<Window, Source>* FindList(const LevelList<Window, Source> (&lists)[N], int id) {
    for (const auto& list : lists) {
        if (list.id == id) return &list;
    }
    return nullptr;
}

template <class Window, class Source, size_t N>
std::string EntryOf(const LevelList<Window, Source> (&lists)[N], int id, int index) {
    const auto* list = FindList(lists, id);
    if (!list || index < 0 || index >= list->count) return {};
    return list->entry(index);
}

template <class Window, class Source, size_t N>
void FillLists(zorvex::DialogControls& controls, const LevelList<Window, Source> (&lists)[N]) {
    for (const auto& list : lists) {
        zorvex::FillList(controls, list.id, zorvex::GeneratedEntries(0, list.count - 1, list.entry));
    }
}

// A check read back as it went in keeps the stored value.
void StoreCheck(int32_t& stored, int check) {
    if ((stored != 0) != (check != 0)) stored = check;
}
// A list with nothing selected keeps the stored value.
void StoreIndex(int32_t& stored, int index) {
    if (index != -1) stored = index;
}

// ---- the tune grid's columns ----

using TuneRow = zorvex::TableRow<CTuneChData>;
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

void CTunepass::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, zorvex::kTunePassEditId, m_strAccessCode); }

// ---- Tune page ----

bool CTuneOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillLists(*Controls(), kPageLists);
    UpdateData(false);
    return true;
}

void CTuneOptionPage::DoDataExchange(CDataExchange* pDX) {
    for (const PageList& list : kPageLists) DDX_CBIndex(pDX, list.id, this->*list.shown);
    DDX_Check(pDX, 1110, m_bCompand);
    for (int k = 0; k < 8; ++k) DDX_Check(pDX, kBitFirstId + k, m_bTuneBit[static_cast<size_t>(k)]);
}

// ---- tune grid and its page ----

int CRdxTuneCtrl::RecordCount() const { return CZorvexDoc::kTuneChannelCount; }

bool CRdxTuneCtrl::EditRecord(int record) {
    CTuneChData& row = m_pDoc->m_aTuneChannels[static_cast<size_t>(record)];
    CTuneChDialog dialog(*m_pDoc);
    dialog.m_strCaption = FormatText("Channel Tune %d: %dMHz~%dMHz ", record + 1, row.m_nBandStart, row.m_nBandEnd);
    for (const RowList& list : kRowLists) dialog.*list.shown = row.*list.stored;
    for (const RowCheck& check : kRowChecks) dialog.*check.shown = row.*check.stored;
    if (dialog.DoModal() != IDOK) return false;
    const CTuneChData before = row;
    for (const RowList& list : kRowLists) StoreIndex(row.*list.stored, dialog.*list.shown);
    for (const RowCheck& check : kRowChecks) StoreCheck(row.*check.stored, dialog.*check.shown);
    return !(row == before);
}

CTuneChPage::CTuneChPage(CZorvexDoc& doc)
    : zorvex::TableGridPage(
          zorvex::kTuneChPage, doc, std::make_unique<CRdxTuneCtrl>(),
          {zorvex::kTuneGridId, "TUNE CH",
           zorvex::ColumnSpecs<TuneRow>(std::span(kTuneColumns).first(kShownTuneColumns)),
           CZorvexDoc::kTuneChannelCount, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_SORT}) {}

std::string CTuneChPage::GetCellText(int row, int columnId, intptr_t data) const {
    return zorvex::TableCellText<CTuneChData>(kTuneColumns, m_pDoc->m_aTuneChannels, row, data, columnId);
}

// ---- Channel tune ----

CTuneChDialog::CTuneChDialog(const CZorvexDoc& doc) : CDialog(zorvex::kTuneChDialog), m_doc(doc) {
    for (const RowList& list : kRowLists) BindSelChange(list.id, &CTuneChDialog::UpdateLevelTexts);
}

bool CTuneChDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    FillLists(*Controls(), kRowLists);
    UpdateData(false);
    UpdateLevelTexts();
    return true;
}

void CTuneChDialog::DoDataExchange(CDataExchange* pDX) {
    for (const RowList& list : kRowLists) DDX_CBIndex(pDX, list.id, this->*list.shown);
    for (const RowCheck& check : kRowChecks) DDX_Check(pDX, check.id, this->*check.shown);
}

void CTuneChDialog::UpdateLevelTexts() {
    UpdateData(true);
    const CZorvexDoc& d = m_doc;
    // A list with nothing selected gives no level.
    auto sum = [](int32_t global, int index) { return static_cast<long long>(global) + index; };
    auto modulation = [&](int id, int32_t global, int index, double step) {
        SetDlgItemText(id, index < 0 ? std::string()
                                     : DbEntry((31 - sum(global, index)) * step, static_cast<int>(sum(global, index))));
    };
    auto milliVolts = [&](int id, int32_t global, int index) {
        SetDlgItemText(id, index < 0 ? std::string() : FormatText("%d", TuneMilliVolts(sum(global, index))));
    };
    modulation(1091, d.m_nTuneToneModNarrow, m_nToneMod, 0.4);
    modulation(1096, d.m_nTuneToneModWide, m_nToneMod, 0.4);
    modulation(1092, d.m_nTuneAudioModNarrow, m_nAudioMod, 0.2);
    modulation(1097, d.m_nTuneAudioModWide, m_nAudioMod, 0.2);
    milliVolts(1093, d.m_nTuneHighPower, m_nAuxLevel);
    milliVolts(1094, d.m_nTuneHighPower, m_nLowPower);
    milliVolts(1110, d.m_nTuneHighPower, m_nMidPower);
    milliVolts(1111, d.m_nTuneHighPower, m_nHighPower);
    milliVolts(1095, d.m_nTuneBpfRef, m_nRxBpf);
    // CTC1 to CTC5 show the level in dB; DCS adds the sum as the others.
    const int tones[] = {m_nCtc1, m_nCtc2, m_nCtc3, m_nCtc4, m_nCtc5, m_nDcs};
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

int TuneMilliVolts(long long level) { return static_cast<int>(level * 5000 / 255); }

std::string TuneOptionEntry(int id, int index) { return EntryOf(kPageLists, id, index); }
std::string TuneRowEntry(int id, int index) { return EntryOf(kRowLists, id, index); }

std::string TunerAccessCode(const Profile* profile) {
    if (!profile) return kDefaultTunerCode;
    return profile->GetString(kTunerCodeSection, kTunerCodeKey, kDefaultTunerCode);
}

void RunTunerPass(CZorvexDoc& doc, const Profile* profile) {
    CTunepass dialog;
    dialog.m_strAccessCode = "************";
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
    for (const PageList& list : kPageLists) option.*list.shown = doc.*list.stored;
    option.m_bCompand = doc.m_bCompand;
    for (size_t k = 0; k < 8; ++k) option.m_bTuneBit[k] = doc.*kTuneBits[k];
    if (sheet.DoModal() != IDOK) return;

    CommitEdit(doc, [&] {
        for (const PageList& list : kPageLists) StoreIndex(doc.*list.stored, option.*list.shown);
        StoreCheck(doc.m_bCompand, option.m_bCompand);
        for (size_t k = 0; k < 8; ++k) StoreCheck(doc.*kTuneBits[k], option.m_bTuneBit[k]);
    });
}

void RegisterTunerCommands(CommandTable& commands, CZorvexDoc& doc, const Profile* profile) {
    commands.Add(ID_TUNER_PASS, [&doc, profile] { RunTunerPass(doc, profile); });
    commands.Add(ID_TUNER_EDIT, [&doc] { RunTunerEdit(doc); });
}

}  // namespace zorvex
