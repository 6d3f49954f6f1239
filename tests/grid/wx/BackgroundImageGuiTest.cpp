/*
 * Tests how a CGfxListCtrl paints a tiled background bitmap. The bitmap can be set by id or name
 * and removed again, and once set, erase events leave the target untouched. The tiles are anchored
 * at row 0's corner, so they move when rows scroll, and they are blended with the highlight colour
 * on selected rows. State, small, overlay and cell images are drawn at fixed places. Each test
 * builds a BkOwner frame through the fixture's Make, snapshots the list with BkPixels and compares
 * pixels with colours computed by TileColour and Blend.
 */
#include <gtest/gtest.h>

#include <memory>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GfxListCtrl.h"
#include "resources/Artwork.h"
#include "resources/BitmapResources.h"
#include "tests/support/wx/GuiTestSupport.h"

using zorvex::ColorRef;
using zorvex::Rgb;

namespace {

// 20 is not a multiple of TileColour's 16-pixel period, so scrolling one row shifts the tile phase
// instead of leaving every pixel unchanged.
constexpr int kBkRowHeight = 20;
const ColorRef kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255), kYellow = Rgb(255, 255, 0);

wxBitmap SolidBitmap(int width, int height, ColorRef colour) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), zorvex::RedOf(colour), zorvex::GreenOf(colour), zorvex::BlueOf(colour));
    return wxBitmap(image);
}

// The background tile's colour at a pixel `dx`, `dy` from a tile's corner.
ColorRef TileColour(int dx, int dy) {
    // The double modulo keeps offsets in 0..15 even when they are negative: dx = -3 gives -3 % 16
    // = -3, then -3 + 16 = 13, then 13 % 16 = 13, so red is 13 * 16 + 8 = 216.
    dx = ((dx % 16) + 16) % 16;
    dy = ((dy % 16) + 16) % 16;
    // Red and green differ for each of the 256 positions in a tile, so any shift of the tiles
    // changes the expected colour.
    return Rgb(dx * 16 + 8, dy * 16 + 8, 160);
}

ColorRef Blend(ColorRef colour, ColorRef with, int percent) {
    // This is a per-channel weighted average, rounded by adding 50 before dividing by 100. For
    // example, red 255 blended with 0 at 25 percent gives (255 * 75 + 50) / 100 = 191.
    auto mix = [&](unsigned a, unsigned b) { return (a * (100 - percent) + b * percent + 50) / 100; };
    return Rgb(mix(zorvex::RedOf(colour), zorvex::RedOf(with)), mix(zorvex::GreenOf(colour), zorvex::GreenOf(with)),
               mix(zorvex::BlueOf(colour), zorvex::BlueOf(with)));
}

// A list of three columns (60, 80, 80 pixels; column 1 an image column)
// narrower than its client area (400 pixels, less the vertical scroll bar
// when the rows need it), texts "<row>.<id>" (column 1:
// "0"), rows of 20 pixels.
class BkOwner : public wxFrame {
public:
    explicit BkOwner(int rows) : wxFrame(nullptr, wxID_ANY, "background", wxDefaultPosition, wxSize(400, 300)) {
        list = new CGfxListCtrl(this, 1000, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE);
        list->SetScheme(zorvex::GridScheme::Fixed());
        CGfxColumnManager* manager = list->CreateColumnManager();
        const int widths[] = {60, 80, 80};
        for (int id = 0; id < 3; ++id) {
            manager->DefineColumn(id, ("Col " + std::to_string(id)).c_str(), nullptr, LVCFMT_LEFT, widths[id],
                                  id == 1 ? GFXCOL_IMAGE : 0);
        }
        const int shown[] = {0, 1, 2};
        manager->SetShownColumns(3, shown);
        // GFXLS_FULLROWBKGND is not among these styles; the tile and highlight tests rely on rows
        // ending with their columns.
        list->ModifyExStyle(~0u, GFXLS_VERTGRID | GFXLS_HORZGRID | GFXLS_IMAGECOLUMNS);
        list->ApplyColumns();
        for (int r = 0; r < rows; ++r) list->InsertItemEx(r, r + 1);
        list->SetRowHeight(kBkRowHeight);
        // Column 1, the image column, gets "0" as its text. ImagesAtTheirPlaces expects the cell
        // image list's only image, index 0, to be drawn there.
        list->SetGetCellTextCallback([](int row, int position, intptr_t, std::string& text) {
            text = position == 1 ? "0" : std::to_string(row) + "." + std::to_string(position);
        });
        Show();
        // Waits for the first paint so that the tests read pixels from a drawn list.
        zorvex::gui_test::WaitPainted(*this);
    }
    CGfxListCtrl* list;
};

struct BkPixels {
    // Takes the snapshot once, at construction, so tests build a new BkPixels after each change
    // they want to observe.
    explicit BkPixels(CGfxListCtrl* list) : image(list->RenderToBitmap().ConvertToImage()) {}
    ColorRef At(int x, int y) const { return Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); }
    wxImage image;
};

class BackgroundImage : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroy defers deleting the top-level frame; owner is always the frame made by the
        // latest Make.
        if (owner) owner->Destroy();
    }
    CGfxListCtrl* Make(int rows = 30) {
        owner = new BkOwner(rows);
        return owner->list;
    }
    static int RowTop(CGfxListCtrl* list, int row) { return list->GetModel().GetItemRect(row).top; }
    // The tile colour the list must show at (x, y): tiles start at row 0's corner.
    static ColorRef Expected(CGfxListCtrl* list, int x, int y) {
        // Tiles start at row 0's rectangle even after it has scrolled out of view. In that case
        // its top may be negative, which TileColour's wrap absorbs.
        const zorvex::GridRect origin = list->GetModel().GetItemRect(0);
        return TileColour(x - origin.left, y - origin.top);
    }
    BkOwner* owner = nullptr;
};

TEST_F(BackgroundImage, SetByIdOrNameRemovedByMinusOne) {
    CGfxListCtrl* list = Make();
    // Removing a background succeeds even when none is set.
    EXPECT_TRUE(list->SetBkImage(-1)) << "nothing to remove";
    EXPECT_TRUE(list->SetBkImage(zorvex::kIdbGridBackground));
    EXPECT_TRUE(list->HasBkImage());
    EXPECT_EQ(list->GetBkImageSize(), wxSize(16, 16));
    EXPECT_TRUE(list->HasBkPalette());
    EXPECT_FALSE(list->GetBkPalette().halftone);
    EXPECT_EQ(list->GetBkPalette().entries.size(), 256u);

    // A name that cannot be loaded leaves no background, not the old one.
    EXPECT_FALSE(list->SetBkImage("NOSUCHBITMAP"));
    EXPECT_FALSE(list->HasBkImage());
    EXPECT_FALSE(list->HasBkPalette());
    EXPECT_TRUE(list->SetBkImage("GridBackground"));
    // An unknown id fails and also drops the GridBackground loaded just before it.
    EXPECT_FALSE(list->SetBkImage(4711));
    EXPECT_FALSE(list->HasBkImage());

    EXPECT_TRUE(list->SetBkImage(zorvex::kIdbSplash));
    EXPECT_EQ(list->GetBkImageSize(), wxSize(300, 227));
    EXPECT_TRUE(list->GetBkPalette().halftone) << "a true-colour bitmap";
    EXPECT_TRUE(list->SetBkImage(-1));
    EXPECT_FALSE(list->HasBkImage());
    EXPECT_FALSE(list->HasBkPalette());
}

TEST_F(BackgroundImage, EraseLeavesTheBitmapAloneAndPalettesNeedAPaletteDisplay) {
    CGfxListCtrl* list = Make();
    // Paints an 8 x 8 yellow target through the list's own erase handling and reads its centre
    // pixel. Yellow survives only if the handler draws nothing.
    auto erase = [&] {
        wxBitmap target = SolidBitmap(8, 8, kYellow);
        wxMemoryDC dc(target);
        wxEraseEvent event(list->GetId(), &dc);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
        // Deselects the bitmap before converting it, so the DC no longer holds it.
        dc.SelectObject(wxNullBitmap);
        wxImage image = target.ConvertToImage();
        return Rgb(image.GetRed(4, 4), image.GetGreen(4, 4), image.GetBlue(4, 4));
    };
    EXPECT_EQ(erase(), list->GetBkColor()) << "erased in the background colour";
    ASSERT_TRUE(list->SetBkImage(zorvex::kIdbGridBackground));
    EXPECT_EQ(erase(), kYellow) << "left alone";

    // The X server here is true-colour: nothing to realize, the default
    // handling answers.
    EXPECT_EQ(list->RealizeBkPalette(), -1);
    wxQueryNewPaletteEvent query(list->GetId());
    query.SetEventObject(list);
    // A false result means no handler of the list consumed the query.
    EXPECT_FALSE(list->GetEventHandler()->ProcessEvent(query));
    EXPECT_FALSE(query.GetPaletteRealized());
    wxPaletteChangedEvent changed(list->GetId());
    // The change is reported as coming from the frame, not from the list itself.
    changed.SetChangedWindow(owner);
    EXPECT_FALSE(list->GetEventHandler()->ProcessEvent(changed));
}

TEST_F(BackgroundImage, TilesScrollWithTheRowsAndFillTheClientArea) {
    CGfxListCtrl* list = Make();
    ASSERT_TRUE(list->SetBkImage(zorvex::kIdbGridBackground));
    // Offset 7 keeps the sample inside row 2, away from the horizontal grid line.
    const int y = RowTop(list, 2) + 7;
    // Left of the text, right of the columns (the tiles reach the client
    // width without the full-row style) and on a far tile, by the vertical
    // scroll bar.
    const int xs[] = {1, 300, list->GetClientSize().x - 3};
    BkPixels before(list);
    for (int x : xs) EXPECT_EQ(before.At(x, y), Expected(list, x, y)) << x;

    list->GetModel().ScrollRows(1);  // row 0's corner moves up by a row (20 = 16 + 4)
    list->SyncWithModel();
    ASSERT_EQ(list->GetModel().TopIndex(), 1);
    BkPixels after(list);
    for (int x : xs) {
        EXPECT_EQ(after.At(x, y), Expected(list, x, y)) << x;
        // This check proves the tiles moved with the rows, rather than matching Expected by
        // chance.
        EXPECT_NE(after.At(x, y), before.At(x, y)) << x;
    }

    // Few rows: the last row's tiles reach the client area's bottom.
    owner->Destroy();
    list = Make(3);
    ASSERT_TRUE(list->SetBkImage(zorvex::kIdbGridBackground));
    BkPixels few(list);
    const wxSize client = list->GetClientSize();
    // The last pixel row lies far below the 3 rows of 20 pixels, so the tiles must fill the client
    // area's bottom.
    for (int x : xs) EXPECT_EQ(few.At(x, client.y - 1), Expected(list, x, client.y - 1)) << x;
}

TEST_F(BackgroundImage, HighlightBlendsTheBitmap) {
    CGfxListCtrl* list = Make();
    ASSERT_TRUE(list->SetBkImage(zorvex::kIdbGridBackground));
    list->GetModel().SetHasFocus(true);
    list->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    const ColorRef highlight = zorvex::GridScheme::Fixed().highlight;
    // x = 62 is 2 pixels into column 1, which starts at 60, and lies before its text rectangle,
    // which starts at 66.
    const int x = 62, y = RowTop(list, 2) + 1;  // a margin of column 1
    BkPixels blended(list);
    // The background of a selected row is blended at 25 percent.
    EXPECT_EQ(blended.At(x, y), Blend(Expected(list, x, y), highlight, 25));
    EXPECT_EQ(blended.At(300, y), Expected(list, 300, y)) << "the row ends with its columns";

    list->SetBlendSelection(false);
    BkPixels plain(list);
    // With blending off, the margin shows the plain highlight colour.
    EXPECT_EQ(plain.At(x, y), highlight);
}

TEST_F(BackgroundImage, ImagesAtTheirPlaces) {
    CGfxListCtrl* list = Make();
    wxImageList state(12, 12, false, 1);
    state.Add(SolidBitmap(12, 12, kGreen));
    // Small image 0 red; image 1 a yellow 4 x 4 corner, the rest transparent,
    // is overlay 1.
    zorvex::OverlayImageList small(16, 16, true, 2);
    small.Add(SolidBitmap(16, 16, kRed));
    wxImage corner(16, 16);
    // Pixels filled with 1, 2, 3 become transparent through the mask colour, so only the 4 x 4
    // yellow corner covers the small image.
    corner.SetRGB(wxRect(0, 0, 16, 16), 1, 2, 3);
    corner.SetRGB(wxRect(0, 0, 4, 4), 255, 255, 0);
    corner.SetMaskColour(1, 2, 3);
    small.Add(wxBitmap(corner));
    ASSERT_TRUE(small.SetOverlayImage(1, 1));
    wxImageList cells(10, 10, false, 1);
    cells.Add(SolidBitmap(10, 10, kBlue));
    list->SetImageList(&state, LVSIL_STATE);
    list->SetImageList(&small, LVSIL_SMALL);
    list->SetCellImageList(&cells);
    // State index 1 selects the state list's image 0 (the state image index is 1-based), and
    // overlay 1 puts the yellow corner on row 1 only.
    list->SetItemState(1, INDEXTOSTATEIMAGEMASK(1) | INDEXTOOVERLAYMASK(1), LVIS_STATEIMAGEMASK | LVIS_OVERLAYMASK);

    const int top = RowTop(list, 1);
    BkPixels px(list);
    // The 12-pixel state image takes x 0..11, so the small image starts at x 12.
    EXPECT_EQ(px.At(2, top + 2), kGreen) << "state image at the row's corner";
    EXPECT_EQ(px.At(12 + 8, top + 8), kRed) << "small image after it";
    EXPECT_EQ(px.At(12 + 1, top + 1), kYellow) << "its overlay";
    EXPECT_EQ(px.At(12 + 8, RowTop(list, 2) + 8), kRed) << "row 2: no state image, the same small image";
    EXPECT_EQ(px.At(2, RowTop(list, 2) + 2), zorvex::GridScheme::Fixed().window);
    // Column 1 (60-140): the cell image centred in its text rectangle 66-134.
    EXPECT_EQ(px.At(95, top + 5), kBlue);
    EXPECT_EQ(px.At(104, top + 13), kBlue);
    EXPECT_NE(px.At(94, top + 5), kBlue);
    EXPECT_NE(px.At(105, top + 5), kBlue);

    // Highlighted: small and cell images half in the highlight colour.
    list->GetModel().SetHasFocus(true);
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const ColorRef highlight = zorvex::GridScheme::Fixed().highlight;
    BkPixels selected(list);
    // Images are blended at 50 percent, twice the background's 25 percent.
    EXPECT_EQ(selected.At(12 + 8, top + 8), Blend(kRed, highlight, 50));
    EXPECT_EQ(selected.At(100, top + 8), Blend(kBlue, highlight, 50));
    EXPECT_EQ(selected.At(2, top + 2), kGreen) << "the state image is not blended";
    // Detaches the image lists, which live on this stack, before they are destroyed; the list
    // itself lasts until TearDown.
    list->SetImageList(nullptr, LVSIL_STATE);
    list->SetImageList(nullptr, LVSIL_SMALL);
    list->SetCellImageList(nullptr);
}

TEST_F(BackgroundImage, Screenshot) {
    CGfxListCtrl* list = Make(8);
    wxImageList small(16, 16, false, 1);
    small.Add(SolidBitmap(16, 16, kRed));
    wxImageList cells(10, 10, false, 1);
    cells.Add(SolidBitmap(10, 10, kBlue));
    list->SetImageList(&small, LVSIL_SMALL);
    list->SetCellImageList(&cells);
    ASSERT_TRUE(list->SetBkImage(zorvex::kIdbGridBackground));
    list->GetModel().SetHasFocus(true);
    list->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    // Saves a capture of the whole frame under this name, with a selected row, images and tiles
    // all shown.
    EXPECT_GT(zorvex::gui_test::Capture(*owner, "grid-background-images"), 100u);
    // As above, the local image lists are detached before they go out of scope.
    list->SetImageList(nullptr, LVSIL_SMALL);
    list->SetCellImageList(nullptr);
}

}  // namespace
