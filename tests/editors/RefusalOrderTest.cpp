// Where one OK finds two values it cannot take, the user meets them in the
// order the page shows them: the one that stands first on the page (the
// template's order, which Tab walks) is named and focused first, whichever
// rule found it (a field's own check, a check across fields, the page's OK
// rules) and whatever the order of the field table. Mended, the other one is
// named next.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/ZorvexDoc.h"
#include "editors/BusyDtmfVoxPages.h"
#include "editors/ChannelGrid.h"
#include "editors/ChannelRangeTools.h"
#include "editors/EmergencyOptionPages.h"
#include "editors/SelcallDataSheet.h"
#include "editors/SignallingDialogs.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "platform/PropertySheet.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"
#include "support/HeadlessGridOf.h"

namespace {

using namespace zorvex;

// A value refused: the control that takes the focus and how its message
// begins (a literal).
struct Refused {
    int id = kNoId;
    std::string_view message;
};

// What one OK left: its message and the focused control.
struct Met {
    std::string message;
    int focus = kNoId;
};

// Runs an editor on `doc` with `script` driving it.
using RunEditor = std::function<void(CZorvexDoc& doc, ScriptedDialogs& dialogs, ScriptedDialogs::Script script)>;

template <class Page>
RunEditor OnPage() {
    return [](CZorvexDoc& doc, ScriptedDialogs& dialogs, ScriptedDialogs::Script script) {
        Page page;
        CopyIn(page, doc);
        CPropertySheet sheet("Radio Options");
        sheet.AddPage(&page);
        dialogs.Expect(std::move(script));
        sheet.DoModal();
    };
}

void OnChannel(CZorvexDoc& doc, ScriptedDialogs& dialogs, ScriptedDialogs::Script script) {
    doc.m_dBandLow = 300.0;
    doc.m_dBandHigh = 337.0;
    CChData& channel = doc.m_aChannels[4];
    channel.m_strRxFreq = "310.00000";
    channel.m_strTxFreq = "311.00000";
    channel.m_strName = "AB.C";  // a file's name the display cannot show
    HeadlessGrid grid;
    grid.SetRows(CZorvexDoc::kChannelCount);
    ChannelGrid channels;
    channels.m_pDoc = &doc;
    channels.Attach(grid);
    dialogs.Expect(std::move(script));
    grid.UserDoubleClickRow(4);
}

void OnDecodeRow(CZorvexDoc& doc, ScriptedDialogs& dialogs, ScriptedDialogs::Script script) {
    RegisterHeadlessGrid();
    doc.m_aSignalDecodes[3].m_strAlias = "AB.C";  // a file's alias the display cannot show
    dialogs.Expect([](DialogDriver& d) {
        ASSERT_TRUE(d.SelectTab(2));
        HeadlessGridOf(d, kIdDecodeGrid).UserDoubleClickRow(3);
        d.Cancel();
    });
    dialogs.Expect(std::move(script));
    RunSelcallDataSheet(doc);
}

void OnUserTones(CZorvexDoc& doc, ScriptedDialogs& dialogs, ScriptedDialogs::Script script) {
    dialogs.Expect(std::move(script));
    RunUserToneTable(doc);
}

void OnRxAutoEdit(CZorvexDoc& doc, ScriptedDialogs& dialogs, ScriptedDialogs::Script script) {
    doc.m_dBandLow = 300.0;
    doc.m_dBandHigh = 337.0;
    dialogs.Expect(std::move(script));
    CAutoEditDialog dialog(&doc);
    dialog.DoModal();
}

// Whether control `first` lies above `second` on the page, or in a column to
// its left: the order a user reads it in.
bool ReadsBefore(const DialogTemplate& page, int first, int second) {
    const ControlTemplate* a = page.Find(first);
    const ControlTemplate* b = page.Find(second);
    return a && b && (a->y < b->y || a->x + a->cx <= b->x);
}

TEST(RefusalOrder, TheValueFirstOnThePageIsNamedFirst) {
    const struct {
        const char* what;
        RunEditor run;
        std::function<void(DialogDriver&)> spoil;  // makes both values refused
        Refused first;
        std::function<void(DialogDriver&)> mendFirst;
        Refused second;
    } cases[] = {
        {"Channel: the page's band check above the name's own",
         &OnChannel,
         [](DialogDriver& d) {
             d.Type(kIdRxFreq, "299.9");
             d.Controls().SetText(kIdChannelName, "AB.CD");
         },
         {kIdRxFreq, " Rx Freqency over[300.000000 - 337.000000]"},
         [](DialogDriver& d) { d.Type(kIdRxFreq, "310"); },
         {kIdChannelName, "Channel Name takes"}},
        {"Channel: the page's raster check above the name's own",
         &OnChannel,
         [](DialogDriver& d) {
             d.Type(kIdTxFreq, "310.00001");
             d.Controls().SetText(kIdChannelName, "AB.CD");
         },
         {kIdTxFreq, "TX Frequency takes"},
         [](DialogDriver& d) { d.Type(kIdTxFreq, "310"); },
         {kIdChannelName, "Channel Name takes"}},
        {"Emergency: a list above an edit the field table names before it",
         OnPage<CEmergeOptionPage>(),
         [](DialogDriver& d) {
             d.Controls().SetText(kIdEmgOptionTable, "9");
             d.Controls().SetText(kIdEmgCode, "12G");
         },
         {kIdEmgOptionTable, "Signal Option Table takes"},
         [](DialogDriver& d) { d.ChooseText(kIdEmgOptionTable, "2"); },
         {kIdEmgCode, "Emergency Code takes"}},
        {"TOT: two edits' own checks",
         OnPage<CTotOptionPage>(),
         [](DialogDriver& d) {
             if (!d.Controls().GetCheck(kIdTotEnable)) d.Click(kIdTotEnable);
             d.Type(kIdTotLimit, "999");
             d.Type(kIdTotPenalty, "999");
         },
         {kIdTotLimit, "Tx limit time takes"},
         [](DialogDriver& d) { d.Type(kIdTotLimit, "120"); },
         {kIdTotPenalty, "Penalty time takes"}},
        {"User tones: the table's gap above a tone's own range",
         &OnUserTones,
         [](DialogDriver& d) {
             d.Type(kIdUserTone1, "");
             d.Type(kIdUserTone3, "5");
         },
         {kIdUserTone1, "Tone 1 is empty"},
         [](DialogDriver& d) { d.Type(kIdUserTone1, "1000"); },
         {kIdUserTone3, "Tone 3 takes"}},
        {"Decode row: the code's fit to its type above the alias's own check",
         &OnDecodeRow,
         [](DialogDriver& d) {
             d.Type(kIdDecodeCode, "1234567");
             d.Choose(kIdDecodeType, 7);  // Two Tone
             d.Controls().SetText(kIdDecodeAlias, "AB.CD");
         },
         {kIdDecodeCode, "Decode code takes at most 2 digits"},
         [](DialogDriver& d) { d.Type(kIdDecodeCode, "12"); },
         {kIdDecodeAlias, "Alias takes"}},
        {"Rx auto edit: the dialog's own OK rules",
         &OnRxAutoEdit,
         [](DialogDriver& d) {
             d.Type(kIdStartChannel, "0");
             d.Type(kIdFreqStep, "0");
         },
         {kIdStartChannel, "Start Channel takes"},
         [](DialogDriver& d) { d.Type(kIdStartChannel, "1"); },
         {kIdFreqStep, "Freqency Step takes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CZorvexDoc doc;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        std::vector<Met> met;
        bool readsInOrder = false;
        c.run(doc, dialogs, [&](DialogDriver& d) {
            readsInOrder = ReadsBefore(d.Dialog().Template(), c.first.id, c.second.id);
            c.spoil(d);
            for (int ok = 0; ok < 2; ++ok) {
                const size_t shown = boxes.Texts().size();
                d.Ok();
                met.push_back({boxes.Texts().size() > shown ? boxes.Texts().back() : "", d.Controls().GetFocus()});
                if (ok == 0) c.mendFirst(d);
            }
            d.Cancel();
        });
        EXPECT_TRUE(readsInOrder);
        ASSERT_EQ(met.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            const Refused& expected = k == 0 ? c.first : c.second;
            EXPECT_EQ(std::string_view(met[k].message).substr(0, expected.message.size()), expected.message)
                << "OK " << k + 1;
            EXPECT_EQ(met[k].focus, expected.id) << "OK " << k + 1;
        }
        EXPECT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(dialogs.LeftOpen(), 0);
    }
}

}  // namespace
