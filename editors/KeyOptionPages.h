// The "Hotkeys" pages: one function per programmable key of the radio, from
// the 35-entry key-function list. The radio families differ in their keys,
// so there are three pages (8, 6 and 7 keys); the model code chooses one
// (KeyPageForModel). Each key list carries one of the document's eight key
// slots, the slot value being the list index; the page's field table says
// which. Slots a page does not carry are not touched.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/ListFill.h"
#include "platform/PageBinding.h"
#include "platform/PropertySheet.h"

class CZorvexDoc;

namespace zorvex {

struct RadioPicture;

// The key-function names in list order; the last three are never offered.
inline constexpr int kKeyFunctionNameCount = 38;
inline constexpr int kKeyFunctionCount = 35;
std::span<const char* const> KeyFunctionNames();
// The key lists' entries: the first 35 names.
ListEntries KeyFunctionEntries();

// What the three key pages share.
class KeyAssignmentPage : public CPropertyPage {
public:
    static constexpr int kMaxKeys = 8;
    using Fields = Bindings<KeyAssignmentPage, CZorvexDoc>;

    // `fields`: one entry per key list and the slots the page carries.
    KeyAssignmentPage(const DialogTemplate& dialogTemplate, std::span<const Fields::Entry> fields,
                      const RadioPicture& picture);

    // The list index of each key, in key order (KEY 1 first); -1 is none.
    std::array<int, kMaxKeys> m_nKeys;

    // Key slots to list indexes, and back after OK (-1 keeps the slot).
    void CopyIn(const CZorvexDoc& doc);
    void CopyBack(CZorvexDoc& doc) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    std::span<const Fields::Entry> m_fields;
    const RadioPicture& m_picture;
};

// The key page of a model: codes 11 and 17-20 have 6 keys, 12-16, 27 and 28
// have 7, every other code 8.
enum class KeyPageKind { Eight, Six, Seven };
KeyPageKind KeyPageForModel(uint32_t model);

}  // namespace zorvex

// 8 keys of a hand-held radio.
class CkeyOptionPage : public zorvex::KeyAssignmentPage {
public:
    CkeyOptionPage();
};

// 6 keys of a hand-held radio; slots 0 and 5 are not used.
class CiskeyOptionPage : public zorvex::KeyAssignmentPage {
public:
    CiskeyOptionPage();
};

// 7 keys of a mobile radio; slot 4 is not used.
class CMdKeyOptionPage : public zorvex::KeyAssignmentPage {
public:
    CMdKeyOptionPage();
};
