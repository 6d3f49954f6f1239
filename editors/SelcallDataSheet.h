// "Selcall Data": the five selcall tables of the document, one grid per
// page. The grids edit their rows in the row editors (Enter or a double
// click) and reset them with Delete; the sheet itself stores nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/TableGrid.h"
#include "platform/PropertySheet.h"

class CZorvexDoc;

// ---- The table grids ----------------------------------------------------------

class CRdxFiveToneCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    bool EditRecord(int record) override;
    bool ResetRecord(int record) override;
};

class CRdxSignalEncodeCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    bool EditRecord(int record) override;
    bool ResetRecord(int record) override;
};

class CRdxSignalDecodeCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    bool EditRecord(int record) override;
    bool ResetRecord(int record) override;
};

class CRdxSignalOptionCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    bool EditRecord(int record) override;
    bool ResetRecord(int record) override;
};

class CRdxStatusCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    bool EditRecord(int record) override;
    bool ResetRecord(int record) override;
};

// ---- The pages -------------------------------------------------------------------

namespace zorvex {

// A page that shows one table of the document in its one grid.
class TableGridPage : public CPropertyPage {
public:
    struct Layout {
        int gridId;
        const char* layoutName;          // the saved column layout in the profile
        std::vector<GridColumnSpec> columns;
        int rows;
    };

    TableGridPage(const DialogTemplate& dialogTemplate, CZorvexDoc& doc, std::unique_ptr<TableGrid> grid,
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

}  // namespace zorvex

class CSignalpage : public zorvex::TableGridPage {
public:
    explicit CSignalpage(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;

};

class CSignalEncoderPage : public zorvex::TableGridPage {
public:
    explicit CSignalEncoderPage(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;

};

class CSignalDecodePage : public zorvex::TableGridPage {
public:
    explicit CSignalDecodePage(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;

};

class CSignalOptionPage : public zorvex::TableGridPage {
public:
    explicit CSignalOptionPage(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;

};

class CSignalStatusPage : public zorvex::TableGridPage {
public:
    explicit CSignalStatusPage(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;

};

class CSignalPropertySheet : public CPropertySheet {
public:
    CSignalPropertySheet() : CPropertySheet("Selcall Data") {}
};

namespace zorvex {

// The frame's "Selcall Data" command: the sheet with its five pages.
void RunSelcallDataSheet(CZorvexDoc& doc);

}  // namespace zorvex
