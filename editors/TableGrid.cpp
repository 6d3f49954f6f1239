/*
 * Routes a grid's double click, Enter and Delete to the derived class's record editor or reset.
 * Each is committed through CommitEdit with the always-mark rule, and the grid is repainted.
 */
#include "editors/TableGrid.h"

#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"
#include "platform/Dialog.h"

namespace zorvex {

void TableGrid::Attach(CDialog& host, int id) {
    m_host = &host;
    m_id = id;
    // The handlers capture this, so the TableGrid must outlive the host's bindings.
    host.BindFunction(ControlEvent::DoubleClicked, id, [this] { OnDoubleClick(); });
    host.BindFunction(ControlEvent::Return, id, [this] { OnReturn(); });
    host.BindFunction(ControlEvent::DeleteKey, id, [this] { OnDelete(); });
}

void TableGrid::Attach(GridControl& grid) {
    m_grid = &grid;
    grid.ConnectNotify([this](ControlEvent event) {
        switch (event) {
        case ControlEvent::DoubleClicked: return OnDoubleClick();
        case ControlEvent::Return: return OnReturn();
        case ControlEvent::DeleteKey: return OnDelete();
        default: return;
        }
    });
}

GridControl* TableGrid::Grid() const {
    // A directly attached grid wins; otherwise the control is looked up in the host on each call.
    if (m_grid) return m_grid;
    return m_host ? m_host->GetDlgItem(m_id)->As<GridControl>() : nullptr;
}

int TableGrid::SelectedRecord() const {
    const GridControl* grid = Grid();
    if (!grid) return -1;
    const int record = grid->SelectedRecord();
    // Example: with 16 records, a selection of 16 gives -1.
    return record >= 0 && record < RecordCount() ? record : -1;
}

void TableGrid::OnDoubleClick() {
    const int record = SelectedRecord();
    // With no selection or no document, nothing is edited or marked.
    if (record < 0 || !m_pDoc) return;
    // OK in the row editor marks the document, changed or not.
    if (CommitEdit(
            *m_pDoc, [&] { return EditRecord(record) == EditorEnd::Ok; }, CommitMark::Always))
        RedrawTable();
}

void TableGrid::OnReturn() {
    if (EnterEdits()) OnDoubleClick();
}

void TableGrid::OnDelete() {
    // Checked first, so grids without a reset ignore Delete entirely.
    if (!DeleteResets()) return;
    const int record = SelectedRecord();
    if (record < 0 || !m_pDoc) return;
    // A reset marks the document, even of a record already at its defaults.
    CommitEdit(
        *m_pDoc, [&] { ResetRecord(record); }, CommitMark::Always);
    RedrawTable();
}

void TableGrid::RedrawTable() {
    if (GridControl* grid = Grid()) grid->RedrawAll();
}

}  // namespace zorvex
