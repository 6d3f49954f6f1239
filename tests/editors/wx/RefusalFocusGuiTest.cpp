// A refused drop-down on real windows, with real keys through the X server
// and the message box answered with Enter: the focus it is left with is the
// one Tab into it gives, in GTK's own terms. GTK puts the keyboard focus of a
// combo box on its focusable child (the list's button, the entry of one the
// user types into), which is what gtk_widget_grab_focus on the combo picks
// too; the accessible GTK reports as focused (ATK's "focused" state change,
// what a screen reader announces) is that child's, with its FOCUSED state.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/dialog.h>

#include "document/ZorvexDoc.h"
#include "editors/EmergencyOptionPages.h"
#include "platform/PropertySheet.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxMessageBoxes.h"
#include "resources/EmergencyPageTemplates.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GuiTestSupport.h"
#include "support/wx/MessageBoxAnswer.h"

using namespace zorvex;
using gui_test::DialogWindowOf;
using gui_test::FocusTopLevel;
using gui_test::PressKey;

namespace {

// The last accessible GTK said took the focus.
AtkObject* g_focusedAccessible = nullptr;

gboolean NoteFocusedAccessible(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count >= 3 && g_value_get_boolean(&values[2]) && g_strcmp0(g_value_get_string(&values[1]), "focused") == 0)
        g_focusedAccessible = ATK_OBJECT(g_value_get_object(&values[0]));
    return TRUE;
}

// The focus as GTK holds it in the window of `combo` (pointers compared
// only, never followed once the window is gone).
struct GtkFocus {
    const void* widget = nullptr;  // the window's focus widget
    std::string type;              // its GTK type
    bool hasFocus = false;         // it has the keyboard now
    bool visible = false;          // it shows a focus ring
    bool insideCombo = false;
    const void* reported = nullptr;  // the accessible reported focused
    bool reportedIsWidgets = false;  // it is the focus widget's accessible
    bool reportedFocused = false;    // its state set says FOCUSED
    bool operator==(const GtkFocus&) const = default;
};

std::ostream& operator<<(std::ostream& out, const GtkFocus& f) {
    return out << (f.widget ? f.type : "no widget") << (f.hasFocus ? " has focus" : "")
               << (f.visible ? " visible" : "") << (f.insideCombo ? " inside the combo" : "") << ", reported "
               << (f.reported ? (f.reportedIsWidgets ? "its accessible" : "another accessible") : "nothing")
               << (f.reportedFocused ? " FOCUSED" : "");
}

GtkFocus FocusOf(GtkWidget* combo) {
    gui_test::FinishIdleWork();  // GTK reports the accessible focus when idle
    GtkFocus focus;
    GtkWidget* widget = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(combo)));
    focus.widget = widget;
    if (widget) {
        focus.type = G_OBJECT_TYPE_NAME(widget);
        focus.hasFocus = gtk_widget_has_focus(widget);
        focus.visible = gtk_widget_has_visible_focus(widget);
        focus.insideCombo = gtk_widget_is_ancestor(widget, combo);
    }
    focus.reported = g_focusedAccessible;
    if (g_focusedAccessible) {
        focus.reportedIsWidgets = widget && g_focusedAccessible == gtk_widget_get_accessible(widget);
        AtkStateSet* states = atk_object_ref_state_set(g_focusedAccessible);
        focus.reportedFocused = atk_state_set_contains_state(states, ATK_STATE_FOCUSED);
        g_object_unref(states);
    }
    return focus;
}

TEST(RefusalFocusGui, ARefusedDropDownHasTheFocusTabGivesIt) {
    static const guint listener = atk_add_global_event_listener(NoteFocusedAccessible, "Gtk:AtkObject:state-change");
    ASSERT_NE(listener, 0u);
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> prepare;
        int before;  // the stop Tab comes from
        int list;
        std::function<void(DialogDriver&)> spoil;  // with real keys, in the list
        int enterFrom;
        const char* refusal;
    } cases[] = {
        {"a drop-down list chosen below its range",
         [](CZorvexDoc& doc) {
             doc.m_bLoneWorker = 1;
             doc.m_nLoneWorkerResponse = 3;
         },
         kIdLoneEnable, kIdLoneResponse, [](DialogDriver&) { PressKey(WXK_UP); }, kIdLoneReminder,
         "Lone Worker Response time takes 3 to 255 minutes."},
        {"the same with Enter in the list itself",
         [](CZorvexDoc& doc) {
             doc.m_bLoneWorker = 1;
             doc.m_nLoneWorkerResponse = 3;
         },
         kIdLoneEnable, kIdLoneResponse, [](DialogDriver&) { PressKey(WXK_UP); }, kIdLoneResponse,
         "Lone Worker Response time takes 3 to 255 minutes."},
        {"a drop-down typed into with no entry of its list",
         [](CZorvexDoc& doc) { doc.m_bEmgSignal = 1; }, kIdEmgEncodeType, kIdEmgOptionTable,
         [](DialogDriver& d) {
             d.Controls().SetEditSel(kIdEmgOptionTable, 0, -1);
             PressKey('9');
         },
         kIdEmgCode, "Signal Option Table takes a table number from 1 to 5."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CZorvexDoc doc;
        c.prepare(doc);
        CEmergeOptionPage emergency;
        CLoneWorkOptionPage lone;
        CopyIn(emergency, doc);
        CopyIn(lone, doc);
        CPropertySheet sheet("Radio Options");
        sheet.AddPage(&emergency);
        sheet.AddPage(&lone);
        sheet.SetActivePage(c.list == kIdLoneResponse ? 1 : 0);
        WxDialogHost host;
        WxMessageBoxes onScreen;
        gui_test::MessageBoxAnswer answer("refused-drop-down-message");
        GtkFocus tabbed, refused, grabbed;
        int refusedId = kNoId;
        host.Expect([&](DialogDriver& d, wxDialog& window) {
            ASSERT_TRUE(gui_test::WaitPainted(window));
            FocusTopLevel(window);
            GtkWidget* combo = DialogWindowOf(d, c.list)->GetHandle();
            ASSERT_TRUE(GTK_IS_COMBO_BOX(combo));
            d.Focus(c.before);
            PressKey(WXK_TAB);
            ASSERT_EQ(d.Controls().GetFocus(), c.list);
            tabbed = FocusOf(combo);
            c.spoil(d);
            d.Focus(c.enterFrom);
            g_focusedAccessible = nullptr;
            PressKey(WXK_RETURN);  // the sheet's OK
            ASSERT_TRUE(gui_test::YieldUntil([&] { return answer.Done(); }));
            FocusTopLevel(window);  // back from the box, as a window manager does
            refused = FocusOf(combo);
            refusedId = d.Controls().GetFocus();
            gtk_widget_grab_focus(combo);  // GTK's own focus on the combo
            grabbed = FocusOf(combo);
            d.Cancel();
        });
        sheet.DoModal();
        EXPECT_EQ(answer.shown, c.refusal);
        EXPECT_EQ(refusedId, c.list);
        EXPECT_TRUE(tabbed.insideCombo && tabbed.hasFocus && tabbed.visible) << tabbed;
        EXPECT_TRUE(tabbed.reportedIsWidgets && tabbed.reportedFocused) << tabbed;
        EXPECT_EQ(refused, tabbed);
        EXPECT_EQ(grabbed.widget, tabbed.widget);
    }
}

}  // namespace
