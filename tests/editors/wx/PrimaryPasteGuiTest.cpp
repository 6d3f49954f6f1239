// Text selected in another program pasted with the middle button into the
// editors' edits on real windows, then Enter for OK: what is stored is what
// typing could have entered (no control characters, capitals where the edit
// folds case, the edit's characters only, within its length).
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>

#include "document/ZorvexDoc.h"
#include "editors/BusyDtmfVoxPages.h"
#include "editors/ChannelPropSheet.h"
#include "editors/MenuListDialog.h"
#include "editors/SelcallRowEditors.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxText.h"
#include "resources/ChannelTemplates.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/ForeignSelection.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;

namespace {

// Queues the dialog's script: another program's primary selection `text`,
// a middle click at the start of edit `id`, then Enter.
void ExpectMiddleClickPaste(WxDialogHost& host, int id, std::string text) {
    host.Expect([id, text](DialogDriver& d, wxDialog& window) {
        auto* edit = dynamic_cast<wxTextCtrl*>(gui_test::DialogWindowOf(d, id));
        ASSERT_NE(edit, nullptr);
        gui_test::FocusTopLevel(window);
        const wxString before = edit->GetValue();
        {
            gui_test::ForeignPrimarySelection selection(text);
            ASSERT_TRUE(selection.Owned());
            EXPECT_TRUE(gui_test::MiddleClick(*edit, gui_test::StartOfText(*edit)));
        }
        gui_test::Capture(window, "primary-paste");
        gui_test::PressKey(WXK_RETURN);
    });
}

std::string ChannelName(const std::string& pasted) {
    WxDialogHost host;
    CZorvexDoc doc;
    CChData channel;
    channel.m_strName = "";
    channel.m_strRxFreq = "410.00000";  // within the document's band, so OK closes the sheet
    channel.m_strTxFreq = "410.00000";
    CChannelPropSheet sheet("Channel 1 Data");
    CChannelPage page;
    page.m_pDoc = &doc;
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    CopyIn(page, channel);
    ExpectMiddleClickPaste(host, kIdChannelName, pasted);
    if (sheet.DoModal() != IDOK) return "(cancelled)";
    CopyBack(page, channel);
    return channel.m_strName;
}

std::string MenuAlias(const std::string& pasted) {
    WxDialogHost host;
    CMenuOptionData item;
    item.m_strAlias = "";
    CMenuOptionDialog dialog;
    CopyIn(dialog, item);
    ExpectMiddleClickPaste(host, kIdMenuItemAlias, pasted);
    if (dialog.DoModal() != IDOK) return "(cancelled)";
    CopyBack(dialog, item);
    return item.m_strAlias;
}

std::string EncoderCode(const std::string& pasted) {
    WxDialogHost host;
    CSignalEncodeData row;
    row.m_strNumber = "";
    CSignalEncodeDialog dialog;
    dialog.m_strCaption = "Encode 1";
    CopyIn(dialog, row);
    ExpectMiddleClickPaste(host, kIdEncodeCode, pasted);
    if (dialog.DoModal() != IDOK) return "(cancelled)";
    CopyBack(dialog, row);
    return row.m_strNumber;
}

std::string StatusCode(const std::string& pasted) {
    WxDialogHost host;
    CSignalStatusData row;
    row.m_strNumber = "";
    CSignalStatusDialog dialog;
    dialog.m_strCaption = "Status 1";
    CopyIn(dialog, row);
    ExpectMiddleClickPaste(host, kIdStatusCode, pasted);
    if (dialog.DoModal() != IDOK) return "(cancelled)";
    CopyBack(dialog, row);
    return row.m_strNumber;
}

std::string DtmfCode(const std::string& pasted) {
    WxDialogHost host;
    CZorvexDoc doc;
    doc.m_bDtmf = 1;
    doc.m_strDtmfCode = "9037";
    CDtmfOptionPage page;
    CopyIn(page, doc);
    CPropertySheet sheet("Radio Options");
    sheet.AddPage(&page);
    ExpectMiddleClickPaste(host, kIdDtmfCode, pasted);
    if (sheet.DoModal() != IDOK) return "(cancelled)";
    CopyBack(page, doc);
    return doc.m_strDtmfCode;
}

TEST(PrimaryPasteGui, StoredTextsPassTheirEditsRule) {
    std::string lower300;
    for (int i = 0; i < 30; ++i) lower300 += "abcdefghij";
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> run;
        std::string pasted;
        std::string stored;
    };
    const Case cases[] = {
        // A tab or line break ends the pasted value, as the keys end typing.
        {"channel name", ChannelName, "12\t3\n4", "12"},
        {"channel name", ChannelName, lower300, "ABCDEFGH"},
        {"channel name", ChannelName,
         "a\xe2\x86\x92"
         "b",
         "AB"},
        {"menu item alias", MenuAlias, "12\t3\n4", "12"},
        {"encoder code", EncoderCode, "a1b2\tc3d4", "A1B2"},
        {"encoder code", EncoderCode, "f\tz9", ""},  // the first value is refused
        {"status code", StatusCode, "7a\n", "7"},
        {"DTMF code", DtmfCode, "12\t3\n4", "129037"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " <- " << c.pasted.substr(0, 12));
        EXPECT_EQ(c.run(c.pasted), c.stored);
    }
}

}  // namespace
