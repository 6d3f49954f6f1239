// A grid page printed through the printout into a PostScript file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <wx/cmndata.h>
#include <wx/dcps.h>
#include <wx/filename.h>

#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "grid/wx/GridPrintout.h"

namespace {

using namespace zorvex;

std::string ReadFile(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GridPrintout, LastPageGoesToPostScriptWithItsRowsAndFooter) {
    GridModel list;
    list.InsertColumn(0, {0, LVCFMT_LEFT, 60, "No."});
    list.InsertColumn(1, {1, LVCFMT_RIGHT, 120, "Frequency"});
    list.SetGetCellTextCallback([](int row, int position, intptr_t, std::string& text) {
        text = "r" + std::to_string(row) + "c" + std::to_string(position);
    });
    constexpr int kRows = 200;
    list.SetItemCount(kRows);
    for (int row = 0; row < kRows; ++row) list.InsertItemEx(row, row);

    const wxString path = wxFileName::CreateTempFileName("gridprint");
    wxPrintData printData;
    printData.SetFilename(path);
    printData.SetPrintMode(wxPRINT_MODE_FILE);
    printData.SetPaperId(wxPAPER_A4);
    wxPostScriptDC dc(printData);
    ASSERT_TRUE(dc.IsOk());

    GridPrintout printout(list, GFXPRINT_TITLE | GFXPRINT_PAGENUMBER | GFXPRINT_DATE);
    printout.SetMargins({10, 10, 10, 10});
    printout.SetClock([] { return PrintDate{5, 3, 2004}; });
    printout.SetDC(&dc);
    const wxSize ppi = dc.GetPPI();
    printout.SetPPIPrinter(ppi.GetWidth(), ppi.GetHeight());
    printout.OnBeginPrinting();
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

    const std::string ps = ReadFile(path);
    wxRemoveFile(path);
    EXPECT_NE(ps.find("Frequency"), std::string::npos);
    EXPECT_NE(ps.find("r199c1"), std::string::npos);
    EXPECT_EQ(ps.find("r0c1"), std::string::npos);
    EXPECT_NE(ps.find("Gfx list Control"), std::string::npos);
    EXPECT_NE(ps.find("05/03/2004"), std::string::npos);
}

}  // namespace
