// Scripted modal runs: a test says what the user does in each dialog that
// opens, and the dialogs run headless on in-memory controls.
//
//     zorvex::ScriptedDialogs dialogs;
//     dialogs.Expect([](zorvex::DialogDriver& d) {
//         d.Type(1014, "300.125");
//         d.Click(1019);
//         d.Ok();
//     });
//     EXPECT_EQ(channelDialog.DoModal(), IDOK);
//
// The same DialogDriver drives the real controls in the wxWidgets host.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

namespace zorvex {

// Acts as the user on one open dialog, or on the page in front of a sheet.
// Control actions return false (doing nothing) when the control is missing,
// disabled or hidden.
class DialogDriver {
public:
    explicit DialogDriver(CDialog& dialog) : m_dialog(&dialog) {}
    explicit DialogDriver(CPropertySheet& sheet) : m_sheet(&sheet) {}

    // The dialog, or the sheet's active page.
    CDialog& Dialog() const;
    DialogControls& Controls() const { return *Dialog().Controls(); }
    CPropertySheet* Sheet() const { return m_sheet; }

    bool Click(int id) { return Controls().UserClick(id); }
    bool Type(int id, std::string_view text) { return Controls().UserType(id, text); }
    bool Choose(int id, int index) { return Controls().UserChoose(id, index); }
    bool ChooseText(int id, std::string_view text) { return Controls().UserChooseText(id, text); }
    bool DoubleClick(int id, int index) { return Controls().UserDoubleClick(id, index); }
    bool Focus(int id) { return Controls().UserFocus(id); }
    bool Slide(int id, int pos) { return Controls().UserSlide(id, pos); }

    // Sheets: clicks tab `index`; false when the page in front refuses to be
    // left.
    bool SelectTab(int index);
    // The OK button (a dialog without one: Enter with no button focused).
    void Ok();
    // The Cancel button (a dialog without one: Escape).
    void Cancel();
    void Enter();
    void Escape();
    // The close box.
    void Close();
    // Timer `id` elapses; false when the dialog has no such timer.
    bool Timer(int id);
    // A key other than Enter and Escape (a virtual key); true when the
    // dialog took it.
    bool Key(int virtualKey) { return Dialog().PressVirtualKey(virtualKey); }
    // Ctrl with a letter or digit, through the dialog's keyboard; true when
    // the dialog took it.
    bool CtrlKey(char key);
    // A mouse button pressed on the dialog itself.
    void MouseDown(MouseButton button) { Dialog().PressMouseButton(button); }

private:
    void LeaveFocus();

    CDialog* m_dialog = nullptr;
    CPropertySheet* m_sheet = nullptr;
};

// Installs itself as the dialog host for its lifetime and runs each dialog
// or sheet that opens on in-memory controls with the next expected script.
// A dialog that opens without a script, or that its script leaves open, ends
// with IDCANCEL and is counted.
class ScriptedDialogs : public DialogHost {
public:
    using Script = std::function<void(DialogDriver&)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void Expect(Script script);
    // Captions of the dialogs and sheets run so far, in order.
    const std::vector<std::string>& Captions() const { return m_captions; }
    int Unscripted() const { return m_unscripted; }
    int LeftOpen() const { return m_leftOpen; }
    size_t Pending() const { return m_scripts.size(); }
    // The text the dialogs put on the clipboard last ("" before any).
    const std::string& Clipboard() const { return m_clipboard; }

    int RunDialog(CDialog& dialog) override;
    int RunSheet(CPropertySheet& sheet) override;

private:
    Script NextScript();

    DialogHost* m_previous;
    std::deque<Script> m_scripts;
    std::vector<std::string> m_captions;
    int m_unscripted = 0;
    int m_leftOpen = 0;
    std::string m_clipboard;
};

}  // namespace zorvex
