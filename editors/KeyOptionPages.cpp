/*
 * Three hotkey pages share KeyAssignmentPage, and each is built from a dialog template, a field
 * table and a radio picture. Each table entry binds one key list, read from and written to
 * m_nKeys[i], to one document key slot. The key lists offer the first 35 function names, so a list
 * index is the value stored in the slot. CopyIn moves slots into m_nKeys, DoDataExchange moves
 * m_nKeys to and from the controls, and CopyBack writes them back to the document. KeyPageForModel
 * picks the page kind for a model code from an 18-row table.
 */
#include "editors/KeyOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/KeyPicture.h"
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

using K = KeyAssignmentPage;
using V = OptionValues;
using KeyFields = KeyAssignmentPage::Fields;

// clang-format off
const KeyFields::Entry kEightKeys[] = {
    KeyFields::Index<At<&K::m_nKeys, 0>, &V::m_nKeySlot7>(kIdHotkey1, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 1>, &V::m_nKeySlot6>(kIdHotkey2, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 2>, &V::m_nKeySlot5>(kIdHotkey3, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 3>, &V::m_nKeySlot4>(kIdHotkey4, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 4>, &V::m_nKeySlot3>(kIdHotkey5, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 5>, &V::m_nKeySlot2>(kIdHotkey6, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 6>, &V::m_nKeySlot1>(kIdHotkey7, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 7>, &V::m_nKeySlot0>(kIdHotkey8, &KeyFunctionEntries),
};

// Slots 0 and 5 are not touched.
const KeyFields::Entry kSixKeys[] = {
    KeyFields::Index<At<&K::m_nKeys, 0>, &V::m_nKeySlot4>(kIdIsHotkey1, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 1>, &V::m_nKeySlot6>(kIdIsHotkey2, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 2>, &V::m_nKeySlot7>(kIdIsHotkey3, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 3>, &V::m_nKeySlot3>(kIdIsHotkey4, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 4>, &V::m_nKeySlot1>(kIdIsHotkey5, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 5>, &V::m_nKeySlot2>(kIdIsHotkey6, &KeyFunctionEntries),
};

// Slot 4 goes through the page unchanged.
const KeyFields::Entry kSevenKeys[] = {
    KeyFields::Index<At<&K::m_nKeys, 0>, &V::m_nKeySlot7>(kIdMdHotkey1, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 1>, &V::m_nKeySlot5>(kIdMdHotkey2, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 2>, &V::m_nKeySlot1>(kIdMdHotkey3, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 3>, &V::m_nKeySlot2>(kIdMdHotkey4, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 4>, &V::m_nKeySlot3>(kIdMdHotkey5, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 5>, &V::m_nKeySlot6>(kIdMdHotkey6, &KeyFunctionEntries),
    KeyFields::Index<At<&K::m_nKeys, 6>, &V::m_nKeySlot0>(kIdMdHotkey7, &KeyFunctionEntries),
    KeyFields::Hidden<At<&K::m_nKeys, 7>, &V::m_nKeySlot4>(),
};
// clang-format on

// Key page by model code - 11, for codes 11 to 28.
constexpr KeyPageKind kKeyPageByModel[] = {
    KeyPageKind::Six,   KeyPageKind::Seven, KeyPageKind::Seven, KeyPageKind::Seven, KeyPageKind::Seven,
    KeyPageKind::Seven, KeyPageKind::Six,   KeyPageKind::Six,   KeyPageKind::Six,   KeyPageKind::Six,
    KeyPageKind::Eight, KeyPageKind::Eight, KeyPageKind::Eight, KeyPageKind::Eight, KeyPageKind::Eight,
    KeyPageKind::Eight, KeyPageKind::Seven, KeyPageKind::Seven,
};
// The model code of row 0: codes 11 to 28 map to rows 0 to 17, for example code 17 to row 6, which
// is Six.
constexpr uint32_t kFirstKeyTableModel = 11;

}  // namespace

// All 38 names, including the three at indices 35 to 37 that no key list offers.
std::span<const char* const> KeyFunctionNames() { return kKeyFunctionNames; }

// Only names 0 to 34 are listed, so list index n is function n and the last three names can never
// be picked.
ListEntries KeyFunctionEntries() { return ListEntries(kKeyFunctionNames, kKeyFunctionNames + kKeyFunctionCount); }

KeyPageKind KeyPageForModel(uint32_t model) {
    // The subtraction is unsigned: code 29 gives row 18 and code 5 a row near 2^32, and both fail
    // the bound below.
    const uint32_t row = model - kFirstKeyTableModel;  // codes below 11 wrap to large rows
    // For example, code 22 gives row 11 (Eight), code 27 gives row 16 (Seven), and any code
    // outside 11 to 28 gives Eight.
    return row < std::size(kKeyPageByModel) ? kKeyPageByModel[row] : KeyPageKind::Eight;
}

// m_fields is a span and m_picture a reference, so the table and the picture must outlive the
// page; the three constructors below pass namespace-scope constants.
KeyAssignmentPage::KeyAssignmentPage(const DialogTemplate& dialogTemplate, std::span<const Fields::Entry> fields,
                                     const RadioPicture& picture)
    : CPropertyPage(dialogTemplate), m_fields(fields), m_picture(picture) {
    // -1 is "no selection", which CopyBack treats as "keep the slot". Indexes that no entry binds,
    // such as 6 and 7 on the six-key page, stay -1.
    m_nKeys.fill(-1);
}

// Only the slots named in m_fields are read, so the indexes of unbound keys keep their -1.
void KeyAssignmentPage::CopyIn(const CZorvexDoc& doc) { Fields::CopyIn(m_fields, *this, doc); }
// Only bound slots are written, so slots a page lacks keep their document values.
void KeyAssignmentPage::CopyBack(CZorvexDoc& doc) const { Fields::CopyBack(m_fields, *this, doc); }

// Each entry moves its control's selection to or from its m_nKeys element, in the direction pDX
// gives.
void KeyAssignmentPage::DoDataExchange(CDataExchange* pDX) { Fields::Exchange(m_fields, pDX, *this); }

bool KeyAssignmentPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The picture is set only when the control is a KeyPicture. It receives the address of the
    // page's own picture, which lives in static storage.
    if (auto* picture = GetDlgItem(kIdKeyPicture)->As<KeyPicture>()) picture->SetPicture(&m_picture);
    // Each entry then sets up its control; every entry carries KeyFunctionEntries as its list
    // source.
    Fields::Open(m_fields, *this);
    return true;
}

}  // namespace zorvex

// In kEightKeys, key 1 (m_nKeys[0]) goes to slot 7 and so on down to key 8 in slot 0, and the
// picture labels the keys with the same numbers.
CkeyOptionPage::CkeyOptionPage()
    : KeyAssignmentPage(zorvex::kKeyOptionPage, zorvex::kEightKeys, zorvex::kHandheldEightKeys) {}
// In kSixKeys, keys 1 to 6 go to slots 4, 6, 7, 3, 1 and 2 in that order.
CiskeyOptionPage::CiskeyOptionPage()
    : KeyAssignmentPage(zorvex::kIsKeyOptionPage, zorvex::kSixKeys, zorvex::kHandheldSixKeys) {}
// Keys 1 to 7 are visible lists. Key 8 is a Hidden entry on slot 4, so m_nKeys[7] carries slot 4
// from CopyIn to CopyBack with no control.
CMdKeyOptionPage::CMdKeyOptionPage()
    : KeyAssignmentPage(zorvex::kMdKeyOptionPage, zorvex::kSevenKeys, zorvex::kMobileSevenKeys) {}
