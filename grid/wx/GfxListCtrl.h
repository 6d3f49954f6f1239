// The grid list control: a custom-painted window with its own header on top,
// showing rows of an owner's table. The owner defines the columns through the
// column model, inserts rows with item data, supplies cell text on demand
// (GFX_EVT_GETDISPINFO or a text callback) and cell fonts and colours
// through the cell-information callback; Enter and double clicks reach it as
// GFX_EVT_DBLCLK. Everything that needs no display lives in
// zorvex::GridModel (grid/GridModel.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/palette.h>
#include <wx/window.h>

#include "grid/BackgroundImage.h"
#include "grid/GfxCategoryManager.h"
#include "grid/GfxCellInfo.h"
#include "grid/GfxColumnManager.h"
#include "grid/GridModel.h"
#include "grid/GridScheme.h"
#include "grid/RecordsetBinding.h"
#include "grid/RowLayout.h"
#include "grid/wx/BackBuffer.h"
#include "grid/wx/CellTextPainter.h"
#include "grid/wx/RowPainter.h"

class CGfxHeaderCtrl;
class CGfxInCombo;
class CGfxInEdit;
class CGfxListTip;
class wxImageList;

// Sent to the notify window when the list has no cell-information callback
// (the private message WM_GFX_CELLINFO). A window that does not handle it
// answers FALSE.
class CGfxCellInfoEvent : public wxCommandEvent {
public:
    CGfxCellInfoEvent(wxEventType type = wxEVT_NULL, int id = 0, CGfxCellInfo* info = nullptr)
        : wxCommandEvent(type, id), m_pInfo(info) {}
    CGfxCellInfo* GetInfo() const { return m_pInfo; }
    void SetAnswer(bool answer) { m_bAnswer = answer; }
    bool GetAnswer() const { return m_bAnswer; }
    wxEvent* Clone() const override { return new CGfxCellInfoEvent(*this); }

private:
    CGfxCellInfo* m_pInfo;
    bool m_bAnswer = false;
};

// The display-information notification: the owner fills the text of the cell
// at (row, column position); the column id is GetColumnId(position).
class CGfxDispInfoEvent : public wxCommandEvent {
public:
    CGfxDispInfoEvent(wxEventType type = wxEVT_NULL, int id = 0, int item = 0, int subItem = 0, intptr_t data = 0,
                      std::string* text = nullptr)
        : wxCommandEvent(type, id), m_nItem(item), m_nSubItem(subItem), m_lParam(data), m_pText(text) {}
    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }  // column position
    intptr_t GetItemData() const { return m_lParam; }
    void SetText(const std::string& text) const {
        if (m_pText) *m_pText = text;
    }
    wxEvent* Clone() const override { return new CGfxDispInfoEvent(*this); }

private:
    int m_nItem;
    int m_nSubItem;
    intptr_t m_lParam;
    std::string* m_pText;
};

wxDECLARE_EVENT(GFX_EVT_CELLINFO, CGfxCellInfoEvent);
wxDECLARE_EVENT(GFX_EVT_GETDISPINFO, CGfxDispInfoEvent);
// A double click, or Enter with GFXLS_ENTERDBLCLK (NM_DBLCLK); the event's id
// is the list's control id, GetInt() the first selected row (-1 none).
wxDECLARE_EVENT(GFX_EVT_DBLCLK, wxCommandEvent);
// A record-set failure the user should know of (a value not written, a sort
// that could not read the file, fields without a column), sent to the notify
// window once the list is idle; GetString() holds the reasons, one a line.
// Unless the owner handles it, the list shows them in a message box.
wxDECLARE_EVENT(GFX_EVT_RECORDSET_ERROR, wxCommandEvent);

class CGfxListCtrl : public wxWindow {
public:
    CGfxListCtrl();
    CGfxListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxBORDER_SUNKEN);
    ~CGfxListCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_SUNKEN);

    // ---- Setup --------------------------------------------------------------
    CGfxColumnManager* CreateColumnManager();
    CGfxColumnManager* GetColumnManager() const { return m_pColumnManager.get(); }
    // The header exists from Create on; kept for owners that set up in the
    // system's order.
    void SubclassHeader();
    void ModifyExStyle(uint32_t remove, uint32_t add, unsigned flags = 0);
    uint32_t GetExStyle() const { return m_model.GetStyle(); }
    bool ApplyColumns();
    void ReadBackColumns();
    void SetItemCount(int count);
    void SetRowHeight(int height, bool category = false);
    void SetCellInfoCallback(GFXCELLINFOFN callback);
    void SetGetCellTextCallback(zorvex::CellTextFn callback);
    // Only one row selected at a time (single-selection list).
    void SetSingleSelection(bool single) { m_model.SetSingleSelection(single); }
    // Selection shows also while the list lacks the focus.
    void SetShowSelAlways(bool show);
    void SetNotifyWindow(wxWindow* window) { m_pNotifyWnd = window; }
    void SetCtrlId(int id) { m_model.SetCtrlId(id); }
    int GetCtrlId() const { return m_model.CtrlId() == -1 ? GetId() : m_model.CtrlId(); }
    void SetScheme(const zorvex::GridScheme& scheme);
    const zorvex::GridScheme& GetScheme() const { return m_scheme; }
    void SetTextColor(zorvex::ColorRef color) {
        m_crText = color;
        RefreshIfCreated();
    }
    void SetTextBkColor(zorvex::ColorRef color) {
        m_crTextBk = color;
        RefreshIfCreated();
    }
    void SetBkColor(zorvex::ColorRef color) {
        m_crBk = color;
        RefreshIfCreated();
    }
    zorvex::ColorRef GetBkColor() const { return m_crBk; }
    void SetHighlightColor(zorvex::ColorRef color) {
        m_crHighlight = color;
        RefreshIfCreated();
    }
    bool SetFont(const wxFont& font) override;

    // ---- Rows and cells ----------------------------------------------------
    int InsertItemEx(int row, intptr_t data);
    // Inserts `count` rows from `row` on, the i-th with the item data
    // `data(i)`, and repaints and sets the scroll bars once for all of them.
    void InsertItemsEx(int row, int count, const std::function<intptr_t(int)>& data);
    bool DeleteItemEx(int row, intptr_t data);
    void DeleteAllItems();
    int GetItemCount() const { return m_model.GetItemCount(); }
    intptr_t GetItemData(int row) const { return m_model.GetItemData(row); }
    unsigned GetItemState(int row, unsigned mask) const { return m_model.GetItemState(row, mask); }
    void SetItemState(int row, unsigned state, unsigned mask);
    int GetNextItem(int start, unsigned state) const { return m_model.GetNextItem(start, state); }
    int GetFirstSelected() const { return m_model.GetFirstSelected(); }
    void DeselectAll();
    void EnsureVisible(int row);
    void GetCellText(int row, int position, std::string& text, const intptr_t* data = nullptr) const;
    void SetCellText(int row, int position, intptr_t data, const std::string& text);
    void ResetCellText(int row, int position, intptr_t data);
    void SetCellImage(int row, int position, int image);
    // The row's image in the small image list.
    void SetItemImage(int row, int image);
    int GetItemImage(int row) const { return m_model.GetItemImage(row); }

    // ---- Images -------------------------------------------------------------------
    // The small (LVSIL_SMALL) or state (LVSIL_STATE) image list; not owned.
    // Returns the list it replaces. Rows show their small image after their
    // state image (state bits 12-15: image + 1), both before column 0's text;
    // an OverlayImageList gives them overlays (state bits 8-11).
    wxImageList* SetImageList(wxImageList* images, int which);
    wxImageList* GetImageList(int which) const;
    // The images of image columns (GFXLS_IMAGECOLUMNS): a cell shows the
    // image whose index is its text's number. Not owned.
    void SetCellImageList(wxImageList* images);
    wxImageList* GetCellImageList() const { return m_pCellImageList; }

    // ---- Background bitmap --------------------------------------------------------
    // The bitmap resource `id` (resources/BitmapResources.h) becomes the
    // list's background, tiled under the rows; -1 removes it (TRUE). FALSE
    // when the bitmap cannot be loaded, and the list is left without one.
    bool SetBkImage(int id);
    bool SetBkImage(std::string_view name);
    bool HasBkImage() const { return m_bmpBk.IsOk(); }
    wxSize GetBkImageSize() const { return m_sizeBk; }
    // The palette the background is shown with on a palette display.
    const zorvex::BackgroundPalette& GetBkPalette() const { return m_palBkEntries; }
    bool HasBkPalette() const { return m_palBk.IsOk(); }
    // Highlighted rows show the background blended with the highlight
    // instead of a plain fill (on by default).
    void SetBlendSelection(bool blend);
    bool GetBlendSelection() const { return m_bBlendSelection; }
    // Realizes the background's palette on a palette display; the number of
    // entries that changed, or -1 on a true-colour display or without a
    // palette (the default handling).
    int RealizeBkPalette();

    // ---- Columns ---------------------------------------------------------------
    int GetColumnId(int position) const { return m_model.GetColumnId(position); }
    int GetColumnCount() const { return m_model.GetColumnCount(); }
    void DeleteAllColumns();
    bool SetColumnWidth(int position, int width);
    int GetColumnWidth(int position) const { return m_model.GetColumnWidth(position); }
    void SetHeaderImageList(wxImageList* images);
    wxImageList* GetHeaderImageList() const;
    void SetColumnImage(int position, int image);
    void EnableHeaderDrag(bool enable);
    // Sizes a column to its widest text (a double click on its divider).
    void AutoSizeColumn(int position);
    int GetCurColumn() const { return m_model.GetCurColumn(); }

    // ---- Geometry ----------------------------------------------------------------
    int SubItemHitTest(const wxPoint& point, int* position) const;
    bool GetCellRect(int row, int position, wxRect& rect) const;
    bool EnsureColumnVisible(int position);
    void UpdateScrollBars();

    // ---- Cell information ----------------------------------------------------------
    bool SendCellInfo(CGfxCellInfo* info);
    bool NeedCellInfo(int position) const { return m_model.NeedCellInfo(position); }
    // Asks the owner for a cell's format and sets `dc`'s font and text
    // colour from it. Inside a row post-paint of a highlighted row the
    // owner's colour is judged as the row's cells judge theirs: against the
    // highlight fill (ReadableTextColour), except on the current cell, whose
    // fill is the row's own and which keeps it.
    bool ApplyCellInfo(CGfxCellInfo* info, wxDC& dc);

    // ---- Row stepping ------------------------------------------------------------------
    // Select row 0, the last row, the row after or before the first selected
    // row (selected and focused; other rows keep their states), scrolled
    // wholly into view; the list takes the focus.
    void SelectFirstRow();
    void SelectLastRow();
    void SelectNextRow();
    void SelectPrevRow();
    bool CanSelectPrevRow() const { return m_model.CanSelectPrevRow(); }
    bool CanSelectNextRow() const { return m_model.CanSelectNextRow(); }
    // Changes the list's extended style; `flags` 0 repaints the list.
    void ModifyListExStyle(uint32_t remove, uint32_t add, unsigned flags = 0);

    // ---- Clipboard and text -----------------------------------------------------------
    bool CopyToClipboard(bool selectedOnly);
    static std::string ShortenText(wxDC& dc, const std::string& text, int width, int offset);

    // ---- Painting --------------------------------------------------------------------
    // Paints the rows and the area around them onto `dc` (client coordinates
    // below the header; the header paints itself).
    void PaintList(wxDC& dc, const wxRect& clip);
    // Paints the whole window, header included, into a bitmap of its size.
    wxBitmap RenderToBitmap();

    // ---- Category rows ----------------------------------------------------------------
    CGfxCategoryManager* CreateCategoryManager();
    CGfxCategoryManager* GetCategoryManager() const { return m_pCategoryManager.get(); }
    // The owner's callbacks EnableCategories hands to the manager (the
    // whole-list one when `useAll` or while a record set is bound).
    void SetCategorizeCallbacks(GFXCATEGORIZEITEMFN item, GFXCATEGORIZEALLFN all, bool useAll = false);
    // Category mode on or off; false when it cannot start (no callback).
    bool EnableCategories(bool enable);
    // Expands or collapses the category of a header row; false for another row.
    bool ToggleCategory(int row);

    // ---- In-place editing ----------------------------------------------------------
    // Lays an in-place edit over the cell; nullptr when the cell has none.
    CGfxInEdit* EditSubItem(int row, int position, bool openedByClick);
    // An editor ended: `text` nullptr when cancelled.
    void OnEndLabelEdit(int row, int position, const std::string* text);
    // An editor that ended asks for the next cell (GFXNAV_ code).
    void OnEditNavigate(int code, int row, int position);
    // Lays a combo editor over the cell (`editable`: a drop-down with free
    // text, else a drop list); nullptr when the cell has none or the owner
    // gives no choices.
    CGfxInCombo* EditSubItemCombo(int row, int position, bool editable, bool openedByClick);
    // Sends the double-click notification to `target` (the notify window
    // when nullptr).
    void SendDoubleClickNotify(wxWindow* target = nullptr);

    // ---- Column dialogs ------------------------------------------------------------
    // ID_GFX_CUSTOMIZE_COLUMNS and ID_GFX_FORMAT_COLUMN take the header's
    // order and widths back, run the customise or format dialog on the
    // column manager and apply the columns again after OK. Both are enabled
    // exactly when the list has a column manager and no record set.
    bool ColumnCommandsEnabled() const { return m_binding.ColumnCommandsEnabled(); }
    // A right click on the header opens a menu of the column commands; off
    // unless the owner switches it on.
    void EnableHeaderMenu(bool enable);

    // ---- Record-set binding ---------------------------------------------------------
    // While bound, the list reads cell texts from the record set, and cell
    // information (formats, drop-list choices, end of edit) is answered by
    // the binding unless the owner installed a cell-information callback,
    // which may pass the requests on to OnRecordsetCellInfo.
    bool SetRecordset(CRecordset* recordset);
    bool IsBound() const { return m_binding.IsBound(); }
    // A new column manager with one column per field replaces the list's.
    bool InitColumnsFromRecordset();
    bool LoadRecordset();
    void GetFieldText(int row, int position, intptr_t data, std::string& text) const {
        m_binding.GetFieldText(row, position, data, text);
    }
    bool OnRecordsetCellInfo(CGfxCellInfo* info) { return m_binding.OnRecordsetCellInfo(info); }
    bool SetColumnLookup(int field, CRecordset* lookup, int key, int display);
    bool SetColumnLookupByName(const std::string& field, CRecordset* lookup, const std::string& key,
                               const std::string& display);
    CGfxRecordsetBinding& GetRecordsetBinding() { return m_binding; }

    zorvex::GridModel& GetModel() { return m_model; }
    const zorvex::GridModel& GetModel() const { return m_model; }
    CGfxHeaderCtrl* GetHeaderCtrl() const { return m_wndHeader; }
    // The tip window (hidden); NULL before SubclassHeader.
    CGfxListTip* GetListTip() const { return m_wndTip; }

    // Moves the column at *drag before *drop (the header's drop callback).
    void OnHeaderDrop(int* drag, int* drop);
    // Repaints what the model marked and refreshes the scroll bars.
    void SyncWithModel();
    void RefreshIfCreated() {
        if (GetHandle()) Refresh();
    }

protected:
    // Key hook that runs before the list's own key handling; true consumes
    // the key. The base handles Enter by the ENTEREDIT/ENTERDBLCLK rules.
    virtual bool PreTranslateMessage(wxKeyEvent& event);
    // A key reached the list (virtual key code). The base moves the current
    // column and the focused row.
    virtual void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    // A double click. The base takes the focus and sends GFX_EVT_DBLCLK.
    virtual void OnLButtonDblClk(unsigned nFlags, const wxPoint& point);
    // The list starts the editor of a cell (second click on the focused
    // row, Enter with GFXLS_ENTEREDIT, Tab from another editor).
    virtual void StartCellEditor(int row, int position, zorvex::GridModel::Editor editor, bool byClick);
    // A click on a header item without a drag: sorts by that column with
    // GFXLS_SORT (see zorvex::SortOnColumnClick).
    virtual void OnColumnClick(int position);
    // Paints one row while the list has a category manager: a header row,
    // or a category's row with the gutter in column 0.
    virtual void DrawItemCategory(wxDC& dc, int row, const wxRect& clip);

private:
    friend class CGfxHeaderCtrl;

    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnEraseBkgnd(wxEraseEvent& event);
    void OnQueryNewPalette(wxQueryNewPaletteEvent& event);
    void OnPaletteChanged(wxPaletteChangedEvent& event);
    void RemoveBkImage();
    bool LoadBkImage(const std::optional<zorvex::DibBitmap>& dib);
    zorvex::RowImages RowImages() const;
    zorvex::RowImageLists RowImageLists() const;
    void OnSize(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnKeyDownEvent(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void HideTip();
    void SelectRow(void (zorvex::GridModel::*step)());
    void OnFocus(wxFocusEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnCustomizeColumns(wxCommandEvent& event);
    void OnFormatColumn(wxCommandEvent& event);
    void OnSortAscending(wxCommandEvent& event);
    void OnSortDescending(wxCommandEvent& event);
    void OnUpdateColumnCommand(wxUpdateUIEvent& event);
    void OnHeaderRightUp(wxMouseEvent& event);
    void OnUpdateSortCommand(wxUpdateUIEvent& event);
    void ReportRecordsetError(const std::string& error);
    void SendRecordsetErrors();

    void DrawItem(wxDC& dc, int row, const wxRect& clip);
    void PaintRowLayout(wxDC& dc);
    bool IsHeaderRow(int row) const { return m_model.IsHeaderRow(row); }
    zorvex::RowColours RowColours() const;
    void MakeFonts();
    void LayoutHeader();
    void TakeFocus();
    wxWindow* NotifyWindow() const;

    zorvex::GridModel m_model;
    CGfxHeaderCtrl* m_wndHeader = nullptr;
    CGfxListTip* m_wndTip = nullptr;  // a child window, destroyed with the list
    std::unique_ptr<CGfxColumnManager> m_pColumnManager;
    CGfxRecordsetBinding m_binding{m_model, m_pColumnManager};
    std::vector<std::string> m_recordsetErrors;  // reported once the list is idle
    bool m_bHeaderMenu = false;
    std::unique_ptr<CGfxCategoryManager> m_pCategoryManager;
    GFXCATEGORIZEITEMFN m_pfnCategorizeItem;
    GFXCATEGORIZEALLFN m_pfnCategorizeAll;
    bool m_bCategorizeAll = false;
    zorvex::GridScheme m_scheme;
    zorvex::ColorRef m_crText = 0;
    zorvex::ColorRef m_crHighlight = 0;
    zorvex::ColorRef m_crTextBk = 0;
    zorvex::ColorRef m_crBk = 0;
    zorvex::RowFonts m_fonts;
    wxWindow* m_pNotifyWnd = nullptr;
    bool m_bSyncing = false;
    zorvex::CellTextPainter m_textPainter;
    zorvex::RowLayout m_rowLayout;  // reused from row to row
    // Images of the rows.
    wxImageList* m_pSmallImages = nullptr;
    wxImageList* m_pStateImages = nullptr;
    int m_nStateImageWidth = 0;
    wxImageList* m_pCellImageList = nullptr;
    // The background bitmap, its size, itself as a one-image list for the
    // blended selection, and its palette.
    wxBitmap m_bmpBk;
    wxSize m_sizeBk;
    std::unique_ptr<wxImageList> m_imlBk;
    zorvex::ColorRef m_crBkImageMean = 0;  // the bitmap's average colour
    bool m_bPostPaintingRow = false;       // the owner paints over m_rowLayout's row
    wxPalette m_palBk;
    zorvex::BackgroundPalette m_palBkEntries;
    bool m_bBlendSelection = true;
    zorvex::BackgroundTiles m_bkTiles;
    zorvex::BackBuffer m_backBuffer;
};
