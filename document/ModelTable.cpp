/*
 * Looks up fixed data per model number. A ModelInfo row is chosen by whether the model equals
 * kEditionModel, and its text range is formatted from it. A TuneBandRule and a tune variant come
 * from lists of model numbers, and any unlisted model falls back to a default.
 */
#include "document/ModelTable.h"

#include "platform/NumText.h"

namespace zorvex {

namespace {

constexpr ModelInfo kEditionRow{"TH - 80", 45300000, 300.0, 337.0, 300, 337, 1, 0, 0, 0};
constexpr ModelInfo kOtherRow{"VD - 30", -21400000, 25.0, 40.0, 25, 40, 1, 0, 0, 0};

}  // namespace

// Any model other than kEditionModel gets kOtherRow.
const ModelInfo& LookupModel(uint32_t model) { return model == kEditionModel ? kEditionRow : kOtherRow; }

std::string ModelFrequencyText(const ModelInfo& info) {
    // kEditionRow gives "300MHz - 337MHz".
    return FormatText("%dMHz - %dMHz", info.textLow, info.textHigh);
}

const TuneBandRule& LookupTuneBands(uint32_t model) {
    // Function-local statics, so the returned references stay valid after the call.
    static constexpr TuneBandRule k134{134, 3, 134};
    static constexpr TuneBandRule k100{100, 5, 100};
    static constexpr TuneBandRule k215{215, 1, 215};
    static constexpr TuneBandRule k405{405, 4, 405};
    // Differs from k405 only in its last value.
    static constexpr TuneBandRule kModel4{405, 4, 420};
    static constexpr TuneBandRule k400by4{400, 4, 400};
    static constexpr TuneBandRule k400by5{400, 5, 400};
    static constexpr TuneBandRule k295{295, 5, 295};
    static constexpr TuneBandRule kOther{20, 5, 20};
    switch (model) {
    // clang-format off
    case 0: case 9: case 14: case 19: case 23: return k134;
    case 1: return k100;
    case 2: case 11: case 15: case 24: return k215;
    case 3: case 10: case 20: case 25: return k405;
    case 4: return kModel4;
    case 5: return k400by4;
    case 16: case 28: return k400by5;
    case 27: return k295;
    // Models listed in no case, 6 to 8 for example, share kOther.
    default: return kOther;
        // clang-format on
    }
}

int TuneVariantOfModel(uint32_t model) {
    switch (model) {
    // clang-format off
    case 7: case 12: case 17: return 0;
    // 262 is listed here, outside the 0 to 28 range of the other lists.
    case 6: case 13: case 18: case 262: return 1;
    case 0: case 14: case 19: return 2;
    case 2: case 11: case 15: return 3;
    case 3: case 16: case 20: case 27: case 28: return 4;
    // Models 1 and 4 fall here, as do all others not listed above.
    default: return 5;
        // clang-format on
    }
}

}  // namespace zorvex
