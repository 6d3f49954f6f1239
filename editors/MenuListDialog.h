// The radio-menu editors: "Menu Options" lists the radio's 32 menu items in
// a grid; Enter or a double click on a row opens "Menu Dialog" for that item
// (whether it is in the menu, its alias, its position), stored on its OK.
// When "Menu Options" closes, however it closed, the items are numbered 1 to
// 32 again:
//
//     zorvex::RunMenuOptions(doc);   // the main frame's "Menu Options"
#pragma once

#include <string>

#include "editors/TableGrid.h"
#include "platform/Dialog.h"
#include "resources/MenuEditorTemplates.h"

class CZorvexDoc;
class CMenuOptionData;

// The names of the radio's menu items by row; rows 16 and 31 ("Non") are
// the two that never go into the radio's menu.
extern const char* const g_strMenuItemNames[32];

// "Menu Dialog": one menu item.
class CMenuOptionDialog : public CDialog {
public:
    CMenuOptionDialog() : CDialog(zorvex::kMenuOptionDialog) {}
    int m_bEnable = 0;
    std::string m_strAlias;
    std::string m_strSequence;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The menu grid's row editing: Enter and double click edit the row's item,
// Delete changes nothing and marks nothing.
class CRdxMenuListCtrl : public zorvex::TableGrid {
public:
    // Whether the item of `row` is kept out of the radio's menu.
    static bool IsFixedOff(int row) { return row == 16 || row == 31; }

protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
    bool DeleteResets() const override { return false; }
};

// "Menu Options": the grid of the 32 items.
class CMenuListDialog : public CDialog {
public:
    explicit CMenuListDialog(CZorvexDoc& doc);

    // The text of a cell: row, column id.
    std::string GetCellText(int row, int columnId) const;

protected:
    bool OnInitDialog() override;

private:
    CZorvexDoc& m_doc;
    CRdxMenuListCtrl m_list;
};

namespace zorvex {

// An item's values into "Menu Dialog", and back after its OK: the alias as
// shown (a changed one that the radio cannot hold keeps the dialog open with
// a message), a sequence left with nothing selected keeps the item's, and the
// check keeps the stored value when it reads back as it went in.
void CopyIn(CMenuOptionDialog& dialog, const CMenuOptionData& item);
void CopyBack(const CMenuOptionDialog& dialog, CMenuOptionData& item);

// Renumbers the 32 radio-menu items 1 to 32, keeping the order of their old
// sequence numbers (read as atoi reads them) with ties in item order. The
// document is not marked modified.
void RenumberMenuSequences(CZorvexDoc& doc);

// "Menu Options": runs the list, then renumbers the items however it closed.
void RunMenuOptions(CZorvexDoc& doc);

}  // namespace zorvex
