// What the two printouts put on paper, as data: pages of texts at positions
// in 0.1 mm units from the top-left corner of the printable area, x to the
// right and y upwards (so lines going down the page have negative y).
#pragma once

#include <string>
#include <vector>

class CZorvexDoc;

namespace zorvex {

struct PrintText {
    int x = 0;
    int y = 0;
    std::string text;

    bool operator==(const PrintText&) const = default;
};

using PrintPage = std::vector<PrintText>;
using PrintLayout = std::vector<PrintPage>;

// Lines of the frequency table: a title and a header on the first page, then
// one line per channel with a receive frequency, 46 lines a page in groups
// of ten (the last group six) with a blank line before each group. A page is
// started only for a further line, so a full last page has no empty page
// after it. Always at least one page.
PrintLayout FrequencyTableLayout(const CZorvexDoc& doc);

// The tune printout: one page, the 16 tune rows in two tables.
PrintLayout TunePrintLayout(const CZorvexDoc& doc);

}  // namespace zorvex
