#include <gtest/gtest.h>

#include "platform/wx/PagePrintout.h"

using namespace zorvex;

namespace {

// At 254 pixels an inch a millimetre is 10 pixels.
TEST(PagePrintout, InsetsKeepTheMarginsFromThePapersEdges) {
    const wxSize ppi(254, 254);
    const wxSize printable(2000, 2900);
    const PageMargins margins{6, 12, 20, 0};
    struct Case {
        const char* what;
        wxRect paper;
        PrintInsets insets;
    } cases[] = {
        // GTK and PostScript: the whole sheet is printable.
        {"no border", wxRect(0, 0, 2000, 2900), {60, 120, 200, 0}},
        {"nothing known", wxRect(), {60, 120, 200, 0}},
        // A printer's own border counts towards the margins.
        {"border of 4 mm", wxRect(-40, -40, 2080, 2980), {20, 80, 160, 0}},
        {"border beyond the margins", wxRect(-80, -150, 2300, 3000), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InsetsWithinMargins(c.paper, printable, ppi, margins), c.insets);
    }
}

TEST(PagePrintout, ThePageSetupHoldsTheDefaultMarginsUntilChanged) {
    wxPageSetupDialogData setup = DefaultPageSetup();
    EXPECT_EQ(MarginsOf(setup), kDefaultPageMargins);
    setup.SetMarginTopLeft(wxPoint(15, 12));
    EXPECT_EQ(MarginsOf(setup), (PageMargins{15, 12, 6, 6}));
}

}  // namespace
