// Answers the next message box on screen with Enter, as the user does, for
// GUI tests of refusals: the box is watched from the moment the answer is
// made, so one that came only after its dialog closed is answered too.
#pragma once

#include <string>

#include "support/wx/GtkWindows.h"
#include "support/wx/GuiTestSupport.h"

namespace zorvex::gui_test {

class MessageBoxAnswer {
public:
    // Saves a screenshot of the box as `screenshot` (see CaptureRect).
    explicit MessageBoxAnswer(const char* screenshot)
        : m_watch("GtkMessageDialog", nullptr, [this, screenshot](GtkWidget* box) {
              shown = GtkTextProperty(box, "text");
              const gchar* boxTitle = gtk_window_get_title(GTK_WINDOW(box));
              title = boxTitle ? boxTitle : "";
              CaptureRect(GtkWindowRect(box), screenshot);
              // No window manager hands the box the keyboard: give it the
              // input focus, then press Enter.
              gdk_window_focus(gtk_widget_get_window(box), 0);
              SyncWithServer();
              PressKey(WXK_RETURN);
          }) {}
    bool Done() const { return m_watch.Done(); }
    // The text and the title of the box answered.
    std::string shown;
    std::string title;

private:
    GtkWindowWatch m_watch;
};

}  // namespace zorvex::gui_test
