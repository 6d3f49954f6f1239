// Times the check Write and Verify run before anything is sent (build the
// image, read it back, compare every value): on a full configuration the
// radio holds as it is, and on one whose 255 channel names the radio cannot
// hold, which lists every name. Not part of the test suite; run
// build-release/document/bench_heldcheck from a Release build.
#include <benchmark/benchmark.h>

#include <string>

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
