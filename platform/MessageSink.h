// Where user messages go: message boxes in the program, a recorder in tests.
//
// Code below the GUI reports through a MessageSink it is given; nothing below
// platform/wx/ ever opens a window itself.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace zorvex {

enum class MessageKind { Information, Warning, Error };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows `text`. Implementations must be safe to call from any thread;
    // the GUI one forwards to the UI thread and does not block the caller.
    virtual void Show(const std::string& text, MessageKind kind) = 0;
};

// Records messages in order; for tests.
class RecordingMessageSink : public MessageSink {
public:
    void Show(const std::string& text, MessageKind kind) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back({text, kind});
    }
    struct Message {
        std::string text;
        MessageKind kind;
    };
    std::vector<Message> Messages() const {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    std::vector<std::string> Texts() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const Message& m : m_messages) texts.push_back(m.text);
        return texts;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
};

// Discards every message.
class NullMessageSink : public MessageSink {
public:
    void Show(const std::string&, MessageKind) override {}
};

}  // namespace zorvex
