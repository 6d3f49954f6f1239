// The check before a Write against what a radio really gives back.
//
// Documents as a data file may bring them (every value of the layout now
// and then one the editors never accept) are written to the simulated
// radio through the link and read back through it. Every value the Read
// gives back otherwise must be one the held value check lists, and every
// value it lists must read back otherwise; once its proposals are taken
// the check lists nothing, the proposals are values the editors accept,
// and the radio gives every shown value back and verifies clean. The
// comparison here is this test's own: it shares nothing with the check but
// the layout's declarations (type, place, meaning, when a value is sent,
// what its editor accepts).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../document/RandomDocuments.h"
#include "document/DataFileLayout.h"
#include "document/HeldValueCheck.h"
#include "document/ImageTones.h"
#include "document/ZorvexDoc.h"
#include "link/LinkRunner.h"
#include "platform/NumText.h"
#include "support/DocumentRadioRig.h"
#include "support/LinkTestSupport.h"
#include "support/RadioSimPort.h"
#include "tools/radiosim/RadioSim.h"

namespace zorvex {
namespace {

// ---------------------------------------------------------------------------
// The radio behind the link.

// Writes go with the tuning area: the radio then holds the whole image
// (with the tuner locked it keeps its own tuning, of which the check does
// not speak).
struct OracleRadio : DocumentRadioRig {
    explicit OracleRadio(bool radio8K) : DocumentRadioRig(radio8K ? '=' : '<', false) {}
    LinkResult Run(LinkOperation operation, CZorvexDoc& doc) {
        return DocumentRadioRig::Run(operation, doc, operation == LinkOperation::Write);
    }
    std::unique_ptr<CZorvexDoc> WriteAndRead(CZorvexDoc& doc) { return DocumentRadioRig::WriteAndRead(doc, true); }
};

// ---------------------------------------------------------------------------
// Values as a data file may hold them.

bool Contains(const char* text, const char* part) { return std::string_view(text).find(part) != std::string_view::npos; }

// The fields every document keeps as a new document of its model has them:
// the model and its band.
bool KeptAsNew(const DataFileField& field) {
    return Contains(field.where, "Model menu") || Contains(field.where, "Model band");
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class OddValues {
public:
    explicit OddValues(uint32_t seed) : m_dice(seed) {}

    test::DocumentDice& Dice() { return m_dice; }

    DataFileValue For(const DataFileField& field, const DataFileValue& current, const CZorvexDoc& doc) {
        switch (field.type) {
        case DataFileItemType::Int: return static_cast<int32_t>(Number(field));
        case DataFileItemType::UInt: return static_cast<uint32_t>(Number(field));
        case DataFileItemType::Double: return static_cast<double>(Number(field));
        case DataFileItemType::Text: {
            const std::string* text = std::get_if<std::string>(&current);
            return Text(field, text ? *text : std::string(), doc);
        }
        }
        return current;
    }

private:
    int Number(const DataFileField& field) {
        if (field.editor.ranged && m_dice.Chance(40)) {
            const int low = static_cast<int>(field.editor.low);
            const int high = static_cast<int>(field.editor.high);
            const std::array<int, 4> edges = {low - 1, high + 1, low, high};
            return m_dice.Pick(edges);
        }
        static constexpr std::array<int, 18> kNumbers = {255, 256, -1, 0,   1,   15,  16,   31,   32,
                                                         63,  64,  100, 101, 127, 128, 1000, -300, 7};
        return m_dice.Chance(30) ? m_dice.Int(-300, 1000) : m_dice.Pick(kNumbers);
    }

    std::string Text(const DataFileField& field, const std::string& current, const CZorvexDoc& doc) {
        switch (field.meaning) {
        case ValueMeaning::Frequency: return FrequencyText(doc);
        case ValueMeaning::UserTone:
        case ValueMeaning::CustomTone: {
            static constexpr std::array<const char*, 14> kTones = {
                "15", "99.5", "3000", "20000", "67.05", "0", "abc", "2885", "", " ", "1e-7", "100000", "-5", "300"};
            return m_dice.Pick(kTones);
        }
        default: break;
        }
        const int kind = m_dice.Int(0, 9);
        if (kind == 0 && !field.editor.offers.empty()) {
            const auto& offers = field.editor.offers;
            const std::string offer(offers[static_cast<size_t>(m_dice.Int(0, static_cast<int>(offers.size()) - 1))]);
            return m_dice.Chance(50) ? Lower(offer) : offer + " ";
        }
        if (kind == 1 && !field.editor.characters.empty()) {
            // Longer than the edit keeps, or with a character it refuses.
            std::string text = m_dice.TextOf(field.editor.characters, field.editor.length + 3);
            if (m_dice.Chance(50)) text.insert(text.begin() + m_dice.Int(0, static_cast<int>(text.size())), '.');
            return text;
        }
        if (kind == 2) return Lower(current);
        if (kind == 3) return current + (m_dice.Chance(50) ? "." : " ");
        static constexpr std::array<const char*, 34> kTexts = {
            "",    " ",      "    ", "n.e",  "A.B",  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "030", "999",      "0",
            "abc", "1e-7",   "10",   "100000", "900", "Off", "Home", "-1", "255", "256", "Yes", "No", "Wide",
            "Narrow", "High", "Invert", "1.5", " 12", "12 ", "#*", "312.5625", "a", "0x1F", "z", "E"};
        return m_dice.Pick(kTexts);
    }

    // Frequencies on and off raster, in and out of the band, and texts that
    // are none.
    std::string FrequencyText(const CZorvexDoc& doc) {
        const int kind = m_dice.Int(0, 9);
        if (kind < 4) return m_dice.Frequency(doc.m_dBandLow, doc.m_dBandHigh);
        if (kind == 4) return FormatText("%.5f", doc.m_dBandLow - m_dice.Int(1, 50));
        if (kind == 5) return FormatText("%.5f", doc.m_dBandHigh + m_dice.Int(0, 50));
        if (kind == 6) return FormatText("%.6f", doc.m_dBandLow + m_dice.Int(0, 1000000) / 1e6 * 3);
        static constexpr std::array<const char*, 8> kOdd = {"900", "0", "abc", "", " ", "1e-7", "300.5.5", "-300"};
        return m_dice.Pick(kOdd);
    }

    test::DocumentDice m_dice;
};

// A random document of model 27 (test::FillRandomDocument: most channels
// programmed), then every value of the layout now and then one a file may
// hold that no editor accepts: a scalar one time in four, a table's value
// one time in twenty-five.
std::unique_ptr<CZorvexDoc> OddDocument(uint32_t seed, bool radio8K) {
    auto doc = std::make_unique<CZorvexDoc>();
    test::FillRandomDocument(*doc, seed, radio8K ? test::RadioMemory::Full8K : test::RadioMemory::Half4K);
    OddValues odd(seed * 7919u + 13u);
    for (const DataFileBlock& block : DataFileLayout()) {
        const int percent = block.rows > 1 ? 4 : 25;
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                if (KeptAsNew(field) || !odd.Dice().Chance(percent)) continue;
                SetFieldValue(field, *doc, row, odd.For(field, GetFieldValue(field, *doc, row), *doc));
            }
        }
    }
    // A Write needs one channel in use.
    if (doc->m_aChannels[0].m_strRxFreq.empty()) doc->m_aChannels[0].m_strRxFreq = "300.00000";
    return doc;
}

// ---------------------------------------------------------------------------
// This test's own comparison by meaning.

std::string WithoutTrailingBlanks(const std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : WithoutTrailingBlanks(text.substr(first));
}

// A number written as text, blanks around it aside; the field's word for 0
// ("Off", "Home") is 0.
std::optional<double> NumberText(const DataFileField& field, const std::string& text) {
    const std::string number = Trimmed(text);
    if (!field.editor.zeroWord.empty() && number == field.editor.zeroWord) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

double NumberOf(const DataFileValue& value) {
    if (const auto* n = std::get_if<int32_t>(&value)) return *n;
    if (const auto* n = std::get_if<uint32_t>(&value)) return *n;
    if (const auto* n = std::get_if<double>(&value)) return *n;
    return 0.0;
}

std::string Show(const DataFileValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    std::ostringstream out;
    out << NumberOf(value);
    return out.str();
}

// The text a field's row shows for an alias: an empty alias shows the
// row's number.
std::string AliasShown(const DataFileBlock& block, const CZorvexDoc& doc, int row, const std::string& alias) {
    if (!alias.empty()) return WithoutTrailingBlanks(alias);
    // The row's number (its code) is the block's first text.
    for (const DataFileField& other : block.fields) {
        if (other.type == DataFileItemType::Text) return std::get<std::string>(GetFieldValue(other, doc, row));
    }
    return alias;
}

struct Place {
    const DataFileBlock* block;
    const DataFileField* field;
    int row;
};

std::string PlaceName(const Place& p) {
    std::string name = p.block->rowPlace[0] ? FormatText(p.block->rowPlace, p.row + 1) + ", " : std::string();
    return name + p.field->where;
}

// Whether `b` (R's) is `a` (the document's) as the user means it. A level
// the radio keeps in steps is one when the document builds the same image
// with it.
bool SameByMeaning(const Place& p, const CZorvexDoc& doc, const CZorvexDoc& radio) {
    const DataFileField& field = *p.field;
    const DataFileValue a = GetFieldValue(field, doc, p.row);
    const DataFileValue b = GetFieldValue(field, radio, p.row);
    if (a == b) return true;
    if (field.type != DataFileItemType::Text) {
        if (field.meaning == ValueMeaning::Truth) return (NumberOf(a) != 0) == (NumberOf(b) != 0);
        if (NumberOf(a) == NumberOf(b)) return true;
        if (field.meaning != ValueMeaning::Held) return false;
        auto probe = std::make_unique<CZorvexDoc>();
        probe->CopyConfigurationFrom(doc);
        probe->BuildRadioImage();
        const auto before = probe->m_byRadioImage;
        SetFieldValue(field, *probe, p.row, b);
        probe->BuildRadioImage();
        return probe->m_byRadioImage == before;
    }
    const std::string& x = std::get<std::string>(a);
    const std::string& y = std::get<std::string>(b);
    switch (field.meaning) {
    case ValueMeaning::Number: {
        const std::optional<double> m = NumberText(field, x);
        const std::optional<double> n = NumberText(field, y);
        return m && n ? *m == *n : Trimmed(x) == Trimmed(y);
    }
    // A frequency in whole hertz; blanks are no frequency.
    case ValueMeaning::Frequency: {
        const std::optional<double> m = NumberText(field, x);
        const std::optional<double> n = NumberText(field, y);
        return m && n ? std::llround(*m * 1e6) == std::llround(*n * 1e6) : Trimmed(x) == Trimmed(y);
    }
    case ValueMeaning::Display: return WithoutTrailingBlanks(x) == WithoutTrailingBlanks(y);
    case ValueMeaning::Alias: return AliasShown(*p.block, doc, p.row, x) == AliasShown(*p.block, radio, p.row, y);
    case ValueMeaning::UserTone: {
        if (Blank(x) || Blank(y)) return Blank(x) == Blank(y);
        const UserTone s = EncodeUserTone(x);
        const UserTone t = EncodeUserTone(y);
        return s.present == t.present && s.words.divisor == t.words.divisor && s.words.second == t.words.second;
    }
    case ValueMeaning::CustomTone: {
        if (Blank(x) || Blank(y)) return Blank(x) == Blank(y);
        const ToneWords s = EncodeCustomTone(x);
        const ToneWords t = EncodeCustomTone(y);
        return s.divisor == t.divisor && s.second == t.second;
    }
    default: return false;
    }
}

// Whether the editors accept the value, as far as the layout declares it.
bool EditorsAccept(const DataFileField& field, const DataFileValue& value) {
    const EditorValues& editor = field.editor;
    const std::string* text = std::get_if<std::string>(&value);
    if (text && *text != Trimmed(*text) && editor.ranged) return false;
    if (editor.ranged && !(text && text->empty())) {
        std::optional<double> number;
        if (text) {
            number = NumberText(field, *text);
        } else {
            number = NumberOf(value);
        }
        if (!number || *number < editor.low || *number > editor.high) return false;
    }
    if (text && !editor.characters.empty()) {
        if (static_cast<int>(text->size()) > editor.length) return false;
        for (char c : *text) {
            if (editor.characters.find(c) == std::string_view::npos) return false;
        }
    }
    if (text && !editor.offers.empty()) {
        if (std::find(editor.offers.begin(), editor.offers.end(), *text) == editor.offers.end()) return false;
    }
    return true;
}

bool OutsideEditor(const DataFileField& field, const DataFileValue& value) { return !EditorsAccept(field, value); }

bool EndsWith(const char* text, std::string_view end) {
    const std::string_view t(text);
    return t.size() >= end.size() && t.substr(t.size() - end.size()) == end;
}

// Values the editors show that the image has no place for: a Read gives the
// model's or the Radio Function preset's value whatever the document holds,
// and the check lists none of them by design (document/HeldValueCheck.h).
bool NeverInTheImage(const Place& p) {
    const char* where = p.field->where;
    return Contains(where, "Radio Function preset:") || Contains(p.block->rowPlace, "2TONE") ||
           Contains(where, "Five tone option: Group Tone") || Contains(where, "Five tone option: Ring tone type") ||
           EndsWith(where, "TONE MOD") || Contains(where, "Turn off 100Hz");
}

// Whether the radio is to hold the value as the document stands and an
// editor shows it: its check box ticked, its state sent, a control for it,
// a place in the image.
bool Compared(const Place& p, const CZorvexDoc&) {
    const DataFileField& field = *p.field;
    if (Contains(field.where, "(no control)")) return false;
    if (KeptAsNew(field)) return false;  // never changed here
    if (NeverInTheImage(p)) return false;
    return true;
}

// Whether the image of `doc` depends on the value: some value of the
// field's type, tried in its place, changes it. This is the test's own
// search, with more values than the check tries (every offered text, every
// number of a wide span): a value no value of which changes the image is
// one the radio is not sent as the document stands (an invert without a
// DCS tone, a call type of a call to no encoder row with a number).
bool ImageDependsOn(const Place& p, const CZorvexDoc& doc) {
    auto probe = std::make_unique<CZorvexDoc>();
    probe->CopyConfigurationFrom(doc);
    probe->BuildRadioImage();
    const auto before = probe->m_byRadioImage;
    std::vector<DataFileValue> values;
    const DataFileField& field = *p.field;
    if (field.type == DataFileItemType::Text) {
        for (std::string_view offer : field.editor.offers) values.emplace_back(std::string(offer));
        for (const char* text : {"", "0", "1", "2", "7", "12", "26", "60", "100", "255", "1000", "A", "AB12", "Invert",
                                 "Yes", "No", "Off", "Home", "310.00000", "320.00000", "336.00000", "88.5"})
            values.emplace_back(std::string(text));
        for (char c : field.editor.characters) values.emplace_back(std::string(1, c));
    } else if (field.type == DataFileItemType::Double) {
        values = {DataFileValue(0.0), DataFileValue(1.0), DataFileValue(300.0), DataFileValue(400.0)};
    } else {
        for (int n = -2; n <= 64; ++n) values.push_back(field.type == DataFileItemType::Int
                                                         ? DataFileValue(int32_t{n})
                                                         : DataFileValue(static_cast<uint32_t>(std::max(n, 0))));
        for (int n : {100, 127, 128, 200, 254, 255, 256, 1000}) {
            values.push_back(field.type == DataFileItemType::Int ? DataFileValue(int32_t{n})
                                                                : DataFileValue(static_cast<uint32_t>(n)));
        }
    }
    for (const DataFileValue& value : values) {
        SetFieldValue(field, *probe, p.row, value);
        probe->BuildRadioImage();
        if (probe->m_byRadioImage != before) return true;
    }
    return false;
}

template <class Visit>
void ForEachValue(Visit visit) {
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) visit(Place{&block, &field, row});
        }
    }
}

using Key = std::pair<const DataFileField*, int>;

// What went wrong with one document, said once at its end.
class Findings {
public:
    Findings(uint32_t seed, bool radio8K) : m_prefix(FormatText("seed %u, %s radio: ", seed, radio8K ? "8 KB" : "4 KB")) {}
    void Add(const std::string& line) { m_lines.push_back(m_prefix + line); }
    bool Empty() const { return m_lines.empty(); }
    std::string Text() const {
        std::string text;
        for (size_t i = 0; i < m_lines.size() && i < 40; ++i) text += m_lines[i] + "\n";
        if (m_lines.size() > 40) text += FormatText("... and %zu more\n", m_lines.size() - 40);
        return text;
    }

private:
    std::string m_prefix;
    std::vector<std::string> m_lines;
};

std::string Describe(const Place& p, const CZorvexDoc& doc, const CZorvexDoc& radio) {
    return PlaceName(p) + ": document " + Show(GetFieldValue(*p.field, doc, p.row)) + ", read back " +
           Show(GetFieldValue(*p.field, radio, p.row));
}

// Steps 1 and 2: the check's list against the radio's own answer.
void CompareListWithRadio(const CZorvexDoc& doc, const CZorvexDoc& radio, const std::vector<HeldValueChange>& changes,
                          Findings& findings) {
    std::set<Key> listed;    // entries of their own
    // A cause reads back as it is (what it leaves out does not); a value
    // found once other proposals are taken reads back as it is as the
    // document stands.
    std::set<Key> excused;
    std::set<Key> lost;      // values lost through a listed cause
    for (const HeldValueChange& change : changes) {
        const Key key{change.field, change.row};
        if (!change.lost.empty()) {
            excused.insert(key);
            for (const HeldValueSetting& setting : change.take) lost.insert({setting.field, setting.row});
            continue;
        }
        listed.insert(key);
        if (change.throughProposals) excused.insert(key);
    }
    // Table rows with a value listed: a value of such a row that the
    // listed one leaves otherwise (an item's Add to Menu left off by its
    // position, an empty alias showing a code the radio holds otherwise)
    // is mended by taking the proposals, which step 3 proves.
    std::set<std::pair<const DataFileBlock*, int>> rowsListed;
    ForEachValue([&](const Place& p) {
        if (p.block->rows > 1 && listed.count({p.field, p.row})) rowsListed.insert({p.block, p.row});
    });
    ForEachValue([&](const Place& p) {
        if (!Compared(p, doc)) return;
        const Key key{p.field, p.row};
        const bool same = SameByMeaning(p, doc, radio);
        const bool mentioned = listed.count(key) || lost.count(key);
        if (!same && !mentioned) {
            if (rowsListed.count({p.block, p.row}) || !ImageDependsOn(p, doc)) return;
            findings.Add("not listed, " + Describe(p, doc, radio));
        } else if (same && mentioned && !excused.count(key) &&
                   !OutsideEditor(*p.field, GetFieldValue(*p.field, doc, p.row))) {
            findings.Add(std::string(lost.count(key) ? "listed as lost" : "listed") + " but the radio holds it, " +
                         Describe(p, doc, radio));
        }
    });
}

// Step 3: the proposals taken.
void CheckProposalsTaken(CZorvexDoc& doc, const CZorvexDoc& firstRead, const std::vector<HeldValueChange>& changes,
                         OracleRadio& rig, bool radio8K, Findings& findings) {
    for (const HeldValueChange& change : changes) {
        for (const HeldValueSetting& setting : change.take) {
            if (Contains(setting.field->where, "(no control)")) continue;
            if (EditorsAccept(*setting.field, setting.value)) continue;
            // A 4 KB radio holds no upper half: where no value the editors
            // take reads back (0 for a range from 20), the check proposes
            // the radio's own, as the rule says.
            if (!radio8K && setting.value == GetFieldValue(*setting.field, firstRead, setting.row)) {
                continue;
            } else {
                findings.Add("proposal the editors refuse: " + change.place + " (" + setting.field->where + ", row " +
                             std::to_string(setting.row + 1) + "): " + Show(setting.value));
            }
        }
    }
    TakeProposedValues(doc, changes);
    doc.BuildRadioImage();
    for (const HeldValueChange& change : FindHeldValueChanges(doc, radio8K))
        findings.Add("listed after the proposals were taken: " + DescribeHeldValueChange(change));

    std::unique_ptr<CZorvexDoc> radio = rig.WriteAndRead(doc);
    if (!radio) {
        findings.Add("the Write or Read of the taken proposals failed: " + rig.ui.Status());
        return;
    }
    ForEachValue([&](const Place& p) {
        if (!Compared(p, doc) || SameByMeaning(p, doc, *radio) || !ImageDependsOn(p, doc)) return;
        findings.Add("taken, yet " + Describe(p, doc, *radio));
    });
    rig.Run(LinkOperation::Verify, doc);
    if (rig.ui.Status() != "Verify Good")
        findings.Add("Verify of the taken proposals: " + rig.ui.Status() + " " + rig.ui.Address());
}

// Seeds of the documents: few enough for a run under the sanitizers (about
// four seconds a document there); the 4 KB radio takes the first two.
constexpr uint32_t kFirstSeed = 1;
constexpr uint32_t kLastSeed = 3;
constexpr uint32_t kLastSeed4K = 2;

class HeldValueOracle : public ::testing::TestWithParam<bool> {};

TEST_P(HeldValueOracle, TheRadioGivesBackWhatTheCheckSays) {
    const bool radio8K = GetParam();
    for (uint32_t seed = kFirstSeed; seed <= (radio8K ? kLastSeed : kLastSeed4K); ++seed) {
        Findings findings(seed, radio8K);
        std::unique_ptr<CZorvexDoc> doc = OddDocument(seed, radio8K);
        doc->BuildRadioImage();
        const std::vector<HeldValueChange> changes = FindHeldValueChanges(*doc, radio8K);

        OracleRadio rig(radio8K);
        std::unique_ptr<CZorvexDoc> radio = rig.WriteAndRead(*doc);
        ASSERT_TRUE(radio) << "seed " << seed << ": " << rig.ui.Status();
        ASSERT_EQ(radio->m_bRadio8K, radio8K ? 1 : 0);
        CompareListWithRadio(*doc, *radio, changes, findings);
        CheckProposalsTaken(*doc, *radio, changes, rig, radio8K, findings);
        EXPECT_TRUE(findings.Empty()) << findings.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Radios, HeldValueOracle, ::testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Radio8K" : "Radio4K"; });

// An erased radio read and written back as it was read: the Read gives
// values the radio can hold and the editors show, so the check lists none.
TEST_P(HeldValueOracle, AnErasedRadioReadListsNothing) {
    const bool radio8K = GetParam();
    OracleRadio rig(radio8K);
    auto read = std::make_unique<CZorvexDoc>();
    ASSERT_TRUE(rig.Run(LinkOperation::Read, *read).complete) << rig.ui.Status();
    ASSERT_EQ(read->m_bRadio8K, radio8K ? 1 : 0);
    read->ParseRadioImage();
    read->BuildRadioImage();
    std::string lines;
    for (const HeldValueChange& change : FindHeldValueChanges(*read, radio8K))
        lines += DescribeHeldValueChange(change) + "\n";
    EXPECT_EQ(lines, "");
}

}  // namespace
}  // namespace zorvex
