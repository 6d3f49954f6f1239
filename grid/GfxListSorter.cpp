/*
 * Sorts a grid's rows by one column. CGfxListSorter snapshots the column's cells when it is built,
 * as integer keys for numeric or value columns and as text otherwise. Sort then orders row indices
 * by those keys and hands the permutation to the list. The free functions decide whether a click
 * or a request may sort, checking the list's sort style, a valid position and the column's
 * sortable flag. When a record set is bound, it does the sorting itself.
 */
#include "grid/GfxListSorter.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "grid/GfxColumnManager.h"
#include "grid/GridModel.h"
#include "grid/RecordsetBinding.h"
#include "platform/DialogText.h"

namespace zorvex {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// Skips leading blanks, takes one sign, then reads digits up to the first non-digit. "  -12ab"
// gives -12, and text without digits gives 0.
int SortKeyNumeric(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 prevents overflow and still lets "-2147483648" reach INT_MIN,
        // while "9999999999" clamps to INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Dots are removed before parsing, so "1.234.567" keys as 1234567 and "1.5" as 15.
int SortKeyValue(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != '.') digits += c;
    }
    return SortKeyNumeric(digits);
}

}  // namespace zorvex

CGfxListSorter::CGfxListSorter(zorvex::GridModel& list, int column, bool numeric, bool value)
    : m_nColumn(column), m_pList(&list), m_bNumeric(numeric && !value), m_bValue(value) {
    const int count = list.GetItemCount();
    for (int row = 0; row < count; ++row) {
        std::string text = list.CellText(row, column);
        if (m_bNumeric) {
            m_numbers.push_back(zorvex::SortKeyNumeric(text));
        } else if (m_bValue) {
            m_numbers.push_back(zorvex::SortKeyValue(text));
        } else {
            m_texts.push_back(std::move(text));
        }
    }
}

bool CGfxListSorter::Sort(bool ascending) {
    const bool numbers = m_bNumeric || m_bValue;
    const size_t count = numbers ? m_numbers.size() : m_texts.size();
    // If rows were added or removed since construction the keys no longer match the rows, so
    // nothing is sorted.
    if (static_cast<int>(count) != m_pList->GetItemCount()) return false;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    auto compare = [&](int a, int b) {
        int result = numbers ? (m_numbers[a] < m_numbers[b]   ? -1
                                : m_numbers[a] > m_numbers[b] ? 1
                                                              : 0)
                             : zorvex::CompareNoCase(m_texts[a], m_texts[b]);
        // Descending swaps the test rather than the keys. stable_sort keeps rows with equal keys
        // in their current order in both directions.
        return ascending ? result < 0 : result > 0;
    };
    std::stable_sort(order.begin(), order.end(), compare);
    return m_pList->ReorderRows(order);
}

namespace zorvex {

namespace {

// Whether the column with `id` may be sorted by: a defined column needs
// GFXCOL_SORTABLE; a column without a definition may.
bool IsSortable(const CGfxColumnManager* columns, int id) {
    if (!columns) return true;
    int index = columns->FindColumn(id);
    return index < 0 || (columns->GetDef(index).m_dwFlags & GFXCOL_SORTABLE) != 0;
}

bool SortRows(GridModel& list, int position, bool ascending) {
    const int id = list.GetColumnId(position);
    CGfxListSorter sorter(list, position, MaskHasId(list.Masks().numeric, id), MaskHasId(list.Masks().value, id));
    return sorter.Sort(ascending);
}

// In category mode the plain rows are sorted and grouped again, so that the
// rows stay under their headers and the headers keep their order.
bool SortColumn(GridModel& list, int position, bool ascending, CGfxRecordsetBinding* bound) {
    // A bound list is sorted by its record set, and this path does not set the header's sort
    // column.
    if (bound && bound->IsBound()) return bound->SortByColumn(position, ascending);
    list.Header().SetSortColumn(position, ascending);
    bool sorted = false;
    list.Reorder([&] { sorted = SortRows(list, position, ascending); });
    int first = list.GetFirstSelected();
    // Scrolls so the first selected row stays in view after it moves.
    if (first >= 0) list.EnsureVisible(first);
    return sorted;
}

}  // namespace

bool SortOnColumnClick(GridModel& list, const CGfxColumnManager* columns, int position, CGfxRecordsetBinding* bound) {
    if (!(list.GetStyle() & GFXLS_SORT)) return false;
    if (position < 0 || position >= list.GetColumnCount()) return false;
    // A bound list sorts every field's column through its record set.
    const bool recordset = bound && bound->IsBound();
    if (!recordset && !IsSortable(columns, list.GetColumnId(position))) return false;
    // Each click flips the direction, so a column currently sorted ascending sorts descending.
    return SortColumn(list, position, !list.Header().IsSortAscending(position), bound);
}

bool SortBySortColumn(GridModel& list, const CGfxColumnManager* columns, bool ascending, CGfxRecordsetBinding* bound) {
    // Re-sorts by the header's current sort column in the given direction. Unlike a click, a bound
    // list here still needs the column to be sortable.
    const int position = list.SortColumn();
    if (position < 0 || position >= list.GetColumnCount()) return false;
    if (!(list.GetStyle() & GFXLS_SORT)) return false;
    if (!IsSortable(columns, list.GetColumnId(position))) return false;
    return SortColumn(list, position, ascending, bound);
}

}  // namespace zorvex
