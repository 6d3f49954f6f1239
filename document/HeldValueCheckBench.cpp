// Times the check Write and Verify run before anything is sent (build the
// image, read it back, compare every value): on a full configuration the
// radio holds as it is, and on one whose 255 channel names the radio cannot
// hold, which lists every name. Not part of the test suite; run
// build-release/document/bench_heldcheck from a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "document/DataFileLayout.h"
#include "document/HeldValueCheck.h"
#include "document/ZorvexDoc.h"

namespace {

using namespace zorvex;

void FullConfiguration(CZorvexDoc& doc) {
    doc.m_nModel = 27;
    doc.ApplyModel();
    doc.UpdateModel();
    for (int ch = 0; ch < CZorvexDoc::kChannelCount; ++ch) {
        CChData& channel = doc.m_aChannels[static_cast<size_t>(ch)];
        channel.m_strRxFreq = "312.56250";
        channel.m_strTxFreq = "312.56250";
        channel.m_strName = "CHAN " + std::to_string(ch);
    }
}

void CheckHeldAsItIs(benchmark::State& state) {
    CZorvexDoc doc;
    FullConfiguration(doc);
    for (auto _ : state) {
        doc.BuildRadioImage();
        benchmark::DoNotOptimize(FindHeldValueChanges(doc));
    }
}
BENCHMARK(CheckHeldAsItIs)->Unit(benchmark::kMillisecond);

void CheckEveryNameUnholdable(benchmark::State& state) {
    CZorvexDoc doc;
    FullConfiguration(doc);
    for (CChData& channel : doc.m_aChannels) channel.m_strName = "n.e";
    for (auto _ : state) {
        doc.BuildRadioImage();
        benchmark::DoNotOptimize(FindHeldValueChanges(doc));
    }
}
BENCHMARK(CheckEveryNameUnholdable)->Unit(benchmark::kMillisecond);

// Every value of the layout that the radio can hold otherwise is given one
// it holds otherwise: numbers far beyond their fields, texts in lower case
// with a point, frequencies off the raster. The model and band stay.
void EveryValueDiffers(CZorvexDoc& doc) {
    FullConfiguration(doc);
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                if (field.address(doc, row) == &doc.m_nModel || field.address(doc, row) == &doc.m_dBandLow ||
                    field.address(doc, row) == &doc.m_dBandHigh)
                    continue;
                switch (field.type) {
                case DataFileItemType::Int: SetFieldValue(field, doc, row, int32_t{999}); break;
                case DataFileItemType::UInt: SetFieldValue(field, doc, row, uint32_t{999}); break;
                case DataFileItemType::Double: break;
                case DataFileItemType::Text:
                    SetFieldValue(field, doc, row,
                                  std::string(field.meaning == ValueMeaning::Frequency ? "312.56300" : "x.y9"));
                    break;
                }
            }
        }
    }
}

void CheckEveryValueDiffers(benchmark::State& state) {
    CZorvexDoc doc;
    EveryValueDiffers(doc);
    doc.BuildRadioImage();
    state.counters["listed"] = static_cast<double>(FindHeldValueChanges(doc).size());
    for (auto _ : state) {
        doc.BuildRadioImage();
        benchmark::DoNotOptimize(FindHeldValueChanges(doc));
    }
}
BENCHMARK(CheckEveryValueDiffers)->Unit(benchmark::kMillisecond);

void BuildOnly(benchmark::State& state) {
    CZorvexDoc doc;
    FullConfiguration(doc);
    for (auto _ : state) benchmark::DoNotOptimize(doc.BuildRadioImage());
}
BENCHMARK(BuildOnly)->Unit(benchmark::kMicrosecond);

void ParseOnly(benchmark::State& state) {
    CZorvexDoc doc;
    FullConfiguration(doc);
    doc.BuildRadioImage();
    CZorvexDoc radio;
    for (auto _ : state) {
        radio.m_byRadioImage = doc.m_byRadioImage;
        radio.m_bRadio8K = 1;
        benchmark::DoNotOptimize(radio.ParseRadioImage());
    }
}
BENCHMARK(ParseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
