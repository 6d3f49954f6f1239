// The radio memory image as a whole: the build and parse orders, the fixed
// bytes and the display-code conversions. The areas themselves live in
// RadioImageChannels.cpp, RadioImageSignalling.cpp, RadioImageOptions.cpp
// and RadioImageTune.cpp.
#include <algorithm>

#include "document/DisplayCode.h"
#include "document/ImageBytes.h"
#include "document/RadioImageLayout.h"
#include "document/ZorvexDoc.h"

using namespace zorvex;

bool CZorvexDoc::BuildRadioImage() {
    m_byRadioImage.fill(0);
    bool encodable = true;
    // All transmit halves first: m_nFreqStep ends as the step of the last
    // receive frequency encoded.
    for (int ch = 0; ch < kChannelCount; ++ch) encodable = EncodeChannelTx(ch) && encodable;
    for (int ch = 0; ch < kChannelCount; ++ch) encodable = EncodeChannelRx(ch) && encodable;
    EncodeSignalling();
    EncodeOptions();
    EncodeTuneData();
    ImageBytes image(m_byRadioImage);
    image.SetByte(0, 0);
    image.SetByte(kRadioImageSize - 1, 0);
    bool anyReceive = false;
    for (int ch = 0; ch < kChannelCount && !anyReceive; ++ch) anyReceive = ChannelReceives(ch);
    return anyReceive && encodable;
}

bool CZorvexDoc::ParseRadioImage() {
    ImageBytes image(m_byRadioImage);
    // A 4 KB radio sent only the lower half: stale bytes of an earlier radio
    // must not reach the document through the fields read from the upper one.
    if (!m_bRadio8K) image.Fill(kRadioImageHalf, kRadioImageSize - kRadioImageHalf, 0);

    ResetToModelDefaults();
    m_nModel = static_cast<uint32_t>((image.Byte(layout::kModelByte) & 0x1F) |
                                     ((image.Byte(layout::kModelFlagsByte) & 0x0F) << 8));
    // Band limits, receive IF offset and flags must follow the new model
    // before any frequency is decoded.
    UpdateModel();
    for (int ch = 0; ch < kChannelCount; ++ch) DecodeChannelTx(ch);
    for (int ch = 0; ch < kChannelCount; ++ch) DecodeChannelRx(ch);
    DecodeSignalling();
    DecodeOptions();
    SetTuneBands();
    DecodeTuneData();
    m_nMissedCallSaveTime = image.Byte(481);
    const int radioFunction = image.Byte(516);
    m_nRadioFunction = radioFunction == 0xFF ? 0 : radioFunction;
    return true;
}

void CZorvexDoc::EncodeName(int codes[16], std::string text) {
    const DisplayCodes encoded = EncodeDisplayCodes(text);
    std::copy(encoded.begin(), encoded.end(), codes);
}

void CZorvexDoc::DecodeName(const int codes[16], std::string& text, int len) {
    text = DecodeDisplayCodes(std::span<const int>(codes, kDisplayCodeCount), len, TrailingFill::Kept);
}
