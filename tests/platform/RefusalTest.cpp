// The one way a dialog refuses a value: only a value the user changed is
// judged, the message names the field as its label does, the focus goes to
// the field with its text selected (or to the check box that greyed it, which
// the message names too), every later OK refuses again, and a click on a
// check box never refuses anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DialogScript.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"

namespace {

using namespace zorvex;

enum RefusalSampleId : int {
    kIdSampleLimitEnable = 300,
    kIdSampleLimit = 301,
    kIdSampleName = 302,
    kIdSampleTone = 303,
};

constexpr ControlTemplate kRefusalSampleControls[] = {
    CheckBox(kIdSampleLimitEnable, "&Limit Enable", 10, 10, 80, 10),
    Label("Limit (s) :", 10, 26, 50, 8),
    EditBox(kIdSampleLimit, 60, 24, 30, 12, kDigitsOnly, 3),
    Label("Name :", 10, 42, 50, 8),
    EditBox(kIdSampleName, 60, 40, 60, 12, kUpperCase, 4),
    Label("Tone", 10, 58, 50, 8),
    EditBox(kIdSampleTone, 60, 56, 40, 12, kFrequencyText, 5),
    DefPushButton(IDOK, "OK", 10, 80, 50, 14),
    PushButton(IDCANCEL, "Cancel", 70, 80, 50, 14),
};
constexpr DialogTemplate kRefusalSampleDialog{9100, "Refusals", 150, 100, kRefusalSampleControls};

struct RefusalSampleSource {
    int m_bLimit = 1;
    std::string m_strLimit = "30";
    std::string m_strName = "AB";
    std::string m_strTone = "67.0";
    bool operator==(const RefusalSampleSource&) const = default;
};

class CRefusalSampleDialog : public CDialog {
public:
    CRefusalSampleDialog();
    int m_bLimit = 0;
    std::string m_strLimit;
    std::string m_strName;
    std::string m_strTone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

std::string SampleLimitRefusal(const std::string& text) {
    const int seconds = ClassicAtoi(text);
    if (!text.empty() && seconds >= 1 && seconds <= 250) return {};
    return FieldRefusal("Limit", "a whole number of seconds from 1 to 250");
}

std::string SampleHeldTone(const std::string& text) { return FormatText("%.1f", ClassicAtof(text)); }

using RefusalSampleFields = Bindings<CRefusalSampleDialog, RefusalSampleSource>;
using RD = CRefusalSampleDialog;
using RS = RefusalSampleSource;
// clang-format off
const RefusalSampleFields::Entry kRefusalSampleFields[] = {
    RefusalSampleFields::Check<&RD::m_bLimit, &RS::m_bLimit>(kIdSampleLimitEnable),
    RefusalSampleFields::CheckedText<&RD::m_strLimit, &RS::m_strLimit, &SampleLimitRefusal>(kIdSampleLimit, 3)
        .EnabledBy(kIdSampleLimitEnable),
    RefusalSampleFields::Text<&RD::m_strName, &RS::m_strName>(kIdSampleName, 4),
    RefusalSampleFields::HeldText<&RD::m_strTone, &RS::m_strTone, &SampleHeldTone>(kIdSampleTone, 5),
};
// clang-format on

CRefusalSampleDialog::CRefusalSampleDialog() : CDialog(kRefusalSampleDialog) {
    RefusalSampleFields::BindHandlers(kRefusalSampleFields, *this);
}

void CRefusalSampleDialog::DoDataExchange(CDataExchange* pDX) {
    RefusalSampleFields::Exchange(kRefusalSampleFields, pDX, *this);
}

bool CRefusalSampleDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    RefusalSampleFields::Open(kRefusalSampleFields, *this);
    return true;
}

// Runs the dialog on `source` with `script`; the source as OK stores it.
RefusalSampleSource RunRefusalSample(RefusalSampleSource source, std::function<void(DialogDriver&)> script,
                                     int expectedEnd = IDOK) {
    ScriptedDialogs dialogs;
    CRefusalSampleDialog dialog;
    RefusalSampleFields::CopyIn(kRefusalSampleFields, dialog, source);
    dialogs.Expect(std::move(script));
    EXPECT_EQ(dialog.DoModal(), expectedEnd);
    if (expectedEnd == IDOK) RefusalSampleFields::CopyBack(kRefusalSampleFields, dialog, source);
    return source;
}

// Values that no check of theirs would take, as a data file may bring them:
// OK keeps them as they came, without a word.
TEST(RefusalTest, ValuesTheUserLeftAloneAreNeverJudged) {
    ScriptedMessageBoxes boxes;
    const RefusalSampleSource fromFile{1, "999", "TOOLONG", "1234.56"};
    for (int limitEnabled : {1, 0}) {
        RefusalSampleSource source = fromFile;
        source.m_bLimit = limitEnabled;
        EXPECT_EQ(RunRefusalSample(source, [](DialogDriver& d) { d.Ok(); }), source);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

// Each changed value a field cannot take: OK names the field, focuses it with
// its whole text selected and keeps the dialog open; OK again, without a
// change, refuses again; the mended value is stored.
TEST(RefusalTest, AChangedValueIsRefusedByNameOnEveryOkUntilMended) {
    struct Case {
        int id;
        std::string shown;  // what the edit holds at OK (set as an edit in place leaves it)
        std::string message;
        std::string mended;
    };
    const Case cases[] = {
        {kIdSampleLimit, "999", "Limit takes a whole number of seconds from 1 to 250.", "120"},
        {kIdSampleLimit, "2500", "Limit takes a whole number of seconds from 1 to 250.", "120"},  // its check first
        {kIdSampleLimit, "", "Limit takes a whole number of seconds from 1 to 250.", "1"},
        {kIdSampleName, "ABCDE", "Name takes at most 4 characters.", "ABCD"},
        {kIdSampleTone, "67.125", "Tone takes at most 5 characters.", "67.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScriptedMessageBoxes boxes;
        const RefusalSampleSource source;
        const RefusalSampleSource stored = RunRefusalSample(source, [&](DialogDriver& d) {
            d.Controls().SetText(c.id, c.shown);
            d.Ok();
            EXPECT_EQ(d.Controls().GetFocus(), c.id);
            EXPECT_EQ(d.Controls().GetEditSel(c.id), std::make_pair(0, static_cast<int>(c.shown.size())));
            d.Controls().SetFocus(kIdSampleLimitEnable);
            d.Ok();
            EXPECT_EQ(d.Controls().GetFocus(), c.id);
            d.Enter();
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, c.message));
            EXPECT_TRUE(d.Type(c.id, c.mended));
            d.Ok();
        });
        EXPECT_EQ(boxes.Texts().size(), 3u);
        const std::string RefusalSampleSource::*member = c.id == kIdSampleLimit  ? &RS::m_strLimit
                                                         : c.id == kIdSampleName ? &RS::m_strName
                                                                                 : &RS::m_strTone;
        EXPECT_EQ(stored.*member, c.id == kIdSampleTone ? SampleHeldTone(c.mended) : c.mended);
    }
}

// Unticking the box that enables a field holding a refused value says
// nothing on the click; OK then names the field and the box, and the box
// takes the focus (a greyed edit cannot), on every OK until it is mended.
TEST(RefusalTest, ACheckBoxClickNeverRefusesAndAGreyedFieldNamesItsBox) {
    ScriptedMessageBoxes boxes;
    const std::string message =
        "Limit takes a whole number of seconds from 1 to 250. It is greyed while \"Limit Enable\" is off: tick "
        "that box to mend it.";
    const RefusalSampleSource stored = RunRefusalSample(RefusalSampleSource{}, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Type(kIdSampleLimit, "999"));
        EXPECT_TRUE(d.Click(kIdSampleLimitEnable));
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_FALSE(d.Controls().IsEnabled(kIdSampleLimit));
        EXPECT_TRUE(d.Click(kIdSampleLimitEnable));
        EXPECT_TRUE(d.Click(kIdSampleLimitEnable));
        EXPECT_TRUE(boxes.Texts().empty());
        d.Ok();
        EXPECT_EQ(d.Controls().GetFocus(), kIdSampleLimitEnable);
        d.Ok();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, message));
        EXPECT_EQ(d.Controls().GetFocus(), kIdSampleLimitEnable);
        EXPECT_TRUE(d.Click(kIdSampleLimitEnable));
        EXPECT_TRUE(d.Type(kIdSampleLimit, "120"));
        EXPECT_TRUE(d.Click(kIdSampleLimitEnable));
        d.Ok();
    });
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(stored.m_strLimit, "120");
    EXPECT_EQ(stored.m_bLimit, 0);
}

// What a refusal calls a field: the label right before it, without its
// mnemonic mark and trailing colon; a button or box by its own text; no
// name for a control without a label.
TEST(RefusalTest, AFieldIsNamedAsItsLabelNamesIt) {
    constexpr ControlTemplate rows[] = {
        Label("&Channel Name :", 0, 0, 10, 8),
        EditBox(1, 0, 0, 10, 10),
        Label("R&&D:", 0, 0, 10, 8),
        EditBox(2, 0, 0, 10, 10),
        EditBox(3, 0, 0, 10, 10),
        CheckBox(4, "Time Out Timer &Enable", 0, 0, 10, 10),
        GroupBox(" Frequency ", 0, 0, 10, 10),
        EditBox(5, 0, 0, 10, 10),
    };
    const DialogTemplate sample{1, "Names", 50, 50, rows};
    EXPECT_EQ(FieldLabel(sample, 1), "Channel Name");
    EXPECT_EQ(FieldLabel(sample, 2), "R&D");
    EXPECT_EQ(FieldLabel(sample, 3), "");
    EXPECT_EQ(FieldLabel(sample, 4), "Time Out Timer Enable");
    EXPECT_EQ(FieldLabel(sample, 5), "");
    EXPECT_EQ(FieldLabel(sample, 99), "");
}

}  // namespace
