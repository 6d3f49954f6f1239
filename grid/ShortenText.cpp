/*
 * Shortens an overflowing text by trying prefixes from longest to shortest, each measured with
 * offset and the dots' width.
 */
#include "grid/ShortenText.h"

namespace zorvex {

std::string ShortenText(const TextMeasurer& measurer, const std::string& text, int width, int offset) {
    if (text.empty() || measurer.TextWidth(text) + offset <= width) return text;
    const int dots = measurer.TextWidth("...");
    size_t n = text.size() - 1;
    for (; n > 1; --n) {
        if (measurer.TextWidth(std::string_view(text).substr(0, n)) + offset + dots <= width) break;
    }
    // A one-character text skips the loop and leaves n at 0.
    if (n < 1) n = 1;
    return text.substr(0, n) + "...";
}

}  // namespace zorvex
