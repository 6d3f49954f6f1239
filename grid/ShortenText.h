// Shortening a text with "..." so that it fits a width.
#pragma once

#include <string>
#include <string_view>

namespace zorvex {

// Measures text in pixels in some font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int TextWidth(std::string_view text) const = 0;
};

// `text` when it fits `width` with `offset` pixels added; otherwise the
// longest prefix (at least one character) that fits together with "...",
// followed by "...". Texts of any length.
std::string ShortenText(const TextMeasurer& measurer, const std::string& text, int width, int offset);

}  // namespace zorvex
