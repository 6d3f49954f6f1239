// Text that arrives from outside the program, through the X server: the
// primary selection owned by another X client (as when the user selects
// text in another program), the middle click that pastes it, and dragging
// text with the mouse.
//
//   ForeignPrimarySelection selection("12\t3\n4");
//   ASSERT_TRUE(selection.Owned());
//   MiddleClick(*edit);
#pragma once

#include <sys/types.h>

#include <string>

#include <wx/gdicmn.h>

class wxWindow;

namespace zorvex::gui_test {

// A child process with its own X connection that owns PRIMARY and hands out
// `utf8` as UTF8_STRING (or STRING) until it loses the selection or is
// destroyed.
class ForeignPrimarySelection {
public:
    explicit ForeignPrimarySelection(const std::string& utf8);
    ~ForeignPrimarySelection();
    ForeignPrimarySelection(const ForeignPrimarySelection&) = delete;
    ForeignPrimarySelection& operator=(const ForeignPrimarySelection&) = delete;

    // Whether the child owned the selection once it started.
    bool Owned() const { return m_owned; }

private:
    pid_t m_child = -1;
    bool m_owned = false;
};

// Clicks the middle button at `at` (client coordinates of `window`; the
// default is its middle left part) through the X server, long enough after
// any earlier click not to make a double click.
void MiddleClick(wxWindow& window, wxPoint at = wxDefaultPosition);
// A point (client coordinates) at the start of the text area of a one-line
// text control: a middle click there pastes before the text. (GTK pastes
// nothing for a click on the entry's frame.)
wxPoint StartOfText(wxWindow& textControl);

// Drags with the left button from `from` to `to` (screen coordinates) in
// small steps, as a hand does, through the X server. `modifiers` (wxMOD_SHIFT
// to move, wxMOD_CONTROL to copy) are held once the drag is under way, so
// they choose the drop's action without changing the click that starts it.
void DragWithMouse(wxPoint from, wxPoint to, int modifiers = 0);

}  // namespace zorvex::gui_test
