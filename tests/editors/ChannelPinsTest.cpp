// Every binding of the channel sheet's two pages and of the channel range
// tools, pinned from their control lists.
#include <cmath>
#include <memory>

#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/ChannelRangeTools.h"
#include "platform/NumText.h"

namespace zorvex::channelpins {
namespace {

using namespace zorvex::pins;
using C = CChData;
using D = CZorvexDoc;

constexpr int kEdited = 4;  // the channel the sheet opens on

CZorvexDoc& BandDocument(CZorvexDoc& doc) {
    doc.m_dBandLow = 300.0;
    doc.m_dBandHigh = 337.0;
    doc.m_bMidPower = 1;
    return doc;
}

// Opens the channel sheet on `doc`'s edited channel; `tab` is the page the
// script sees first.
void RunChannelSheet(CZorvexDoc& doc, int tab, ScriptedDialogs::Script script) {
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    dialogs.Expect([tab, &script](DialogDriver& d) {
        if (tab) {
            ASSERT_TRUE(d.SelectTab(tab));
        }
        script(d);
    });
    EditChannel(doc, kEdited);
    EXPECT_TRUE(boxes.Texts().empty());
}

// The values are ones an OK keeps: frequencies within the band in their
// stored form, and tones above 38, which keep a polarity.
TEST(ChannelPins, ChannelPage) {
    const std::vector<Pin<C>> pins = {
        Text<&C::m_strRxFreq, C>(1014, "310.00000", "320.00000", "330.00000"),
        Text<&C::m_strTxFreq, C>(1015, "311.00000", "321.00000", "331.00000"),
        Text<&C::m_strRxTone, C>(1016, "101:023", "102:025", "103:026"),
        Text<&C::m_strTxTone, C>(1017, "104:031", "105:032", "106:043"),
        Mirror<&C::m_strScan, C>(1019, "No", "Yes"),
        Mirror<&C::m_strBand, C>(1021, "Narrow", "Wide"),
        Text<&C::m_strSelcallTable, C>(1073, "Off", "2", "26"),
        Mirror<&C::m_strRxInvert, C>(1022, "", "Invert"),
        Mirror<&C::m_strTxInvert, C>(1023, "", "Invert"),
        Check<&C::m_bMonitor, C>(1040),
        Text<&C::m_strPower, C>(1075, "Low", "Mid", "High"),
        Check<&C::m_bScramble, C>(1024),
        Text<&C::m_strName, C>(1018, "OLD", "MARK", "NEW"),
    };
    CheckPins<C>(pins, nullptr, [](CChData& channel, ScriptedDialogs::Script script) {
        CZorvexDoc doc;
        BandDocument(doc).m_aChannels[kEdited] = channel;
        RunChannelSheet(doc, 0, std::move(script));
        channel = doc.m_aChannels[kEdited];
    });
}

// A changed tone is stored as the radio will hold it, to a tenth of a hertz.
TEST(ChannelPins, CustomTonePage) {
    const std::vector<Pin<D>> pins = {
        Text<&D::m_strCustomTone1, D>(1089, "100", "101.5", "102.0"),
        Text<&D::m_strCustomTone2, D>(1092, "110", "111.5", "112.0"),
        Text<&D::m_strCustomTone3, D>(1094, "120", "121.5", "122.0"),
    };
    auto programmed = [](CZorvexDoc& doc) { BandDocument(doc).m_aChannels[kEdited].m_strRxFreq = "310.00000"; };
    CheckPins<D>(pins, programmed,
                 [](CZorvexDoc& doc, ScriptedDialogs::Script script) { RunChannelSheet(doc, 1, std::move(script)); });
}

// The auto edits open on fixed values, so each control is pinned by what it
// shows when the dialog opens and by the one parameter of the run it
// changes.
struct RunParameters {
    int first = 1;
    int last = 255;
    double start = 300.0;
    double step = 12.5;
    bool wide = false;
    bool scan = true;
};

// The channels after a run with `p` from channels whose fields read "old":
// frequencies below the band's upper limit, counted in hertz.
std::array<CChData, CZorvexDoc::kChannelCount> ExpectedRun(const RunParameters& p, bool receive) {
    std::array<CChData, CZorvexDoc::kChannelCount> channels;
    for (CChData& channel : channels) channel.m_strRxFreq = channel.m_strTxFreq = channel.m_strScan = "old";
    long long hertz = std::llround(p.start * 1e6);
    for (int number = p.first; number <= p.last && hertz < 337000000; ++number) {
        CChData& channel = channels[static_cast<size_t>(number - 1)];
        (receive ? channel.m_strRxFreq : channel.m_strTxFreq) = FormatText("%3.5f", static_cast<double>(hertz) / 1e6);
        hertz += std::llround(p.step * 1000);
        channel.m_strBand = p.wide ? "Wide" : "Narrow";
        if (receive) channel.m_strScan = p.scan ? "Yes" : "No";
    }
    return channels;
}

struct AutoEditPin {
    int id;
    const char* shown;  // the opening text, or check as "0" / "1"
    const char* typed;  // nullptr: the control is clicked
    void (*changes)(RunParameters&);
};

void CheckAutoEditPins(bool receive, const std::vector<AutoEditPin>& pins) {
    for (const AutoEditPin& pin : pins) {
        SCOPED_TRACE(testing::Message() << (receive ? "Rx" : "Tx") << " auto edit: control " << pin.id);
        CZorvexDoc doc;
        BandDocument(doc).m_nModel = 27;  // narrow by default
        for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq = channel.m_strTxFreq = channel.m_strScan = "old";
        ScriptedDialogs dialogs;
        dialogs.Expect([&pin](DialogDriver& d) {
            DialogControls& c = d.Controls();
            const bool isEdit = c.KindOf(pin.id) == ControlKind::Edit;
            EXPECT_EQ(isEdit ? c.GetText(pin.id) : std::to_string(c.GetCheck(pin.id)), pin.shown);
            if (pin.typed) {
                c.SetText(pin.id, pin.typed);
            } else {
                c.UserClick(pin.id);
            }
            d.Ok();
        });
        std::unique_ptr<AutoEditDialog> dialog;
        if (receive) dialog = std::make_unique<CAutoEditDialog>(&doc);
        if (!receive) dialog = std::make_unique<CTxAutoEditDialog>(&doc);
        dialog->DoModal();
        RunParameters expected;
        pin.changes(expected);
        EXPECT_TRUE(doc.m_aChannels == ExpectedRun(expected, receive));
    }
}

// clang-format off
const std::vector<AutoEditPin> kAutoEditPins = {
    {1089, "1", "3", [](RunParameters& p) { p.first = 3; }},
    {1090, "255", "7", [](RunParameters& p) { p.last = 7; }},
    {1091, "300.00000", "330.5", [](RunParameters& p) { p.start = 330.5; }},
    {1092, "12.5", "25", [](RunParameters& p) { p.step = 25; }},
    {1020, "1", nullptr, [](RunParameters&) {}},  // Narrow, as it opened
    {1021, "0", nullptr, [](RunParameters& p) { p.wide = true; }},
};
// clang-format on

TEST(ChannelPins, RxAutoEdit) {
    std::vector<AutoEditPin> pins = kAutoEditPins;
    pins.push_back({1019, "1", nullptr, [](RunParameters& p) { p.scan = false; }});
    CheckAutoEditPins(true, pins);
}

TEST(ChannelPins, TxAutoEdit) { CheckAutoEditPins(false, kAutoEditPins); }

// Select copy opens on channels 1 to 90, receive to transmit.
TEST(ChannelPins, SelectCopy) {
    struct CopyPin {
        int id;
        const char* shown;   // list text, or check as "0" / "1"
        const char* chosen;  // nullptr: the control is clicked
        int first, last;     // 1-based
        bool toTransmit;
    };
    const CopyPin pins[] = {
        {1026, "1", "5", 5, 90, true},
        {1027, "90", "9", 1, 9, true},
        {1107, "1", nullptr, 1, 90, true},
        {1108, "0", nullptr, 1, 90, false},
    };
    for (const CopyPin& pin : pins) {
        SCOPED_TRACE(testing::Message() << "control " << pin.id);
        CZorvexDoc doc;
        for (int i = 0; i < CZorvexDoc::kChannelCount; ++i) {
            doc.m_aChannels[static_cast<size_t>(i)].m_strRxFreq = FormatText("rx%d", i + 1);
            doc.m_aChannels[static_cast<size_t>(i)].m_strTxFreq = FormatText("tx%d", i + 1);
        }
        ScriptedDialogs dialogs;
        dialogs.Expect([&pin](DialogDriver& d) {
            DialogControls& c = d.Controls();
            const bool isList = c.KindOf(pin.id) != ControlKind::RadioButton;
            EXPECT_EQ(isList ? c.GetText(pin.id) : std::to_string(c.GetCheck(pin.id)), pin.shown);
            if (pin.chosen) {
                c.SetCurSel(pin.id, c.FindStringExact(pin.id, -1, pin.chosen));
            } else {
                c.UserClick(pin.id);
            }
            d.Ok();
        });
        CChannelcopyOption dialog(&doc);
        dialog.DoModal();
        for (int number = 1; number <= CZorvexDoc::kChannelCount; ++number) {
            const CChData& channel = doc.m_aChannels[static_cast<size_t>(number - 1)];
            const bool copied = number >= pin.first && number <= pin.last;
            const std::string rx = FormatText("rx%d", number), tx = FormatText("tx%d", number);
            EXPECT_EQ(channel.m_strRxFreq, copied && !pin.toTransmit ? tx : rx) << number;
            EXPECT_EQ(channel.m_strTxFreq, copied && pin.toTransmit ? rx : tx) << number;
        }
    }
}

}  // namespace
}  // namespace zorvex::channelpins
