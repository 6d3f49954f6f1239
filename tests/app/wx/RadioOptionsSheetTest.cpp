// F7 in the running program opens the "Radio Options" sheet on real
// controls; Enter stores it, Escape leaves the document alone.
#include <gtest/gtest.h>

#include <wx/notebook.h>

#include "app/AppShell.h"
#include "app/MainFrame.h"
#include "document/ZorvexDoc.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/Commands.h"
#include "support/wx/ScreenCapture.h"

using namespace zorvex;

namespace {

void PressKey(wxWindow& window, int code) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}

wxNotebook* NotebookOf(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = dynamic_cast<wxNotebook*>(child)) return book;
    }
    return nullptr;
}

class RadioOptionsSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<AppShell>();
        ASSERT_TRUE(shell->StartUp(CommandLine{}, WxProfile::OpenUserProfile("zorvex-options-test"), nullptr, nullptr));
        wxCommandEvent model(wxEVT_MENU, ID_MODEL_27);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(model);
    }
    void TearDown() override {
        if (shell && shell->MainFrame()) shell->MainFrame()->Close(true);
        wxYield();
        shell.reset();
    }
    std::unique_ptr<AppShell> shell;
};

TEST_F(RadioOptionsSheetTest, F7OpensTheSheetAndEnterStoresIt) {
    CZorvexDoc& doc = shell->Document();
    ASSERT_FALSE(doc.IsModified());
    wxString caption;
    size_t scanColours = 0, keyColours = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        caption = window.GetTitle();
        wxNotebook* book = NotebookOf(window);
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->GetPageCount(), 9u);
        EXPECT_EQ(book->GetPageText(0), "Scan");
        scanColours = Capture(window, "radio-options-scan");
        d.Choose(1026, 0);  // scan speed "164"
        book->SetSelection(8);  // the user turns to "Hotkeys"
        LetItPaint();
        EXPECT_EQ(book->GetPageText(8), "Hotkeys");
        EXPECT_EQ(d.Dialog().Template().id, 273);  // the 7-key page of "TH - 80"
        keyColours = Capture(window, "radio-options-hotkeys");
        d.Choose(1026, 12);  // KEY 1: "Scan"
        d.Focus(1026);
        PressKey(window, WXK_RETURN);
    });
    PressKey(*shell->MainFrame(), WXK_F7);
    EXPECT_EQ(caption, "Radio Options");
    EXPECT_EQ(doc.m_nScanSpeed, 2u);
    EXPECT_EQ(doc.m_nKeySlot7, 12);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(scanColours, 3u);
    EXPECT_GT(keyColours, 10u);  // the radio picture is drawn
}

TEST_F(RadioOptionsSheetTest, EscapeClosesTheSheetWithoutStoring) {
    CZorvexDoc& doc = shell->Document();
    const uint32_t speed = doc.m_nScanSpeed;
    bool opened = false;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        opened = true;
        d.Choose(1026, 0);
        PressKey(window, WXK_ESCAPE);
    });
    PressKey(*shell->MainFrame(), WXK_F7);
    EXPECT_TRUE(opened);
    EXPECT_EQ(doc.m_nScanSpeed, speed);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
