/*
 * Tests the text progress bar: its defaults, the text it shows, the previous values its position
 * setters return, when it asks to repaint, and how it paints the bar, the rest and the text. The
 * CountingBar subclass counts every InvalidateBar call, so the repaint rules can be checked
 * without looking at the screen. The fixture places one such bar in a shown frame. Paint draws
 * through DrawBar onto a bitmap first filled with a known colour, so pixels the bar leaves alone
 * can be seen, and Count tallies exact colours over a range of columns.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <functional>
#include <memory>
#include <string>

#include "link/wx/TextProgressCtrl.h"

namespace {

using zorvex::ProgressRgb;

// Counts what the bar asks to repaint.
class CountingBar : public CTextProgressCtrl {
public:
    using CTextProgressCtrl::CTextProgressCtrl;
    int invalidations = 0;
    int immediate = 0;

protected:
    // Counts each request, and separately those that ask for an immediate repaint, then still
    // calls the base so the bar behaves as it otherwise would.
    void InvalidateBar(bool now) override {
        ++invalidations;
        if (now) ++immediate;
        CTextProgressCtrl::InvalidateBar(now);
    }
};

class TextProgressCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "bars");
        // 200 by 24 matches Paint's default size, so over the default 0..100 range each position
        // unit is two columns; no border, so no frame pixels enter the counts.
        m_bar = new CountingBar(m_frame, 1082, wxPoint(0, 0), wxSize(200, 24), wxBORDER_NONE);
        m_frame->Show();
    }
    void TearDown() override { m_frame->Destroy(); }

    // Paints the bar onto a bitmap first filled with `fill`.
    wxImage Paint(const CTextProgressCtrl& bar, wxSize size = wxSize(200, 24), wxColour fill = *wxBLACK) {
        // A 24-bit bitmap gives plain RGB pixels back, which exact colour comparisons need.
        wxBitmap bitmap(size, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(fill));
            dc.Clear();
            // The inner scope ends the memory DC before the conversion below, so the drawing is in
            // the bitmap when it is read.
            bar.DrawBar(dc, size);
        }
        return bitmap.ConvertToImage();
    }
    static wxColour At(const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Pixels of exactly `colour` within [x0, x1) x [0, height).
    static int Count(const wxImage& image, int x0, int x1, const wxColour& colour) {
        int n = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = x0; x < x1; ++x) n += At(image, x, y) == colour;
        return n;
    }

    wxFrame* m_frame = nullptr;
    CountingBar* m_bar = nullptr;
};

TEST_F(TextProgressCtrlTest, NewBarHasDefaultsAndPaintsInSystemColours) {
    int low = -1, high = -1;
    m_bar->GetRange(low, high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(100, high);
    EXPECT_EQ(0, m_bar->GetPos());
    EXPECT_TRUE(m_bar->GetShowText());
    EXPECT_EQ(zorvex::kProgressDefaultColor, m_bar->GetBarColor());
    EXPECT_EQ(zorvex::kProgressDefaultColor, m_bar->GetBkColor());
    EXPECT_EQ(zorvex::kProgressDefaultColor, m_bar->GetTextColor());
    EXPECT_EQ("0%", m_bar->DisplayText());

    m_bar->SetPos(50);
    const wxImage image = Paint(*m_bar);
    // At 50% column 1 lies in the filled part and column 198 in the empty part; with default
    // colours these come out as the system highlight and window colours.
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), At(image, 1, 1));
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW), At(image, 198, 1));
}

TEST_F(TextProgressCtrlTest, ShowsTextOrTruncatedPercentage) {
    struct Case {
        int min, max, pos;
        const char* text;
        const char* shown;
    } cases[] = {
        {0, 200, 75, "", "37%"},  // truncated, not rounded
        {0, 100, 99, "", "99%"},
        {0, 100, 150, "", "100%"},       // above the range: full
        {10, 20, -5, "", "0%"},          // below the range: empty
        {0, 200, 75, "Ready", "Ready"},  // a text replaces the percentage
        {0, 100, 100, "Write Good", "Write Good"},
    };
    // The first case traces as 75 of 200 = 37.5%, shown as 37%; positions outside the range show
    // 0% or 100%.
    for (const Case& c : cases) {
        m_bar->SetRange(c.min, c.max);
        m_bar->SetPos(c.pos);
        m_bar->SetWindowText(c.text);
        EXPECT_EQ(c.shown, m_bar->DisplayText()) << c.min << ".." << c.max << " at " << c.pos;
        // Only the shown text is clamped; the stored position stays as set.
        EXPECT_EQ(c.pos, m_bar->GetPos());  // never clamped
    }
}

TEST_F(TextProgressCtrlTest, PositionOperationsReturnThePreviousPosition) {
    EXPECT_EQ(0, m_bar->SetPos(40));
    EXPECT_EQ(40, m_bar->OffsetPos(5));
    // The default step is 1, so SetStep returns 1; StepIt then adds 10 to 45 and returns the 45.
    EXPECT_EQ(1, m_bar->SetStep(10));
    EXPECT_EQ(45, m_bar->StepIt());
    EXPECT_EQ(55, m_bar->GetPos());

    // Without a window, SetPos returns -1 instead of a previous position.
    CTextProgressCtrl unborn;  // no window yet
    EXPECT_EQ(-1, unborn.SetPos(3));
}

TEST_F(TextProgressCtrlTest, EmptyRangeNeitherDividesByZeroNorDraws) {
    for (int pos : {0, 5, -5}) {
        // With min equal to max there is no fraction to compute; the bar draws nothing, so all 200
        // x 24 = 4800 pixels keep the green fill.
        m_bar->SetRange(5, 5);
        EXPECT_NO_THROW(m_bar->SetPos(pos));
        const wxImage image = Paint(*m_bar, wxSize(200, 24), *wxGREEN);
        EXPECT_EQ(200 * 24, Count(image, 0, 200, *wxGREEN)) << pos;
    }
    m_bar->SetRange(10, 0);  // reversed: nothing either
    m_bar->SetPos(5);
    EXPECT_EQ(200 * 24, Count(Paint(*m_bar, wxSize(200, 24), *wxGREEN), 0, 200, *wxGREEN));
}

TEST_F(TextProgressCtrlTest, RepaintsOnlyWhenSomethingVisibleChanged) {
    m_bar->SetPos(10);
    m_bar->SetWindowText("Ready");
    m_bar->invalidations = m_bar->immediate = 0;

    m_bar->SetWindowText("Ready");
    EXPECT_EQ(0, m_bar->invalidations) << "same text";
    m_bar->SetWindowText("Stop");
    EXPECT_EQ(1, m_bar->invalidations);
    EXPECT_EQ(0, m_bar->immediate) << "a text change only invalidates";

    const int width = m_bar->GetClientSize().x;
    ASSERT_GT(width, 0);
    m_bar->invalidations = 0;
    // 200 pixels over 0..100: 10 and 10 again give the same width.
    m_bar->SetPos(10);
    EXPECT_EQ(0, m_bar->invalidations);
    m_bar->SetPos(60);
    EXPECT_EQ(1, m_bar->immediate) << "a new width repaints at once";

    // At 150 pixels, position 60 maps to 90 columns, not 120, so the same SetPos(60) repaints at
    // once.
    m_bar->SetSize(wxSize(150, 24));
    m_bar->immediate = 0;
    m_bar->SetPos(60);
    EXPECT_EQ(1, m_bar->immediate) << "after a resize the same position repaints";

    m_bar->invalidations = 0;
    // The text already shows by default, so this changes nothing visible.
    m_bar->SetShowText(true);
    EXPECT_EQ(0, m_bar->invalidations);
    m_bar->SetShowText(false);
    EXPECT_EQ(1, m_bar->invalidations);
}

TEST_F(TextProgressCtrlTest, FillsBarAndRestByClampedFraction) {
    const wxColour red(255, 0, 0), white(255, 255, 255);
    m_bar->SetBarColor(ProgressRgb(255, 0, 0));
    m_bar->SetBkColor(ProgressRgb(255, 255, 255));
    m_bar->SetShowText(false);
    struct Case {
        int pos;
        int redColumns;
    } cases[] = {{0, 0}, {25, 50}, {50, 100}, {100, 200}, {150, 200}, {-20, 0}};
    // Red columns are pos x 2 clamped to 0..200: 25 gives 50, 150 gives 200 and -20 gives 0; the
    // white columns are the rest.
    for (const Case& c : cases) {
        m_bar->SetPos(c.pos);
        const wxImage image = Paint(*m_bar);
        // Each red column counts in all 24 rows.
        EXPECT_EQ(c.redColumns * 24, Count(image, 0, 200, red)) << c.pos;
        EXPECT_EQ((200 - c.redColumns) * 24, Count(image, 0, 200, white)) << c.pos;
    }
}

TEST_F(TextProgressCtrlTest, TextIsDrawnInContrastingColoursOnEachSide) {
    const wxColour red(255, 0, 0), white(255, 255, 255), blue(0, 0, 255);
    m_bar->SetFont(wxFont(wxFontInfo(14).Bold()));
    m_bar->SetBarColor(ProgressRgb(255, 0, 0));
    m_bar->SetBkColor(ProgressRgb(255, 255, 255));
    // A wide bold run of M's so that the glyphs cross the edge at column 100.
    m_bar->SetWindowText("MMMMMMMMMMMMMMMM");
    m_bar->SetPos(50);  // the edge runs through the middle of the text

    wxImage image = Paint(*m_bar);
    // Over the bar the text is in the background's colour, over the rest in
    // the bar's.
    EXPECT_GT(Count(image, 0, 100, white), 20);
    EXPECT_GT(Count(image, 100, 200, red), 20);
    // Outside the text the two areas keep their own colours.
    EXPECT_EQ(red, At(image, 0, 0));
    EXPECT_EQ(white, At(image, 199, 0));

    // An own text colour is used on both sides.
    m_bar->SetTextColor(ProgressRgb(0, 0, 255));
    image = Paint(*m_bar);
    EXPECT_GT(Count(image, 0, 100, blue), 20);
    EXPECT_GT(Count(image, 100, 200, blue), 20);
    // With a text colour set, no background colour appears over the bar and no bar colour over the
    // rest.
    EXPECT_EQ(0, Count(image, 0, 100, white));
    EXPECT_EQ(0, Count(image, 100, 200, red));
}

TEST(TextProgressCtrlVertical, GrowsFromTheBottomWithoutText) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "vertical");
    auto* bar =
        new CTextProgressCtrl(frame, 1, wxPoint(0, 0), wxSize(20, 100), wxBORDER_NONE | CTextProgressCtrl::kVertical);
    bar->SetBarColor(ProgressRgb(255, 0, 0));
    bar->SetBkColor(ProgressRgb(255, 255, 255));
    bar->SetWindowText("MMMM");
    bar->SetPos(30);
    wxBitmap bitmap(wxSize(20, 100), 24);
    {
        wxMemoryDC dc(bitmap);
        bar->DrawBar(dc, wxSize(20, 100));
    }
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 20; ++x) {
            // 30 of 100 fills rows 70 to 99 from the bottom; the text "MMMM" is not drawn on a
            // vertical bar, so every pixel is either red or white.
            const wxColour expected = y >= 70 ? wxColour(255, 0, 0) : wxColour(255, 255, 255);
            ASSERT_EQ(expected, wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))
                << x << "," << y;
        }
    }
    frame->Destroy();
}

}  // namespace
