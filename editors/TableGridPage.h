// A page or dialog that shows one table of the document in its one grid:
// the grid control of its template, the column set-up, the saved layout's
// profile name and the table grid (Enter, double click, Delete) that edits
// the rows. Derived classes give the cell texts.
//
//     class CSignalDecodePage : public zorvex::TableGridPage {
//     public:
//         explicit CSignalDecodePage(CZorvexDoc& doc)
//             : TableGridPage(kDecoderTablePageTemplate, doc, std::make_unique<CRdxSignalDecodeCtrl>(),
//                             {kIdDecodeGrid, "Signal decoder ", ColumnSpecs(DecodeColumns()), 16}) {}
//     protected:
//         std::string GetCellText(int row, int columnId, intptr_t data) const override;
//     };
//
// TableGridDialog is the same as a modal dialog of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editors/TableGrid.h"
#include "grid/GfxDefs.h"
#include "platform/PropertySheet.h"

class CZorvexDoc;

namespace zorvex {

template <class Base>
class TableGridWindow : public Base {
public:
    struct Layout {
        int gridId;
        const char* layoutName;  // the saved column layout in the profile
        std::vector<GridColumnSpec> columns;
        int rows;
        uint32_t addStyle = GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID;
    };

    TableGridWindow(const DialogTemplate& dialogTemplate, CZorvexDoc& doc, std::unique_ptr<TableGrid> grid,
                    Layout layout);
    CZorvexDoc* m_pDoc;
    TableGrid& Grid() { return *m_list; }

protected:
    bool OnInitDialog() override;
    // The text of a cell (row, column id, item data).
    virtual std::string GetCellText(int row, int columnId, intptr_t data) const = 0;

private:
    std::unique_ptr<TableGrid> m_list;
    Layout m_layout;
};

using TableGridPage = TableGridWindow<CPropertyPage>;
using TableGridDialog = TableGridWindow<CDialog>;

extern template class TableGridWindow<CPropertyPage>;
extern template class TableGridWindow<CDialog>;

}  // namespace zorvex
