// What the channel editors' tests compare a stored value with: the document
// written into a radio of model "TH - 80" (band 300-337 MHz, receive IF
// offset 45.3 MHz) and read back from it, as Write and Read do.
#pragma once

#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"

namespace zorvex::test {

inline void WriteAndReadBack(CZorvexDoc& doc) {
    doc.m_nModel = kEditionModel;
    doc.UpdateModel();
    doc.BuildRadioImage();
    doc.m_bRadio8K = 1;
    doc.ParseRadioImage();
}

}  // namespace zorvex::test
