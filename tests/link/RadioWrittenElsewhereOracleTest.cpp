// A radio another program wrote reads into a document that verifies.
//
// Another program (an earlier edition, or this one from a document that
// never met the check before a Write) leaves in the radio the image built
// from any document a data file may bring. Such images are put straight
// into the simulated radio's memory, the radio is read through the link and
// verified at once against the document read: the Verify is good every
// time, and the check before a Write of the document read lists only values
// that no editor can show (a list's value that no list offers). The test
// judges by the layout's declarations of what each editor takes alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../document/OddDocuments.h"
#include "document/DataFileLayout.h"
#include "document/HeldValueCheck.h"
#include "document/ZorvexDoc.h"
#include "link/LinkProtocol.h"
#include "link/LinkRunner.h"
#include "platform/NumText.h"
#include "support/DocumentRadioRig.h"

namespace zorvex {
namespace {

using test::Contains;

// A document for the radio: a 4 KB radio has no encoder rows 31 to 60, so
// a document written to it holds none (a call to such a row is stored as
// the row's number, which the radio cannot give back, and so is the first
// contact-list row).
std::unique_ptr<CZorvexDoc> WrittenDocument(uint32_t seed, bool radio8K) {
    std::unique_ptr<CZorvexDoc> doc = test::OddDocument(seed, radio8K);
    if (!radio8K) {
        for (int r = CZorvexDoc::kSignalEncodeCount / 2; r < CZorvexDoc::kSignalEncodeCount; ++r)
            doc->m_aSignalEncodes[static_cast<size_t>(r)] = CSignalEncodeData();
    }
    return doc;
}

std::string Shown(const DataFileValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    return FormatText("%g", test::NumberOf(value));
}

struct Outcome {
    std::vector<std::string> findings;
    void Add(std::string line) { findings.push_back(std::move(line)); }
};

// Puts the image of `written` into the radio, reads it and verifies it.
void ReadAndVerify(CZorvexDoc& written, bool radio8K, Outcome& outcome) {
    DocumentRadioRig rig(radio8K ? '=' : '<', false);
    written.BuildRadioImage();
    rig.radio.Memory() = written.m_byRadioImage;

    auto read = std::make_unique<CZorvexDoc>();
    if (!rig.Run(LinkOperation::Read, *read).complete) {
        outcome.Add("Read: " + rig.ui.Status());
        return;
    }
    read->ParseRadioImage();
    read->BuildRadioImage();
    const int end = CZorvexDoc::RadioMemoryEnd(radio8K);
    for (int a = 0; a < end; ++a) {
        if (VerifySkips(a)) continue;
        const int held = rig.radio.Memory()[static_cast<size_t>(a)];
        const int built = read->m_byRadioImage[static_cast<size_t>(a)];
        if (held != built)
            outcome.Add(FormatText("address %d: the radio holds %d, the document read builds %d", a, held, built));
    }
    rig.Run(LinkOperation::Verify, *read);
    if (rig.ui.Status() != "Verify Good") outcome.Add("Verify: " + rig.ui.Status() + " " + rig.ui.Address());

    for (const HeldValueChange& change : FindHeldValueChanges(*read, radio8K)) {
        const DataFileValue value = GetFieldValue(*change.field, *read, change.row);
        if (!change.lost.empty() || !test::NoListOffers(*change.field, value))
            outcome.Add("listed after the Read: " + DescribeHeldValueChange(change) + " (read " + Shown(value) + ")");
    }
}

// Documents per radio: a few seconds under the sanitizers (600 in all met
// no fault once the causes found were mended).
constexpr uint32_t kDocuments = 40;

class RadioWrittenElsewhere : public ::testing::TestWithParam<bool> {};

TEST_P(RadioWrittenElsewhere, ReadsIntoADocumentThatVerifies) {
    const bool radio8K = GetParam();
    for (uint32_t seed = 1; seed <= kDocuments; ++seed) {
        std::unique_ptr<CZorvexDoc> written = WrittenDocument(seed * 31u + 5u, radio8K);
        Outcome outcome;
        ReadAndVerify(*written, radio8K, outcome);
        std::string text;
        for (size_t i = 0; i < outcome.findings.size() && i < 30; ++i) text += outcome.findings[i] + "\n";
        EXPECT_TRUE(outcome.findings.empty()) << "seed " << seed << ":\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Radios, RadioWrittenElsewhere, ::testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Radio8K" : "Radio4K"; });

}  // namespace
}  // namespace zorvex
