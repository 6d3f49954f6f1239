/*
 * Builds a frame holding a grid of seven channels with a zero-width first column, then drives it
 * through real mouse clicks and keys with categories on. The categorise callback files each
 * channel under Nord, Centro or Sud, and each test checks the rows that come out: header rows
 * collapsed at first, expanded by a click or by Enter, and still expandable after a column sort.
 * The first test also renders the grid to a bitmap and checks the pixels of the gutter and of a
 * header's box.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GfxListCtrl.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex::gui_test;

namespace {

// Channels 1-7 grouped by region: Nord 1-3, Centro 4, Sud 5-7.
class RegionGrid : public wxFrame {
public:
    RegionGrid() : wxFrame(nullptr, wxID_ANY, "categorie", wxPoint(0, 0), wxSize(360, 240)) {
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(zorvex::GridScheme::Fixed());
        CGfxColumnManager* columns = list->CreateColumnManager();
        // A zero-width, unsortable column: once categories are enabled it becomes the 18-pixel
        // gutter that holds each header row's box.
        columns->DefineColumn(0, "", nullptr, LVCFMT_LEFT, 0, 0);
        columns->DefineColumn(1, "Canale", nullptr, LVCFMT_LEFT, 90, GFXCOL_SORTABLE);
        columns->DefineColumn(2, "Frequenza", nullptr, LVCFMT_RIGHT, 110, 0);
        int shown[] = {0, 1, 2};
        columns->SetShownColumns(3, shown);
        list->SubclassHeader();
        list->ModifyExStyle(0, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_SORT);
        list->ApplyColumns();
        // Row r gets item data r + 1, so the data run 1 to 7 and 0 is free to stand for a header
        // row in the second test.
        for (int r = 0; r < 7; ++r) list->InsertItemEx(r, r + 1);
        Bind(GFX_EVT_GETDISPINFO, [](CGfxDispInfoEvent& event) {
            int id = event.GetSubItem();
            // Sub-item 1 shows "CH n"; every other column, the gutter included, shows a frequency
            // of 430 + n with ".025".
            event.SetText(id == 1 ? "CH " + std::to_string(event.GetItemData())
                                  : std::to_string(430 + event.GetItemData()) + ".025");
        });
        list->SetCategorizeCallbacks(
            [](CGfxCategoryManager& m, intptr_t* data) {
                const char* name = *data <= 3 ? "Nord" : *data == 4 ? "Centro" : "Sud";
                int c = m.FindCategory(name);
                // FindCategory is negative for a region not seen yet, so each region is added
                // once, at its first channel.
                if (c < 0) c = m.AddCategory(name, name);
                m.AddItem(c, *data);
            },
            {});
        Show();
    }
    CGfxListCtrl* list;
};

TEST(CategoryGui, HeaderRowsExpandByClickAndEnter) {
    auto* grid = new RegionGrid;
    CGfxListCtrl* list = grid->list;
    FocusTopLevel(*grid);
    ASSERT_TRUE(list->EnableCategories(true));
    // The gutter width that enabling categories gives column 0.
    EXPECT_EQ(list->GetColumnWidth(0), 18);
    // Only the three header rows, since every category starts collapsed.
    EXPECT_EQ(list->GetItemCount(), 3);
    ASSERT_TRUE(WaitPainted(*grid));  // on screen: it takes clicks

    // A click on the first column of Centro's header row expands it.
    const int header = list->GetModel().HeaderHeight();
    // Rows are 16 pixels high, so header + 16 + 8 is the middle of row 1, Centro's header row, and
    // x = 8 lies in the gutter.
    wxPoint centro = list->ClientToScreen(wxPoint(8, header + 16 + 8));
    wxUIActionSimulator mouse;
    mouse.MouseMove(centro);
    mouse.MouseClick();
    ASSERT_TRUE(YieldUntil([&] { return list->GetItemCount() == 4; }));
    // Row 2 is channel 4, right below Centro's header.
    EXPECT_EQ(list->GetItemData(2), 4);

    // Enter on the selected header row (Sud) expands it too.
    list->SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Row 3 is Sud's header: Nord, Centro and channel 4 come before it. Expanding it gives 3
    // headers + 4 channels = 7 rows.
    PressKey(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return list->GetItemCount() == 7; }));
    Capture(*grid, "categorised-grid");

    wxImage image = list->RenderToBitmap().ConvertToImage();
    auto at = [&](int x, int y) { return zorvex::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    const int rowTop = header + 2 * 16;                          // the row of channel 4
    EXPECT_EQ(at(3, rowTop + 5), zorvex::Rgb(192, 192, 192));    // the gutter
    EXPECT_EQ(at(15, rowTop + 5), zorvex::Rgb(128, 128, 128));   // its line
    EXPECT_EQ(at(3, header + 2), zorvex::Rgb(255, 255, 255));    // Nord's box, top-left frame
    // Two pixels down from the box's top frame plus 3 lands on the plus sign, which Nord keeps
    // because it is still collapsed.
    EXPECT_EQ(at(8, header + 2 + 2 + 3), zorvex::Rgb(0, 0, 0));  // Nord's plus (collapsed)
    grid->Destroy();
}

// A click on a column header sorts the rows within their categories; a click
// on a header row afterwards still expands its own category.
TEST(CategoryGui, HeaderRowToggledAfterASort) {
    auto* grid = new RegionGrid;
    CGfxListCtrl* list = grid->list;
    FocusTopLevel(*grid);
    ASSERT_TRUE(list->EnableCategories(true));
    ASSERT_TRUE(list->ToggleCategory(0));  // Nord
    ASSERT_TRUE(WaitPainted(*grid));
    auto rows = [&] {
        std::vector<intptr_t> data;
        for (int r = 0; r < list->GetItemCount(); ++r) {
            // Header rows are recorded as 0, which no channel's data can be.
            data.push_back(list->GetModel().IsHeaderRow(r) ? 0 : list->GetItemData(r));
        }
        return data;
    };
    // Nord is expanded above the still-collapsed Centro and Sud.
    ASSERT_EQ(rows(), (std::vector<intptr_t>{0, 1, 2, 3, 0, 0}));

    const int header = list->GetModel().HeaderHeight();
    wxUIActionSimulator mouse;
    // The 18-pixel gutter plus half of Canale's 90 pixels puts the click in the middle of Canale's
    // column header.
    mouse.MouseMove(list->ClientToScreen(wxPoint(18 + 45, header / 2)));  // "Canale"
    mouse.MouseClick();
    // A sortable column's first click sorts descending.
    ASSERT_TRUE(YieldUntil([&] { return list->GetItemData(1) == 3; }));
    EXPECT_EQ(rows(), (std::vector<intptr_t>{0, 3, 2, 1, 0, 0}));

    // After the sort Sud's header is still row 5, so header + 5 * 16 + 8 is its middle.
    mouse.MouseMove(list->ClientToScreen(wxPoint(8, header + 5 * 16 + 8)));  // Sud's header row
    mouse.MouseClick();
    // Six rows plus Sud's three channels; the sort's descending order carries over to them.
    ASSERT_TRUE(YieldUntil([&] { return list->GetItemCount() == 9; }));
    EXPECT_EQ(rows(), (std::vector<intptr_t>{0, 3, 2, 1, 0, 0, 7, 6, 5}));
    std::string text;
    // Column 0 of a header row holds the category's caption.
    list->GetCellText(5, 0, text);
    EXPECT_EQ(text, "Categoria: Sud (3 elementi)");
    Capture(*grid, "categorised-grid-sorted");
    grid->Destroy();
}

}  // namespace
