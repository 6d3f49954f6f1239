// The list's side of in-place editing, without windows: where an editor goes
// over a cell, the owner's choices and format for it, what happens to an
// edited text (one row, or every selected row), and moving the edit to
// another cell when an editor asks.
//
//   auto rect = zorvex::PlaceCellEditor(model, row, position, Editor::Edit);
//   ... the editor ends:    zorvex::OnEndLabelEdit(model, ctrlId, row, position, &text);
//   ... it asks to move:    auto next = zorvex::OnEditNavigate(model, GFXNAV_NEXT, row, position);
//                           if (next.startEditor != Editor::None) start it at (next.row, next.position)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid/GfxCellInfo.h"
#include "grid/GridModel.h"

namespace zorvex {

// Whether a row is a category header row (no editor ever starts on one).
using HeaderRowFn = std::function<bool(int row)>;

// Scrolls the row and the column into view and gives the editor's rectangle
// over the cell; none for a missing row, a missing column or one narrower
// than 5 pixels. `editor` is Edit for the in-place edit, else a combo.
std::optional<GridRect> PlaceCellEditor(GridModel& model, int row, int position, GridModel::Editor editor);

// The owner's answer to a combo's choice request: the starting text as the
// owner left it and the choices. None when the owner refuses the combo.
struct ComboStart {
    std::string text;
    std::unique_ptr<std::vector<std::string>> choices;
};
std::optional<ComboStart> RequestChoices(const GridModel& model, int ctrlId, int row, int position);

// The font and text colour the owner gives an editor (asked only with
// GFXLS_CELLINFO); none when not asked or not answered.
struct EditorFormat {
    CellFont font = CellFont::Normal;
    const wxFont* recordFont = nullptr;  // with CellFont::Record
    bool hasTextColor = false;
    ColorRef textColor = 0;
};
std::optional<EditorFormat> RequestEditorFormat(const GridModel& model, int ctrlId, int row, int position,
                                                const std::string& text);

// An editor's end: `text` nullptr when cancelled. The owner accepts each
// row's text (possibly changed) or refuses it (the cell shows its own text
// again); with GFXLS_EDITALLSELECTED every selected row takes the edit.
void OnEndLabelEdit(GridModel& model, int ctrlId, int row, int position, const std::string* text,
                    const HeaderRowFn& isHeaderRow = {});

// The cell an editor's navigation request reaches, and the editor to start
// there (None: only the current cell moved, or nothing was found).
struct NavigateResult {
    GridModel::Editor startEditor = GridModel::Editor::None;
    int row = -1;
    int position = -1;
};
NavigateResult OnEditNavigate(GridModel& model, int code, int row, int position, const HeaderRowFn& isHeaderRow = {});

}  // namespace zorvex
