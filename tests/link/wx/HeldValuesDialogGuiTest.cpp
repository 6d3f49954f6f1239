// The list of values the radio cannot hold, on real windows with real keys:
// it opens large enough for its longest line within the screen, grows with
// the dialog, and its lines go to the clipboard for a report.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/display.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "link/HeldValuesDialog.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxText.h"
#include "resources/HeldValuesTemplate.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/GuiTestSupport.h"

namespace {

using namespace zorvex;
using namespace zorvex::gui_test;

void ClearClipboardText() {
    wxClipboardLocker locker;
    wxTheClipboard->Clear();
}

std::string ClipboardTextNow() {
    wxClipboardLocker locker;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return "";
    return TextFromWx(data.GetText());
}

std::string AsLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The list's scrolling as GTK has it: how far its content reaches beyond
// what shows, sideways and up and down.
struct Overflow {
    double sideways = 0, down = 0;
};
Overflow OverflowOf(wxWindow* list) {
    GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(list->GetHandle());
    GtkAdjustment* h = gtk_scrolled_window_get_hadjustment(scrolled);
    GtkAdjustment* v = gtk_scrolled_window_get_vadjustment(scrolled);
    return {gtk_adjustment_get_upper(h) - gtk_adjustment_get_page_size(h),
            gtk_adjustment_get_upper(v) - gtk_adjustment_get_page_size(v)};
}

// 300 lines as long as the check writes them; the last one, which GTK
// measures last, much longer.
std::vector<std::string> ManyLongLines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i) {
        lines.push_back("Channel " + std::to_string(i) + ", Name: \"N.E" + std::to_string(i) +
                        "\"; the radio would hold \"N\"");
    }
    lines[299] =
        "Radio Options, Emergency: Emergency Code: \"12G4\"; the radio would hold \"1204\" "
        "(the longest line of them all, which must show whole)";
    return lines;
}

TEST(HeldValuesDialogGui, OpensToFitItsLongestLineGrowsWithTheDialogAndCopiesTheList) {
    const std::vector<std::string> lines = ManyLongLines();
    WxDialogHost host;
    CHeldValuesDialog dialog(lines, false);
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        DialogControls& c = d.Controls();
        wxWindow* list = DialogWindowOf(d, kIdHeldValuesList);
        wxWindow* copy = DialogWindowOf(d, kIdCopyHeldValues);
        wxWindow* cancel = DialogWindowOf(d, IDCANCEL);
        FocusTopLevel(window);

        // Opened as large as the screen allows for 300 rows; the longest
        // line shows whole: once GTK has measured every row, it wants the
        // width the list opened at, and nothing scrolls sideways.
        const wxRect area = wxDisplay(&window).GetClientArea();
        const wxRect opened = window.GetScreenRect();
        EXPECT_TRUE(area.Contains(opened))
            << opened.x << "," << opened.y << " " << opened.width << "x" << opened.height;
        EXPECT_GE(opened.height, area.height * 9 / 10) << opened.height;
        const wxSize templateSize = window.ConvertDialogToPixels(wxSize(320, 188));
        EXPECT_GT(window.GetClientSize().x, templateSize.x);
        const int openedWidth = list->GetSize().x;
        EXPECT_TRUE(YieldUntil([&] { return GtkListNaturalSize(list).x == openedWidth; }))
            << "opened " << openedWidth << ", GTK's rows need " << GtkListNaturalSize(list).x;
        EXPECT_TRUE(YieldUntil([&] { return OverflowOf(list).down > 0; }));
        EXPECT_EQ(0, OverflowOf(list).sideways);
        static_cast<wxListBox*>(list)->EnsureVisible(299);
        Capture(window, "held-values-300-lines");

        // Never smaller than the template; the list grows with the dialog,
        // the buttons keep to the bottom and right edges.
        window.SetClientSize(templateSize / 2);
        EXPECT_TRUE(YieldUntil([&] { return window.GetClientSize() == templateSize; }))
            << window.GetClientSize().x << "x" << window.GetClientSize().y;
        const wxSize listBefore = list->GetSize();
        const wxPoint copyBefore = copy->GetPosition(), cancelBefore = cancel->GetPosition();
        window.SetClientSize(templateSize + wxSize(150, 100));
        ASSERT_TRUE(YieldUntil([&] {
            return window.GetClientSize() == templateSize + wxSize(150, 100) &&
                   list->GetSize() == listBefore + wxSize(150, 100);
        }));
        EXPECT_EQ(listBefore + wxSize(150, 100), list->GetSize());
        EXPECT_EQ(copyBefore + wxPoint(0, 100), copy->GetPosition());
        EXPECT_EQ(cancelBefore + wxPoint(150, 100), cancel->GetPosition());
        EXPECT_EQ(window.GetClientSize().y - cancel->GetRect().GetBottom(),
                  templateSize.y - (cancelBefore.y + cancel->GetSize().y) + 1);
        Capture(window, "held-values-resized");

        // Ctrl+C in the list: the selected lines, else every line.
        ASSERT_EQ(kIdHeldValuesList, c.GetFocus());
        c.SetSel(kIdHeldValuesList, 2, true);
        c.SetSel(kIdHeldValuesList, 299, true);
        ClearClipboardText();
        PressKey('c', wxMOD_CONTROL);
        EXPECT_EQ(lines[2] + "\n" + lines[299] + "\n", ClipboardTextNow());
        c.SetSel(kIdHeldValuesList, -1, false);
        ClearClipboardText();
        PressKey('c', wxMOD_CONTROL);
        EXPECT_EQ(AsLines(lines), ClipboardTextNow());
        // GTK's own Ctrl+A selects every row.
        PressKey('a', wxMOD_CONTROL);
        EXPECT_EQ(300u, c.GetSelItems(kIdHeldValuesList).size());
        c.SetSel(kIdHeldValuesList, -1, false);

        // Tab order: list, Copy List, the take button, Cancel.
        for (int expected : {int{kIdCopyHeldValues}, int{kIdTakeProposedValues}, int{IDCANCEL}, int{kIdHeldValuesList}}) {
            PressKey(WXK_TAB);
            EXPECT_EQ(expected, c.GetFocus());
        }
        // Alt+C presses Copy List: every line.
        ClearClipboardText();
        PressKey('c', wxMOD_ALT);
        EXPECT_EQ(AsLines(lines), ClipboardTextNow());
        EXPECT_TRUE(window.IsModal());
        // Alt+T takes the proposed values.
        PressKey('t', wxMOD_ALT);
        EXPECT_FALSE(window.IsModal());
    });
    EXPECT_EQ(kIdTakeProposedValues, dialog.DoModal());
}

// A short list opens at the template's size; Enter in the list and Escape
// send nothing.
TEST(HeldValuesDialogGui, AShortListOpensAtTheTemplateSizeAndEnterAndEscapeCancel) {
    const std::vector<std::string> lines = {"Channel 1, Name: \"N.E\"; the radio would hold \"N\""};
    WxDialogHost host;
    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        CHeldValuesDialog dialog(lines, true);
        host.Expect([&](DialogDriver& d, wxDialog& window) {
            FocusTopLevel(window);
            EXPECT_EQ(window.ConvertDialogToPixels(wxSize(320, 188)), window.GetClientSize());
            EXPECT_EQ(kTakeAndVerifyText, d.Controls().GetText(kIdTakeProposedValues));
            ASSERT_EQ(kIdHeldValuesList, d.Controls().GetFocus());
            if (key == WXK_RETURN) Capture(window, "held-values-verify");
            PressKey(key);
            EXPECT_FALSE(window.IsModal());
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << key;
    }
}

}  // namespace
