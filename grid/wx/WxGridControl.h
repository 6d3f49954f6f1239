// The grid control of real dialogs: a CGfxListCtrl that is also a
// GridControl, made by the dialog builder for template rows of the class
// zorvex::kGridControlClass (see RegisterWxGridControl).
#pragma once

#include "grid/GridControl.h"
#include "grid/wx/GfxListCtrl.h"

namespace zorvex {

class WxGridControl : public CGfxListCtrl, public GridControl {
public:
    WxGridControl(wxWindow* parent, const wxRect& rect, wxWindowID id = wxID_ANY);

    void SetUp(const GridSetup& setup) override;
    void SetCellText(CellText text) override;
    void SetRows(int count) override;
    int GetItemCount() const override { return CGfxListCtrl::GetItemCount(); }
    std::intptr_t GetItemData(int row) const override { return CGfxListCtrl::GetItemData(row); }
    int GetFirstSelected() const override { return CGfxListCtrl::GetFirstSelected(); }
    void SelectRow(int row) override;
    void RedrawRow(int row) override;
    void RedrawAll() override;

protected:
    bool PreTranslateMessage(wxKeyEvent& event) override;
    void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    void OnLButtonDblClk(unsigned nFlags, const wxPoint& point) override;

private:
    void OnSelectionMaybeChanged();

    int m_lastSelected = -1;
};

// The factor by which a grid's column widths grow with its font. The column
// tables give widths in pixels for a small font, in which a frequency
// ("301.01250") fits a 70-pixel column with its margins; a wider font widens
// every column by the same factor, so that its header and texts still fit.
// Never below 1.
double ColumnWidthScale(const wxWindow& grid);

// Lets the dialog builder make grid controls; the program calls it once at
// start-up (GUI tests too).
void RegisterWxGridControl();

}  // namespace zorvex
