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

#include <cstdint>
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

// Counts the answers that bring the program a selection's text (the
// clipboard's or the primary selection's, through GTK or wx) in reply to
// requests made since it was made. A paste asks for the text in one form
// after another until an answer brings it, and takes that one: so neither
// the list of forms the owner offers nor a form it refuses counts, and
// neither does a late answer to a request from before (each request of a
// paste carries the time of the click or key that asked for it).
class SelectionAnswers {
public:
    SelectionAnswers();
    ~SelectionAnswers();
    SelectionAnswers(const SelectionAnswers&) = delete;
    SelectionAnswers& operator=(const SelectionAnswers&) = delete;

    int Count() const { return m_count; }
    // Waits until an answer has come and what it brought has been handled
    // (see Settle); false when none came.
    bool Wait();

private:
    unsigned long m_hook = 0;
    std::uint32_t m_since = 0;  // the X server's time when it was made
    int m_count = 0;
};

// Clicks the middle button at `at` (client coordinates of `window`; the
// default is its middle left part) through the X server, once the server's
// clock is past the double-click time of any earlier click. Returns once
// the paste the click asks for has had its answer and has been handled
// (false when no answer came).
bool MiddleClick(wxWindow& window, wxPoint at = wxDefaultPosition);
// A point (client coordinates) at the start of the text area of a one-line
// text control: a middle click there pastes before the text. (GTK pastes
// nothing for a click on the entry's frame.)
wxPoint StartOfText(wxWindow& textControl);

// Drags with the left button from `from` to `to` (screen coordinates) in
// small steps, as a hand does, through the X server. `modifiers` (wxMOD_SHIFT
// to move, wxMOD_CONTROL to copy) are held once the drag is under way, so
// they choose the drop's action without changing the click that starts it.
// Returns once the drag has ended (the drop taken or refused); false when
// the drag never started, never reached `to` or never ended.
bool DragWithMouse(wxPoint from, wxPoint to, int modifiers = 0);

}  // namespace zorvex::gui_test
