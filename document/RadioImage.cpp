// The radio memory image as a whole: the build and parse orders, the fixed
// bytes and the display-code conversions. The areas themselves live in
// RadioImageChannels.cpp, RadioImageSignalling.cpp, RadioImageOptions.cpp
// and RadioImageTune.cpp.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "document/DisplayCode.h"
#include "document/ImageBytes.h"
#include "document/RadioImageLayout.h"
#include "document/ZorvexDoc.h"

using namespace zorvex;

namespace {

// The image a new document of `model` builds (File New with the model
// chosen), built once per model.
const RadioImageArray& NewDocumentImage(uint32_t model) {
    static std::mutex mutex;
    static std::map<uint32_t, RadioImageArray> images;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto [it, added] = images.try_emplace(model);
    if (added) {
        auto fresh = std::make_unique<CZorvexDoc>();
        fresh->m_nModel = model;
        fresh->ApplyModel();
        fresh->UpdateModel();
        fresh->BuildRadioImage();
        it->second = fresh->m_byRadioImage;
    }
    return it->second;
}

}  // namespace

bool CZorvexDoc::BuildRadioImage() {
    m_byRadioImage.fill(0);
    bool encodable = true;
    // All transmit halves first, then all receive halves; m_nFreqStep ends
    // as the step of the last frequency encoded.
    for (int ch = 0; ch < kChannelCount; ++ch) encodable = EncodeChannelTx(ch) && encodable;
    for (int ch = 0; ch < kChannelCount; ++ch) encodable = EncodeChannelRx(ch) && encodable;
    m_nFreqStep = LastEncodedStep(m_nFreqStep);
    EncodeSignalling();
    EncodeOptions();
    EncodeTuneData();
    ImageBytes image(m_byRadioImage);
    image.SetByte(0, 0);
    image.SetByte(kRadioImageSize - 1, 0);
    return AnyChannelReceives() && encodable;
}

bool CZorvexDoc::ParseRadioImage() {
    ImageBytes image(m_byRadioImage);
    ResetToModelDefaults();
    m_nModel = static_cast<uint32_t>((image.Byte(layout::kModelByte) & 0x1F) |
                                     ((image.Byte(layout::kModelFlagsByte) & 0x0F) << 8));
    // Band limits, receive IF offset and flags must follow the new model
    // before any frequency is decoded.
    UpdateModel();
    // What the radio has no room for reads as a new document of its model
    // holds it: the addresses beyond its memory (stale bytes of an earlier
    // radio, or none) take that document's image.
    const int memoryEnd = RadioMemoryEnd(m_bRadio8K);
    if (memoryEnd < CZorvexDoc::kRadioImageSize) {
        const RadioImageArray& fresh = NewDocumentImage(m_nModel);
        std::copy(fresh.begin() + memoryEnd, fresh.end(), m_byRadioImage.begin() + memoryEnd);
    }
    for (int ch = 0; ch < kChannelCount; ++ch) DecodeChannelTx(ch);
    for (int ch = 0; ch < kChannelCount; ++ch) DecodeChannelRx(ch);
    DecodeSignalling();
    DecodeOptions();
    SetTuneBands();
    DecodeTuneData();
    // The build leaves the step of the last frequency it encodes: so does
    // the Read.
    m_nFreqStep = LastEncodedStep(m_nFreqStep);
    m_nMissedCallSaveTime = image.Byte(481);
    m_nRadioFunction = RadioFunctionOfByte(image.Byte(516));
    return true;
}

void CZorvexDoc::EncodeName(int codes[16], std::string text) {
    const DisplayCodes encoded = EncodeDisplayCodes(text);
    std::copy(encoded.begin(), encoded.end(), codes);
}

void CZorvexDoc::DecodeName(const int codes[16], std::string& text, int len) {
    text = DecodeDisplayCodes(std::span<const int>(codes, kDisplayCodeCount), len, TrailingFill::Kept);
}
