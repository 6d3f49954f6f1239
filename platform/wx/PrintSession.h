// One print dialog, printout or page setup dialog at a time.
//
// Once the user has chosen to print, GTK's print dialog makes the printout
// in a main loop of its own, so commands keep arriving while it is made.
// wxWidgets 3.2 keeps one print operation for all copies of a print data
// (they share their native data): a second print dialog opened meanwhile
// puts its own operation there and releases it as it closes, and the first
// dialog then releases nothing ("g_object_unref: assertion 'G_IS_OBJECT
// (object)' failed"). A page setup changed meanwhile would be overwritten
// by the settings the running printout takes back when it ends. Whatever
// is asked for while a session runs does nothing.
//
//     const PrintSession session;
//     if (!session.Started()) return;  // another one is running
#pragma once

namespace zorvex {

class PrintSession {
public:
    PrintSession();
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // False when another session was running already.
    bool Started() const { return m_started; }

private:
    bool m_started;
};

}  // namespace zorvex
