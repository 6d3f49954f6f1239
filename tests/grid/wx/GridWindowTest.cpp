/*
 * Tests the wx grid list by building it inside a frame, rendering it to a bitmap and checking
 * single pixel colours, and by feeding it key events and direct calls. The Owner frame sets up
 * columns, rows, display texts and a per-cell colour, and counts the notifications it receives.
 * The GridWindow fixture creates owners through Make and destroys them in TearDown. Its Top and
 * Left helpers turn a row and a column position into pixel coordinates that the Pixels helper
 * samples. The last tests cover a column layout read back from a config file and settings made
 * before the window exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GridText.h"
#include "platform/wx/WxProfile.h"

namespace {

// Must equal the height passed to SetRowHeight in Owner, because Top computes row positions from
// this constant rather than asking the list.
constexpr int kRowHeight = 20;
// Only column id 5 gets this text colour from the format callback, so finding it in a cell shows
// that the owner's colour was applied there.
const zorvex::ColorRef kTeal = zorvex::Rgb(0, 150, 150);

// An owner as the channel view sets one up: 14 columns, 255 rows with item
// data 1..255, texts from the display-information notification, a colour
// for column 5 from the cell-information callback.
class Owner : public wxFrame {
public:
    // Column 0 is 46 px wide and every other column is 70 px, so with three columns the columns
    // end at 46 + 70 + 70 = 186.
    explicit Owner(wxSize size = wxSize(1100, 700), int columns = 14, int rows = 255)
        : wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, size) {
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(zorvex::GridScheme::Fixed());
        list->SetSingleSelection(true);
        CGfxColumnManager* manager = list->CreateColumnManager();
        std::vector<int> shown;
        for (int id = 0; id < columns; ++id) {
            manager->DefineColumn(id, ("Col " + std::to_string(id)).c_str(), nullptr, LVCFMT_CENTER, id == 0 ? 46 : 70,
                                  id == 0 ? GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH : 0);
            shown.push_back(id);
        }
        manager->SetShownColumns(static_cast<int>(shown.size()), shown.data());
        list->SubclassHeader();
        // The first argument lists the styles to clear and the second the styles to set. Here
        // full-row background and both grid directions are switched on.
        list->ModifyExStyle(0, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID);
        list->ApplyColumns();
        list->SetItemCount(rows);
        // Item data is the row plus one, so row 0 carries 1 and its texts read "W1.<column id>".
        for (int r = 0; r < rows; ++r) list->InsertItemEx(r, r + 1);
        list->SetRowHeight(kRowHeight);
        // Format requests are answered for every column, but only column 5 gets a colour. Requests
        // of any other kind answer false.
        list->SetCellInfoCallback([](CGfxCellInfo* info) {
            if (info->m_nKind != GFXCELL_FORMAT) return false;
            if (info->m_nColumn == 5) {
                info->m_dwFormat |= GFXCF_TEXTCOLOR;
                info->m_crText = kTeal;
            }
            return true;
        });
        // Builds "W<item data>.<column id>", so row 0 under column id 3 reads "W1.3". The counter
        // lets a test bound how many texts were requested.
        Bind(GFX_EVT_GETDISPINFO, [this](CGfxDispInfoEvent& event) {
            ++textRequests;
            event.SetText("W" + std::to_string(event.GetItemData()) + "." +
                          std::to_string(list->GetColumnId(event.GetSubItem())));
        });
        Bind(GFX_EVT_DBLCLK, [this](wxCommandEvent& event) {
            ++doubleClicks;
            lastDoubleClickRow = event.GetInt();
        });
    }

    CGfxListCtrl* list;
    int textRequests = 0;
    int doubleClicks = 0;
    // Starts at -2 so that a notification reporting -1, meaning no selected row, can be told apart
    // from no notification at all.
    int lastDoubleClickRow = -2;
};

struct Pixels {
    // Renders the whole list once at construction; later changes to the list need a new Pixels to
    // be seen.
    explicit Pixels(CGfxListCtrl* list) : image(list->RenderToBitmap().ConvertToImage()) {}
    zorvex::ColorRef At(int x, int y) const {
        return zorvex::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Whether any pixel of the rectangle has exactly `colour`.
    bool Has(int x0, int y0, int x1, int y1, zorvex::ColorRef colour) const {
        // The rectangle is half-open: x0 and y0 are included, x1 and y1 are not.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) == colour) return true;
        return false;
    }
    // Whether every pixel of the rectangle has one of `colours`.
    bool OnlyHas(int x0, int y0, int x1, int y1, std::initializer_list<zorvex::ColorRef> colours) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (std::find(colours.begin(), colours.end(), At(x, y)) == colours.end()) return false;
        return true;
    }
    wxImage image;
};

class GridWindow : public ::testing::Test {
protected:
    void TearDown() override {
        for (Owner* owner : owners) owner->Destroy();
    }
    Owner* Make(wxSize size = wxSize(1100, 700), int columns = 14, int rows = 255) {
        owners.push_back(new Owner(size, columns, rows));
        return owners.back();
    }
    // For example, row 2 starts 40 px below the bottom of the header.
    static int Top(CGfxListCtrl* list, int row) { return list->GetModel().HeaderHeight() + row * kRowHeight; }
    // Sums the widths of the positions before this one. With Owner's default widths, position 2
    // starts at 46 + 70 = 116.
    static int Left(CGfxListCtrl* list, int position) {
        int left = 0;
        for (int i = 0; i < position; ++i) left += list->GetColumnWidth(i);
        return left;
    }
    std::vector<Owner*> owners;
};

TEST_F(GridWindow, PaintsSelectionGridLinesAndTheCurrentCell) {
    Owner* owner = Make();
    CGfxListCtrl* list = owner->list;
    const zorvex::GridScheme scheme = zorvex::GridScheme::Fixed();
    // Sets the focus flag on the model instead of moving keyboard focus. Without it the selection
    // would paint in the window colour, as the next test shows.
    list->GetModel().SetHasFocus(true);
    list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Makes position 3 of the focused row the current cell, which keeps the window colour inside
    // the highlighted row.
    list->GetModel().SetCurColumn(3);
    Pixels px(list);

    // Margins (left of the text, above it) show the row's fill.
    auto fill = [&](int row, int position) { return px.At(Left(list, position) + 3, Top(list, row) + 3); };
    // Samples 3 px in from the cell's top-left corner, in the margin before the text, so the pixel
    // shows the fill and not a glyph.
    EXPECT_EQ(fill(0, 1), scheme.window);
    EXPECT_EQ(fill(2, 1), scheme.highlight);
    EXPECT_EQ(fill(2, 0), scheme.highlight);
    EXPECT_EQ(fill(2, 3), scheme.window) << "the current cell is not highlighted";
    EXPECT_EQ(fill(2, 4), scheme.highlight);

    // Grid lines at right - 1 and bottom - 1; in position 0 three pixels in.
    const zorvex::ColorRef grid = zorvex::kGridLineColor;
    EXPECT_EQ(px.At(Left(list, 2) - 1, Top(list, 0) + 5), grid);
    EXPECT_EQ(px.At(Left(list, 1) - 3, Top(list, 0) + 5), grid);
    EXPECT_EQ(px.At(Left(list, 1) + 3, Top(list, 1) - 1), grid);
    // The pixel just above the horizontal line is fill, which shows the line is one pixel tall.
    EXPECT_EQ(px.At(Left(list, 1) + 3, Top(list, 1) - 2), scheme.window);
    EXPECT_EQ(px.At(Left(list, 1) + 3, Top(list, 2) - 1), grid);

    // The focused row's dotted frame: black dots on the row's highlight, also
    // across the current cell.
    const zorvex::ColorRef black = zorvex::Rgb(0, 0, 0);
    // Checks the first 10 pixels of row 2's top edge in an ordinary cell and in the current cell.
    // Only black and highlight may appear, and both must appear, which makes the frame dotted
    // rather than solid.
    for (int position : {1, 3}) {
        const int x0 = Left(list, position) + 2, y = Top(list, 2);
        EXPECT_TRUE(px.OnlyHas(x0, y, x0 + 10, y + 1, {black, scheme.highlight})) << position;
        EXPECT_TRUE(px.Has(x0, y, x0 + 10, y + 1, black)) << position;
        EXPECT_TRUE(px.Has(x0, y, x0 + 10, y + 1, scheme.highlight)) << position;
    }

    // Owner colour: column 5's text is teal, column 4's is not.
    EXPECT_TRUE(px.Has(Left(list, 5), Top(list, 0), Left(list, 6), Top(list, 1), kTeal));
    EXPECT_FALSE(px.Has(Left(list, 4), Top(list, 0), Left(list, 5), Top(list, 1), kTeal));
    // Only visible rows were asked for text.
    EXPECT_LT(owner->textRequests, 40 * 14 * 2);
}

TEST_F(GridWindow, SelectionShowsOnlyWithFocusAndReachesTheRightEdge) {
    // x = 100 falls inside position 1 (46 to 116), and x = 400 lies right of the last column.
    Owner* owner = Make(wxSize(600, 300), 3, 5);  // columns end at 186
    CGfxListCtrl* list = owner->list;
    const zorvex::GridScheme scheme = zorvex::GridScheme::Fixed();
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const int y = Top(list, 1) + 4;
    list->GetModel().SetHasFocus(false);
    // Without focus the selected row is painted like any other row until SetShowSelAlways is on.
    EXPECT_EQ(Pixels(list).At(100, y), scheme.window);
    list->SetShowSelAlways(true);
    EXPECT_EQ(Pixels(list).At(100, y), scheme.highlight);
    list->SetShowSelAlways(false);
    list->GetModel().SetHasFocus(true);
    Pixels px(list);
    EXPECT_EQ(px.At(100, y), scheme.highlight);
    EXPECT_EQ(px.At(400, y), scheme.highlight) << "full-row background";
    // Row 3 is not selected, so even the full-row area keeps the window colour.
    EXPECT_EQ(px.At(400, Top(list, 3) + 4), scheme.window);
    // With the full-row background cleared, the highlight stops where the last column ends.
    list->ModifyExStyle(GFXLS_FULLROWBKGND, 0);
    EXPECT_EQ(Pixels(list).At(400, y), scheme.window);
}

TEST_F(GridWindow, EmptyListIsFilledBelowTheHeader) {
    Owner* owner = Make(wxSize(400, 300), 3, 0);
    CGfxListCtrl* list = owner->list;
    const zorvex::ColorRef textBk = zorvex::Rgb(250, 240, 200);
    list->SetTextBkColor(textBk);
    Pixels px(list);
    const int header = list->GetModel().HeaderHeight();
    // Just below the header the row reads the window colour, one pixel further down it reads the
    // text background. The header itself reads the button-face colour.
    EXPECT_EQ(px.At(10, header + 1), zorvex::GridScheme::Fixed().window);
    EXPECT_EQ(px.At(10, header + 2), textBk);
    EXPECT_EQ(px.At(300, 200), textBk);
    EXPECT_EQ(px.At(2, header / 2), zorvex::GridScheme::Fixed().btnFace);
}

TEST_F(GridWindow, RowPostPaintNamesTheRowAndReplacesTheGridLine) {
    Owner* owner = Make(wxSize(400, 300), 3, 4);
    CGfxListCtrl* list = owner->list;
    // Without cell formats the row's record still names the row.
    list->ModifyExStyle(GFXLS_CELLINFO, GFXLS_ROWPOSTPAINT);
    std::vector<std::pair<int, intptr_t>> painted;
    list->SetCellInfoCallback([&painted](CGfxCellInfo* info) {
        if (info->m_nKind != GFXCELL_ROWPAINT) return false;
        painted.emplace_back(info->m_nItem, info->m_lParam);
        // Answering true tells the list the owner painted the row, and the grid line under row 1
        // is then left out.
        return info->m_nItem == 1;  // the owner paints row 1 itself
    });
    Pixels px(list);
    // Each record carries the row's item data in m_lParam, which is the row plus one, even though
    // cell formats are off.
    EXPECT_EQ(painted, (std::vector<std::pair<int, intptr_t>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    const int x = Left(list, 1) + 3;
    EXPECT_EQ(px.At(x, Top(list, 1) - 1), zorvex::kGridLineColor);
    EXPECT_EQ(px.At(x, Top(list, 2) - 1), zorvex::GridScheme::Fixed().window) << "row 1 was the owner's";
    EXPECT_EQ(px.At(x, Top(list, 3) - 1), zorvex::kGridLineColor);
}

// An owner painting over its rows in the post-paint gets its colour as the
// row's cells do: on the highlight only where it reads (teal does not on the
// GTK blue), on the current cell (the window's colour, not the highlight)
// as it is.
TEST_F(GridWindow, PostPaintOwnerColourOnTheHighlight) {
    Owner* owner = Make(wxSize(400, 300), 3, 3);
    CGfxListCtrl* list = owner->list;
    // Position 1 shows column 2: the owner names the current cell by its id.
    ASSERT_TRUE(list->GetColumnManager()->SetShownColumns({0, 2, 1}));
    list->ApplyColumns();
    ASSERT_EQ(list->GetColumnId(1), 2);
    zorvex::GridScheme scheme;
    scheme.highlight = zorvex::Rgb(0x35, 0x84, 0xE4);
    list->SetScheme(scheme);
    list->ModifyExStyle(0, GFXLS_ROWPOSTPAINT);
    list->GetModel().SetHasFocus(true);
    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Row 2 is drop-highlighted. Its case below expects the highlight text colour even in the
    // current cell's column.
    list->SetItemState(2, LVIS_DROPHILITED, LVIS_DROPHILITED);
    list->GetModel().SetCurColumn(1);
    std::map<std::pair<int, int>, wxColour> drawnIn;  // (row, column id): the colour the owner's text gets
    // Format requests give every cell teal text. During a row paint the callback asks the list to
    // apply the format for column ids 1 and 2 on the paint DC and records the resulting text
    // colour. Returning false leaves the grid lines to the list.
    list->SetCellInfoCallback([list, &drawnIn](CGfxCellInfo* info) {
        if (info->m_nKind == GFXCELL_FORMAT) {
            info->m_dwFormat = GFXCF_TEXTCOLOR;
            info->m_crText = kTeal;
            return true;
        }
        if (info->m_nKind != GFXCELL_ROWPAINT) return false;
        wxDC& dc = *static_cast<CGfxCellPaintInfo*>(info)->m_pDC;
        for (int column : {1, 2}) {
            CGfxCellInfo format;
            format.m_nKind = GFXCELL_FORMAT;
            format.m_nItem = info->m_nItem;
            format.m_nColumn = column;
            list->ApplyCellInfo(&format, dc);
            drawnIn[{info->m_nItem, column}] = dc.GetTextForeground();
        }
        return false;
    });
    Pixels px(list);
    // Three rows times two column ids gives 6 entries.
    ASSERT_EQ(drawnIn.size(), 6u);
    struct Case {
        const char* what;
        int row, column;
        zorvex::ColorRef drawn;
    };
    const Case cases[] = {
        {"a row that is not highlighted", 0, 1, kTeal},
        {"the highlight", 1, 1, scheme.highlightText},
        {"the current cell", 1, 2, kTeal},
        {"the current cell's column on a drop-highlighted row", 2, 2, scheme.highlightText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zorvex::FromWxColour(drawnIn[{c.row, c.column}]), c.drawn);
    }
    // The row's own cells agree: teal on the current cell, not beside it.
    EXPECT_TRUE(px.Has(Left(list, 1), Top(list, 1), Left(list, 2), Top(list, 2), kTeal));
    EXPECT_FALSE(px.Has(Left(list, 2), Top(list, 1), Left(list, 3), Top(list, 2), kTeal));
    // Outside a paint the owner's colour is applied as it is.
    CGfxCellInfo format;
    // The request is applied on a separate memory DC rather than during a paint, and the teal
    // comes through.
    format.m_nKind = GFXCELL_FORMAT;
    format.m_nItem = 1;
    format.m_nColumn = 5;
    wxBitmap bitmap(4, 4);
    wxMemoryDC dc(bitmap);
    list->ApplyCellInfo(&format, dc);
    EXPECT_EQ(zorvex::FromWxColour(dc.GetTextForeground()), kTeal);
}

TEST_F(GridWindow, ImageColumnShowsNoTextWithoutCellImages) {
    Owner* owner = Make(wxSize(400, 300), 3, 2);
    CGfxListCtrl* list = owner->list;
    // Marks column id 2, shown at position 2, as an image column.
    list->GetColumnManager()->GetDef(2).m_dwFlags |= GFXCOL_IMAGE;
    list->ApplyColumns();
    const zorvex::ColorRef window = zorvex::GridScheme::Fixed().window;
    auto blank = [&](int position) {
        // Checks the cell of row 0 inset 6 px at the sides and 2 px at the top and bottom, clear
        // of the grid lines, for any non-window pixel.
        return Pixels(list).OnlyHas(Left(list, position) + 6, Top(list, 0) + 2, Left(list, position + 1) - 6,
                                    Top(list, 1) - 2, {window});
    };
    EXPECT_FALSE(blank(1));
    EXPECT_TRUE(blank(2)) << "the text of an image column is an image index";
    // With GFXLS_IMAGECOLUMNS cleared, the image column's text is drawn again.
    list->ModifyExStyle(GFXLS_IMAGECOLUMNS, 0);
    EXPECT_FALSE(blank(2));
}

// A table grid as the program derives them: Enter is a double click, and
// the double click edits the selected row.
class TableGrid : public CGfxListCtrl {
public:
    using CGfxListCtrl::CGfxListCtrl;
    int edits = 0;
    int deletes = 0;

protected:
    // Turns Enter into a call to the double-click handler and returns true, which keeps Enter from
    // the base class's key handling.
    bool PreTranslateMessage(wxKeyEvent& event) override {
        if (event.GetKeyCode() == WXK_RETURN) {
            OnLButtonDblClk(0, wxPoint());
            return true;
        }
        return CGfxListCtrl::PreTranslateMessage(event);
    }
    void OnLButtonDblClk(unsigned flags, const wxPoint& point) override {
        // Without a selected row the double click is ignored and the base handler is not called,
        // so no notification reaches the owner.
        if (GetFirstSelected() < 0) return;
        ++edits;
        CGfxListCtrl::OnLButtonDblClk(flags, point);
    }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override {
        // Counts Delete only when a row is selected. The base handler still sees every key.
        if (key == zorvex::kKeyDelete && GetFirstSelected() >= 0) ++deletes;
        CGfxListCtrl::OnKeyDown(key, repeat, flags);
    }
};

// The key-down event is sent only if the char-hook event was not handled or was skipped.
void SendKey(wxWindow* window, int key) {
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = key;
    hook.SetEventObject(window);
    if (!window->GetEventHandler()->ProcessEvent(hook) || hook.GetSkipped()) {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        down.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(down);
    }
}

TEST_F(GridWindow, EnterAndDoubleClickReachTheOwner) {
    Owner* owner = Make(wxSize(400, 300), 3, 5);
    CGfxListCtrl* list = owner->list;
    // Enter with ENTERDBLCLK and no selected row still notifies.
    SendKey(list, WXK_RETURN);
    EXPECT_EQ(owner->doubleClicks, 1);
    EXPECT_EQ(owner->lastDoubleClickRow, -1);
    // Starting with no selection, two Down presses leave row 1 selected.
    SendKey(list, WXK_DOWN);
    SendKey(list, WXK_DOWN);
    EXPECT_EQ(list->GetFirstSelected(), 1);
    SendKey(list, WXK_RETURN);
    EXPECT_EQ(owner->lastDoubleClickRow, 1);
    // Without ENTERDBLCLK Enter is not the list's.
    list->ModifyExStyle(GFXLS_ENTERDBLCLK | GFXLS_ENTEREDIT, 0);
    SendKey(list, WXK_RETURN);
    EXPECT_EQ(owner->doubleClicks, 2);

    // The grid is a child of the owner, so its double-click notification raises the owner's count
    // to 3 below.
    auto* grid = new TableGrid(owner, 1001, wxPoint(0, 0), wxSize(200, 200));
    grid->SubclassHeader();
    // With GFXLS_ENTERDBLCLK cleared, the subclass's own Enter handling is what produces the
    // double click.
    grid->ModifyExStyle(GFXLS_ENTERDBLCLK, 0);
    grid->CreateColumnManager()->DefineColumn(0, "No", nullptr, 0, 40, 0);
    grid->GetColumnManager()->SetShownColumns({0});
    grid->ApplyColumns();
    grid->InsertItemEx(0, 1);
    SendKey(grid, WXK_RETURN);
    // Without a selected row the override returns early, so nothing is counted.
    EXPECT_EQ(grid->edits, 0);
    grid->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendKey(grid, WXK_RETURN);
    EXPECT_EQ(grid->edits, 1);
    EXPECT_EQ(owner->doubleClicks, 3);
    SendKey(grid, WXK_DELETE);
    EXPECT_EQ(grid->deletes, 1);
}

TEST_F(GridWindow, WithoutCallbackTheCellInfoMessageGoesToTheParent) {
    Owner* owner = Make(wxSize(400, 300), 3, 2);
    CGfxListCtrl* list = owner->list;
    // With no callback, the cell-info request goes to the parent window as an event.
    list->SetCellInfoCallback(nullptr);
    CGfxCellInfo info;
    // Nothing on the owner handles the event yet, so the answer is false.
    EXPECT_FALSE(list->SendCellInfo(&info)) << "an unhandled message answers FALSE";
    owner->Bind(GFX_EVT_CELLINFO, [](CGfxCellInfoEvent& event) {
        event.GetInfo()->m_dwFormat = GFXCF_ITALIC;
        // The handler's answer becomes the return value of SendCellInfo, and its changes to the
        // record reach the caller.
        event.SetAnswer(true);
    });
    EXPECT_TRUE(list->SendCellInfo(&info));
    EXPECT_EQ(info.m_dwFormat, GFXCF_ITALIC);
}

TEST(GridProfile, SavedLayoutRoundTripsThroughTheConfigFile) {
    wxString path = wxFileName::CreateTempFileName("gridprofile");
    {
        zorvex::WxProfile profile(std::make_unique<wxFileConfig>("zorvex", "", path, "", wxCONFIG_USE_LOCAL_FILE));
        // The section name keeps its trailing blank. NumDef and DefColId give the shown ids in
        // order (2, then 0), and DefNum with the ColDef keys overrides column id 2's width and
        // text.
        profile.WriteInt("GfxLists\\Signal decoder ", "NumDef", 2);
        profile.WriteInt("GfxLists\\Signal decoder ", "DefColId 0", 2);
        profile.WriteInt("GfxLists\\Signal decoder ", "DefColId 1", 0);
        profile.WriteInt("GfxLists\\Signal decoder ", "DefNum", 1);
        profile.WriteInt("GfxLists\\Signal decoder ", "ColDef_id_0", 2);
        profile.WriteInt("GfxLists\\Signal decoder ", "ColDef_width_0", 99);
        profile.WriteString("GfxLists\\Signal decoder ", "ColDef_text_0", "Alias name");
    }
    zorvex::WxProfile profile(std::make_unique<wxFileConfig>("zorvex", "", path, "", wxCONFIG_USE_LOCAL_FILE));
    CGfxColumnManager manager;
    manager.DefineColumn(0, "No", nullptr, LVCFMT_CENTER, 40, 0);
    manager.DefineColumn(1, "Number", nullptr, LVCFMT_CENTER, 80, 0);
    manager.DefineColumn(2, "Alias", nullptr, LVCFMT_CENTER, 80, 0);
    manager.SetShownColumns({0, 1, 2});
    // The stored layout replaces the shown set {0, 1, 2} with {2, 0}.
    manager.ReadFromProfile(profile, "Signal decoder ");
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{2, 0}));
    EXPECT_EQ(manager.GetDef(2).m_nWidth, 99);
    EXPECT_EQ(manager.GetDef(2).m_pszText, "Alias name");

    // The same name without its trailing blank is another layout.
    CGfxColumnManager other;
    other.DefineColumn(0, "No", nullptr, LVCFMT_CENTER, 40, 0);
    other.SetShownColumns({0});
    // Nothing is stored under this name, so the shown set stays as defined.
    other.ReadFromProfile(profile, "Signal decoder");
    EXPECT_EQ(other.GetShownIds(), (std::vector<int>{0}));
    wxRemoveFile(path);
}

TEST(GridSetup, SettingsMadeBeforeTheWindowExistsTakeEffect) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    CGfxListCtrl* list = new CGfxListCtrl;
    list->SetRowHeight(31);
    // Clears scroll bars and sets row format on a list that has no window yet.
    list->ModifyExStyle(GFXLS_SCROLLBARS, GFXLS_ROWFORMAT);
    list->SetScheme(zorvex::GridScheme::Fixed());
    list->InsertItemEx(0, 1);
    ASSERT_TRUE(list->Create(frame, 1000, wxPoint(0, 0), wxSize(300, 200)));
    const zorvex::GridModel& model = list->GetModel();
    EXPECT_EQ(model.ItemHeight(), 31);
    EXPECT_EQ(model.GetItemRect(0).bottom - model.GetItemRect(0).top, 31);
    // The expected value shows that the default style was already in place at construction and
    // that the change made before Create survives it.
    EXPECT_EQ(list->GetExStyle(), (GFXLS_DEFAULT & ~GFXLS_SCROLLBARS) | GFXLS_ROWFORMAT);
    EXPECT_GT(model.HeaderHeight(), 0);
    frame->Destroy();
}

TEST_F(GridWindow, HeaderDropMovesTheColumnAndItsTexts) {
    Owner* owner = Make(wxSize(600, 300), 4, 3);
    CGfxListCtrl* list = owner->list;
    int drag = 3, drop = 1;
    // Dragging position 3 onto position 1 puts column id 3 at position 1, and ids 1 and 2 shift
    // right.
    list->OnHeaderDrop(&drag, &drop);
    EXPECT_EQ(list->GetColumnId(1), 3);
    std::string text;
    list->GetCellText(0, 1, text);
    // Row 0 has item data 1 and position 1 now shows id 3, hence "W1.3".
    EXPECT_EQ(text, "W1.3");
    // Copies the list's column order back into the manager, which then reports the moved order.
    list->ReadBackColumns();
    EXPECT_EQ(list->GetColumnManager()->GetShownIds(), (std::vector<int>{0, 3, 1, 2}));
}

}  // namespace
