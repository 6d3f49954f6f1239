/*
 * Shows a new main frame, checks its untitled title and shown state, then destroys it.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "app/MainFrame.h"

TEST(MainFrame, OpensAndClosesWithUntitledTitle) {
    auto* frame = new CMainFrame;
    frame->Show();
    // Yielding lets the pending show events run before the frame's state is checked.
    wxYield();
    EXPECT_EQ(frame->GetTitle(), "Untitled - vandrel");
    EXPECT_TRUE(frame->IsShown());
    frame->Destroy();
    // Destroy only queues a top-level window's deletion; this yield lets it happen.
    wxYield();
}
