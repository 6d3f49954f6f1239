// Every binding of the pages the "Radio Options" sheet builds but does not
// show, pinned from their control lists. Only the audio levels carry
// document values; the other pages are their own sources.
#include "OptionPagePins.h"
#include "editors/SpareOptionPages.h"

namespace {

using namespace zorvex;
using namespace zorvex::pins;
using D = CZorvexDoc;

TEST(SparePins, AudioLevels) {
    const std::vector<Pin<D>> pins = {
        Slider<&D::m_nMicSensitivity, D>(1120), Slider<&D::m_nVoxFeedbackLevel, D>(1121),
        Slider<&D::m_nExtSpeakerAtt, D>(1122),  Slider<&D::m_nAlertLevel, D>(1123),
        Check<&D::m_bAlertVariable, D>(1040),
    };
    CheckPins<D>(pins, nullptr, RunPageOnDoc<CAudioOptionPage>());
}

TEST(SparePins, Battery) {
    using B = CBatteryOptionPage;
    const std::vector<Pin<B>> pins = {
        Radio<&B::m_nBatteryType, B>({{1048, 0}, {1049, 1}}),
        Index<&B::m_nDisplayLevel, B>(1027, 0, 0, 1, 1),
    };
    CheckPins<B>(pins, nullptr, RunPageAlone<B>());
}

TEST(SparePins, MenuItems) {
    using M = CMenuOptionPage;
    // "Missed Call" 1121, then 1041 to 1072, one member each in that order.
    std::vector<Pin<M>> pins;
    for (size_t i = 0; i < M::kItems; ++i) {
        Pin<M> pin;
        pin.id = i == 0 ? 1121 : 1040 + static_cast<int>(i);
        pin.shows = Shows::Check;
        pin.member.number = [i](const M& page) { return static_cast<long long>(page.m_bItem[i]); };
        pin.member.setNumber = [i](M& page, long long value) { page.m_bItem[i] = static_cast<int>(value); };
        pin.base = 0, pin.mark = 1, pin.change = 1;
        pins.push_back(pin);
    }
    CheckPins<M>(pins, nullptr, RunPageAlone<M>());
}

TEST(SparePins, Miscellaneous2) {
    using P = CMiscallaneous2Option;
    CheckPins<P>({Check<&P::m_bChannelStartZero, P>(1040)}, nullptr, RunPageAlone<P>());
}

}  // namespace
