// The running program's message boxes bear the program's name as its title
// bar shows it, whichever way they come: AfxMessageBox, or a report of the
// serial port through its message sink.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <functional>
#include <string>

#include "RunningShell.h"
#include "link/wx/ProgWriteWx.h"
#include "platform/DialogMessageBox.h"
#include "support/wx/MessageBoxAnswer.h"

using namespace zorvex;

namespace {

using MessageBoxTitle = gui_test::RunningShellTest;

TEST_F(MessageBoxTitle, IsTheNameTheTitleBarShows) {
    const std::string frameTitle = shell->MainFrame()->GetTitle().utf8_string();
    ASSERT_EQ(frameTitle, "Untitled - vandrel");
    const std::string name = frameTitle.substr(frameTitle.rfind(" - ") + 3);
    const std::string executable = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetName().utf8_string();
    ASSERT_NE(executable, name);

    const struct {
        const char* way;
        std::function<void()> show;
    } ways[] = {
        {"AfxMessageBox", [] { AfxMessageBox(" Compile Error ", MB_ICONHAND); }},
        {"port report", [] { PortMessageBoxes().Show("m_QueueRead FULL!", MessageKind::Error); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        gui_test::MessageBoxAnswer answer("message-box-title");
        way.show();
        ASSERT_TRUE(gui_test::YieldUntil([&] { return answer.Done(); }));
        EXPECT_EQ(answer.title, name);
    }
}

}  // namespace
