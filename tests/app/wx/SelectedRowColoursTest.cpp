// The channel grid's selected row on the real screen: the cells the view
// colours teal (Rx Freq, Selcall) must stay readable on the highlight; the
// same cells of other rows keep their teal.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <wx/settings.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <map>
#include <vector>

#include "RunningShell.h"
#include "app/wx/RdxCtrl.h"
#include "grid/GridScheme.h"
#include "support/wx/GuiTestSupport.h"

using namespace zorvex;

namespace {

constexpr ColorRef kViewTeal = Rgb(0, 150, 150);

// The pixels of a screen rectangle as GDK reads them from the root window
// (in the screen's own pixels: more of them at GDK_SCALE=2).
std::vector<ColorRef> ScreenPixels(const wxRect& rect) {
    std::vector<ColorRef> colours;
    GdkPixbuf* pixbuf =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width, rect.height);
    if (!pixbuf) return colours;
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const guchar* p = pixels + y * stride + x * channels;
            colours.push_back(Rgb(p[0], p[1], p[2]));
        }
    }
    g_object_unref(pixbuf);
    return colours;
}

// A cell as drawn: its fill (the commonest colour) and its ink (every other
// colour; the text's edges blend into the fill, so the ink that contrasts
// most with it is the text's own colour).
struct CellPixels {
    ColorRef fill = 0;
    size_t inkPixels = 0;
    double strongestInk = 1.0;  // contrast ratio with the fill
    bool hasTeal = false;
};

CellPixels ReadCell(const wxRect& rect) {
    const std::vector<ColorRef> pixels = ScreenPixels(rect);
    std::map<ColorRef, size_t> counts;
    for (ColorRef colour : pixels) ++counts[colour];
    CellPixels cell;
    if (counts.empty()) return cell;
    cell.fill = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                    return a.second < b.second;
                })->first;
    for (const auto& [colour, count] : counts) {
        cell.hasTeal |= colour == kViewTeal;
        if (colour == cell.fill) continue;
        cell.inkPixels += count;
        cell.strongestInk = std::max(cell.strongestInk, ContrastRatio(colour, cell.fill));
    }
    return cell;
}

class SelectedRowColoursTest : public gui_test::RunningShellTest {
protected:
    CRdxCtrl& List() { return shell->View()->ChannelList(); }
    int PositionOf(int columnId) {
        for (int position = 0; position < List().GetColumnCount(); ++position) {
            if (List().GetColumnId(position) == columnId) return position;
        }
        return -1;
    }
    // The screen rectangle of a cell's inside: clear of the grid lines (the
    // cell's last column and row of pixels), of the focus frame along the
    // row's edges, and of where a vertical scroll bar sits.
    wxRect CellInside(int row, int columnId) {
        wxRect cell;
        EXPECT_TRUE(List().GetCellRect(row, PositionOf(columnId), cell)) << columnId;
        const wxRect inside(cell.x + 3, cell.y + 2, cell.width - 7, cell.height - 5);
        const int scrollBar = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &List()), 20);
        EXPECT_LT(inside.GetRight(), List().GetClientSize().x - scrollBar) << "column " << columnId;
        return wxRect(List().ClientToScreen(inside.GetPosition()), inside.GetSize());
    }

    wxUIActionSimulator user;
};

TEST_F(SelectedRowColoursTest, TealCellsStayReadableOnTheClickedRow) {
    for (size_t channel : {2u, 3u}) {
        Doc().m_aChannels[channel].m_strRxFreq = "310.00000";
        Doc().m_aChannels[channel].m_strSelcallTable = "3";
    }
    List().Refresh();
    ASSERT_TRUE(gui_test::WaitPainted(List()));  // on screen: it takes the click

    wxRect name;
    ASSERT_TRUE(List().GetCellRect(2, PositionOf(1), name));
    user.MouseMove(List().ClientToScreen(name.GetPosition() + wxPoint(8, name.height / 2)));
    gui_test::SyncWithServer();
    user.MouseClick();
    gui_test::SyncWithServer();
    gui_test::YieldUntil([&] { return List().GetFirstSelected() == 2 && wxWindow::FindFocus() == &List(); });
    ASSERT_EQ(List().GetFirstSelected(), 2);
    ASSERT_EQ(wxWindow::FindFocus(), &List());

    wxRect rows;
    ASSERT_TRUE(List().GetCellRect(1, 0, rows));
    rows.width = List().GetClientSize().x;
    rows.height *= 3;
    gui_test::CaptureRect(wxRect(List().ClientToScreen(rows.GetPosition()), rows.GetSize()),
                          "channel-grid-selected-row");

    const GridScheme& scheme = List().GetScheme();
    for (int columnId : {5, 9}) {  // Rx Freq, Selcall
        SCOPED_TRACE(columnId);
        const CellPixels selected = ReadCell(CellInside(2, columnId));
        EXPECT_EQ(selected.fill, scheme.highlight);
        EXPECT_GT(selected.inkPixels, 20u) << "the value is drawn";
        EXPECT_GE(selected.strongestInk, kMinTextContrast) << "the value reads on the highlight";

        const CellPixels other = ReadCell(CellInside(3, columnId));
        EXPECT_EQ(other.fill, scheme.window);
        EXPECT_TRUE(other.hasTeal) << "an unselected row keeps the view's teal";
    }
}

}  // namespace
