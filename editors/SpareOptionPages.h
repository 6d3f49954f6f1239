// Option pages that the "Radio Options" sheet builds but does not show:
// "MIC/SP LEVEL" (audio levels, every control disabled), "Battery", "Menu
// Item" (which radio-menu items the radio function allows) and
// "Misellaneous2". Only the audio levels are connected to the document:
// the command passes them through the page and back unchanged.
#pragma once

#include <array>
#include <optional>

#include "platform/PropertySheet.h"

class CZorvexDoc;

class CAudioOptionPage : public CPropertyPage {
public:
    CAudioOptionPage();

    // Slider positions, 0 to 100.
    int m_nMicSensitivity = 0;
    int m_nVoxFeedbackLevel = 0;
    int m_nExtSpeakerAtt = 0;
    int m_nAlertLevel = 0;
    int m_bAlertVariable = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CBatteryOptionPage : public CPropertyPage {
public:
    CBatteryOptionPage();

    int m_nBatteryType = 0;  // 0 Ni-MH, 1 Li-ion
    int m_nDisplayLevel = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CMenuOptionPage : public CPropertyPage {
public:
    static constexpr int kItems = 33;

    CMenuOptionPage();

    // Its radio function decides which items may be switched.
    const CZorvexDoc* m_pDoc = nullptr;

    // "Missed Call", then the other items in the order of the page.
    std::array<int, kItems> m_bItem{};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CMiscallaneous2Option : public CPropertyPage {
public:
    CMiscallaneous2Option();

    int m_bChannelStartZero = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

namespace zorvex {

// Whether the radio function (0 High, 1 Mid, 2 Low, 3 Hunting, 4 Farmer)
// lets the menu item with check box `id` be switched; none for the items
// that keep the state of the template ("Man Down", "Reset", "Variable Call").
std::optional<bool> MenuItemEnable(int radioFunction, int id);

void CopyIn(CAudioOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CAudioOptionPage& page, CZorvexDoc& doc);

}  // namespace zorvex
