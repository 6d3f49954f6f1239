/*
 * Describes each option page as a table of field bindings that the Bindings helpers walk for
 * exchange, opening and copying. Only the audio table pairs page fields with document fields, so
 * CopyIn and CopyBack move just its four sliders and one check. The battery, menu and
 * Misellaneous2 tables bind page members alone. When the menu page opens, it reads the radio
 * function from m_pDoc and sets each check's enabled state through MenuItemEnable and the rule
 * rows.
 */
#include "editors/SpareOptionPages.h"

#include <algorithm>
#include <string_view>

#include "document/ZorvexDoc.h"
#include "platform/ControlGroups.h"
#include "platform/ListFill.h"
#include "platform/PageBinding.h"
#include "resources/SparePageTemplates.h"

using namespace zorvex;

namespace {

using D = CZorvexDoc;

using A = CAudioOptionPage;
using AudioFields = Bindings<CAudioOptionPage, CZorvexDoc>;
// Each slider entry pairs a page member with the document member of the same name and its control.
// Exchange, Open, CopyIn and CopyBack all walk this one table, so an entry added here reaches each
// of them.
const AudioFields::Entry kAudioFields[] = {
    AudioFields::Slider<&A::m_nMicSensitivity, &D::m_nMicSensitivity>(kIdAudioMicSensitivity),
    AudioFields::Slider<&A::m_nVoxFeedbackLevel, &D::m_nVoxFeedbackLevel>(kIdAudioVoxFeedback),
    AudioFields::Slider<&A::m_nExtSpeakerAtt, &D::m_nExtSpeakerAtt>(kIdAudioExtSpeakerAtt),
    AudioFields::Slider<&A::m_nAlertLevel, &D::m_nAlertLevel>(kIdAudioAlertLevel),
    AudioFields::Check<&A::m_bAlertVariable, &D::m_bAlertVariable>(kIdAudioAlertVariable),
};

using B = CBatteryOptionPage;
// The battery type's radio buttons, each with the value it stores in m_nBatteryType.
constexpr RadioChoice kBatteryChoices[] = {{kIdBatteryNiMH, 0}, {kIdBatteryLiIon, 1}};
// The display-level list in list order.
ListEntries BatteryLevelEntries() { return {"5 Display", "2 Level"}; }
using BatteryFields = Bindings<CBatteryOptionPage, NoSource>;
// NoSource: these fields have no document counterpart and live on the page only.
const BatteryFields::Entry kBatteryFields[] = {
    BatteryFields::PageRadio<&B::m_nBatteryType>(kBatteryChoices),
    BatteryFields::PageIndex<&B::m_nDisplayLevel>(kIdBatteryDisplayLevel, &BatteryLevelEntries),
};

using M = CMenuOptionPage;
using MenuFields = Bindings<CMenuOptionPage, NoSource>;
// clang-format off
const MenuFields::Entry kMenuFields[] = {
    MenuFields::PageCheck<At<&M::m_bItem, 0>>(kIdMenuMissedCall),
    MenuFields::PageCheck<At<&M::m_bItem, 1>>(kIdMenuContactList),
    MenuFields::PageCheck<At<&M::m_bItem, 2>>(kIdMenuStatusCall),
    MenuFields::PageCheck<At<&M::m_bItem, 3>>(kIdMenuLoneWorker),
    MenuFields::PageCheck<At<&M::m_bItem, 4>>(kIdMenuTxPower),
    MenuFields::PageCheck<At<&M::m_bItem, 5>>(kIdMenuTxToneSelect),
    MenuFields::PageCheck<At<&M::m_bItem, 6>>(kIdMenuRxToneSelect),
    MenuFields::PageCheck<At<&M::m_bItem, 7>>(kIdMenuGroupChange),
    MenuFields::PageCheck<At<&M::m_bItem, 8>>(kIdMenuAlert),
    MenuFields::PageCheck<At<&M::m_bItem, 9>>(kIdMenuKeyLock),
    MenuFields::PageCheck<At<&M::m_bItem, 10>>(kIdMenuSquelch),
    MenuFields::PageCheck<At<&M::m_bItem, 11>>(kIdMenuAutoSquelch),
    MenuFields::PageCheck<At<&M::m_bItem, 12>>(kIdMenuScan),
    MenuFields::PageCheck<At<&M::m_bItem, 13>>(kIdMenuDtmf),
    MenuFields::PageCheck<At<&M::m_bItem, 14>>(kIdMenuVox),
    MenuFields::PageCheck<At<&M::m_bItem, 15>>(kIdMenuVoxLevel),
    MenuFields::PageCheck<At<&M::m_bItem, 16>>(kIdMenuVoxFeedBack),
    MenuFields::PageCheck<At<&M::m_bItem, 17>>(kIdMenuAutoVox),
    MenuFields::PageCheck<At<&M::m_bItem, 18>>(kIdMenuPriorityScan),
    MenuFields::PageCheck<At<&M::m_bItem, 19>>(kIdMenuPriorityScanChannel),
    MenuFields::PageCheck<At<&M::m_bItem, 20>>(kIdMenuPowerSave),
    MenuFields::PageCheck<At<&M::m_bItem, 21>>(kIdMenuTalkaround),
    MenuFields::PageCheck<At<&M::m_bItem, 22>>(kIdMenuPassword),
    MenuFields::PageCheck<At<&M::m_bItem, 23>>(kIdMenuPasswordCharacter),
    MenuFields::PageCheck<At<&M::m_bItem, 24>>(kIdMenuLedIndicator),
    MenuFields::PageCheck<At<&M::m_bItem, 25>>(kIdMenuScramble),
    MenuFields::PageCheck<At<&M::m_bItem, 26>>(kIdMenuMissedStatusSend),
    MenuFields::PageCheck<At<&M::m_bItem, 27>>(kIdMenuCallListDelete),
    MenuFields::PageCheck<At<&M::m_bItem, 28>>(kIdMenuEarphonePtt),
    MenuFields::PageCheck<At<&M::m_bItem, 29>>(kIdMenuManDown),
    MenuFields::PageCheck<At<&M::m_bItem, 30>>(kIdMenuHunting),
    MenuFields::PageCheck<At<&M::m_bItem, 31>>(kIdMenuReset),
    MenuFields::PageCheck<At<&M::m_bItem, 32>>(kIdMenuVariableCall),
};
// clang-format on
static_assert(std::size(kMenuFields) == CMenuOptionPage::kItems);

// Which radio functions allow a menu item: one character per function,
// Mid, Low, Hunting, Farmer, then High and any other value.
struct MenuEnableRow {
    // The check boxes sharing one rule. MenuItemEnable searches all five places of each row in
    // table order and takes the first row holding the id.
    std::array<int, 5> ids;  // unused places 0
    // Five characters, where '1' enables, indexed by FunctionColumn. Example: "10111" enables the
    // item for Mid, Hunting, Farmer and High, but not for Low.
    std::string_view allowed;
};
// clang-format off
constexpr MenuEnableRow kMenuEnableRows[] = {
    {{kIdMenuMissedCall}, "00011"},
    {{kIdMenuContactList, kIdMenuStatusCall}, "00001"},
    {{kIdMenuLoneWorker, kIdMenuGroupChange, kIdMenuDtmf}, "10001"},
    {{kIdMenuTxPower, kIdMenuTxToneSelect, kIdMenuRxToneSelect}, "10111"},
    {{kIdMenuAlert, kIdMenuKeyLock}, "11111"},
    {{kIdMenuSquelch, kIdMenuAutoSquelch, kIdMenuScan, kIdMenuVox, kIdMenuVoxLevel}, "10111"},
    {{kIdMenuVoxFeedBack}, "00000"},
    {{kIdMenuAutoVox, kIdMenuPriorityScan, kIdMenuPriorityScanChannel, kIdMenuPowerSave}, "10111"},
    {{kIdMenuTalkaround, kIdMenuPassword, kIdMenuPasswordCharacter, kIdMenuLedIndicator, kIdMenuScramble}, "10001"},
    {{kIdMenuMissedStatusSend, kIdMenuCallListDelete}, "00001"},
    {{kIdMenuEarphonePtt}, "00111"},
    {{kIdMenuHunting}, "00000"},
};
// clang-format on

int FunctionColumn(int radioFunction) { return radioFunction >= 1 && radioFunction <= 4 ? radioFunction - 1 : 4; }

using Misc2Fields = Bindings<CMiscallaneous2Option, NoSource>;
const Misc2Fields::Entry kMisc2Fields[] = {
    Misc2Fields::PageCheck<&CMiscallaneous2Option::m_bChannelStartZero>(kIdMisc2ChannelStartZero),
};

}  // namespace

// ---- MIC/SP LEVEL ------------------------------------------------------------------

CAudioOptionPage::CAudioOptionPage() : CPropertyPage(kAudioOptionPage) {}

// Hands the whole audio table to the binding helper, which exchanges every slider and the check
// with its control.
void CAudioOptionPage::DoDataExchange(CDataExchange* pDX) { AudioFields::Exchange(kAudioFields, pDX, *this); }

bool CAudioOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (const AudioFields::Entry& field : kAudioFields) {
        // Only slider entries get the 0 to 100 range, and the Alert Variable check is skipped by
        // its kind. The range is set before Open places the positions.
        if (field.kind == FieldKind::Slider) Controls()->SetRange(field.id, 0, 100);
    }
    AudioFields::Open(kAudioFields, *this);
    return true;
}

// ---- Battery -------------------------------------------------------------------------

CBatteryOptionPage::CBatteryOptionPage() : CPropertyPage(kBatteryOptionPage) {
    // Binds the handlers the battery entries need from the constructor, so they are in place when
    // the page opens.
    BatteryFields::BindHandlers(kBatteryFields, *this);
}

void CBatteryOptionPage::DoDataExchange(CDataExchange* pDX) { BatteryFields::Exchange(kBatteryFields, pDX, *this); }

bool CBatteryOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Open runs first, so the radio choice set next is the one left showing.
    BatteryFields::Open(kBatteryFields, *this);
    // Any type but 0 shows Li-ion.
    ShowRadioChoice(*this, kBatteryChoices, m_nBatteryType != 0 ? 1 : 0);
    return true;
}

// ---- Menu Item -------------------------------------------------------------------------

CMenuOptionPage::CMenuOptionPage() : CPropertyPage(kMenuOptionPage) {}

// Each of the 33 checks is exchanged with its own m_bItem place, in the order of kMenuFields.
void CMenuOptionPage::DoDataExchange(CDataExchange* pDX) { MenuFields::Exchange(kMenuFields, pDX, *this); }

// No further transfer: the base has shown the checks. "Man Down", "Reset"
// and "Variable Call" keep the state of the template.
bool CMenuOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Without a document the function is taken as 0, so the items follow the High column.
    const int radioFunction = m_pDoc ? m_pDoc->m_nRadioFunction : 0;
    for (const MenuFields::Entry& item : kMenuFields) {
        // Example: with function 2 (Low), "Alert" reads '1' at column 1 of "11111" and is enabled,
        // while "Scan" reads '0' there in "10111" and is disabled.
        const std::optional<bool> enable = MenuItemEnable(radioFunction, item.id);
        if (enable) GetDlgItem(item.id)->EnableWindow(*enable);
    }
    return true;
}

// ---- Misellaneous2 --------------------------------------------------------------------------

CMiscallaneous2Option::CMiscallaneous2Option() : CPropertyPage(kMiscallaneous2Option) {}

void CMiscallaneous2Option::DoDataExchange(CDataExchange* pDX) { Misc2Fields::Exchange(kMisc2Fields, pDX, *this); }

// ---- Rules, copy in / back --------------------------------------------------------------------

namespace zorvex {

std::optional<bool> MenuItemEnable(int radioFunction, int id) {
    for (const MenuEnableRow& row : kMenuEnableRows) {
        if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) {
            // FunctionColumn sends 1 to 4 to columns 0 to 3 and every other value, 0 among them,
            // to column 4, so an unknown function follows High.
            return row.allowed[static_cast<size_t>(FunctionColumn(radioFunction))] == '1';
        }
    }
    return std::nullopt;
}

// Copies the slider levels and the alert check from the document into the page.
void CopyIn(CAudioOptionPage& page, const CZorvexDoc& doc) { AudioFields::CopyIn(kAudioFields, page, doc); }
// The reverse of CopyIn over the same table.
void CopyBack(const CAudioOptionPage& page, CZorvexDoc& doc) { AudioFields::CopyBack(kAudioFields, page, doc); }

}  // namespace zorvex
