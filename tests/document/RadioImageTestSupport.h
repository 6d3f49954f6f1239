// Helpers shared by the radio image tests.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"

namespace zorvex::test {

// A document reset to the defaults of `model` with the model update run, as
// after choosing the model from the Model menu.
inline void SelectModel(CZorvexDoc& doc, uint32_t model) {
    doc.m_nModel = model;
    doc.ApplyModel();
    doc.UpdateModel();
}

inline std::vector<int> Bytes(const CZorvexDoc& doc, int address, int count) {
    return {doc.m_byRadioImage.begin() + address, doc.m_byRadioImage.begin() + address + count};
}

inline int Byte(const CZorvexDoc& doc, int address) { return doc.m_byRadioImage[static_cast<size_t>(address)]; }

inline int ChannelRecord(int ch) { return 1380 + 9 * ch; }

// One image byte under a mask after a document change: `set` changes a fresh
// model-27 document, which is then built.
struct MaskedByteCase {
    const char* what;
    void (*set)(CZorvexDoc&);
    int address;
    int mask;
    int expected;
};

// Builds each case's document (with channel 1 programmed at `rxFreq` when
// one is given) and checks its masked byte.
inline void ExpectMaskedBytes(std::span<const MaskedByteCase> cases, const char* rxFreq = nullptr) {
    for (const MaskedByteCase& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, 27);
        if (rxFreq) doc.m_aChannels[0].m_strRxFreq = rxFreq;
        c.set(doc);
        doc.BuildRadioImage();
        EXPECT_EQ(Byte(doc, c.address) & c.mask, c.expected) << c.what;
    }
}

}  // namespace zorvex::test
