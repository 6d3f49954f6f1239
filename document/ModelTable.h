// What the model code selects: the model row (name, band limits, receive IF
// offset, capability flags) and the tune bands of the model.
#pragma once

#include <cstdint>
#include <string>

namespace zorvex {

// The model code of this edition's one model ("TH - 80").
constexpr uint32_t kEditionModel = 27;

struct ModelInfo {
    const char* name;    // "TH - 80" or "VD - 30"
    int32_t rxIfOffset;  // Hz, signed
    double bandLow;      // MHz
    double bandHigh;     // MHz
    int32_t textLow;     // arguments of "%dMHz - %dMHz"
    int32_t textHigh;
    int32_t modelBit7, modelBit6, modelBit5, modelBit4;
};

// The model row for a model code: code 27 has its own row, every other
// code (any value) gets the "VD - 30" row.
const ModelInfo& LookupModel(uint32_t model);

// "%dMHz - %dMHz" of the model row.
std::string ModelFrequencyText(const ModelInfo& info);

// The tune band rule of a model: segment r runs from base + step * r MHz
// inclusive to base + step * (r + 1) MHz exclusive; frequencies below
// `threshold` that no segment holds fall to the lowest segment's row.
struct TuneBandRule {
    int32_t base;
    int32_t step;
    int32_t threshold;
};

const TuneBandRule& LookupTuneBands(uint32_t model);

// Number of the default tune data variant (0 to 5) of a model code.
int TuneVariantOfModel(uint32_t model);

}  // namespace zorvex
