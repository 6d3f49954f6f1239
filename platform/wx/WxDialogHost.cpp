#include "platform/wx/WxDialogHost.h"

#include <dlfcn.h>

#include <map>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "platform/wx/WxControls.h"
#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

std::vector<wxDialog*> g_openWindows;

long WindowStyle(std::uint32_t style) {
    long flags = (style & kDialogNoCaption) ? 0 : wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (style & kDialogSizingBorder) flags |= wxRESIZE_BORDER;
    return flags;
}

// A dialog's virtual key for a wx key code: letters and digits as their
// capitals, F1-F12 as 0x70-0x7B, other keys 0.
int VirtualKey(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    if (key >= WXK_F1 && key <= WXK_F12) return 0x70 + (key - WXK_F1);
    return 0;
}

// The modal window of one dialog or sheet; keys and the close box go to the
// logic.
class ModalWindow : public wxDialog {
public:
    ModalWindow(wxWindow* parent, const wxString& title, std::uint32_t style = 0)
        : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, WindowStyle(style)) {
        Bind(wxEVT_CHAR_HOOK, &ModalWindow::OnCharHook, this);
        Bind(wxEVT_CLOSE_WINDOW, &ModalWindow::OnClose, this);
    }
    std::function<void()> onEnter, onEscape, onClose;
    std::function<bool(int)> onKey;

private:
    void OnCharHook(wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (!event.HasAnyModifiers() && key == WXK_ESCAPE && onEscape) return onEscape();
        if (!event.HasAnyModifiers() && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && onEnter) return onEnter();
        if (key != WXK_ESCAPE && key != WXK_RETURN && onKey && onKey(VirtualKey(key))) return;
        event.Skip();
    }
    void OnClose(wxCloseEvent& event) {
        if (!event.CanVeto() || !onClose) return event.Skip();
        event.Veto();
        onClose();
    }
};

struct WxSession : SheetSession {
    wxDialog* window = nullptr;
    bool ended = false;
    int result = IDCANCEL;
    std::function<DialogControls&(int)> create;
    std::function<void(int)> show;
    std::function<void(int)> elapsed;
    std::map<int, std::unique_ptr<wxTimer>> timers;

    void End(int value) override {
        if (ended) return;
        ended = true;
        result = value;
        timers.clear();
        if (window->IsModal()) window->EndModal(value);
    }
    void SetTimer(int id, int elapseMs) override {
        if (ended) return;
        auto& timer = timers[id];
        if (!timer) {
            timer = std::make_unique<wxTimer>();
            timer->Bind(wxEVT_TIMER, [this, id](wxTimerEvent&) {
                if (!ended && elapsed) elapsed(id);
            });
        }
        timer->Start(elapseMs);
    }
    void KillTimer(int id) override { timers.erase(id); }
    bool HasTimer(int id) const override { return timers.count(id) != 0; }
    DialogControls& CreatePage(int index) override { return create(index); }
    void ShowPage(int index) override {
        if (show) show(index);
    }
};

// Shows `window` modally unless the logic ended it while starting; a queued
// script runs inside the modal loop.
int ShowModally(wxDialog& window, WxSession& session, std::function<void()> script) {
    if (session.ended) return session.result;
    g_openWindows.push_back(&window);
    if (script) {
        window.CallAfter([&session, script] {
            script();
            if (!session.ended) session.End(IDCANCEL);
        });
    }
    window.CentreOnParent();
    window.ShowModal();
    g_openWindows.pop_back();
    return session.result;
}

}  // namespace

WxDialogHost::WxDialogHost() : m_previous(SetDialogHost(this)) {}

WxDialogHost::~WxDialogHost() { SetDialogHost(m_previous); }

void WxDialogHost::Expect(Script script) { m_scripts.push_back(std::move(script)); }

WxDialogHost::Script WxDialogHost::NextScript() {
    if (m_scripts.empty()) return nullptr;
    Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    return script;
}

wxWindow* WxDialogHost::ParentWindow() {
    if (!g_openWindows.empty()) return g_openWindows.back();
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

namespace {

// Mouse buttons pressed on the dialog itself or on its controls that take no
// clicks of their own reach the logic; the controls still see them.
void ForwardMouseButtons(wxWindow& window, const WxControls& controls, CDialog& dialog) {
    auto forward = [&dialog](wxWindow* target) {
        target->Bind(wxEVT_LEFT_DOWN, [&dialog](wxMouseEvent& event) {
            event.Skip();
            dialog.PressMouseButton(MouseButton::Left);
        });
        target->Bind(wxEVT_RIGHT_DOWN, [&dialog](wxMouseEvent& event) {
            event.Skip();
            dialog.PressMouseButton(MouseButton::Right);
        });
    };
    forward(&window);
    for (wxWindow* child : window.GetChildren()) {
        if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxStaticBox*>(child)) forward(child);
    }
    for (const ControlTemplate& control : controls.Template().controls) {
        if (control.kind != ControlKind::Custom) continue;
        if (wxWindow* custom = controls.Window(control.id)) forward(custom);
    }
}

}  // namespace

int WxDialogHost::RunDialog(CDialog& dialog) {
    const DialogTemplate& dialogTemplate = dialog.Template();
    ModalWindow window(ParentWindow(), TextToWx(dialogTemplate.caption), dialogTemplate.style);
    window.SetClientSize(window.ConvertDialogToPixels(wxSize(dialogTemplate.cx, dialogTemplate.cy)));
    WxSession session;
    session.window = &window;
    session.elapsed = [&dialog](int id) { dialog.ElapseTimer(id); };
    Script script = NextScript();
    int result = IDCANCEL;
    {
        WxControls controls(&window, dialogTemplate, &window);
        window.onEnter = [&dialog] { dialog.PressEnter(); };
        window.onEscape = [&dialog] { dialog.PressEscape(); };
        window.onClose = [&dialog] { dialog.OnCommand(IDCANCEL); };
        window.onKey = [&dialog](int key) { return dialog.PressKey(key); };
        ForwardMouseButtons(window, controls, dialog);
        DialogRunner::Open(dialog, controls, session);
        std::function<void()> run;
        if (script) {
            run = [&dialog, &window, script] {
                DialogDriver driver(dialog);
                script(driver, window);
            };
        }
        result = ShowModally(window, session, run);
        window.onEnter = window.onEscape = window.onClose = nullptr;
        window.onKey = nullptr;
        session.timers.clear();
        DialogRunner::Close(dialog);
    }
    return result;
}

int WxDialogHost::RunSheet(CPropertySheet& sheet) {
    ModalWindow window(ParentWindow(), TextToWx(sheet.GetTitle()));
    auto* book = new wxNotebook(&window, wxID_ANY);
    std::vector<wxPanel*> panels;
    wxSize pageSize(0, 0);
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const DialogTemplate& pageTemplate = sheet.GetPage(i)->Template();
        auto* panel = new wxPanel(book, wxID_ANY);
        pageSize.IncTo(panel->ConvertDialogToPixels(wxSize(pageTemplate.cx, pageTemplate.cy)));
        book->AddPage(panel, TextToWx(pageTemplate.caption));
        panels.push_back(panel);
    }
    for (wxPanel* panel : panels) panel->SetMinSize(pageSize);

    auto* ok = new wxButton(&window, wxID_ANY, "OK");
    auto* cancel = new wxButton(&window, wxID_ANY, "Cancel");
    wxButton* apply = nullptr;
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(cancel, 0, 0, 0);
    if (sheet.HasApplyButton()) {
        apply = new wxButton(&window, wxID_ANY, "&Apply");
        apply->Disable();  // no page ever reports a change to apply
        buttons->Add(apply, 0, wxLEFT, 6);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND | wxALL, 7);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    window.SetSizerAndFit(sizer);
    ok->SetDefault();

    WxSession session;
    session.window = &window;
    std::map<int, std::unique_ptr<WxControls>> pages;
    session.create = [&](int index) -> DialogControls& {
        auto controls = std::make_unique<WxControls>(panels[static_cast<size_t>(index)], sheet.GetPage(index)->Template());
        DialogControls& ref = *controls;
        pages[index] = std::move(controls);
        return ref;
    };
    session.show = [book](int index) {
        if (book->GetSelection() != index) book->ChangeSelection(static_cast<size_t>(index));
    };
    ok->Bind(wxEVT_BUTTON, [&sheet](wxCommandEvent&) { sheet.PressOk(); });
    cancel->Bind(wxEVT_BUTTON, [&sheet](wxCommandEvent&) { sheet.PressCancel(); });
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [&window, &sheet](wxBookCtrlEvent& event) {
        // The sheet decides (the page in front may refuse to be left) and
        // turns the page itself.
        event.Veto();
        const int index = event.GetSelection();
        window.CallAfter([&sheet, index] { sheet.SelectPage(index); });
    });
    window.onEnter = [&sheet, ok, cancel] {
        wxWindow* focus = wxWindow::FindFocus();
        if (focus == cancel) return sheet.PressCancel();
        if (focus == ok) return sheet.PressOk();
        sheet.PressEnter();
    };
    window.onEscape = window.onClose = [&sheet] { sheet.PressCancel(); };

    Script script = NextScript();
    std::function<void()> run;
    if (script) {
        run = [&sheet, &window, script] {
            DialogDriver driver(sheet);
            script(driver, window);
        };
    }
    sheet.Run(session);
    const int result = ShowModally(window, session, run);
    window.onEnter = window.onEscape = window.onClose = nullptr;
    sheet.Finish();
    pages.clear();
    return result;
}

void KeepF10FromMenuBar() {
#ifdef __WXGTK__
    // GTK is loaded with wxWidgets; look its two functions up rather than
    // building against its headers.
    using GetSettings = void* (*)();
    using SetProperty = void (*)(void*, const char*, ...);
    auto getSettings = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    auto setProperty = reinterpret_cast<SetProperty>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (!getSettings || !setProperty) return;
    if (void* settings = getSettings()) setProperty(settings, "gtk-menu-bar-accel", "", nullptr);
#endif
}

}  // namespace zorvex
