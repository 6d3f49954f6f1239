// Times the check Write and Verify run before anything is sent (build the
// image, read it back, compare every value): on a full configuration the
// radio holds as it is, on one whose 255 channel names the radio cannot
// hold, which lists every name, and on one where every value of the layout
// is one the editors never accept. Not part of the test suite; run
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

// Every value of the layout but the model and its band one a data file
// may hold and no editor accepts: numbers far out, texts the radio cannot
// show, frequencies off raster.
void EveryValueOdd(CZorvexDoc& doc) {
    FullConfiguration(doc);
    int n = 0;
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                const std::string_view where = field.where;
                if (where.find("Model") != std::string_view::npos) continue;
                ++n;
                switch (field.type) {
                case DataFileItemType::Int: SetFieldValue(field, doc, row, int32_t{n % 2 ? 1000 : -1}); break;
                case DataFileItemType::UInt: SetFieldValue(field, doc, row, uint32_t{1000}); break;
                case DataFileItemType::Double: break;
                case DataFileItemType::Text:
                    SetFieldValue(field, doc, row,
                                  std::string(field.meaning == ValueMeaning::Frequency ? "312.56310" : "n.e"));
                    break;
                }
            }
        }
    }
}

void CheckEveryValueOdd(benchmark::State& state) {
    CZorvexDoc doc;
    EveryValueOdd(doc);
    for (auto _ : state) {
        doc.BuildRadioImage();
        benchmark::DoNotOptimize(FindHeldValueChanges(doc));
    }
}
BENCHMARK(CheckEveryValueOdd)->Unit(benchmark::kMillisecond);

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
