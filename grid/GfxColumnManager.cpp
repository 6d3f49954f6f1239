/*
 * Holds a grid's column definitions and the ordered list of shown ids, and moves that layout
 * between the list control and a profile section. DefineColumn builds the definitions,
 * SetShownColumns picks the shown ones, ApplyColumns rebuilds the list's columns and per-id masks
 * from them, and ReadBackColumns copies the user's reordering and resizing back from the list.
 * ReadFromProfile and WriteToProfile use matching keys, so one reads what the other wrote. Reading
 * only updates definitions that already exist, so the owner must define its columns first.
 */
#include "grid/GfxColumnManager.h"

#include <algorithm>

#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "platform/NumText.h"
#include "platform/Profile.h"

void CGfxColumn::Release() {
    m_pszText.clear();
    m_pszTextDt.clear();
    m_pszDescr.clear();
}

// Copies both the definitions and the shown ids, so the copy can be edited without touching this
// manager.
CGfxColumnManager::CGfxColumnManager(const CGfxColumnManager& other)
    : m_pDefs(other.m_pDefs), m_pShownIds(other.m_pShownIds) {}

// Ids may repeat; FindColumn then only ever finds the first definition with that id.
int CGfxColumnManager::DefineColumn(int id, const char* text, const char* textDt, int align, int width, uint32_t flags,
                                    int image, const char* descr) {
    // Every mask has one bit per column id.
    if (id < 0 || id > 31) return -1;
    CGfxColumn column;
    column.m_nId = id;
    column.m_nAlign = align;
    column.m_nWidth = width;
    column.m_nImage = image;
    column.m_dwFlags = flags;
    column.m_pszText = text ? text : "";
    column.m_pszTextDt = textDt ? textDt : "";
    column.m_pszDescr = descr ? descr : "";
    m_pDefs.push_back(std::move(column));
    return GetDefCount() - 1;
}

int CGfxColumnManager::FindColumn(int id) const {
    for (int i = 0; i < GetDefCount(); ++i) {
        if (m_pDefs[i].m_nId == id) return i;
    }
    return -1;
}

bool CGfxColumnManager::IsColumnShown(int id) const {
    return std::find(m_pShownIds.begin(), m_pShownIds.end(), id) != m_pShownIds.end();
}

// Clearing first means a rejected call leaves nothing shown rather than the previous layout.
bool CGfxColumnManager::SetShownColumns(int count, const int* ids) {
    m_pShownIds.clear();
    if (count < 1 || ids == nullptr) return false;
    m_pShownIds.assign(ids, ids + count);
    return true;
}

bool CGfxColumnManager::SetShownColumns(std::initializer_list<int> ids) {
    return SetShownColumns(static_cast<int>(ids.size()), ids.begin());
}

// Example: a list with 2 columns and 3 shown ids that all have definitions gets the new columns at
// positions 2, 3 and 4. Position 0 is then deleted twice, which leaves the new columns at 0, 1 and
// 2.
bool CGfxColumnManager::ApplyColumns(zorvex::GridModel& list, bool /*flag*/) const {
    if (!list.HasHeader()) return false;
    // The masks start empty, so each call sets the list's masks from the current shown columns
    // alone.
    zorvex::GridModel::ColumnMasks masks;
    // The header's masks keep what earlier calls set.
    zorvex::HeaderModel& header = list.Header();

    const int oldCount = list.GetColumnCount();
    int n = oldCount;
    for (int id : m_pShownIds) {
        int index = FindColumn(id);
        // A shown id without a definition gets no column.
        if (index < 0) continue;
        const CGfxColumn& def = m_pDefs[index];
        zorvex::GridColumn column;
        column.id = def.m_nId;
        column.format = def.m_nAlign | HDF_OWNERDRAW;
        column.width = def.m_nWidth;
        column.text = def.m_pszText;
        list.InsertColumn(n, column);
        uint32_t bit = zorvex::IdBit(def.m_nId);
        if (def.m_dwFlags & GFXCOL_DROPLIST) masks.dropList |= bit;
        if (def.m_dwFlags & GFXCOL_DROPDOWN) masks.dropDown |= bit;
        if (def.m_dwFlags & GFXCOL_EDIT) masks.edit |= bit;
        if (def.m_dwFlags & GFXCOL_NUMERIC) masks.numeric |= bit;
        if (def.m_dwFlags & GFXCOL_VALUE) masks.value |= bit;
        if (def.m_dwFlags & GFXCOL_IMAGE) masks.image |= bit;
        header.AddColumnFlags(def.m_nId, def.m_dwFlags);
        // n is the new column's position before the old columns are removed.
        if (def.m_dwFlags & GFXCOL_HEADERIMAGE) list.SetColumnImage(n, def.m_nImage);
        ++n;
    }
    list.SetMasks(masks);
    // Deleting index 0 oldCount times removes exactly the columns that were there before the call.
    for (int i = 0; i < oldCount; ++i) list.DeleteColumn(0);
    list.InvalidateAll();
    return true;
}

void CGfxColumnManager::ReadBackColumns(const zorvex::GridModel& list) {
    if (!list.HasHeader()) return;
    // Only the first min(columns, shown) positions are taken. With 5 shown ids and a list of 3
    // columns, shown ids 3 and 4 stay as they were.
    int count = std::min(list.GetColumnCount(), GetShownCount());
    for (int i = count - 1; i >= 0; --i) {
        const zorvex::GridColumn& column = list.GetColumn(i);
        // A column whose id has no definition still takes its place in the shown order; only its
        // width is not kept.
        m_pShownIds[i] = column.id;
        int index = FindColumn(column.id);
        if (index >= 0) m_pDefs[index].m_nWidth = column.width;
    }
}

namespace {
// Key("DefColId ", 2) gives "DefColId 2"; the space in that prefix is part of the saved key name.
std::string Key(const char* prefix, int i) { return zorvex::FormatText("%s%d", prefix, i); }
}  // namespace

void CGfxColumnManager::ReadFromProfile(const zorvex::Profile& profile, const std::string& name) {
    const std::string section = "GfxLists\\" + name;
    int numDef = profile.GetInt(section, "NumDef", 0);
    // A section without a positive NumDef leaves everything unchanged, definitions included.
    if (numDef <= 0) return;

    std::vector<int> shown;
    // At most 32 entries are read, and ids outside 0-31 are dropped. NumDef 3 with ids 4, 40 and 1
    // shows columns 4 and 1.
    for (int i = 0; i < std::min(numDef, kMaxShownInProfile); ++i) {
        int id = profile.GetInt(section, Key("DefColId ", i), -1);
        if (id >= 0 && id <= 31) shown.push_back(id);
    }
    // A layout that names no usable column keeps the owner's.
    if (!shown.empty()) m_pShownIds = std::move(shown);

    int defNum = profile.GetInt(section, "DefNum", -1);
    // A missing DefNum reads as -1, and the loop then runs zero times.
    for (int i = 0; i < std::min(defNum, kMaxDefinedInProfile); ++i) {
        int id = profile.GetInt(section, Key("ColDef_id_", i), -1);
        if (id < 0) continue;
        int index = FindColumn(id);
        // A saved definition whose id the owner has not defined is ignored, so the profile cannot
        // add columns.
        if (index < 0) continue;
        CGfxColumn& def = m_pDefs[index];
        // Alignment is clamped to 0-2 and width to 0-4000; a missing key keeps the current value.
        def.m_nAlign =
            std::clamp(profile.GetInt(section, Key("ColDef_align_", i), def.m_nAlign), LVCFMT_LEFT, LVCFMT_CENTER);
        def.m_nWidth = std::clamp(profile.GetInt(section, Key("ColDef_width_", i), def.m_nWidth), 0, kMaxColumnWidth);
        def.m_nImage = profile.GetInt(section, Key("ColDef_image_", i), def.m_nImage);
        // Flag bits outside GFXCOL_ALLFLAGS are dropped.
        def.m_dwFlags =
            static_cast<uint32_t>(profile.GetInt(section, Key("ColDef_dwdata_", i), static_cast<int>(def.m_dwFlags))) &
            GFXCOL_ALLFLAGS;
        // Unlike the numbers above, a missing text key sets the text to empty instead of keeping
        // it.
        def.m_pszText = profile.GetString(section, Key("ColDef_text_", i), "");
        def.m_pszTextDt = profile.GetString(section, Key("ColDef_textdt_", i), "");
        def.m_pszDescr = profile.GetString(section, Key("ColDef_descr_", i), "");
    }
}

// Writes every shown id and every definition; ReadFromProfile reads back at most 32 and 256 of
// them.
void CGfxColumnManager::WriteToProfile(zorvex::Profile& profile, const std::string& name) const {
    const std::string section = "GfxLists\\" + name;
    profile.WriteInt(section, "NumDef", GetShownCount());
    for (int i = 0; i < GetShownCount(); ++i) profile.WriteInt(section, Key("DefColId ", i), m_pShownIds[i]);
    profile.WriteInt(section, "DefNum", GetDefCount());
    for (int i = 0; i < GetDefCount(); ++i) {
        const CGfxColumn& def = m_pDefs[i];
        profile.WriteInt(section, Key("ColDef_id_", i), def.m_nId);
        profile.WriteInt(section, Key("ColDef_align_", i), def.m_nAlign);
        profile.WriteInt(section, Key("ColDef_width_", i), def.m_nWidth);
        profile.WriteInt(section, Key("ColDef_image_", i), def.m_nImage);
        profile.WriteInt(section, Key("ColDef_dwdata_", i), static_cast<int>(def.m_dwFlags));
        profile.WriteString(section, Key("ColDef_text_", i), def.m_pszText);
        profile.WriteString(section, Key("ColDef_textdt_", i), def.m_pszTextDt);
        profile.WriteString(section, Key("ColDef_descr_", i), def.m_pszDescr);
    }
}
