#include "document/ImageTones.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/NumText.h"

namespace zorvex {
namespace {

constexpr double kClock = 4032000.0;

bool FitsWord(double divisor) { return divisor >= 1.0 && divisor <= 65535.0; }

// The two words of a user tone of `f` Hz (not 0).
ToneWords UserToneWords(double f) {
    const double divisor = std::floor(kClock / (4.0 * f) + 0.5);
    if (!FitsWord(divisor)) return {};
    const double p = std::trunc(f * 83036.0 / kClock);
    const double y = (20759.0 / kClock - p / (4.0 * f)) * 96000.0;
    const double q = std::floor(y + 0.5);
    return {static_cast<int>(divisor), static_cast<int>(p * 64.0 + q) & 0xFFFF};
}

// The two words of a custom tone of `f` Hz (not 0).
ToneWords CustomToneWords(double f) {
    const double divisor = std::trunc(RoundTo(kClock / (16.0 * f), 0));
    if (!FitsWord(divisor)) return {};
    const int p = static_cast<int>(std::trunc(948982.0 * f / kClock));
    const int q = static_cast<int>(std::trunc(RoundTo((237245.0 / kClock - p / (4.0 * f)) * 8400.0, 0)));
    return {static_cast<int>(divisor), ((p << 6) & 0xFC0) | (q & 0x3F)};
}

// The most frequencies of one number of decimals a search tries.
constexpr double kMostCandidates = 20000.0;

// Ranges of frequencies, low and high end each.
using Spans = std::vector<std::pair<double, double>>;

// The text, with `fewest` to `most` decimals (fewest first), of the
// frequency within `spans` nearest `exact` whose `words` are `wanted`; the
// empty text when there is none. `encode` checks the text itself.
std::string NearestTextOf(double exact, const Spans& spans, int fewest, int most,
                          const std::function<ToneWords(double)>& words,
                          const std::function<ToneWords(const std::string&)>& encode, ToneWords wanted) {
    for (int decimals = fewest; decimals <= most; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        double count = 0.0;
        for (const auto& [low, high] : spans) count += std::floor(high * scale) - std::ceil(low * scale) + 1;
        if (count > kMostCandidates) continue;
        bool found = false;
        double best = 0.0;
        for (const auto& [low, high] : spans) {
            const double last = std::floor(high * scale);
            for (double k = std::ceil(low * scale); k <= last; ++k) {
                const ToneWords w = words(k / scale);
                if (w.divisor != wanted.divisor || w.second != wanted.second) continue;
                if (!found || std::fabs(k / scale - exact) < std::fabs(best / scale - exact)) best = k;
                found = true;
            }
        }
        if (!found) continue;
        const std::string text = FormatText("%.*f", decimals, best / scale);
        const ToneWords check = encode(text);
        if (check.divisor == wanted.divisor && check.second == wanted.second) return text;
    }
    return {};
}

// The parts of [lowest, highest] where a custom tone's second word can
// have the high six bits `high`: the bits are those of trunc(948982 f /
// 4032000), so each such part spans one value of it.
Spans CustomToneSpans(double lowest, double highest, int high) {
    constexpr double kPerStep = kClock / 948982.0;
    Spans spans;
    const double first = std::floor(lowest / kPerStep);
    const double last = std::floor(highest / kPerStep);
    for (double p = first; p <= last; ++p) {
        if ((static_cast<int64_t>(p) & 0x3F) != high) continue;
        // A hair wider: the words of each candidate decide.
        spans.emplace_back(std::max(lowest, p * kPerStep - 1e-6), std::min(highest, (p + 1) * kPerStep + 1e-6));
    }
    return spans;
}

}  // namespace

UserTone EncodeUserTone(std::string_view hertzText) {
    UserTone tone;
    const double f = ClassicAtof(hertzText);
    if (f == 0.0) return tone;
    tone.present = true;
    tone.words = UserToneWords(f);
    return tone;
}

std::string DecodeUserTone(int divisor, int second, int mostDecimals) {
    if (divisor == 0) return {};
    // Rounded to the nearest hertz: truncating turned 1124 Hz (divisor 897)
    // into "1123", which builds divisor 898, so a radio read and written
    // back had its tones changed.
    const double exact = kClock / (4.0 * divisor);
    // A divisor whose whole hertz builds none (an erased 0xFFFF: "15") is
    // no tone, as a written radio holds an empty one, unless a tone with
    // decimals builds its words (below).
    std::string nearest = FormatText("%d", static_cast<int>(std::floor(exact + 0.5)));
    if (EncodeUserTone(nearest).words.divisor == 0) nearest.clear();
    if (second < 0) return nearest;
    // Many frequencies share a divisor (at high tones up to eight whole
    // hertz: 2881 to 2888 all give 350); the second word tells them apart.
    // The text read back is the one nearest the divisor's own frequency
    // that builds both words again: whole hertz first, then tenths, then
    // hundredths (a file may hold a tone between whole hertz).
    const Spans range{{kClock / (4.0 * (divisor + 0.5)), kClock / (4.0 * (divisor - 0.5))}};
    const std::string text = NearestTextOf(
        exact, range, 0, mostDecimals, UserToneWords,
        [](const std::string& t) { return EncodeUserTone(t).words; }, ToneWords{divisor, second});
    return text.empty() ? nearest : text;
}

ToneWords EncodeCustomTone(std::string_view hertzText) {
    const double f = ClassicAtof(hertzText);
    if (f == 0.0) return {};
    return CustomToneWords(f);
}

std::string DecodeCustomTone(int divisor, int second) {
    if (divisor == 0) return {};
    const double exact = kClock / (divisor * 16.0);
    // A divisor whose tenths build none (an erased 0xFFFF: "3.8") is no
    // tone, unless a tone with more decimals builds its words (below).
    std::string tenths = FormatText("%.1f", exact);
    if (EncodeCustomTone(tenths).divisor == 0) tenths.clear();
    if (second < 0) return tenths;
    // At low tones one tenth of a hertz spans several divisors, so "%.1f"
    // may build a neighbour: the text read back is the one nearest the
    // divisor's frequency, with one to three decimals, that builds both
    // words again.
    // The search keeps to the frequencies whose second word can have its
    // high bits: a high tone's divisor spans many thousand tenths.
    const Spans spans =
        CustomToneSpans(kClock / (16.0 * (divisor + 0.5)), kClock / (16.0 * (divisor - 0.5)), (second >> 6) & 0x3F);
    const std::string text = NearestTextOf(
        exact, spans, 1, 3, CustomToneWords,
        [](const std::string& t) { return EncodeCustomTone(t); }, ToneWords{divisor, second});
    return text.empty() ? tenths : text;
}

}  // namespace zorvex
