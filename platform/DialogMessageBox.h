// Message boxes with the framework's texts, buttons and icons.
//
// AfxMessageBox shows a modal message box and returns the button pressed.
// The program installs the wxWidgets handler (platform/wx/WxMessageBoxes.h);
// tests install ScriptedMessageBoxes, which records every box and answers
// from a queue.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

// Dialog and message box results.
#ifndef IDOK
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
#endif

// Message box types: one button set, one icon, optionally a default button.
#ifndef MB_OK
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
#endif

// Shows `text` in a modal message box of `type`; the id of the button
// pressed (IDOK, IDCANCEL, IDYES, ...). Call on the user-interface thread.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

namespace zorvex {

enum class MessageIcon { None, Stop, Question, Warning, Information };

struct MessageBoxRequest {
    std::string text;
    unsigned type = MB_OK;

    // The button ids of the box, in order.
    std::vector<int> Buttons() const;
    MessageIcon Icon() const;
    // The button that Enter presses.
    int DefaultResult() const;
};

class MessageBoxHandler {
public:
    virtual ~MessageBoxHandler() = default;
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Installs `handler` for AfxMessageBox (nullptr: none); returns the previous
// one. Without a handler a box is written to stderr and answered with its
// default button.
MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler);
MessageBoxHandler* CurrentMessageBoxHandler();

// For tests: installs itself for its lifetime, records every box and answers
// with the queued results in order, then with each box's default button.
class ScriptedMessageBoxes : public MessageBoxHandler {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void Answer(int result);
    std::vector<MessageBoxRequest> Requests() const;
    std::vector<std::string> Texts() const;

    int Show(const MessageBoxRequest& request) override;

private:
    MessageBoxHandler* m_previous;
    mutable std::mutex m_mutex;
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_requests;
};

}  // namespace zorvex
