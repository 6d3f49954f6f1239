/*
 * Implements GridControl's range-checked cell and record lookups and holds the layout profile
 * pointer, which it does not own.
 */
#include "grid/GridControl.h"

namespace zorvex {

namespace {
const Profile* g_layoutProfile = nullptr;
}

std::string GridControl::GetCellTextOf(int row, int columnId) const {
    if (row < 0 || row >= GetItemCount()) return {};
    return CellTextOf(row, columnId);
}

int GridControl::RecordOfRow(int row) const {
    if (row < 0 || row >= GetItemCount()) return -1;
    const std::intptr_t data = GetItemData(row);
    // Data of 0 or below means no record; with SetRows, row r carries data r + 1 and so gives
    // record r.
    return data >= 1 ? static_cast<int>(data - 1) : -1;
}

void SetGridLayoutProfile(const Profile* profile) { g_layoutProfile = profile; }
const Profile* GridLayoutProfile() { return g_layoutProfile; }

}  // namespace zorvex
