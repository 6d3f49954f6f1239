/*
 * Keeps the categories as heap records whose addresses serve as their header rows' item data.
 * m_pItemData holds the plain rows' item data in list order, and m_texts holds each row's cell
 * texts, so rows can be deleted and inserted again without losing them. Categorize takes a
 * snapshot of the plain list, runs the owner's callback to fill the categories, and BuildList
 * rewrites the list; Uncategorize rebuilds the plain rows from the snapshot. Toggle, Expand and
 * Collapse insert or delete rows below a header. InsertItem, DeleteItem and SetItemText keep the
 * list, the categories and the header counts in step, and EnableCategories switches the mode and
 * sizes the gutter column.
 */
#include "grid/GfxCategoryManager.h"

#include <algorithm>
#include <set>

#include "platform/NumText.h"

using zorvex::GridModel;

std::string CGfxCategory::HeaderText() const {
    // Count 1 gives "elemento"; any other count, 0 included, gives "elementi".
    return zorvex::FormatText("Categoria: %s (%d element%c)", m_strName.c_str(), Count(), Count() == 1 ? 'o' : 'i');
}

// Kind, bounds and the expanded flag are left as they are.
void CGfxCategory::Free() {
    m_strName.clear();
    m_strKey.clear();
    m_items.clear();
}

// ---- Categories ----------------------------------------------------------------

int CGfxCategoryManager::Append(const std::string& name, int kind, const std::function<void(CGfxCategory&)>& fill) {
    // Each record is held by unique_ptr, so its address, which is the header's item data, stays
    // fixed as the vector grows.
    auto category = std::make_unique<CGfxCategory>();
    category->m_strName = name;
    category->m_nKind = kind;
    // The kind-specific fields are filled before the record is stored; the returned index is that
    // of the new last record.
    fill(*category);
    m_categories.push_back(std::move(category));
    return GetCount() - 1;
}

int CGfxCategoryManager::AddCategory(const std::string& name, const std::string& key) {
    return Append(name, GFXCAT_NAMED, [&](CGfxCategory& c) { c.m_strKey = key; });
}

int CGfxCategoryManager::AddDateCategory(const std::string& name, std::time_t from, std::time_t to) {
    return Append(name, GFXCAT_DATE, [&](CGfxCategory& c) {
        c.m_timeFrom = from;
        c.m_timeTo = to;
    });
}

int CGfxCategoryManager::AddRangeCategory(const std::string& name, int from, int to) {
    return Append(name, GFXCAT_RANGE, [&](CGfxCategory& c) {
        c.m_dFrom = from;
        c.m_dTo = to;
    });
}

int CGfxCategoryManager::FindCategory(const std::string& key) const {
    for (int i = 0; i < GetCount(); ++i) {
        const CGfxCategory& c = GetCategory(i);
        // Only named categories are compared, so a date or range category never matches a key.
        if (c.m_nKind == GFXCAT_NAMED && c.m_strKey == key) return i;
    }
    return -1;
}

int CGfxCategoryManager::FindCategoryByDate(std::time_t time) const {
    for (int i = 0; i < GetCount(); ++i) {
        const CGfxCategory& c = GetCategory(i);
        // Date ranges are half-open: a time equal to m_timeTo falls in the next category.
        if (c.m_nKind == GFXCAT_DATE && c.m_timeFrom <= time && time < c.m_timeTo) return i;
    }
    return -1;
}

int CGfxCategoryManager::FindCategoryByRange(double value) const {
    for (int i = 0; i < GetCount(); ++i) {
        const CGfxCategory& c = GetCategory(i);
        // Half-open as well, so the bounds 10 and 20 take 10 but not 20.
        if (c.m_nKind == GFXCAT_RANGE && c.m_dFrom <= value && value < c.m_dTo) return i;
    }
    return -1;
}

bool CGfxCategoryManager::AddItem(int category, intptr_t data) {
    if (category < 0 || category >= GetCount()) return false;
    GetCategory(category).m_items.push_back(data);
    return true;
}

// A linear scan that compares `data` with each record's address.
int CGfxCategoryManager::IsCategoryItem(intptr_t data) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (GetCategory(i).HeaderData() == data) return i;
    }
    return -1;
}

bool CGfxCategoryManager::IsHeaderRow(const GridModel& list, int row) const {
    // A row outside the list is reported as no header before any item data is read.
    return row >= 0 && row < list.GetItemCount() && IsCategoryItem(list.GetItemData(row)) >= 0;
}

// ---- The list's rows -------------------------------------------------------------

void CGfxCategoryManager::ClearRows() {
    for (auto& category : m_categories) category->m_items.clear();
}

bool CGfxCategoryManager::Categorize(GridModel& list) {
    // Without a callback the list is left untouched.
    if (!HasCallback()) return false;
    // An already grouped list is restored first, so the snapshot below reads plain rows, not
    // headers.
    if (m_bCategorized) Uncategorize(list);
    ClearRows();
    int count = list.GetItemCount();
    // The per-row callback gets each row's item data and may rewrite it through the pointer. The
    // whole-list callback instead finds row indexes stored as data: with 3 rows, m_pItemData is
    // {0, 1, 2}.
    m_pItemData.assign(count, 0);
    if (m_pfnCategorizeItem) {
        for (int i = 0; i < count; ++i) {
            m_pItemData[i] = list.GetItemData(i);
            m_pfnCategorizeItem(*this, &m_pItemData[i]);
        }
    } else {
        for (int i = 0; i < count; ++i) m_pItemData[i] = i;
        m_pfnCategorizeAll(*this);
    }
    // The texts the plain rows were given go with their item data.
    m_texts.clear();
    // Texts are keyed by the stored, possibly rewritten, item data; a row with no texts gets no
    // entry.
    for (int i = 0; i < count; ++i) {
        if (!list.RowTexts(i).empty()) m_texts[m_pItemData[i]] = list.RowTexts(i);
    }
    m_bCategorized = true;
    // The flag is set before the list is rebuilt, and rows are shown only for expanded categories.
    BuildList(list);
    return true;
}

void CGfxCategoryManager::Uncategorize(GridModel& list) {
    // Rows are appended in snapshot order, each with its saved texts.
    list.DeleteAllItems();
    for (intptr_t data : m_pItemData) InsertDataRow(list, list.GetItemCount(), data);
    // The categories keep their records and expanded flags but lose their rows.
    ClearRows();
    m_bCategorized = false;
    list.InvalidateAll();
}

void CGfxCategoryManager::SetHeaderText(GridModel& list, int row, const CGfxCategory& category) {
    std::string text = category.HeaderText();
    // The header text goes into the cell of whichever column is at position 0.
    list.SetRowText(row, list.GetColumnId(0), &text);
}

void CGfxCategoryManager::InsertHeaderRow(GridModel& list, int row, const CGfxCategory& category) {
    // The text is set on the index InsertRow returns.
    SetHeaderText(list, list.InsertRow(row, category.HeaderData()), category);
}

int CGfxCategoryManager::InsertDataRow(GridModel& list, int row, intptr_t data) {
    row = list.InsertRow(row, data);
    auto texts = m_texts.find(data);
    if (texts == m_texts.end()) return row;
    for (const auto& [id, text] : texts->second) list.SetRowText(row, id, &text);
    return row;
}

bool CGfxCategoryManager::IsDataRow(intptr_t data) const {
    return std::find(m_pItemData.begin(), m_pItemData.end(), data) != m_pItemData.end();
}

void CGfxCategoryManager::BuildList(GridModel& list) {
    // For each category in index order: its header, then its rows if it is expanded.
    list.DeleteAllItems();
    for (const auto& category : m_categories) {
        InsertHeaderRow(list, list.GetItemCount(), *category);
        if (!category->m_bExpanded) continue;
        for (intptr_t data : category->m_items) InsertDataRow(list, list.GetItemCount(), data);
    }
    list.InvalidateAll();
}

void CGfxCategoryManager::Expand(int category, int headerRow, GridModel& list) {
    if (category < 0 || category >= GetCount()) return;
    // Rows are placed one after another directly below the header.
    int row = headerRow + 1;
    for (intptr_t data : GetCategory(category).m_items) InsertDataRow(list, row++, data);
    list.InvalidateAll();
}

void CGfxCategoryManager::Collapse(int /*category*/, int headerRow, GridModel& list) {
    // The index stays at headerRow + 1 because each deletion moves the next row up. The loop stops
    // at the next header or at the end of the list.
    int row = headerRow + 1;
    while (row < list.GetItemCount() && !IsHeaderRow(list, row)) list.DeleteRow(row);
    list.InvalidateAll();
}

bool CGfxCategoryManager::Toggle(GridModel& list, int headerRow) {
    // The header check guarantees a category index of 0 or more below.
    if (!IsHeaderRow(list, headerRow)) return false;
    int category = IsCategoryItem(list.GetItemData(headerRow));
    CGfxCategory& c = GetCategory(category);
    if (c.m_bExpanded) {
        Collapse(category, headerRow, list);
    } else {
        Expand(category, headerRow, list);
    }
    // The flag is flipped only after the rows change, so it reads the state the category was in.
    c.m_bExpanded = !c.m_bExpanded;
    return true;
}

int CGfxCategoryManager::FindHeaderRow(const GridModel& list, int category) const {
    intptr_t data = GetCategory(category).HeaderData();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemData(row) == data) return row;
    }
    return -1;
}

int CGfxCategoryManager::InsertItem(GridModel& list, intptr_t data) {
    m_pItemData.push_back(data);
    // Without a per-row callback the data is recorded but shown only when the plain rows are
    // restored.
    if (!m_pfnCategorizeItem) return -1;  // shown again when the rows are restored
    // Category sizes before the callback. A category whose count changed, or one beyond the old
    // count (newly added), is where the row went.
    std::vector<int> counts;
    for (const auto& category : m_categories) counts.push_back(category->Count());
    intptr_t entry = data;
    m_pfnCategorizeItem(*this, &entry);
    // The stored data is whatever the callback left in `entry`.
    m_pItemData.back() = entry;
    int result = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const CGfxCategory& c = GetCategory(i);
        bool isNew = i >= static_cast<int>(counts.size());
        if (!isNew && c.Count() == counts[i]) continue;
        int header = FindHeaderRow(list, i);
        // A category with no header row gets one appended at the end, and the row itself is not
        // inserted here.
        if (header < 0) {
            InsertHeaderRow(list, list.GetItemCount(), c);
            list.InvalidateRow(list.GetItemCount() - 1);
            continue;
        }
        SetHeaderText(list, header, c);
        if (!c.m_bExpanded) continue;
        // The row goes directly under the header, ahead of the category's other rows. If it lands
        // in several expanded categories, the last insertion's index is returned.
        result = InsertDataRow(list, header + 1, entry);
        list.InvalidateAll();
    }
    return result;
}

bool CGfxCategoryManager::DeleteItem(GridModel& list, intptr_t data) {
    // Header data, or data that belongs to no row, is refused.
    if (IsHeaderData(data) || !IsDataRow(data)) return false;
    std::erase(m_pItemData, data);
    m_texts.erase(data);
    // Walks backwards so that deleting a row does not shift rows still to be visited.
    for (int row = list.GetItemCount() - 1; row >= 0; --row) {
        if (list.GetItemData(row) == data && !IsHeaderRow(list, row)) list.DeleteRow(row);
    }
    for (int i = 0; i < GetCount(); ++i) {
        CGfxCategory& c = GetCategory(i);
        // std::erase returns the number removed. Categories without the data are skipped, and the
        // others get their header count refreshed.
        if (std::erase(c.m_items, data) == 0) continue;
        int header = FindHeaderRow(list, i);
        if (header >= 0) SetHeaderText(list, header, c);
    }
    return true;
}

void CGfxCategoryManager::SetItemText(GridModel& list, int id, intptr_t data, const std::string* text) {
    if (IsHeaderData(data) || !IsDataRow(data)) return;
    // A null text removes the stored cell, and a row's entry is dropped once it has no texts left.
    if (text) {
        m_texts[data][id] = *text;
    } else if (auto stored = m_texts.find(data); stored != m_texts.end()) {
        stored->second.erase(id);
        if (stored->second.empty()) m_texts.erase(stored);
    }
    for (int row = 0; row < list.GetItemCount(); ++row) {
        // Every visible row with this data is updated; headers are skipped.
        if (list.GetItemData(row) == data && !IsHeaderRow(list, row)) list.SetRowText(row, id, text);
    }
}

void CGfxCategoryManager::Regroup(GridModel& list, const std::function<void()>& reorder) {
    std::set<intptr_t> selected;
    // The selection is recorded by item data, because row indexes change while regrouping.
    for (int row = list.GetFirstSelected(); row >= 0; row = list.GetNextItem(row, LVIS_SELECTED)) {
        selected.insert(list.GetItemData(row));
    }
    intptr_t focused = list.GetItemData(list.GetFocusedRow());
    // Focus is restored only if some row had it.
    bool hasFocused = list.GetFocusedRow() >= 0;
    Uncategorize(list);
    // The plain rows are the list's own meanwhile: rows inserted, for one,
    // are plain rows and are grouped with the others.
    zorvex::RowGrouping* grouping = list.Grouping();
    // The grouping is detached so that list operations made by `reorder` act on the plain rows,
    // then reattached before grouping again.
    list.SetRowGrouping(nullptr);
    if (reorder) reorder();
    list.SetRowGrouping(grouping);
    // Categories and their expanded flags survive Uncategorize, so expanded categories come back
    // expanded.
    Categorize(list);
    for (int row = 0; row < list.GetItemCount(); ++row) {
        intptr_t data = list.GetItemData(row);
        // A row that was both selected and focused gets both bits; a row with neither is not
        // touched.
        unsigned state =
            (selected.count(data) ? LVIS_SELECTED : 0u) | (hasFocused && data == focused ? LVIS_FOCUSED : 0u);
        if (state) list.SetItemState(row, state, state);
    }
    int first = list.GetFirstSelected();
    // Scrolls to the first selected row, if there is one.
    if (first >= 0) list.EnsureVisible(first);
}

// ---- Category mode ---------------------------------------------------------------

namespace zorvex {

namespace {

// The first column, an empty column with id 0, is the gutter in category mode.
void SetGutterWidth(GridModel& list, int from, int to) {
    // The width changes only when column 0 has id 0 and exactly the width `from`; any other width
    // is left as it is.
    if (list.GetColumnCount() > 0 && list.GetColumnId(0) == 0 && list.GetColumnWidth(0) == from) {
        list.SetColumnWidth(0, to);
    }
}

}  // namespace

bool EnableCategories(GridModel& list, std::unique_ptr<CGfxCategoryManager>& manager, bool enable,
                      const GFXCATEGORIZEITEMFN& item, const GFXCATEGORIZEALLFN& all, bool useAll) {
    if (!enable) {
        // Switching off without a manager already succeeds.
        if (!manager) return true;
        // The gutter shrinks and the plain rows are restored while the manager still exists. The
        // grouping pointer is cleared before the manager is destroyed.
        SetGutterWidth(list, 18, 0);
        manager->Uncategorize(list);
        list.SetRowGrouping(nullptr);
        manager.reset();
        return true;
    }
    bool created = !manager;
    if (created) manager = std::make_unique<CGfxCategoryManager>();
    // `useAll` picks which callback is installed; a callback set earlier stays.
    if (useAll && all) manager->SetCategorizeAll(all);
    if (!useAll && item) manager->SetCategorizeItem(item);
    if (!manager->HasCallback()) {
        // A manager created here with no callback is discarded; an existing one is kept, and false
        // is returned.
        if (created) manager.reset();
        return false;
    }
    // The gutter widens from 0 to 18 before grouping, and the manager becomes the list's grouping
    // after it.
    SetGutterWidth(list, 0, 18);
    manager->Categorize(list);
    list.SetRowGrouping(manager.get());
    return true;
}

}  // namespace zorvex
