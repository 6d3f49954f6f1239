// A resizable dialog on real windows: it opens large enough for its lines as
// GTK itself draws them, measured before it is shown (never from GTK's idle
// work, which a busy machine delays), and made smaller than its template by
// something that ignores its size hints, it keeps its controls as at the
// template's size.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "platform/Dialog.h"
#include "platform/wx/WxDialogHost.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/GuiTestSupport.h"

namespace {

using namespace zorvex;
using namespace zorvex::gui_test;

enum : int { kIdHeading = 1101, kIdLines = 1102 };

constexpr ControlTemplate kLinesControls[] = {
    Label("", 7, 7, 186, 9, kStretchWidth, kIdHeading),
    ListBox(kIdLines, 7, 20, 186, 60, kTabStop | kStretchWidth | kStretchHeight),
    DefPushButton(2 /* IDCANCEL */, "Cancel", 143, 84, 50, 14, kAnchorBottom | kAnchorRight),
};
constexpr DialogTemplate kLinesDialog{501, "Lines", 200, 104, kLinesControls, kDialogSizingBorder};

class CLinesDialog : public CDialog {
public:
    CLinesDialog(std::string heading, std::vector<std::string> lines)
        : CDialog(kLinesDialog), m_heading(std::move(heading)), m_lines(std::move(lines)) {}

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(kIdHeading, m_heading);
        CListBox list;
        list.Attach(this, kIdLines);
        for (const std::string& line : m_lines) list.AddString(line);
        return true;
    }

private:
    std::string m_heading;
    std::vector<std::string> m_lines;
};

std::vector<std::string> Lines(int count, const std::string& longest) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i) + ", a value and its proposal");
    lines.back() = longest;
    return lines;
}

TEST(ResizableDialog, OpensToTheSizeGtkDrawsItsLinesAt) {
    const std::string longest =
        "The last line, which GTK's idle work measures last, is much longer than every other one of them";
    struct Case {
        const char* what;
        int lines;
        bool wholeHeight;  // the screen has room for every row
    };
    // A few lines, and many more than the screen has room for, the longest
    // being the last.
    for (const Case& c : {Case{"20 lines", 20, true}, Case{"20000 lines", 20000, false}}) {
        const std::string heading = "A heading far wider than the template gives its label, which must show whole";
        CLinesDialog dialog(heading, Lines(c.lines, longest));
        WxDialogHost host;
        host.Expect([&](DialogDriver& d, wxDialog& window) {
            wxWindow* list = DialogWindowOf(d, kIdLines);
            wxWindow* label = DialogWindowOf(d, kIdHeading);
            // The size it opened at, measured before it was shown.
            const wxSize opened = list->GetSize();
            EXPECT_GE(label->GetSize().x, label->GetBestSize().x) << c.what;
            EXPECT_TRUE(wxDisplay(&window).GetClientArea().Contains(window.GetScreenRect())) << c.what;
            // GTK, once it has measured every row, wants exactly that.
            wxSize natural;
            EXPECT_TRUE(YieldUntil([&] {
                natural = GtkListNaturalSize(list);
                return natural.x == opened.x && (!c.wholeHeight || natural.y == opened.y);
            })) << c.what << ": opened " << opened.x << "x" << opened.y << ", GTK's rows need " << natural.x << "x"
                << natural.y;
            if (!c.wholeHeight) {
                EXPECT_GT(natural.y, opened.y) << c.what;
            }
            d.Cancel();
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << c.what;
    }
}

// GTK's critical messages and warnings while it lives.
class GtkComplaints {
public:
    GtkComplaints() {
        m_handler = g_log_set_handler("Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                      &GtkComplaints::Record, this);
    }
    ~GtkComplaints() { g_log_remove_handler("Gtk", m_handler); }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    static void Record(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
        static_cast<GtkComplaints*>(self)->m_messages.emplace_back(message);
    }
    guint m_handler = 0;
    std::vector<std::string> m_messages;
};

TEST(ResizableDialog, ForcedBelowItsTemplateSizeItsControlsStayAsAtThatSize) {
    CLinesDialog dialog("Heading", Lines(5, "Line 5"));
    WxDialogHost host;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        // The layout at the template's size, its smallest.
        const wxSize base = window.ConvertDialogToPixels(wxSize(kLinesDialog.cx, kLinesDialog.cy));
        window.SetClientSize(base);
        ASSERT_TRUE(YieldUntil([&] { return window.GetClientSize() == base; }));
        std::vector<wxRect> placed;
        for (int id : {int{kIdHeading}, int{kIdLines}, 2}) placed.push_back(DialogWindowOf(d, id)->GetRect());
        GtkComplaints complaints;
        // Nothing keeps it at its smallest (no window manager, or one that
        // ignores the size hints): made smaller than its template, and then
        // exactly its template's size again.
        window.SetMinClientSize(wxDefaultSize);
        for (const wxSize& forced : {wxSize(150, 90), base - wxSize(1, 60), base}) {
            window.SetClientSize(forced);
            ASSERT_TRUE(YieldUntil([&] { return window.GetClientSize() == forced; }))
                << forced.x << "x" << forced.y << ": still " << window.GetClientSize().x << "x"
                << window.GetClientSize().y;
            size_t i = 0;
            for (int id : {int{kIdHeading}, int{kIdLines}, 2}) {
                EXPECT_EQ(placed[i++], DialogWindowOf(d, id)->GetRect()) << id << " at " << forced.x << "x" << forced.y;
            }
        }
        SyncWithServer();
        EXPECT_TRUE(complaints.Messages().empty()) << complaints.Messages().front();
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

}  // namespace
