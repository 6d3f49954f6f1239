/*
 * Describes every value of the data file as a table built once: blocks in the order listed, each
 * naming the document members it carries, the version that added it, the rows it covers and, for
 * each member, its type, its address, the value an older file gives it, where the user edits it
 * and what that editor accepts. S and C turn a member pointer into a DataFileField whose address
 * lambdas reach that member in a CZorvexDoc. BuildLayout lists the blocks, and DataFileLayout
 * keeps the result for the program's lifetime. EditorRank sorts a field by the window that edits
 * it. GetFieldValue and SetFieldValue move a value between a document member and a DataFileValue,
 * chosen by the field's type tag.
 */
#include "document/DataFileLayout.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "document/ModelTable.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "platform/FieldText.h"

namespace zorvex {
namespace {

using D = CZorvexDoc;

// Maps a member's C++ type to the tag stored in DataFileField::type. GetFieldValue and
// SetFieldValue later cast the member's address back by this tag, so the tag and the real type
// must agree.
template <class T>
constexpr DataFileItemType TypeOf() {
    // Each branch is discarded at compile time unless its type matches, so only one return
    // survives for a given T.
    if constexpr (std::is_same_v<T, int32_t>) return DataFileItemType::Int;
    else if constexpr (std::is_same_v<T, uint32_t>) return DataFileItemType::UInt;
    else if constexpr (std::is_same_v<T, double>) return DataFileItemType::Double;
    else {
        // This sits in the last discarded branch and depends on T, so it fires only for a type
        // that is none of the four. Every member named in the layout, the m_b ones included, must
        // therefore be int32_t, uint32_t, double or std::string, or the build stops here.
        static_assert(std::is_same_v<T, std::string>, "the data file holds no other type");
        return DataFileItemType::Text;
    }
}

// The type of doc.*Member with const and reference stripped. Reading through a const D& yields a
// const lvalue, and std::remove_cvref_t turns it back into the plain member type.
template <auto Member>
using ScalarType = std::remove_cvref_t<decltype(std::declval<const D&>().*Member)>;

// The type of a field in one row of a document table. Element [0] is used only inside decltype, so
// no row is ever read; the table only needs an operator[] that returns the row type.
template <auto Table, auto Field>
using ColumnType = std::remove_cvref_t<decltype((std::declval<const D&>().*Table)[0].*Field)>;

// The value a missing block gives: nothing (kept), a number or a text, each
// converted to the field's own type at compile time.
struct Kept {};

// Overload for a block present since the first version. It gives an empty DataFileValue, which the
// enclosing comment describes as the member being kept as it was.
template <class T>
DataFileValue Default(Kept) {
    return {};
}

// Chosen when S or C is given an int64_t, for example Zero, One or int64_t{209}. The number is
// converted to the field's own type.
template <class T>
DataFileValue Default(int64_t number) {
    // Rejects a number default for a text member at compile time, such as
    // S<&D::m_strVariableCode>(Zero).
    static_assert(!std::is_same_v<T, std::string>, "a text field needs a text default");
    // std::in_place_type picks the variant alternative exactly, so an int32_t and a uint32_t
    // default are not confused. The static_cast narrows the int64_t to T; for example, 209 becomes
    // int32_t 209, or 209.0 for a double.
    return DataFileValue(std::in_place_type<T>, static_cast<T>(number));
}

// Chosen for a string literal such as "12345" or "". The literal decays to const char* when S
// deduces Fallback.
template <class T>
DataFileValue Default(const char* text) {
    // Rejects a text default for a number member at compile time.
    static_assert(std::is_same_v<T, std::string>, "a number field needs a number default");
    // Builds a std::string alternative from the literal, copying its characters up to the
    // terminator.
    return DataFileValue(std::in_place_type<T>, text);
}

// Numbers compare as numbers, texts as they stand unless the entry says more.
template <class T>
constexpr ValueMeaning NaturalMeaning() {
    // The meaning a field starts with. A later .Means(...) in the chain replaces it, because S and
    // C set it before the builder calls run.
    return std::is_same_v<T, std::string> ? ValueMeaning::Exact : ValueMeaning::Number;
}

// A scalar member of the document.
template <auto Member, class Fallback = Kept>
DataFileField S(Fallback whenNotRead = {}) {
    using T = ScalarType<Member>;
    // The field starts default-constructed. The caller's chained builder calls (Where, Range,
    // Means and so on) fill in the rest.
    DataFileField field;
    // The type tag is taken from the member's real type, which keeps GetFieldValue's and
    // SetFieldValue's casts correct.
    field.type = TypeOf<T>();
    // The lambda captures nothing; the member pointer is a template argument. The row argument is
    // ignored, so a scalar has one address whatever row a block passes.
    field.address = [](D& doc, int) -> void* { return &(doc.*Member); };
    // A read-only twin of address. GetFieldValue uses it so that it can read a const document.
    field.constAddress = [](const D& doc, int) -> const void* { return &(doc.*Member); };
    // Overload resolution on the Fallback type picks Kept, number or text, and the static_asserts
    // there stop a default of the wrong kind.
    field.whenNotRead = Default<T>(whenNotRead);
    field.meaning = NaturalMeaning<T>();
    return field;
}

// A field of a table row.
template <auto Table, auto Field, class Fallback = Kept>
DataFileField C(Fallback whenNotRead = {}) {
    using T = ColumnType<Table, Field>;
    // Same construction as S, except that the address depends on the row.
    DataFileField field;
    field.type = TypeOf<T>();
    // The row indexes the table without any bound check here. Callers must pass a row inside the
    // table, that is, within the block's first row and row count (for example 30 to 59 for the
    // second encoder block).
    field.address = [](D& doc, int row) -> void* { return &((doc.*Table)[row].*Field); };
    field.constAddress = [](const D& doc, int row) -> const void* { return &((doc.*Table)[row].*Field); };
    // A C column inherits the block's version for its default just as a scalar does. The 0.4
    // signal option fields, for instance, default to Zero in every row.
    field.whenNotRead = Default<T>(whenNotRead);
    field.meaning = NaturalMeaning<T>();
    return field;
}

// Typed int64_t so that S<...>(Zero) deduces Fallback as int64_t and takes the number overload of
// Default exactly.
constexpr int64_t Zero = 0;
constexpr int64_t One = 1;

// How a field is compared (DataFileLayout.h): check boxes as Truth, channel
// frequencies as Frequency, texts the image holds as numbers (channel
// numbers, times, tones in Hz) as Number, texts shown with a trailing fill
// as Display, the encoder and status aliases as Alias; every code and list
// text as it stands.
constexpr ValueMeaning kTruth = ValueMeaning::Truth;
// kUserTone, kCustomTone and kHeld are used only by the User Tone Table fields, the three Custom
// Tone fields and the MIC/SP LEVEL fields respectively.
constexpr ValueMeaning kNumber = ValueMeaning::Number;
constexpr ValueMeaning kFrequency = ValueMeaning::Frequency;
constexpr ValueMeaning kDisplay = ValueMeaning::Display;
constexpr ValueMeaning kAlias = ValueMeaning::Alias;
constexpr ValueMeaning kUserTone = ValueMeaning::UserTone;
constexpr ValueMeaning kCustomTone = ValueMeaning::CustomTone;
constexpr ValueMeaning kHeld = ValueMeaning::Held;

// What the editors offer (Offers, Typed), taken from the editors' own
// sources where document/ holds them (the sub-tone list, the radio's
// character sets); the texts the channel editor writes for its buttons.
constexpr std::string_view kBands[] = {"Narrow", "Wide"};
constexpr std::string_view kPowers[] = {"Low", "Mid", "High"};  // "Mid" only with Tx Power Low,Mid,High
constexpr std::string_view kYesNo[] = {"Yes", "No"};
constexpr std::string_view kInverts[] = {"Invert", ""};
// The lists of selcall digits "0" to "E" (the group tone).
constexpr auto kSelcallDigits = [] {
    // The array's size comes from the character set itself, so one entry is made for each selcall
    // character.
    std::array<std::string_view, fieldtext::kSelcallCharacters.size()> digits{};
    // Each entry is a one-character view into the character set constant, not a copy. The views
    // therefore stay valid for the program's lifetime.
    for (size_t k = 0; k < digits.size(); ++k) digits[k] = fieldtext::kSelcallCharacters.substr(k, 1);
    return digits;
}();
// The status call number's edit takes digits only.
constexpr std::string_view kDecimalDigits = fieldtext::kHexCharacters.substr(0, 10);

using fieldtext::kCodeDigits;
using fieldtext::kDisplayCharacters;
using fieldtext::kHexCharacters;
using fieldtext::kSelcallCharacters;

// The last channel a channel list can offer, the last selcall and encoder
// tables.
constexpr int kLastChannel = D::kChannelCount;
// Selcall tables are offered from 0, shown as "Off", up to this count. The table numbers a channel
// can pick thus run from 1 to kFiveToneCount.
constexpr int kLastSelcallTable = D::kFiveToneCount;
// The five-tone Call and PTT ANI fields accept 0 to this count.
constexpr int kLastEncoderTable = D::kSignalEncodeCount;

// The group sizes, as the Group page names them.
constexpr const char* kGroupSizePlaces[] = {
    "Radio Options, Group: Group 1", "Radio Options, Group: Group 2", "Radio Options, Group: Group 3",
    "Radio Options, Group: Group 4", "Radio Options, Group: Group 5", "Radio Options, Group: Group 6",
    "Radio Options, Group: Group 7", "Radio Options, Group: Group 8", "Radio Options, Group: Group 9",
    "Radio Options, Group: Group10"};
// Keeps the place names and the group size members the same length. Adding a member to
// kGroupSizeMembers without a place here stops the build.
static_assert(std::size(kGroupSizePlaces) == kGroupSizeMembers.size());

// A fold expression over the index pack pushes one field per group size, in index order from 0 up.
// kGroupSizeMembers[G] is used as a template argument, so that array must be a constexpr list of
// member pointers.
template <size_t... G>
void AppendGroupSizes(std::vector<DataFileField>& fields, std::index_sequence<G...>) {
    (fields.push_back(S<kGroupSizeMembers[G]>().Where(kGroupSizePlaces[G]).Range(0, kLastChannel)), ...);
}

// Each push_back below is an aggregate: a leading number, the version that added the block, the
// first row, the row count, the fields, and for tables a rowPlace with %d for the row. The leading
// number is always the previous block's number plus that block's field count, for example 146 + 12
// channel fields = 158 and 247 + 20 = 267. A field added to one block therefore moves every later
// block's number if that pattern is to hold.
std::vector<DataFileBlock> BuildLayout() {
    std::vector<DataFileBlock> blocks;

    // Each field names where the user edits it: a scalar by window, page or
    // dialog and label ("Radio Options, TOT: Tx limit time"), a table's field
    // by its row editor's label (the channels' by their grid column), the
    // block's rowPlace naming the window and the row ("Selcall Data, Encoder
    // Table %d"); a value no control shows says "(no control)". Each field
    // also says what its editor accepts: a list by index the stored range
    // (its entries, moved by the offset the page stores), an edit of a
    // number the range its refusal takes, a typed text the characters and
    // length of its edit, a list of texts its texts.
    // clang-format off
    // Base block: every version.
    std::vector<DataFileField> base = {
        S<&D::m_nFreqStep>().Where("Frequency step of the channels (no control)"),
        S<&D::m_nReserved6>().Where("Reserved value 6 (no control)"),
        S<&D::m_bDtmf>().Where("Radio Options, DTMF: DTMF Enable").Means(kTruth),
        S<&D::m_bGroupEnable>().Where("Radio Options, Group: Group Enable").Means(kTruth),
    };
    // Placed here so that the group sizes fall between Group Enable and the squelch level in the
    // block's field order. Order in these lists matters: the comment at the band edges notes that
    // the high edge comes first.
    AppendGroupSizes(base, std::make_index_sequence<kGroupSizeMembers.size()>());
    // Inserting an initializer list after the group sizes keeps the rest of the base block in one
    // literal.
    base.insert(base.end(), {
        S<&D::m_nSquelchLevel>().Where("Radio Options, Squelch: Squelch level").Range(0, 15),
        S<&D::m_bAutoSquelch>().Where("Radio Options, Squelch: Auto Squelch Enable").Means(kTruth),
        S<&D::m_bTot>().Where("Radio Options, TOT: Time Out Timer Enable").Means(kTruth),
        S<&D::m_bVox>().Where("Radio Options, VOX: VOX Enable").Means(kTruth),
        S<&D::m_bImage519Bit1>().Where("Image byte 519, bit 1 (no control)").Means(kTruth),
        S<&D::m_bAutoVox>().Where("Radio Options, VOX: Auto VOX Enable").Means(kTruth),
        S<&D::m_nVoxSensitivity>().Where("Radio Options, VOX: VOX Sensitivity").Range(0, 15),
        S<&D::m_nVoxHoldTime>().Where("Radio Options, VOX: VOX Hold time").Range(0, 59),
        S<&D::m_dBandHigh>().Where("Model band: upper edge (no control)"),  // high first
        S<&D::m_dBandLow>().Where("Model band: lower edge (no control)"),
        S<&D::m_strDtmfCode>().Where("Radio Options, DTMF: DTMF Code")
            .Typed(fieldtext::kDtmfCharacters, fieldtext::kDtmfCodeDigits),
        S<&D::m_nDtmfGeneration>().Where("Radio Options, DTMF: DTMF Generation Period").Range(0, 15),
        S<&D::m_nDtmfLeadIn>().Where("Radio Options, DTMF: Lead-In delay").Range(2, 15),
        S<&D::m_nDtmfPause>().Where("Radio Options, DTMF: DTMF Pause Period").Range(0, 15),
        S<&D::m_nBusyLockout>().Where("Radio Options, BCLO: Busy Channel Lockout").Range(0, 3),
        S<&D::m_nReserved5>().Where("Reserved value 5 (no control)"),
        S<&D::m_nDtmfAniType>().Where("Radio Options, DTMF: DTMF ANI Type").Range(0, 2),
        // The model is what the radio is, not a value to mend: the status
        // pane names whichever model code the document holds (a file's, a
        // radio's), and no proposal changes it.
        S<&D::m_nModel>().Where("Model menu: TH - 80").Range(0, 0xFFFF),
        S<&D::m_nPsActivateTime>().Where("Radio Options, PSC: Power save activate time").Range(3, 254),
        S<&D::m_bPowerSave>().Where("Radio Options, PSC: Power Save Enable").Means(kTruth),
        S<&D::m_strPriorityChannel>().Where("Radio Options, Priority: Priority scan channel")
            .Range(1, kLastChannel).Listed().Means(kNumber),
        S<&D::m_nPscanPriorityTime>().Where("Radio Options, Priority: Priority Channel time").Range(2, 255),
        S<&D::m_nPscanSampleRate>().Where("Radio Options, Priority: Priority scan channel sampling rate").Range(1, 14),
        S<&D::m_nPscanNormalTime>().Where("Radio Options, Priority: Normal Channel time").Range(2, 255),
        S<&D::m_nPsOffPeriod>().Where("Radio Options, PSC: Power off period").Range(1, 61),
        S<&D::m_nPsOnPeriod>().Where("Radio Options, PSC: Power on period").Range(3, 61),
        S<&D::m_nPsHighPowerOffPeriod>().Where("Radio Options, PSC: High Power off period").Range(1, 61),
        // any value but 0 is the home channel
        S<&D::m_nScanTxChannel>().Where("Radio Options, Scan: PTT channel at scanning").Means(kTruth),
        S<&D::m_nScanResumeTime>().Where("Radio Options, Scan: Scan resume time").Range(1, 59),
        S<&D::m_nScanSpeed>().Where("Radio Options, Scan: Scan speed").Range(2, 59),
        S<&D::m_strGroupTone>().Where("Five tone option: Group Tone").Offers(kSelcallDigits),
        S<&D::m_strRingToneType>().Where("Five tone option: Ring tone type").Range(1, 4).Listed().Means(kNumber),
        S<&D::m_strUserTone0>().Where("User Tone Table: Tone 0").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone1>().Where("User Tone Table: Tone 1").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone2>().Where("User Tone Table: Tone 2").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone3>().Where("User Tone Table: Tone 3").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone4>().Where("User Tone Table: Tone 4").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone5>().Where("User Tone Table: Tone 5").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone6>().Where("User Tone Table: Tone 6").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone7>().Where("User Tone Table: Tone 7").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone8>().Where("User Tone Table: Tone 8").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserTone9>().Where("User Tone Table: Tone 9").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserToneA>().Where("User Tone Table: Tone A").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserToneB>().Where("User Tone Table: Tone B").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserToneC>().Where("User Tone Table: Tone C").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserToneD>().Where("User Tone Table: Tone D").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strUserToneE>().Where("User Tone Table: Tone E").Range(16, 3000).Chain(1).Means(kUserTone),
        S<&D::m_strTotLimit>().Where("Radio Options, TOT: Tx limit time").Range(1, 250).Means(kNumber),
        S<&D::m_strTotPenalty>().Where("Radio Options, TOT: Penalty time").Range(1, 100).Means(kNumber),
        // key slots from 7 down to 0: the eight-key page's label, and the
        // other pages' where they differ (KeyOptionPages.cpp)
        S<&D::m_nKeySlot7>().Where("Radio Options, Hotkeys: KEY 1 (KEY 3 on six-key radios)").Range(0, 34),
        S<&D::m_nKeySlot6>().Where("Radio Options, Hotkeys: KEY 2 (KEY 6 on seven-key radios)").Range(0, 34),
        S<&D::m_nKeySlot5>().Where("Radio Options, Hotkeys: KEY 3 (KEY 2 on seven-key radios)").Range(0, 34),
        S<&D::m_nKeySlot4>().Where("Radio Options, Hotkeys: KEY 4 (KEY 1 on six-key radios)").Range(0, 34),
        S<&D::m_nKeySlot3>().Where("Radio Options, Hotkeys: KEY 5 (KEY 4 on six-key radios)").Range(0, 34),
        S<&D::m_nKeySlot2>().Where("Radio Options, Hotkeys: KEY 6 (KEY 4 on seven-key radios)").Range(0, 34),
        S<&D::m_nKeySlot1>().Where("Radio Options, Hotkeys: KEY 7 (KEY 5 on six-key, KEY 3 on seven-key radios)")
            .Range(0, 34),
        S<&D::m_nKeySlot0>().Where("Radio Options, Hotkeys: KEY 8 (KEY 7 on seven-key radios)").Range(0, 34),
        S<&D::m_nMicSensitivity>().Where("MIC/SP LEVEL (not shown): MIC Sensitivity").Range(0, 100).Means(kHeld),
        S<&D::m_nAlertLevel>().Where("MIC/SP LEVEL (not shown): Alert level").Range(0, 100).Means(kHeld),
        S<&D::m_nExtSpeakerAtt>().Where("MIC/SP LEVEL (not shown): Ext. Speak attenuator").Range(0, 100).Means(kHeld),
        S<&D::m_nVoxFeedbackLevel>().Where("MIC/SP LEVEL (not shown): Vox Feedback level").Range(0, 100).Means(kHeld),
        // the feature switches in the radio program's own order
        S<&D::m_bFeature11>().Where("Radio Function preset: feature switch 11").Means(kTruth),
        S<&D::m_bFeature14>().Where("Radio Function preset: feature switch 14").Means(kTruth),
        S<&D::m_bFeature23>().Where("Radio Function preset: feature switch 23").Means(kTruth),
        S<&D::m_bFeature02>().Where("Radio Function preset: feature switch 2").Means(kTruth),
        S<&D::m_bFeature16>().Where("Radio Function preset: feature switch 16").Means(kTruth),
        S<&D::m_bFeature09>().Where("Radio Function preset: feature switch 9").Means(kTruth),
        S<&D::m_bFeature12>().Where("Radio Function preset: feature switch 12").Means(kTruth),
        S<&D::m_bFeature30>().Where("Radio Function preset: feature switch 30").Means(kTruth),
        S<&D::m_bFeature04>().Where("Radio Function preset: feature switch 4").Means(kTruth),
        S<&D::m_bFeature05>().Where("Radio Function preset: feature switch 5").Means(kTruth),
        S<&D::m_bFeature01>().Where("Radio Function preset: feature switch 1").Means(kTruth),
        S<&D::m_bFeature29>().Where("Radio Function preset: feature switch 29").Means(kTruth),
        S<&D::m_bFeature28>().Where("Radio Function preset: feature switch 28").Means(kTruth),
        S<&D::m_bFeature06>().Where("Radio Function preset: feature switch 6").Means(kTruth),
        S<&D::m_bFeature26>().Where("Radio Function preset: feature switch 26").Means(kTruth),
        S<&D::m_bFeature24>().Where("Radio Function preset: feature switch 24").Means(kTruth),
        S<&D::m_bFeature25>().Where("Radio Function preset: feature switch 25").Means(kTruth),
        S<&D::m_bFeature08>().Where("Radio Function preset: feature switch 8").Means(kTruth),
        S<&D::m_bFeature15>().Where("Radio Function preset: feature switch 15").Means(kTruth),
        S<&D::m_bFeature13>().Where("Radio Function preset: feature switch 13").Means(kTruth),
        S<&D::m_bFeature03>().Where("Radio Function preset: feature switch 3").Means(kTruth),
        S<&D::m_bFeature27>().Where("Radio Function preset: feature switch 27").Means(kTruth),
        S<&D::m_bFeature07>().Where("Radio Function preset: feature switch 7").Means(kTruth),
        S<&D::m_bFeature17>().Where("Radio Function preset: feature switch 17").Means(kTruth),
        S<&D::m_bFeature21>().Where("Radio Function preset: feature switch 21").Means(kTruth),
        S<&D::m_bFeature20>().Where("Radio Function preset: feature switch 20").Means(kTruth),
        S<&D::m_bFeature22>().Where("Radio Function preset: feature switch 22").Means(kTruth),
        S<&D::m_nReserved3>().Where("Reserved value 3 (no control)"),
        S<&D::m_bImage525Bit0>().Where("Image byte 525, bit 0 (no control)").Means(kTruth),
        S<&D::m_bLowBattAlert>().Where("Radio Options, Miscellaneous: Low batt alert").Means(kTruth),
        S<&D::m_bLowBattIcon>().Where("Radio Options, Miscellaneous: Low batt LCD icon").Means(kTruth),
        S<&D::m_bLowBattLamp>().Where("Radio Options, Miscellaneous: Low batt lamp").Means(kTruth),
        S<&D::m_bImage526Bit0>().Where("Image byte 526, bit 0 (no control)").Means(kTruth),
        S<&D::m_bMissedCallStatusSend>().Where("Radio Options, Miscellaneous: MiscallStatusCall Send").Means(kTruth),
        S<&D::m_bMissedCallTimeSave>().Where("Radio Options, Miscellaneous: MissedCall Time Save").Means(kTruth),
        S<&D::m_bToneMonitor>().Where("Radio Options, Miscellaneous: Tone Monitor").Means(kTruth),
        S<&D::m_nReserved4>().Where("Reserved value 4 (no control)"),
        S<&D::m_bScramble>().Where("Radio Options, Miscellaneous: Scramble").Means(kTruth),
        S<&D::m_strPowerOnMessage>().Where("Radio Options, Miscellaneous: Radio On Message")
            .Typed(kDisplayCharacters, fieldtext::kPowerOnMessageChars).Means(kDisplay),
        S<&D::m_bPasswordEnable>().Where("Radio Options, Password: Password Enable").Means(kTruth),
        S<&D::m_strPassword>().Where("Radio Options, Password: Password")
            .Typed(fieldtext::kPasswordCharacters, fieldtext::kPasswordChars).Exactly().Means(kDisplay),
        S<&D::m_nTuneToneModWide>().Where("Tuner Edit, Tune: Tone MOD Wide").Range(0, 15),
        S<&D::m_nTuneToneModNarrow>().Where("Tuner Edit, Tune: Tone MOD Narrow").Range(0, 15),
        S<&D::m_nTuneAudioModWide>().Where("Tuner Edit, Tune: Audio MOD Wide").Range(0, 15),
        S<&D::m_nTuneAudioModNarrow>().Where("Tuner Edit, Tune: Audio MOD Narrow").Range(0, 15),
        S<&D::m_nTuneRxAudioWide>().Where("Tuner Edit, Tune: Rx Audio Wide").Range(0, 15),
        S<&D::m_nTuneRxAudioNarrow>().Where("Tuner Edit, Tune: Rx Audio Narrow").Range(0, 15),
        S<&D::m_nTuneBatOff>().Where("Tuner Edit, Tune: Bat Off.").Range(0, 231),
        S<&D::m_nTuneVoxRef>().Where("Tuner Edit, Tune: Vox. Ref. LV15").Range(0, 199),
        S<&D::m_nTuneSqRefWide>().Where("Tuner Edit, Tune: Sq. Ref.W 120dBm").Range(0, 255),
        S<&D::m_nTuneSqToRssi>().Where("Tuner Edit, Tune: SQ->RSSI").Range(0, 255),
        S<&D::m_nTuneDefInGain>().Where("Tuner Edit, Tune: Def In Gain").Range(0, 255),
        S<&D::m_nTuneSqRefNarrow>().Where("Tuner Edit, Tune: Sq. Ref.N 120dBm").Range(0, 255),
        S<&D::m_nTuneHighPower>().Where("Tuner Edit, Tune: High Power").Range(0, 15),
        S<&D::m_nTuneRssiRefWide>().Where("Tuner Edit, Tune: RSSI Ref.W 120dBm").Range(0, 255),
        S<&D::m_nTuneBpfRef>().Where("Tuner Edit, Tune: BPF Ref.").Range(0, 255),
        S<&D::m_nEmgReserved>().Where("Radio Options, Emergency: reserved value (no control)"),
        S<&D::m_nEmgSirenTime>().Where("Radio Options, Emergency: Siren time").Range(0, 15),
        S<&D::m_nEmgDebounce>().Where("Radio Options, Emergency: Button debounce").Range(0, 15),
        S<&D::m_nEmgReceiveWait>().Where("Radio Options, Emergency: Receive wait").Range(0, 15),
        S<&D::m_nEmgEncodeType>().Where("Radio Options, Emergency: Encode Type").Range(0, 2),
        S<&D::m_nEmgTxTime>().Where("Radio Options, Emergency: Tx time(mic live)").Range(0, 15),
        // "Home" is channel 0
        S<&D::m_strEmgChannel>().Where("Radio Options, Emergency: Emergency Channel")
            .Range(0, kLastChannel).Listed().ZeroIs("Home").Means(kNumber),
        S<&D::m_strEmgSpare>().Where("Radio Options, Emergency: spare text (no control)"),
        S<&D::m_strEmgOptionTable>().Where("Radio Options, Emergency: Signal Option Table")
            .Range(1, D::kSignalOptionCount).Listed().Means(kNumber),
        S<&D::m_nLoneWorkerResponse>().Where("Radio Options, Lone Worker: Lone Worker Response time").Range(3, 255),
        S<&D::m_nLoneWorkerReminder>().Where("Radio Options, Lone Worker: Lone Worker Reminder time").Range(0, 255),
        S<&D::m_bLoneWorker>().Where("Radio Options, Lone Worker: Lone Worker Enable").Means(kTruth),
    });
    // The base block: version 0.0, row 0 and one row, since every member is a scalar. base is
    // moved in because it is not used again.
    blocks.push_back({3, 0.0, 0, 1, std::move(base)});

    using Ch = CChData;
    // Channels: 255 rows, all present since version 0.0, so every field keeps the document's
    // value. Band, Scan, the inverts and Power are offered from the fixed lists above, and the
    // tones from SubToneList().
    blocks.push_back({146, 0.0, 0, 255, {
        C<&D::m_aChannels, &Ch::m_strBand>().Where("Band").Offers(kBands),
        C<&D::m_aChannels, &Ch::m_strRxFreq>().Where("Rx Freq").Means(kFrequency),
        C<&D::m_aChannels, &Ch::m_strRxTone>().Where("Rx Tone").Offers(SubToneList()),
        C<&D::m_aChannels, &Ch::m_strScan>().Where("Scan").Offers(kYesNo),
        // "Off" is table 0
        C<&D::m_aChannels, &Ch::m_strSelcallTable>().Where("Selcall")
            .Range(0, kLastSelcallTable).Listed().ZeroIs("Off").Means(kNumber),
        C<&D::m_aChannels, &Ch::m_strTxFreq>().Where("Tx Freq").Means(kFrequency),
        C<&D::m_aChannels, &Ch::m_strTxTone>().Where("Tx Tone").Offers(SubToneList()),
        C<&D::m_aChannels, &Ch::m_strTxInvert>().Where("Tx Invert").Offers(kInverts),
        C<&D::m_aChannels, &Ch::m_strRxInvert>().Where("Rx Invert").Offers(kInverts),
        C<&D::m_aChannels, &Ch::m_strPower>().Where("Power").Offers(kPowers),
        C<&D::m_aChannels, &Ch::m_nTuneRow>().Where("Tune row of the Rx Freq (no control)"),
        C<&D::m_aChannels, &Ch::m_bMonitor>().Where("Monitor").Means(kTruth),
    }, "Channel %d"});

    using Tt = CTowToneData;
    // Two-tone rows: 16 of them. Both tones are texts compared as numbers and limited to 300
    // through 4000.
    blocks.push_back({158, 0.0, 0, 16, {
        C<&D::m_aTwoTones, &Tt::m_strTone1>().Where("1'st Tone").Range(300, 4000).Means(kNumber),
        C<&D::m_aTwoTones, &Tt::m_strTone2>().Where("2'nd Tone").Range(300, 4000).Means(kNumber),
        C<&D::m_aTwoTones, &Tt::m_strSubTone>().Where("Sub Tone Required").Offers(kYesNo),
    }, "2TONE, No. %d"});

    using Ft = CFiveToneData;
    // Five-tone (selcall) rows: 26 of them with 33 fields. Decoder Table 1 comes after the four
    // calls, not with tables 2 to 16, so the order is not alphabetical and must be kept.
    blocks.push_back({161, 0.0, 0, 26, {
        C<&D::m_aFiveTones, &Ft::m_bDecode2>().Where("Decoder Table 2").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode3>().Where("Decoder Table 3").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode4>().Where("Decoder Table 4").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode5>().Where("Decoder Table 5").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode6>().Where("Decoder Table 6").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode7>().Where("Decoder Table 7").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode8>().Where("Decoder Table 8").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode9>().Where("Decoder Table 9").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode10>().Where("Decoder Table 10").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode11>().Where("Decoder Table 11").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode12>().Where("Decoder Table 12").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode13>().Where("Decoder Table 13").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode14>().Where("Decoder Table 14").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode15>().Where("Decoder Table 15").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_bDecode16>().Where("Decoder Table 16").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_nCall1>().Where("Call 1").Range(0, kLastEncoderTable),
        C<&D::m_aFiveTones, &Ft::m_nCall2>().Where("Call 2").Range(0, kLastEncoderTable),
        C<&D::m_aFiveTones, &Ft::m_nCall3>().Where("Call 3").Range(0, kLastEncoderTable),
        C<&D::m_aFiveTones, &Ft::m_nCall4>().Where("Call 4").Range(0, kLastEncoderTable),
        C<&D::m_aFiveTones, &Ft::m_bDecode1>().Where("Decoder Table 1").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_nPttAni>().Where("PTT ANI").Range(0, kLastEncoderTable),
        C<&D::m_aFiveTones, &Ft::m_nOptionTable>().Where("Signal Option Table").Range(0, D::kSignalOptionCount - 1),
        C<&D::m_aFiveTones, &Ft::m_nCall1Flag>().Where("Call 1 flag (no control)"),
        C<&D::m_aFiveTones, &Ft::m_nCall2Flag>().Where("Call 2 flag (no control)"),
        C<&D::m_aFiveTones, &Ft::m_nCall3Flag>().Where("Call 3 flag (no control)"),
        C<&D::m_aFiveTones, &Ft::m_nCall4Flag>().Where("Call 4 flag (no control)"),
        C<&D::m_aFiveTones, &Ft::m_nPttAniFlag>().Where("PTT ANI flag (no control)"),
        C<&D::m_aFiveTones, &Ft::m_bRxStatusCall>().Where("RX Status Call Enable").Means(kTruth),
        C<&D::m_aFiveTones, &Ft::m_nCall1Type>().Where("Call 1 Type").Range(0, 2),
        C<&D::m_aFiveTones, &Ft::m_nCall2Type>().Where("Call 2 Type").Range(0, 2),
        C<&D::m_aFiveTones, &Ft::m_nCall3Type>().Where("Call 3 Type").Range(0, 2),
        C<&D::m_aFiveTones, &Ft::m_nCall4Type>().Where("Call 4 Type").Range(0, 2),
        C<&D::m_aFiveTones, &Ft::m_nPttAniType>().Where("PTT ANI Type").Range(0, 2),
    }, "Selcall Data, Selcall Table %d"});

    // An encoder or status alias left empty shows the row's number.
    using En = CSignalEncodeData;
    // The first 30 encoder rows. Rows 30 to 59 are in the block at 286, which repeats these three
    // fields, so a change to one encoder field belongs in both blocks.
    blocks.push_back({194, 0.0, 0, 30, {
        C<&D::m_aSignalEncodes, &En::m_strNumber>().Where("Encode Code").Typed(kSelcallCharacters, kCodeDigits),
        C<&D::m_aSignalEncodes, &En::m_strAlias>().Where("Alias")
            .Typed(kDisplayCharacters, fieldtext::kSelcallAliasChars).Means(kAlias),
        C<&D::m_aSignalEncodes, &En::m_bContactList>().Where("Add to Contact List").Means(kTruth),
    }, "Selcall Data, Encoder Table %d"});

    // A decoder alias left empty stays empty.
    using De = CSignalDecodeData;
    // Sixteen decoder rows. Their alias is compared as Display, while the encoder and status
    // aliases use Alias; this follows the empty-alias rule in the comments above each block.
    blocks.push_back({197, 0.0, 0, 16, {
        C<&D::m_aSignalDecodes, &De::m_strNumber>().Where("Decode code").Typed(kSelcallCharacters, kCodeDigits),
        C<&D::m_aSignalDecodes, &De::m_nDecodeType>().Where("Type").Range(0, 7),
        C<&D::m_aSignalDecodes, &De::m_strAlias>().Where("Alias")
            .Typed(kDisplayCharacters, fieldtext::kSelcallAliasChars).Means(kDisplay),
        C<&D::m_aSignalDecodes, &De::m_nAlertType>().Where("Call Alert Type").Means(kTruth),
    }, "Selcall Data, Decoder Table %d"});

    // The row editor's labels ("Option Personality"); the two periods have
    // no control there and are named by their grid columns.
    using So = CSignalOptionData;
    // Five signal option rows. The five-tone Signal Option Table field stores 0 to
    // kSignalOptionCount - 1 as a number. The emergency one is a listed text from 1 to
    // kSignalOptionCount, so the two count from different ends.
    blocks.push_back({201, 0.0, 0, 5, {
        C<&D::m_aSignalOptions, &So::m_bOpenCall>().Where("Open Call").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bAck>().Where("Ack").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bWhoseCalling>().Where("Whose calling").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bCallerIdAni>().Where("Caller ID ANI").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bAutoCall>().Where("Autocall").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bCallerIdAfterTx>().Where("Caller ID after TX call").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bLeadToneGap>().Where("Lead Tone gap").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bLcdLampWhenCalled>().Where("LCD lamp when called").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bPttAniPre>().Where("PTT ANI pre").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bPttAniPost>().Where("PTT ANI post").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_nLeadInDelay>().Where("Lead in delay(ms)").Range(0, 254),
        C<&D::m_aSignalOptions, &So::m_nLeadOutDelay>().Where("Lead out delay(ms)").Range(0, 254),
        C<&D::m_aSignalOptions, &So::m_nLeadToneNumber>().Where("Lead tone number").Range(0, 15),
        C<&D::m_aSignalOptions, &So::m_nCallAlerts>().Where("Call Alerts").Range(0, 15),
        C<&D::m_aSignalOptions, &So::m_nAutoResetTime>().Where("Auto Reset Time(ms)").Range(0, 254),
        C<&D::m_aSignalOptions, &So::m_nTranspondDelay>().Where("Transpond delay(ms)").Range(0, 15),
        C<&D::m_aSignalOptions, &So::m_nResetCode>().Where("Reset Code").Range(0, 60),
        C<&D::m_aSignalOptions, &So::m_nAckCallCode>().Where("Ack Call Code").Range(0, 60),
        C<&D::m_aSignalOptions, &So::m_nGenerationPeriod>().Where("Generation period (no control)"),
        C<&D::m_aSignalOptions, &So::m_nPausePeriod>().Where("Pause period (no control)"),
        C<&D::m_aSignalOptions, &So::m_nStandard>().Where("Standard type").Range(0, 8),
        C<&D::m_aSignalOptions, &So::m_nToneLength>().Where("Tone length(ms)").Range(0, 15),
        C<&D::m_aSignalOptions, &So::m_nRepeatTone>().Where("Repeat Tone").Range(0, 14),
        C<&D::m_aSignalOptions, &So::m_nGroupTone>().Where("Group Tone").Range(0, 14),
        C<&D::m_aSignalOptions, &So::m_nRepeaterAccessCode>().Where("Repeater Access Code").Range(0, 60),
        C<&D::m_aSignalOptions, &So::m_nFirstToneLength>().Where("First Tone length(ms)").Range(0, 15),
    }, "Selcall Data, Signal Option Table %d"});

    // The row editor's labels ("Channel tune").
    using Tu = CTuneChData;
    // Channel tune rows: 16 of them, each field a number with the range its editor accepts.
    blocks.push_back({227, 0.0, 0, 16, {
        C<&D::m_aTuneChannels, &Tu::m_nToneMod>().Where("TONE MOD").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nAudioMod>().Where("AUDIO MOD").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nRxBpf>().Where("RX BPF").Range(0, 255),
        C<&D::m_aTuneChannels, &Tu::m_nAuxLevel>().Where("Aux level (the unnamed list)").Range(0, 255),
        C<&D::m_aTuneChannels, &Tu::m_nLowPower>().Where("Low Power").Range(0, 255),
        C<&D::m_aTuneChannels, &Tu::m_bRxPllPort>().Where("Rx PLL Port").Means(kTruth),
        C<&D::m_aTuneChannels, &Tu::m_nCtc1>().Where("CTC 1").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nCtc2>().Where("CTC 2").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nCtc3>().Where("CTC 3").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nCtc4>().Where("CTC 4").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nCtc5>().Where("CTC 5").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_nDcs>().Where("DCS").Range(0, 31),
        C<&D::m_aTuneChannels, &Tu::m_bTxPllPort>().Where("Tx PLL Port").Means(kTruth),
        C<&D::m_aTuneChannels, &Tu::m_bRxBandPort>().Where("Rx Band Port").Means(kTruth),
        C<&D::m_aTuneChannels, &Tu::m_bTxBandPort>().Where("Tx Band Port").Means(kTruth),
        C<&D::m_aTuneChannels, &Tu::m_nMidPower>().Where("Mid Power").Range(0, 255),
        C<&D::m_aTuneChannels, &Tu::m_nHighPower>().Where("High Power").Range(0, 255),
        C<&D::m_aTuneChannels, &Tu::m_bTxDaPort>().Where("TX D/A PORT").Means(kTruth),
    }, "Tuner Edit, Channel Tune %d"});

    using St = CSignalStatusData;
    // Status call rows: 30 of them. The code accepts only the first ten characters of the hex set,
    // taken as the decimal digits.
    blocks.push_back({245, 0.0, 0, 30, {
        C<&D::m_aSignalStatuses, &St::m_strNumber>().Where("CODE")
            .Typed(kDecimalDigits, fieldtext::kStatusNumberDigits),
        C<&D::m_aSignalStatuses, &St::m_strAlias>().Where("ALIAS")
            .Typed(kDisplayCharacters, fieldtext::kStatusAliasChars).Means(kAlias),
    }, "Selcall Data, Status Call Table %d"});

    // A second scalar block of version 0.0. The Power Up Channel list is tied by HeldWhile to
    // m_bPowerUpChannel, which is the check box that follows it in this block.
    blocks.push_back({247, 0.0, 0, 1, {
        S<&D::m_nTuneSqHys>().Where("Tuner Edit, Tune: SQ Hys").Range(0, 15),
        S<&D::m_bPriorityScan>().Where("Radio Options, Priority: Priority Scan Enable").Means(kTruth),
        S<&D::m_strPowerUpChannel>().Where("Radio Options, Miscellaneous: Power Up Channel list").Range(1, kLastChannel).Listed()
            .Means(kNumber).HeldWhile(&D::m_bPowerUpChannel),
        S<&D::m_bPowerUpChannel>().Where("Radio Options, Miscellaneous: Power Up Channel check").Means(kTruth),
        S<&D::m_bAlertOn>().Where("Radio Options, Miscellaneous: Alert On").Means(kTruth),
        S<&D::m_bPerChannelMonitor>().Where("Radio Options, Miscellaneous: Per CH Monitor").Means(kTruth),
        S<&D::m_bFeature10>().Where("Radio Function preset: feature switch 10").Means(kTruth),
        S<&D::m_nTuneRssiRefNarrow>().Where("Tuner Edit, Tune: RSSI Ref.N 120dBm").Range(0, 255),
        S<&D::m_nMissedCallSaveTime>().Where("Radio Options, Miscellaneous: Missed Call Save Time").Range(0, 255),
        S<&D::m_bCtcssTurnOff>().Where("Radio Options, Miscellaneous: Ctcss Turn off").Means(kTruth),
        S<&D::m_bMidPower>().Where("Radio Options, Miscellaneous: Tx Power Low,Mid,High").Means(kTruth),
        S<&D::m_nTuneRssiHys>().Where("Tuner Edit, Tune: RSSI Hys").Range(0, 15),
        S<&D::m_bEmgSpeakerOn>().Where("Radio Options, Emergency: Speaker On").Means(kTruth),
        S<&D::m_nEmgCycles>().Where("Radio Options, Emergency: Emergency Cycles").Range(0, 15),
        S<&D::m_bEmgFirstTone991>().Where("Radio Options, Emergency: First Emergency tone 991Hz").Means(kTruth),
        S<&D::m_strEmgCode>().Where("Radio Options, Emergency: Emergency Code").Typed(kHexCharacters, kCodeDigits),
        S<&D::m_bEmgSignal>().Where("Radio Options, Emergency: Emergency Signal Enable").Means(kTruth),
        S<&D::m_bFeature18>().Where("Radio Function preset: feature switch 18").Means(kTruth),
        S<&D::m_bEarphonePtt>().Where("Radio Options, Miscellaneous: Earphone PTT").Means(kTruth),
        S<&D::m_bFeature19>().Where("Radio Function preset: feature switch 19").Means(kTruth),
    }});

    // Blocks that later versions added, each with the value its members get
    // from an older file.
    blocks.push_back({267, 0.2, 0, 1, {
        S<&D::m_nRadioFunction>(Zero).Where("Radio Function menu").Range(0, 4),
        S<&D::m_bImage527Bit4>(Zero).Where("Image byte 527, bit 4 (no control)").Means(kTruth),
        S<&D::m_bTurnOff100Hz>(Zero).Where("Radio Options, Miscellaneous: Turn off 100Hz").Means(kTruth),
    }});
    // Version 0.3. An older file turns Normal Pscan off and Scan Pscan on, since their defaults
    // are Zero and One.
    blocks.push_back({270, 0.3, 0, 1, {
        S<&D::m_bNormalPscan>(Zero).Where("Radio Options, Priority: Normal Pscan").Means(kTruth),
        S<&D::m_bScanPscan>(One).Where("Radio Options, Priority: Scan Pscan").Means(kTruth),
    }});
    // Version 0.4 adds two fields to the same five signal option rows as the block at 201. Both
    // start as 0 when an older file is read.
    blocks.push_back({272, 0.4, 0, 5, {
        C<&D::m_aSignalOptions, &So::m_bDecodeWithSubtone>(Zero).Where("Decode with subtone").Means(kTruth),
        C<&D::m_aSignalOptions, &So::m_bPttWithoutAckDecode>(Zero).Where("PTT w/o Ack decode").Means(kTruth),
    }, "Selcall Data, Signal Option Table %d"});
    // Version 0.5: one reserved value, 0 for an older file.
    blocks.push_back({274, 0.5, 0, 1, {S<&D::m_nReserved7>(Zero).Where("Reserved value 7 (no control)")}});
    // Version 0.6: the RSSI close level and eight tune bits, all 0 for an older file.
    blocks.push_back({275, 0.6, 0, 1, {
        S<&D::m_nTuneRssiClose>(Zero).Where("Tuner Edit, Tune: RSSI CLOSE").Range(0, 255),
        S<&D::m_bTuneBit7>(Zero).Where("Tuner Edit, Tune: bit 7").Means(kTruth),
        S<&D::m_bTuneBit6>(Zero).Where("Tuner Edit, Tune: bit 6").Means(kTruth),
        S<&D::m_bTuneBit5>(Zero).Where("Tuner Edit, Tune: bit 5").Means(kTruth),
        S<&D::m_bTuneBit4>(Zero).Where("Tuner Edit, Tune: bit 4").Means(kTruth),
        S<&D::m_bTuneBit3>(Zero).Where("Tuner Edit, Tune: bit 3").Means(kTruth),
        S<&D::m_bTuneBit2>(Zero).Where("Tuner Edit, Tune: bit 2 (Sel off)").Means(kTruth),
        S<&D::m_bTuneBit1>(Zero).Where("Tuner Edit, Tune: bit 1 (32K)").Means(kTruth),
        S<&D::m_bTuneBit0>(Zero).Where("Tuner Edit, Tune: bit 0 (Vosk)").Means(kTruth),
    }});
    // The first of several 1.0 blocks. Blocks of one version still stay separate entries, each
    // with its own leading number.
    blocks.push_back({284, 1.0, 0, 1, {
        S<&D::m_nReserved1>(Zero).Where("Reserved value 1 (no control)"),
        S<&D::m_bPerChannelScramble>(Zero).Where("Radio Options, Miscellaneous: Per CH Scramble").Means(kTruth),
    }});
    // First row 30 and count 30, so this covers encoder rows 30 to 59. Those rows are left as they
    // were when a file before 1.0 is read, because these fields name no default.
    blocks.push_back({286, 1.0, 30, 30, {  // encoder rows 30 to 59
        C<&D::m_aSignalEncodes, &En::m_strNumber>().Where("Encode Code").Typed(kSelcallCharacters, kCodeDigits),
        C<&D::m_aSignalEncodes, &En::m_strAlias>().Where("Alias")
            .Typed(kDisplayCharacters, fieldtext::kSelcallAliasChars).Means(kAlias),
        C<&D::m_aSignalEncodes, &En::m_bContactList>().Where("Add to Contact List").Means(kTruth),
    }, "Selcall Data, Encoder Table %d"});
    // Version 1.0 defaults for an older file. The Fix Channels become empty texts, the channel
    // prefix " CH-" keeps its leading blank, and the Start ANI channel "Home" stands for channel 0
    // through ZeroIs.
    blocks.push_back({289, 1.0, 0, 1, {
        S<&D::m_strVariableCode>("12345").Where("Variable Selcall Code: Variable Selcall Code")
            .Typed(kSelcallCharacters, kCodeDigits),
        S<&D::m_strFixChannel1>("").Where("Radio Options, Fix Channel: Fix Channel 1")
            .Range(1, kLastChannel).Listed().Means(kNumber),
        S<&D::m_strFixChannel2>("").Where("Radio Options, Fix Channel: Fix Channel 2")
            .Range(1, kLastChannel).Listed().Means(kNumber),
        S<&D::m_strFixChannel3>("").Where("Radio Options, Fix Channel: Fix Channel 3")
            .Range(1, kLastChannel).Listed().Means(kNumber),
        S<&D::m_strFixChannel4>("").Where("Radio Options, Fix Channel: Fix Channel 4")
            .Range(1, kLastChannel).Listed().Means(kNumber),
        // its length is stored: trailing blanks are part of it
        S<&D::m_strChannelPrefix>(" CH-").Where("Radio Options, Miscellaneous: Channel Prefix")
            .Typed(kDisplayCharacters, fieldtext::kChannelPrefixChars),
        S<&D::m_nShuntTone1>(int64_t{209}).Where("Radio Options, Shunting: 1st Tone Frequency").Range(0, 253),
        S<&D::m_nShuntTone2>(int64_t{104}).Where("Radio Options, Shunting: 2nd Tone Frequency").Range(0, 253),
        S<&D::m_nShuntTone1Length>(int64_t{10}).Where("Radio Options, Shunting: 1st Tone Length").Range(0, 254),
        S<&D::m_nShuntTone2Length>(int64_t{10}).Where("Radio Options, Shunting: 2nd Tone Length").Range(0, 254),
        S<&D::m_strStatusPrefix>("BC").Where("Status Call Prefix: Status Call Prefix Code")
            .Typed(kHexCharacters, fieldtext::kStatusPrefixDigits).Exactly(),
        S<&D::m_strStartAniCode>("8071198").Where("Radio Options, Start ANI: Start ANI Code")
            .Typed(kHexCharacters, kCodeDigits),
        S<&D::m_nStartAniOptionTable>(Zero).Where("Radio Options, Start ANI: Signal Option Table")
            .Range(0, D::kSignalOptionCount - 1),
        S<&D::m_nStartAniEncodeType>(Zero).Where("Radio Options, Start ANI: Encode Type").Range(0, 2),
        // any value but 0 shows "First PTT ANI"
        S<&D::m_nStartAniType>(Zero).Where("Radio Options, Start ANI: Start ANI Type").Means(kTruth),
        S<&D::m_bStartAni>(Zero).Where("Radio Options, Start ANI: Start ANI Enable").Means(kTruth),
        // "Home" is channel 0
        S<&D::m_strStartAniChannel>("Home").Where("Radio Options, Start ANI: Send Channel")
            .Range(0, kLastChannel).Listed().ZeroIs("Home").Means(kNumber),
        S<&D::m_bChannelStartZero>(Zero).Where("Radio Options, Miscellaneous: Channel Start Zero").Means(kTruth),
    }});
    // Version 1.0 adds a name and a scramble flag to all 255 channel rows, empty and off for an
    // older file.
    blocks.push_back({307, 1.0, 0, 255, {
        C<&D::m_aChannels, &Ch::m_strName>("").Where("Name")
            .Typed(kDisplayCharacters, fieldtext::kChannelNameChars).Means(kDisplay),
        C<&D::m_aChannels, &Ch::m_bScramble>(Zero).Where("Scramble").Means(kTruth),
    }, "Channel %d"});
    using Mn = CMenuOptionData;
    // The 32 menu item rows. Distinct marks the sequence numbers, 1 to kMenuItemCount, as values
    // that must differ between rows. These fields name no default, so a file before 1.0 leaves the
    // menu items as they were.
    blocks.push_back({309, 1.0, 0, 32, {
        C<&D::m_aMenuItems, &Mn::m_bEnable>().Where("Add to Menu").Means(kTruth),
        C<&D::m_aMenuItems, &Mn::m_strAlias>().Where("Menu Alias")
            .Typed(kDisplayCharacters, fieldtext::kMenuAliasChars).Means(kDisplay),
        C<&D::m_aMenuItems, &Mn::m_strSequence>().Where("Menu Sequence")
            .Range(1, D::kMenuItemCount).Distinct().Means(kNumber),
    }, "Menu Options, Item %d"});
    // For an older file, the custom tones become empty texts, Contact List Code Edit turns on,
    // variable decode display digits 1 to 5 turn on and 6 and 7 off.
    blocks.push_back({312, 1.0, 0, 1, {
        S<&D::m_strCustomTone1>("").Where("Channel Data, Custom Tone: Custom Tone 1").Range(60, 253).Means(kCustomTone),
        S<&D::m_strCustomTone2>("").Where("Channel Data, Custom Tone: Custom Tone 2").Range(60, 253).Means(kCustomTone),
        S<&D::m_strCustomTone3>("").Where("Channel Data, Custom Tone: Custom Tone 3").Range(60, 253).Means(kCustomTone),
        S<&D::m_nVotingLevel>(Zero).Where("Radio Options, Scan: Voting Level").Range(0, 15),
        S<&D::m_bVotingScan>(Zero).Where("Radio Options, Scan: Voting Scan").Means(kTruth),
        S<&D::m_bBestVotingScan>(Zero).Where("Radio Options, Scan: Best Voting Scan")
            .Means(kTruth),
        S<&D::m_bContactListCodeEdit>(One).Where("Variable Selcall Code: Contact List Code Edit").Means(kTruth),
        S<&D::m_nFixedLeadingDigits>(Zero).Where("Variable Selcall Code: Fixed leading digits").Range(0, 6),
        S<&D::m_bVarDisplayDigit1>(One).Where("Variable Selcall Code: Variable Decode Display 1").Means(kTruth),
        S<&D::m_bVarDisplayDigit2>(One).Where("Variable Selcall Code: Variable Decode Display 2").Means(kTruth),
        S<&D::m_bVarDisplayDigit3>(One).Where("Variable Selcall Code: Variable Decode Display 3").Means(kTruth),
        S<&D::m_bVarDisplayDigit4>(One).Where("Variable Selcall Code: Variable Decode Display 4").Means(kTruth),
        S<&D::m_bVarDisplayDigit5>(One).Where("Variable Selcall Code: Variable Decode Display 5").Means(kTruth),
        S<&D::m_bVarDisplayDigit6>(Zero).Where("Variable Selcall Code: Variable Decode Display 6").Means(kTruth),
        S<&D::m_bVarDisplayDigit7>(Zero).Where("Variable Selcall Code: Variable Decode Display 7").Means(kTruth),
        S<&D::m_bAliasDisplayDisable>(Zero).Where("Variable Selcall Code: Alias Display Disable").Means(kTruth),
        S<&D::m_strEmgAniCode>("").Where("Radio Options, Emergency: ANI Code").Typed(kHexCharacters, kCodeDigits),
        S<&D::m_bScanResume>(Zero).Where("Radio Options, Scan: Scan Resume Funtion").Means(kTruth),
    }});
    // Version 1.1 adds one lead delay to each of the five signal option rows, 0 for an older file.
    blocks.push_back({330, 1.1, 0, 5, {C<&D::m_aSignalOptions, &So::m_nLeadDelay>(Zero).Where("Lead delay(ms)")
        .Range(0, 254)},
                      "Selcall Data, Signal Option Table %d"});
    // Version 1.1 adds the VOX start alert, off for an older file.
    blocks.push_back({331, 1.1, 0, 1, {
        S<&D::m_bVoxStartAlert>(Zero).Where("Radio Options, VOX: Vox Start Alart").Means(kTruth),
    }});
    // From version 1.2 on, no field names a default. A file older than the block leaves these
    // members with whatever the document already holds.
    blocks.push_back({332, 1.2, 0, 1, {
        S<&D::m_bToneScan>().Where("Radio Options, Scan: Tone Scan").Means(kTruth),
        S<&D::m_nToneScanSpeed>().Where("Radio Options, Scan: Tone Scan speed").Range(20, 59),
        S<&D::m_nToneScanResumeTime>().Where("Radio Options, Scan: Tone Scan resume time").Range(1, 59),
        S<&D::m_bToneFreqDisplay>().Where("Radio Options, Miscellaneous: Tone Frequency Display").Means(kTruth),
        S<&D::m_bChannelToneDisplay>().Where("Radio Options, Miscellaneous: Channel & Tone Display").Means(kTruth),
    }});
    // Version 1.3: the lone worker pre-alarm, kept as it is when absent.
    blocks.push_back({337, 1.3, 0, 1, {
        S<&D::m_bLoneWorkerPreAlarm>()
            .Where("Radio Options, Lone Worker: Alam 1 minute prior to the response time").Means(kTruth),
    }});
    // Version 1.4: the five two-tone timings, each 0 to 255, kept as they are when absent.
    blocks.push_back({338, 1.4, 0, 1, {
        S<&D::m_nTwoToneDecode1>().Where("Two Tone Timing: Decode time - 1st tone").Range(0, 255),
        S<&D::m_nTwoToneDecode2>().Where("Two Tone Timing: Decode time - 2nd tone").Range(0, 255),
        S<&D::m_nTwoToneDecodeGroup>().Where("Two Tone Timing: Decode time - Group").Range(0, 255),
        S<&D::m_nTwoToneEncode1>().Where("Two Tone Timing: Encode time - 1st tone").Range(0, 255),
        S<&D::m_nTwoToneEncode2>().Where("Two Tone Timing: Encode time - 2nd tone").Range(0, 255),
    }});
    // Version 1.5: the DTMF auto reset time, the last block listed.
    blocks.push_back({343, 1.5, 0, 1, {
        S<&D::m_nDtmfAutoReset>().Where("Radio Options, DTMF: DTMF Auto Reset Time").Range(0, 255),
    }});
    // clang-format on
    return blocks;
}

}  // namespace

// Returns the one shared layout. Callers may keep the reference, since the object lives until the
// program ends.
const std::vector<DataFileBlock>& DataFileLayout() {
    // A function-local static, so BuildLayout runs once, on the first call. C++ makes that first
    // initialisation safe when threads race to it.
    static const std::vector<DataFileBlock> layout = BuildLayout();
    return layout;
}

namespace {

// The windows in the order the user meets them: the channels (the list,
// then the channel sheet's other page), "Radio Options" page by page in the
// sheet's order, then the windows of the menus in the menu bar's order
// (Options, Selcall, the two tone dialogs of the toolbar, Model, Radio
// Function, Tuner), the levels no window shows, and last the values no
// control shows. A window is named as the places begin: a table's rowPlace,
// a scalar's place up to its colon.
constexpr std::string_view kWindowsInEditorOrder[] = {
    "Channel %d",
    "Channel Data, Custom Tone",
    "Radio Options, Scan",
    "Radio Options, Priority",
    "Radio Options, BCLO",
    "Radio Options, DTMF",
    "Radio Options, VOX",
    "Radio Options, TOT",
    "Radio Options, PSC",
    "Radio Options, Emergency",
    "Radio Options, Squelch",
    "Radio Options, Hotkeys",
    "Radio Options, Group",
    "Radio Options, Miscellaneous",
    "Radio Options, Password",
    "Radio Options, Lone Worker",
    "Radio Options, Fix Channel",
    "Radio Options, Shunting",
    "Radio Options, Start ANI",
    "Menu Options, Item %d",
    "Selcall Data, Selcall Table %d",
    "Selcall Data, Encoder Table %d",
    "Selcall Data, Decoder Table %d",
    "Selcall Data, Signal Option Table %d",
    "Selcall Data, Status Call Table %d",
    "Variable Selcall Code",
    "Status Call Prefix",
    "User Tone Table",
    "Two Tone Timing",
    "Five tone option",
    "2TONE, No. %d",
    "Model menu",
    "Radio Function menu",
    "Radio Function preset",
    "Tuner Edit, Tune",
    "Tuner Edit, Channel Tune %d",
    "MIC/SP LEVEL (not shown)",
};
// The number of named windows, 37. It is also the rank EditorRank gives a value no control shows,
// which places such values after every window.
constexpr int kWindows = static_cast<int>(std::size(kWindowsInEditorOrder));

// Places that name a value no control shows say so.
constexpr std::string_view kNoControl = "(no control)";

}  // namespace

// Returns the window's index in kWindowsInEditorOrder. A "(no control)" place ranks kWindows even
// inside a table block, as with the channels' Tune row. A table field is matched by its block's
// rowPlace, and a scalar by its place up to the colon, so "Radio Options, TOT: Tx limit time"
// gives "Radio Options, TOT", rank 7. A block without a rowPlace must still point it at a text,
// because its first character is read.
int EditorRank(const DataFileBlock& block, const DataFileField& field) {
    const std::string_view where = field.where;
    // The no-control check comes first, so "Radio Options, Emergency: reserved value (no control)"
    // ranks kWindows, not Emergency's 9.
    if (where.find(kNoControl) != std::string_view::npos) return kWindows;
    // A place without a colon makes find return npos, and substr then keeps the whole text. "Radio
    // Function menu" is matched whole that way and ranks 32.
    const std::string_view window =
        *block.rowPlace ? std::string_view(block.rowPlace) : where.substr(0, where.find(':'));
    // A linear search over 37 short texts. The first equal entry wins, so the list must not name a
    // window twice.
    for (int rank = 0; rank < kWindows; ++rank) {
        if (kWindowsInEditorOrder[rank] == window) return rank;
    }
    // A place whose window is missing from the list gets kNoEditorPlace rather than any window's
    // rank.
    return kNoEditorPlace;
}

// Reads the member through constAddress and copies it into the matching variant alternative. For a
// table field, row must lie inside the table, since the address lambda does not check it.
DataFileValue GetFieldValue(const DataFileField& field, const CZorvexDoc& doc, int row) {
    const void* p = field.constAddress(doc, row);
    // Every enumerator returns from inside the switch. The return after it is reached only for a
    // type value outside the four, and gives an empty DataFileValue.
    switch (field.type) {
    case DataFileItemType::Int: return *static_cast<const int32_t*>(p);
    case DataFileItemType::UInt: return *static_cast<const uint32_t*>(p);
    case DataFileItemType::Double: return *static_cast<const double*>(p);
    case DataFileItemType::Text: return *static_cast<const std::string*>(p);
    }
    return {};
}

// Writes value into the member that field names. The value must hold the field's own type:
// otherwise std::get throws std::bad_variant_access before anything is assigned, and the member
// keeps its old value.
void SetFieldValue(const DataFileField& field, CZorvexDoc& doc, int row, const DataFileValue& value) {
    void* p = field.address(doc, row);
    switch (field.type) {
    case DataFileItemType::Int: *static_cast<int32_t*>(p) = std::get<int32_t>(value); break;
    case DataFileItemType::UInt: *static_cast<uint32_t*>(p) = std::get<uint32_t>(value); break;
    case DataFileItemType::Double: *static_cast<double*>(p) = std::get<double>(value); break;
    // Text is copy-assigned, so the document's string owns its own characters afterwards and value
    // may be discarded.
    case DataFileItemType::Text: *static_cast<std::string*>(p) = std::get<std::string>(value); break;
    }
}

}  // namespace zorvex
