#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "grid/GfxDefs.h"
#include "grid/wx/GfxPopupMenu.h"
#include "resources/Commands.h"
#include "grid/GfxToolbar.h"
#include "support/wx/GuiTestSupport.h"

namespace {

constexpr int kNoImage = 900;

// An in-place editor's context menu: undo, a separator, cut, copy (grey),
// paste, and an item without a toolbar button.
void Fill(CGfxPopupMenu& menu) {
    menu.CreatePopupMenu();
    zorvex::GfxMenu& items = menu.Menu();
    items.AppendMenu(0, ID_EDIT_UNDO, "&Annulla");
    items.AppendMenu(MF_SEPARATOR);
    items.AppendMenu(0, ID_EDIT_CUT, "&Taglia");
    items.AppendMenu(MF_GRAYED, ID_EDIT_COPY, "&Copia");
    items.AppendMenu(0, ID_EDIT_PASTE, "&Incolla\tCtrl+V");
    items.AppendMenu(0, kNoImage, "Seleziona tutto");
}

struct Drawn {
    Drawn(CGfxPopupMenu& menu, int selected) {
        wxBitmap probe(1, 1, 24);
        wxMemoryDC measure(probe);
        size = menu.MenuSize(measure);
        measure.SelectObject(wxNullBitmap);
        wxBitmap bitmap(size, 24);
        wxMemoryDC dc(bitmap);
        menu.DrawMenu(dc, selected);
        // Item tops: the window's 3-pixel margin, then each item's height.
        int top = 3;
        for (int i = 0; i < menu.Menu().GetMenuItemCount(); ++i) {
            tops.push_back(top);
            top += menu.MeasureItem(dc, menu.Menu().GetItem(i).data).height;
        }
        dc.SelectObject(wxNullBitmap);
        image = bitmap.ConvertToImage();
    }
    zorvex::ColorRef At(int x, int y) const {
        return zorvex::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Grey level of a pixel (lines are drawn with a smoothing that may take
    // a step or two off a colour).
    int Level(int x, int y) const { return (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3; }
    wxSize size;
    std::vector<int> tops;
    wxImage image;
};

TEST(PopupMenu, ToolbarImagesSeparatorAndSelection) {
    const zorvex::MenuColours colours = zorvex::MenuColours::Fixed();
    CGfxPopupMenu menu;
    menu.SetColours(colours);
    Fill(menu);
    ASSERT_TRUE(menu.AddToolBar(zorvex::IDR_GFX_TOOLBAR));
    EXPECT_FALSE(menu.AddToolBar(137)) << "no such resource";
    EXPECT_EQ(menu.ImageWidth(), 16);
    EXPECT_EQ(menu.ImageHeight(), 15);
    menu.RemapMenu(&menu.Menu());
    const zorvex::GfxMenu& items = menu.Menu();
    EXPECT_EQ(items.GetItem(0).data->nImage, 3);
    EXPECT_EQ(items.GetItem(2).data->nImage, 0);
    EXPECT_EQ(items.GetItem(3).data->nImage, 1);
    EXPECT_EQ(items.GetItem(4).data->nImage, 2);
    EXPECT_EQ(items.GetItem(5).data->nImage, -1);

    Drawn cut(menu, 2);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    cut.image.SaveFile(wxString::FromUTF8(::testing::TempDir()) + "popup-menu.png", wxBITMAP_TYPE_PNG);
    const int right = cut.size.x - 4;
    // The separator: a shadow line over a light one, 2 pixels in.
    EXPECT_EQ(cut.At(20, cut.tops[1] + 2), colours.btnShadow);
    EXPECT_EQ(cut.At(20, cut.tops[1] + 3), colours.btnHighlight);
    EXPECT_EQ(cut.At(20, cut.tops[1] + 4), colours.menu);
    // A selected item with an image: highlighted right of its image square
    // only, the square raised.
    const int height = cut.tops[3] - cut.tops[2];
    EXPECT_EQ(cut.At(right, cut.tops[2] + 1), colours.highlight);
    EXPECT_EQ(cut.At(height + 8, cut.tops[2] + 1), colours.highlight);
    EXPECT_GE(cut.Level(3, cut.tops[2]), 250) << "light top-left";
    EXPECT_NEAR(cut.Level(3 + height - 1, cut.tops[2] + height - 1), 128, 4) << "dark bottom-right";
    EXPECT_EQ(cut.At(5, cut.tops[0] + 1), colours.menu) << "unselected: plain frame";
    // The image itself: the scissors' black blades inside the square.
    bool black = false;
    for (int x = 3; x < 3 + height; ++x) black |= cut.At(x, cut.tops[2] + height / 2) == zorvex::Rgb(0, 0, 0);
    EXPECT_TRUE(black);

    // A selected item without image, not checked: highlighted over its whole width.
    Drawn plain(menu, 5);
    EXPECT_EQ(plain.At(4, plain.tops[5] + 1), colours.highlight);
    EXPECT_EQ(plain.At(right, plain.tops[5] + 1), colours.highlight);
    // Grey text: embossed (light, then grey) where the text is; no black.
    bool grey = false, light = false, dark = false;
    for (int y = plain.tops[3]; y < plain.tops[4]; ++y) {
        for (int x = height; x < right; ++x) {
            grey |= plain.Level(x, y) < 160;
            light |= plain.Level(x, y) > 205;
            dark |= plain.Level(x, y) < 60;
        }
    }
    EXPECT_FALSE(dark);
    EXPECT_TRUE(grey);
    EXPECT_TRUE(light);
}

class MenuOwner : public wxFrame {
public:
    MenuOwner() : wxFrame(nullptr, wxID_ANY, "owner", wxPoint(50, 50), wxSize(400, 300)) {
        new wxPanel(this);  // something to hold the focus
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, ID_EDIT_UNDO);
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, ID_EDIT_CUT);
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, ID_EDIT_PASTE);
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    }
    std::vector<int> commands;
};

TEST(PopupMenu, EnabledByUpdateHandlersAndChosenFromTheKeyboard) {
    auto* owner = new MenuOwner;
    owner->Show();
    zorvex::gui_test::FocusTopLevel(*owner);
    CGfxPopupMenu menu;
    Fill(menu);
    menu.AddToolBar(zorvex::IDR_GFX_TOOLBAR);
    menu.RemapMenu(&menu.Menu());
    menu.EnableMenuItems(&menu.Menu(), owner);
    const zorvex::GfxMenu& items = menu.Menu();
    EXPECT_TRUE(items.GetMenuState(0) & MF_GRAYED) << "the owner disables undo";
    EXPECT_FALSE(items.GetMenuState(2) & MF_GRAYED);
    EXPECT_TRUE(items.GetMenuState(3) & MF_GRAYED) << "nobody handles copy";
    EXPECT_TRUE(items.GetMenuState(5) & MF_GRAYED);

    // Down to paste (past the separator and the grey copy), Enter.
    // Real key presses through the X server, once the menu runs.
    auto type = [](std::vector<int> codes) {
        wxTheApp->CallAfter([codes] {
            for (int code : codes) zorvex::gui_test::PressKey(code);
        });
    };
    type({WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN});
    const wxPoint at = owner->ClientToScreen(wxPoint(20, 20));
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, owner), ID_EDIT_PASTE);
    EXPECT_EQ(owner->commands, std::vector<int>{ID_EDIT_PASTE});

    type({WXK_DOWN, WXK_ESCAPE});
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, owner), 0);
    EXPECT_EQ(owner->commands.size(), 1u);
    owner->Destroy();
}

}  // namespace
