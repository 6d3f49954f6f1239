// Row sorting: the keys of one column, computed once per row, and the
// reaction to a header click or a sort command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CGfxColumnManager;
class CGfxRecordsetBinding;

namespace zorvex {
class GridModel;

// The integer a text starts with, as the C library's atoi reads it (blanks,
// a sign, digits; 0 without digits), held at the int range instead of
// overflowing.
int SortKeyNumeric(std::string_view text);
// The same after every '.' is removed: "12.5" gives 125, "1.000" 1000.
int SortKeyValue(std::string_view text);

}  // namespace zorvex

// Sorts a list's rows by the text of one column. The keys are computed once,
// when it is built; sorting only compares them. Item data, states and stored
// texts stay with their rows.
class CGfxListSorter {
public:
    CGfxListSorter(zorvex::GridModel& list, int column, bool numeric, bool value);
    virtual ~CGfxListSorter() = default;

    // A stable sort in the given direction; false when the list has changed
    // its row count since the keys were taken.
    bool Sort(bool ascending);

    int m_nColumn;
    zorvex::GridModel* m_pList;
    bool m_bNumeric;
    bool m_bValue;

private:
    std::vector<std::string> m_texts;  // text keys, by row
    std::vector<int> m_numbers;        // integer keys, by row
};

namespace zorvex {

// A click on the header item at `position` (the list's column click): with
// GFXLS_SORT and a sortable column (a column without a definition counts as
// sortable), reverses that column's direction, marks it in the header and
// sorts; then the first selected row is scrolled into view. In category mode
// the rows are sorted within each category, the headers keep their order.
// False when nothing was sorted. With a bound record set (`bound` not
// nullptr and bound) any column but the first sorts through the record set
// instead (CGfxRecordsetBinding::SortByColumn), in the direction chosen the
// same way.
bool SortOnColumnClick(GridModel& list, const CGfxColumnManager* columns, int position,
                       CGfxRecordsetBinding* bound = nullptr);
// The sort commands: the column at the list's sort column position in a
// fixed direction; nothing for a position outside the columns, without
// GFXLS_SORT or for a column whose definition is not sortable.
bool SortBySortColumn(GridModel& list, const CGfxColumnManager* columns, bool ascending,
                      CGfxRecordsetBinding* bound = nullptr);

}  // namespace zorvex
