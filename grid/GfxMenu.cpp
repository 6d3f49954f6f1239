/*
 * Keeps menus as item vectors addressed by position, where an out-of-range position reads as empty
 * and changes nothing. AddToolBarIds numbers a parsed toolbar's command ids into the model's image
 * table. RemapMenu then gives each plain item of a menu tree a GfxMenuItemInfo record (text, id or
 * marker, image from that table) and makes the item owner-drawn, and MeasureItem sizes an item
 * from its record. The model owns every record and the menus only point at them, so the model has
 * to outlive the menus it remapped.
 */
#include "grid/GfxMenu.h"

#include <algorithm>

namespace zorvex {

void GfxMenu::AppendMenu(unsigned flags, int id, const std::string& text) {
    Item item;
    if (flags & MF_SEPARATOR) {
        item.id = 0;
    } else {
        item.id = id;
        item.text = text;
    }
    // MF_SEPARATOR is not stored: GetMenuState derives it from id 0 without a submenu, so a
    // command appended with id 0 also reads as a separator.
    item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_OWNERDRAW | MF_BITMAP);
    m_items.push_back(std::move(item));
}

void GfxMenu::AppendPopup(const std::string& text, std::unique_ptr<GfxMenu> sub) {
    Item item;
    item.id = -1;
    item.text = text;
    item.state = MF_POPUP;
    item.sub = std::move(sub);
    m_items.push_back(std::move(item));
}

int GfxMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return 0;
    // Any item with a submenu reads as -1, which is how Remap picks the items it recurses into.
    return m_items[position].sub ? -1 : m_items[position].id;
}

unsigned GfxMenu::GetMenuState(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return 0;
    const Item& item = m_items[position];
    return item.state | (item.id == 0 && !item.sub ? MF_SEPARATOR : 0u);
}

std::string GfxMenu::GetMenuString(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return {};
    return m_items[position].text;
}

GfxMenu* GfxMenu::GetSubMenu(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return nullptr;
    return m_items[position].sub.get();
}

void GfxMenu::ModifyToOwnerDraw(int position, unsigned flags, GfxMenuItemInfo* data) {
    if (position < 0 || position >= GetMenuItemCount()) return;
    Item& item = m_items[position];
    // Of `flags` only the grey, disabled, checked and popup bits survive; MF_BITMAP and
    // MF_SEPARATOR are dropped.
    item.state = (flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP)) | MF_OWNERDRAW;
    item.data = data;
}

void GfxMenu::EnableMenuItem(int position, bool enable) {
    if (position < 0 || position >= GetMenuItemCount()) return;
    unsigned& state = m_items[position].state;
    // Enabling clears both grey and disabled; disabling sets only MF_GRAYED.
    state = enable ? state & ~(MF_GRAYED | MF_DISABLED) : state | MF_GRAYED;
}

void GfxMenu::CheckMenuItem(int position, bool check) {
    if (position < 0 || position >= GetMenuItemCount()) return;
    unsigned& state = m_items[position].state;
    state = check ? state | MF_CHECKED : state & ~MF_CHECKED;
}

std::optional<ToolBarResource> ParseToolBarResource(std::span<const uint8_t> words) {
    auto word = [&](size_t index) { return words[2 * index] | (words[2 * index + 1] << 8); };
    // The four header words need 8 bytes and each id 2 more, so a 7-button toolbar needs 2 * (4 +
    // 7) = 22 bytes.
    if (words.size() < 8) return std::nullopt;
    ToolBarResource toolbar;
    toolbar.version = word(0);
    toolbar.width = word(1);
    toolbar.height = word(2);
    const size_t count = static_cast<size_t>(word(3));
    if (words.size() < 2 * (4 + count)) return std::nullopt;
    for (size_t i = 0; i < count; ++i) toolbar.ids.push_back(word(4 + i));
    return toolbar;
}

// Ids are kept by their low 16 bits, so 0x10005 and 0x0005 find the same entry.
void GfxMenuModel::AddImageId(int nImage, int nID) { m_pImageIds.push_back({nImage, nID & 0xFFFF}); }

int GfxMenuModel::FindImage(int nID) const {
    for (const GfxMenuImageId& entry : m_pImageIds) {
        if (entry.nID == (nID & 0xFFFF)) return entry.nImage;
    }
    return -1;
}

void GfxMenuModel::AddToolBarIds(const ToolBarResource& toolbar, int firstImage) {
    int image = firstImage;
    for (int id : toolbar.ids) {
        // A separator takes no image number: ids {10, 0, 11} from image 5 give 10 -> 5 and 11 ->
        // 6.
        if (id != 0) AddImageId(image++, id);
    }
}

GfxMenuItemInfo* GfxMenuModel::AddString(const std::string& text, int nID) {
    auto record = std::make_unique<GfxMenuItemInfo>();
    record->szText = text.substr(0, GfxMenuItemInfo::kMaxText);
    record->nID = nID;
    // A negative id is a marker and becomes the image as well; a command without a table entry
    // gets -1.
    record->nImage = nID < 0 ? nID : FindImage(nID);
    m_ppItems.push_back(std::move(record));
    return m_ppItems.back().get();
}

void GfxMenuModel::RemapMenu(GfxMenu& menu) { Remap(menu, 1); }

void GfxMenuModel::Remap(GfxMenu& menu, int depth) {
    // Walks from the last position back, so each submenu's records are added before the record of
    // the item that opens it.
    for (int position = menu.GetMenuItemCount() - 1; position >= 0; --position) {
        const int id = menu.GetMenuItemID(position);
        const unsigned state = menu.GetMenuState(position);
        if (id == -1) {
            Remap(*menu.GetSubMenu(position), depth + 1);
            const std::string text = menu.GetMenuString(position);
            if (text.empty()) continue;
            // Top-level popups get their own marker, which MeasureItem sizes by the text alone.
            // The popup's state then becomes exactly MF_POPUP | MF_OWNERDRAW.
            GfxMenuItemInfo* record = AddString(text, depth == 1 ? GFXMENU_TOPSUBMENU : GFXMENU_SUBMENU);
            menu.ModifyToOwnerDraw(position, MF_POPUP, record);
            continue;
        }
        // Command items and separators that are already owner-drawn get no second record on a
        // later RemapMenu.
        if (state & (MF_OWNERDRAW | MF_BITMAP)) continue;
        if (id == 0) {
            // The id stays 0, so GetMenuState still reports the item as a separator once it is
            // owner-drawn.
            menu.ModifyToOwnerDraw(position, state & ~MF_SEPARATOR, AddString("--", GFXMENU_SEPARATOR));
        } else {
            menu.ModifyToOwnerDraw(position, state, AddString(menu.GetMenuString(position), id));
        }
    }
}

GfxMenuModel::Size GfxMenuModel::MeasureItem(const GfxMenuItemInfo* item, const TextExtent& extent) const {
    if (!item) return {};
    if (item->nID == GFXMENU_SEPARATOR) return {10, 6};
    if (item->szText.empty()) return {100, m_szImage.height + 5};
    const GridRect text = extent(item->szText);
    if (item->nID == GFXMENU_TOPSUBMENU) return {text.Width(), text.Height()};
    const int height = std::max(m_szImage.height + 5, text.Height());
    // With 20 x 20 images and a 50 x 14 text, the height is max(25, 14) = 25 and the width 50 + 17
    // + max(25, 20) = 92.
    return {text.Width() + 17 + std::max(height, m_szImage.width), height};
}

}  // namespace zorvex
