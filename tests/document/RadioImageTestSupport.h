// Helpers shared by the radio image tests.
#pragma once

#include <cstdint>
#include <vector>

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

}  // namespace zorvex::test
