/*
 * Builds the five-tone option dialog, the Code and Option Setting pages, the two-tone row editor
 * and the two-tone grid from field tables. Each table pairs a control id with a member of the
 * dialog or page and, where there is one, a field of a record or the document. Open, Exchange,
 * CopyIn and CopyBack all walk the same table, so a new field needs only a new entry. An editor is
 * filled by CopyIn before DoModal and written back by CopyBack only after IDOK. The Option Setting
 * page also changes its tone length when a standard is chosen.
 */
#include "editors/FiveToneEditors.h"

#include <tuple>

#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "editors/FieldRefusal.h"
#include "editors/SelcallColumns.h"
#include "grid/ColumnTable.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

// Fifteen selcall digits, 0 to 9 then A to E. The group tone list shows them as they are, and the
// lead tone list puts "Off" before them.
const ListEntries kSelcallDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E"};

// ---- Five tone option ----

using F = CFiveOptionDialog;
using FiveOptionFields = Bindings<CFiveOptionDialog, OptionValues>;
ListEntries RingToneTypes() { return {"1", "2", "3", "4"}; }
ListEntries SelcallDigits() { return kSelcallDigits; }
// Both lists are read and written as their entry texts, not as indexes, into the OptionValues
// fields of the same names.
const FiveOptionFields::Entry kFiveOptionFields[] = {
    FiveOptionFields::ListText<&F::m_strGroupTone, &OptionValues::m_strGroupTone>(kIdGroupTone, &SelcallDigits),
    FiveOptionFields::ListText<&F::m_strRingToneType, &OptionValues::m_strRingToneType>(kIdRingToneType,
                                                                                        &RingToneTypes),
};

// ---- Code Setting ----

using C = CFiveCodePage;
using CodeFields = Bindings<CFiveCodePage, NoSource>;
// With NoSource, these seven texts have no record field in this table; the page only shows its
// members and reads them back.
const CodeFields::Entry kCodeFields[] = {
    CodeFields::PageText<&C::m_strRxIdNumber>(kIdFiveRxIdNumber),
    CodeFields::PageText<&C::m_strTxIdNumber>(kIdFiveTxIdNumber),
    CodeFields::PageText<&C::m_strRxResetCode>(kIdFiveRxResetCode),
    CodeFields::PageText<&C::m_strAckToResetCode>(kIdFiveAckToResetCode),
    CodeFields::PageText<&C::m_strAckToCallCode>(kIdFiveAckToCallCode),
    CodeFields::PageText<&C::m_strAutomaticIdCode>(kIdFiveAutomaticIdCode),
    CodeFields::PageText<&C::m_strRepeaterAccessCode>(kIdFiveRepeaterAccessCode),
};

// ---- Option Setting ----

using O = CFiveOptionPage;
using OptionFields = Bindings<CFiveOptionPage, NoSource>;
ListEntries AutoIdentFormats() { return {"Off", "Pre", "Post"}; }
// The order matters because ToneLengthOfStandard reads the selected index of this list: index 0 is
// CCIR and index 8 is USER.
ListEntries Standards() { return {"CCIR", "CCIR-2", "EEA", "ZVEI", "ZVEI-S", "ZVEI-D", "ZVEI-P", "EIA", "USER"}; }
ListEntries ToneLengths() { return {"20", "33", "40", "70", "100"}; }
ListEntries Delays() { return NumberedEntries(50, 2500, "%d", 50); }
ListEntries ResetTimes() { return JoinEntries({{"Off"}, NumberedEntries(1, 250)}); }
// Index 0 is "Off", so the digit "0" becomes entry 1.
ListEntries LeadTones() { return JoinEntries({{"Off"}, kSelcallDigits}); }
// Each switch mirrors its text: anything but "Off" (an empty text too)
// shows it on, and a click writes "On" or "Off".
constexpr MirrorShows kOnUnlessOff = MirrorShows::UnlessOff;
// clang-format off
const OptionFields::Entry kOptionFields[] = {
    OptionFields::PageListText<&O::m_strAutoIdentFormat>(kIdFiveAutoIdentFormat, &AutoIdentFormats),
    OptionFields::PageListText<&O::m_strStandard>(kIdFiveStandard, &Standards),
    OptionFields::PageListText<&O::m_strToneLength>(kIdFiveToneLength, &ToneLengths),
    OptionFields::PageListText<&O::m_strLeadInDelay>(kIdFiveLeadInDelay, &Delays),
    OptionFields::PageListText<&O::m_strLeadOutDelay>(kIdFiveLeadOutDelay, &Delays),
    OptionFields::PageListText<&O::m_strTranspondDelay>(kIdFiveTranspondDelay, &Delays),
    OptionFields::PageListText<&O::m_strAutoResetTime>(kIdFiveAutoResetTime, &ResetTimes),
    OptionFields::PageListText<&O::m_strLeadToneNumber>(kIdFiveLeadToneNumber, &LeadTones),
    OptionFields::Mirror<&O::m_bIdentRepeat, &O::m_strIdentRepeat>(kIdFiveIdentRepeat, "On", "Off", kOnUnlessOff),
    OptionFields::Mirror<&O::m_bAutocall, &O::m_strAutocall>(kIdFiveAutocall, "On", "Off", kOnUnlessOff),
    OptionFields::Mirror<&O::m_bAutocallRepeat, &O::m_strAutocallRepeat>(kIdFiveAutocallRepeat, "On", "Off", kOnUnlessOff),
    OptionFields::Mirror<&O::m_bAutoIdentAfterTx, &O::m_strAutoIdentAfterTx>(kIdFiveAutoIdentAfterTx, "On", "Off", kOnUnlessOff),
    OptionFields::Mirror<&O::m_bPostLeadToneGap, &O::m_strPostLeadToneGap>(kIdFivePostLeadToneGap, "On", "Off", kOnUnlessOff),
};
// clang-format on

// ---- 2Tone Freq ----

using T = CTowToneOption;
using TwoToneFields = Bindings<CTowToneOption, CTowToneData>;
// A tone is empty (no tone) or 300 to 4000 Hz; OK refuses any other.
std::string TwoToneRefusal(std::string_view field, const std::string& hertzText) {
    // An empty result accepts the text. For example, "250" parses below 300 and gets the refusal,
    // while "4000" passes because both bounds are included.
    if (hertzText.empty() || IsTwoToneFrequency(hertzText)) return {};
    return FieldRefusal(field, "a tone from 300 to 4000 Hz, or nothing");
}
std::string FirstToneRefusal(const std::string& text) { return TwoToneRefusal("1'st Tone", text); }
std::string SecondToneRefusal(const std::string& text) { return TwoToneRefusal("2'nd Tone", text); }
// The sub-tone check mirrors m_strSubTone as "Yes" or "No". The Hidden entry has no control and
// carries that text to and from the record.
const TwoToneFields::Entry kTwoToneFields[] = {
    TwoToneFields::CheckedText<&T::m_strTone1, &CTowToneData::m_strTone1, &FirstToneRefusal>(kIdTwoTone1,
                                                                                             kTwoToneMaxChars),
    TwoToneFields::CheckedText<&T::m_strTone2, &CTowToneData::m_strTone2, &SecondToneRefusal>(kIdTwoTone2,
                                                                                              kTwoToneMaxChars),
    TwoToneFields::Mirror<&T::m_bSubTone, &T::m_strSubTone>(kIdTwoToneSubTone, "Yes", "No"),
    TwoToneFields::Hidden<&T::m_strSubTone, &CTowToneData::m_strSubTone>(),
};

// ---- the two-tone grid's columns ----

using TwoToneRow = zorvex::TableRow<CTowToneData>;
// Column 0 numbers rows from 1 (row 0 shows "1") and keeps a fixed width with no sort mark. The
// other three columns show the record's texts as stored.
constexpr zorvex::ColumnDef<TwoToneRow> kTwoToneColumns[] = {
    {0, "No.", 39, LVCFMT_CENTER, GFXCOL_FIXEDWIDTH | GFXCOL_NOSORTMARK,
     [](const TwoToneRow& r) { return FormatText("%d", r.row + 1); }},
    {1, "1'st Tone", 95, LVCFMT_CENTER, GFXCOL_SORTABLE, [](const TwoToneRow& r) { return r.record.m_strTone1; }},
    {2, "2'nd Tone", 95, LVCFMT_CENTER, GFXCOL_SORTABLE, [](const TwoToneRow& r) { return r.record.m_strTone2; }},
    {3, "Sub Tone Required", 140, LVCFMT_CENTER, GFXCOL_SORTABLE,
     [](const TwoToneRow& r) { return r.record.m_strSubTone; }},
};

}  // namespace

// ---- Five tone option ----

bool CFiveOptionDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Open works on the table's controls, so it runs after the base class has initialised the
    // dialog.
    FiveOptionFields::Open(kFiveOptionFields, *this);
    return true;
}

void CFiveOptionDialog::DoDataExchange(CDataExchange* pDX) {
    FiveOptionFields::Exchange(kFiveOptionFields, pDX, *this);
}

// ---- Code Setting ----

void CFiveCodePage::DoDataExchange(CDataExchange* pDX) { CodeFields::Exchange(kCodeFields, pDX, *this); }

// ---- Option Setting ----

CFiveOptionPage::CFiveOptionPage() : CPropertyPage(kFiveOptionPage) {
    // Binds the handlers the table needs, such as the switches' clicks that write "On" or "Off".
    // The standard list gets its own change handler next.
    OptionFields::BindHandlers(kOptionFields, *this);
    BindSelChange(kIdFiveStandard, &CFiveOptionPage::OnSelchangeStandard);
}

std::string CFiveOptionPage::ToneLengthOfStandard(int standard) {
    // CCIR, CCIR-2, EEA, ZVEI, ZVEI-S, ZVEI-D, ZVEI-P, EIA; USER keeps it.
    constexpr const char* kLengths[] = {"100", "40", "40", "70", "70", "70", "70", "33"};
    // Indexes follow Standards(). USER (8) and no selection (a negative index) fall outside the
    // table and return "", which the caller reads as "keep the length"; ZVEI, index 3, gives "70".
    if (standard < 0 || standard >= static_cast<int>(std::size(kLengths))) return {};
    return kLengths[standard];
}

bool CFiveOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    OptionFields::Open(kOptionFields, *this);
    return true;
}

void CFiveOptionPage::DoDataExchange(CDataExchange* pDX) { OptionFields::Exchange(kOptionFields, pDX, *this); }

void CFiveOptionPage::OnSelchangeStandard() {
    // Reads every control first, so that the UpdateData(false) below writes back the user's other
    // edits rather than the members' older values.
    UpdateData(true);
    const std::string length = ToneLengthOfStandard(Controls()->GetCurSel(kIdFiveStandard));
    // An empty length, from USER or from no selection, leaves the tone length as it was.
    if (!length.empty()) m_strToneLength = length;
    UpdateData(false);
}

// ---- 2Tone Freq ----

CTowToneOption::CTowToneOption() : CDialog(kTwoToneFreqDialog) { TwoToneFields::BindHandlers(kTwoToneFields, *this); }

bool CTowToneOption::OnInitDialog() {
    CDialog::OnInitDialog();
    TwoToneFields::Open(kTwoToneFields, *this);
    return true;
}

void CTowToneOption::DoDataExchange(CDataExchange* pDX) { TwoToneFields::Exchange(kTwoToneFields, pDX, *this); }

// ---- the two-tone grid and its dialog ----

int CRdx2ToneCtrl::RecordCount() const { return CZorvexDoc::kTwoToneCount; }

zorvex::EditorEnd CRdx2ToneCtrl::EditRecord(int record) {
    // Works on a reference into the document's array. RecordCount gives the grid kTwoToneCount
    // records, and record is one of them.
    CTowToneData& row = m_pDoc->m_aTwoTones[static_cast<size_t>(record)];
    CTowToneOption dialog;
    TwoToneFields::CopyIn(kTwoToneFields, dialog, row);
    // Cancel returns before CopyBack, so the row is left as it was.
    if (dialog.DoModal() != IDOK) return zorvex::EditorEnd::Cancelled;
    // Only after OK do the dialog's texts overwrite the row; the tone checks have already judged
    // them at UpdateData.
    TwoToneFields::CopyBack(kTwoToneFields, dialog, row);
    return zorvex::EditorEnd::Ok;
}

void CRdx2ToneCtrl::ResetRecord(int record) { m_pDoc->m_aTwoTones[static_cast<size_t>(record)] = CTowToneData(); }

CTowToneDialog::CTowToneDialog(CZorvexDoc& doc)
    : zorvex::TableGridDialog(
          zorvex::kTwoToneTableDialog, doc, std::make_unique<CRdx2ToneCtrl>(),
          {zorvex::kTwoToneGridId, "TONE2LIST", zorvex::ColumnSpecs<TwoToneRow>(kTwoToneColumns),
           CZorvexDoc::kTwoToneCount, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_SORT}) {}

std::string CTowToneDialog::GetCellText(int row, int columnId, intptr_t data) const {
    // Delegates to the column table: columnId picks the column whose lambda formats the record
    // that row and data select.
    return zorvex::TableCellText<CTowToneData>(kTwoToneColumns, m_pDoc->m_aTwoTones, row, data, columnId);
}

namespace zorvex {

bool IsTwoToneFrequency(const std::string& hertzText) {
    // Both bounds are included, so 300 and 4000 pass, while 299.9 and 4000.1 fail.
    const double hertz = ClassicAtof(hertzText);
    return hertz >= 300.0 && hertz <= 4000.0;
}

void RunFiveToneOption(CZorvexDoc& doc) {
    CFiveOptionDialog dialog;
    FiveOptionFields::CopyIn(kFiveOptionFields, dialog, doc);
    // Cancel leaves the document untouched; the copy back runs inside CommitEdit only after OK.
    if (dialog.DoModal() != IDOK) return;
    // A list with nothing chosen keeps the document's text.
    CommitEdit(doc, [&] { FiveOptionFields::CopyBack(kFiveOptionFields, dialog, doc); });
}

void RegisterFiveToneCommands(CommandTable& commands, CZorvexDoc& doc) {
    // The lambda holds doc by reference, so the document must outlive this command table entry.
    commands.Add(ID_FIVE_TONE_OPTION, [&doc] { RunFiveToneOption(doc); });
}

}  // namespace zorvex
