/*
 * Ties one table grid to a page or dialog: the constructor gives the grid the document and
 * attaches it to the control id, and OnInitDialog, after the base has made the controls, sets up
 * columns, keys, cell texts and rows.
 */
#include "editors/TableGridPage.h"

namespace zorvex {

template <class Base>
TableGridWindow<Base>::TableGridWindow(const DialogTemplate& dialogTemplate, CZorvexDoc& doc,
                                       std::unique_ptr<TableGrid> grid, Layout layout)
    : Base(dialogTemplate), m_pDoc(&doc), m_list(std::move(grid)), m_layout(std::move(layout)) {
    m_list->m_pDoc = &doc;
    m_list->Attach(*this, m_layout.gridId);
}

template <class Base>
bool TableGridWindow<Base>::OnInitDialog() {
    Base::OnInitDialog();
    GridControl* grid = m_list->Grid();
    // Without a grid control nothing is set up.
    if (!grid) return true;
    grid->SetUp({m_layout.columns, m_layout.layoutName, m_layout.addStyle, 17});
    grid->SetIgnoresKeys(!m_list->KeysAct());
    grid->SetCellText(
        [this, grid](int row, int columnId) { return GetCellText(row, columnId, grid->GetItemData(row)); });
    grid->SetRows(m_layout.rows);
    return true;
}

template class TableGridWindow<CPropertyPage>;
template class TableGridWindow<CDialog>;

}  // namespace zorvex
