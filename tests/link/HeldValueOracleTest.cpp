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
// the layout's declarations (type, place, meaning, what its editor
// accepts); whether the image carries a value it finds by its own search.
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

#include "../document/OddDocuments.h"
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

using namespace test;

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
// This test's own comparison by meaning.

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

bool OutsideEditor(const DataFileField& field, const DataFileValue& value) { return !EditorsAccept(field, value); }

// Whether the radio is to hold the value as an editor shows it: a control
// shows it and it is not the model's. Whether the image carries it as the
// document stands, this test finds by its own search (DependenceSearch).
bool Compared(const Place& p) {
    const DataFileField& field = *p.field;
    return !Contains(field.where, "(no control)") && !KeptAsNew(field);
}

// The values tried in a place: every offered text, every number of a wide
// span, texts of many kinds.
std::vector<DataFileValue> TriedValues(const DataFileField& field) {
    std::vector<DataFileValue> values;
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
    return values;
}

// The places of `places` on which the image of `doc` depends: some value
// tried in the place changes it. This is the test's own search: the values
// are tried in all places of a group at once, and a group whose image
// changes is halved until single places remain, so values the radio is not
// sent as the document stands (an invert without a DCS tone, a call type of
// a call to no encoder row with a number) cost a few builds together.
class DependenceSearch {
public:
    explicit DependenceSearch(const CZorvexDoc& doc) : m_probe(std::make_unique<CZorvexDoc>()) {
        m_probe->CopyConfigurationFrom(doc);
        m_probe->BuildRadioImage();
        m_base = m_probe->m_byRadioImage;
    }

    std::vector<Place> Depending(const std::vector<Place>& places) {
        std::vector<Place> found;
        Split(places, found);
        return found;
    }

private:
    void Split(const std::vector<Place>& group, std::vector<Place>& found) {
        if (group.empty() || !Changes(group)) return;
        if (group.size() == 1) {
            found.push_back(group.front());
            return;
        }
        const auto middle = group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2);
        Split(std::vector<Place>(group.begin(), middle), found);
        Split(std::vector<Place>(middle, group.end()), found);
    }

    bool Changes(const std::vector<Place>& group) {
        std::vector<std::vector<DataFileValue>> tried;
        std::vector<DataFileValue> kept;
        size_t most = 0;
        for (const Place& p : group) {
            tried.push_back(TriedValues(*p.field));
            kept.push_back(GetFieldValue(*p.field, *m_probe, p.row));
            most = std::max(most, tried.back().size());
        }
        bool changed = false;
        for (size_t k = 0; k < most && !changed; ++k) {
            for (size_t i = 0; i < group.size(); ++i) {
                if (k < tried[i].size()) SetFieldValue(*group[i].field, *m_probe, group[i].row, tried[i][k]);
            }
            m_probe->BuildRadioImage();
            changed = m_probe->m_byRadioImage != m_base;
        }
        for (size_t i = 0; i < group.size(); ++i) SetFieldValue(*group[i].field, *m_probe, group[i].row, kept[i]);
        return changed;
    }

    std::unique_ptr<CZorvexDoc> m_probe;
    std::array<uint8_t, CZorvexDoc::kRadioImageSize> m_base{};
};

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
    std::vector<Place> unlisted;  // read back otherwise, not listed
    ForEachValue([&](const Place& p) {
        if (!Compared(p)) return;
        const Key key{p.field, p.row};
        const bool same = SameByMeaning(p, doc, radio);
        const bool mentioned = listed.count(key) || lost.count(key);
        if (!same && !mentioned) {
            if (!rowsListed.count({p.block, p.row})) unlisted.push_back(p);
        } else if (same && mentioned && !excused.count(key) &&
                   !OutsideEditor(*p.field, GetFieldValue(*p.field, doc, p.row))) {
            findings.Add(std::string(lost.count(key) ? "listed as lost" : "listed") + " but the radio holds it, " +
                         Describe(p, doc, radio));
        }
    });
    for (const Place& p : DependenceSearch(doc).Depending(unlisted)) findings.Add("not listed, " + Describe(p, doc, radio));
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
    std::vector<Place> otherwise;
    ForEachValue([&](const Place& p) {
        if (Compared(p) && !SameByMeaning(p, doc, *radio)) otherwise.push_back(p);
    });
    for (const Place& p : DependenceSearch(doc).Depending(otherwise)) findings.Add("taken, yet " + Describe(p, doc, *radio));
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

// A new document, one channel programmed, written to a 4 KB radio: the check
// lists nothing, the radio reads back every value as written (what it has no
// room for as the new document holds it), and a Verify of the document read
// is good.
TEST(HeldValueOracle4K, ANewDocumentWritesWithoutAListAndReadsBackAsWritten) {
    for (const uint32_t model : {27u, 3u}) {
        auto doc = std::make_unique<CZorvexDoc>();
        doc->m_nModel = model;
        doc->ApplyModel();
        doc->UpdateModel();
        doc->m_aChannels[0].m_strRxFreq = FormatText("%.5f", std::ceil(doc->m_dBandLow) + 1);
        ASSERT_TRUE(doc->BuildRadioImage());
        std::string lines;
        for (const HeldValueChange& change : FindHeldValueChanges(*doc, false))
            lines += DescribeHeldValueChange(change) + "\n";
        EXPECT_EQ(lines, "") << "model " << model;

        OracleRadio rig(false);
        std::unique_ptr<CZorvexDoc> read = rig.WriteAndRead(*doc);
        ASSERT_TRUE(read) << rig.ui.Status();
        ForEachValue([&](const Place& p) {
            if (!Compared(p)) return;
            EXPECT_TRUE(SameByMeaning(p, *doc, *read)) << "model " << model << ": " << Describe(p, *doc, *read);
        });
        read->BuildRadioImage();
        rig.Run(LinkOperation::Verify, *read);
        EXPECT_EQ(rig.ui.Status(), "Verify Good") << "model " << model << ": " << rig.ui.Address();
    }
}

// An erased radio read and written back as it was read: the Read gives
// values the radio holds as they are, so the check lists only those no list
// offers (a level of 255, the lists' 15s), each of them a list's value.
TEST_P(HeldValueOracle, AnErasedRadioReadListsOnlyWhatNoListOffers) {
    const bool radio8K = GetParam();
    OracleRadio rig(radio8K);
    auto read = std::make_unique<CZorvexDoc>();
    ASSERT_TRUE(rig.Run(LinkOperation::Read, *read).complete) << rig.ui.Status();
    ASSERT_EQ(read->m_bRadio8K, radio8K ? 1 : 0);
    read->ParseRadioImage();
    read->BuildRadioImage();
    std::string lines;
    int listed = 0;
    for (const HeldValueChange& change : FindHeldValueChanges(*read, radio8K)) {
        ++listed;
        if (!change.lost.empty() || !test::NoListOffers(*change.field, GetFieldValue(*change.field, *read, change.row)))
            lines += DescribeHeldValueChange(change) + "\n";
    }
    EXPECT_EQ(lines, "");
    EXPECT_GT(listed, 0);
}

}  // namespace
}  // namespace zorvex
