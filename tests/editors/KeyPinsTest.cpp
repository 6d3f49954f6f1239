// Every binding of the three "Hotkeys" pages, each page alone: each key
// list and the key slot it carries (the tables: OptionPinTables.h).
#include "OptionPinTables.h"
#include "editors/KeyOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;

// The key pages copy themselves.
template <class Page>
Runner<CZorvexDoc> RunKeyPage() {
    return RunPageWith<Page>([](Page& page, const CZorvexDoc& doc) { page.CopyIn(doc); },
                             [](const Page& page, CZorvexDoc& doc) { page.CopyBack(doc); });
}

// The pins of the `n`th key page: 8, 6, then 7 keys.
TabPins KeyPagePins(size_t n) {
    std::vector<TabPins> keyPages;
    for (TabPins& tab : OptionTabPins()) {
        if (tab.tab == "Hotkeys") keyPages.push_back(tab);
    }
    return keyPages.at(n);
}

TEST(KeyPins, EightKeys) { CheckTab(KeyPagePins(0), RunKeyPage<CkeyOptionPage>()); }
TEST(KeyPins, SixKeys) { CheckTab(KeyPagePins(1), RunKeyPage<CiskeyOptionPage>()); }
TEST(KeyPins, SevenKeys) { CheckTab(KeyPagePins(2), RunKeyPage<CMdKeyOptionPage>()); }

}  // namespace
