#include "editors/KeyOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/KeyPicture.h"
#include "platform/DataExchange.h"
#include "resources/KeyPageTemplates.h"

namespace zorvex {

namespace {

// Trailing blanks are part of the names.
constexpr const char* kKeyFunctionNames[kKeyFunctionNameCount] = {
    // clang-format off
    "No Function Assigned", "Menu Button",      "Up Button",        "Down Button",       "Monitor/Call Cancel",
    "Emergency Button",     "Backlight Button", "Squelch Level",    "VOX On/Off Button", "Keypad Lock Button",
    "Alerts On/Off",        "DTMF On/Off",      "Scan",             "Talkaround",        "Password",
    "Call1",                "Call2",            "Call3",            "Call4",             "Tx Tone Select",
    "TX Power Level",       "Priority Scan",    "Power Save",       "Rx Tone Select",    "Group Select",
    "Missed Calls",         "Contact List",     "Status List",      "Scrambler Button",  "Shunting Button",
    "Variable Call ",       "Fix Channel 1 ",   "Fix Channel 2 ",   "Fix Channel 3 ",    "Fix Channel 4 ",
    "WX Button",            "DW Button",        "ESC",
    // clang-format on
};

using V = OptionValues;

constexpr KeySlotMap kEightKeys[] = {
    {1026, &V::m_nKeySlot7}, {1027, &V::m_nKeySlot6}, {1028, &V::m_nKeySlot5}, {1029, &V::m_nKeySlot4},
    {1030, &V::m_nKeySlot3}, {1031, &V::m_nKeySlot2}, {1032, &V::m_nKeySlot1}, {1033, &V::m_nKeySlot0},
};

constexpr KeySlotMap kSixKeys[] = {
    {1026, &V::m_nKeySlot4}, {1027, &V::m_nKeySlot6}, {1073, &V::m_nKeySlot7},
    {1028, &V::m_nKeySlot3}, {1029, &V::m_nKeySlot1}, {1030, &V::m_nKeySlot2},
};

constexpr KeySlotMap kSevenKeys[] = {
    {1026, &V::m_nKeySlot7}, {1027, &V::m_nKeySlot5}, {1028, &V::m_nKeySlot1}, {1029, &V::m_nKeySlot2},
    {1030, &V::m_nKeySlot3}, {1031, &V::m_nKeySlot6}, {1034, &V::m_nKeySlot0},
};

// Key page by model code - 11, for codes 11 to 28.
constexpr KeyPageKind kKeyPageByModel[] = {
    KeyPageKind::Six,   KeyPageKind::Seven, KeyPageKind::Seven, KeyPageKind::Seven, KeyPageKind::Seven,
    KeyPageKind::Seven, KeyPageKind::Six,   KeyPageKind::Six,   KeyPageKind::Six,   KeyPageKind::Six,
    KeyPageKind::Eight, KeyPageKind::Eight, KeyPageKind::Eight, KeyPageKind::Eight, KeyPageKind::Eight,
    KeyPageKind::Eight, KeyPageKind::Seven, KeyPageKind::Seven,
};
constexpr uint32_t kFirstKeyTableModel = 11;

}  // namespace

std::span<const char* const> KeyFunctionNames() { return kKeyFunctionNames; }

ListEntries KeyFunctionEntries() { return ListEntries(kKeyFunctionNames, kKeyFunctionNames + kKeyFunctionCount); }

KeyPageKind KeyPageForModel(uint32_t model) {
    const uint32_t row = model - kFirstKeyTableModel;  // codes below 11 wrap to large rows
    return row < std::size(kKeyPageByModel) ? kKeyPageByModel[row] : KeyPageKind::Eight;
}

KeyAssignmentPage::KeyAssignmentPage(const DialogTemplate& dialogTemplate, std::span<const KeySlotMap> keys,
                                     const RadioPicture& picture)
    : CPropertyPage(dialogTemplate), m_keys(keys.first(std::min(keys.size(), size_t{kMaxKeys}))), m_picture(picture) {
    m_nKeys.fill(-1);
}

void KeyAssignmentPage::CopyIn(const CZorvexDoc& doc) {
    for (size_t k = 0; k < m_keys.size(); ++k) m_nKeys[k] = doc.*m_keys[k].slot;
}

void KeyAssignmentPage::CopyBack(CZorvexDoc& doc) const {
    for (size_t k = 0; k < m_keys.size(); ++k) {
        if (m_nKeys[k] != -1) doc.*m_keys[k].slot = m_nKeys[k];
    }
}

void KeyAssignmentPage::DoDataExchange(CDataExchange* pDX) {
    for (size_t k = 0; k < m_keys.size(); ++k) DDX_CBIndex(pDX, m_keys[k].controlId, m_nKeys[k]);
}

bool KeyAssignmentPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const ListEntries functions = KeyFunctionEntries();
    for (const KeySlotMap& key : m_keys) FillList(*Controls(), key.controlId, functions);
    if (auto* picture = GetDlgItem(kIdKeyPicture)->As<KeyPicture>()) picture->SetPicture(&m_picture);
    UpdateData(false);
    return true;
}

}  // namespace zorvex

CkeyOptionPage::CkeyOptionPage()
    : KeyAssignmentPage(zorvex::kKeyOptionPage, zorvex::kEightKeys, zorvex::kHandheldEightKeys) {}
CiskeyOptionPage::CiskeyOptionPage()
    : KeyAssignmentPage(zorvex::kIsKeyOptionPage, zorvex::kSixKeys, zorvex::kHandheldSixKeys) {}
CMdKeyOptionPage::CMdKeyOptionPage()
    : KeyAssignmentPage(zorvex::kMdKeyOptionPage, zorvex::kSevenKeys, zorvex::kMobileSevenKeys) {}
