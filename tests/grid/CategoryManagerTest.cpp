#include <gtest/gtest.h>

#include "grid/CategoryRowLayout.h"
#include "grid/GfxCategoryManager.h"
#include "grid/GfxListSorter.h"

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
    // Town names as the owner's text of column 1 ("Nome").
    void ShowTowns() {
        list.SetDispInfo([this](int, int position, intptr_t data, std::string& text) {
            asked.push_back(data);
            static const char* const kTowns[] = {"", "Como", "Aosta", "Bolzano", "Roma", "Palermo", "Bari", "Napoli"};
            if (list.GetColumnId(position) == 1 && data >= 1 && data <= 7) text = kTowns[data];
        });
    }
    // The town column of every row shown.
    std::vector<std::string> Towns() const {
        std::vector<std::string> towns;
        for (int r = 0; r < list.GetItemCount(); ++r) towns.push_back(list.CellText(r, 1));
        return towns;
    }

    GridModel list;
    std::unique_ptr<CGfxCategoryManager> manager;
    GFXCATEGORIZEITEMFN byRegion;
    std::vector<intptr_t> asked;  // item data the owner was asked texts for
};

TEST(CategoryHeader, TextForNoneOneAndSeveralRows) {
    CGfxCategory nord;
    nord.m_strName = "Nord";
    EXPECT_EQ(nord.HeaderText(), "Categoria: Nord (0 elementi)");
    nord.m_items = {7};
    EXPECT_EQ(nord.HeaderText(), "Categoria: Nord (1 elemento)");
    nord.m_items = {7, 8, 9};
    EXPECT_EQ(nord.HeaderText(), "Categoria: Nord (3 elementi)");
    nord.m_strKey = "N";
    nord.Free();
    EXPECT_EQ(nord.HeaderText(), "Categoria:  (0 elementi)");
    EXPECT_EQ(nord.m_strKey, "");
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
    std::vector<zorvex::GridRect> rects;
    list.TakeInvalidation(rects);
    list.SetCategoryRowHeight(20);
    EXPECT_EQ(list.GetItemRect(2).top, 20 + 2 * 20);
    EXPECT_TRUE(list.TakeInvalidation(rects));  // every row moved
    EXPECT_EQ(list.GetColumnWidth(0), 18);      // the gutter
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

// Sorting a grouped list sorts each category's rows; the headers keep the
// order the categories were added in (a plain sort would put "Categoria:
// Centro" first) and expanded categories stay expanded.
TEST_F(Categories, SortingKeepsRowsUnderTheirHeaders) {
    struct Case {
        bool ascending;
        std::vector<intptr_t> rows;
        std::vector<intptr_t> plainRows;
    };
    const Case cases[] = {
        // Aosta Bolzano Como; Bari Napoli Palermo
        {true, {-100, 2, 3, 1, -101, -102, 6, 7, 5}, {2, 6, 3, 1, 7, 5, 4}},
        {false, {-100, 1, 3, 2, -101, -102, 5, 7, 6}, {4, 5, 7, 1, 3, 6, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ascending ? "ascending" : "descending");
        list.DeleteAllItems();
        for (int r = 0; r < 7; ++r) list.InsertItemEx(r, r + 1);
        ShowTowns();
        list.ModifyStyle(0, GFXLS_SORT);
        list.SetSortColumn(1);
        ASSERT_TRUE(Enable(true));
        manager->Toggle(list, 2);  // Sud
        manager->Toggle(list, 0);  // Nord
        ASSERT_TRUE(zorvex::SortBySortColumn(list, nullptr, c.ascending));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (3 elementi)");
        EXPECT_EQ(list.CellText(5, 0), "Categoria: Sud (3 elementi)");
        EXPECT_TRUE(list.IsCategoryMode());
        // Restoring the plain rows shows them in the sorted order.
        ASSERT_TRUE(Enable(false));
        EXPECT_EQ(Rows(), c.plainRows);
    }
}

TEST_F(Categories, SortingKeepsSelectionTextsAndCollapsedCategories) {
    ShowTowns();
    list.ModifyStyle(0, GFXLS_SORT);
    ASSERT_TRUE(Enable(true));
    manager->Toggle(list, 2);  // Sud: Palermo, Bari, Napoli
    list.SetCellText(3, 1, 5, "Zafferana");
    list.SelectOnly(5);                                        // Napoli
    ASSERT_TRUE(zorvex::SortOnColumnClick(list, nullptr, 1));  // the first click sorts ascending
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, -102, 6, 7, 5}));
    EXPECT_EQ(Towns(), (std::vector<std::string>{"", "", "", "Bari", "Napoli", "Zafferana"}));
    EXPECT_EQ(list.GetFirstSelected(), 4);  // Napoli stays selected
    EXPECT_EQ(list.GetFocusedRow(), 4);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    // Nord was collapsed while sorting: its rows come sorted when expanded.
    manager->Toggle(list, 0);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, 2, 3, 1, -101, -102, 6, 7, 5}));
}

// A record set sorted by its query comes back as new plain rows: they are
// inserted as plain rows and grouped with the categories as they stand.
TEST_F(Categories, RowsLoadedAnewWhileRegroupingAreGrouped) {
    ASSERT_TRUE(Enable(true));
    manager->Toggle(list, 0);
    manager->Regroup(list, [&] {
        list.DeleteAllItems();
        for (int r = 0; r < 8; ++r) EXPECT_EQ(list.InsertItemEx(r, 8 - r), r);
    });
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, 3, 2, 1, -101, -102}));
    EXPECT_EQ(list.CellText(5, 0), "Categoria: Sud (4 elementi)");
    EXPECT_TRUE(list.IsCategoryMode());
}

// In category mode the list's row operations find rows by item data: the
// row index given is a shown row's and says nothing about the data row.
TEST_F(Categories, CellTextsFollowTheDataRowWhereverItIsShown) {
    ShowTowns();
    ASSERT_TRUE(Enable(true));
    list.SetCellText(0, 1, 4, "Rieti");  // row 0 is Nord's header; data 4 is Roma, hidden under Centro
    EXPECT_EQ(list.CellText(0, 1), "");
    EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (3 elementi)");
    manager->Toggle(list, 1);
    EXPECT_EQ(list.CellText(2, 1), "Rieti");
    manager->Toggle(list, 1);
    manager->Toggle(list, 1);
    EXPECT_EQ(list.CellText(2, 1), "Rieti");  // still there after collapse and expand

    // A header row's data changes nothing, neither does data of no row.
    list.SetCellText(1, 0, manager->GetCategory(1).HeaderData(), "x");
    list.ResetCellText(1, 0, manager->GetCategory(0).HeaderData());
    list.SetCellText(2, 1, 99, "x");
    EXPECT_EQ(list.CellText(1, 0), "Categoria: Centro (1 elemento)");
    EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (3 elementi)");

    // Restored, the text sits on the plain row of data 4 (row 3).
    manager->Uncategorize(list);
    EXPECT_EQ(Towns(), (std::vector<std::string>{"Como", "Aosta", "Bolzano", "Rieti", "Palermo", "Bari", "Napoli"}));
    ASSERT_TRUE(Enable(true));
    EXPECT_EQ(list.CellText(2, 1), "Rieti");  // Centro kept its expansion and the row its text
    list.ResetCellText(2, 1, 4);
    EXPECT_EQ(list.CellText(2, 1), "Roma");
    manager->Toggle(list, 1);
    manager->Toggle(list, 1);
    EXPECT_EQ(list.CellText(2, 1), "Roma");
}

TEST_F(Categories, HeaderRowsNeverAskTheOwner) {
    ShowTowns();
    ASSERT_TRUE(Enable(true));
    asked.clear();
    EXPECT_EQ(list.ClipboardText(false),
              "Categoria: Nord (3 elementi)\t\nCategoria: Centro (1 elemento)\t\n"
              "Categoria: Sud (3 elementi)\t");
    EXPECT_TRUE(asked.empty());
    list.SetGetCellTextCallback([this](int, int, intptr_t data, std::string&) { asked.push_back(data); });
    EXPECT_EQ(list.CellText(0, 1), "");
    EXPECT_TRUE(asked.empty());
}

TEST_F(Categories, DeletedAndInsertedRowsChangeTheHeaderCounts) {
    // Data 4 is listed under Centro and under Sud.
    byRegion = [](CGfxCategoryManager& m, intptr_t* data) {
        for (const char* name : {"Nord", "Centro", "Sud"}) {
            if (m.FindCategory(name) < 0) m.AddCategory(name, name);
        }
        if (*data <= 3) m.AddItem(0, *data);
        if (*data == 4) m.AddItem(1, *data);
        if (*data >= 4) m.AddItem(2, *data);
    };
    ShowTowns();
    ASSERT_TRUE(Enable(true));
    manager->Toggle(list, 2);
    manager->Toggle(list, 1);
    ASSERT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, 4, -102, 4, 5, 6, 7}));
    list.SetCellText(4, 1, 4, "Rieti");
    EXPECT_EQ(list.CellText(2, 1), "Rieti");  // both rows of data 4

    EXPECT_FALSE(list.DeleteItemEx(0, manager->GetCategory(0).HeaderData()));
    EXPECT_FALSE(list.DeleteItemEx(0, 99));
    EXPECT_EQ(list.GetItemCount(), 8);
    EXPECT_TRUE(list.DeleteItemEx(0, 4));  // row 0 is a header: the data decides
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, -102, 5, 6, 7}));
    EXPECT_EQ(list.CellText(1, 0), "Categoria: Centro (0 elementi)");
    EXPECT_EQ(list.CellText(2, 0), "Categoria: Sud (3 elementi)");
    EXPECT_TRUE(list.DeleteItemEx(3, 2));  // hidden under the collapsed Nord
    EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (2 elementi)");

    // The list's own insertion goes through the categories.
    // Centro and Sud are expanded: a row under each header; the result is the last.
    EXPECT_EQ(list.InsertItemEx(0, 4), 4);
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{-100, -101, 4, -102, 4, 5, 6, 7}));
    EXPECT_EQ(list.CellText(1, 0), "Categoria: Centro (1 elemento)");
    EXPECT_EQ(list.CellText(3, 0), "Categoria: Sud (4 elementi)");
    EXPECT_EQ(list.CellText(2, 1), "Roma");  // the deleted row's text went with it
    EXPECT_EQ(list.InsertItemEx(0, 1), -1);  // Nord is collapsed
    EXPECT_EQ(list.CellText(0, 0), "Categoria: Nord (3 elementi)");

    ASSERT_TRUE(Enable(false));
    EXPECT_EQ(Rows(), (std::vector<intptr_t>{1, 3, 5, 6, 7, 4, 1}));
}

TEST_F(Categories, TheGutterShowsNoImagesTheBackgroundStays) {
    ASSERT_TRUE(Enable(true));
    GridModel::ColumnMasks masks;
    masks.image = 1u << 1;
    list.SetMasks(masks);
    list.ModifyStyle(0, GFXLS_IMAGECOLUMNS);
    list.SetDispInfo([](int, int, intptr_t, std::string& text) { text = "3"; });
    ASSERT_TRUE(manager->Toggle(list, 0));  // the first category opens
    const int member = 1;
    ASSERT_LT(manager->IsCategoryItem(list.GetItemData(member)), 0);
    list.SetItemState(member, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
    zorvex::RowImages images;
    images.background = {true, 16, 16};
    images.state = {true, 12, 12};
    images.smallIcons = {true, 16, 16};
    images.cell = {true, 10, 10};
    zorvex::RowLayout layout;
    zorvex::LayoutCategoryRow(list, *manager, member, 1000, {}, images, 0, 0, 300, layout);
    std::vector<zorvex::RowImageSource> sources;
    for (const zorvex::RowPiece& piece : layout.pieces) {
        if (piece.kind != zorvex::RowPiece::Kind::Image) continue;
        if (sources.empty() || sources.back() != piece.source) sources.push_back(piece.source);
    }
    EXPECT_EQ(sources,
              (std::vector<zorvex::RowImageSource>{zorvex::RowImageSource::Background, zorvex::RowImageSource::Cell}));
}

TEST_F(Categories, NoListTipInTheGutterOrOnHeaderRows) {
    ShowTowns();
    list.ModifyStyle(0, GFXLS_LISTTIP);
    ASSERT_TRUE(Enable(true));
    manager->Toggle(list, 1);  // Centro: row 2 is Roma
    const int header = list.HeaderHeight();
    struct Case {
        int x, row;
        bool show;
    };
    const Case cases[] = {{30, 2, true}, {5, 2, false}, {30, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 1000 + c.x);
        EXPECT_EQ(list.DecideListTip(c.x, header + c.row * 16 + 5, 0, true, true).show, c.show);
    }
}

}  // namespace
