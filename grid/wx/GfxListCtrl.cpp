/*
 * Puts a GridModel on screen: the model holds rows, columns, selection, scroll position and style,
 * and this class turns window events into model calls and then calls SyncWithModel, which takes
 * the model's pending invalidations and turns them into repaints of the list and its header and
 * into scrollbar updates. Painting lays out each visible row into m_rowLayout and paints it
 * through RowPainter. Cell text and per-cell formats come from the bound record set when there is
 * one, otherwise from GFX_EVT_GETDISPINFO and GFX_EVT_CELLINFO events sent to the notify window. A
 * click, Enter or editor navigation lets the model choose an in-place editor, a text edit or a
 * combo, which is opened over the cell; OnEndLabelEdit and OnEditNavigate pass an edit's result
 * and next move back to the model. The background bitmap, its palette and the image lists are held
 * here and given to the row painter.
 */
#include "grid/wx/GfxListCtrl.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "grid/CategoryRowLayout.h"
#include "grid/GfxListSorter.h"
#include "grid/InPlaceEditing.h"
#include "grid/ShortenText.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxInCombo.h"
#include "grid/wx/GfxInEdit.h"
#include "grid/wx/GfxListTip.h"
#include "grid/wx/GridText.h"

// Asks the notify window for a cell's format when no record set is bound; the handler's answer
// decides whether the format is used.
wxDEFINE_EVENT(GFX_EVT_CELLINFO, CGfxCellInfoEvent);
// Asks the notify window for a cell's text when no record set is bound; the handler fills the
// string passed in the event.
wxDEFINE_EVENT(GFX_EVT_GETDISPINFO, CGfxDispInfoEvent);
// Sent on a double click, or on Enter when the model decides so, carrying the first selected row
// as its int.
wxDEFINE_EVENT(GFX_EVT_DBLCLK, wxCommandEvent);

using zorvex::GridModel;
using zorvex::GridRect;
using zorvex::ToWxColour;

namespace {

// Horizontal scroll step of the arrow buttons, in pixels.
constexpr int kScrollLine = 16;

// Lets ShortenText measure text with a wxDC in whatever font is selected into it at the time.
class DcMeasurer : public zorvex::TextMeasurer {
public:
    explicit DcMeasurer(wxDC& dc) : m_dc(dc) {}
    int TextWidth(std::string_view text) const override { return m_dc.GetTextExtent(zorvex::TextToWx(text)).x; }

private:
    // Only a reference is held, so the DC must outlive the measurer; ShortenText uses it as a
    // temporary within one call.
    wxDC& m_dc;
};

}  // namespace

// Two-step construction: Create must follow before the list can be shown.
CGfxListCtrl::CGfxListCtrl() { Init(); }

CGfxListCtrl::CGfxListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    // Init runs before Create so the model's callbacks and colours are in place before the first
    // size or paint event.
    Init();
    Create(parent, id, pos, size, style);
}

// The model must not reach the category manager while the members go.
CGfxListCtrl::~CGfxListCtrl() { m_model.SetRowGrouping(nullptr); }

void CGfxListCtrl::Init() {
    // All four list colours start from the system scheme; SetScheme later overrides the same four
    // in the same way.
    m_scheme = zorvex::SystemGridScheme();
    m_crText = m_scheme.windowText;
    m_crHighlight = m_scheme.highlight;
    m_crTextBk = m_scheme.window;
    m_crBk = m_scheme.window;
    m_model.SetDispInfo([this](int row, int position, intptr_t data, std::string& text) {
        // A bound record set supplies the text directly; otherwise the owner is asked by event,
        // and without a notify window the text is left as the model passed it.
        if (IsBound()) {
            GetFieldText(row, position, data, text);
            return;
        }
        wxWindow* target = NotifyWindow();
        if (!target) return;
        CGfxDispInfoEvent event(GFX_EVT_GETDISPINFO, GetCtrlId(), row, position, data, &text);
        event.SetEventObject(this);
        target->GetEventHandler()->ProcessEvent(event);
    });
    m_model.SetCellInfoMessage([this](CGfxCellInfo* info) {
        if (IsBound()) return OnRecordsetCellInfo(info);
        wxWindow* target = NotifyWindow();
        // Without a notify window no format is applied, because false tells the model that nobody
        // answered.
        if (!target) return false;
        CGfxCellInfoEvent event(GFX_EVT_CELLINFO, GetCtrlId(), info);
        event.SetEventObject(this);
        target->GetEventHandler()->ProcessEvent(event);
        return event.GetAnswer();
    });
}

bool CGfxListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    // The paint background style must be set before the window is created; OnPaint covers every
    // pixel through the back buffer, so the system never clears it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS makes the list receive Enter, Tab and the arrow keys itself; both scrollbars
    // are requested and UpdateScrollBars shows or hides them later.
    if (!wxWindow::Create(parent, id, pos, size, style | wxWANTS_CHARS | wxVSCROLL | wxHSCROLL)) return false;
    // This calls the class's own SetFont, which also builds the bold, italic and underlined
    // variants.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // The header and the tip need the window handle, so they are made only after Create succeeds.
    SubclassHeader();

    Bind(wxEVT_PAINT, &CGfxListCtrl::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CGfxListCtrl::OnEraseBkgnd, this);
    Bind(wxEVT_QUERY_NEW_PALETTE, &CGfxListCtrl::OnQueryNewPalette, this);
    Bind(wxEVT_PALETTE_CHANGED, &CGfxListCtrl::OnPaletteChanged, this);
    Bind(wxEVT_SIZE, &CGfxListCtrl::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &CGfxListCtrl::OnCharHook, this);
    Bind(wxEVT_KEY_DOWN, &CGfxListCtrl::OnKeyDownEvent, this);
    Bind(wxEVT_LEFT_DOWN, &CGfxListCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CGfxListCtrl::OnLeftDClick, this);
    Bind(wxEVT_MOUSEWHEEL, &CGfxListCtrl::OnMouseWheel, this);
    Bind(wxEVT_MOTION, &CGfxListCtrl::OnMouseMove, this);
    Bind(wxEVT_SET_FOCUS, &CGfxListCtrl::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CGfxListCtrl::OnFocus, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CGfxListCtrl::OnScroll, this);
    Bind(wxEVT_MENU, &CGfxListCtrl::OnCustomizeColumns, this, ID_GFX_CUSTOMIZE_COLUMNS);
    Bind(wxEVT_MENU, &CGfxListCtrl::OnFormatColumn, this, ID_GFX_FORMAT_COLUMN);
    Bind(wxEVT_MENU, &CGfxListCtrl::OnSortAscending, this, ID_GFX_SORT_ASCENDING);
    Bind(wxEVT_MENU, &CGfxListCtrl::OnSortDescending, this, ID_GFX_SORT_DESCENDING);
    Bind(wxEVT_UPDATE_UI, &CGfxListCtrl::OnUpdateColumnCommand, this, ID_GFX_CUSTOMIZE_COLUMNS);
    Bind(wxEVT_UPDATE_UI, &CGfxListCtrl::OnUpdateColumnCommand, this, ID_GFX_FORMAT_COLUMN);
    Bind(wxEVT_UPDATE_UI, &CGfxListCtrl::OnUpdateSortCommand, this, ID_GFX_SORT_ASCENDING);
    Bind(wxEVT_UPDATE_UI, &CGfxListCtrl::OnUpdateSortCommand, this, ID_GFX_SORT_DESCENDING);

    wxSize client = GetClientSize();
    // The model needs the client size before LayoutHeader gives it the header height and
    // UpdateScrollBars computes page sizes from both.
    m_model.SetClientSize(client.x, client.y);
    LayoutHeader();
    UpdateScrollBars();
    return true;
}

// ---- Setup -----------------------------------------------------------------------

CGfxColumnManager* CGfxListCtrl::CreateColumnManager() {
    // Replaces any earlier manager; the list owns it and the returned pointer stays valid until it
    // is replaced or the list is destroyed.
    m_pColumnManager = std::make_unique<CGfxColumnManager>();
    return m_pColumnManager.get();
}

void CGfxListCtrl::SubclassHeader() {
    // Runs at most once, and only once the window exists.
    if (m_wndHeader || !GetHandle()) return;
    m_wndHeader = new CGfxHeaderCtrl(this, m_model);
    m_model.SetHasHeader(true);
    LayoutHeader();
    // The tip is created hidden; without it the list never asks for one.
    auto* tip = new CGfxListTip;
    // If the tip cannot be created, m_wndTip stays null and DecideListTip is told there is no tip.
    if (tip->Create(this)) {
        m_wndTip = tip;
    } else {
        delete tip;
    }
}

void CGfxListCtrl::ModifyExStyle(uint32_t remove, uint32_t add, unsigned /*flags*/) {
    // The style reaches the model even before the window exists; scrollbars and repaint follow
    // only once there is a window to show them.
    m_model.ModifyStyle(remove, add);
    if (!GetHandle()) return;
    UpdateScrollBars();
    SyncWithModel();
}

bool CGfxListCtrl::ApplyColumns() {
    // Without a column manager nothing is applied and false is returned.
    if (!m_pColumnManager) return false;
    bool applied = m_pColumnManager->ApplyColumns(m_model);
    SyncWithModel();
    return applied;
}

void CGfxListCtrl::ReadBackColumns() {
    if (m_pColumnManager) m_pColumnManager->ReadBackColumns(m_model);
}

void CGfxListCtrl::SetItemCount(int count) { m_model.SetItemCount(count); }

void CGfxListCtrl::SetRowHeight(int height, bool category) {
    // The flag chooses between the category rows' height and the ordinary rows' height.
    if (category) {
        m_model.SetCategoryRowHeight(height);
    } else {
        m_model.SetRowHeight(height);
    }
    SyncWithModel();
}

void CGfxListCtrl::SetCellInfoCallback(GFXCELLINFOFN callback) {
    m_model.SetCellInfoCallback(std::move(callback));
    SyncWithModel();
}

void CGfxListCtrl::SetGetCellTextCallback(zorvex::CellTextFn callback) {
    m_model.SetGetCellTextCallback(std::move(callback));
    SyncWithModel();
}

void CGfxListCtrl::SetShowSelAlways(bool show) {
    m_model.SetShowSelAlways(show);
    SyncWithModel();
}

void CGfxListCtrl::SetScheme(const zorvex::GridScheme& scheme) {
    m_scheme = scheme;
    m_crText = scheme.windowText;
    m_crHighlight = scheme.highlight;
    m_crTextBk = scheme.window;
    m_crBk = scheme.window;
    // The header is refreshed as well because it paints with the same scheme.
    if (GetHandle()) Refresh();
    if (m_wndHeader) m_wndHeader->Refresh();
}

bool CGfxListCtrl::SetFont(const wxFont& font) {
    // The font variants and the header follow every font change, so both always match the list's
    // font.
    bool changed = wxWindow::SetFont(font);
    MakeFonts();
    if (m_wndHeader) {
        m_wndHeader->SetFont(font);
        // The header's preferred height depends on its font, so the layout is redone after the
        // font changes.
        LayoutHeader();
    }
    return changed;
}

void CGfxListCtrl::MakeFonts() {
    // Bold, italic and underlined are all derived from the normal font; m_fonts.Of chooses among
    // them when a cell asks for a font.
    m_fonts.normal = GetFont();
    m_fonts.bold = m_fonts.normal.Bold();
    m_fonts.italic = m_fonts.normal.Italic();
    m_fonts.underline = m_fonts.normal.Underlined();
}

void CGfxListCtrl::LayoutHeader() {
    if (!m_wndHeader) return;
    // The model's header height is kept equal to the header window's preferred height, so row
    // rectangles begin right below it.
    int height = m_wndHeader->PreferredHeight();
    m_model.SetHeaderHeight(height);
    wxSize client = GetClientSize();
    // The header spans the client width, but never less than one pixel, even when the client area
    // has no width.
    m_wndHeader->SetSize(0, 0, std::max(client.x, 1), height);
}

// ---- Rows and cells ------------------------------------------------------------------

int CGfxListCtrl::InsertItemEx(int row, intptr_t data) {
    int index = m_model.InsertItemEx(row, data);
    SyncWithModel();
    return index;
}

void CGfxListCtrl::InsertItemsEx(int row, int count, const std::function<intptr_t(int)>& data) {
    // Each row goes in at row + i, so data(i) lands in order: row 3 with count 2 fills rows 3 and
    // 4; a single sync covers the whole batch.
    for (int i = 0; i < count; ++i) m_model.InsertItemEx(row + i, data(i));
    SyncWithModel();
}

bool CGfxListCtrl::DeleteItemEx(int row, intptr_t data) {
    bool deleted = m_model.DeleteItemEx(row, data);
    SyncWithModel();
    return deleted;
}

void CGfxListCtrl::DeleteAllItems() {
    m_model.DeleteAllItems();
    SyncWithModel();
}

void CGfxListCtrl::SetItemState(int row, unsigned state, unsigned mask) {
    m_model.SetItemState(row, state, mask);
    SyncWithModel();
}

void CGfxListCtrl::DeselectAll() {
    m_model.DeselectAll();
    SyncWithModel();
}

void CGfxListCtrl::EnsureVisible(int row) {
    m_model.EnsureVisible(row);
    SyncWithModel();
}

void CGfxListCtrl::GetCellText(int row, int position, std::string& text, const intptr_t* data) const {
    m_model.GetCellText(row, position, text, data);
}

void CGfxListCtrl::SetCellText(int row, int position, intptr_t data, const std::string& text) {
    m_model.SetCellText(row, position, data, text);
    SyncWithModel();
}

void CGfxListCtrl::ResetCellText(int row, int position, intptr_t data) {
    m_model.ResetCellText(row, position, data);
    SyncWithModel();
}

void CGfxListCtrl::SetCellImage(int row, int position, int image) {
    m_model.SetCellImage(row, position, image);
    SyncWithModel();
}

void CGfxListCtrl::SetItemImage(int row, int image) {
    m_model.SetItemImage(row, image);
    SyncWithModel();
}

// ---- Images ------------------------------------------------------------------------------

wxImageList* CGfxListCtrl::SetImageList(wxImageList* images, int which) {
    // Only LVSIL_STATE and LVSIL_SMALL have a slot; any other value stores nothing and returns
    // nullptr.
    wxImageList** slot = which == LVSIL_STATE ? &m_pStateImages : which == LVSIL_SMALL ? &m_pSmallImages : nullptr;
    if (!slot) return nullptr;
    wxImageList* old = *slot;
    *slot = images;
    // The state images' width is cached here, and RowImages reports this cached value rather than
    // the list's own size; it is zero when the list is cleared.
    if (which == LVSIL_STATE) m_nStateImageWidth = images ? std::max(images->GetSize().x, 0) : 0;
    RefreshIfCreated();
    return old;
}

wxImageList* CGfxListCtrl::GetImageList(int which) const {
    return which == LVSIL_STATE ? m_pStateImages : which == LVSIL_SMALL ? m_pSmallImages : nullptr;
}

// A cell image list replaces the previous one without returning it.
void CGfxListCtrl::SetCellImageList(wxImageList* images) {
    m_pCellImageList = images;
    RefreshIfCreated();
}

// ---- Background bitmap -------------------------------------------------------------------

void CGfxListCtrl::RemoveBkImage() {
    // Resets every piece of state built from a bitmap together, so HasBkImage, the palette and the
    // row tiles never disagree.
    m_bmpBk = wxNullBitmap;
    m_sizeBk = wxSize();
    m_imlBk.reset();
    m_palBk = wxNullPalette;
    m_palBkEntries = {};
    m_bkTiles.Reset();
}

bool CGfxListCtrl::SetBkImage(int id) {
    // Id -1 removes the image and reports success; any other id is looked up as a bitmap resource.
    if (id != -1) return LoadBkImage(zorvex::FindBitmapResource(id));
    RemoveBkImage();
    RefreshIfCreated();
    return true;
}

bool CGfxListCtrl::SetBkImage(std::string_view name) { return LoadBkImage(zorvex::FindBitmapResource(name)); }

bool CGfxListCtrl::LoadBkImage(const std::optional<zorvex::DibBitmap>& dib) {
    // The old image is removed first, so a failed load leaves the list without a background bitmap
    // rather than with the old one.
    RemoveBkImage();
    if (!dib || dib->width <= 0 || dib->height <= 0) {
        RefreshIfCreated();
        return false;
    }
    wxImage image(dib->width, dib->height);
    // Highlighted rows judge their texts' colours on the bitmap's average.
    unsigned long long sum[3] = {0, 0, 0};
    // One pass both copies the pixels into the wxImage and sums each channel for the mean.
    for (int y = 0; y < dib->height; ++y) {
        for (int x = 0; x < dib->width; ++x) {
            const auto rgb = dib->Pixel(x, y);
            image.SetRGB(x, y, rgb[0], rgb[1], rgb[2]);
            for (int i = 0; i < 3; ++i) sum[i] += rgb[static_cast<size_t>(i)];
        }
    }
    const unsigned long long pixels = static_cast<unsigned long long>(dib->width) * dib->height;
    // Adding half the pixel count before dividing rounds to nearest: channel sums of 5 over 2
    // pixels give (5 + 1) / 2 = 3 rather than 2.
    m_crBkImageMean = zorvex::Rgb(static_cast<unsigned>((sum[0] + pixels / 2) / pixels),
                                  static_cast<unsigned>((sum[1] + pixels / 2) / pixels),
                                  static_cast<unsigned>((sum[2] + pixels / 2) / pixels));
    m_bmpBk = wxBitmap(image, 24);
    m_sizeBk = wxSize(dib->width, dib->height);
    // A one-image list the size of the bitmap, which RowImageLists passes to the row painter as
    // the background.
    m_imlBk = std::make_unique<wxImageList>(dib->width, dib->height, false, 1);
    m_imlBk->Add(m_bmpBk);
    m_palBkEntries = zorvex::MakeBackgroundPalette(*dib);
    std::vector<unsigned char> red, green, blue;
    for (const zorvex::PaletteEntry& entry : m_palBkEntries.entries) {
        red.push_back(entry.red);
        green.push_back(entry.green);
        blue.push_back(entry.blue);
    }
    // A wxPalette is created only when the bitmap yields entries; otherwise m_palBk stays invalid
    // and RealizeBkPalette returns -1.
    if (!red.empty()) m_palBk.Create(static_cast<int>(red.size()), red.data(), green.data(), blue.data());
    RefreshIfCreated();
    return true;
}

void CGfxListCtrl::SetBlendSelection(bool blend) {
    m_bBlendSelection = blend;
    RefreshIfCreated();
}

void CGfxListCtrl::OnEraseBkgnd(wxEraseEvent& event) {
    // The rows paint the background bitmap themselves.
    if (HasBkImage()) return;
    // Without a bitmap the background is cleared in the list's colour when the event carries a DC;
    // with no DC the default handling runs.
    if (wxDC* dc = event.GetDC()) {
        dc->SetBackground(wxBrush(ToWxColour(m_crBk)));
        dc->Clear();
        return;
    }
    event.Skip();
}

int CGfxListCtrl::RealizeBkPalette() {
    // Returns -1 whenever nothing was realized: no palette, no window, or a display that is not
    // palette based; callers treat a negative value as not handled.
    if (!m_palBk.IsOk() || !GetHandle()) return -1;
    wxClientDC dc(this);
    // A palette display has at most 256 colours; a true-colour display
    // shows every colour of the bitmap as it is and has no palette to set.
    if (dc.GetDepth() <= 0 || dc.GetDepth() > 8) return -1;
    dc.SetPalette(m_palBk);
    // The toolkit maps the palette's colours itself and tells nothing of
    // the entries it changed: every entry counts as changed.
    const int changed = m_palBk.GetColoursCount();
    // A positive count repaints the list so the rows show the palette's colours.
    if (changed > 0) Refresh();
    return changed;
}

void CGfxListCtrl::OnQueryNewPalette(wxQueryNewPaletteEvent& event) {
    const int changed = RealizeBkPalette();
    // A negative result skips the event so other windows can realize their own palette.
    if (changed < 0) {
        event.Skip();
        return;
    }
    event.SetPaletteRealized(changed > 0);
}

void CGfxListCtrl::OnPaletteChanged(wxPaletteChangedEvent& event) {
    event.Skip();
    // The event always goes on to other handlers; the palette is realized again only when another
    // window changed the system palette, not in answer to this list's own change.
    if (event.GetChangedWindow() != this) RealizeBkPalette();
}

// ---- Columns ---------------------------------------------------------------------------

void CGfxListCtrl::DeleteAllColumns() {
    m_model.DeleteAllColumns();
    SyncWithModel();
}

bool CGfxListCtrl::SetColumnWidth(int position, int width) {
    // Sync runs whatever the model answers, so any partial change still gets painted.
    bool set = m_model.SetColumnWidth(position, width);
    SyncWithModel();
    return set;
}

void CGfxListCtrl::SetHeaderImageList(wxImageList* images) {
    if (m_wndHeader) m_wndHeader->SetImageList(images);
}

wxImageList* CGfxListCtrl::GetHeaderImageList() const { return m_wndHeader ? m_wndHeader->GetImageList() : nullptr; }

void CGfxListCtrl::SetColumnImage(int position, int image) {
    m_model.SetColumnImage(position, image);
    SyncWithModel();
}

void CGfxListCtrl::EnableHeaderDrag(bool enable) {
    if (m_wndHeader) m_wndHeader->EnableDrag(enable);
}

void CGfxListCtrl::AutoSizeColumn(int position) {
    // Out-of-range positions are ignored.
    if (position < 0 || position >= GetColumnCount()) return;
    wxClientDC dc(this);
    dc.SetFont(m_fonts.normal);
    const int margin = position == 0 ? 4 : 12;
    // The start width is the header text plus four space widths; every row's text plus the margin
    // (4 pixels for position 0, 12 for the others) can widen it. A 60-pixel header with 3-pixel
    // spaces starts at 72, and an 80-pixel cell at position 2 raises it to 92.
    int width = dc.GetTextExtent(zorvex::TextToWx(m_model.GetColumn(position).text)).x + 4 * dc.GetTextExtent(" ").x;
    for (int row = 0; row < GetItemCount(); ++row) {
        width = std::max(width, dc.GetTextExtent(zorvex::TextToWx(m_model.CellText(row, position))).x + margin);
    }
    // Only positions after the first are kept at kMinColumnWidth or wider.
    if (position > 0) width = std::max(width, zorvex::HeaderModel::kMinColumnWidth);
    SetColumnWidth(position, width);
}

// ---- Geometry -----------------------------------------------------------------------------

int CGfxListCtrl::SubItemHitTest(const wxPoint& point, int* position) const {
    return m_model.SubItemHitTest(point.x, point.y, position);
}

bool CGfxListCtrl::GetCellRect(int row, int position, wxRect& rect) const {
    GridRect cell;
    if (!m_model.GetCellRect(row, position, cell)) return false;
    // The rectangle is written only when the model knows the cell; on false it is left unchanged.
    rect = ToWxRect(cell);
    return true;
}

bool CGfxListCtrl::EnsureColumnVisible(int position) {
    bool visible = m_model.EnsureColumnVisible(position);
    SyncWithModel();
    return visible;
}

void CGfxListCtrl::UpdateScrollBars() {
    // m_bSyncing keeps this from running again while the scrollbars are being set; without a
    // window nothing happens.
    if (m_bSyncing || !GetHandle()) return;
    m_bSyncing = true;
    const bool always = (m_model.GetStyle() & GFXLS_SCROLLBARS) != 0;
    AlwaysShowScrollbars(always, always);
    const GridModel::ScrollBarRule rule = m_model.ScrollBars();
    const int count = GetItemCount();
    const int page = m_model.RowsPerPage();
    const int total = m_model.TotalColumnWidth();
    const int width = m_model.ClientWidth();
    if (rule.vertShown) {
        // Vertical units are rows: position is the top index, the thumb one page, and the range at
        // least a page, so 10 rows with a 20-row page give range 20 and nothing to scroll, while
        // 50 rows give range 50.
        SetScrollbar(wxVERTICAL, m_model.TopIndex(), page, std::max(count, page));
    } else {
        SetScrollbar(wxVERTICAL, 0, 0, 0);
    }
    if (rule.horzShown) {
        // Horizontal units are pixels: the position is the scroll offset, the thumb the client
        // width and the range at least that width.
        SetScrollbar(wxHORIZONTAL, m_model.ScrollX(), width, std::max(total, width));
    } else {
        SetScrollbar(wxHORIZONTAL, 0, 0, 0);
    }
    m_bSyncing = false;
}

void CGfxListCtrl::SyncWithModel() {
    // Without a window it returns before taking anything, so invalidations stay pending in the
    // model until the first sync after creation.
    if (!GetHandle()) return;
    // Both the header's repaint flags and the model's rectangles are taken, that is consumed, so
    // each pending repaint is applied once.
    zorvex::HeaderModel::Repaint header = m_model.Header().TakeRepaint();
    if (m_wndHeader && header.header) m_wndHeader->Refresh(false);
    std::vector<GridRect> rects;
    // A whole-list invalidation repaints the list and the header and recomputes the scrollbars;
    // otherwise only the listed rectangles are refreshed and the scrollbars are left alone.
    if (m_model.TakeInvalidation(rects) || header.wholeList) {
        Refresh(false);
        if (m_wndHeader) m_wndHeader->Refresh(false);
        UpdateScrollBars();
        return;
    }
    for (const GridRect& rect : rects) RefreshRect(ToWxRect(rect), false);
    for (const GridRect& rect : header.listRects) RefreshRect(ToWxRect(rect), false);
}

// ---- Cell information --------------------------------------------------------------------------

bool CGfxListCtrl::SendCellInfo(CGfxCellInfo* info) { return m_model.SendCellInfo(info); }

bool CGfxListCtrl::ApplyCellInfo(CGfxCellInfo* info, wxDC& dc) {
    // The format is cleared before asking, so flags left by the previous cell never carry over;
    // when nobody answers, false returns with the DC unchanged.
    info->m_dwFormat = 0;
    if (!SendCellInfo(info)) return false;
    // The font is chosen from the format flags and the font the answer supplied.
    m_textPainter.SetFont(dc, m_fonts.Of(zorvex::ChooseCellFont(info->m_dwFormat), info->m_hFont));
    if (info->m_dwFormat & GFXCF_TEXTCOLOR) {
        // An owner painting over a highlighted row (its post-paint) gets its
        // colour as the row's cells do: on the highlight fill the more
        // readable of it and the highlight text colour unless it reads there
        // itself; on the current cell, which stands on the row's own fill,
        // as it is.
        zorvex::ColorRef colour = info->m_crText;
        // A current cell column of -1 means the row has no current cell, so no cell counts as
        // current.
        const bool currentCell = m_rowLayout.currentCellColumn >= 0 && info->m_nColumn == m_rowLayout.currentCellColumn;
        if (m_bPostPaintingRow && m_rowLayout.highlighted && !currentCell) {
            colour = zorvex::ReadableTextColour(colour, m_rowLayout.highlightFill, m_rowLayout.rowText);
        }
        dc.SetTextForeground(ToWxColour(colour));
    }
    return true;
}

// ---- Row stepping ----------------------------------------------------------------------------

void CGfxListCtrl::SelectRow(void (GridModel::*step)()) {
    TakeFocus();
    (m_model.*step)();
    SyncWithModel();
}

void CGfxListCtrl::SelectFirstRow() { SelectRow(&GridModel::SelectFirstRow); }

void CGfxListCtrl::SelectLastRow() { SelectRow(&GridModel::SelectLastRow); }

void CGfxListCtrl::SelectNextRow() { SelectRow(&GridModel::SelectNextRow); }

void CGfxListCtrl::SelectPrevRow() { SelectRow(&GridModel::SelectPrevRow); }

void CGfxListCtrl::ModifyListExStyle(uint32_t remove, uint32_t add, unsigned flags) {
    // Unlike ModifyExStyle, nothing reaches the model before the window exists; a non-zero flags
    // value skips the sync and leaves the invalidation pending until the next one.
    if (!GetHandle()) return;
    m_model.ModifyListExStyle(remove, add);
    if (flags == 0) SyncWithModel();
}

// ---- Clipboard and text --------------------------------------------------------------------------

bool CGfxListCtrl::CopyToClipboard(bool selectedOnly) {
    wxBusyCursor wait;
    // Empty text returns false without opening the clipboard; failing to open it also returns
    // false.
    std::string text = m_model.ClipboardText(selectedOnly);
    if (text.empty()) return false;
    wxClipboardLocker locker;
    if (!locker) return false;
    wxTheClipboard->Clear();
    return wxTheClipboard->SetData(new wxTextDataObject(zorvex::TextToWx(text)));
}

std::string CGfxListCtrl::ShortenText(wxDC& dc, const std::string& text, int width, int offset) {
    // The measurer uses whatever font is currently selected into dc, so callers select the cell's
    // font first.
    return zorvex::ShortenText(DcMeasurer(dc), text, width, offset);
}

// ---- Painting ----------------------------------------------------------------------------------------

void CGfxListCtrl::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The list is painted into m_backBuffer, which is then copied to the window, so PaintList
    // draws on the buffer's DC with the update rectangle as its clip.
    zorvex::PaintBuffered(*this, m_backBuffer, dc,
                          [this](wxDC& buffer, const wxRect& clip) { PaintList(buffer, clip); });
}

void CGfxListCtrl::PaintList(wxDC& dc, const wxRect& clip) {
    const wxSize client = GetClientSize();
    const int headerHeight = m_model.HeaderHeight();
    // The text painter is reset at the start of each paint, so the selections it remembers from
    // the last paint are not reused.
    m_textPainter.Reset();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // With no rows, the clip area gets the list colour and the area below the header the text
    // background.
    if (GetItemCount() == 0) {
        dc.SetBrush(wxBrush(ToWxColour(m_crBk)));
        dc.DrawRectangle(clip);
        // An empty list shows its text background below the header.
        dc.SetBrush(wxBrush(ToWxColour(m_crTextBk)));
        dc.DrawRectangle(0, headerHeight + 2, client.x, client.y + 20 - (headerHeight + 2));
    } else {
        // The rows paint themselves; the list's background shows around them.
        const int last = std::min(GetItemCount() - 1, m_model.TopIndex() + m_model.RowsPerPage());
        const int rowsBottom = m_model.GetItemRect(last).bottom;
        // With GFXLS_FULLROWBKGND the rows reach the client's right edge, so no strip is painted
        // right of them.
        const int rowsRight = (m_model.GetStyle() & GFXLS_FULLROWBKGND)
                                  ? std::max(client.x, m_model.GetItemRect(0).right)
                                  : m_model.GetItemRect(0).right;
        dc.SetBrush(wxBrush(ToWxColour(m_crBk)));
        // The strip behind the header is always filled in the list colour.
        dc.DrawRectangle(0, 0, client.x, headerHeight);
        // With a background bitmap the rows' tiles cover the client area
        // right of them and, the last row's, below them.
        const bool bitmap = HasBkImage();
        if (rowsBottom < client.y && !bitmap) dc.DrawRectangle(0, rowsBottom, client.x, client.y - rowsBottom);
        if (rowsRight < client.x && !bitmap)
            dc.DrawRectangle(rowsRight, headerHeight, client.x - rowsRight, rowsBottom - headerHeight);
        for (int row = m_model.TopIndex(); row <= last; ++row) {
            GridRect bounds = m_model.GetItemRect(row);
            // With a bitmap, the last row's bounds reach the client bottom, so its tiles fill the
            // area below the rows.
            if (bitmap && row == GetItemCount() - 1) bounds.bottom = std::max(bounds.bottom, client.y);
            // Rows entirely outside the clip are skipped; only the rest are laid out and painted.
            if (bounds.bottom <= clip.y || bounds.top > clip.GetBottom()) continue;
            DrawItem(dc, row, clip);
        }
    }
    const zorvex::HeaderModel& header = m_model.Header();
    // The outline is drawn after the rows so it stays on top of them.
    if (header.IsDragging() && !header.DragOutline().IsEmpty()) {
        // The dragged header item's outline follows the mouse over the rows.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(ToWxColour(m_scheme.windowText), 2));
        const GridRect& r = header.DragOutline();
        dc.DrawRectangle(r.left + 1, r.top + 1, r.Width() - 1, r.Height() - 1);
    }
}

zorvex::RowColours CGfxListCtrl::RowColours() const {
    // A snapshot of the list's colours is taken for each row layout.
    zorvex::RowColours colours;
    colours.highlight = m_crHighlight;
    colours.textBk = m_crTextBk;
    colours.highlightText = m_scheme.highlightText;
    colours.btnText = m_scheme.btnText;
    colours.bk = m_crBk;
    return colours;
}

namespace {

zorvex::ImageListSize SizeOf(const wxImageList* images) {
    zorvex::ImageListSize size;
    // Without a list, present stays false.
    if (!images) return size;
    size.present = true;
    size.width = images->GetSize().x;
    size.height = images->GetSize().y;
    return size;
}

}  // namespace

zorvex::RowImages CGfxListCtrl::RowImages() const {
    zorvex::RowImages images;
    // The mean colour is passed even without a bitmap; the bitmap's presence is told by
    // images.background alone.
    if (HasBkImage()) images.background = {true, m_sizeBk.x, m_sizeBk.y};
    images.backgroundMean = m_crBkImageMean;
    images.blendSelection = m_bBlendSelection;
    images.state = SizeOf(m_pStateImages);
    images.state.width = m_nStateImageWidth;
    images.smallIcons = SizeOf(m_pSmallImages);
    images.cell = SizeOf(m_pCellImageList);
    return images;
}

zorvex::RowImageLists CGfxListCtrl::RowImageLists() const {
    return zorvex::RowImageLists{m_imlBk.get(), m_pStateImages, m_pSmallImages, m_pCellImageList};
}

void CGfxListCtrl::DrawItem(wxDC& dc, int row, const wxRect& clip) {
    // With a category manager every row goes through the category layout; either way the result
    // lands in m_rowLayout, which ApplyCellInfo also reads while the row paints.
    if (m_pCategoryManager) {
        DrawItemCategory(dc, row, clip);
        return;
    }
    zorvex::LayoutRow(m_model, row, GetCtrlId(), RowColours(), RowImages(), clip.x, clip.x + clip.width, m_rowLayout);
    PaintRowLayout(dc);
}

void CGfxListCtrl::DrawItemCategory(wxDC& dc, int row, const wxRect& clip) {
    zorvex::LayoutCategoryRow(m_model, *m_pCategoryManager, row, GetCtrlId(), RowColours(), RowImages(),
                              m_scheme.btnFace, clip.x, clip.x + clip.width, m_rowLayout);
    PaintRowLayout(dc);
}

void CGfxListCtrl::PaintRowLayout(wxDC& dc) {
    zorvex::RowPainter(m_textPainter, m_fonts, RowImageLists(), m_bkTiles)
        .Paint(dc, m_rowLayout, [this](CGfxCellPaintInfo* info) {
            // The preview strip lies outside the row's highlight.
            m_bPostPaintingRow = info->m_nKind == GFXCELL_ROWPAINT;
            const bool answer = SendCellInfo(info);
            m_bPostPaintingRow = false;
            return answer;
        });
}

wxBitmap CGfxListCtrl::RenderToBitmap() {
    wxSize client = GetClientSize();
    // At least 1x1, so a list with no size still yields a valid bitmap.
    wxBitmap bitmap(std::max(client.x, 1), std::max(client.y, 1), 24);
    wxMemoryDC dc(bitmap);
    // The list is painted first and the header's items over it in the same DC, so the header
    // covers the top strip as it does on screen.
    PaintList(dc, wxRect(client));
    if (m_wndHeader) m_wndHeader->PaintItems(dc);
    // Selecting the null bitmap releases it from the DC before it is returned.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// ---- Input ---------------------------------------------------------------------------------------------

wxWindow* CGfxListCtrl::NotifyWindow() const { return m_pNotifyWnd ? m_pNotifyWnd : GetParent(); }

void CGfxListCtrl::TakeFocus() {
    // SetFocus is called only when needed, so no extra focus events are generated.
    if (FindFocus() != this) SetFocus();
}

void CGfxListCtrl::SendDoubleClickNotify(wxWindow* target) {
    if (!target) target = NotifyWindow();
    if (!target) return;
    wxCommandEvent event(GFX_EVT_DBLCLK, GetCtrlId());
    event.SetEventObject(this);
    // The int is the first selected row at the time of sending.
    event.SetInt(GetFirstSelected());
    target->GetEventHandler()->ProcessEvent(event);
}

bool CGfxListCtrl::PreTranslateMessage(wxKeyEvent& event) {
    // Only Return is handled here; true means the key was consumed, and OnCharHook then stops it.
    if (zorvex::VirtualKeyFromWx(event.GetKeyCode()) != zorvex::kKeyReturn) return false;
    // Under either Enter style, Enter on a category row toggles it and nothing else happens.
    if ((m_model.GetStyle() & (GFXLS_ENTEREDIT | GFXLS_ENTERDBLCLK)) && ToggleCategory(m_model.GetFirstSelected())) {
        return true;
    }
    // Otherwise the model decides whether Enter opens an editor, sends a double-click notification
    // or does neither, and whether the key counts as consumed.
    GridModel::EnterResult enter = m_model.DecideEnter();
    if (enter.startEditor != GridModel::Editor::None) {
        StartCellEditor(enter.row, enter.position, enter.startEditor, false);
    } else if (enter.sendDoubleClick) {
        SendDoubleClickNotify();
    }
    return enter.consumed;
}

void CGfxListCtrl::OnKeyDown(unsigned nChar, unsigned /*nRepCnt*/, unsigned /*nFlags*/) {
    // Any key hides the list tip first.
    HideTip();
    const int key = static_cast<int>(nChar);
    if (key == zorvex::kKeyLeft || key == zorvex::kKeyRight) {
        // Left and Right first try to move the current cell; when the model has nothing to move,
        // the view scrolls by kScrollLine pixels instead.
        if (!m_model.OnKeyLeftRight(key)) {
            // Nothing to move the current cell on: scroll sideways instead.
            m_model.SetScrollX(m_model.ScrollX() + (key == zorvex::kKeyLeft ? -kScrollLine : kScrollLine));
        }
    } else {
        m_model.OnNavigationKey(key);
    }
    SyncWithModel();
}

void CGfxListCtrl::OnLButtonDblClk(unsigned /*nFlags*/, const wxPoint& point) {
    TakeFocus();
    int position = -1;
    int row = m_model.SubItemHitTest(point.x, point.y, &position);
    // A double click toggles a category only on positions after the first; otherwise, or when no
    // category toggled, the owner is notified.
    if (position > 0 && ToggleCategory(row)) return;
    SendDoubleClickNotify();
}

void CGfxListCtrl::StartCellEditor(int row, int position, GridModel::Editor editor, bool byClick) {
    // Header rows never get an editor.
    if (IsHeaderRow(row)) return;
    switch (editor) {
    case GridModel::Editor::Edit: EditSubItem(row, position, byClick); break;
    case GridModel::Editor::DropList: EditSubItemCombo(row, position, false, byClick); break;
    case GridModel::Editor::DropDown: EditSubItemCombo(row, position, true, byClick); break;
    case GridModel::Editor::None: break;
    }
}

// ---- Category rows -----------------------------------------------------------------

CGfxCategoryManager* CGfxListCtrl::CreateCategoryManager() {
    // Created once; later calls return the same manager.
    if (!m_pCategoryManager) m_pCategoryManager = std::make_unique<CGfxCategoryManager>();
    return m_pCategoryManager.get();
}

void CGfxListCtrl::SetCategorizeCallbacks(GFXCATEGORIZEITEMFN item, GFXCATEGORIZEALLFN all, bool useAll) {
    m_pfnCategorizeItem = std::move(item);
    m_pfnCategorizeAll = std::move(all);
    m_bCategorizeAll = useAll;
}

bool CGfxListCtrl::EnableCategories(bool enable) {
    TakeFocus();
    bool done = zorvex::EnableCategories(m_model, m_pCategoryManager, enable, m_pfnCategorizeItem, m_pfnCategorizeAll,
                                         m_bCategorizeAll || IsBound());
    SyncWithModel();
    return done;
}

bool CGfxListCtrl::ToggleCategory(int row) {
    // False when there is no manager or the row does not toggle, and then nothing is repainted.
    if (!m_pCategoryManager || !m_pCategoryManager->Toggle(m_model, row)) return false;
    SyncWithModel();
    return true;
}

CGfxInEdit* CGfxListCtrl::EditSubItem(int row, int position, bool openedByClick) {
    std::optional<zorvex::GridRect> place = zorvex::PlaceCellEditor(m_model, row, position, GridModel::Editor::Edit);
    // The sync runs before the null check, so whatever placing changed in the model is painted
    // even when no editor opens.
    SyncWithModel();
    if (!place) return nullptr;
    std::string text;
    GetCellText(row, position, text);
    long style = 0;
    // Right and centred columns give the edit the matching alignment; every other format stays
    // left aligned.
    switch (m_model.GetColumn(position).format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: style = wxTE_RIGHT; break;
    case LVCFMT_CENTER: style = wxTE_CENTRE; break;
    default: break;
    }
    auto* edit = new CGfxInEdit(row, position, text, openedByClick);
    wxRect rect(place->left, place->top, place->Width(), place->Height());
    // On a failed Create the edit is deleted here; after a successful one it ends itself, as
    // CGfxInEdit describes.
    if (!edit->Create(style, rect, this)) {
        delete edit;
        return nullptr;
    }
    // The format is asked for after Create, so its font and colour go to an existing window.
    std::optional<zorvex::EditorFormat> format = zorvex::RequestEditorFormat(m_model, GetCtrlId(), row, position, text);
    if (format) {
        edit->SetFont(m_fonts.Of(format->font, format->recordFont));
        if (format->hasTextColor) edit->SetForegroundColour(zorvex::ToWxColour(format->textColor));
    }
    return edit;
}

CGfxInCombo* CGfxListCtrl::EditSubItemCombo(int row, int position, bool editable, bool openedByClick) {
    const GridModel::Editor kind = editable ? GridModel::Editor::DropDown : GridModel::Editor::DropList;
    std::optional<zorvex::GridRect> place = zorvex::PlaceCellEditor(m_model, row, position, kind);
    SyncWithModel();
    if (!place) return nullptr;
    // Without an answer giving the choices, no combo is opened.
    std::optional<zorvex::ComboStart> start = zorvex::RequestChoices(m_model, GetCtrlId(), row, position);
    if (!start) return nullptr;
    auto* combo = new CGfxInCombo(row, position, start->text, std::move(start->choices), editable, openedByClick);
    // The combo is flat only when the list has no category manager.
    combo->m_bFlat = !m_pCategoryManager;
    combo->m_hFont = GetFont();
    std::optional<zorvex::EditorFormat> format =
        zorvex::RequestEditorFormat(m_model, GetCtrlId(), row, position, start->text);
    // Unlike the edit, the combo gets its font and colour before Create.
    if (format) {
        combo->m_hFont = m_fonts.Of(format->font, format->recordFont);
        if (format->hasTextColor) combo->m_crText = format->textColor;
    }
    if (!combo->Create(0, wxRect(place->left, place->top, place->Width(), place->Height()), this)) {
        delete combo;
        return nullptr;
    }
    return combo;
}

void CGfxListCtrl::OnEndLabelEdit(int row, int position, const std::string* text) {
    // Header rows are passed to the model through the IsHeaderRow predicate.
    zorvex::OnEndLabelEdit(m_model, GetCtrlId(), row, position, text, [this](int r) { return IsHeaderRow(r); });
    SyncWithModel();
}

void CGfxListCtrl::OnEditNavigate(int code, int row, int position) {
    zorvex::NavigateResult next =
        zorvex::OnEditNavigate(m_model, code, row, position, [this](int r) { return IsHeaderRow(r); });
    SyncWithModel();
    // A move that lands on another editable cell opens its editor at once, marked as not opened by
    // a click.
    if (next.startEditor != GridModel::Editor::None) StartCellEditor(next.row, next.position, next.startEditor, false);
}

void CGfxListCtrl::OnColumnClick(int position) {
    // Header clicks sort only under GFXLS_SORT; the binding is passed so a bound record set can
    // sort too.
    if (!(m_model.GetStyle() & GFXLS_SORT)) return;
    wxBusyCursor wait;
    zorvex::SortOnColumnClick(m_model, m_pColumnManager.get(), position, &m_binding);
    Refresh();
    SyncWithModel();
}

void CGfxListCtrl::OnMouseMove(wxMouseEvent& event) {
    // Skip comes first so other handlers still see the motion.
    event.Skip();
    // Any pressed button or modifier key is passed to the model as 1, otherwise 0.
    const bool flags = event.ButtonIsDown(wxMOUSE_BTN_ANY) || event.GetModifiers() != wxMOD_NONE;
    GridModel::TipRequest request =
        m_model.DecideListTip(event.GetX(), event.GetY(), flags ? 1u : 0u, m_wndTip != nullptr, FindFocus() == this);
    if (request.show) m_wndTip->Show(request.cell, request.text, request.offset);
}

void CGfxListCtrl::HideTip() {
    // The tip is hidden only under the GFXLS_LISTTIP style.
    if (m_wndTip && (m_model.GetStyle() & GFXLS_LISTTIP)) m_wndTip->HideTip();
}

void CGfxListCtrl::OnCharHook(wxKeyEvent& event) {
    // Keys of an in-place editor (a child) are the editor's.
    if (event.GetEventObject() == this && PreTranslateMessage(event)) return;
    event.Skip();
}

void CGfxListCtrl::OnKeyDownEvent(wxKeyEvent& event) {
    // Tab moves focus to the next or previous control instead of reaching the model.
    if (event.GetKeyCode() == WXK_TAB) {
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    int key = zorvex::VirtualKeyFromWx(event.GetKeyCode());
    // Keys with no virtual key code go on to other handlers.
    if (key == 0) {
        event.Skip();
        return;
    }
    OnKeyDown(static_cast<unsigned>(key), 1, 0);
}

void CGfxListCtrl::OnLeftDown(wxMouseEvent& event) {
    TakeFocus();
    int position = -1;
    int row = m_model.SubItemHitTest(event.GetX(), event.GetY(), &position);
    // A click on position 0 of a category row toggles it and ends there.
    if (position == 0 && ToggleCategory(row)) return;
    // Otherwise the model handles the click, with Ctrl passed along, and may choose an editor,
    // which is then opened as opened by a click.
    GridModel::ClickResult click = m_model.OnClick(event.GetX(), event.GetY(), event.ControlDown());
    if (click.startEditor != GridModel::Editor::None) {
        StartCellEditor(click.row, click.position, click.startEditor, true);
    }
    SyncWithModel();
}

void CGfxListCtrl::OnLeftDClick(wxMouseEvent& event) {
    unsigned flags = (event.ControlDown() ? 0x0008u : 0u) | (event.ShiftDown() ? 0x0004u : 0u) | 0x0001u;
    OnLButtonDblClk(flags, event.GetPosition());
}

void CGfxListCtrl::OnMouseWheel(wxMouseEvent& event) {
    // Only vertical wheels are handled, and a zero delta returns before it could be divided by.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) return;
    int lines = event.GetLinesPerAction() > 0 ? event.GetLinesPerAction() : 3;
    // Rows are the rotation times lines per action over the delta, negated: a rotation of 120 with
    // delta 120 and 3 lines gives -3, three rows up.
    int rows = -event.GetWheelRotation() * lines / event.GetWheelDelta();
    m_model.ScrollRows(rows);
    SyncWithModel();
}

void CGfxListCtrl::OnFocus(wxFocusEvent& event) {
    // Set and kill focus share this handler; the event type tells them apart, and Skip lets the
    // default handling run too.
    m_model.SetHasFocus(event.GetEventType() == wxEVT_SET_FOCUS);
    SyncWithModel();
    event.Skip();
}

void CGfxListCtrl::OnScroll(wxScrollWinEvent& event) {
    TakeFocus();
    HideTip();
    const wxEventType type = event.GetEventType();
    const bool vertical = event.GetOrientation() == wxVERTICAL;
    // A page is at least 1; vertical units are rows and horizontal units pixels. Page down at top
    // 10 with 20 rows per page asks for top 30.
    const int page = vertical ? std::max(1, m_model.RowsPerPage()) : std::max(1, m_model.ClientWidth());
    const int line = vertical ? 1 : kScrollLine;
    int pos = vertical ? m_model.TopIndex() : m_model.ScrollX();
    if (type == wxEVT_SCROLLWIN_TOP) {
        pos = 0;
    } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
        pos = vertical ? m_model.MaxTopIndex() : m_model.MaxScrollX();
    } else if (type == wxEVT_SCROLLWIN_LINEUP) {
        pos -= line;
    } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
        pos += line;
    } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
        pos -= page;
    } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
        pos += page;
    } else {
        // Thumb tracking and thumb release take the thumb's position from the event.
        pos = event.GetPosition();
    }
    if (vertical) {
        m_model.SetTopIndex(pos);
    } else {
        m_model.SetScrollX(pos);
    }
    SyncWithModel();
}

void CGfxListCtrl::OnSize(wxSizeEvent& event) {
    wxSize client = GetClientSize();
    // The model gets the new client size before the header is laid out and the repaint is synced.
    m_model.SetClientSize(client.x, client.y);
    LayoutHeader();
    SyncWithModel();
    event.Skip();
}

// ---- Commands ---------------------------------------------------------------------------------------------

void CGfxListCtrl::OnHeaderDrop(int* drag, int* drop) {
    TakeFocus();
    // The drag and drop positions go to the model through the pointers.
    m_model.OnHeaderDrop(drag, drop);
    SyncWithModel();
}

void CGfxListCtrl::OnSortAscending(wxCommandEvent&) {
    TakeFocus();
    // Ascending and descending share SortBySortColumn and differ only in the flag.
    zorvex::SortBySortColumn(m_model, m_pColumnManager.get(), true, &m_binding);
    SyncWithModel();
}

void CGfxListCtrl::OnSortDescending(wxCommandEvent&) {
    TakeFocus();
    zorvex::SortBySortColumn(m_model, m_pColumnManager.get(), false, &m_binding);
    SyncWithModel();
}

// Both sort commands are enabled exactly when GFXLS_SORT is set.
void CGfxListCtrl::OnUpdateSortCommand(wxUpdateUIEvent& event) { event.Enable((m_model.GetStyle() & GFXLS_SORT) != 0); }
