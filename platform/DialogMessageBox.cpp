/*
 * Decodes a message-box type into its buttons, icon and default button, and routes AfxMessageBox
 * to one process-wide handler held in an atomic pointer. ScriptedMessageBoxes installs itself on
 * construction and restores the previous handler on destruction, so nested instances must end in
 * reverse order. Its mutex guards both the answer queue and the recorded requests.
 */
#include "platform/DialogMessageBox.h"

#include <atomic>
#include <cstdio>

namespace zorvex {

namespace {
std::atomic<MessageBoxHandler*> g_handler{nullptr};
}

std::vector<int> MessageBoxRequest::Buttons() const {
    // The low four bits pick the button set; any value above MB_RETRYCANCEL falls back to OK
    // alone.
    switch (type & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

MessageIcon MessageBoxRequest::Icon() const {
    switch (type & 0xF0) {
    case MB_ICONHAND: return MessageIcon::Stop;
    case MB_ICONQUESTION: return MessageIcon::Question;
    case MB_ICONEXCLAMATION: return MessageIcon::Warning;
    case MB_ICONASTERISK: return MessageIcon::Information;
    default: return MessageIcon::None;
    }
}

int MessageBoxRequest::DefaultResult() const {
    const std::vector<int> buttons = Buttons();
    // Bits 8 to 11 index the buttons: MB_YESNO | MB_DEFBUTTON2 is 0x104, index 1, IDNO. An index
    // past the last button falls back to the first.
    const size_t index = (type & 0xF00) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler) { return g_handler.exchange(handler); }

MessageBoxHandler* CurrentMessageBoxHandler() { return g_handler.load(); }

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(SetMessageBoxHandler(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { SetMessageBoxHandler(m_previous); }

void ScriptedMessageBoxes::Answer(int result) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(result);
}

std::vector<MessageBoxRequest> ScriptedMessageBoxes::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> ScriptedMessageBoxes::Texts() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (const MessageBoxRequest& request : m_requests) texts.push_back(request.text);
    return texts;
}

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    // Once the queue is empty, every box gets its default button.
    if (m_answers.empty()) return request.DefaultResult();
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

}  // namespace zorvex

int AfxMessageBox(const std::string& text, unsigned type) {
    zorvex::MessageBoxRequest request{text, type};
    if (zorvex::MessageBoxHandler* handler = zorvex::CurrentMessageBoxHandler()) return handler->Show(request);
    // Without a handler nothing is shown; the text goes to stderr and the default button answers.
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return request.DefaultResult();
}
