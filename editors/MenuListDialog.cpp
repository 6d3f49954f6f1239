/*
 * Shows the document's 32 menu items (m_aMenuItems) in a grid whose cells are computed on demand
 * by per-column text functions applied to a MenuRow. Editing a row copies that item into
 * CMenuOptionDialog through the kMenuItemFields binding table, and copies it back only after OK.
 * RunMenuOptions runs the grid dialog and then always renumbers the items' sequence texts 1 to 32
 * by their old order.
 */
#include "editors/MenuListDialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/ZorvexDoc.h"
#include "editors/RadioOptionRules.h"
#include "grid/ColumnTable.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"

// Indexed by item row, 0 to 31; the static_assert below ties the count to the document's.
const char* const g_strMenuItemNames[32] = {
    // clang-format off
    "Missed Call List", "Contact List",       "Status Call List",      "Lone Worker",
    "Tx Power",         "Tx Sub-tone",        "Rx Sub-tone",           "Group Change",
    "Alert on/off",     "Key Lock on/off",    "Squelch Level",         "Auto Squelch on/off",
    "Scan",             "DTMF on/off",        "VOX on/off",            "Vox Level",
    "Non",              "Auto VOX",           "Priority Scan",         "Priority Scan Channel",
    "Power Save",       "Talkaround",         "Password on/off",       "Password Character",
    "LED Indicator",    "Scramble",           "Misscall Send",         "Misscall List Delete",
    "Ear PTT",          "Radio Reset",        "Variable Call",         "Non",
    // clang-format on
};

namespace {

static_assert(std::size(g_strMenuItemNames) == CZorvexDoc::kMenuItemCount);

// One row of the list: the item's position in the table and its record.
struct MenuRow {
    // 0-based; the "No." column shows row + 1.
    int row;
    // A reference into the document. A MenuRow is built for each cell request, so it never
    // outlives that call.
    const CMenuOptionData& item;
};

std::string NumberText(const MenuRow& r) { return zorvex::FormatText("%d", r.row + 1); }
std::string ItemText(const MenuRow& r) { return g_strMenuItemNames[r.row]; }
// "O" for enabled and "X" for disabled; any nonzero m_bEnable counts as enabled.
std::string EnableText(const MenuRow& r) { return r.item.m_bEnable ? "O" : "X"; }
std::string AliasText(const MenuRow& r) { return r.item.m_strAlias; }
std::string SequenceText(const MenuRow& r) { return r.item.m_strSequence; }

// The first field is the column id that ColumnText matches against the columnId that GetCellText
// receives.
constexpr zorvex::ColumnDef<MenuRow> kMenuColumns[] = {
    {0, "No.", 40, LVCFMT_CENTER, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH, &NumberText},
    {1, "Item", 200, LVCFMT_CENTER, GFXCOL_NOSORTMARK, &ItemText},
    {2, "Enable", 70, LVCFMT_CENTER, GFXCOL_NOSORTMARK, &EnableText},
    {3, "Menu Alias", 110, LVCFMT_LEFT, GFXCOL_NOSORTMARK, &AliasText},
    {4, "Sequence", 100, LVCFMT_CENTER, GFXCOL_NOSORTMARK, &SequenceText},
};

constexpr int kMenuRowHeight = 17;

// "1" to "32", one entry for each position an item can take.
zorvex::ListEntries MenuSequenceEntries() { return zorvex::NumberedEntries(1, CZorvexDoc::kMenuItemCount); }

using MenuItemFields = zorvex::Bindings<CMenuOptionDialog, CMenuOptionData>;
// clang-format off
const MenuItemFields::Entry kMenuItemFields[] = {
    MenuItemFields::Check<&CMenuOptionDialog::m_bEnable, &CMenuOptionData::m_bEnable>(zorvex::kIdMenuItemAdd),
    // The edit takes the radio's 8 display characters; an alias from a file
    // is shown and kept as it is until it is changed.
    MenuItemFields::CheckedText<&CMenuOptionDialog::m_strAlias, &CMenuOptionData::m_strAlias,
        &zorvex::RefusedText<zorvex::kMenuAliasRule>>(zorvex::kIdMenuItemAlias),
    // A position is selected by its whole number: "3" never picks "30".
    MenuItemFields::ListText<&CMenuOptionDialog::m_strSequence, &CMenuOptionData::m_strSequence>(
        zorvex::kIdMenuItemSequence, &MenuSequenceEntries),
};
// clang-format on

}  // namespace

// ---- Menu Dialog ----

bool CMenuOptionDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    MenuItemFields::Open(kMenuItemFields, *this);
    return true;
}

void CMenuOptionDialog::DoDataExchange(CDataExchange* pDX) { MenuItemFields::Exchange(kMenuItemFields, pDX, *this); }

// ---- the menu grid ----

int CRdxMenuListCtrl::RecordCount() const { return CZorvexDoc::kMenuItemCount; }

// record must be 0 to 31, since it indexes the document array directly. The item is edited in
// place, and Cancel leaves it untouched.
zorvex::EditorEnd CRdxMenuListCtrl::EditRecord(int record) {
    CMenuOptionData& item = m_pDoc->m_aMenuItems[record];
    CMenuOptionDialog dialog;
    zorvex::CopyIn(dialog, item);
    if (dialog.DoModal() != IDOK) return zorvex::EditorEnd::Cancelled;
    zorvex::CopyBack(dialog, item);
    // Rows 16 and 31 are forced off after every OK, even if the box was checked.
    if (IsFixedOff(record)) item.m_bEnable = 0;
    return zorvex::EditorEnd::Ok;
}

// Delete leaves the menu items alone (DeleteResets).
void CRdxMenuListCtrl::ResetRecord(int /*record*/) {}

// ---- Menu Options ----

CMenuListDialog::CMenuListDialog(CZorvexDoc& doc) : CDialog(zorvex::kMenuListDialog), m_doc(doc) {
    // The grid's edits go through m_pDoc, so they reach the same document the cells are read from.
    m_list.m_pDoc = &doc;
    m_list.Attach(*this, zorvex::kMenuListGridId);
}

std::string CMenuListDialog::GetCellText(int row, int columnId) const {
    // Rows outside 0 to 31 give empty text instead of indexing past the array.
    if (row < 0 || row >= CZorvexDoc::kMenuItemCount) return {};
    return zorvex::ColumnText<MenuRow>(kMenuColumns, columnId, MenuRow{row, m_doc.m_aMenuItems[row]});
}

bool CMenuListDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    zorvex::GridControl* grid = m_list.Grid();
    grid->SetUp({zorvex::ColumnSpecs<MenuRow>(kMenuColumns), "MENULIST",
                 GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_SORT, kMenuRowHeight});
    // Cell text is read from the document each time it is asked for, so an item changed by
    // EditRecord shows its new values.
    grid->SetCellText([this](int row, int columnId) { return GetCellText(row, columnId); });
    // One grid row for each menu item.
    grid->SetRows(CZorvexDoc::kMenuItemCount);
    return true;
}

namespace zorvex {

void CopyIn(CMenuOptionDialog& dialog, const CMenuOptionData& item) {
    MenuItemFields::CopyIn(kMenuItemFields, dialog, item);
}

void CopyBack(const CMenuOptionDialog& dialog, CMenuOptionData& item) {
    // The stored value is saved before CopyBack overwrites it.
    const BOOL enable = item.m_bEnable;
    // If the stored value was 2 and the box reads back checked, the next line restores 2 instead
    // of the value the check writes.
    MenuItemFields::CopyBack(kMenuItemFields, dialog, item);
    // A check that reads back as it went in keeps the stored value.
    if ((enable != 0) == (dialog.m_bEnable != 0)) item.m_bEnable = enable;
}

void RenumberMenuSequences(CZorvexDoc& doc) {
    auto& items = doc.m_aMenuItems;
    // Pairs sort by key and then by item index, which puts equal keys in item order.
    std::vector<std::pair<int, int>> order;  // (key, item index)
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // The sequence is read as atoi reads it, so text that is not a number counts as 0 and
        // sorts first.
        order.emplace_back(ClassicAtoi(items[i].m_strSequence), i);
    }
    std::sort(order.begin(), order.end());
    for (size_t r = 0; r < order.size(); ++r) {
        // For example, sequences "5", "2", "2" and "x" give keys 5, 2, 2 and 0. The sorted order
        // is items 3, 1, 2, 0, so they become "1", "2", "3" and "4".
        items[order[r].second].m_strSequence = FormatText("%d", static_cast<int>(r + 1));
    }
}

void RunMenuOptions(CZorvexDoc& doc) {
    CMenuListDialog dialog(doc);
    // The dialog's result is not used, because the renumbering runs either way.
    dialog.DoModal();
    // However the dialog was closed, the items are numbered 1 to 32 again.
    RenumberMenuSequences(doc);
}

}  // namespace zorvex
