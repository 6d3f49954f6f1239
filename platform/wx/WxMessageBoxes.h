// Message boxes on screen: the handler behind AfxMessageBox, and a
// MessageSink for reports from below the GUI (any thread).
#pragma once

#include <functional>

#include <wx/string.h>

#include "platform/DialogMessageBox.h"
#include "platform/MessageSink.h"

namespace zorvex {

// wxMessageDialog styles for a box type, and the box's result for the
// dialog's answer.
long MessageBoxStyle(unsigned type);
int MessageBoxResult(unsigned type, int wxAnswer);

// Shows AfxMessageBox boxes with wxMessageDialog; installs itself for its
// lifetime. The caption is the application's display name, which the
// program sets to its own name as its title bar shows it. From another
// thread a box is shown later on the user-interface thread and the call
// returns the box's default button at once.
class WxMessageBoxes : public MessageBoxHandler {
public:
    WxMessageBoxes();
    ~WxMessageBoxes() override;
    WxMessageBoxes(const WxMessageBoxes&) = delete;
    WxMessageBoxes& operator=(const WxMessageBoxes&) = delete;

    int Show(const MessageBoxRequest& request) override;

private:
    MessageBoxHandler* m_previous;
};

// Reports as message boxes. On the user-interface thread the box is shown at
// once; from other threads it is handed to the user-interface thread
// (CallAfter) and Show returns without waiting. `present` replaces the box
// (tests).
class WxMessageSink : public MessageSink {
public:
    using Presenter = std::function<void(const wxString& text, MessageKind kind)>;
    explicit WxMessageSink(Presenter present = {});
    void Show(const std::string& text, MessageKind kind) override;

private:
    Presenter m_present;
};

}  // namespace zorvex
