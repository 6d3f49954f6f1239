// Category rows: the list's rows grouped under collapsible header rows. The
// owner sorts each row into named, date or range categories from a callback;
// the manager fills the list with one header row per category (item data:
// the category record's address) and, when expanded, the category's rows.
//
//   auto& categories = *list.CreateCategoryManager();
//   categories.SetCategorizeItem([&](CGfxCategoryManager& m, intptr_t* data) {
//       int c = m.FindCategoryByRange(Power(*data));
//       if (c < 0) c = m.AddRangeCategory("Alta", 10, 20);
//       m.AddItem(c, *data);
//   });
//   list.EnableCategories(true);
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridModel.h"

inline constexpr int GFXCAT_NAMED = 0;
inline constexpr int GFXCAT_DATE = 2;
inline constexpr int GFXCAT_RANGE = 4;

class CGfxCategoryManager;

// The owner's callbacks: one row (its item data, which it may change), or
// the whole list at once.
using GFXCATEGORIZEITEMFN = std::function<void(CGfxCategoryManager&, intptr_t*)>;
using GFXCATEGORIZEALLFN = std::function<void(CGfxCategoryManager&)>;

class CGfxCategory {
public:
    std::string m_strName;
    std::vector<intptr_t> m_items;  // item data of the category's rows
    int m_nKind = GFXCAT_NAMED;
    bool m_bExpanded = false;
    std::string m_strKey;  // named categories
    double m_dFrom = 0, m_dTo = 0;
    std::time_t m_timeFrom = 0, m_timeTo = 0;

    int Count() const { return static_cast<int>(m_items.size()); }
    // "Categoria: <name> (<n> elemento|elementi)".
    std::string HeaderText() const;
    // The item data its header row carries.
    intptr_t HeaderData() const { return reinterpret_cast<intptr_t>(this); }
    // Releases the name, the key and the rows.
    void Free();
};

// As the list's row grouping (zorvex::RowGrouping) it takes the list's row
// operations in category mode: a row inserted, deleted or given a text is
// found by its item data, the header counts follow, and a text a row was
// given stays with it while it is hidden, regrouped or restored.
class CGfxCategoryManager : public zorvex::RowGrouping {
public:
    CGfxCategoryManager() = default;
    ~CGfxCategoryManager() override = default;
    CGfxCategoryManager(const CGfxCategoryManager&) = delete;
    CGfxCategoryManager& operator=(const CGfxCategoryManager&) = delete;

    // New categories start collapsed and empty; each returns its index.
    int AddCategory(const std::string& name, const std::string& key);
    int AddDateCategory(const std::string& name, std::time_t from, std::time_t to);
    int AddRangeCategory(const std::string& name, int from, int to);
    // First match, or -1: the key exactly; from <= value < to.
    int FindCategory(const std::string& key) const;
    int FindCategoryByDate(std::time_t time) const;
    int FindCategoryByRange(double value) const;
    // Appends a row to a category; false for an index that is no category.
    bool AddItem(int category, intptr_t data);

    int GetCount() const { return static_cast<int>(m_categories.size()); }
    CGfxCategory& GetCategory(int index) { return *m_categories.at(index); }
    const CGfxCategory& GetCategory(int index) const { return *m_categories.at(index); }
    // Index of the category whose header row carries `data`, or -1.
    int IsCategoryItem(intptr_t data) const;
    // Whether the row is a header row.
    bool IsHeaderRow(const zorvex::GridModel& list, int row) const;

    void SetCategorizeItem(GFXCATEGORIZEITEMFN fn) { m_pfnCategorizeItem = std::move(fn); }
    void SetCategorizeAll(GFXCATEGORIZEALLFN fn) { m_pfnCategorizeAll = std::move(fn); }
    bool HasCallback() const { return m_pfnCategorizeItem || m_pfnCategorizeAll; }

    // Groups the list's plain rows (a list already grouped is first restored)
    // and shows the header rows. False, changing nothing, without a callback.
    bool Categorize(zorvex::GridModel& list);
    // Puts the plain rows back in the order Categorize took them; the
    // categories stay and lose their rows.
    void Uncategorize(zorvex::GridModel& list);
    bool IsCategorized() const { return m_bCategorized; }
    // Refills the list: each header row, and the rows of expanded ones.
    void BuildList(zorvex::GridModel& list);
    // Inserts the category's rows after header row `headerRow`, or deletes
    // the rows up to the next header row; neither changes m_bExpanded.
    void Expand(int category, int headerRow, zorvex::GridModel& list);
    void Collapse(int category, int headerRow, zorvex::GridModel& list);
    // Expands or collapses the category of a header row; false for another row.
    bool Toggle(zorvex::GridModel& list, int headerRow);
    // A new row while grouped: the row's index when it became visible, else -1.
    int InsertItem(zorvex::GridModel& list, intptr_t data) override;
    // Removes the row with `data` from the rows, from every category (the
    // headers show the new counts) and from the list; false for a header's
    // data or data of no row.
    bool DeleteItem(zorvex::GridModel& list, intptr_t data) override;
    // Sets or resets (`text` nullptr) a cell of every row with `data`; the
    // text is kept for the rows shown later. Nothing for a header's data or
    // data of no row.
    void SetItemText(zorvex::GridModel& list, int id, intptr_t data, const std::string* text) override;
    // Restores the plain rows, lets `reorder` rearrange them (or load them
    // anew: the list is in plain mode meanwhile) and groups them again: each
    // category's rows come in the new order, the headers in their own;
    // expanded categories stay expanded, selected rows selected.
    void Regroup(zorvex::GridModel& list, const std::function<void()>& reorder) override;
    bool IsHeaderData(intptr_t data) const override { return IsCategoryItem(data) >= 0; }

    const std::vector<intptr_t>& ItemData() const { return m_pItemData; }

private:
    int Append(const std::string& name, int kind, const std::function<void(CGfxCategory&)>& fill);
    int FindHeaderRow(const zorvex::GridModel& list, int category) const;
    void InsertHeaderRow(zorvex::GridModel& list, int row, const CGfxCategory& category);
    void SetHeaderText(zorvex::GridModel& list, int row, const CGfxCategory& category);
    // Inserts a category's row (or a plain row) with the texts it was given.
    int InsertDataRow(zorvex::GridModel& list, int row, intptr_t data);
    bool IsDataRow(intptr_t data) const;
    void ClearRows();

    GFXCATEGORIZEITEMFN m_pfnCategorizeItem;
    GFXCATEGORIZEALLFN m_pfnCategorizeAll;
    std::vector<intptr_t> m_pItemData;  // the plain rows' item data in list order
    // Texts the rows were given (SetCellText), by item data and column id.
    std::map<intptr_t, std::map<int, std::string>> m_texts;
    // Records stay where they are while categories are added: header rows
    // carry their addresses.
    std::vector<std::unique_ptr<CGfxCategory>> m_categories;
    bool m_bCategorized = false;
};

namespace zorvex {

// Switches category mode on (creating the manager when there is none;
// refused without a callback) or off (deleting it). `useAll` picks the
// whole-list callback. Returns whether the list is in the asked mode.
bool EnableCategories(GridModel& list, std::unique_ptr<CGfxCategoryManager>& manager, bool enable,
                      const GFXCATEGORIZEITEMFN& item, const GFXCATEGORIZEALLFN& all, bool useAll);

}  // namespace zorvex
