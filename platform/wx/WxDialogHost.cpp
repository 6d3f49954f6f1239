#include "platform/wx/WxDialogHost.h"

#include <algorithm>
#include <map>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "platform/DialogKeyboard.h"
#include "platform/wx/WxControls.h"
#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

std::vector<wxDialog*> g_openWindows;

// A key event as the dialog logic sees it.
DialogKey ToDialogKey(const wxKeyEvent& event) {
    DialogKey key;
    key.shift = event.ShiftDown();
    key.ctrl = event.ControlDown();
    key.alt = event.AltDown();
    switch (event.GetKeyCode()) {
    case WXK_TAB: key.code = DialogKeyCode::Tab; break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: key.code = DialogKeyCode::Enter; break;
    case WXK_ESCAPE: key.code = DialogKeyCode::Escape; break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: key.code = DialogKeyCode::Left; break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: key.code = DialogKeyCode::Right; break;
    case WXK_UP:
    case WXK_NUMPAD_UP: key.code = DialogKeyCode::Up; break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: key.code = DialogKeyCode::Down; break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: key.code = DialogKeyCode::PageUp; break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: key.code = DialogKeyCode::PageDown; break;
    default: {
        const wxChar c = event.GetUnicodeKey();
        if (c > 32 && c < 127) {
            key.code = DialogKeyCode::Char;
            key.letter = static_cast<char>(c);
        }
        break;
    }
    }
    return key;
}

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
// logic. Keys come through the char hook, before the focused control sees
// them; a key the logic leaves alone goes on to the control.
class ModalWindow : public wxDialog {
public:
    ModalWindow(wxWindow* parent, const wxString& title, std::uint32_t style = 0)
        : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, WindowStyle(style)) {
        Bind(wxEVT_CHAR_HOOK, &ModalWindow::OnCharHook, this);
        Bind(wxEVT_CLOSE_WINDOW, &ModalWindow::OnClose, this);
        Bind(wxEVT_SIZE, &ModalWindow::OnSize, this);
    }
    // The dialog's own key handler (keys other than Enter and Escape, as
    // virtual keys) first, then the dialog keyboard.
    std::function<bool(int)> onVirtualKey;
    std::function<bool(const DialogKey&)> onKey;
    std::function<void()> onClose;
    // A resizable dialog: its client area has a new size.
    std::function<void(const wxSize&)> onResize;

private:
    void OnSize(wxSizeEvent& event) {
        event.Skip();
        if (onResize) onResize(GetClientSize());
    }
    void OnCharHook(wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool enterOrEscape = key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
        if (!enterOrEscape && onVirtualKey && onVirtualKey(VirtualKey(key))) return;
        if (onKey && onKey(ToDialogKey(event))) return;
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
    wxNotebook* book = nullptr;  // a sheet's tab strip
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
    // The CLIPBOARD selection, as the grid's Copy fills it.
    bool SetClipboardText(const std::string& text) override {
        wxClipboardLocker locker;
        if (!locker) return false;
        wxTheClipboard->Clear();
        return wxTheClipboard->SetData(new wxTextDataObject(TextToWx(text)));
    }
    DialogControls& CreatePage(int index) override { return create(index); }
    void ShowPage(int index) override {
        if (show) show(index);
    }
    bool TabsHaveFocus() const override { return book && wxWindow::FindFocus() == book; }
    void FocusTabs() override {
        if (book) book->SetFocus();
    }
};

// Moves `window` into its display's work area where it stands out of it.
void KeepInWorkArea(wxWindow& window) {
    const wxRect area = wxDisplay(&window).GetClientArea();
    const wxRect rect = window.GetRect();
    const int x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    const int y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    if (x != rect.x || y != rect.y) window.Move(x, y);
}

// A resizable dialog: never smaller than its template, opening large enough
// for the content of its stretching list boxes within the display's work
// area, its controls following its size.
void MakeResizable(ModalWindow& window, WxControls& controls) {
    const wxSize base = window.GetClientSize();
    window.SetMinClientSize(base);
    const wxRect area = wxDisplay(window.GetParent() ? window.GetParent() : &window).GetClientArea();
    const wxSize frame = window.GetSize() - window.GetClientSize();
    const std::vector<ContentFit> fits = controls.ContentFits();
    const Growth growth = OpeningGrowth(fits, area.width - frame.x - base.x, area.height - frame.y - base.y);
    window.SetClientSize(base + wxSize(growth.dx, growth.dy));
    controls.FollowClientSize(window.GetClientSize());
    window.onResize = [&controls](const wxSize& clientSize) { controls.FollowClientSize(clientSize); };
}

// The pages of a sheet leave its notebook when its window goes. GTK's
// accessible of each page (there is one as soon as an assistive technology
// has looked at the sheet) reports the page's leaving, and in doing so asks
// the notebook for the page's tab after the page has left it: a critical
// error each time. A notebook that shows no tabs is not asked for one.
void HideTabsBeforeThePagesGo(wxNotebook& book) {
#ifdef __WXGTK__
    gtk_notebook_set_show_tabs(GTK_NOTEBOOK(book.GetHandle()), FALSE);
#else
    (void)book;
#endif
}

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
    KeepInWorkArea(window);
    window.ShowModal();
    g_openWindows.pop_back();
    return session.result;
}

// A sheet's keyboard. Tab goes round the tab strip, the tab stops of the
// page in front, OK, Cancel and Apply; Ctrl+Tab and Ctrl+Page Down turn to
// the next page, with Shift or Page Up to the previous one; Enter presses a
// focused sheet button, else the page's; Escape is Cancel; the rest is the
// page's (mnemonics, radio arrows).
class SheetKeys {
public:
    SheetKeys(CPropertySheet& sheet, wxNotebook* book, std::vector<wxPanel*> panels, std::vector<wxButton*> buttons)
        : m_sheet(sheet), m_book(book), m_panels(std::move(panels)) {
        for (wxButton* button : buttons) {
            if (button) m_buttons.push_back(button);
        }
    }

    bool Press(const DialogKey& key) {
        const bool plain = !key.ctrl && !key.alt;
        if (key.code == DialogKeyCode::Escape && plain) {
            m_sheet.PressCancel();
            return true;
        }
        if (key.code == DialogKeyCode::Enter && plain) {
            PressEnter();
            return true;
        }
        if (key.ctrl && !key.alt && TurnsPage(key)) {
            const bool forward = key.code == DialogKeyCode::PageDown || (key.code == DialogKeyCode::Tab && !key.shift);
            TurnPage(forward);
            return true;
        }
        if (key.code == DialogKeyCode::Tab && plain) {
            Tab(!key.shift);
            return true;
        }
        CPropertyPage* page = m_sheet.GetActivePage();
        if (!page || !page->IsOpen() || key.code == DialogKeyCode::Tab) return false;
        if (key.code == DialogKeyCode::Enter || key.code == DialogKeyCode::Escape) return false;
        return page->PressKey(key);
    }

private:
    static bool TurnsPage(const DialogKey& key) {
        return key.code == DialogKeyCode::Tab || key.code == DialogKeyCode::PageUp ||
               key.code == DialogKeyCode::PageDown;
    }

    void PressEnter() {
        wxWindow* focus = wxWindow::FindFocus();
        if (focus == m_buttons[0]) return m_sheet.PressOk();
        if (focus == m_buttons[1]) return m_sheet.PressCancel();
        m_sheet.PressEnter();
    }

    void TurnPage(bool forward) {
        const int count = m_sheet.GetPageCount();
        if (count < 2) return;
        const int next = (m_sheet.GetActiveIndex() + (forward ? 1 : count - 1)) % count;
        m_sheet.SelectPage(next);
    }

    // Stops of the sheet in Tab order: 0 the tab strip, 1 the page, then
    // the buttons.
    int CurrentStop(DialogControls* page) const {
        wxWindow* focus = wxWindow::FindFocus();
        if (focus == m_book) return 0;
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            if (focus == m_buttons[i]) return static_cast<int>(i) + 2;
        }
        const int active = m_sheet.GetActiveIndex();
        wxWindow* panel =
            active >= 0 && active < static_cast<int>(m_panels.size()) ? m_panels[static_cast<size_t>(active)] : nullptr;
        for (wxWindow* w = focus; w && panel; w = w->GetParent()) {
            if (w == panel) return 1;
        }
        return page && page->GetFocus() != kNoId ? 1 : -1;
    }

    // Focuses stop `stop`, entering the page at its first or last control.
    bool FocusStop(int stop, DialogControls* page, bool forward) {
        if (stop == 0) {
            m_book->SetFocus();
            return true;
        }
        if (stop == 1) {
            const int id = page ? NextTabStop(*page, kNoId, forward) : kNoId;
            if (id == kNoId) return false;
            page->SetFocus(id);
            return true;
        }
        wxButton* button = m_buttons[static_cast<size_t>(stop - 2)];
        if (!button->IsEnabled()) return false;
        button->SetFocus();
        return true;
    }

    void Tab(bool forward) {
        CPropertyPage* active = m_sheet.GetActivePage();
        DialogControls* page = active ? active->Controls() : nullptr;
        const int stops = static_cast<int>(m_buttons.size()) + 2;
        int stop = CurrentStop(page);
        if (stop == 1 && page) {
            const int id = NextTabStop(*page, page->GetFocus(), forward);
            if (id != kNoId) return page->SetFocus(id);
        }
        if (stop < 0) stop = forward ? 0 : 2;  // into the page first
        for (int step = 1; step <= stops; ++step) {
            const int next = (stop + (forward ? step : stops - step)) % stops;
            if (FocusStop(next, page, forward)) return;
        }
    }

    CPropertySheet& m_sheet;
    wxNotebook* m_book;
    std::vector<wxPanel*> m_panels;
    std::vector<wxButton*> m_buttons;  // OK, Cancel, then Apply when shown
};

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
        window.onKey = [&dialog](const DialogKey& key) { return dialog.PressKey(key); };
        window.onClose = [&dialog] { dialog.OnCommand(IDCANCEL); };
        window.onVirtualKey = [&dialog](int key) { return dialog.PressVirtualKey(key); };
        ForwardMouseButtons(window, controls, dialog);
        DialogRunner::Open(dialog, controls, session);
        if (dialogTemplate.style & kDialogSizingBorder) MakeResizable(window, controls);
        std::function<void()> run;
        if (script) {
            run = [&dialog, &window, script] {
                DialogDriver driver(dialog);
                script(driver, window);
            };
        }
        result = ShowModally(window, session, run);
        window.onKey = nullptr;
        window.onVirtualKey = nullptr;
        window.onClose = nullptr;
        window.onResize = nullptr;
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
        auto controls =
            std::make_unique<WxControls>(panels[static_cast<size_t>(index)], sheet.GetPage(index)->Template());
        DialogControls& ref = *controls;
        pages[index] = std::move(controls);
        return ref;
    };
    session.book = book;
    session.show = [book](int index) {
        if (book->GetSelection() == index) return;
        // GTK hands a focus it finds on the page going away to a control of
        // the page coming in (the one it last had, else the next in its own
        // order). The sheet places the focus itself: park it on the tabs.
        wxWindow* focus = wxWindow::FindFocus();
        if (focus && focus != book && book->IsDescendant(focus)) book->SetFocus();
        book->ChangeSelection(static_cast<size_t>(index));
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
    SheetKeys keys{sheet, book, panels, {ok, cancel, apply}};
    window.onKey = [&keys](const DialogKey& key) { return keys.Press(key); };
    window.onClose = [&sheet] { sheet.PressCancel(); };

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
    window.onKey = nullptr;
    window.onClose = nullptr;
    sheet.Finish();
    pages.clear();
    HideTabsBeforeThePagesGo(*book);
    return result;
}

void KeepF10FromMenuBar() {
#ifdef __WXGTK__
    if (GtkSettings* settings = gtk_settings_get_default()) g_object_set(settings, "gtk-menu-bar-accel", "", nullptr);
#endif
}

}  // namespace zorvex
