#include "app/wx/WxFileDialogs.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace {

wxString Wildcard() { return wxString(zorvex::kFileFilter) + "|*.vdl|All Files (*.*)|*"; }

}  // namespace

zorvex::FileDialogs::Answer WxFileDialogs::AskSaveChanges(const std::string& title) {
    wxMessageDialog dialog(m_parent, "Save changes to " + wxString::FromUTF8(title) + "?", zorvex::kAppTitle,
                           wxYES_NO | wxCANCEL | wxICON_EXCLAMATION);
    switch (dialog.ShowModal()) {
    case wxID_YES: return Answer::Yes;
    case wxID_NO: return Answer::No;
    default: return Answer::Cancel;
    }
}

std::optional<std::string> WxFileDialogs::ChooseFileToOpen() {
    wxFileDialog dialog(m_parent, "Open", wxString(), wxString(), Wildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetPath().utf8_string();
}

std::optional<std::string> WxFileDialogs::ChooseFileToSave(const std::string& name) {
    wxFileDialog dialog(m_parent, "Save As", wxString(), wxString::FromUTF8(name), Wildcard(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetPath().utf8_string();
}
