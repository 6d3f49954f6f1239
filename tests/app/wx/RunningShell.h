// A fixture for GUI tests on the running program: the shell started with a
// scratch profile, no splash window, file dialogs answered by the test,
// messages recorded, model "TH - 80", and the main window focused for real
// key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "app/DocumentFiles.h"
#include "app/wx/AppShell.h"
#include "app/wx/MainFrame.h"
#include "app/wx/ZorvexView.h"
#include "document/ZorvexDoc.h"
#include "platform/MessageSink.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/Commands.h"
#include "support/wx/GuiTestSupport.h"

namespace zorvex::gui_test {

// Saves nothing when asked; Open takes `fileToOpen` once, else is cancelled.
class ScriptedFileDialogs : public FileDialogs {
public:
    Answer AskSaveChanges(const std::string&) override { return Answer::No; }
    std::optional<std::string> ChooseFileToOpen() override { return std::exchange(fileToOpen, std::nullopt); }
    std::optional<std::string> ChooseFileToSave(const std::string&) override { return std::nullopt; }

    std::optional<std::string> fileToOpen;
};

class RunningShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(WxProfile::UserProfilePath("zorvex-test"));
        shell = std::make_unique<AppShell>();
        auto recorder = std::make_unique<RecordingMessageSink>();
        auto scripted = std::make_unique<ScriptedFileDialogs>();
        messages = recorder.get();
        dialogs = scripted.get();
        shell->StartUp(CommandLine{"", false}, WxProfile::OpenUserProfile("zorvex-test"), std::move(recorder),
                       std::move(scripted));
        ASSERT_NE(shell->MainFrame(), nullptr);
        wxCommandEvent model(wxEVT_MENU, ID_MODEL_27);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(model);
        FocusTopLevel(*shell->MainFrame());
    }
    void TearDown() override {
        if (shell && shell->MainFrame()) shell->MainFrame()->Close(true);
        wxYield();
        shell.reset();
    }

    CZorvexDoc& Doc() { return shell->Document(); }

    std::unique_ptr<AppShell> shell;
    RecordingMessageSink* messages = nullptr;  // the shell's
    ScriptedFileDialogs* dialogs = nullptr;    // the shell's
};

}  // namespace zorvex::gui_test
