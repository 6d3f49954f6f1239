/*
 * Unit tests for the grid's cell-information helpers. They cover the font chosen from a format
 * word, the rule that decides whether a cell is asked for its information, and the order in which
 * a callback and a message answer that request. They also cover what a paint record copies from a
 * row record, and text shortening with an ellipsis. Each table-driven test traces its case, so a
 * failing row names itself.
 */
#include <gtest/gtest.h>

#include "grid/GfxCellInfo.h"
#include "grid/GridModel.h"
#include "grid/ShortenText.h"

using zorvex::CellFont;

namespace {

// The cases fix a precedence. A GFXCF_FONT bit wins over bold, bold over italic, and italic over
// underline. A word with none of them, or only the colour bit, gives the normal font; for example
// BOLD|ITALIC|UNDERLINE gives Bold.
TEST(CellInfo, FontPrecedence) {
    struct Case {
        uint32_t format;
        CellFont font;
    };
    const Case cases[] = {
        {0, CellFont::Normal},
        {GFXCF_TEXTCOLOR, CellFont::Normal},
        {GFXCF_FONT | GFXCF_BOLD, CellFont::Record},
        {GFXCF_BOLD | GFXCF_ITALIC | GFXCF_UNDERLINE, CellFont::Bold},
        {GFXCF_ITALIC | GFXCF_UNDERLINE, CellFont::Italic},
        {GFXCF_UNDERLINE | GFXCF_TEXTCOLOR, CellFont::Underline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(zorvex::ChooseCellFont(c.format), c.font);
    }
}

// When no mask is given, the style and the position decide. With a mask, the column id decides: an
// id of -1 never matches, and bit 31 shows that the full 32-bit range of ids can be used.
TEST(CellInfo, NeedCellInfo) {
    struct Case {
        const char* what;
        uint32_t style;
        uint32_t mask;
        int position;
        int id;
        bool asked;
    };
    const Case cases[] = {
        {"without the style nothing is asked", GFXLS_DEFAULT & ~GFXLS_CELLINFO, 0, 0, 0, false},
        {"every column by default", GFXLS_CELLINFO, 0, 5, 9, true},
        {"row format: position 0 only", GFXLS_CELLINFO | GFXLS_ROWFORMAT, 0, 0, 3, true},
        {"row format: others not", GFXLS_CELLINFO | GFXLS_ROWFORMAT, 0, 1, 0, false},
        // A mask limits the asked columns whatever bits the style word has.
        {"mask names the id", GFXLS_CELLINFO, 1u << 20, 2, 20, true},
        {"mask lacks the id", GFXLS_CELLINFO, 1u << 20, 2, 21, false},
        {"mask and no column", GFXLS_CELLINFO, 1u << 20, 7, -1, false},
        {"mask bit 31", GFXLS_CELLINFO, 1u << 31, 0, 31, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zorvex::NeedCellInfo(c.style, c.mask, c.position, c.id), c.asked);
    }
}

// With neither hook set, SendCellInfo returns false. With only the message set, it returns true.
// Once a callback is set it is consulted first and its false return becomes the result, while the
// message count stays at 1, so the message is not sent after it.
TEST(CellInfo, CallbackFirstThenTheMessage) {
    zorvex::GridModel list;
    CGfxCellInfo info;
    EXPECT_FALSE(list.SendCellInfo(&info));  // nobody answers: nothing applied
    int messages = 0;
    list.SetCellInfoMessage([&](CGfxCellInfo*) {
        ++messages;
        return true;
    });
    EXPECT_TRUE(list.SendCellInfo(&info));
    list.SetCellInfoCallback([](CGfxCellInfo* record) {
        record->m_dwFormat = GFXCF_BOLD;
        return false;
    });
    EXPECT_FALSE(list.SendCellInfo(&info));
    EXPECT_EQ(info.m_dwFormat, GFXCF_BOLD);
    EXPECT_EQ(messages, 1);
}

// The identifying fields come from the row's record, but the format is zero, the text is empty and
// there is no device context, so none of the row's format or text carries over.
TEST(CellInfo, PaintRecordCopiesTheRowsRecord) {
    CGfxCellInfo info;
    info.m_nKind = GFXCELL_FORMAT;
    info.m_nCtrlId = 1000;
    info.m_nItem = 4;
    info.m_nColumn = 7;
    info.m_lParam = 5;
    info.m_dwFormat = GFXCF_BOLD;
    info.m_strText = "x";
    CGfxCellPaintInfo paint(info);
    EXPECT_EQ(paint.m_nCtrlId, 1000);
    EXPECT_EQ(paint.m_nItem, 4);
    EXPECT_EQ(paint.m_nColumn, 7);
    EXPECT_EQ(paint.m_lParam, 5);
    EXPECT_EQ(paint.m_dwFormat, 0u);
    EXPECT_EQ(paint.m_strText, "");
    EXPECT_EQ(paint.m_pDC, nullptr);
}

// Every character is 10 pixels wide, a dot 3.
class FakeMeasurer : public zorvex::TextMeasurer {
public:
    // Fixed widths let the expected shortenings be worked by hand; for example "ab..." measures 10
    // + 10 + 3 * 3 = 29.
    int TextWidth(std::string_view text) const override {
        int width = 0;
        for (char c : text) width += c == '.' ? 3 : 10;
        return width;
    }
};

// Text that fits stays whole. Otherwise the longest prefix whose width plus 9 for the dots fits in
// width minus offset is kept with "..." appended, and at least one character always remains. With
// offset 10 and width 48, 38 pixels are left, as in the row above. In the last case, 509 - 9 = 500
// pixels hold 50 characters.
TEST(ShortenText, Cases) {
    struct Case {
        std::string text;
        int width, offset;
        std::string result;
    };
    const Case cases[] = {
        {"", 0, 0, ""},
        {"abcd", 40, 0, "abcd"},    // fits exactly
        {"abcd", 39, 0, "abc..."},  // 30 + 9 fits
        {"abcd", 38, 0, "ab..."},   // 30 + 9 does not
        {"abcd", 48, 10, "ab..."},  // the offset counts
        {"abcdef", 1, 0, "a..."},   // nothing fits: first character kept
        {"a", 5, 0, "a..."},
        {std::string(1000, 'x'), 509, 0, std::string(50, 'x') + "..."},  // no length limit
    };
    FakeMeasurer measurer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 10));
        EXPECT_EQ(zorvex::ShortenText(measurer, c.text, c.width, c.offset), c.result);
    }
}

}  // namespace
