// Times storing and loading the data file of a full configuration (every
// channel programmed, every table row and text filled). Not part of the test
// suite; run build/document/bench_datafile, ideally from a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "document/DataFile.h"
#include "document/DataFileLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/MessageSink.h"

namespace {

using namespace zorvex;

// Gives every layout field a position-dependent value: Int fields alternate 0 and 1 by a running
// counter, UInt fields get 3, doubles 300.0, and texts "T" plus the counter (e.g. "T1", "T2"), so
// text lengths vary as in a filled file.
void FillFullConfiguration(CZorvexDoc& doc) {
    int32_t k = 0;
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                ++k;
                switch (field.type) {
                case DataFileItemType::Int: SetFieldValue(field, doc, row, k % 2); break;
                case DataFileItemType::UInt: SetFieldValue(field, doc, row, uint32_t{3}); break;
                case DataFileItemType::Double: SetFieldValue(field, doc, row, 300.0); break;
                case DataFileItemType::Text: SetFieldValue(field, doc, row, "T" + std::to_string(k)); break;
                }
            }
        }
    }
    // This pass runs after the layout pass, so these frequency and name values win wherever the
    // same members are layout fields.
    for (int ch = 0; ch < CZorvexDoc::kChannelCount; ++ch) {
        doc.m_aChannels[ch].m_strRxFreq = "312.56250";
        doc.m_aChannels[ch].m_strTxFreq = "312.56250";
        doc.m_aChannels[ch].m_strName = "CHANNEL" + std::to_string(ch % 10);
    }
    doc.m_nModel = 27;
}

void StoreFullConfiguration(benchmark::State& state) {
    CZorvexDoc doc;
    FillFullConfiguration(doc);
    // DoNotOptimize keeps the returned bytes alive, so every iteration really stores.
    for (auto _ : state) benchmark::DoNotOptimize(StoreDataFile(doc));
}
BENCHMARK(StoreFullConfiguration)->Unit(benchmark::kMicrosecond);

void LoadFullConfiguration(benchmark::State& state) {
    CZorvexDoc source;
    FillFullConfiguration(source);
    // The file is stored once, outside the loop, so only parsing and applying are timed.
    const std::vector<uint8_t> bytes = StoreDataFile(source);
    CZorvexDoc target;
    NullMessageSink messages;
    // Each iteration loads into the same target; the null sink and the empty file name keep
    // message display out of the timing.
    for (auto _ : state) benchmark::DoNotOptimize(LoadDataFileBytes(target, bytes, messages, ""));
    // Reports throughput as the file's bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadFullConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
