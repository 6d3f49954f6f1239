/*
 * Tests for the column manager. It holds column definitions keyed by ids 0 to 31 and an ordered
 * list of shown ids. It pushes them into a GridModel, reads the user's order and widths back from
 * it, and saves or loads the layout through a profile section. Applying a layout turns each
 * definition's flags into bit masks indexed by column id, split between the list and its header.
 * The profile tests check how missing, negative and oversized saved values are skipped or clamped.
 */
#include <gtest/gtest.h>

#include "grid/GfxColumnManager.h"
#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "platform/Profile.h"

using zorvex::GridModel;

namespace {

// Collects the list's column ids in display order, for comparison against the shown list.
std::vector<int> Ids(const GridModel& list) {
    std::vector<int> ids;
    for (const auto& column : list.Columns()) ids.push_back(column.id);
    return ids;
}

// Each flag sets bit (1 << id) in one mask: edit on column 3 gives 1 << 3, and image on column 31
// gives the top bit. Sortable goes to the header's ascending-sort mask, while no-sort-mark and
// fixed-width go to the other header masks, so column 0 gives 1u. Every column's format gains
// HDF_OWNERDRAW. The header-image column, defined with a trailing 4, is expected to get the text
// "4_".
TEST(ColumnManager, ApplyColumnsSetsMasksFromFlags) {
    GridModel list;
    list.SetHasHeader(true);
    CGfxColumnManager manager;
    manager.DefineColumn(0, "Ch", nullptr, LVCFMT_CENTER, 46, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH);
    manager.DefineColumn(3, "Edit", nullptr, LVCFMT_LEFT, 50, GFXCOL_EDIT | GFXCOL_SORTABLE);
    manager.DefineColumn(5, "List", nullptr, LVCFMT_RIGHT, 50, GFXCOL_DROPLIST | GFXCOL_NUMERIC);
    manager.DefineColumn(7, "Down", nullptr, LVCFMT_LEFT, 50, GFXCOL_DROPDOWN | GFXCOL_VALUE);
    manager.DefineColumn(31, "Img", nullptr, LVCFMT_LEFT, 50, GFXCOL_IMAGE | GFXCOL_HEADERIMAGE, 4);
    ASSERT_TRUE(manager.SetShownColumns({0, 3, 9, 5, 7, 31}));  // 9 has no definition

    ASSERT_TRUE(manager.ApplyColumns(list));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 3, 5, 7, 31}));
    EXPECT_EQ(list.Masks().edit, 1u << 3);
    EXPECT_EQ(list.Masks().dropList, 1u << 5);
    EXPECT_EQ(list.Masks().dropDown, 1u << 7);
    EXPECT_EQ(list.Masks().numeric, 1u << 5);
    EXPECT_EQ(list.Masks().value, 1u << 7);
    EXPECT_EQ(list.Masks().image, 1u << 31);
    EXPECT_EQ(list.Header().SortAscendingMask(), 1u << 3);
    EXPECT_EQ(list.Header().NoSortMarkMask(), 1u);
    EXPECT_EQ(list.Header().FixedWidthMask(), 1u);
    EXPECT_EQ(list.GetColumn(0).format, LVCFMT_CENTER | HDF_OWNERDRAW);
    EXPECT_EQ(list.GetColumn(2).format, LVCFMT_RIGHT | HDF_OWNERDRAW);
    EXPECT_EQ(list.GetColumn(4).text, "4_");
}

// Applying the same layout twice must not duplicate columns. Once column 1 leaves the layout, the
// list's edit mask drops to 0, but the header's fixed-width mask still holds bit 1 from the
// earlier layout.
TEST(ColumnManager, ApplyColumnsTwiceGivesColumnsOnceAndClearsOnlyListMasks) {
    GridModel list;
    list.SetHasHeader(true);
    CGfxColumnManager manager;
    manager.DefineColumn(1, "A", nullptr, 0, 40, GFXCOL_EDIT | GFXCOL_FIXEDWIDTH);
    manager.DefineColumn(2, "B", nullptr, 0, 40, 0);
    manager.SetShownColumns({1, 2});
    ASSERT_TRUE(manager.ApplyColumns(list));
    ASSERT_TRUE(manager.ApplyColumns(list));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));

    // A new layout without column 1: list masks follow it, header masks keep
    // what was set before.
    manager.SetShownColumns({2});
    ASSERT_TRUE(manager.ApplyColumns(list));
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    EXPECT_EQ(list.Masks().edit, 0u);
    EXPECT_EQ(list.Header().FixedWidthMask(), 1u << 1);
}

// Ids outside 0 to 31 are refused with -1 and add no definition. A duplicate id is still appended
// at index 1, yet FindColumn and ApplyColumns use the first definition. ApplyColumns fails and
// adds nothing until the list has a header. A null id array empties the shown list and returns
// false.
TEST(ColumnManager, RefusesWhatCannotWork) {
    GridModel list;  // no header window yet
    CGfxColumnManager manager;
    EXPECT_EQ(manager.DefineColumn(32, "x", nullptr, 0, 10, 0), -1);
    EXPECT_EQ(manager.DefineColumn(-1, "x", nullptr, 0, 10, 0), -1);
    EXPECT_EQ(manager.GetDefCount(), 0);
    EXPECT_EQ(manager.DefineColumn(4, "first", nullptr, 0, 10, 0), 0);
    EXPECT_EQ(manager.DefineColumn(4, "second", nullptr, 0, 10, 0), 1);
    EXPECT_EQ(manager.FindColumn(4), 0);
    EXPECT_TRUE(manager.SetShownColumns({4}));
    EXPECT_FALSE(manager.ApplyColumns(list));
    EXPECT_EQ(list.GetColumnCount(), 0);
    list.SetHasHeader(true);
    ASSERT_TRUE(manager.ApplyColumns(list));
    EXPECT_EQ(list.GetColumn(0).text, "first");
    EXPECT_FALSE(manager.SetShownColumns(0, nullptr));
    EXPECT_EQ(manager.GetShownCount(), 0);
}

// Dropping header position 3 onto position 1 gives the order 0, 3, 1, 2. Position 1 is then column
// 3, so the width 77 set there is read back into column 3's definition.
TEST(ColumnManager, ReadBackTakesHeaderOrderAndWidths) {
    GridModel list;
    list.SetHasHeader(true);
    CGfxColumnManager manager;
    for (int id = 0; id < 4; ++id) manager.DefineColumn(id, "c", nullptr, 0, 50, 0);
    manager.SetShownColumns({0, 1, 2, 3});
    manager.ApplyColumns(list);
    int drag = 3, drop = 1;
    list.OnHeaderDrop(&drag, &drop);
    list.SetColumnWidth(1, 77);
    manager.ReadBackColumns(list);
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(manager.GetDef(manager.FindColumn(3)).m_nWidth, 77);
}

// Three definitions shown in id order. The MemoryProfile is written under the section name that
// ReadFromProfile and WriteToProfile use for the name "Signal decoder ".
class ColumnProfile : public ::testing::Test {
protected:
    void SetUp() override {
        manager.DefineColumn(0, "No", nullptr, LVCFMT_CENTER, 40, GFXCOL_FIXEDWIDTH);
        manager.DefineColumn(1, "Number", nullptr, LVCFMT_CENTER, 80, 0);
        manager.DefineColumn(2, "Alias", nullptr, LVCFMT_CENTER, 90, 0);
        manager.SetShownColumns({0, 1, 2});
    }
    void Put(const std::string& key, int value) { profile.WriteInt(kSection, key, value); }
    static constexpr const char* kSection = "GfxLists\\Signal decoder ";
    zorvex::MemoryProfile profile;
    CGfxColumnManager manager;
};

// A NumDef of 0 means there is no saved layout. The DefColId entry is then ignored, and the
// owner's shown list and texts stay.
TEST_F(ColumnProfile, NoSavedLayoutKeepsTheOwnersColumns) {
    Put("NumDef", 0);
    Put("DefColId 0", 2);
    manager.ReadFromProfile(profile, "Signal decoder ");
    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager.GetDef(1).m_pszText, "Number");
}

// DefColId 0 to NumDef-1 give the shown order, skipping negative ids and missing keys, which
// yields {2, 0}. The DefNum ColDef entries then overwrite the definition with the matching id, and
// an unknown id is ignored. Column 0 has no ColDef entry, so it keeps its text.
TEST_F(ColumnProfile, SavedLayoutReplacesShownListAndDefinitions) {
    Put("NumDef", 4);
    Put("DefColId 0", 2);
    Put("DefColId 1", -1);  // skipped
    Put("DefColId 2", 0);   // "DefColId 3" missing: skipped
    Put("DefNum", 3);
    Put("ColDef_id_0", 2);
    Put("ColDef_align_0", LVCFMT_RIGHT);
    Put("ColDef_width_0", 123);
    profile.WriteString(kSection, "ColDef_text_0", "Name");
    Put("ColDef_id_1", 1);   // no text key: empty header text
    Put("ColDef_id_2", 17);  // no such definition: ignored
    profile.WriteString(kSection, "ColDef_text_2", "ghost");
    manager.ReadFromProfile(profile, "Signal decoder ");

    EXPECT_EQ(manager.GetShownIds(), (std::vector<int>{2, 0}));
    const CGfxColumn& alias = manager.GetDef(2);
    EXPECT_EQ(alias.m_nAlign, LVCFMT_RIGHT);
    EXPECT_EQ(alias.m_nWidth, 123);
    EXPECT_EQ(alias.m_pszText, "Name");
    EXPECT_EQ(manager.GetDef(1).m_pszText, "");
    EXPECT_EQ(manager.GetDef(1).m_nWidth, 80);  // missing width keeps the definition's
    EXPECT_EQ(manager.GetDef(0).m_pszText, "No");
}

// Out-of-range ids (-5, 40) leave the owner's list in place. NumDef is capped so that "DefColId
// 40" is never read. Alignment is clamped, 9 to center and -3 to left. Width is clamped to the
// range 0 to kMaxColumnWidth.
TEST_F(ColumnProfile, BadValuesAreCappedAndClamped) {
    struct Case {
        const char* what;
        int numDef;
        std::vector<std::pair<std::string, int>> values;
        std::vector<int> shown;
        int align, width;
    };
    const std::vector<Case> cases = {
        {"no usable id keeps the owner's list", 2, {{"DefColId 0", -5}, {"DefColId 1", 40}}, {0, 1, 2}, 2, 90},
        {"huge NumDef reads 32 entries at most", 1000000, {{"DefColId 0", 1}, {"DefColId 40", 2}}, {1}, 2, 90},
        {"alignment and width clamped",
         1,
         {{"DefColId 0", 2}, {"DefNum", 1}, {"ColDef_id_0", 2}, {"ColDef_align_0", 9}, {"ColDef_width_0", -30}},
         {2},
         LVCFMT_CENTER,
         0},
        {"huge width clamped",
         1,
         {{"DefColId 0", 2}, {"DefNum", 1}, {"ColDef_id_0", 2}, {"ColDef_align_0", -3}, {"ColDef_width_0", 1 << 30}},
         {2},
         LVCFMT_LEFT,
         CGfxColumnManager::kMaxColumnWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zorvex::MemoryProfile fresh;
        fresh.WriteInt(kSection, "NumDef", c.numDef);
        for (const auto& [key, value] : c.values) fresh.WriteInt(kSection, key, value);
        // Each case works on a copy of the fixture's manager and a fresh profile, so no case sees
        // another's values.
        CGfxColumnManager copy(manager);
        copy.ReadFromProfile(fresh, "Signal decoder ");
        EXPECT_EQ(copy.GetShownIds(), c.shown);
        EXPECT_EQ(copy.GetDef(2).m_nAlign, c.align);
        EXPECT_EQ(copy.GetDef(2).m_nWidth, c.width);
    }
}

// The reading manager starts with its own texts and widths, and the saved values replace them.
// Column 0 is not shown, yet it comes back with its fixed-width flag, so definitions are saved for
// columns that are not shown too.
TEST_F(ColumnProfile, WrittenLayoutReadsBack) {
    manager.SetShownColumns({2, 1});
    manager.GetDef(2).m_nWidth = 66;
    manager.WriteToProfile(profile, "Signal decoder ");
    CGfxColumnManager other;
    other.DefineColumn(0, "x", nullptr, 0, 1, 0);
    other.DefineColumn(1, "y", nullptr, 0, 1, 0);
    other.DefineColumn(2, "z", nullptr, 0, 1, 0);
    other.ReadFromProfile(profile, "Signal decoder ");
    EXPECT_EQ(other.GetShownIds(), (std::vector<int>{2, 1}));
    EXPECT_EQ(other.GetDef(2).m_nWidth, 66);
    EXPECT_EQ(other.GetDef(2).m_pszText, "Alias");
    EXPECT_EQ(other.GetDef(0).m_dwFlags, GFXCOL_FIXEDWIDTH);
}

}  // namespace
