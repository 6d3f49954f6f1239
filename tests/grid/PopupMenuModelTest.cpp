/*
 * Tests of the owner-drawn popup menu model. They parse a toolbar resource from 16-bit words and
 * map command ids to image indices. They remap a GfxMenu tree into owner-drawn items backed by
 * records the model creates, and measure items from a supplied text-extent function. Menus and
 * models are built directly and checked through their accessors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grid/GfxDefs.h"
#include "grid/GfxMenu.h"
#include "resources/Commands.h"
#include "grid/GfxToolbar.h"

using zorvex::GfxMenu;
using zorvex::GfxMenuModel;
using zorvex::GridRect;

namespace {

// Stores each value as two bytes, low byte first, which is the order ParseToolBarResource reads.
std::vector<uint8_t> Words(std::initializer_list<int> words) {
    std::vector<uint8_t> bytes;
    for (int w : words) {
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

TEST(ToolBarResource, ParsesWordsAndNumbersImagesPastSeparators) {
    // Words: version 1, width 16, height 15, a count of 5, then five ids where 0 marks a
    // separator.
    std::vector<uint8_t> bytes = Words({1, 16, 15, 5, 100, 0, 200, 0, 0xFFFF});
    std::optional<zorvex::ToolBarResource> toolbar = zorvex::ParseToolBarResource(bytes);
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->version, 1);
    EXPECT_EQ(toolbar->width, 16);
    EXPECT_EQ(toolbar->height, 15);
    EXPECT_EQ(toolbar->ids, (std::vector<int>{100, 0, 200, 0, 0xFFFF}));
    GfxMenuModel menu;
    menu.AddToolBarIds(*toolbar, 0);
    EXPECT_EQ(menu.FindImage(100), 0);
    EXPECT_EQ(menu.FindImage(200), 1) << "a separator takes no image";
    EXPECT_EQ(menu.FindImage(0xFFFF), 2);
    // Lookups compare only the low 16 bits, so 0x1FFFF finds the image of 0xFFFF.
    EXPECT_EQ(menu.FindImage(0x1FFFF), 2) << "low 16 bits";
    EXPECT_EQ(menu.FindImage(300), -1);

    bytes.pop_back();  // cut short: the count promises more
    EXPECT_FALSE(zorvex::ParseToolBarResource(bytes));
    // Six bytes hold only three words, fewer than the four-word header.
    EXPECT_FALSE(zorvex::ParseToolBarResource(std::vector<uint8_t>(6, 0)));
}

TEST(ToolBarResource, TheGridsOwnToolbar) {
    // The grid's built-in toolbar gives its seven commands images 0..6 in the order listed below.
    std::optional<zorvex::ToolBarResource> toolbar = zorvex::ParseToolBarResource(zorvex::GfxToolbarWords());
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->width, 16);
    EXPECT_EQ(toolbar->height, 15);
    GfxMenuModel menu;
    menu.AddToolBarIds(*toolbar, 0);
    const int expected[][2] = {{ID_EDIT_CUT, 0},
                               {ID_EDIT_COPY, 1},
                               {ID_EDIT_PASTE, 2},
                               {ID_EDIT_UNDO, 3},
                               {ID_GFX_CUSTOMIZE_COLUMNS, 4},
                               {ID_GFX_SORT_ASCENDING, 5},
                               {ID_GFX_SORT_DESCENDING, 6}};
    for (const auto& pair : expected) EXPECT_EQ(menu.FindImage(pair[0]), pair[1]) << pair[0];
}

TEST(PopupMenuModel, RemapMakesItemsOwnerDrawnAndKeepsTheirState) {
    GfxMenuModel model;
    // Undo gets image 3 and Copy gets image 1, independent of their place in the menu.
    model.AddImageId(3, ID_EDIT_UNDO);
    model.AddImageId(1, ID_EDIT_COPY);
    GfxMenu menu;
    menu.AppendMenu(0, ID_EDIT_UNDO, "&Annulla");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_GRAYED, ID_EDIT_COPY, "&Copia\tCtrl+C");
    menu.AppendMenu(MF_BITMAP, 77, "bitmap");
    auto sub = std::make_unique<GfxMenu>();
    sub->AppendMenu(MF_CHECKED, 78, "Inner");
    auto subsub = std::make_unique<GfxMenu>();
    subsub->AppendMenu(0, 79, "Deep");
    sub->AppendPopup("Deeper", std::move(subsub));
    menu.AppendPopup("Sub", std::move(sub));
    menu.AppendPopup("", std::make_unique<GfxMenu>());
    // Remapping walks the menu and its submenus. Text items, separators and titled submenus get a
    // record and become owner-drawn with their grey or check state kept; bitmap items and untitled
    // submenus keep no record.
    model.RemapMenu(menu);

    EXPECT_EQ(menu.GetItem(0).data->nImage, 3);
    EXPECT_EQ(menu.GetItem(0).data->nID, ID_EDIT_UNDO);
    // Separators get the GFXMENU_SEPARATOR id and the text "--".
    EXPECT_EQ(menu.GetItem(1).data->nID, GFXMENU_SEPARATOR);
    EXPECT_EQ(menu.GetItem(1).data->szText, "--");
    EXPECT_EQ(menu.GetItem(2).data->szText, "&Copia\tCtrl+C");
    EXPECT_TRUE(menu.GetMenuState(2) & MF_GRAYED) << "grey stays grey";
    EXPECT_TRUE(menu.GetMenuState(2) & MF_OWNERDRAW);
    EXPECT_EQ(menu.GetItem(3).data, nullptr) << "bitmap items stay as they are";
    // A submenu in the top menu is marked GFXMENU_TOPSUBMENU in both fields, while nested ones get
    // GFXMENU_SUBMENU.
    EXPECT_EQ(menu.GetItem(4).data->nID, GFXMENU_TOPSUBMENU);
    EXPECT_EQ(menu.GetItem(4).data->nImage, GFXMENU_TOPSUBMENU);
    EXPECT_EQ(menu.GetItem(5).data, nullptr) << "a submenu item without text stays";
    const GfxMenu& inner = *menu.GetSubMenu(4);
    EXPECT_EQ(inner.GetItem(0).data->nImage, -1) << "no toolbar button";
    EXPECT_TRUE(inner.GetMenuState(0) & MF_CHECKED);
    EXPECT_EQ(inner.GetItem(1).data->nID, GFXMENU_SUBMENU);
    EXPECT_EQ(inner.GetSubMenu(1)->GetItem(0).data->nID, 79);

    // Owner-drawn items are left alone by a second remap.
    const int records = model.ItemCount();
    model.RemapMenu(menu);
    EXPECT_EQ(model.ItemCount(), records + 2) << "only the two submenu items are made again";
}

TEST(PopupMenuModel, LongTextsAreCutAt127Bytes) {
    GfxMenuModel model;
    std::string text(1024, 'x');
    // 1024 bytes of text are kept as the first 127.
    EXPECT_EQ(model.AddString(text, 5)->szText.size(), 127u);
    EXPECT_EQ(model.AddString("short", 5)->szText, "short");
}

TEST(PopupMenuModel, MeasureRules) {
    GfxMenuModel model;  // images 20 x 20 until a toolbar sets them
    // Text extents: 7 pixels a byte, 13 high.
    auto extent = [](const std::string& text) { return GridRect{0, 0, 7 * static_cast<int>(text.size()), 13}; };
    auto tall = [](const std::string&) { return GridRect{0, 0, 50, 30}; };
    struct Case {
        const char* what;
        std::string text;
        int id;
        GfxMenuModel::TextExtent measure;
        GfxMenuModel::Size size;
    };
    // Worked sizes: "Copia" is 5 × 7 = 35 wide, so a command measures 35 + 17 + 25 = 77 by 25. A
    // text 30 high raises the height to 30, a separator is always 10 × 6, and a top-level submenu
    // takes just its text's size, 4 × 7 = 28 by 13.
    const Case cases[] = {
        {"separator", "--", GFXMENU_SEPARATOR, tall, {10, 6}},
        {"empty text", "", 5, extent, {100, 25}},
        {"top-level submenu: the text's size", "File", GFXMENU_TOPSUBMENU, extent, {28, 13}},
        {"command: text + 17 + the image square", "Copia", 5, extent, {35 + 17 + 25, 25}},
        {"tall text sets the height", "x", 5, tall, {50 + 17 + 30, 30}},
        {"submenu below the top", "Sub", GFXMENU_SUBMENU, extent, {21 + 17 + 25, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GfxMenuItemInfo item;
        item.szText = c.text;
        item.nID = c.id;
        // Each item is built fresh with only text and id set, so the size depends on those and on
        // the extent function alone.
        EXPECT_EQ(model.MeasureItem(&item, c.measure), c.size);
    }
    // A null item measures 0 × 0.
    EXPECT_EQ(model.MeasureItem(nullptr, extent), (GfxMenuModel::Size{0, 0}));
}

}  // namespace
