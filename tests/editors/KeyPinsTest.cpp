// Every binding of the three "Hotkeys" pages, pinned from their control
// lists: each key list and the key slot it carries.
#include "OptionPagePins.h"
#include "editors/KeyOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using D = CZorvexDoc;

// The key pages copy themselves.
template <class Page>
Runner<CZorvexDoc> RunKeyPage() {
    return RunPageWith<Page>([](Page& page, const CZorvexDoc& doc) { page.CopyIn(doc); },
                             [](const Page& page, CZorvexDoc& doc) { page.CopyBack(doc); });
}

TEST(KeyPins, EightKeys) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nKeySlot7, D>(1026), Index<&D::m_nKeySlot6, D>(1027), Index<&D::m_nKeySlot5, D>(1028),
        Index<&D::m_nKeySlot4, D>(1029), Index<&D::m_nKeySlot3, D>(1030), Index<&D::m_nKeySlot2, D>(1031),
        Index<&D::m_nKeySlot1, D>(1032), Index<&D::m_nKeySlot0, D>(1033),
    };
    CheckPins<D>(pins, nullptr, RunKeyPage<CkeyOptionPage>());
}

TEST(KeyPins, SixKeys) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nKeySlot4, D>(1026), Index<&D::m_nKeySlot6, D>(1027), Index<&D::m_nKeySlot7, D>(1073),
        Index<&D::m_nKeySlot3, D>(1028), Index<&D::m_nKeySlot1, D>(1029), Index<&D::m_nKeySlot2, D>(1030),
    };
    CheckPins<D>(pins, nullptr, RunKeyPage<CiskeyOptionPage>());
}

TEST(KeyPins, SevenKeys) {
    const std::vector<Pin<D>> pins = {
        Index<&D::m_nKeySlot7, D>(1026), Index<&D::m_nKeySlot5, D>(1027), Index<&D::m_nKeySlot1, D>(1028),
        Index<&D::m_nKeySlot2, D>(1029), Index<&D::m_nKeySlot3, D>(1030), Index<&D::m_nKeySlot6, D>(1031),
        Index<&D::m_nKeySlot0, D>(1034),
    };
    CheckPins<D>(pins, nullptr, RunKeyPage<CMdKeyOptionPage>());
}

}  // namespace
