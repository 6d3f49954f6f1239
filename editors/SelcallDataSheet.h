// "Selcall Data": the five selcall tables of the document, one grid per
// page. The grids edit their rows in the row editors (Enter or a double
// click) and reset them with Delete; the sheet itself stores nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/TableGrid.h"
#include "editors/TableGridPage.h"
#include "platform/PropertySheet.h"

class CZorvexDoc;

// ---- The table grids ----------------------------------------------------------

class CRdxFiveToneCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

class CRdxSignalEncodeCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

class CRdxSignalDecodeCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

class CRdxSignalOptionCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

class CRdxStatusCtrl : public zorvex::TableGrid {
protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
};

// ---- The pages -------------------------------------------------------------------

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
