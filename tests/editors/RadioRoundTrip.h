// What the editors' tests compare a stored value with: the document written
// into a radio of the edition's model "TH - 80" (band 300-337 MHz, receive
// IF offset 45.3 MHz) and read back from it, as Write and Read do.
#pragma once

#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"

namespace zorvex::test {

// Writes `doc` into the image and reads it back into `doc` itself.
inline void WriteAndReadBack(CZorvexDoc& doc) {
    doc.m_nModel = kEditionModel;
    doc.UpdateModel();
    doc.BuildRadioImage();
    doc.m_bRadio8K = 1;
    doc.ParseRadioImage();
}

// Writes `doc` into the image and reads it into `radio`, a fresh document,
// as a Read from an 8 KB radio does; false when the build refused `doc`.
inline bool WriteAndReadInto(CZorvexDoc& doc, CZorvexDoc& radio) {
    const bool built = doc.BuildRadioImage();
    radio.m_byRadioImage = doc.m_byRadioImage;
    radio.m_bRadio8K = 1;
    radio.ParseRadioImage();
    return built;
}

}  // namespace zorvex::test
