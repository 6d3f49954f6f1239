/*
 * Shows the save-changes prompt and the open and save-as file dialogs on wx, each parented to the
 * innermost open dialog if there is one, otherwise to the window given. Each dialog returns Cancel
 * or nullopt when dismissed, and otherwise returns the answer or the chosen path as UTF-8.
 */
#include "app/wx/WxFileDialogs.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "platform/wx/WxDialogHost.h"

namespace {

// A wx wildcard is made of description|pattern pairs; kFileFilter comes first, followed by the
// *.vdl pattern and an all-files pair.
wxString Wildcard() { return wxString(zorvex::kFileFilter) + "|*.vdl|All Files (*.*)|*"; }

}  // namespace

wxWindow* WxFileDialogs::Parent() const {
    // wxDynamicCast yields null when the host's window is not a wxDialog.
    if (auto* open = wxDynamicCast(zorvex::WxDialogHost::ParentWindow(), wxDialog)) return open;
    return m_parent;
}

zorvex::FileDialogs::Answer WxFileDialogs::AskSaveChanges(const std::string& title) {
    wxMessageDialog dialog(Parent(), "Save changes to " + wxString::FromUTF8(title) + "?", zorvex::kAppTitle,
                           wxYES_NO | wxCANCEL | wxICON_EXCLAMATION);
    switch (dialog.ShowModal()) {
    case wxID_YES: return Answer::Yes;
    case wxID_NO: return Answer::No;
    // Any other result, including closing the box, counts as Cancel.
    default: return Answer::Cancel;
    }
}

std::optional<std::string> WxFileDialogs::ChooseFileToOpen() {
    wxFileDialog dialog(Parent(), "Open", wxString(), wxString(), Wildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetPath().utf8_string();
}

std::optional<std::string> WxFileDialogs::ChooseFileToSave(const std::string& name) {
    wxFileDialog dialog(Parent(), "Save As", wxString(), wxString::FromUTF8(name), Wildcard(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetPath().utf8_string();
}
