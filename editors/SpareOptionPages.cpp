#include "editors/SpareOptionPages.h"

#include <algorithm>
#include <string_view>

#include "document/ZorvexDoc.h"
#include "platform/ControlGroups.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/PageBinding.h"
#include "resources/SparePageTemplates.h"

using namespace zorvex;

namespace {

using AudioBindings = Bindings<CAudioOptionPage, CZorvexDoc>;
const AudioBindings::Entry kAudioBindings[] = {
    AudioBindings::Value<&CAudioOptionPage::m_nMicSensitivity, &CZorvexDoc::m_nMicSensitivity>(),
    AudioBindings::Value<&CAudioOptionPage::m_nVoxFeedbackLevel, &CZorvexDoc::m_nVoxFeedbackLevel>(),
    AudioBindings::Value<&CAudioOptionPage::m_nExtSpeakerAtt, &CZorvexDoc::m_nExtSpeakerAtt>(),
    AudioBindings::Value<&CAudioOptionPage::m_nAlertLevel, &CZorvexDoc::m_nAlertLevel>(),
    AudioBindings::Value<&CAudioOptionPage::m_bAlertVariable, &CZorvexDoc::m_bAlertVariable>(),
};

constexpr int kAudioSliders[] = {kIdAudioMicSensitivity, kIdAudioVoxFeedback, kIdAudioExtSpeakerAtt,
                                 kIdAudioAlertLevel};

constexpr RadioChoice kBatteryChoices[] = {{kIdBatteryNiMH, 0}, {kIdBatteryLiIon, 1}};

// The menu item of member i.
constexpr int MenuItemId(int i) { return i == 0 ? kIdMenuMissedCall : kIdMenuFirst + i - 1; }

// Which radio functions allow a menu item: one character per function,
// Mid, Low, Hunting, Farmer, then High and any other value.
struct MenuEnableRow {
    std::array<int, 5> ids;  // unused places 0
    std::string_view allowed;
};
constexpr MenuEnableRow kMenuEnableRows[] = {
    {{1121}, "00011"},
    {{1041, 1042}, "00001"},
    {{1043, 1047, 1053}, "10001"},
    {{1044, 1045, 1046}, "10111"},
    {{1048, 1049}, "11111"},
    {{1050, 1051, 1052, 1054, 1055}, "10111"},
    {{kIdMenuVoxFeedBack}, "00000"},
    {{1057, 1058, 1059, 1060}, "10111"},
    {{1061, 1062, 1063, 1064, 1065}, "10001"},
    {{1066, 1067}, "00001"},
    {{1068}, "00111"},
    {{kIdMenuHunting}, "00000"},
};

int FunctionColumn(int radioFunction) { return radioFunction >= 1 && radioFunction <= 4 ? radioFunction - 1 : 4; }

}  // namespace

// ---- MIC/SP LEVEL ------------------------------------------------------------------

CAudioOptionPage::CAudioOptionPage() : CPropertyPage(kAudioOptionPage) {}

void CAudioOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Slider(pDX, kIdAudioMicSensitivity, m_nMicSensitivity);
    DDX_Slider(pDX, kIdAudioVoxFeedback, m_nVoxFeedbackLevel);
    DDX_Slider(pDX, kIdAudioExtSpeakerAtt, m_nExtSpeakerAtt);
    DDX_Slider(pDX, kIdAudioAlertLevel, m_nAlertLevel);
    DDX_Check(pDX, kIdAudioAlertVariable, m_bAlertVariable);
}

bool CAudioOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (int id : kAudioSliders) Controls()->SetRange(id, 0, 100);
    UpdateData(false);
    return true;
}

// ---- Battery -------------------------------------------------------------------------

CBatteryOptionPage::CBatteryOptionPage() : CPropertyPage(kBatteryOptionPage) {
    BindRadioChoices(*this, kBatteryChoices, m_nBatteryType);
}

void CBatteryOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, kIdBatteryDisplayLevel, m_nDisplayLevel);
}

bool CBatteryOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ShowRadioChoice(*this, kBatteryChoices, m_nBatteryType != 0 ? 1 : 0);
    FillList(*Controls(), kIdBatteryDisplayLevel, {"5 Display", "2 Level"});
    UpdateData(false);
    return true;
}

// ---- Menu Item -------------------------------------------------------------------------

CMenuOptionPage::CMenuOptionPage() : CPropertyPage(kMenuOptionPage) {}

void CMenuOptionPage::DoDataExchange(CDataExchange* pDX) {
    for (int i = 0; i < kItems; ++i) DDX_Check(pDX, MenuItemId(i), m_bItem[static_cast<size_t>(i)]);
}

// "Man Down", "Reset" and "Variable Call" keep the state of the template.
bool CMenuOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const int radioFunction = m_pDoc ? m_pDoc->m_nRadioFunction : 0;
    for (int i = 0; i < kItems; ++i) {
        const std::optional<bool> enable = MenuItemEnable(radioFunction, MenuItemId(i));
        if (enable) GetDlgItem(MenuItemId(i))->EnableWindow(*enable);
    }
    return true;
}

// ---- Misellaneous2 --------------------------------------------------------------------------

CMiscallaneous2Option::CMiscallaneous2Option() : CPropertyPage(kMiscallaneous2Option) {}

void CMiscallaneous2Option::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdMisc2ChannelStartZero, m_bChannelStartZero);
}

// ---- Rules, copy in / back --------------------------------------------------------------------

namespace zorvex {

std::optional<bool> MenuItemEnable(int radioFunction, int id) {
    for (const MenuEnableRow& row : kMenuEnableRows) {
        if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) {
            return row.allowed[static_cast<size_t>(FunctionColumn(radioFunction))] == '1';
        }
    }
    return std::nullopt;
}

void CopyIn(CAudioOptionPage& page, const CZorvexDoc& doc) { AudioBindings::CopyIn(kAudioBindings, page, doc); }
void CopyBack(const CAudioOptionPage& page, CZorvexDoc& doc) { AudioBindings::CopyBack(kAudioBindings, page, doc); }

}  // namespace zorvex
