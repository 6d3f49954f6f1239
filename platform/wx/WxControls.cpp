/*
 * Builds a wx control for each control of a dialog template and answers the dialog code's Do*
 * calls on them by control id. Each window goes three ways: into m_windows, which owns it and
 * deletes it in reverse order; into m_placed, with its template entry and its rectangle as built,
 * which FollowClientSize and ContentFits start from; and, for the first control with a given id,
 * into m_entries, which the accessors look up. Each control's wx events become control events
 * through Fire, after NoteFocus. While m_selecting is raised, text changes come from code or from
 * a list, and the text filters take them as they stand.
 */
#include "platform/wx/WxControls.h"

#include <algorithm>
#include <tuple>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "platform/CustomControls.h"
#include "platform/DialogText.h"
#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

// Right alignment wins when both flags are set; with neither, 0 leaves the default, left-aligned
// style.
long TextAlign(const ControlTemplate& control, long right, long centre) {
    if (control.Has(kAlignRight)) return right;
    if (control.Has(kAlignCenter)) return centre;
    return 0;
}

// What a text entry's edit field is, for the filter.
wxTextEntry* EntryOf(wxWindow* window) {
    // A wxTextCtrl is tried first, then a wxComboBox; any other kind of control gives null.
    if (auto* text = dynamic_cast<wxTextCtrl*>(window)) return text;
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) return combo;
    return nullptr;
}

// Whether `text` outside the characters [from, to) holds a point.
bool PointOutside(const wxString& text, long from, long to) {
    // For text "1.5" with the point itself selected (from 1, to 2), the left part "1" and the rest
    // "5" hold no point, so the result is false and typing a new point over the old one is still
    // allowed.
    return text.Left(static_cast<size_t>(from)).Contains('.') || text.Mid(static_cast<size_t>(to)).Contains('.');
}

// Whether `text` in a drop-down's edit field is the entry chosen in its list
// (text the list puts there, not the user's typing).
bool ShowsChoice(wxWindow* window, const wxString& text) {
    // Only a drop-down can show a choice; with no entry selected, the text is the user's.
    auto* combo = dynamic_cast<wxComboBox*>(window);
    if (!combo) return false;
    const int sel = combo->GetSelection();
    return sel != wxNOT_FOUND && combo->GetString(sel) == text;
}

// What list box `list` needs to show every entry whole: its lines measured
// one by one as its tree view measures a row (the column's cells given the
// row's data, in the list's own font), each row as tall as the tallest, and
// around them the room of the list's frame and of its scroll bars where they
// take room beside the rows. The tree view's own natural size is no answer
// here: it measures its rows a time slice at a time from GTK's idle work, so
// before the dialog is shown it knows only the rows a slice reached, fewer
// on a busy machine.
ContentFit MeasureList(wxListBox& list) {
    // The list's current size is the answer wherever GTK's tree view cannot be reached.
    ContentFit fit;
    fit.contentWidth = list.GetSize().x;
    fit.contentHeight = list.GetSize().y;
#ifdef __WXGTK__
    if (!list.m_treeview || !GTK_IS_SCROLLED_WINDOW(list.GetHandle())) return fit;
    GtkTreeView* tree = list.m_treeview;
    GtkTreeModel* model = gtk_tree_view_get_model(tree);
    GtkTreeViewColumn* column = gtk_tree_view_get_column(tree, 0);
    if (!model || !column) return fit;
    int cellWidth = 0, cellHeight = 0, rows = 0;
    GtkTreeIter row;
    // Each row's data is loaded into column 0 before that row is measured; the widest and the
    // tallest cell are kept, and rows are counted.
    for (gboolean more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
        gtk_tree_view_column_cell_set_cell_data(column, model, &row, FALSE, FALSE);
        int width = 0, height = 0;
        gtk_tree_view_column_cell_get_size(column, nullptr, nullptr, nullptr, &width, &height);
        cellWidth = std::max(cellWidth, width);
        cellHeight = std::max(cellHeight, height);
        ++rows;
    }
    int separatorX = 0, separatorY = 0;
    gtk_widget_style_get(GTK_WIDGET(tree), "horizontal-separator", &separatorX, "vertical-separator", &separatorY,
                         nullptr);
    const int rowsWidth = cellWidth + separatorX;
    // For example, 3 rows with cells 18 tall and a vertical separator of 2 give 3 × 20 = 60.
    const int rowsHeight = rows * (cellHeight + separatorY);
    // Around the rows, the room the scrolled window adds (its frame, its
    // scroll bars where they take room beside the rows): asked of GTK with
    // the tree view requesting a size larger than any it measures itself,
    // so that the answer is that size plus the room, whatever rows the tree
    // view has measured by now.
    GtkWidget* view = GTK_WIDGET(tree);
    // For example, rows 120 wide are requested as 65656, and a frame adding 4 returns 65660;
    // taking 65536 away leaves 124. The same holds for the height.
    constexpr int kBeyond = 1 << 16;
    int requestX = -1, requestY = -1;
    // The list's own size request is saved here and put back after measuring, so measuring leaves
    // the list's layout as it was.
    gtk_widget_get_size_request(view, &requestX, &requestY);
    gtk_widget_set_size_request(view, rowsWidth + kBeyond, rowsHeight + kBeyond);
    const wxSize natural = ScrolledNaturalSize(list) - wxSize(kBeyond, kBeyond);
    gtk_widget_set_size_request(view, requestX, requestY);
    fit.contentWidth = natural.x;
    fit.contentHeight = natural.y;
#endif
    return fit;
}

// What a label that stretches sideways needs to show its text whole: the
// text's own extent in the label's font.
ContentFit MeasureLabel(wxWindow& label) {
    ContentFit fit;
    // The result is never narrower than the label already is; the height stays as placed.
    fit.contentWidth = std::max(label.GetSize().x, label.GetBestSize().x);
    fit.contentHeight = label.GetSize().y;
    return fit;
}

}  // namespace

// Asks GTK for the scrolled window's natural size with natural-size propagation turned on, so the
// size includes its child's natural size plus the window's own frame and scroll bars. Both
// propagation settings are put back afterwards. Elsewhere than on GTK, or when the handle is not a
// scrolled window, the current size is returned.
wxSize ScrolledNaturalSize(wxWindow& scrolledWindow) {
    wxSize size = scrolledWindow.GetSize();
#ifdef __WXGTK__
    if (!GTK_IS_SCROLLED_WINDOW(scrolledWindow.GetHandle())) return size;
    GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(scrolledWindow.GetHandle());
    const gboolean wide = gtk_scrolled_window_get_propagate_natural_width(scrolled);
    const gboolean tall = gtk_scrolled_window_get_propagate_natural_height(scrolled);
    gtk_scrolled_window_set_propagate_natural_width(scrolled, TRUE);
    gtk_scrolled_window_set_propagate_natural_height(scrolled, TRUE);
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(GTK_WIDGET(scrolled), nullptr, &natural);
    gtk_scrolled_window_set_propagate_natural_width(scrolled, wide);
    gtk_scrolled_window_set_propagate_natural_height(scrolled, tall);
    size = wxSize(natural.width, natural.height);
#endif
    return size;
}

void WxControls::RegisterCustom(std::string className, CustomFactory factory) {
    // A null factory is stored as an empty std::any; Build's any_cast then fails and a plain panel
    // stands in for the control.
    RegisterCustomControlWindow(className, factory ? std::any(std::move(factory)) : std::any());
}

wxRect WxControls::ToPixels(wxWindow* parent, const ControlTemplate& control) {
    // Dialog units are converted with the parent's font, for the position and the size alike.
    const wxPoint pos = parent->ConvertDialogToPixels(wxPoint(control.x, control.y));
    const wxSize size = parent->ConvertDialogToPixels(wxSize(control.cx, control.cy));
    return wxRect(pos, size);
}

void WxControls::FollowClientSize(const wxSize& clientSize) {
    // Growth is measured against the template's own size in pixels. For example, a template 200
    // units wide that converts to 300 px, in a client area 360 wide, grows by 60.
    const wxSize base = m_parent->ConvertDialogToPixels(wxSize(Template().cx, Template().cy));
    const wxSize growth = clientSize - base;
    constexpr std::uint32_t kFollows = kAnchorRight | kAnchorBottom | kStretchWidth | kStretchHeight;
    // Each move starts from the rectangle a control had when it was built, not from where an
    // earlier call put it, so calls do not add up. Controls without an anchor or stretch flag stay
    // where they are.
    for (const Placed& placed : m_placed) {
        if ((placed.control->flags & kFollows) == 0) continue;
        const wxRect& r = placed.rect;
        const PixelRect to = FollowGrowth(placed.control->flags, {r.x, r.y, r.width, r.height}, growth.x, growth.y);
        placed.window->SetSize(to.x, to.y, to.width, to.height);
    }
}

// Only list boxes and labels that stretch are measured. Each fit carries the control's flags and
// its built width and height, beside the content size.
std::vector<ContentFit> WxControls::ContentFits() const {
    std::vector<ContentFit> fits;
    for (const Placed& placed : m_placed) {
        const ControlTemplate& control = *placed.control;
        if (!control.Has(kStretchWidth | kStretchHeight)) continue;
        ContentFit fit;
        if (control.kind == ControlKind::ListBox) {
            fit = MeasureList(*static_cast<wxListBox*>(placed.window));
        } else if (control.kind == ControlKind::Static) {
            fit = MeasureLabel(*placed.window);
        } else {
            continue;
        }
        fit.flags = control.flags;
        fit.width = placed.rect.width;
        fit.height = placed.rect.height;
        fits.push_back(fit);
    }
    return fits;
}

WxControls::WxControls(wxWindow* parent, const DialogTemplate& dialogTemplate, wxWindow* captionWindow)
    : DialogControls(dialogTemplate),
      m_parent(parent),
      m_captionWindow(captionWindow),
      m_caption(dialogTemplate.caption) {
    if (m_captionWindow) m_captionWindow->SetLabel(TextToWx(m_caption));
    // Controls are built in template order, which is also their creation and tab order.
    for (const ControlTemplate& control : dialogTemplate.controls) Build(control);
}

WxControls::~WxControls() {
    // The controls (and the handlers bound to them) go with this object;
    // hosts destroy it before the window that holds the controls.
    SetEventSink(nullptr);
    // Windows go in the reverse of their creation. A radio group's hidden button was created
    // before the group's buttons, so it is destroyed after them.
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) delete *it;
}

void WxControls::Build(const ControlTemplate& control) {
    const wxRect rect = ToPixels(m_parent, control);
    const wxString text = TextToWx(control.text);
    const int id = control.id;
    Entry entry;
    wxWindow* window = nullptr;
    switch (control.kind) {
    case ControlKind::Static: {
        // wxST_NO_AUTORESIZE keeps the label at its template size when its text changes.
        long style = wxST_NO_AUTORESIZE | TextAlign(control, wxALIGN_RIGHT, wxALIGN_CENTRE_HORIZONTAL);
        if (control.Has(kBorder)) style |= wxBORDER_SUNKEN;
        window = new wxStaticText(m_parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize(), style);
        break;
    }
    case ControlKind::GroupBox:
        window = new wxStaticBox(m_parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize());
        break;
    case ControlKind::PushButton: {
        auto* button = new wxButton(m_parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize());
        if (control.Has(kDefault)) button->SetDefault();
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
            NoteFocus(id);
            Fire(id, ControlEvent::Clicked);
        });
        window = button;
        break;
    }
    case ControlKind::CheckBox: {
        auto* check = new wxCheckBox(m_parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize());
        check->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) {
            NoteFocus(id);
            Fire(id, ControlEvent::Clicked);
        });
        window = check;
        break;
    }
    case ControlKind::RadioButton: {
        // The first button of a group makes the group's hidden button, which starts the group with
        // wxRB_GROUP. Later members built after that first one share it and join with style 0. A
        // button outside any group, or whose group's first button has not been built, stands alone
        // with wxRB_SINGLE.
        const std::vector<int> group = Template().RadioGroup(id);
        if (!group.empty() && group.front() == id) {
            // GTK always keeps one button of a group active; this hidden one
            // is active when the group shows none.
            entry.noneButton =
                new wxRadioButton(m_parent, wxID_ANY, wxString(), rect.GetPosition(), wxSize(1, 1), wxRB_GROUP);
            entry.noneButton->Hide();
            // Checking the hidden button makes the group start with no visible button checked.
            entry.noneButton->SetValue(true);
            m_windows.push_back(entry.noneButton);
        } else if (!group.empty() && m_entries.count(group.front())) {
            entry.noneButton = m_entries[group.front()].noneButton;
        }
        auto* radio = new wxRadioButton(m_parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize(),
                                        entry.noneButton ? 0 : wxRB_SINGLE);
        radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
            NoteFocus(id);
            Fire(id, ControlEvent::Clicked);
        });
        window = radio;
        break;
    }
    case ControlKind::Edit: {
        long style = TextAlign(control, wxTE_RIGHT, wxTE_CENTRE);
        if (control.Has(kPassword)) style |= wxTE_PASSWORD;
        if (control.Has(kReadOnly)) style |= wxTE_READONLY;
        auto* edit = new wxTextCtrl(m_parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize(), style);
        BindTextFilter(id, edit);
        window = edit;
        break;
    }
    case ControlKind::DropList: {
        // A height of -1 keeps the control's natural height; CentreOnRow then places it
        // vertically.
        auto* choice = new wxChoice(m_parent, wxID_ANY, rect.GetPosition(), wxSize(rect.width, -1));
        CentreOnRow(choice, control);
        choice->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) {
            NoteFocus(id);
            // A pick from the list is both a selection change and a finished selection, so both
            // events fire, in that order.
            Fire(id, ControlEvent::SelChange);
            Fire(id, ControlEvent::SelEndOk);
        });
        BindTypeAhead(id, choice);
        window = choice;
        break;
    }
    case ControlKind::DropDown: {
        auto* combo = new wxComboBox(m_parent, wxID_ANY, wxString(), rect.GetPosition(), wxSize(rect.width, -1), 0,
                                     nullptr, wxCB_DROPDOWN);
        CentreOnRow(combo, control);
        combo->Bind(wxEVT_COMBOBOX, [this, id](wxCommandEvent&) {
            NoteFocus(id);
            Fire(id, ControlEvent::SelChange);
            Fire(id, ControlEvent::SelEndOk);
        });
        BindTextFilter(id, combo);
        window = combo;
        break;
    }
    case ControlKind::ListBox: {
        // Multiple selection uses the extended style, where the user can extend the selection with
        // Shift and add to it with Ctrl.
        long style = control.Has(kMultiSelect) ? wxLB_EXTENDED : wxLB_SINGLE;
        auto* list = new wxListBox(m_parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), 0, nullptr, style);
        list->Bind(wxEVT_LISTBOX, [this, id](wxCommandEvent&) {
            NoteFocus(id);
            Fire(id, ControlEvent::SelChange);
        });
        list->Bind(wxEVT_LISTBOX_DCLICK, [this, id](wxCommandEvent&) { Fire(id, ControlEvent::DoubleClicked); });
        window = list;
        break;
    }
    case ControlKind::Progress:
        // The gauge starts with a range of 100; DoSetRange changes it later.
        window = new wxGauge(m_parent, wxID_ANY, 100, rect.GetPosition(), rect.GetSize(),
                             wxGA_HORIZONTAL | wxGA_SMOOTH | (control.Has(kBorder) ? wxBORDER_SUNKEN : 0));
        break;
    case ControlKind::Slider: {
        auto* slider = new wxSlider(m_parent, wxID_ANY, 0, 0, 100, rect.GetPosition(), rect.GetSize(), wxSL_HORIZONTAL);
        slider->Bind(wxEVT_SLIDER, [this, id](wxCommandEvent&) { Fire(id, ControlEvent::Scroll); });
        window = slider;
        break;
    }
    case ControlKind::Custom: {
        // The factory is looked up by class name. When it is missing or holds another type, or
        // gives no window, a bordered panel carrying the text stands in for the control.
        const std::any stored = FindWindowFactory(std::string(control.className));
        if (const auto* factory = std::any_cast<CustomFactory>(&stored)) {
            CustomParts parts = (*factory)(m_parent, rect, control);
            window = parts.window;
            entry.custom = parts.custom;
            ConnectCustom(id, entry.custom);
        }
        if (!window) {
            window = new wxPanel(m_parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_SIMPLE);
            window->SetLabel(text);
        }
        break;
    }
    }
    if (!window) return;
    m_windows.push_back(window);
    // The rectangle is read back from the window, so a drop-down's position after CentreOnRow and
    // its natural height are what get recorded.
    m_placed.push_back({window, &control, window->GetRect()});
    if (control.Has(kDisabled)) window->Enable(false);
    if (control.Has(kHidden)) window->Hide();
    // A control with kNoId, or with an id already taken, is placed and owned but cannot be reached
    // by id and gets no focus handlers.
    if (id == kNoId || m_entries.count(id)) return;
    entry.window = window;
    m_entries[id] = entry;
    BindCommon(id, window);
}

void WxControls::CentreOnRow(wxWindow* window, const ControlTemplate& control) {
    // A drop-down's template height is that of the opened list; the closed
    // control keeps its natural height, centred on the row of an edit box
    // (12 dialog units) that the template places it in.
    const int row = m_parent->ConvertDialogToPixels(wxSize(0, kListRowHeight)).y;
    const int height = window->GetSize().y;
    const wxPoint pos = m_parent->ConvertDialogToPixels(wxPoint(control.x, control.y));
    window->Move(pos.x, pos.y + (row - height) / 2);
}

void WxControls::BindCommon(int id, wxWindow* window) {
    window->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
        NoteFocus(id);
        event.Skip();
    });
    // On losing focus, the id noted is that of the window receiving focus, or kNoId when that
    // window is not one of these controls. Skip lets wx go on with its own handling.
    window->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        NoteFocus(IdOf(event.GetWindow()));
        event.Skip();
    });
}

int WxControls::IdOf(const wxWindow* window) const {
    // The search walks up from the window through its parents, so an inner part of a control, such
    // as a drop-down's entry, maps to the control's id. It stops at the dialog window; a window
    // outside it gives kNoId.
    for (; window; window = window->GetParent()) {
        for (const auto& [id, entry] : m_entries) {
            if (entry.window == window) return id;
        }
        if (window == m_parent) break;
    }
    return kNoId;
}

std::string WxControls::KeptOver(int id, const wxString& before, long from, long to, const std::string& text) const {
    // TypedInsertion is given the length of the text before the change, the length of the span
    // being replaced, the inserted text, and whether a point lies outside that span. Its result is
    // the text the guard keeps.
    return TypedInsertion(id, static_cast<int>(before.length()), static_cast<int>(to - from), text,
                          PointOutside(before, from, to));
}

void WxControls::BindTextFilter(int id, wxWindow* window) {
    wxTextEntry* entry = EntryOf(window);
    // Whatever inserts the text (keys, pastes, the primary selection, a drop,
    // an input method), the edit keeps what typing it would have kept; text
    // set by code, and a drop-down's entry picked from its list, are taken
    // as they stand.
    auto guard = std::make_shared<EntryTextGuard>(
        *entry, *window,
        [this, id](const wxString& before, long from, long to, const std::string& inserted) {
            return KeptOver(id, before, from, to, inserted);
        },
        [this, window](const wxString& inserted) { return m_selecting || ShowsChoice(window, inserted); });
    // The map keeps the guard alive for GuardOf and the code scopes; the event handler holds it as
    // well.
    m_guards.emplace(id, guard);
    window->Bind(wxEVT_TEXT, [this, id, window, guard](wxCommandEvent&) {
        // Text from code, or an entry picked from the list, is taken as set without an EditChange.
        // Other text fires EditChange only when the guard's Check reports true.
        if (m_selecting || ShowsChoice(window, EntryOf(window)->GetValue())) {
            guard->TakeAsSet();
            return;
        }
        if (guard->Check()) Fire(id, ControlEvent::EditChange);
    });
}

void WxControls::BindTypeAhead(int id, wxWindow* window) {
    window->Bind(wxEVT_CHAR, [this, id](wxKeyEvent& event) {
        const wxChar key = event.GetUnicodeKey();
        // The key is mapped to a single byte of code page 1252; with no key at all the byte is −1.
        const int byte = key == WXK_NONE ? -1 : CharTo1252(key);
        // Control characters, space, keys with no byte, Ctrl or Alt combinations and disabled
        // controls go on to wx's own handling.
        if (byte <= 32 || event.ControlDown() || event.AltDown() || !IsEnabled(id)) {
            event.Skip();
            return;
        }
        // The search starts from the current entry, so pressing the same letter again can move on
        // through entries sharing that letter.
        const int index = FindString(id, GetCurSel(id), std::string(1, static_cast<char>(byte)));
        // The key is used up even when nothing matches or the match is the current entry; events
        // fire only when the selection moves.
        if (index < 0 || index == GetCurSel(id)) return;
        SetCurSel(id, index);
        Fire(id, ControlEvent::SelChange);
        Fire(id, ControlEvent::SelEndOk);
    });
}

std::string WxControls::GetCaption() const {
    // Without a caption window, the caption is the stored copy that SetCaption keeps.
    return m_captionWindow ? TextFromWx(m_captionWindow->GetLabel()) : m_caption;
}

void WxControls::SetCaption(std::string_view caption) {
    m_caption = caption;
    if (m_captionWindow) m_captionWindow->SetLabel(TextToWx(caption));
}

wxWindow* WxControls::Window(int id) const {
    auto it = m_entries.find(id);
    // An unknown id gives null.
    return it == m_entries.end() ? nullptr : it->second.window;
}

std::string WxControls::DoGetText(int id) const {
    wxWindow* window = At(id).window;
    // Text controls and drop-downs give their edit text; every other control gives its label.
    if (wxTextEntry* entry = EntryOf(window)) return TextFromWx(entry->GetValue());
    return TextFromWx(window->GetLabel());
}

void WxControls::DoSetText(int id, const std::string& text) {
    EntryTextGuard::CodeScope byCode(GuardOf(id));
    wxWindow* window = At(id).window;
    // For a drop-down, the selection is dropped first, so the new text is not reported as a list
    // entry until one is picked. m_selecting marks the change as made by code.
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
        m_selecting = true;
        combo->SetSelection(wxNOT_FOUND);
        combo->ChangeValue(TextToWx(text));
        m_selecting = false;
        return;
    }
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) {
        edit->ChangeValue(TextToWx(text));
        return;
    }
    window->SetLabel(TextToWx(text));
}

void WxControls::DoSetEditSel(int id, int from, int to) {
    if (wxTextEntry* entry = EntryOf(At(id).window)) entry->SetSelection(from, to);
}

std::pair<int, int> WxControls::DoGetEditSel(int id) const {
    long from = 0, to = 0;
    if (const wxTextEntry* entry = EntryOf(At(id).window)) entry->GetSelection(&from, &to);
    return {static_cast<int>(from), static_cast<int>(to)};
}

bool WxControls::DoGetCheck(int id) const {
    wxWindow* window = At(id).window;
    if (auto* radio = dynamic_cast<wxRadioButton*>(window)) return radio->GetValue();
    if (auto* check = dynamic_cast<wxCheckBox*>(window)) return check->GetValue();
    return false;
}

void WxControls::DoSetCheck(int id, bool checked) {
    // GTK cannot uncheck a grouped radio button, so unchecking a checked one checks the group's
    // hidden button instead. Unchecking a grouped button that is not checked does nothing. A
    // standalone button is set directly.
    const Entry& entry = At(id);
    if (auto* radio = dynamic_cast<wxRadioButton*>(entry.window)) {
        if (checked) {
            radio->SetValue(true);
        } else if (radio->GetValue() && entry.noneButton) {
            entry.noneButton->SetValue(true);
        } else if (!entry.noneButton) {
            radio->SetValue(false);
        }
        return;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(entry.window)) check->SetValue(checked);
}

// wxChoice, wxComboBox and wxListBox share wxItemContainer.
static wxItemContainer* ItemsOf(wxWindow* window) { return dynamic_cast<wxItemContainer*>(window); }

// The id must name a choice, drop-down or list box; these share the item container that ItemsOf
// casts to.
int WxControls::DoGetCount(int id) const { return static_cast<int>(ItemsOf(At(id).window)->GetCount()); }

std::string WxControls::DoGetItem(int id, int index) const {
    return TextFromWx(ItemsOf(At(id).window)->GetString(static_cast<unsigned>(index)));
}

void WxControls::DoInsertItem(int id, int index, const std::string& text) {
    EntryTextGuard::CodeScope byCode(GuardOf(id));
    wxWindow* window = At(id).window;
    // A drop-down keeps its edit text while entries come and go.
    m_selecting = true;
    ItemsOf(window)->Insert(TextToWx(text), static_cast<unsigned>(index));
    m_selecting = false;
}

void WxControls::DoDeleteItem(int id, int index) {
    EntryTextGuard::CodeScope byCode(GuardOf(id));
    m_selecting = true;
    ItemsOf(At(id).window)->Delete(static_cast<unsigned>(index));
    m_selecting = false;
}

void WxControls::DoClearItems(int id) {
    EntryTextGuard::CodeScope byCode(GuardOf(id));
    wxWindow* window = At(id).window;
    m_selecting = true;
    ItemsOf(window)->Clear();
    // The edit text is emptied as well, so a cleared drop-down shows nothing.
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) combo->ChangeValue(wxString());
    m_selecting = false;
}

int WxControls::DoGetCurSel(int id) const {
    wxWindow* window = At(id).window;
    // A multiple-selection list reports its first selected index, or −1 when nothing is selected.
    if (auto* list = dynamic_cast<wxListBox*>(window); list && list->HasMultipleSelection()) {
        wxArrayInt selections;
        list->GetSelections(selections);
        return selections.empty() ? -1 : selections[0];
    }
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
        // GTK may keep an entry active after the edit field changed.
        const int sel = combo->GetSelection();
        // For example, with "Red" selected and the user having typed "Reds", the result is −1.
        return sel != wxNOT_FOUND && combo->GetString(sel) == combo->GetValue() ? sel : -1;
    }
    const int sel = dynamic_cast<wxItemContainerImmutable*>(window)->GetSelection();
    return sel == wxNOT_FOUND ? -1 : sel;
}

void WxControls::DoSetCurSel(int id, int index) {
    EntryTextGuard::CodeScope byCode(GuardOf(id));
    wxWindow* window = At(id).window;
    // A multiple-selection list ignores this call; its entries are selected one by one through
    // DoSetSel.
    if (auto* list = dynamic_cast<wxListBox*>(window); list && list->HasMultipleSelection()) return;
    m_selecting = true;
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
        combo->SetSelection(index < 0 ? wxNOT_FOUND : index);
        // A negative index clears the selection and, for a drop-down, empties its edit text as
        // well.
        if (index < 0) combo->ChangeValue(wxString());
    } else if (auto* list = dynamic_cast<wxListBox*>(window)) {
        list->SetSelection(index < 0 ? wxNOT_FOUND : index);
    } else {
        dynamic_cast<wxItemContainerImmutable*>(window)->SetSelection(index < 0 ? wxNOT_FOUND : index);
    }
    m_selecting = false;
}

EntryTextGuard* WxControls::GuardOf(int id) const {
    auto it = m_guards.find(id);
    // Null for controls that were never given a text filter.
    return it == m_guards.end() ? nullptr : it->second.get();
}

bool WxControls::DoGetSel(int id, int index) const {
    auto* list = dynamic_cast<wxListBox*>(At(id).window);
    // Any control other than a list box reports no selection.
    return list && list->IsSelected(index);
}

void WxControls::DoSetSel(int id, int index, bool select) {
    auto* list = dynamic_cast<wxListBox*>(At(id).window);
    if (!list) return;
    if (select) {
        list->Select(index);
    } else {
        list->Deselect(index);
    }
}

void WxControls::DoSetRange(int id, int low, int high) {
    wxWindow* window = At(id).window;
    if (auto* slider = dynamic_cast<wxSlider*>(window)) slider->SetRange(low, high);
    // A gauge has no lower bound of its own, so it holds the width of the range, at least 1. For
    // example, 50..150 gives a gauge range of 100; DoSetPos(75) stores 25, and DoGetPos adds 50
    // back. Positions below the low end are clamped to 0.
    if (auto* gauge = dynamic_cast<wxGauge*>(window)) gauge->SetRange(std::max(1, high - low));
}

int WxControls::DoGetPos(int id) const {
    wxWindow* window = At(id).window;
    if (auto* slider = dynamic_cast<wxSlider*>(window)) return slider->GetValue();
    if (auto* gauge = dynamic_cast<wxGauge*>(window)) return gauge->GetValue() + GetRangeLow(id);
    return 0;
}

void WxControls::DoSetPos(int id, int pos) {
    wxWindow* window = At(id).window;
    if (auto* slider = dynamic_cast<wxSlider*>(window)) slider->SetValue(pos);
    if (auto* gauge = dynamic_cast<wxGauge*>(window)) gauge->SetValue(std::max(0, pos - GetRangeLow(id)));
}

void WxControls::DoEnable(int id, bool enable) { At(id).window->Enable(enable); }
// Only the control's own enabled state counts, not that of its parents.
bool WxControls::DoIsEnabled(int id) const { return At(id).window->IsThisEnabled(); }
void WxControls::DoShow(int id, bool show) { At(id).window->Show(show); }
bool WxControls::DoIsVisible(int id) const { return At(id).window->IsShown(); }
void WxControls::DoSetFocus(int id) { At(id).window->SetFocus(); }
// The window itself, not its first child as a container's SetFocus would pick.
void WxControls::DoFocusDialog() { m_parent->wxWindow::SetFocus(); }
// Null for a control that is not custom, and for a custom control whose factory made no custom
// part.
CustomWindow* WxControls::DoCustom(int id) { return At(id).custom; }

}  // namespace zorvex
