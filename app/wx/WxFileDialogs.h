// The file dialogs and the save prompt of the document template, on wx.
#pragma once

#include "app/DocumentFiles.h"

class wxWindow;

class WxFileDialogs : public zorvex::FileDialogs {
public:
    explicit WxFileDialogs(wxWindow* parent) : m_parent(parent) {}
    void SetParent(wxWindow* parent) { m_parent = parent; }
    Answer AskSaveChanges(const std::string& title) override;
    std::optional<std::string> ChooseFileToOpen() override;
    std::optional<std::string> ChooseFileToSave(const std::string& name) override;

private:
    // The innermost open dialog (the Program dialog, when its Read asks to
    // save), else the parent given.
    wxWindow* Parent() const;

    wxWindow* m_parent;
};
