// The grid's owner-drawn popup menu: menu items drawn with the menu font and
// colours, with a small image left of every command that has a button in a
// toolbar resource. GTK menus cannot be owner-drawn, so the menu is shown in
// a popup window of our own; TrackPopupMenu returns when it closes.
//
//     CGfxPopupMenu menu;
//     menu.CreatePopupMenu();
//     menu.Menu().AppendMenu(0, ID_EDIT_UNDO, "&Annulla");
//     menu.Menu().AppendMenu(MF_SEPARATOR);
//     menu.AddToolBar(zorvex::IDR_GFX_TOOLBAR);
//     menu.RemapMenu(&menu.Menu());
//     menu.EnableMenuItems(&menu.Menu(), editor);
//     menu.TrackPopupMenu(TPM_RIGHTBUTTON, x, y, editor);  // sends the chosen command to editor
#pragma once

#include <memory>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/imaglist.h>
#include <wx/window.h>

#include "grid/GfxDefs.h"
#include "grid/GfxMenu.h"

inline constexpr unsigned TPM_RIGHTBUTTON = 0x0002;

namespace zorvex {
// The colours a menu is drawn in; the constructor takes the system's.
struct MenuColours {
    ColorRef menuText = 0;
    ColorRef highlightText = 0;
    ColorRef imageBk = 0;
    ColorRef menu = 0;
    ColorRef highlight = 0;
    ColorRef btnHighlight = 0;
    ColorRef btnShadow = 0;
    ColorRef grayText = 0;
    static MenuColours System();
    // The classic desktop colours, for tests.
    static MenuColours Fixed();
};
}  // namespace zorvex

class CGfxPopupMenu : public zorvex::GfxMenuModel {
public:
    CGfxPopupMenu();

    // An empty menu to append items to.
    bool CreatePopupMenu();
    zorvex::GfxMenu& Menu() { return *m_menu; }
    // Takes the images and ids of toolbar resource `nID` (only the grid's
    // own, 136, exists); false when there is no such resource.
    bool AddToolBar(unsigned nID);
    // Adds a further toolbar's images and ids to those AddToolBar made.
    bool LoadToolBarResource(unsigned nID);
    bool CreateBoldFont();
    void SetCustomFont(const wxFont& font);
    void SetColours(const zorvex::MenuColours& colours) { m_colours = colours; }
    void RemapMenu(zorvex::GfxMenu* menu) { GfxMenuModel::RemapMenu(*menu); }
    // Enables or greys the command items of `menu` and its submenus by the
    // owner's update-UI handlers; a command nobody handles is greyed.
    void EnableMenuItems(zorvex::GfxMenu* menu, wxWindow* owner);

    Size MeasureItem(wxDC& dc, const GfxMenuItemInfo* item) const;
    // Draws `item` in `rect` with the ODS_* `state`.
    void DrawItem(wxDC& dc, const GfxMenuItemInfo* item, const wxRect& rect, unsigned state) const;
    // Draws the whole menu as its window shows it, `selected` highlighted
    // (-1 none); the size is MenuSize().
    void DrawMenu(wxDC& dc, int selected) const;
    wxSize MenuSize(wxDC& dc) const;

    // Shows the menu at screen (x, y) until the user chooses or dismisses
    // it; a chosen command goes to `owner` as a menu event. Returns the
    // command id, 0 when none was chosen.
    int TrackPopupMenu(unsigned flags, int x, int y, wxWindow* owner);

    // The ODS_* state of the item at `position` of the shown menu.
    unsigned ItemState(int position, bool selected) const;

private:
    const wxFont& ItemFont(bool isDefault) const;

    std::unique_ptr<zorvex::GfxMenu> m_menu;
    wxFont m_hBoldFont;
    wxFont m_hCustomFont;
    wxFont m_hMenuFont;
    wxImageList m_ilImages;
    wxImageList m_ilCheck;
    zorvex::MenuColours m_colours;
};
