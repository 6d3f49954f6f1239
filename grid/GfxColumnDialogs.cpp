/*
 * Implements two column dialogs over a CGfxColumnManager. The customize dialog lists hidden and
 * shown columns with their ids as item data. It moves entries between the two lists and reorders
 * the shown one, and OK writes id 0 followed by the shown list's ids. The format dialog edits a
 * copy: OnInitDialog points m_pColumnManager at the copy, and kill-focus handlers write each
 * control's value into the copy's current column. OK copies the definitions back to the target by
 * index. ReleaseCopy restores the pointer on OK, on cancel or on destruction. Widths are stored in
 * pixels but edited in average characters.
 */
#include "grid/GfxColumnDialogs.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "grid/GfxDefs.h"
#include "platform/DataExchange.h"
#include "platform/DialogMessageBox.h"

using namespace zorvex;

std::string GfxColumnListText(const CGfxColumn& column) {
    // An image column is listed by its description when it has one, otherwise by its header text.
    if ((column.m_dwFlags & GFXCOL_IMAGE) && !column.m_pszDescr.empty()) return column.m_pszDescr;
    return column.m_pszText;
}

namespace {

// Column 0 always leads the shown columns, so neither list offers it.
bool IsListed(const CGfxColumn& column) { return column.m_nId != 0 && !GfxColumnListText(column).empty(); }

void AddColumnEntry(DialogControls& controls, int listId, const CGfxColumn& column, std::intptr_t data) {
    // The entry's data is a column id in the customize dialog and a definition index in the format
    // dialog.
    const int index = controls.AddString(listId, GfxColumnListText(column));
    controls.SetItemData(listId, index, data);
}

}  // namespace

// ---- Customize columns ----

CGfxCustomizeColumnDlg::CGfxCustomizeColumnDlg() : CDialog(kCustomizeColumnDialog) {
    BindClicked(kAddColumnButton, &CGfxCustomizeColumnDlg::OnAdd);
    // Double-clicking an entry does the same as the matching button.
    BindDoubleClicked(kFreeColumnsList, &CGfxCustomizeColumnDlg::OnAdd);
    BindClicked(kRemoveColumnButton, &CGfxCustomizeColumnDlg::OnRemove);
    BindDoubleClicked(kShownColumnsList, &CGfxCustomizeColumnDlg::OnRemove);
    BindClicked(kMoveUpButton, &CGfxCustomizeColumnDlg::OnMoveUp);
    BindClicked(kMoveDownButton, &CGfxCustomizeColumnDlg::OnMoveDown);
    BindSelChange(kFreeColumnsList, &CGfxCustomizeColumnDlg::OnSelchangeFree);
    BindSelChange(kShownColumnsList, &CGfxCustomizeColumnDlg::OnSelchangeShown);
}

bool CGfxCustomizeColumnDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a manager both lists stay empty.
    if (!m_pColumnManager) return true;
    DialogControls& controls = *Controls();
    // Hidden columns are listed in definition order, shown ones in shown order.
    for (int i = 0; i < m_pColumnManager->GetDefCount(); ++i) {
        const CGfxColumn& column = m_pColumnManager->GetDef(i);
        if (IsListed(column) && !m_pColumnManager->IsColumnShown(column.m_nId))
            AddColumnEntry(controls, kFreeColumnsList, column, column.m_nId);
    }
    for (int id : m_pColumnManager->GetShownIds()) {
        const int index = m_pColumnManager->FindColumn(id);
        // A shown id with no definition, or with no list text, is skipped.
        if (index >= 0 && IsListed(m_pColumnManager->GetDef(index)))
            AddColumnEntry(controls, kShownColumnsList, m_pColumnManager->GetDef(index), id);
    }
    return true;
}

void CGfxCustomizeColumnDlg::MoveSelected(int from, int to) {
    DialogControls& controls = *Controls();
    std::vector<int> selected = controls.GetSelItems(from);
    if (selected.empty()) return;
    // Deletes from the highest index down so the lower ones stay valid: for selected entries {1,
    // 3}, 3 is removed before 1.
    std::sort(selected.rbegin(), selected.rend());
    for (int index : selected) {
        const std::string text = controls.GetItemText(from, index);
        const std::intptr_t id = controls.GetItemData(from, index);
        controls.DeleteString(from, index);
        // The data goes on the index AddString returns.
        controls.SetItemData(to, controls.AddString(to, text), id);
    }
    // OK is enabled after any move.
    GetDlgItem(IDOK)->EnableWindow(true);
}

void CGfxCustomizeColumnDlg::OnAdd() {
    MoveSelected(kFreeColumnsList, kShownColumnsList);
    UpdateFreeButtons();
}

void CGfxCustomizeColumnDlg::OnRemove() {
    MoveSelected(kShownColumnsList, kFreeColumnsList);
    UpdateShownButtons();
}

void CGfxCustomizeColumnDlg::MoveCurrent(int step) {
    DialogControls& controls = *Controls();
    const std::vector<int> selected = controls.GetSelItems(kShownColumnsList);
    // Reordering needs exactly one selected entry.
    if (selected.size() != 1) return;
    // OK is enabled even if the move below does nothing at an edge.
    GetDlgItem(IDOK)->EnableWindow(true);
    const int current = selected.front();
    const int target = current + step;
    // A target outside the list, such as step -1 from entry 0, leaves the list unchanged.
    if (target >= 0 && target < controls.GetCount(kShownColumnsList)) {
        const std::string text = controls.GetItemText(kShownColumnsList, current);
        const std::intptr_t id = controls.GetItemData(kShownColumnsList, current);
        controls.DeleteString(kShownColumnsList, current);
        controls.InsertString(kShownColumnsList, target, text);
        controls.SetItemData(kShownColumnsList, target, id);
        // The moved entry is reselected, so repeated moves keep working.
        controls.SetSel(kShownColumnsList, target, true);
    }
    UpdateShownButtons();
}

void CGfxCustomizeColumnDlg::OnMoveUp() { MoveCurrent(-1); }
void CGfxCustomizeColumnDlg::OnMoveDown() { MoveCurrent(+1); }
void CGfxCustomizeColumnDlg::OnSelchangeFree() { UpdateFreeButtons(); }
void CGfxCustomizeColumnDlg::OnSelchangeShown() { UpdateShownButtons(); }

void CGfxCustomizeColumnDlg::UpdateFreeButtons() {
    const DialogControls& controls = *Controls();
    GetDlgItem(kAddColumnButton)->EnableWindow(!controls.GetSelItems(kFreeColumnsList).empty());
}

void CGfxCustomizeColumnDlg::UpdateShownButtons() {
    const DialogControls& controls = *Controls();
    const std::vector<int> selected = controls.GetSelItems(kShownColumnsList);
    const int count = controls.GetCount(kShownColumnsList);
    const bool one = selected.size() == 1;
    const int current = one ? selected.front() : -1;
    GetDlgItem(kRemoveColumnButton)->EnableWindow(!selected.empty());
    // Up is disabled on the first entry and down on the last.
    GetDlgItem(kMoveUpButton)->EnableWindow(one && current > 0);
    GetDlgItem(kMoveDownButton)->EnableWindow(one && current < count - 1);
}

void CGfxCustomizeColumnDlg::OnOK() {
    const DialogControls& controls = *Controls();
    const int count = controls.GetCount(kShownColumnsList);
    // An empty shown list is refused with a message, and the dialog stays open.
    if (count == 0) {
        AfxMessageBox("E' necessario inserire almeno una colonna ..", MB_OK);
        return;
    }
    // Id 0 always leads: listed ids 3 and 5 give {0, 3, 5}.
    std::vector<int> ids{0};
    for (int i = 0; i < count; ++i) ids.push_back(static_cast<int>(controls.GetItemData(kShownColumnsList, i)));
    if (m_pColumnManager) m_pColumnManager->SetShownColumns(static_cast<int>(ids.size()), ids.data());
    CDialog::OnOK();
}

// ---- Format column ----

namespace {

struct FormatEntry {
    const char* text;
    uint32_t flags;
};
// Each entry's data holds the flag bits the format writes; "Text" clears both.
constexpr FormatEntry kTextFormats[] = {{"Text", 0}, {"Numeric", GFXCOL_NUMERIC}, {"Value", GFXCOL_VALUE}};
constexpr FormatEntry kImageFormats[] = {{"Image", 0}};

template <size_t N>
void FillFormats(DialogControls& controls, const FormatEntry (&entries)[N], uint32_t selectFlags) {
    controls.ResetContent(kFormatList);
    for (const FormatEntry& entry : entries) {
        const int index = controls.AddString(kFormatList, entry.text);
        controls.SetItemData(kFormatList, index, entry.flags);
    }
    // Selects the entry whose flags equal `selectFlags`. If none match, for example when both bits
    // are set, nothing is selected and ShowColumn falls back to "Text".
    for (int i = 0; i < controls.GetCount(kFormatList); ++i)
        if (static_cast<uint32_t>(controls.GetItemData(kFormatList, i)) == selectFlags)
            controls.SetCurSel(kFormatList, i);
}

std::string EditKindText(uint32_t flags) {
    // Drop list is checked first, so it wins over drop down and edit.
    if (flags & GFXCOL_DROPLIST) return "Drop list";
    if (flags & GFXCOL_DROPDOWN) return "Drop down list";
    if (flags & GFXCOL_EDIT) return "Edit";
    return {};
}

int AlignmentRadio(int align) {
    if (align == LVCFMT_RIGHT) return kRightRadio;
    if (align == LVCFMT_CENTER) return kCenterRadio;
    // Any other alignment shows the left radio.
    return kLeftRadio;
}

constexpr int kMaxWidthChars = 1024;

}  // namespace

CGfxFormatColumnDlg::CGfxFormatColumnDlg() : CDialog(kFormatColumnDialog) {
    BindSelChange(kFormatColumnsList, &CGfxFormatColumnDlg::OnSelchangeColumns);
    BindClicked(kLeftRadio, &CGfxFormatColumnDlg::OnLeft);
    BindClicked(kCenterRadio, &CGfxFormatColumnDlg::OnCenter);
    BindClicked(kRightRadio, &CGfxFormatColumnDlg::OnRight);
    BindKillFocus(kLabelEdit, &CGfxFormatColumnDlg::OnKillfocusLabel);
    BindKillFocus(kLabel2Edit, &CGfxFormatColumnDlg::OnKillfocusLabel2);
    BindKillFocus(kWidthEdit, &CGfxFormatColumnDlg::OnKillfocusWidth);
    BindKillFocus(kFormatList, &CGfxFormatColumnDlg::OnKillfocusFormat);
}

// Releases the copy if the dialog closed by any other path.
CGfxFormatColumnDlg::~CGfxFormatColumnDlg() { ReleaseCopy(); }

void CGfxFormatColumnDlg::ReleaseCopy() {
    // Without a copy nothing changes; otherwise m_pColumnManager points at the target again.
    if (!m_pCopy) return;
    m_pColumnManager = m_pTarget;
    m_pTarget = nullptr;
    m_pCopy.reset();
    m_nCurrent = -1;
}

int CGfxFormatColumnDlg::AverageCharWidth() const {
    static constexpr std::string_view kSample = "AbCdEfGhIj MnOpQrStUvWxYz";
    // Without a measuring callback the sample counts as 6 pixels per character: 150 / 26 gives 5.
    // At least 1 is returned, so the divisions in ShowColumn never divide by zero.
    const int width = m_pfnTextWidth ? m_pfnTextWidth(kSample) : 6 * static_cast<int>(kSample.size());
    return std::max(1, width / 26);
}

void CGfxFormatColumnDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kLabelEdit, m_strLabel);
    DDX_Text(pDX, kLabel2Edit, m_strLabel2);
    DDX_Text(pDX, kWidthEdit, m_nWidthChars);
    // The width is limited to 0..kMaxWidthChars characters.
    DDV_MinMaxInt(pDX, m_nWidthChars, 0, kMaxWidthChars);
}

bool CGfxFormatColumnDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pColumnManager) return true;
    m_pTarget = m_pColumnManager;
    // All edits go to this copy, so cancelling leaves the target unchanged.
    m_pCopy = std::make_unique<CGfxColumnManager>(*m_pTarget);
    m_pColumnManager = m_pCopy.get();
    DialogControls& controls = *Controls();
    int first = -1;
    for (int id : m_pColumnManager->GetShownIds()) {
        const int index = m_pColumnManager->FindColumn(id);
        if (index < 0 || GfxColumnListText(m_pColumnManager->GetDef(index)).empty()) continue;
        // The entry's data is the definition index that ShowColumn takes.
        AddColumnEntry(controls, kFormatColumnsList, m_pColumnManager->GetDef(index), index);
        if (first < 0) first = index;
    }
    if (first >= 0) ShowColumn(first);
    // Selects the first entry, which matches the column shown above.
    controls.SetCurSel(kFormatColumnsList, 0);
    return true;
}

void CGfxFormatColumnDlg::ShowColumn(int index) {
    if (!m_pColumnManager || index < 0 || index >= m_pColumnManager->GetDefCount()) return;
    m_nCurrent = index;
    const CGfxColumn& column = m_pColumnManager->GetDef(index);
    DialogControls& controls = *Controls();
    // Every radio is cleared before the column's alignment is checked.
    for (int radio : {kLeftRadio, kCenterRadio, kRightRadio}) controls.SetCheck(radio, 0);
    // Pixels become characters by integer division: 103 pixels at 5 per character shows 20, which
    // writes back as 100.
    m_nWidthChars = column.m_nWidth / AverageCharWidth();
    const bool image = (column.m_dwFlags & GFXCOL_IMAGE) != 0;
    m_strLabel = GfxColumnListText(column);
    m_strLabel2 = image ? std::string() : column.m_pszTextDt;
    m_strEditKind = image ? std::string() : EditKindText(column.m_dwFlags);
    // Image columns offer only "Image"; text columns select by their numeric and value bits.
    if (image) FillFormats(controls, kImageFormats, 0);
    else FillFormats(controls, kTextFormats, column.m_dwFlags & (GFXCOL_NUMERIC | GFXCOL_VALUE));
    if (controls.GetCurSel(kFormatList) < 0)
        controls.SetCurSel(kFormatList, controls.FindStringExact(kFormatList, -1, "Text"));
    // Image columns show centre alignment, and their width, second label and alignment controls
    // are disabled.
    controls.SetCheck(image ? kCenterRadio : AlignmentRadio(column.m_nAlign), 1);
    for (int id : {kLabel2Edit, kWidthEdit, kLeftRadio, kCenterRadio, kRightRadio}) controls.Enable(id, !image);
    // Pushes the member values into the controls.
    UpdateData(false);
}

void CGfxFormatColumnDlg::OnSelchangeColumns() {
    const DialogControls& controls = *Controls();
    const int sel = controls.GetCurSel(kFormatColumnsList);
    if (sel >= 0) ShowColumn(static_cast<int>(controls.GetItemData(kFormatColumnsList, sel)));
}

CGfxColumn* CGfxFormatColumnDlg::EditableColumn(int editId) {
    if (!m_pColumnManager || m_nCurrent < 0 || m_nCurrent >= m_pColumnManager->GetDefCount()) return nullptr;
    // A disabled control writes nothing, so an image column's width, second label and alignment
    // stay as they are.
    if (!Controls()->IsEnabled(editId)) return nullptr;
    return &m_pColumnManager->GetDef(m_nCurrent);
}

void CGfxFormatColumnDlg::SetAlignment(int align) {
    // Checks that the radio for `align` is enabled before storing the alignment.
    if (CGfxColumn* column = EditableColumn(AlignmentRadio(align))) column->m_nAlign = align;
}

void CGfxFormatColumnDlg::OnKillfocusWidth() {
    CGfxColumn* column = EditableColumn(kWidthEdit);
    // If validation fails, the width is not written.
    if (!column || !UpdateData(true)) return;
    // 20 characters at 5 pixels each store 100 pixels.
    column->m_nWidth = AverageCharWidth() * m_nWidthChars;
}

void CGfxFormatColumnDlg::OnKillfocusLabel() {
    CGfxColumn* column = EditableColumn(kLabelEdit);
    // An empty label is ignored, and the column keeps its old one.
    if (!column || !UpdateData(true) || m_strLabel.empty()) return;
    // An image column's label is its description.
    const bool image = (column->m_dwFlags & GFXCOL_IMAGE) != 0;
    (image ? column->m_pszDescr : column->m_pszText) = m_strLabel;
    DialogControls& controls = *Controls();
    const int sel = controls.GetCurSel(kFormatColumnsList);
    if (sel < 0) return;
    const std::intptr_t data = controls.GetItemData(kFormatColumnsList, sel);
    // The list entry is replaced so it shows the new label, keeping its data and selection.
    controls.DeleteString(kFormatColumnsList, sel);
    controls.InsertString(kFormatColumnsList, sel, m_strLabel);
    controls.SetItemData(kFormatColumnsList, sel, data);
    controls.SetCurSel(kFormatColumnsList, sel);
}

void CGfxFormatColumnDlg::OnKillfocusLabel2() {
    CGfxColumn* column = EditableColumn(kLabel2Edit);
    if (!column || !UpdateData(true) || m_strLabel2.empty()) return;
    column->m_pszTextDt = m_strLabel2;
}

void CGfxFormatColumnDlg::OnKillfocusFormat() {
    CGfxColumn* column = EditableColumn(kFormatList);
    if (!column || (column->m_dwFlags & GFXCOL_IMAGE) || !UpdateData(true)) return;
    const DialogControls& controls = *Controls();
    const int sel = controls.GetCurSel(kFormatList);
    if (sel < 0) return;
    // Both format bits are cleared, then the selected entry's bits are set.
    column->m_dwFlags &= ~(GFXCOL_NUMERIC | GFXCOL_VALUE);
    column->m_dwFlags |= static_cast<uint32_t>(controls.GetItemData(kFormatList, sel));
}

void CGfxFormatColumnDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Copies definitions by index, up to the shorter count, back into the target.
    if (m_pTarget && m_pCopy) {
        // The dialog adds no definitions: the copy's list matches the target's.
        for (int i = 0; i < m_pCopy->GetDefCount() && i < m_pTarget->GetDefCount(); ++i)
            m_pTarget->GetDef(i) = m_pCopy->GetDef(i);
    }
    // Runs after copying, so m_pColumnManager points back at the target when the dialog ends.
    ReleaseCopy();
    EndDialog(IDOK);
}

void CGfxFormatColumnDlg::OnCancel() {
    ReleaseCopy();
    CDialog::OnCancel();
}
