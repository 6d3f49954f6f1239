// The grid's column dialogs, run on a column manager:
//
//     CGfxCustomizeColumnDlg dlg;        // which columns, in which order
//     dlg.m_pColumnManager = &manager;
//     if (dlg.DoModal() == IDOK) manager.ApplyColumns(list);
//
// CGfxFormatColumnDlg edits labels, width, alignment and sort format of the
// shown columns on a working copy; only OK hands the edits to the manager.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "grid/GfxColumnManager.h"
#include "grid/GfxDefs.h"
#include "platform/Dialog.h"
#include "resources/GfxColumnTemplates.h"

// The text a column is listed by in both dialogs; empty: not listed.
std::string GfxColumnListText(const CGfxColumn& column);

class CGfxCustomizeColumnDlg : public CDialog {
public:
    CGfxCustomizeColumnDlg();

    CGfxColumnManager* m_pColumnManager = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnSelchangeFree();
    void OnSelchangeShown();
    void MoveSelected(int from, int to);
    void MoveCurrent(int step);
    void UpdateFreeButtons();
    void UpdateShownButtons();
};

class CGfxFormatColumnDlg : public CDialog {
public:
    CGfxFormatColumnDlg();
    ~CGfxFormatColumnDlg() override;

    // Width in pixels of a text in the dialog's font; the opener sets the
    // window's measure, else every character counts 6 pixels.
    std::function<int(std::string_view)> m_pfnTextWidth;

    CGfxColumnManager* m_pColumnManager = nullptr;
    std::string m_strLabel;
    std::string m_strLabel2;
    int m_nWidthChars = 0;
    // "Drop list", "Drop down list", "Edit" or empty: the current column's editor.
    std::string m_strEditKind;

    // Pixels per character: the average width of the letters, never 0.
    int AverageCharWidth() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSelchangeColumns();
    void OnLeft() { SetAlignment(LVCFMT_LEFT); }
    void OnCenter() { SetAlignment(LVCFMT_CENTER); }
    void OnRight() { SetAlignment(LVCFMT_RIGHT); }
    void OnKillfocusLabel();
    void OnKillfocusLabel2();
    void OnKillfocusWidth();
    void OnKillfocusFormat();
    void ShowColumn(int index);
    void SetAlignment(int align);
    // The column being shown, when `editId` is enabled; else nullptr.
    CGfxColumn* EditableColumn(int editId);
    void ReleaseCopy();

    CGfxColumnManager* m_pTarget = nullptr;
    std::unique_ptr<CGfxColumnManager> m_pCopy;
    int m_nCurrent = -1;
};
