#include <gtest/gtest.h>

#include "grid/GfxCategoryManager.h"

using zorvex::GridModel;

namespace {

// Rows with item data 1-7 sorted by their data into Nord (1, 2, 3),
// Centro (4) and Sud (5-7); the first column is an empty gutter with id 0.
class Categories : public ::testing::Test {
protected:
    void SetUp() override {
        list.SetHasHeader(true);
        list.SetHeaderHeight(20);
        list.SetClientSize(300, 200);
        list.InsertColumn(0, {0, 0, 0, ""});
        list.InsertColumn(1, {1, 0, 80, "Nome"});
        for (int r = 0; r < 7; ++r) list.InsertItemEx(r, r + 1);
        byRegion = [](CGfxCategoryManager& m, intptr_t* data) {
            const char* key = *data <= 3 ? "N" : *data == 4 ? "C" : "S";
            int c = m.FindCategory(key);
            if (c < 0) c = m.AddCategory(*data <= 3 ? "Nord" : *data == 4 ? "Centro" : "Sud", key);
            m.AddItem(c, *data);
        };
    }
    std::vector<intptr_t> Rows() const {
        std::vector<intptr_t> rows;
        for (int r = 0; r < list.GetItemCount(); ++r) {
            int c = manager ? manager->IsCategoryItem(list.GetItemData(r)) : -1;
            rows.push_back(c >= 0 ? -100 - c : list.GetItemData(r));  // headers as -100 - index
        }
        return rows;
    }
    bool Enable(bool on) { return zorvex::EnableCategories(list, manager, on, byRegion, {}, false); }

    GridModel list;
    std::unique_ptr<CGfxCategoryManager> manager;
    GFXCATEGORIZEITEMFN byRegion;
};

TEST(CategoryHeader, TextForNoneOneAndSeveralRows) {
    CGfxCategory nord;
    nord.m_strName = "Nord";
    EXPECT_EQ(nord.HeaderText(), "Categoria: Nord (0 elementi)");
    nord.m_items = {7};
    EXPECT_EQ(nord.HeaderText(), "Categoria: Nord (1 elemento)");
    nord.m_items = {7, 8, 9};
    EXPECT_EQ(nord.HeaderText(), "Categoria: Nord (3 elementi)");
}

TEST(CategoryFind, KeysDatesAndHalfOpenRanges) {
    CGfxCategoryManager m;
    EXPECT_EQ(m.AddRangeCategory("Bassa", 0, 10), 0);
    EXPECT_EQ(m.AddRangeCategory("Alta", 10, 20), 1);
    EXPECT_EQ(m.AddCategory("Nord", "N"), 2);
    EXPECT_EQ(m.AddDateCategory("Gennaio", 1000, 2000), 3);
    EXPECT_EQ(m.FindCategoryByRange(10), 1);
    EXPECT_EQ(m.FindCategoryByRange(19.5), 1);
    EXPECT_EQ(m.FindCategoryByRange(20), -1);
    EXPECT_EQ(m.FindCategoryByRange(9.99), 0);
    EXPECT_EQ(m.FindCategory("N"), 2);
    EXPECT_EQ(m.FindCategory("n"), -1);
    EXPECT_EQ(m.FindCategoryByDate(1999), 3);
    EXPECT_EQ(m.FindCategoryByDate(2000), -1);
    EXPECT_FALSE(m.AddItem(4, 1));
    EXPECT_FALSE(m.AddItem(-1, 1));
    // Categories grow as needed and keep their records where they are.
    const CGfxCategory* first = &m.GetCategory(0);
    for (int i = 0; i < 100; ++i) m.AddItem(m.AddCategory("x", std::to_string(i)), i);
    EXPECT_EQ(&m.GetCategory(0), first);
    EXPECT_EQ(m.IsCategoryItem(first->HeaderData()), 0);
    EXPECT_EQ(m.IsCategoryItem(1), -1);
}

TEST_F(Categories, HeadersInOrderThenExpandAndCollapseBetweenThem) {
    ASSERT_TRUE(Enable(true));
    EXPECT_TRUE(list.IsCategoryMode());
    EXPECT_EQ(list.ItemHeight(), 16);
    EXPECT_EQ(list.GetColumnWidth(0), 18);  // the gutter
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, -102}));
    EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (3 elementi)");
    EXPECT_EQ(list.CellText(1, 0), "Categoria: Centro (1 elemento)");

    EXPECT_FALSE(manager->Toggle(list, 5));
    EXPECT_TRUE(manager->Toggle(list, 1));
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, 4, -102}));
    EXPECT_TRUE(manager->Toggle(list, 3));
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, 4, -102, 5, 6, 7}));
    EXPECT_TRUE(manager->Toggle(list, 1));
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, -102, 5, 6, 7}));
    EXPECT_TRUE(manager->GetCategory(2).m_bExpanded);
    EXPECT_FALSE(manager->GetCategory(1).m_bExpanded);
    // A header row at the end collapses without deleting anything.
    manager->Collapse(2, 5, list);
    EXPECT_EQ(list.GetItemCount(), 6);
}

TEST_F(Categories, UncategorizeRestoresTheRowsAndEnablingTwiceIsClean) {
    ASSERT_TRUE(Enable(true));
    manager->Toggle(list, 0);
    ASSERT_TRUE(Enable(true));  // again: the same categories, not doubled
    EXPECT_EQ(manager->GetCount(), 3);
    EXPECT_EQ(manager->GetCategory(0).Count(), 3);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, 1, 2, 3, -101, -102}));

    ASSERT_TRUE(Enable(false));
    EXPECT_EQ(manager, nullptr);
    EXPECT_FALSE(list.IsCategoryMode());
    EXPECT_EQ(list.ItemHeight(), 17);
    EXPECT_EQ(list.GetColumnWidth(0), 0);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Enable(false));  // without a manager: nothing
}

TEST_F(Categories, EnablingWithoutACallbackIsRefused) {
    EXPECT_FALSE(zorvex::EnableCategories(list, manager, true, {}, {}, false));
    EXPECT_EQ(manager, nullptr);
    EXPECT_EQ(list.GetItemCount(), 7);
    EXPECT_FALSE(list.IsCategoryMode());
    CGfxCategoryManager bare;
    EXPECT_FALSE(bare.Categorize(list));
    EXPECT_EQ(list.GetItemCount(), 7);
}

TEST_F(Categories, WholeListCallbackGetsRowIndexes) {
    GFXCATEGORIZEALLFN all = [](CGfxCategoryManager& m) {
        int c = m.AddCategory("Tutti", "T");
        for (intptr_t data : m.ItemData()) m.AddItem(c, data);
    };
    ASSERT_TRUE(zorvex::EnableCategories(list, manager, true, {}, all, true));
    manager->Toggle(list, 0);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Categories, InsertedRowsUpdateHeadersAndShowUnderExpandedOnes) {
    ASSERT_TRUE(Enable(true));
    EXPECT_EQ(manager->InsertItem(list, 2), -1);  // Nord is collapsed
    EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (4 elementi)");
    EXPECT_EQ(list.GetItemCount(), 3);

    manager->Toggle(list, 1);  // Centro
    EXPECT_EQ(manager->InsertItem(list, 4), 2);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, 4, 4, -102}));
    EXPECT_EQ(list.CellText(1, 0), "Categoria: Centro (2 elementi)");

    // A row that opens a new category appends its header row.
    byRegion = [](CGfxCategoryManager& m, intptr_t* data) { m.AddItem(m.AddCategory("Isole", "I"), *data); };
    manager->SetCategorizeItem(byRegion);
    EXPECT_EQ(manager->InsertItem(list, 9), -1);
    EXPECT_EQ(Rows().back(), -103);
    EXPECT_EQ(list.CellText(5, 0), "Categoria: Isole (1 elemento)");

    manager->Uncategorize(list);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{1, 2, 3, 4, 5, 6, 7, 2, 4, 9}));
}

}  // namespace
