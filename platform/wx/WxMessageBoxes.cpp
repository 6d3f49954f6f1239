/*
 * Maps MessageBox-style type bits to wxMessageDialog styles and maps the dialog's answer back to
 * the box's result codes. WxMessageBoxes puts itself in as the message-box handler and puts the
 * previous handler back when destroyed. Both it and WxMessageSink show their box at once on the
 * main thread; on any other thread they post the work with CallAfter and return without waiting.
 */
#include "platform/wx/WxMessageBoxes.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxText.h"

namespace zorvex {

// The low four bits pick the buttons. Retry/Cancel reuses OK/Cancel and Abort/Retry/Ignore reuses
// Yes/No/Cancel; ShowBox relabels them. Any other value gets a lone OK.
long MessageBoxStyle(unsigned type) {
    const MessageBoxRequest request{{}, type};
    long style = 0;
    switch (type & 0xF) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
    }
    switch (request.Icon()) {
    case MessageIcon::Stop: style |= wxICON_ERROR; break;
    case MessageIcon::Question: style |= wxICON_QUESTION; break;
    case MessageIcon::Warning: style |= wxICON_WARNING; break;
    case MessageIcon::Information: style |= wxICON_INFORMATION; break;
    case MessageIcon::None: style |= wxICON_NONE; break;
    }
    const std::vector<int> buttons = request.Buttons();
    const int def = request.DefaultResult();
    // wxMessageDialog can only mark Cancel or No as the default, and otherwise defaults to its
    // first button. For example, Yes/No/Cancel defaulting to IDNO gives wxNO_DEFAULT, and
    // Abort/Retry/Ignore defaulting to IDRETRY also gives wxNO_DEFAULT, because Retry sits on the
    // No button.
    if (def != buttons.front()) {
        if (def == IDCANCEL || def == IDIGNORE) {
            style |= wxCANCEL_DEFAULT;
        } else if (style & wxYES_NO) {
            style |= wxNO_DEFAULT;
        }
    }
    return style;
}

// Undoes the button reuse of MessageBoxStyle. For example, Abort/Retry/Ignore answered with
// wxID_NO gives IDRETRY. Any answer not listed gives the box's default result.
int MessageBoxResult(unsigned type, int wxAnswer) {
    const unsigned buttons = type & 0xF;
    switch (wxAnswer) {
    case wxID_OK: return buttons == MB_RETRYCANCEL ? IDRETRY : IDOK;
    case wxID_YES: return buttons == MB_ABORTRETRYIGNORE ? IDABORT : IDYES;
    case wxID_NO: return buttons == MB_ABORTRETRYIGNORE ? IDRETRY : IDNO;
    case wxID_CANCEL: return buttons == MB_ABORTRETRYIGNORE ? IDIGNORE : IDCANCEL;
    default: return MessageBoxRequest{{}, type}.DefaultResult();
    }
}

namespace {

// Without a wxApp the caption is empty.
wxString Caption() { return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(); }

int ShowBox(const MessageBoxRequest& request) {
    wxMessageDialog box(WxDialogHost::ParentWindow(), TextToWx(request.text), Caption(), MessageBoxStyle(request.type));
    switch (request.type & 0xF) {
    // The labels match the reused buttons, so the mapping in MessageBoxResult fits what the user
    // sees.
    case MB_RETRYCANCEL: box.SetOKCancelLabels("&Retry", "Cancel"); break;
    case MB_ABORTRETRYIGNORE: box.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore"); break;
    default: break;
    }
    return MessageBoxResult(request.type, box.ShowModal());
}

}  // namespace

// m_previous keeps the handler this one replaced. A handler created later must be destroyed first
// for the chain to unwind in order.
WxMessageBoxes::WxMessageBoxes() : m_previous(SetMessageBoxHandler(this)) {}

WxMessageBoxes::~WxMessageBoxes() { SetMessageBoxHandler(m_previous); }

int WxMessageBoxes::Show(const MessageBoxRequest& request) {
    if (wxIsMainThread()) return ShowBox(request);
    // The request is copied into the posted call. The caller gets the default result, never the
    // user's answer, and with no wxApp nothing is shown at all.
    if (wxTheApp) wxTheApp->CallAfter([request] { ShowBox(request); });
    return request.DefaultResult();
}

WxMessageSink::WxMessageSink(Presenter present) : m_present(std::move(present)) {
    // With no presenter given, a wxMessageBox is shown whose icon follows the kind.
    if (!m_present) {
        m_present = [](const wxString& text, MessageKind kind) {
            const long icon = kind == MessageKind::Error     ? wxICON_ERROR
                              : kind == MessageKind::Warning ? wxICON_WARNING
                                                             : wxICON_INFORMATION;
            wxMessageBox(text, Caption(), wxOK | icon, WxDialogHost::ParentWindow());
        };
    }
}

void WxMessageSink::Show(const std::string& text, MessageKind kind) {
    const wxString message = TextToWx(text);
    if (wxIsMainThread()) {
        m_present(message, kind);
        return;
    }
    // There is no application to post to, so the report goes to stderr.
    if (!wxTheApp) {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return;
    }
    // A copy of the presenter goes into the posted call, so that call does not read this sink's
    // member.
    Presenter present = m_present;
    wxTheApp->CallAfter([present, message, kind] { present(message, kind); });
}

}  // namespace zorvex
