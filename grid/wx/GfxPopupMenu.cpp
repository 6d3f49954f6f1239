/*
 * An owner-drawn popup menu and the window that shows it. TrackPopupMenu creates a MenuWindow that
 * sizes itself with MenuSize and paints through DrawMenu. It maps the mouse to items with the same
 * MeasureItem heights that DrawMenu lays out with, so hit testing and drawing stay in step. Run
 * spins a nested event loop with mouse capture and an application-wide key filter until Close ends
 * it. A chosen command id is then sent to the owner as a wxEVT_MENU event. CreatePopupMenu must
 * run before any call that reaches Menu() or m_menu.
 */
#include "grid/wx/GfxPopupMenu.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/evtloop.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

#include "grid/wx/GridText.h"
#include "grid/GfxToolbar.h"

using zorvex::ToWxColour;

namespace zorvex {

// Reads the current system colours on every call, so a theme change shows in menus built after it.
MenuColours MenuColours::System() {
    auto sys = [](wxSystemColour index) { return FromWxColour(wxSystemSettings::GetColour(index)); };
    MenuColours c;
    c.menuText = sys(wxSYS_COLOUR_MENUTEXT);
    c.highlightText = sys(wxSYS_COLOUR_HIGHLIGHTTEXT);
    c.imageBk = sys(wxSYS_COLOUR_BTNFACE);
    c.menu = sys(wxSYS_COLOUR_MENU);
    c.highlight = sys(wxSYS_COLOUR_HIGHLIGHT);
    c.btnHighlight = sys(wxSYS_COLOUR_BTNHIGHLIGHT);
    c.btnShadow = sys(wxSYS_COLOUR_BTNSHADOW);
    c.grayText = sys(wxSYS_COLOUR_GRAYTEXT);
    return c;
}

MenuColours MenuColours::Fixed() {
    MenuColours c;
    c.menuText = Rgb(0, 0, 0);
    c.highlightText = Rgb(255, 255, 255);
    c.imageBk = Rgb(192, 192, 192);
    c.menu = Rgb(192, 192, 192);
    c.highlight = Rgb(0, 0, 128);
    c.btnHighlight = Rgb(255, 255, 255);
    c.btnShadow = Rgb(128, 128, 128);
    c.grayText = Rgb(128, 128, 128);
    return c;
}

}  // namespace zorvex

namespace {

// Margin of the menu window around its items.
constexpr int kBorder = 3;

// The pen stays selected in `dc` after the call.
void Line(wxDC& dc, zorvex::ColorRef colour, int x1, int y1, int x2, int y2) {
    dc.SetPen(wxPen(ToWxColour(colour)));
    dc.DrawLine(x1, y1, x2, y2);
}

// A frame round `r`: top and left in `topLeft`, bottom and right in
// `bottomRight`.
void Frame(wxDC& dc, const wxRect& r, zorvex::ColorRef topLeft, zorvex::ColorRef bottomRight) {
    // DrawLine leaves out its end point, so the right edge runs to bottom + 1 to cover the
    // bottom-right corner pixel.
    const int right = r.GetRight(), bottom = r.GetBottom();
    Line(dc, topLeft, r.x, bottom, r.x, r.y);
    Line(dc, topLeft, r.x, r.y, right, r.y);
    Line(dc, bottomRight, right, r.y, right, bottom + 1);
    Line(dc, bottomRight, r.x, bottom, right, bottom);
}

void Fill(wxDC& dc, const wxRect& r, zorvex::ColorRef colour) {
    // The transparent pen leaves no outline, so exactly `r` is filled in the brush colour.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(colour)));
    dc.DrawRectangle(r);
}

// Draws a menu text in `rect`: '&' marks the mnemonic, a tab separates the
// label (left) from the accelerator text (right).
void MenuText(wxDC& dc, const std::string& text, const wxRect& rect, zorvex::ColorRef colour) {
    dc.SetTextForeground(ToWxColour(colour));
    const wxString all = zorvex::TextToWx(text);
    // Only the first tab splits the text: "&Copy\tCtrl+C" draws "Copy" on the left with the C
    // underlined, and "Ctrl+C" on the right with no mnemonic (index -1).
    const int tab = all.Find('\t');
    auto draw = [&](const wxString& part, int align) {
        wxString label;
        const int accel = wxControl::FindAccelIndex(part, &label);
        dc.DrawLabel(label, rect, align | wxALIGN_CENTER_VERTICAL, accel);
    };
    if (tab == wxNOT_FOUND) {
        draw(all, wxALIGN_LEFT);
        return;
    }
    draw(all.Left(tab), wxALIGN_LEFT);
    draw(all.Mid(tab + 1), wxALIGN_RIGHT);
}

// The menu's window: items one below the other, the selected one
// highlighted; Up, Down, Home, End move, Enter or a click chooses, Escape or
// a click elsewhere closes.
class MenuWindow : public wxPopupWindow, public wxEventFilter {
public:
    MenuWindow(wxWindow* parent, CGfxPopupMenu& menu, bool rightButton)
        : wxPopupWindow(parent, wxBORDER_NONE), m_menu(menu), m_bRightButton(rightButton) {
        // wxAutoBufferedPaintDC in OnPaint needs the paint background style. The window is sized
        // once here, so items changed while it is open keep the old size.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        wxClientDC dc(this);
        SetClientSize(m_menu.MenuSize(dc));
        Bind(wxEVT_PAINT, &MenuWindow::OnPaint, this);
        Bind(wxEVT_MOTION, &MenuWindow::OnMotion, this);
        Bind(wxEVT_LEFT_UP, &MenuWindow::OnButtonUp, this);
        Bind(wxEVT_RIGHT_UP, &MenuWindow::OnButtonUp, this);
        Bind(wxEVT_LEFT_DOWN, &MenuWindow::OnButtonDown, this);
        Bind(wxEVT_RIGHT_DOWN, &MenuWindow::OnButtonDown, this);
        // Losing the capture, for example to another application, closes the menu with nothing
        // chosen.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Close(); });
    }

    // Runs until the menu closes; the chosen command, or 0. While it is
    // open every key of the program goes to the menu, as the keyboard
    // belongs to an open menu wherever the focus is.
    int Run() {
        Show();
        Raise();
        CaptureMouse();  // a click elsewhere closes the menu
        // The filter sees the events of the whole program until it is removed below, so it must be
        // removed on every path out of Run.
        wxEvtHandler::AddFilter(this);
        // If Close ran before the loop starts, m_bDone skips the loop and Run returns at once.
        if (!m_bDone) {
            wxGUIEventLoop loop;
            m_loop = &loop;
            loop.Run();
            // Clearing the pointer stops a later Close from reaching the loop object, which no
            // longer exists.
            m_loop = nullptr;
        }
        wxEvtHandler::RemoveFilter(this);
        if (HasCapture()) ReleaseMouse();
        Hide();
        return m_nChosen;
    }

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) {
            OnKey(static_cast<wxKeyEvent&>(event));
            // Key downs and char hooks are handled here and consumed, so the window with the focus
            // never sees them.
            return Event_Processed;
        }
        // Chars and key ups are dropped as well, so typing while the menu is open reaches no other
        // window; every other event is processed as usual.
        if (type == wxEVT_CHAR || type == wxEVT_KEY_UP) return Event_Ignore;
        return Event_Skip;
    }

    int ItemAt(int y) {
        wxClientDC dc(this);
        int top = kBorder;
        zorvex::GfxMenu& items = m_menu.Menu();
        for (int i = 0; i < items.GetMenuItemCount(); ++i) {
            // Items are measured afresh on each call. With heights 20 and 8 under the 3-pixel
            // border, y 3 to 22 is item 0, y 23 to 30 is item 1, and y 2 or 31 gives -1.
            int height = m_menu.MeasureItem(dc, items.GetItem(i).data).height;
            if (y >= top && y < top + height) return i;
            top += height;
        }
        return -1;
    }

    void Choose(int position) {
        zorvex::GfxMenu& items = m_menu.Menu();
        const int id = items.GetMenuItemID(position);
        // Ids of 0 or below, used for separators and submenus, and greyed or disabled items are
        // not chosen; the menu stays open.
        if (id <= 0 || (items.GetMenuState(position) & (MF_GRAYED | MF_DISABLED))) return;
        m_nChosen = id;
        Close();
    }

    void Close() {
        // Can be called any number of times. It ends a running loop, and before the loop it makes
        // Run skip it.
        m_bDone = true;
        if (m_loop && m_loop->IsRunning()) m_loop->Exit();
    }

    void Select(int position) {
        if (position == m_nSelected) return;
        m_nSelected = position;
        // No erase: the paint handler fills the whole window itself.
        Refresh(false);
    }

    // Moves the selection by `step` to the next item that is not a separator.
    void Step(int step) {
        zorvex::GfxMenu& items = m_menu.Menu();
        const int count = items.GetMenuItemCount();
        if (count == 0) return;
        int position = m_nSelected;
        for (int tries = 0; tries < count; ++tries) {
            // From no selection, a forward step starts at the first item and a backward step at
            // the last. Otherwise positions wrap: with 4 items, 3 + 1 gives 0, and 0 - 1 gives (0
            // - 1 + 4) % 4 = 3. Adding count keeps the left operand of % non-negative.
            position = position < 0 ? (step > 0 ? 0 : count - 1) : (position + step + count) % count;
            // Only separators (id 0) are skipped; disabled items can be selected. If every item is
            // a separator, the loop ends after count tries and the selection stays.
            if (items.GetMenuItemID(position) != 0) {
                Select(position);
                return;
            }
        }
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        m_menu.DrawMenu(dc, m_nSelected);
    }
    void OnMotion(wxMouseEvent& event) {
        // Under capture, motions outside the window arrive too, and they leave the selection
        // alone. Over the border, ItemAt gives -1, which clears it.
        if (GetClientRect().Contains(event.GetPosition())) Select(ItemAt(event.GetY()));
    }
    void OnButtonUp(wxMouseEvent& event) {
        // A right-button release is ignored unless the menu was tracked with TPM_RIGHTBUTTON. That
        // lets the release of the click that opened a context menu pass without closing it.
        if (event.GetEventType() == wxEVT_RIGHT_UP && !m_bRightButton) return;
        if (!GetClientRect().Contains(event.GetPosition())) {
            Close();
            return;
        }
        int position = ItemAt(event.GetY());
        if (position >= 0) Choose(position);
    }
    void OnKey(wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
        case WXK_ESCAPE: Close(); break;
        case WXK_UP: Step(-1); break;
        case WXK_DOWN: Step(1); break;
        case WXK_HOME:
            // With no selection, Step starts from the first item; END does the same from the last.
            m_nSelected = -1;
            Step(1);
            break;
        case WXK_END:
            m_nSelected = -1;
            Step(-1);
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            if (m_nSelected >= 0) Choose(m_nSelected);
            break;
        default: break;
        }
    }
    void OnButtonDown(wxMouseEvent& event) {
        // A press inside does nothing; an item is chosen on the release.
        if (!GetClientRect().Contains(event.GetPosition())) Close();
    }

    // TrackPopupMenu destroys the window before it returns, so the menu object outlives this
    // reference.
    CGfxPopupMenu& m_menu;
    bool m_bRightButton;
    int m_nSelected = -1;
    // 0 means nothing was chosen; Choose sets it only for an enabled command.
    int m_nChosen = 0;
    bool m_bDone = false;
    wxGUIEventLoop* m_loop = nullptr;
};

}  // namespace

// Starts with the system colours and the default GUI font; the bold font for default items is
// derived from it.
CGfxPopupMenu::CGfxPopupMenu() : m_colours(zorvex::MenuColours::System()) {
    m_hMenuFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    CreateBoldFont();
}

bool CGfxPopupMenu::CreatePopupMenu() {
    // Replaces any earlier menu with an empty one.
    m_menu = std::make_unique<zorvex::GfxMenu>();
    return true;
}

bool CGfxPopupMenu::CreateBoldFont() {
    // Built from the custom font when one is set, else from the menu font; SetCustomFont calls
    // this again to keep the two in step.
    m_hBoldFont = (m_hCustomFont.IsOk() ? m_hCustomFont : m_hMenuFont).Bold();
    return m_hBoldFont.IsOk();
}

void CGfxPopupMenu::SetCustomFont(const wxFont& font) {
    m_hCustomFont = font;
    CreateBoldFont();
}

namespace {

// The toolbar resources there are: the grid's own.
std::optional<zorvex::ToolBarResource> FindToolBar(unsigned nID) {
    // Any other id gives no resource; the grid's resource is parsed again on each call.
    if (nID != static_cast<unsigned>(zorvex::IDR_GFX_TOOLBAR)) return std::nullopt;
    return zorvex::ParseToolBarResource(zorvex::GfxToolbarWords());
}

// Adds the strip's pictures to `images`; light grey is transparent.
bool AddStrip(wxImageList& images) {
    wxBitmap strip(zorvex::GfxToolbarImages());
    if (!strip.IsOk()) return false;
    // Light grey becomes the mask. A strip wider than one image is split by wxImageList into one
    // image per button.
    return images.Add(strip, wxColour(192, 192, 192)) >= 0;
}

}  // namespace

bool CGfxPopupMenu::AddToolBar(unsigned nID) {
    std::optional<zorvex::ToolBarResource> toolbar = FindToolBar(nID);
    // A resource with no positive width and height is refused before the image list is touched.
    if (!toolbar || toolbar->width <= 0 || toolbar->height <= 0) return false;
    m_szImage = {toolbar->width, toolbar->height};
    // Recreates the list with a mask, so images from earlier calls are lost; the ids are mapped
    // from image 0.
    if (!m_ilImages.Create(toolbar->width, toolbar->height, true, static_cast<int>(toolbar->ids.size()))) {
        return false;
    }
    if (!AddStrip(m_ilImages)) return false;
    AddToolBarIds(*toolbar, 0);
    return true;
}

bool CGfxPopupMenu::LoadToolBarResource(unsigned nID) {
    std::optional<zorvex::ToolBarResource> toolbar = FindToolBar(nID);
    if (!toolbar) return false;
    // New ids map after the images already present: with 16 in the list, the first button of this
    // toolbar gets image 16.
    const int first = m_ilImages.GetImageCount();
    if (!AddStrip(m_ilImages)) return false;
    AddToolBarIds(*toolbar, first);
    return true;
}

void CGfxPopupMenu::EnableMenuItems(zorvex::GfxMenu* menu, wxWindow* owner) {
    if (!menu || !owner) return;
    // Items are visited from last to first. Id -1 marks a submenu, which is handled recursively,
    // and id 0 a separator, which is skipped.
    for (int position = menu->GetMenuItemCount() - 1; position >= 0; --position) {
        const int id = menu->GetMenuItemID(position);
        if (id == -1) {
            EnableMenuItems(menu->GetSubMenu(position), owner);
            continue;
        }
        if (id == 0) continue;
        wxUpdateUIEvent update(id);
        update.SetEventObject(owner);
        const bool handled = owner->ProcessWindowEvent(update);
        // Enabled only when a handler ran and did not disable it. A handler that only calls
        // Check(true) leaves the item enabled and checked; an unhandled command is greyed.
        menu->EnableMenuItem(position, handled && (!update.GetSetEnabled() || update.GetEnabled()));
        if (handled && update.GetSetChecked()) menu->CheckMenuItem(position, update.GetChecked());
    }
}

const wxFont& CGfxPopupMenu::ItemFont(bool isDefault) const {
    if (isDefault && m_hBoldFont.IsOk()) return m_hBoldFont;
    return m_hCustomFont.IsOk() ? m_hCustomFont : m_hMenuFont;
}

zorvex::GfxMenuModel::Size CGfxPopupMenu::MeasureItem(wxDC& dc, const GfxMenuItemInfo* item) const {
    dc.SetFont(ItemFont(false));
    // Measures with the regular font even for default items, which are drawn bold. The '&' is
    // stripped and each tab counts as eight spaces before the extent is taken.
    return GfxMenuModel::MeasureItem(item, [&dc](const std::string& text) {
        wxString shown;
        wxControl::FindAccelIndex(zorvex::TextToWx(text), &shown);
        // Tabs at the default stops: eight average characters.
        shown.Replace("\t", wxString(' ', 8));
        wxCoord width = 0, height = 0;
        dc.GetMultiLineTextExtent(shown, &width, &height);
        return zorvex::GridRect{0, 0, width, height};
    });
}

void CGfxPopupMenu::DrawItem(wxDC& dc, const GfxMenuItemInfo* item, const wxRect& R, unsigned state) const {
    if (!item) return;
    const bool enabled = !(state & (ODS_DISABLED | ODS_GRAYED));
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool checked = (state & ODS_CHECKED) != 0;
    const zorvex::MenuColours& c = m_colours;
    const wxFont previous = dc.GetFont();
    dc.SetFont(ItemFont((state & ODS_DEFAULT) != 0));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // A separator is two one-pixel lines, shadow above highlight, inset 2 on the left and 1 on the
    // right.
    if (item->nID == GFXMENU_SEPARATOR) {
        Line(dc, c.btnShadow, R.x + 2, R.y + 2, R.GetRight() - 1, R.y + 2);
        Line(dc, c.btnHighlight, R.x + 2, R.y + 3, R.GetRight() - 1, R.y + 3);
        dc.SetFont(previous);
        return;
    }
    wxRect T = R;
    if (item->nID == GFXMENU_TOPSUBMENU) {
        // A selected top-level item moves its label down 1 and right 2 and gets a sunken frame
        // (shadow top-left) round the whole rectangle.
        if (selected && enabled) {
            T.y += 1;
            T.height -= 1;
            T.x += 2;
            T.width -= 2;
        }
        Fill(dc, T, c.menu);
        wxString label;
        const int accel = wxControl::FindAccelIndex(zorvex::TextToWx(item->szText), &label);
        dc.DrawLabel(label, T, wxALIGN_CENTER, accel);
        if (selected && enabled) Frame(dc, R, c.btnShadow, c.btnHighlight);
        dc.SetFont(previous);
        return;
    }

    // The image square's side is the row height. With R at x 3 and 20 high, S spans x 3 to 22 and
    // the text area starts at 24.
    const wxRect S(R.x, R.y, R.height, R.height);  // the image square
    T.SetLeft(S.GetRight() + 2);
    T.SetRight(R.GetRight());
    const bool hasImage = item->nImage >= 0;
    // With an image or a check, only the text area takes the highlight, so the square keeps its
    // own frame.
    const wxRect filled = hasImage || checked ? T : R;
    Fill(dc, filled, selected ? c.highlight : c.menu);
    const zorvex::ColorRef textColour = selected ? c.highlightText : c.menuText;

    // These centre the image in the square: a 20-pixel square and a 16-pixel image give an offset
    // of 2.
    const int dx = (S.width - m_szImage.width) / 2;
    const int dy = (S.height - m_szImage.height) / 2;
    if (hasImage) {
        if (selected && enabled) {
            Frame(dc, S, c.btnHighlight, c.btnShadow);
        } else {
            Frame(dc, S, c.menu, c.menu);
        }
        // An image index past the list's end leaves only the frame.
        if (item->nImage < m_ilImages.GetImageCount()) {
            wxBitmap image = m_ilImages.GetBitmap(item->nImage);
            if (!enabled) image = image.ConvertToDisabled();
            dc.DrawBitmap(image, S.x + dx, S.y + dy, true);
        }
    } else if (checked && m_ilCheck.GetImageCount() > 0) {
        dc.DrawBitmap(m_ilCheck.GetBitmap(0), S.x + dx, S.y + dy - 2, true);
    }

    const int textHeight = dc.GetTextExtent(zorvex::TextToWx(item->szText)).y;
    // Centres one text line in the row; 15 pixels are kept free on the right. A 20-high row with
    // 14-high text starts the text 3 pixels down.
    T.y += (T.height - textHeight) / 2;
    T.height = textHeight;
    T.x += 2;
    T.width -= 2 + 15;
    if (enabled) {
        MenuText(dc, item->szText, T, textColour);
    } else if (selected) {
        MenuText(dc, item->szText, T, c.menu);
    } else {
        // A highlight copy is drawn first in a rectangle one pixel smaller on each side, so the
        // grey text lies over it.
        wxRect emboss = T;
        emboss.Deflate(1);
        MenuText(dc, item->szText, emboss, c.btnHighlight);
        MenuText(dc, item->szText, T, c.grayText);
    }
    dc.SetFont(previous);
}

// Maps the menu flags to draw states: greyed or disabled gives ODS_DISABLED, checked gives
// ODS_CHECKED. ODS_DEFAULT is never set here.
unsigned CGfxPopupMenu::ItemState(int position, bool selected) const {
    const unsigned flags = m_menu->GetMenuState(position);
    unsigned state = selected ? ODS_SELECTED : 0u;
    if (flags & (MF_GRAYED | MF_DISABLED)) state |= ODS_DISABLED;
    if (flags & MF_CHECKED) state |= ODS_CHECKED;
    return state;
}

// The widest item and the summed heights plus the border on both sides: items of 100×20 and 80×8
// give 106×34.
wxSize CGfxPopupMenu::MenuSize(wxDC& dc) const {
    int width = 0, height = 0;
    for (int i = 0; i < m_menu->GetMenuItemCount(); ++i) {
        Size size = MeasureItem(dc, m_menu->GetItem(i).data);
        width = std::max(width, size.width);
        height += size.height;
    }
    return wxSize(width + 2 * kBorder, height + 2 * kBorder);
}

void CGfxPopupMenu::DrawMenu(wxDC& dc, int selected) const {
    const wxSize size = MenuSize(dc);
    Fill(dc, wxRect(size), m_colours.menu);
    Frame(dc, wxRect(size), m_colours.btnHighlight, m_colours.btnShadow);
    // Items stack from the border down with the heights ItemAt walks, each as wide as the window
    // minus both borders.
    int top = kBorder;
    for (int i = 0; i < m_menu->GetMenuItemCount(); ++i) {
        const GfxMenuItemInfo* item = m_menu->GetItem(i).data;
        Size itemSize = MeasureItem(dc, item);
        DrawItem(dc, item, wxRect(kBorder, top, size.x - 2 * kBorder, itemSize.height), ItemState(i, i == selected));
        top += itemSize.height;
    }
}

int CGfxPopupMenu::TrackPopupMenu(unsigned flags, int x, int y, wxWindow* owner) {
    if (!m_menu || !owner) return 0;
    // The window is a child of `owner`; the flags only decide whether a right-button release
    // chooses.
    auto* window = new MenuWindow(owner, *this, (flags & TPM_RIGHTBUTTON) != 0);
    // An empty anchor puts the window at (x, y), moved by wxPopupWindow where needed to stay on
    // the screen.
    window->Position(wxPoint(x, y), wxSize(0, 0));
    const int chosen = window->Run();
    window->Destroy();
    // The command is sent only after the loop has ended and the window is destroyed, and it is
    // handled synchronously before this returns.
    if (chosen != 0) {
        wxCommandEvent command(wxEVT_MENU, chosen);
        command.SetEventObject(owner);
        owner->GetEventHandler()->ProcessEvent(command);
    }
    return chosen;
}
