// The popup menu's plain half: a menu as data (our stand-in for the
// platform's menu handle), the toolbar resource format, and the owner-drawn
// item records with their command-to-image table and measuring rules.
// grid/wx/GfxPopupMenu.h draws and shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "grid/GridTypes.h"

// Menu item flags, as the menu functions take and report them.
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_BITMAP = 0x0004;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_OWNERDRAW = 0x0100;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
inline constexpr unsigned MF_BYPOSITION = 0x0400;

// Owner-draw item states (DrawItem).
inline constexpr unsigned ODS_SELECTED = 0x0001;
inline constexpr unsigned ODS_GRAYED = 0x0002;
inline constexpr unsigned ODS_DISABLED = 0x0004;
inline constexpr unsigned ODS_CHECKED = 0x0008;
inline constexpr unsigned ODS_DEFAULT = 0x0020;

// Markers held in an item record's nImage and nID.
inline constexpr int GFXMENU_SUBMENU = -2;
inline constexpr int GFXMENU_SEPARATOR = -3;
inline constexpr int GFXMENU_TOPSUBMENU = -4;

// The item data of one owner-drawn item.
struct GfxMenuItemInfo {
    // Longest text kept, in bytes; longer texts are cut there.
    static constexpr size_t kMaxText = 127;
    int nImage = -1;
    int nID = 0;
    std::string szText;
};

struct GfxMenuImageId {
    int nImage = 0;
    int nID = 0;  // low 16 bits of the command id
};

namespace zorvex {

// A menu: command items, separators and items that open a submenu.
class GfxMenu {
public:
    struct Item {
        int id = 0;  // 0 separator; -1 opens `sub`
        std::string text;
        unsigned state = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_OWNERDRAW, MF_BITMAP
        std::unique_ptr<GfxMenu> sub;
        GfxMenuItemInfo* data = nullptr;  // owner-drawn items: the record
    };

    // MF_SEPARATOR appends a separator; otherwise a command item with `id`.
    void AppendMenu(unsigned flags, int id = 0, const std::string& text = {});
    void AppendPopup(const std::string& text, std::unique_ptr<GfxMenu> sub);
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // -1 for an item that opens a submenu, 0 for a separator.
    int GetMenuItemID(int position) const;
    unsigned GetMenuState(int position) const;
    std::string GetMenuString(int position) const;
    GfxMenu* GetSubMenu(int position) const;
    const Item& GetItem(int position) const { return m_items.at(position); }
    // Makes the item at `position` owner-drawn with `data`, its state
    // `flags` (MF_OWNERDRAW and the state bits) kept.
    void ModifyToOwnerDraw(int position, unsigned flags, GfxMenuItemInfo* data);
    void EnableMenuItem(int position, bool enable);
    void CheckMenuItem(int position, bool check);

private:
    std::vector<Item> m_items;
};

// A toolbar resource: version, button size and the command ids (0 a
// separator), from 16-bit little-endian words.
struct ToolBarResource {
    int version = 0;
    int width = 0;
    int height = 0;
    std::vector<int> ids;
};
// Nothing for data shorter than its own count says.
std::optional<ToolBarResource> ParseToolBarResource(std::span<const uint8_t> words);

// The items and images of an owner-drawn popup menu.
class GfxMenuModel {
public:
    GfxMenuModel() = default;
    GfxMenuModel(const GfxMenuModel&) = delete;
    GfxMenuModel& operator=(const GfxMenuModel&) = delete;
    virtual ~GfxMenuModel() = default;

    void AddImageId(int nImage, int nID);
    // The image of the first entry for `nID` (low 16 bits); -1 when none.
    int FindImage(int nID) const;
    // Images for a toolbar's buttons: the non-zero ids in order, numbered
    // from `firstImage`; separators take none.
    void AddToolBarIds(const ToolBarResource& toolbar, int firstImage);
    // A new item record: markers keep their value as image, commands get
    // FindImage; the text is cut at 127 bytes.
    GfxMenuItemInfo* AddString(const std::string& text, int nID);
    // Makes the items of `menu` and its submenus owner-drawn (bitmap and
    // already owner-drawn items stay as they are).
    void RemapMenu(GfxMenu& menu);

    // Width and height of one item's text (`text` as drawn, tabs included).
    using TextExtent = std::function<GridRect(const std::string& text)>;
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    Size MeasureItem(const GfxMenuItemInfo* item, const TextExtent& extent) const;

    int ImageWidth() const { return m_szImage.width; }
    int ImageHeight() const { return m_szImage.height; }
    const std::vector<GfxMenuImageId>& ImageIds() const { return m_pImageIds; }
    int ItemCount() const { return static_cast<int>(m_ppItems.size()); }

protected:
    Size m_szImage{20, 20};

private:
    void Remap(GfxMenu& menu, int depth);

    std::vector<std::unique_ptr<GfxMenuItemInfo>> m_ppItems;
    std::vector<GfxMenuImageId> m_pImageIds;
};

}  // namespace zorvex
