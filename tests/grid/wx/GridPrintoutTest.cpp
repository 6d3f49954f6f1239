// A grid printed through the printout: a page into a PostScript file, and a
// page into a bitmap to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/filename.h>
#include <wx/imaglist.h>

#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "grid/wx/GfxListCtrl.h"
#include "grid/wx/GridPrintout.h"

namespace {

using namespace zorvex;

std::string ReadFile(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One image of a single colour.
void AddPlainImage(wxImageList& images, const wxColour& colour) {
    wxBitmap bitmap(images.GetSize().GetWidth(), images.GetSize().GetHeight(), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }
    images.Add(bitmap);
}

constexpr ColorRef kOwnerGreen = Rgb(0, 160, 0);

// 200 rows of "No.", "Frequency" and an image column headed by header
// image 0 whose even rows show cell image 0; the owner prints the last
// row's frequency green and bold.
class GridPrintoutTest : public testing::Test {
protected:
    void SetUp() override {
        m_list.InsertColumn(0, {0, LVCFMT_LEFT, 60, "No."});
        m_list.InsertColumn(1, {1, LVCFMT_RIGHT, 120, "Frequency"});
        m_list.InsertColumn(2, {2, LVCFMT_CENTER, 40, ""});
        m_list.SetColumnImage(2, 0);
        m_list.SetMasks({.image = IdBit(2)});
        m_list.SetGetCellTextCallback([](int row, int position, intptr_t, std::string& text) {
            if (position == 2) text = row % 2 == 0 ? "0" : "";
            else text = "r" + std::to_string(row) + "c" + std::to_string(position);
        });
        m_list.SetCellInfoCallback([](CGfxCellInfo* info) {
            if (info->m_nItem != kRows - 1 || info->m_nColumn != 1) return false;
            info->m_dwFormat = GFXCF_TEXTCOLOR | GFXCF_BOLD;
            info->m_crText = kOwnerGreen;
            return true;
        });
        m_list.SetItemCount(kRows);
        for (int row = 0; row < kRows; ++row) m_list.InsertItemEx(row, row);
        AddPlainImage(m_headerImages, *wxRED);
        AddPlainImage(m_cellImages, *wxBLUE);
    }

    // Sets the printout up on `dc` as the printing framework would.
    void StartPrintout(GridPrintout& printout, wxDC& dc, const wxSize& ppi) {
        printout.SetHeaderImages(&m_headerImages);
        printout.SetCellImages(&m_cellImages);
        printout.SetMargins({10, 10, 10, 10});
        printout.SetClock([] { return PrintDate{5, 3, 2004}; });
        printout.SetDC(&dc);
        printout.SetPPIPrinter(ppi.GetWidth(), ppi.GetHeight());
        printout.OnBeginPrinting();
    }

    static constexpr int kRows = 200;
    GridModel m_list;
    wxImageList m_headerImages{16, 16, false};
    wxImageList m_cellImages{8, 8, false};
};

TEST_F(GridPrintoutTest, LastPageGoesToPostScriptWithItsRowsImagesAndFooter) {
    const wxString path = wxFileName::CreateTempFileName("gridprint");
    wxPrintData printData;
    printData.SetFilename(path);
    printData.SetPrintMode(wxPRINT_MODE_FILE);
    printData.SetPaperId(wxPAPER_A4);
    wxPostScriptDC dc(printData);
    ASSERT_TRUE(dc.IsOk());

    GridPrintout printout(m_list, GFXPRINT_TITLE | GFXPRINT_PAGENUMBER | GFXPRINT_DATE | GFXPRINT_CELLCOLORS);
    StartPrintout(printout, dc, dc.GetPPI());
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    const int perPage = GridRowsPerPage(printout.Job());
    ASSERT_GT(perPage, 10);
    EXPECT_EQ(maxPage, (kRows + perPage - 1) / perPage);
    EXPECT_FALSE(printout.HasPage(maxPage + 1));

    ASSERT_TRUE(dc.StartDoc("grid"));
    dc.StartPage();
    EXPECT_TRUE(printout.OnPrintPage(maxPage));
    dc.EndPage();
    dc.EndDoc();
    printout.OnEndPrinting();

    const std::string ps = ReadFile(path);
    wxRemoveFile(path);
    EXPECT_NE(ps.find("Frequency"), std::string::npos);
    EXPECT_NE(ps.find("r199c1"), std::string::npos);
    EXPECT_EQ(ps.find("r0c1"), std::string::npos);
    EXPECT_NE(ps.find("Gfx list Control"), std::string::npos);
    EXPECT_NE(ps.find("05/03/2004"), std::string::npos);
    // The header's red image and the cells' blue one go out as pixels; the
    // owner's green is a text colour.
    EXPECT_NE(ps.find("colorimage"), std::string::npos);
    EXPECT_NE(ps.find("FF0000FF0000FF0000"), std::string::npos);
    EXPECT_NE(ps.find("0000FF0000FF0000FF"), std::string::npos);
    EXPECT_NE(ps.find("0.000000 0.627451 0.000000 setrgbcolor"), std::string::npos);
}

// The colour at the middle of a rectangle of the page.
wxColour ColourAt(const wxImage& image, const GridRect& rect) {
    const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Whether any pixel of the rectangle has the colour.
bool HasColour(const wxImage& image, const GridRect& rect, const wxColour& colour) {
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour) return true;
    return false;
}

TEST_F(GridPrintoutTest, APageDrawnIntoABitmapShowsImagesRulesAndOwnerColours) {
    wxBitmap page(620, 880, 24);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    GridPrintout printout(m_list, GFXPRINT_PAGENUMBER | GFXPRINT_DATE | GFXPRINT_CELLCOLORS | GFXPRINT_CELLFONTS);
    StartPrintout(printout, dc, wxSize(72, 72));
    const int lastPage = GridPageCount(printout.Job());
    ASSERT_GT(lastPage, 1);
    EXPECT_TRUE(printout.OnPrintPage(lastPage));
    printout.OnEndPrinting();
    dc.SelectObject(wxNullBitmap);

    const wxImage image = page.ConvertToImage();
    if (const char* dir = getenv("ZORVEX_SCREENSHOTS")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        image.SaveFile(wxString::Format("%s/grid-print-page.png", dir), wxBITMAP_TYPE_PNG);
    }
    const GridPrintPage laidOut = LayoutGridPage(printout.Job(), lastPage, PrintSourceOf(m_list, -1), {5, 3, 2004});
    ASSERT_GE(laidOut.images.size(), 2u);
    EXPECT_EQ(laidOut.images[0].source, PrintImageSource::Header);
    EXPECT_EQ(ColourAt(image, laidOut.images[0].rect), *wxRED);
    EXPECT_EQ(laidOut.images[1].source, PrintImageSource::Cell);
    EXPECT_EQ(ColourAt(image, laidOut.images[1].rect), *wxBLUE);
    // The rule above the header lies a pixel above the page's box, so the
    // page is drawn a pixel lower, inside the box.
    const PrintRule& rule = laidOut.rules.front();
    ASSERT_EQ(rule.y1, printout.Job().page.top - 1);
    EXPECT_EQ(ColourAt(image, {rule.x1, rule.y1 + 1, rule.x2 + 1, rule.y2 + 2}), *wxBLACK);
    // The last row's frequency in the owner's green; the row above in black.
    const PrintCell& green = laidOut.texts[laidOut.texts.size() - 3];
    ASSERT_EQ(green.text, "r199c1");
    EXPECT_TRUE(HasColour(image, green.rect, wxColour(0, 160, 0)));
    const PrintCell& black = laidOut.texts[laidOut.texts.size() - 5];
    ASSERT_EQ(black.text, "r198c1");
    EXPECT_FALSE(HasColour(image, black.rect, wxColour(0, 160, 0)));
    EXPECT_TRUE(HasColour(image, black.rect, *wxBLACK));
}

// The page's rectangle keeps the printout's own margins from the printable
// area's edges and the page setup's margins from the paper's: a device that
// reports the whole sheet printable (no paper rectangle known, or one as
// large as the page) gets the page setup's, and a border of its own counts
// towards them. At 72 pixels an inch 6 mm are 17 pixels and 10 mm 28.
TEST_F(GridPrintoutTest, ThePageKeepsToItsOwnAndThePageSetupsMargins) {
    struct Case {
        const char* what;
        GridRect own;
        PageMargins page;
        wxRect paper;
        GridRect expected;
    } cases[] = {
        {"page setup's", {0, 0, 0, 0}, kDefaultPageMargins, wxRect(), {17, 17, 603, 863}},
        {"sheet printable", {0, 0, 0, 0}, kDefaultPageMargins, wxRect(0, 0, 620, 880), {17, 17, 603, 863}},
        {"own wider", {10, 10, 10, 10}, kDefaultPageMargins, wxRect(), {28, 28, 592, 852}},
        {"none", {0, 0, 0, 0}, {0, 0, 0, 0}, wxRect(), {0, 0, 620, 880}},
        {"border of 10", {0, 0, 0, 0}, kDefaultPageMargins, wxRect(-10, -10, 640, 900), {7, 7, 613, 873}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxBitmap sheet(620, 880, 24);
        wxMemoryDC dc(sheet);
        GridPrintout printout(m_list);
        printout.SetMargins(c.own);
        printout.SetPageMargins(c.page);
        printout.SetDC(&dc);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(620, 880);
        printout.SetPaperRectPixels(c.paper);
        printout.OnBeginPrinting();
        const GridRect page = printout.Job().page;
        EXPECT_EQ(std::tuple(page.left, page.top, page.right, page.bottom),
                  std::tuple(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom));
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
}

// A sheet too small for the header, a row and the footer: the page shrinks
// into the box the margins leave and draws nothing outside it. At 72 pixels
// an inch 6 mm are 17 pixels: the box is (17, 17) to (383, 43).
TEST_F(GridPrintoutTest, APageLargerThanTheMarginsBoxShrinksIntoIt) {
    wxBitmap sheet(400, 60, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    GridPrintout printout(m_list, GFXPRINT_PAGENUMBER | GFXPRINT_DATE);
    printout.SetHeaderImages(&m_headerImages);
    printout.SetCellImages(&m_cellImages);
    printout.SetClock([] { return PrintDate{5, 3, 2004}; });
    printout.SetDC(&dc);
    printout.SetPPIPrinter(72, 72);
    printout.SetPageSizePixels(400, 60);
    printout.OnBeginPrinting();
    ASSERT_EQ(GridRowsPerPage(printout.Job()), 1);
    EXPECT_TRUE(printout.OnPrintPage(1));
    printout.OnEndPrinting();
    dc.SelectObject(wxNullBitmap);

    const wxImage image = sheet.ConvertToImage();
    if (const char* dir = getenv("ZORVEX_SCREENSHOTS")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        image.SaveFile(wxString::Format("%s/grid-print-small-page.png", dir), wxBITMAP_TYPE_PNG);
    }
    // Lines drawn smaller than a pixel may shade the pixel next to the box.
    const GridRect box{17, 17, 383, 43}, fringe{16, 16, 384, 44};
    int outside = 0, inside = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int lightest = std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
            if (lightest == 255) continue;
            if (box.Contains(x, y)) ++inside;
            else if (!fringe.Contains(x, y) || lightest < 128) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 100);  // the rules, the texts and the images are there, smaller
}

// The pages of a printout whose full pages overrun the box by the rule above
// the header while its last page fits: every page takes the full pages'
// fit, so the header and the width of the table are alike on every page.
// The box holds the header and two rows (no margins, no footer) and the
// list has three rows: a full page, then a page of one row.
TEST(GridPrintoutFit, EveryPageTakesTheFitOfTheWholePrintout) {
    GridModel list;
    list.InsertColumn(0, {0, LVCFMT_LEFT, 100, "Channel"});
    list.InsertColumn(1, {1, LVCFMT_RIGHT, 200, "Frequency"});
    list.SetGetCellTextCallback([](int row, int position, intptr_t, std::string& text) {
        text = position == 0 ? "CH" + std::to_string(row + 1) : "301.01250";
    });
    for (int row = 0; row < 3; ++row) list.InsertItemEx(row, row);
    constexpr int kWidth = 600;
    auto start = [&](GridPrintout& printout, wxMemoryDC& dc, int height) {
        printout.SetPageMargins({0, 0, 0, 0});
        printout.SetDC(&dc);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(kWidth, height);
        printout.OnBeginPrinting();
    };
    GridPrintMetrics metrics;
    {
        wxBitmap trial(kWidth, 200, 24);
        wxMemoryDC dc(trial);
        GridPrintout printout(list);
        start(printout, dc, 200);
        metrics = printout.Job().metrics;
        printout.OnEndPrinting();
    }
    const int height = metrics.boldHeight + 2 * metrics.normalHeight;
    ASSERT_GT(metrics.lineHeight, 0);
    // A full page is the rule above the header, the header and two rows.
    ASSERT_GT(1 + 3 * metrics.lineHeight, height) << "the full page would fit";

    std::vector<wxImage> pages;
    for (int page = 1; page <= 2; ++page) {
        wxBitmap sheet(kWidth, height, 24);
        wxMemoryDC dc(sheet);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        GridPrintout printout(list);
        start(printout, dc, height);
        ASSERT_EQ(GridRowsPerPage(printout.Job()), 2);
        ASSERT_EQ(GridPageCount(printout.Job()), 2);
        EXPECT_TRUE(printout.OnPrintPage(page));
        printout.OnEndPrinting();
        dc.SelectObject(wxNullBitmap);
        pages.push_back(sheet.ConvertToImage());
    }
    if (const char* dir = getenv("ZORVEX_SCREENSHOTS")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        for (size_t i = 0; i < pages.size(); ++i)
            pages[i].SaveFile(wxString::Format("%s/grid-print-fit-page%zu.png", dir, i + 1), wxBITMAP_TYPE_PNG);
    }
    // The right end of what is drawn, and the header band pixel for pixel.
    auto rightmost = [](const wxImage& image) {
        int right = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) < 128) right = std::max(right, x);
        return right;
    };
    EXPECT_EQ(rightmost(pages[0]), rightmost(pages[1]));
    const int band = metrics.lineHeight;
    int differing = 0;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (pages[0].GetRed(x, y) != pages[1].GetRed(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "the header differs between the pages";
}

TEST(GridPrintoutOfAList, TakesTheHeaderImagesTheBackgroundColourAndTheControlId) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* list = new CGfxListCtrl(frame, 1000, wxPoint(0, 0), wxSize(300, 200));
    // Header image 0: red on the left, transparent (magenta) on the right.
    wxImageList images(16, 16, true);
    wxBitmap bitmap(16, 16, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(255, 0, 255)));
        dc.DrawRectangle(8, 0, 8, 16);
    }
    images.Add(bitmap, wxColour(255, 0, 255));
    list->SetHeaderImageList(&images);
    list->SetBkColor(Rgb(255, 255, 0));
    list->SetCtrlId(42);
    GridModel& model = list->GetModel();
    model.InsertColumn(0, {0, LVCFMT_LEFT, 100, "Name"});
    model.SetColumnImage(0, 0);
    model.InsertItemEx(0, 7);
    std::vector<int> askedIds;
    list->SetCellInfoCallback([&](CGfxCellInfo* info) {
        askedIds.push_back(info->m_nCtrlId);
        return false;
    });

    wxBitmap page(400, 300, 24);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    GridPrintout printout(*list, GFXPRINT_CELLFONTS);
    printout.SetDC(&dc);
    printout.SetPPIPrinter(300, 300);  // lines high enough for the image twice over
    printout.OnBeginPrinting();
    EXPECT_TRUE(printout.OnPrintPage(1));
    dc.SelectObject(wxNullBitmap);
    const wxImage image = page.ConvertToImage();
    const GridPrintPage laidOut = LayoutGridPage(printout.Job(), 1, {}, {});
    ASSERT_EQ(laidOut.images.size(), 1u);
    const GridRect rect = laidOut.images[0].rect;
    EXPECT_GE(rect.Width(), 32);
    const int quarter = rect.Width() / 4;
    EXPECT_EQ(ColourAt(image, {rect.left, rect.top, rect.left + quarter, rect.bottom}), *wxRED);
    EXPECT_EQ(ColourAt(image, {rect.right - quarter, rect.top, rect.right, rect.bottom}), wxColour(255, 255, 0));
    EXPECT_EQ(askedIds, (std::vector<int>{42}));
    frame->Destroy();
}

}  // namespace
