// The real controls of a dialog or property page: builds wxWidgets controls
// from a template at their dialog-unit positions (converted with the
// parent's own font, so a template keeps its proportions on GTK's larger
// fonts) and gives them the semantics of DialogControls.
//
// GTK details handled here: a radio group that shows no button checked (a
// hidden extra button heads every group), edits that filter the text the
// user puts in themselves (upper case, digits only, limit), by whatever
// means it arrives, so that text set by code is never cut or changed,
// selection by prefix in plain choices, and typing a letter in a drop-down
// list picks the next entry that begins with it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/window.h>

#include "platform/DialogControls.h"
#include "platform/DialogLayout.h"
#include "platform/wx/EntryTextGuard.h"
#include "platform/wx/WxText.h"

class wxRadioButton;

namespace zorvex {

// The natural size of `scrolledWindow` (a list box's GTK scrolled window)
// around its child's natural size, with the room of its frame and of its
// scroll bars where they take room beside the child: the size that shows
// the child whole.
wxSize ScrolledNaturalSize(wxWindow& scrolledWindow);

class WxControls : public DialogControls {
public:
    // Builds the controls as children of `parent`. `captionWindow` carries the
    // caption (the dialog), nullptr for a property page.
    WxControls(wxWindow* parent, const DialogTemplate& dialogTemplate, wxWindow* captionWindow = nullptr);
    ~WxControls() override;

    std::string GetCaption() const override;
    void SetCaption(std::string_view caption) override;

    // The window of control `id`, or nullptr.
    wxWindow* Window(int id) const;

    // Dialog units to pixels with the parent's font.
    static wxRect ToPixels(wxWindow* parent, const ControlTemplate& control);

    // Resizable dialogs (DialogLayout.h): places every control with anchor
    // flags for a client area of `clientSize`, from where it was built for
    // the template's size.
    void FollowClientSize(const wxSize& clientSize);
    // What each stretching list box and label needs to show all its lines
    // whole, measured from the lines themselves.
    std::vector<ContentFit> ContentFits() const;
    // The row height, in dialog units, on which drop-downs are centred.
    static constexpr int kListRowHeight = 12;

    // Custom controls by class name. The factory creates the window with
    // `parent`, the rectangle in pixels and the template row; the window may
    // also implement CustomWindow. Without a factory a plain bordered panel
    // stands in.
    struct CustomParts {
        wxWindow* window = nullptr;
        CustomWindow* custom = nullptr;
    };
    using CustomFactory = std::function<CustomParts(wxWindow* parent, const wxRect& rect, const ControlTemplate&)>;
    static void RegisterCustom(std::string className, CustomFactory factory);

protected:
    std::string DoGetText(int id) const override;
    void DoSetText(int id, const std::string& text) override;
    void DoSetEditSel(int id, int from, int to) override;
    std::pair<int, int> DoGetEditSel(int id) const override;
    bool DoGetCheck(int id) const override;
    void DoSetCheck(int id, bool checked) override;
    int DoGetCount(int id) const override;
    std::string DoGetItem(int id, int index) const override;
    void DoInsertItem(int id, int index, const std::string& text) override;
    void DoDeleteItem(int id, int index) override;
    void DoClearItems(int id) override;
    int DoGetCurSel(int id) const override;
    void DoSetCurSel(int id, int index) override;
    bool DoGetSel(int id, int index) const override;
    void DoSetSel(int id, int index, bool select) override;
    void DoSetRange(int id, int low, int high) override;
    int DoGetPos(int id) const override;
    void DoSetPos(int id, int pos) override;
    void DoEnable(int id, bool enable) override;
    bool DoIsEnabled(int id) const override;
    void DoShow(int id, bool show) override;
    bool DoIsVisible(int id) const override;
    void DoSetFocus(int id) override;
    void DoFocusDialog() override;
    CustomWindow* DoCustom(int id) override;

private:
    struct Entry {
        wxWindow* window = nullptr;
        wxRadioButton* noneButton = nullptr;  // radio buttons: the group's hidden button
        CustomWindow* custom = nullptr;
    };
    void Build(const ControlTemplate& control);
    void CentreOnRow(wxWindow* window, const ControlTemplate& control);
    void BindCommon(int id, wxWindow* window);
    void BindTextFilter(int id, wxWindow* window);
    // What edit `id` keeps of `text` put in place of the characters [from,
    // to) of `before`.
    std::string KeptOver(int id, const wxString& before, long from, long to, const std::string& text) const;
    // The guard of edit or drop-down `id` (nullptr for other controls): text
    // set inside its CodeScope is code's, never cut.
    EntryTextGuard* GuardOf(int id) const;
    void BindTypeAhead(int id, wxWindow* window);
    int IdOf(const wxWindow* window) const;
    const Entry& At(int id) const { return m_entries.at(id); }

    // A window as built for the template's size, for FollowClientSize.
    struct Placed {
        wxWindow* window = nullptr;
        const ControlTemplate* control = nullptr;
        wxRect rect;
    };

    wxWindow* m_parent;
    wxWindow* m_captionWindow;
    std::vector<Placed> m_placed;
    std::string m_caption;
    std::map<int, Entry> m_entries;
    std::vector<wxWindow*> m_windows;                         // every window made, for destruction
    std::map<int, std::shared_ptr<EntryTextGuard>> m_guards;  // edits and drop-downs
    // Suppresses the text notification a drop-down raises while its
    // selection fills the edit field.
    bool m_selecting = false;
};

}  // namespace zorvex
