// The selcall row editors and the selcall table sheet on real windows: keys
// through the X server, each one captured.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include <wx/checkbox.h>
#include <wx/dialog.h>

#include "document/ZorvexDoc.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SelcallTableSheet.h"
#include "platform/DialogMessageBox.h"
#include "platform/wx/WxDialogHost.h"
#include "resources/SelcallTemplates.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;
using zorvex::gui_test::Capture;
using zorvex::gui_test::DialogWindowOf;
using zorvex::gui_test::FocusTopLevel;
using zorvex::gui_test::PressKey;

namespace {

TEST(SelcallEditorsGui, OptionPersonalitySpaceOnCallerIdAniGreysItsTwoChecks) {
    WxDialogHost host;
    CSignalOptionData row;
    row.m_bCallerIdAni = 1;
    row.m_nStandard = 3;
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "Signal Option Table 1 ");
        EXPECT_EQ(d.Controls().GetText(1038), "ZVEI");
        EXPECT_TRUE(d.Controls().IsEnabled(1042));
        EXPECT_GT(Capture(window, "option-personality"), 3u);
        FocusTopLevel(window);
        DialogWindowOf(d, 1046)->SetFocus();
        PressKey(' ');
        EXPECT_FALSE(d.Controls().IsEnabled(1042));
        EXPECT_FALSE(d.Controls().IsEnabled(1048));
        PressKey(WXK_RETURN);
    });
    CSignalOptionDialog dialog;
    dialog.m_strCaption = "Signal Option Table 1 ";
    CopyIn(dialog, row);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CopyBack(dialog, row);
    EXPECT_EQ(row.m_bCallerIdAni, 0);
    EXPECT_EQ(row.m_nStandard, 3);
}

// "Two Tone" keeps two digits: with it chosen the number edit takes no third
// key; a longer number typed before is refused on Enter, the focus on it.
TEST(SelcallEditorsGui, DecoderNumberTakesTheDigitsItsTypeKeeps) {
    WxDialogHost host;
    ScriptedMessageBoxes messages;
    CSignalDecodeData row;
    host.Expect([&messages](DialogDriver& d, wxDialog& window) {
        auto typeIntoNumber = [&](const char* keys) {
            FocusTopLevel(window);
            DialogWindowOf(d, 1089)->SetFocus();
            for (const char* key = keys; *key; ++key) PressKey(*key);
        };
        typeIntoNumber("1234567");
        EXPECT_EQ(d.Controls().GetText(1089), "1234567");
        EXPECT_TRUE(d.Choose(1027, 7));
        EXPECT_EQ(d.Controls().GetText(1027), "Two Tone");
        EXPECT_EQ(d.Controls().GetText(1089), "1234567");  // nothing cut
        typeIntoNumber("");
        PressKey(WXK_RETURN);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(d.Controls().GetFocus(), 1089);
        PressKey('3');  // over the selected number
        PressKey('4');
        PressKey('5');
        EXPECT_EQ(d.Controls().GetText(1089), "34");
        EXPECT_GT(Capture(window, "decode-sequences-two-tone"), 3u);
        PressKey(WXK_RETURN);
    });
    CSignalDecodeDialog dialog;
    dialog.m_strCaption = "Decoder Table 1 ";
    CopyIn(dialog, row);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CopyBack(dialog, row);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Decode code takes at most 2 digits for the Two Tone type."});
    EXPECT_EQ(row.m_strNumber, "34");
    EXPECT_EQ(row.m_nDecodeType, 7);
}

// A file's alias the radio cannot show ("AB.C") with a letter typed at its
// end: Enter refuses it by the field's name, the edit focused with its text
// selected, and Enter again, without a change, refuses again; typing then
// replaces the text and Enter stores it. The code, as the file brought it
// (too long for the edit), is kept without a word.
TEST(SelcallEditorsGui, AChangedAliasTheRadioCannotShowIsRefusedOnEveryEnter) {
    WxDialogHost host;
    ScriptedMessageBoxes messages;
    CSignalEncodeData row;
    row.m_strNumber = "123456789";
    row.m_strAlias = "AB.C";
    host.Expect([&messages](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        DialogWindowOf(d, kIdEncodeAlias)->SetFocus();
        PressKey(WXK_END);
        PressKey('d');
        EXPECT_EQ(d.Controls().GetText(kIdEncodeAlias), "AB.CD");
        for (size_t refusals = 1; refusals <= 2; ++refusals) {
            PressKey(WXK_RETURN);
            ASSERT_EQ(messages.Texts().size(), refusals);
            EXPECT_TRUE(window.IsShown());
            EXPECT_EQ(d.Controls().GetFocus(), kIdEncodeAlias);
            EXPECT_EQ(d.Controls().GetEditSel(kIdEncodeAlias), std::make_pair(0, 5));
        }
        EXPECT_GT(Capture(window, "encode-alias-refused"), 3u);
        for (const char key : std::string_view("abcd")) PressKey(key);
        PressKey(WXK_RETURN);
    });
    CSignalEncodeDialog dialog;
    dialog.m_strCaption = "Encoder Table 1 ";
    CopyIn(dialog, row);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CopyBack(dialog, row);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>(2, "Alias takes at most 8 characters: digits, letters A-Z, space, _, / and -."));
    EXPECT_EQ(row.m_strAlias, "ABCD");
    EXPECT_EQ(row.m_strNumber, "123456789");
}

TEST(SelcallEditorsGui, TableSelectionsShowTheRowAndEscapeKeepsIt) {
    WxDialogHost host;
    CZorvexDoc doc;
    doc.m_aSignalDecodes[1].m_strNumber = "12";
    doc.m_aFiveTones[0].m_nCall1 = 5;
    const CFiveToneData before = doc.m_aFiveTones[0];
    host.Expect([](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ(d.Controls().GetText(1129), "5");
        EXPECT_TRUE(d.Controls().IsEnabled(1041));
        EXPECT_FALSE(d.Controls().IsEnabled(1042));
        EXPECT_GT(Capture(window, "table-selections"), 3u);
        FocusTopLevel(window);
        PressKey(WXK_ESCAPE);
    });
    EXPECT_EQ(EditorEnd::Cancelled, EditFiveToneRow(doc, 0));
    EXPECT_TRUE(doc.m_aFiveTones[0] == before);
}

}  // namespace
