// Shared by the held-value check's tests: a field of the layout by its
// place, and a model-27 document with channel 1 on 310 MHz.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "RadioImageTestSupport.h"
#include "document/DataFileLayout.h"
#include "document/HeldValueDependence.h"
#include "platform/NumText.h"
#include "document/ZorvexDoc.h"

namespace zorvex::test {

// The value of the layout at `place` as the list names it ("Channel 1,
// Rx Tone", "Radio Options, Scan: Tone Scan speed").
inline held::Spot SpotAt(std::string_view place) {
    for (const held::Spot& spot : held::LayoutSpots()) {
        std::string name = spot.field->where;
        if (spot.block->rowPlace[0] != '\0') {
            name = FormatText(spot.block->rowPlace, spot.row + 1) + (name.empty() ? "" : ", " + name);
        }
        if (name == place) return spot;
    }
    ADD_FAILURE() << "no value at " << place;
    return held::LayoutSpots().front();
}

inline const DataFileField& FieldAt(std::string_view place) { return *SpotAt(place).field; }

// A new model-27 document with channel 1 receiving on 310 MHz, changed by
// `set`, with its image built.
inline void MakeCheckedDocument(CZorvexDoc& doc, const std::function<void(CZorvexDoc&)>& set) {
    SelectModel(doc, 27);
    doc.m_aChannels[0].m_strRxFreq = "310.00000";
    if (set) set(doc);
    doc.BuildRadioImage();
}

}  // namespace zorvex::test
