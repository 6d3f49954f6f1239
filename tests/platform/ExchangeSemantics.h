// The exchange and control semantics, written once and run against every
// controls implementation: the in-memory controls (test_platform) and the
// real wxWidgets controls (test_platform_wx). Both must agree.
//
// A factory type provides:
//     std::unique_ptr<zorvex::DialogControls> Make(const zorvex::DialogTemplate&);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/DialogControls.h"

namespace exchange_cases {

using namespace zorvex;

enum : int {
    kDropList = 100,
    kDropDown = 101,
    kSortedList = 102,
    kMultiList = 103,
    kPlainEdit = 110,
    kUpperEdit = 111,
    kDigitsEdit = 112,
    kPasswordEdit = 113,
    kFrequencyEdit = 114,
    kCodeEdit = 115,
    kCheck = 120,
    kRadioA1 = 130,
    kRadioA2 = 131,
    kRadioA3 = 132,
    kRadioB1 = 133,
    kRadioB2 = 134,
    kSlider = 140,
    kProgress = 141,
    kButton = 150,
};

inline constexpr ControlTemplate kControls[] = {
    GroupBox("Lists", 4, 2, 150, 90),
    DropList(kDropList, 10, 12, 60, 100),
    DropDown(kDropDown, 80, 12, 60, 100),
    ListBox(kSortedList, 10, 30, 60, 50, kSorted),
    ListBox(kMultiList, 80, 30, 60, 50, kMultiSelect),
    Label("Width :", 160, 4, 40, 8),
    EditBox(kPlainEdit, 160, 14, 60, 12),
    Label("&Name:", 225, 44, 40, 8),
    EditBox(kUpperEdit, 160, 28, 60, 12, kUpperCase, 8),
    EditBox(kDigitsEdit, 160, 42, 60, 12, kDigitsOnly | kAlignRight, 3),
    EditBox(kPasswordEdit, 160, 56, 60, 12, kPassword),
    EditBox(kFrequencyEdit, 225, 14, 40, 12, kFrequencyText, 6),
    EditBox(kCodeEdit, 225, 28, 40, 12, kSelcallDigits, 7),
    CheckBox(kCheck, "Check", 160, 72, 60, 10),
    RadioButton(kRadioA1, "A1", 10, 96, 30, 10),
    RadioButton(kRadioA2, "A2", 45, 96, 30, 10),
    RadioButton(kRadioA3, "A3", 80, 96, 30, 10),
    RadioButton(kRadioB1, "B1", 120, 96, 30, 10, kGroup),
    RadioButton(kRadioB2, "B2", 155, 96, 30, 10),
    Slider(kSlider, 10, 110, 100, 14),
    ProgressBar(kProgress, 120, 110, 100, 10, kBorder),
    PushButton(kButton, "Button", 160, 130, 50, 14),
};
inline constexpr DialogTemplate kTemplate{9001, "Exchange", 270, 150, kControls};

// A dialog whose exchange the test sets.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(kTemplate) {
        for (ControlEvent event : {ControlEvent::Clicked, ControlEvent::SelChange, ControlEvent::SelEndOk,
                                   ControlEvent::EditChange, ControlEvent::KillFocus}) {
            for (int id : {kDropList, kDropDown, kPlainEdit, kUpperEdit, kCheck, kRadioA1, kRadioA2, kButton}) {
                BindFunction(event, id, [this, event, id] { events.push_back({id, event}); });
            }
        }
    }
    std::function<void(CDataExchange*)> exchange;
    std::vector<std::pair<int, ControlEvent>> events;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (exchange) exchange(pDX);
    }
};

struct NullSession : DialogSession {
    void End(int) override {}
};

template <class Factory>
class ExchangeSemantics : public ::testing::Test {
protected:
    void SetUp() override {
        controls = Factory().Make(kTemplate);
        DialogRunner::Open(dialog, *controls, session);
        EXPECT_EQ(controls->GetFocus(), kDropList);  // the first tab stop
        controls->NoteFocus(kNoId);
        dialog.events.clear();
    }
    void TearDown() override { DialogRunner::Close(dialog); }

    // Fills a list with "Off", "1" .. "32".
    void FillChannels(int id) {
        controls->AddString(id, "Off");
        for (int i = 1; i <= 32; ++i) controls->AddString(id, std::to_string(i));
    }
    // Loads `value` into the controls with `ddx`, reads it back into `value`.
    void Load(std::function<void(CDataExchange*)> ddx) {
        dialog.exchange = std::move(ddx);
        ASSERT_TRUE(dialog.UpdateData(false));
    }
    bool Save() { return dialog.UpdateData(true); }

    ExchangeDialog dialog;
    NullSession session;
    std::unique_ptr<DialogControls> controls;
};

TYPED_TEST_SUITE_P(ExchangeSemantics);

TYPED_TEST_P(ExchangeSemantics, ListByTextSelectsTheFirstEntryBeginningWithItIgnoringCase) {
    struct Case {
        int list;
        int selectedBefore;
        std::string value;
        int selected;
        std::string readBack;
    };
    // clang-format off
    const Case cases[] = {
        {kDropList, -1, "3", 3, "3"},       // "3", not "30"
        {kDropList, -1, "30", 30, "30"},
        {kDropList, -1, "oF", 0, "Off"},    // ignoring case, the whole entry comes back
        {kDropList, 5, "33", 5, "5"},       // no match keeps the old selection
        {kDropList, -1, "33", -1, ""},      // ... which may be none
        {kDropList, 7, "", 7, "7"},         // an empty text picks nothing
        {kDropDown, -1, "2", 2, "2"},
        {kDropDown, 4, "33", -1, "33"},     // an editable one shows the text itself
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        this->controls->ResetContent(c.list);
        this->FillChannels(c.list);
        this->controls->SetCurSel(c.list, c.selectedBefore);
        std::string value = c.value;
        this->Load([&](CDataExchange* pDX) { DDX_CBString(pDX, c.list, value); });
        EXPECT_EQ(this->controls->GetCurSel(c.list), c.selected);
        value = "unchanged";
        ASSERT_TRUE(this->Save());
        EXPECT_EQ(value, c.readBack);
    }
}

TYPED_TEST_P(ExchangeSemantics, ListByExactTextNeverSelectsByPrefix) {
    struct Case {
        int list;
        std::string value;
        int selected;
        std::string readBack;
    };
    // clang-format off
    const Case cases[] = {
        {kDropList, "3", 3, "3"},
        {kDropList, "OFF", 0, "Off"},
        {kDropList, "03", -1, ""},   // selects nothing rather than keeping a stale entry
        {kDropList, "3 ", -1, ""},
        {kDropDown, "33", -1, "33"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        this->controls->ResetContent(c.list);
        this->FillChannels(c.list);
        this->controls->SetCurSel(c.list, 8);
        std::string value = c.value;
        this->Load([&](CDataExchange* pDX) { DDX_CBStringExact(pDX, c.list, value); });
        EXPECT_EQ(this->controls->GetCurSel(c.list), c.selected);
        ASSERT_TRUE(this->Save());
        EXPECT_EQ(value, c.readBack);
    }
}

TYPED_TEST_P(ExchangeSemantics, ListByIndexSelectsNothingOutsideTheList) {
    this->FillChannels(kDropList);  // 33 entries
    for (int index : {0, 5, 32, -1, 33, 1000, -7}) {
        SCOPED_TRACE(index);
        int value = index;
        this->Load([&](CDataExchange* pDX) { DDX_CBIndex(pDX, kDropList, value); });
        const int expected = index >= 0 && index < 33 ? index : -1;
        EXPECT_EQ(this->controls->GetCurSel(kDropList), expected);
        value = 99;
        ASSERT_TRUE(this->Save());
        EXPECT_EQ(value, expected);
    }
    // The user's choice reads back, and a list emptied of entries reads -1.
    ASSERT_TRUE(this->controls->UserChoose(kDropList, 12));
    int value = -5;
    this->dialog.exchange = [&](CDataExchange* pDX) { DDX_CBIndex(pDX, kDropList, value); };
    ASSERT_TRUE(this->Save());
    EXPECT_EQ(value, 12);
    this->controls->ResetContent(kDropList);
    ASSERT_TRUE(this->Save());
    EXPECT_EQ(value, -1);
}

TYPED_TEST_P(ExchangeSemantics, ListOperationsKeepSelectionAndItemDataInStep) {
    DialogControls& c = *this->controls;
    for (const char* text : {"delta", "Alpha", "charlie", "Bravo", "alpha"}) c.AddString(kSortedList, text);
    std::vector<std::string> entries;
    for (int i = 0; i < c.GetCount(kSortedList); ++i) entries.push_back(c.GetItemText(kSortedList, i));
    EXPECT_EQ(entries, (std::vector<std::string>{"Alpha", "alpha", "Bravo", "charlie", "delta"}));

    for (int i = 0; i < 4; ++i) c.SetItemData(kMultiList, c.AddString(kMultiList, "e" + std::to_string(i)), 10 + i);
    c.SetCurSel(kDropList, -1);
    c.InsertString(kMultiList, 0, "first");
    EXPECT_EQ(c.GetItemData(kMultiList, 0), 0);
    EXPECT_EQ(c.GetItemData(kMultiList, 3), 12);
    c.SetSel(kMultiList, 1, true);
    c.SetSel(kMultiList, 4, true);
    EXPECT_EQ(c.GetSelItems(kMultiList), (std::vector<int>{1, 4}));
    EXPECT_EQ(c.DeleteString(kMultiList, 2), 4);
    EXPECT_EQ(c.GetItemData(kMultiList, 2), 12);
    EXPECT_EQ(c.GetSelItems(kMultiList), (std::vector<int>{1, 3}));
    EXPECT_EQ(c.DeleteString(kMultiList, 9), -1);
    EXPECT_EQ(c.GetItemText(kMultiList, 9), "");
}

TYPED_TEST_P(ExchangeSemantics, EditsFilterWhatTheUserTypesButNotWhatCodeSets) {
    struct Case {
        int edit;
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {kUpperEdit, "radio on", "RADIO ON"},
        {kUpperEdit, "abcdefghij", "ABCDEFGH"},  // limit 8
        {kUpperEdit, "caf\xE9", "CAF\xC9"},      // Windows-1252 letters too
        {kDigitsEdit, "1a2-b3", "123"},
        {kDigitsEdit, "98765", "987"},  // limit 3
        {kPlainEdit, "Mixed Case 1.5", "Mixed Case 1.5"},
        {kPasswordEdit, "secret", "secret"},
        {kFrequencyEdit, "1.5.7x", "1.57"},   // digits and one point
        {kCodeEdit, "12abcdef9", "12ABCDE"},  // selcall digits in capitals
        // Control characters enter no edit, filtered or not.
        {kPlainEdit, "a\x01\x02\x7f\tb\r\n", "ab"},
        {kUpperEdit,
         "\x1b"
         "x\x7f",
         "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(this->controls->UserType(c.edit, c.typed));
        EXPECT_EQ(this->controls->GetText(c.edit), c.shown);
    }
    // Text set by code stays as set: neither upper-cased nor cut.
    std::string value = "lower and long";
    this->Load([&](CDataExchange* pDX) { DDX_Text(pDX, kUpperEdit, value, 8); });
    EXPECT_EQ(this->controls->GetText(kUpperEdit), "lower and long");
    EXPECT_EQ(this->controls->GetLimit(kUpperEdit), 8);
}

// Going to an edit as the keyboard does selects its whole text, and the
// user's typing then replaces it; other controls only take the focus.
TYPED_TEST_P(ExchangeSemantics, GoingToAnEditSelectsItsWholeText) {
    DialogControls& c = *this->controls;
    ASSERT_TRUE(c.UserType(kFrequencyEdit, "299.9"));
    EXPECT_EQ(c.GetEditSel(kFrequencyEdit).first, c.GetEditSel(kFrequencyEdit).second);  // typing selects nothing
    this->dialog.GotoDlgCtrl(kFrequencyEdit);
    EXPECT_EQ(c.GetFocus(), kFrequencyEdit);
    EXPECT_EQ(c.GetEditSel(kFrequencyEdit), std::make_pair(0, 5));
    c.SetEditSel(kFrequencyEdit, 1, 3);
    EXPECT_EQ(c.GetEditSel(kFrequencyEdit), std::make_pair(1, 3));
    c.SetEditSel(kFrequencyEdit, 2, 99);  // beyond the text: to its end
    EXPECT_EQ(c.GetEditSel(kFrequencyEdit), std::make_pair(2, 5));
    c.SetText(kFrequencyEdit, "300");
    EXPECT_EQ(c.GetEditSel(kFrequencyEdit).first, c.GetEditSel(kFrequencyEdit).second);
    this->dialog.GotoDlgCtrl(kCheck);
    EXPECT_EQ(c.GetFocus(), kCheck);
    EXPECT_EQ(c.GetEditSel(kCheck), std::make_pair(0, 0));
}

// A text the edit was filled with reads back as it went in, however long (a
// data file's text); one the user changed that is longer than the limit (the
// file's text edited in place) is refused by the field's label, the member
// keeps its value, and every later read-back refuses it again until it fits.
TYPED_TEST_P(ExchangeSemantics, TextLongerThanItsLimitIsRefusedByNameOnlyOnceChanged) {
    ScriptedMessageBoxes boxes;
    std::string name = "TOO LONG NAME";
    std::string other = "x";
    this->Load([&](CDataExchange* pDX) {
        DDX_Text(pDX, kUpperEdit, name, 8);
        DDX_Text(pDX, kPlainEdit, other);
    });
    EXPECT_TRUE(this->Save());
    EXPECT_EQ(name, "TOO LONG NAME");
    EXPECT_TRUE(boxes.Texts().empty());

    this->controls->SetText(kUpperEdit, "TOO LONG NAMES");
    other = "kept";
    EXPECT_FALSE(this->Save());
    EXPECT_EQ(other, "x");  // the exchange went on past the refused control
    EXPECT_EQ(name, "TOO LONG NAME");
    EXPECT_EQ(this->controls->GetFocus(), kUpperEdit);
    EXPECT_EQ(this->controls->GetEditSel(kUpperEdit), std::make_pair(0, 14));
    this->controls->SetFocus(kPlainEdit);
    EXPECT_FALSE(this->Save());
    EXPECT_EQ(this->controls->GetFocus(), kUpperEdit);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "Name takes at most 8 characters."));

    ASSERT_TRUE(this->controls->UserType(kUpperEdit, "short"));
    EXPECT_TRUE(this->Save());
    EXPECT_EQ(name, "SHORT");
    EXPECT_EQ(other, "x");
}

TYPED_TEST_P(ExchangeSemantics, IntegerTextAndRangeChecks) {
    ScriptedMessageBoxes boxes;
    int width = 0;
    this->dialog.exchange = [&](CDataExchange* pDX) {
        DDX_Text(pDX, kPlainEdit, width);
        DDV_MinMaxInt(pDX, width, 0, 1024);
    };
    struct Case {
        std::string text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"16", true, 16},  {" +7 ", true, 7},  {"1024", true, 1024}, {"1025", false, 1025},
                          {"-1", false, -1}, {"12a", false, -1}, {"", false, -1},      {"99999999999", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        this->controls->UserType(kPlainEdit, c.text);
        EXPECT_EQ(this->Save(), c.ok);
        EXPECT_EQ(width, c.value);
    }
    EXPECT_EQ(boxes.Texts().front(), "Width takes a whole number from 0 to 1024.");
    EXPECT_EQ(boxes.Texts().back(), "Width takes a whole number.");
    width = -42;
    ASSERT_TRUE(this->dialog.UpdateData(false));
    EXPECT_EQ(this->controls->GetText(kPlainEdit), "-42");
}

TYPED_TEST_P(ExchangeSemantics, CheckBoxesAndRadioGroups) {
    for (int stored : {0, 1, 5}) {
        int value = stored;
        this->Load([&](CDataExchange* pDX) { DDX_Check(pDX, kCheck, value); });
        ASSERT_TRUE(this->Save());
        EXPECT_EQ(value, stored ? 1 : 0);
    }
    // A radio group may show no button checked; an index outside the group
    // checks none and reads back -1.
    for (int stored : {0, 2, -1, 3, 17}) {
        SCOPED_TRACE(stored);
        int value = stored;
        int other = 1;
        this->Load([&](CDataExchange* pDX) {
            DDX_Radio(pDX, kRadioA1, value);
            DDX_Radio(pDX, kRadioB1, other);
        });
        ASSERT_TRUE(this->Save());
        EXPECT_EQ(value, stored >= 0 && stored < 3 ? stored : -1);
        EXPECT_EQ(other, 1);  // the next group is separate
    }
    // Code: checking one unchecks its group; unchecking leaves none.
    DialogControls& c = *this->controls;
    c.SetCheck(kRadioA2, 1);
    c.SetCheck(kRadioA3, 1);
    EXPECT_EQ(c.GetCheck(kRadioA2), 0);
    EXPECT_EQ(c.GetCheck(kRadioA3), 1);
    EXPECT_EQ(c.GetCheck(kRadioB2), 1);
    c.SetCheck(kRadioA3, 0);
    EXPECT_EQ(c.GetCheck(kRadioA1) + c.GetCheck(kRadioA2) + c.GetCheck(kRadioA3), 0);
    // The user: a click checks and notifies, a disabled button refuses.
    this->dialog.events.clear();
    ASSERT_TRUE(c.UserClick(kRadioA1));
    EXPECT_EQ(c.GetCheck(kRadioA1), 1);
    ASSERT_TRUE(c.UserClick(kCheck));
    c.Enable(kRadioA2, false);
    EXPECT_FALSE(c.UserClick(kRadioA2));
    EXPECT_EQ(c.GetCheck(kRadioA1), 1);
    EXPECT_EQ(this->dialog.events, (std::vector<std::pair<int, ControlEvent>>{{kRadioA1, ControlEvent::Clicked},
                                                                              {kRadioA1, ControlEvent::KillFocus},
                                                                              {kCheck, ControlEvent::Clicked}}));
}

TYPED_TEST_P(ExchangeSemantics, SlidersAndProgressBarsKeepTheirPositionInRange) {
    DialogControls& c = *this->controls;
    c.SetRange(kSlider, 0, 100);
    for (auto [stored, shown] : std::vector<std::pair<int, int>>{{40, 40}, {150, 100}, {-5, 0}}) {
        int value = stored;
        this->Load([&](CDataExchange* pDX) { DDX_Slider(pDX, kSlider, value); });
        EXPECT_EQ(c.GetPos(kSlider), shown);
        ASSERT_TRUE(this->Save());
        EXPECT_EQ(value, shown);
    }
    c.SetRange(kProgress, 10, 20);
    c.SetPos(kProgress, 25);
    EXPECT_EQ(c.GetPos(kProgress), 20);
    c.SetRange(kProgress, 0, 15);
    EXPECT_EQ(c.GetPos(kProgress), 15);
}

TYPED_TEST_P(ExchangeSemantics, NotificationsFollowTheRealControls) {
    DialogControls& c = *this->controls;
    this->FillChannels(kDropList);
    this->FillChannels(kDropDown);
    using E = ControlEvent;
    // Code changing an edit's text notifies; selecting or checking by code
    // does not.
    c.SetText(kPlainEdit, "x");
    c.SetCurSel(kDropList, 3);
    c.SetCheck(kCheck, 1);
    EXPECT_EQ(this->dialog.events, (std::vector<std::pair<int, E>>{{kPlainEdit, E::EditChange}}));
    this->dialog.events.clear();
    // The user's choice; typing into a drop-down clears its list selection.
    ASSERT_TRUE(c.UserChoose(kDropDown, 5));
    EXPECT_EQ(c.GetText(kDropDown), "5");
    ASSERT_TRUE(c.UserType(kDropDown, "17x"));
    EXPECT_EQ(c.GetCurSel(kDropDown), -1);
    ASSERT_TRUE(c.UserClick(kButton));
    EXPECT_EQ(this->dialog.events, (std::vector<std::pair<int, E>>{{kDropDown, E::SelChange},
                                                                   {kDropDown, E::SelEndOk},
                                                                   {kDropDown, E::EditChange},
                                                                   {kDropDown, E::KillFocus},
                                                                   {kButton, E::Clicked}}));
    // Hidden and disabled controls refuse the user; the state reads back.
    c.Show(kPlainEdit, false);
    EXPECT_FALSE(c.IsVisible(kPlainEdit));
    EXPECT_FALSE(c.UserType(kPlainEdit, "no"));
    c.Enable(kDropList, false);
    EXPECT_FALSE(c.IsEnabled(kDropList));
    EXPECT_FALSE(c.UserChoose(kDropList, 1));
    EXPECT_EQ(c.GetCurSel(kDropList), 3);
}

REGISTER_TYPED_TEST_SUITE_P(ExchangeSemantics, ListByTextSelectsTheFirstEntryBeginningWithItIgnoringCase,
                            ListByExactTextNeverSelectsByPrefix, ListByIndexSelectsNothingOutsideTheList,
                            ListOperationsKeepSelectionAndItemDataInStep, EditsFilterWhatTheUserTypesButNotWhatCodeSets,
                            GoingToAnEditSelectsItsWholeText, TextLongerThanItsLimitIsRefusedByNameOnlyOnceChanged,
                            IntegerTextAndRangeChecks, CheckBoxesAndRadioGroups,
                            SlidersAndProgressBarsKeepTheirPositionInRange, NotificationsFollowTheRealControls);

}  // namespace exchange_cases
