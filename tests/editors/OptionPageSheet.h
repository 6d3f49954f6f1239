// Runs one option page alone in a sheet, the way the "Radio Options"
// command runs it: copied in from a document, shown, stored after OK.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "document/ZorvexDoc.h"
#include "platform/DialogScript.h"
#include "platform/PropertySheet.h"

namespace zorvex {

// The document's ten group sizes, group 1 first.
inline std::array<int32_t*, 10> GroupSizeMembers(CZorvexDoc& doc) {
    return {&doc.m_nGroup1Size, &doc.m_nGroup2Size, &doc.m_nGroup3Size, &doc.m_nGroup4Size, &doc.m_nGroup5Size,
            &doc.m_nGroup6Size, &doc.m_nGroup7Size, &doc.m_nGroup8Size, &doc.m_nGroup9Size, &doc.m_nGroup10Size};
}

// The tab of the sheet in front of `d` whose page has the caption
// `caption`, or -1.
inline int TabOf(DialogDriver& d, std::string_view caption) {
    CPropertySheet* sheet = d.Sheet();
    for (int i = 0; sheet && i < sheet->GetPageCount(); ++i) {
        if (sheet->GetPage(i)->Template().caption == caption) return i;
    }
    return -1;
}

// Turns the sheet to the tab `caption`; false when it has none or the page
// in front refuses to be left.
inline bool TurnToTab(DialogDriver& d, std::string_view caption) {
    const int tab = TabOf(d, caption);
    return tab >= 0 && d.SelectTab(tab);
}

class OptionPageTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(0, dialogs.Unscripted()); }

    // Copies `page` in, runs it with `script` and, on OK, copies it back;
    // the sheet's result.
    template <class Page>
    int RunPage(Page& page, ScriptedDialogs::Script script) {
        CopyIn(page, doc);
        CPropertySheet sheet("Options");
        sheet.AddPage(&page);
        dialogs.Expect(std::move(script));
        const int result = sheet.DoModal();
        if (result == IDOK) CopyBack(page, doc);
        return result;
    }

    // Programs these channels (1-based) only: receive and transmit.
    void Program(std::initializer_list<int> channels) {
        for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq.clear(), channel.m_strTxFreq.clear();
        for (int ch : channels) {
            CChData& channel = doc.m_aChannels[static_cast<size_t>(ch - 1)];
            channel.m_strRxFreq = channel.m_strTxFreq = "300.00000";
        }
    }

    // The entries of list `id`, joined by blanks.
    static std::string Entries(const DialogControls& controls, int id) {
        std::string all;
        for (int i = 0; i < controls.GetCount(id); ++i) all += (i ? " " : "") + controls.GetItemText(id, i);
        return all;
    }

    // Turns the sheet to the tab `caption`.
    static bool TurnTo(DialogDriver& d, std::string_view caption) { return TurnToTab(d, caption); }

    ScriptedDialogs dialogs;
    CZorvexDoc doc;
};

}  // namespace zorvex
