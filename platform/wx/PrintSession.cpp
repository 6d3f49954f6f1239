#include "platform/wx/PrintSession.h"

namespace zorvex {

namespace {

// Dialogs and printouts run on the main thread only.
bool g_printSessionRunning = false;

}  // namespace

PrintSession::PrintSession() : m_started(!g_printSessionRunning) { g_printSessionRunning = true; }

PrintSession::~PrintSession() {
    if (m_started) g_printSessionRunning = false;
}

}  // namespace zorvex
