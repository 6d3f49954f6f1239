/*
 * Works out the list's side of in-place editing on a GridModel alone and keeps no state of its
 * own. PlaceCellEditor sizes an editor over a cell. RequestChoices and RequestEditorFormat ask the
 * owner through SendCellInfo with a cell record filled the same way. OnEndLabelEdit hands the
 * edited text back row by row. OnEditNavigate moves the current cell, the current column or the
 * focused row, and names any editor to start next.
 */
#include "grid/InPlaceEditing.h"

#include <algorithm>

#include "grid/InPlaceEditors.h"

namespace zorvex {

namespace {

using Editor = GridModel::Editor;

// An empty function means no row is a header.
bool IsHeader(const HeaderRowFn& isHeaderRow, int row) { return isHeaderRow && isHeaderRow(row); }

bool ValidRow(const GridModel& model, int row) { return row >= 0 && row < model.GetItemCount(); }

// The next editable cell after (row, position) going forward or back; false
// when the walk leaves the list.
bool StepToEditable(const GridModel& model, bool forward, int& row, int& position) {
    int columns = model.GetColumnCount();
    // With no columns the walk could never reach a cell, so it stops at once.
    if (columns == 0) return false;
    // Example with 3 columns going forward from (2, 2): the position passes 2 and wraps to (3, 0),
    // and if row 3 does not exist the walk ends with false. Columns whose editor is None are
    // stepped over, so a grid with no editable column runs off the list and returns false.
    do {
        position += forward ? 1 : -1;
        if (position >= columns) {
            position = 0;
            ++row;
        } else if (position < 0) {
            position = columns - 1;
            --row;
        }
        if (!ValidRow(model, row)) return false;
    } while (model.EditorForPosition(position) == Editor::None);
    return true;
}

// The record an editor's request for the cell at (row, position) starts from.
void FillCellRecord(const GridModel& model, CGfxCellInfo& info, int kind, int ctrlId, int row, int position,
                    const std::string& text) {
    info.m_nKind = kind;
    info.m_nCtrlId = ctrlId;
    info.m_nItem = row;
    // The owner gets the column's id, not its display position.
    info.m_nColumn = model.GetColumnId(position);
    info.m_lParam = model.GetItemData(row);
    info.m_nParam = 128;
    info.m_dwFormat = 0;
    info.m_strText = text;
}

void MoveCurrentColumn(GridModel& model, int position) {
    // Only the current column moves: the selected row is repainted so that the new current cell
    // shows, then the column is scrolled into view.
    model.SetCurColumn(position);
    model.InvalidateRow(model.GetFirstSelected());
    model.EnsureColumnVisible(position);
}

// Moves the focus (and a single selection) from the focused row by `delta`.
void StepFocusedRow(GridModel& model, int delta) {
    int focused = model.GetFocusedRow();
    // With no focused row nothing moves, and a target past either end of the list leaves
    // everything as it is.
    if (focused < 0) return;
    int target = focused + delta;
    if (!ValidRow(model, target)) return;
    // The focus is one row's only; a multiple selection stays as it is.
    unsigned lose = model.GetSelectedCount() == 1 ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_FOCUSED;
    model.SetItemState(focused, 0, lose);
    model.SetItemState(target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

NavigateResult MoveToCell(GridModel& model, int row, int position, const HeaderRowFn& isHeaderRow) {
    model.SetCurColumn(position);
    // A single selection follows the new cell, while a multiple selection is kept and the target
    // row is added to it.
    if (model.GetSelectedCount() == 1 && model.GetFirstSelected() != row) model.DeselectAll();
    model.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NavigateResult result{Editor::None, row, position};
    // A header row still becomes the current cell but gets no editor, so the caller starts nothing
    // there.
    if (!IsHeader(isHeaderRow, row)) result.startEditor = model.EditorForPosition(position);
    return result;
}

}  // namespace

std::optional<GridRect> PlaceCellEditor(GridModel& model, int row, int position, Editor editor) {
    if (!ValidRow(model, row)) return std::nullopt;
    model.EnsureVisible(row);
    model.EnsureColumnVisible(position);
    if (position < 0 || position >= model.GetColumnCount()) return std::nullopt;
    // A column this narrow gets no editor at all.
    if (model.GetColumnWidth(position) < 5) return std::nullopt;
    GridRect bounds = model.GetItemRect(row);
    // The preview height is taken off the bottom of the row before the cell's rectangle is worked
    // out.
    bounds.bottom -= model.PreviewHeight();
    GridRect rect;
    rect.top = bounds.top + 1;
    rect.bottom = bounds.bottom - 2;
    rect.left = bounds.left + 6;
    // The cell's left edge is the sum of the widths of the columns before it. Example: widths 80
    // and 100, position 1, an Edit editor: left = bounds.left + 6 + 80 and right = left + 100 -
    // 12, while a combo gets 6 more pixels. The right edge is then clipped to the client width.
    for (int i = 0; i < position; ++i) rect.left += model.GetColumnWidth(i);
    rect.right = rect.left + model.GetColumnWidth(position) - (editor == Editor::Edit ? 12 : 6);
    rect.right = std::min(rect.right, model.ClientWidth());
    return rect;
}

std::optional<ComboStart> RequestChoices(const GridModel& model, int ctrlId, int row, int position) {
    CGfxCellInfo info;
    FillCellRecord(model, info, GFXCELL_CHOICES, ctrlId, row, position, model.CellText(row, position));
    // A list is supplied before asking, so the owner can fill it in place.
    info.m_pChoices = std::make_unique<std::vector<std::string>>();
    if (!model.SendCellInfo(&info)) return std::nullopt;
    // The owner may take the list away; an empty one replaces it, so the result always holds a
    // list.
    if (!info.m_pChoices) info.m_pChoices = std::make_unique<std::vector<std::string>>();
    return ComboStart{info.m_strText, std::move(info.m_pChoices)};
}

std::optional<EditorFormat> RequestEditorFormat(const GridModel& model, int ctrlId, int row, int position,
                                                const std::string& text) {
    // Without GFXLS_CELLINFO the owner is never asked.
    if ((model.GetStyle() & GFXLS_CELLINFO) == 0) return std::nullopt;
    CGfxCellInfo info;
    FillCellRecord(model, info, GFXCELL_FORMAT, ctrlId, row, position, text);
    if (!model.SendCellInfo(&info)) return std::nullopt;
    EditorFormat format;
    format.font = ChooseCellFont(info.m_dwFormat);
    // The record's font is carried only when the chosen font is the record's.
    if (format.font == CellFont::Record) format.recordFont = info.m_hFont;
    format.hasTextColor = (info.m_dwFormat & GFXCF_TEXTCOLOR) != 0;
    format.textColor = info.m_crText;
    return format;
}

void OnEndLabelEdit(GridModel& model, int ctrlId, int row, int position, const std::string* text,
                    const HeaderRowFn& isHeaderRow) {
    if (text == nullptr || !ValidRow(model, row)) return;
    std::vector<int> rows;
    // Every selected row takes the text only when the style asks for it and more than one row is
    // selected; otherwise only the edited row does.
    if ((model.GetStyle() & GFXLS_EDITALLSELECTED) && model.GetSelectedCount() > 1) {
        for (int r = model.GetFirstSelected(); r >= 0; r = model.GetNextItem(r, LVIS_SELECTED)) rows.push_back(r);
    } else {
        rows.push_back(row);
    }
    CGfxCellInfo info;
    info.m_nKind = GFXCELL_ENDEDIT;
    info.m_nCtrlId = ctrlId;
    info.m_dwFormat = 0;
    for (int r : rows) {
        // Header rows within the selection are skipped.
        if (IsHeader(isHeaderRow, r)) continue;
        info.m_nItem = r;
        info.m_nColumn = model.GetColumnId(position);
        info.m_lParam = model.GetItemData(r);
        // The text is set again for each row, since the owner may have changed it while answering
        // the row before.
        info.m_strText = *text;
        // Accepted: the cell shows the owner's text, possibly changed. Refused: the cell's own
        // text comes back.
        if (model.SendCellInfo(&info)) {
            model.SetCellText(r, position, info.m_lParam, info.m_strText);
        } else {
            model.ResetCellText(r, position, info.m_lParam);
        }
    }
}

NavigateResult OnEditNavigate(GridModel& model, int code, int row, int position, const HeaderRowFn& isHeaderRow) {
    int last = model.GetColumnCount() - 1;
    int current = model.GetCurColumn();
    switch (code) {
    case GFXNAV_NEXT:
    case GFXNAV_PREV:
        // Next and Prev move to another editable cell and start its editor. Nothing is found once
        // the walk passes either end of the list.
        if (!ValidRow(model, row) || !StepToEditable(model, code == GFXNAV_NEXT, row, position)) return {};
        return MoveToCell(model, row, position, isHeaderRow);
    // Left and Right stop at the first and last column and never start an editor, while Up and
    // Down move the focused row. All of these return the default result: no editor, with row and
    // position -1.
    case GFXNAV_LEFT: MoveCurrentColumn(model, current > 0 ? current - 1 : current); break;
    case GFXNAV_RIGHT: MoveCurrentColumn(model, current < last ? current + 1 : current); break;
    case GFXNAV_UP: StepFocusedRow(model, -1); break;
    case GFXNAV_DOWN: StepFocusedRow(model, +1); break;
    default: break;
    }
    return {};
}

}  // namespace zorvex
