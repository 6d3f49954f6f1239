// The record set over SQLite and a grid bound to it, on a temporary file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "grid/GfxCategoryManager.h"
#include "grid/GfxDefs.h"
#include "grid/GfxListSorter.h"
#include "grid/GridModel.h"
#include "grid/RecordsetBinding.h"
#include "grid/TempDatabase.h"

namespace {

// Rowid order is Ann, O'Neil, Bob, and a bound list loads its rows in that order. O'Neil has a
// null Pay and Born, team 3 has a null name, Empty has no rows, and the last table's name and
// column contain a double quote.
constexpr const char* kPeople =
    "CREATE TABLE People(Name TEXT, Age INTEGER, Active BOOLEAN, Team INT, Pay CURRENCY, Born DATE);"
    "INSERT INTO People VALUES('Ann', 41, 1, 2, 1234.5, '2004-03-05');"
    "INSERT INTO People VALUES('O''Neil', 29, 0, 1, NULL, NULL);"
    "INSERT INTO People VALUES('Bob', 35, 1, 3, 10, '1999-12-31');"
    "CREATE TABLE Teams(Id INTEGER, Name TEXT);"
    "INSERT INTO Teams VALUES(1, 'Red'), (2, 'Blue''s'), (3, NULL);"
    "CREATE TABLE Empty(Name TEXT);"
    "CREATE TABLE \"odd\"\"name\"(\"x\"\"y\" TEXT); INSERT INTO \"odd\"\"name\" VALUES('v');";

// Declared types map by name: INTEGER gives BigInt, a length in parentheses still gives Text, and
// an empty declaration is Text.
TEST(Recordset, DeclaredTypesAndValueTexts) {
    struct Case {
        const char* declared;
        FieldType type;
    };
    const Case types[] = {{"BOOLEAN", FieldType::Boolean},
                          {"TINYINT", FieldType::Byte},
                          {"SMALLINT", FieldType::Integer},
                          {"INTEGER", FieldType::BigInt},
                          {"BIGINT", FieldType::BigInt},
                          {"LONG", FieldType::Long},
                          {"CURRENCY", FieldType::Currency},
                          {"FLOAT", FieldType::Single},
                          {"DOUBLE", FieldType::Double},
                          {"DATETIME", FieldType::Date},
                          {"VARCHAR(20)", FieldType::Text},
                          {"BLOB", FieldType::Binary},
                          {"", FieldType::Text}};
    for (const Case& c : types) EXPECT_EQ(FieldTypeFromDeclared(c.declared), c.type) << c.declared;

    struct Text {
        FieldType type;
        FieldValue value;
        const char* text;  // nullptr: no text, the old one stays
        // A value that does not fit its field's type shows as the file holds it.
    };
    // Integers print as stored even beyond the type's range, and Double and Single print six
    // decimals. Currency prints two decimals, or up to four when more are held. A valid date
    // prints as a long date and an invalid one as stored; null and binary values give no text.
    const Text texts[] = {
        {FieldType::Long, FieldValue::Int(-42), "-42"},
        {FieldType::Integer, FieldValue::Int(70000), "70000"},
        {FieldType::Long, FieldValue::Int(5000000000), "5000000000"},
        {FieldType::BigInt, FieldValue::Int(INT64_MIN), "-9223372036854775808"},
        {FieldType::Long, FieldValue::Text("abc"), "abc"},
        {FieldType::Long, FieldValue::Real(2.5), "2.5"},
        {FieldType::Boolean, FieldValue::Text("yes"), "yes"},
        {FieldType::Byte, FieldValue::Int(200), "200"},
        {FieldType::Double, FieldValue::Real(2.5), "2.500000"},
        {FieldType::Single, FieldValue::Int(3), "3.000000"},
        {FieldType::Currency, FieldValue::Real(1234.5), "1234.50"},
        {FieldType::Currency, FieldValue::Int(-3), "-3.00"},
        {FieldType::Currency, FieldValue::Real(0.12345), "0.1235"},  // a currency holds four decimals
        {FieldType::Currency, FieldValue::Real(-0.001), "-0.001"},
        {FieldType::Currency, FieldValue::Real(0.1 + 0.2), "0.30"},  // no binary residue shows
        {FieldType::Currency, FieldValue::Real(-12345678901.23), "-12345678901.23"},
        {FieldType::Currency, FieldValue::Real(1e16), "1e+16"},  // beyond a currency's range
        {FieldType::Date, FieldValue::Text("2004-03-05"), "Friday, March 05, 2004"},
        {FieldType::Date, FieldValue::Text("2004-02-30"), "2004-02-30"},
        {FieldType::Boolean, FieldValue::Int(1), "true"},
        {FieldType::Boolean, FieldValue::Int(0), "false"},
        {FieldType::Text, FieldValue::Text("O'Neil"), "O'Neil"},
        {FieldType::Text, FieldValue{}, nullptr},
        {FieldType::Binary, FieldValue::Text("x"), nullptr},
        {FieldType::Text, FieldValue::Blob(std::string("ab\0c", 4)), "ab"},  // a cell's text ends at a zero byte
        {FieldType::Binary, FieldValue::Blob("x"), nullptr},
    };
    for (const Text& t : texts) {
        // Starting from "old" shows whether FormatFieldValue left the text untouched when it
        // returned false.
        std::string text = "old";
        const bool formatted = FormatFieldValue(t.type, t.value, text);
        EXPECT_EQ(formatted, t.text != nullptr) << static_cast<int>(t.type);
        EXPECT_EQ(text, t.text ? t.text : "old");
    }
    // Inner double quotes are doubled and the whole name is wrapped: a"b becomes "a""b".
    EXPECT_EQ(QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(Recordset, ConversionOfTypedText) {
    struct Case {
        FieldType type;
        const char* text;
        bool ok;
    };
    // The whole text must convert. "12x" and "" fail for Long, 256 is past a Byte, 2147483648 is
    // past a Long and a decimal comma is refused, while an empty Text is valid.
    const Case cases[] = {
        {FieldType::Long, "12", true},
        {FieldType::Long, "12x", false},
        {FieldType::Long, "", false},
        {FieldType::Byte, "256", false},
        {FieldType::Integer, "-32768", true},
        {FieldType::Double, "1.5e3", true},
        {FieldType::Double, "1,5", false},
        {FieldType::Boolean, "TRUE", true},
        {FieldType::Boolean, "maybe", false},
        {FieldType::Date, "2004-13-01", false},
        {FieldType::Date, "2004-03-05", true},
        {FieldType::Text, "", true},
        {FieldType::Long, "2147483648", false},
        {FieldType::BigInt, "-9223372036854775808", true},
        {FieldType::BigInt, "9223372036854775808", false},
    };
    for (const Case& c : cases) {
        FieldValue value;
        EXPECT_EQ(ParseFieldValue(c.type, c.text, value), c.ok) << c.text;
    }
}

TEST(Recordset, CurrencyTextReadsBackAsTheSameValue) {
    struct Case {
        const char* typed;
        const char* shown;  // nullptr: refused
    };
    // Parsing rounds to four decimals, so 12.34567 becomes 12.3457; 0.00001 rounds to zero and
    // 1e16 is outside a currency's range and refused.
    const Case cases[] = {
        {"12.34567", "12.3457"}, {"-0.5", "-0.50"}, {"1e3", "1000.00"}, {"0.00001", "0.00"}, {"1e16", nullptr},
    };
    for (const Case& c : cases) {
        FieldValue value;
        std::string text;
        ASSERT_EQ(ParseFieldValue(FieldType::Currency, c.typed, value), c.shown != nullptr) << c.typed;
        if (!c.shown) continue;
        ASSERT_TRUE(FormatFieldValue(FieldType::Currency, value, text));
        EXPECT_EQ(text, c.shown);
        FieldValue again;
        ASSERT_TRUE(ParseFieldValue(FieldType::Currency, text, again));
        EXPECT_EQ(again, value) << c.typed;
    }
}

TEST(Recordset, NavigationEditSortAndRequery) {
    TempDatabase db(kPeople);
    CRecordset set;
    ASSERT_TRUE(set.Open(db.path, "People")) << set.GetLastError();
    // Six fields; FindField matches the name in any case.
    ASSERT_EQ(set.GetFieldCount(), 6);
    EXPECT_EQ(set.GetFieldInfo(1).name, "Age");
    EXPECT_EQ(set.FindField("aGe"), 1);
    // Positions are 0-based, so with three records MoveNext after the last sets EOF and position 3
    // is refused.
    EXPECT_EQ(set.GetRecordCount(), 3);
    set.MoveLast();
    set.MoveNext();
    EXPECT_TRUE(set.IsEOF());
    EXPECT_FALSE(set.SetAbsolutePosition(3));
    // Position 1 is O'Neil, whose Pay (field 4) is null.
    ASSERT_TRUE(set.SetAbsolutePosition(1));
    EXPECT_TRUE(set.IsFieldNull(4));

    // A text that is no number writes nothing; a good one converts.
    ASSERT_TRUE(set.Edit());
    EXPECT_FALSE(set.SetFieldValue(1, "thirty"));
    ASSERT_TRUE(set.SetFieldValue(1, " 30 "));
    ASSERT_TRUE(set.Update());
    FieldValue age;
    ASSERT_TRUE(set.GetFieldValue(1, age));
    EXPECT_EQ(age, FieldValue::Int(30));

    // SetSort takes a field name in any case and fails for an unknown one; the order takes effect
    // only at Requery.
    ASSERT_TRUE(set.SetSort("age", true));
    EXPECT_FALSE(set.SetSort("Nope"));
    ASSERT_TRUE(set.Requery());
    std::string names;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        FieldValue name;
        set.GetFieldValue(0, name);
        names += name.text + ";";
    }
    EXPECT_EQ(names, "Ann;Bob;O'Neil;");  // 41, 35, 30: the update is in the file

    // After the sort, O'Neil sits at position 2.
    EXPECT_TRUE(set.FindFirst(0, "O'Neil"));
    EXPECT_EQ(set.GetAbsolutePosition(), 2);
    // The text is matched as one value of Age, so nothing is found and the position stays at 2.
    EXPECT_FALSE(set.FindFirst(1, "1 OR 1=1"));
    EXPECT_EQ(set.GetAbsolutePosition(), 2);

    CRecordset odd;
    // The name is passed without quoting; the set quotes it when it builds its SQL.
    ASSERT_TRUE(odd.Open(db.path, "odd\"name")) << odd.GetLastError();
    EXPECT_EQ(odd.GetFieldInfo(0).name, "x\"y");
    CRecordset missing;
    // Opening a missing table fails and leaves the set closed.
    EXPECT_FALSE(missing.Open(db.path, "Nope"));
    EXPECT_FALSE(missing.IsOpen());
}

// The first column of every row a query gives, each followed by ";"; read
// afresh through a connection of its own.
std::string Query(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string texts;
    sqlite3_exec(
        db, sql,
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "NULL") + ";";
            // Returning 0 lets sqlite3_exec go on to the next row.
            return 0;
        },
        &texts, nullptr);
    sqlite3_close(db);
    return texts;
}

// People on a file of its own, bound to a list; `readOnly` opens the file
// for reading only. Locks of other programs are waited for only briefly.
class BoundPeople {
public:
    // The set is opened and loaded before the trace and error callbacks are installed, so only
    // calls made later are recorded.
    explicit BoundPeople(bool readOnly = false) {
        list.SetHasHeader(true);
        // The read-only case opens through an SQLite URI with mode=ro; Teams is opened normally
        // for lookups.
        EXPECT_TRUE(people.Open(readOnly ? "file:" + db.path + "?mode=ro" : db.path, "People"))
            << people.GetLastError();
        EXPECT_TRUE(teams.Open(db.path, "Teams"));
        // A 50 ms busy timeout makes a write that meets another connection's lock fail quickly.
        people.SetBusyTimeout(50);
        binding.SetRecordset(&people);
        EXPECT_TRUE(binding.InitColumnsFromRecordset());
        EXPECT_TRUE(binding.LoadRecordset());
        binding.SetTrace([this](const std::string& line) { trace += line; });
        binding.SetErrorReport([this](const std::string& error) { errors.push_back(error); });
    }
    // Reads a cell the way the list would, through the binding with the row's item data.
    std::string Text(int row, int position) {
        std::string text;
        binding.GetFieldText(row, position, list.GetItemData(row), text);
        return text;
    }
    // Sends the end-of-edit notice a grid would send: column id, row in m_lParam and the typed
    // text. The tests expect false back whether the write succeeded or not.
    bool EndEdit(int row, int columnId, const std::string& text) {
        CGfxCellInfo info;
        info.m_nKind = GFXCELL_ENDEDIT;
        info.m_nColumn = columnId;
        info.m_lParam = row;
        info.m_strText = text;
        return binding.OnRecordsetCellInfo(&info);
    }
    // The binding answers a choices request by setting m_pChoices; a null pointer is read as no
    // choices.
    std::vector<std::string> Choices(int columnId) {
        CGfxCellInfo info;
        info.m_nKind = GFXCELL_CHOICES;
        info.m_nColumn = columnId;
        EXPECT_TRUE(binding.OnRecordsetCellInfo(&info));
        return info.m_pChoices ? *info.m_pChoices : std::vector<std::string>{};
    }
    // The Name column of every row, header rows of categories as "|".
    std::string Names() {
        std::string names;
        for (int r = 0; r < list.GetItemCount(); ++r) names += (list.IsHeaderRow(r) ? "|" : Text(r, 1)) + ";";
        return names;
    }
    // Passing the binding makes a header click sort through the record set rather than in the
    // list.
    bool Click(int position) { return zorvex::SortOnColumnClick(list, binding.GetColumnManager(), position, &binding); }
    TempDatabase db{kPeople};
    CRecordset people, teams;
    zorvex::GridModel list;
    // Declared after the list and sets, so it is built after them and destroyed before them.
    CGfxRecordsetBinding binding{list};
    std::string trace;
    std::vector<std::string> errors;
};

class BoundGrid : public ::testing::Test, public BoundPeople {};

TEST_F(BoundGrid, ColumnsFromFieldsAndCellTexts) {
    // Column 0 has no field, and field i shows at column i + 1, giving 7 columns for 6 fields.
    ASSERT_EQ(list.GetColumnCount(), 7);
    EXPECT_EQ(binding.GetColumnManager()->GetShownIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.GetColumn(0).text, "");
    EXPECT_EQ(list.GetColumn(2).text, "Age");
    const auto& masks = list.Masks();
    // Numeric mask bits 2, 4 and 5 are Age, Team and Pay; Name and Age are editable, and the
    // boolean Active at 3 is a drop list.
    EXPECT_EQ(masks.numeric, (1u << 2) | (1u << 4) | (1u << 5));
    EXPECT_EQ(masks.edit & ((1u << 1) | (1u << 2)), (1u << 1) | (1u << 2));
    EXPECT_EQ(masks.dropList, 1u << 3);
    // Column commands are off while a record set supplies the columns.
    EXPECT_FALSE(binding.ColumnCommandsEnabled());

    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_EQ(Text(0, 1), "Ann");
    EXPECT_EQ(Text(0, 2), "41");
    EXPECT_EQ(Text(1, 3), "false");
    EXPECT_EQ(Text(0, 5), "1234.50");
    EXPECT_EQ(Text(0, 6), "Friday, March 05, 2004");
    EXPECT_EQ(Text(1, 6), "");  // null: nothing
    // A boolean column offers true and false as its choices.
    EXPECT_EQ(Choices(3), (std::vector<std::string>{"true", "false"}));
}

TEST_F(BoundGrid, LookupShowsAndWritesKeys) {
    // An unknown display field refuses the lookup; field names match in any case.
    EXPECT_FALSE(binding.SetColumnLookupByName("Team", &teams, "Id", "Nope"));
    ASSERT_TRUE(binding.SetColumnLookupByName("team", &teams, "ID", "name"));
    // A lookup column turns into a drop list and stops being an edit.
    EXPECT_NE(list.Masks().dropList & (1u << 4), 0u);
    EXPECT_EQ(list.Masks().edit & (1u << 4), 0u);
    // Cells show the team name for the key: Ann's 2 is Blue's and O'Neil's 1 is Red. Bob's team 3
    // has a null name, so its key shows.
    EXPECT_EQ(Text(0, 4), "Blue's");
    EXPECT_EQ(Text(1, 4), "Red");
    EXPECT_EQ(Text(2, 4), "3");  // null display: the key stays
    // Team 3, whose name is null, is not offered.
    EXPECT_EQ(Choices(4), (std::vector<std::string>{"Red", "Blue's"}));

    // A display text with a quote finds its key; an unknown one writes nothing.
    EXPECT_FALSE(EndEdit(1, 4, "Blue's"));
    EXPECT_EQ(Text(1, 4), "Blue's");
    // The text matches no team name, so nothing is written and no trace line is added.
    EXPECT_FALSE(EndEdit(1, 4, "x' OR '1'='1"));
    EXPECT_EQ(Text(1, 4), "Blue's");
    EXPECT_EQ(trace, "Setting value to 2\n");
}

TEST_F(BoundGrid, EndEditWritesThroughWithConversion) {
    // Bob's age converts and is written.
    EXPECT_FALSE(EndEdit(2, 2, "36"));
    EXPECT_EQ(Text(2, 2), "36");
    // "old" does not convert, so the cell keeps 36.
    EXPECT_FALSE(EndEdit(2, 2, "old"));
    EXPECT_EQ(Text(2, 2), "36");
    // Row 9 does not exist; each failed attempt adds its own error line to the trace, in order.
    EXPECT_FALSE(EndEdit(9, 2, "1"));
    EXPECT_EQ(trace, "Setting value to 36\nError setting value (3)\nError setting value (2)\n");
    // The write is in the file.
    CRecordset again;
    ASSERT_TRUE(again.Open(db.path, "People"));
    again.SetAbsolutePosition(2);
    FieldValue age;
    again.GetFieldValue(1, age);
    EXPECT_EQ(age, FieldValue::Int(36));
}

TEST_F(BoundGrid, HeaderClicksSortThroughTheRecordSetAscendingThenDescending) {
    list.ModifyStyle(0, GFXLS_SORT);
    struct Case {
        int position;
        std::string names;
        bool ascending;
    };
    // Through the binding, the first click on a column sorts ascending and each further click
    // flips. Age 29, 35, 41 gives O'Neil, Bob, Ann.
    const Case kCases[] = {
        {2, "O'Neil;Bob;Ann;", true},                                 // Age, first click: 29, 35, 41
        {2, "Ann;Bob;O'Neil;", false},                                // second click on it: descending
        {1, "Ann;Bob;O'Neil;", true},                                 // another column starts ascending
        {1, "O'Neil;Bob;Ann;", false}, {5, "O'Neil;Bob;Ann;", true},  // Pay: null first, 10, 1234.5
        {3, "O'Neil;Ann;Bob;", true},                                 // Active: false, then true in rowid order
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(Click(c.position));
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(list.Header().SortItem(), c.position);
        EXPECT_EQ(list.Header().IsSortAscending(c.position), c.ascending);
        EXPECT_EQ(list.GetItemCount(), 3);
    }
    // The first column has no field; an unsorted style sorts nothing.
    EXPECT_FALSE(Click(0));
    // Position 7 is past the six field columns.
    EXPECT_FALSE(binding.SortByColumn(7, true));
    EXPECT_EQ(Names(), "O'Neil;Ann;Bob;");
    list.ModifyStyle(GFXLS_SORT, 0);
    EXPECT_FALSE(Click(2));
    EXPECT_EQ(Names(), "O'Neil;Ann;Bob;");
    // The file's records are not touched by sorting.
    CRecordset again;
    ASSERT_TRUE(again.Open(db.path, "People"));
    // A fresh, unsorted set still finds Ann first.
    again.SetAbsolutePosition(0);
    FieldValue name;
    again.GetFieldValue(0, name);
    EXPECT_EQ(name.text, "Ann");
}

TEST_F(BoundGrid, SelectionFollowsItsRecordThroughASort) {
    list.ModifyStyle(0, GFXLS_SORT);
    // Row 0 is Ann, selected and focused.
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // Ann
    ASSERT_TRUE(Click(2));                                                             // Ann goes last
    EXPECT_EQ(list.GetFirstSelected(), 2);
    EXPECT_EQ(list.GetFocusedRow(), 2);
    EXPECT_EQ(list.GetNextItem(2, LVIS_SELECTED), -1);
    EXPECT_EQ(Text(2, 1), "Ann");
    // An edit after the sort writes the record the row shows.
    EXPECT_FALSE(EndEdit(0, 2, "30"));
    CRecordset again;
    ASSERT_TRUE(again.Open(db.path, "People"));
    ASSERT_TRUE(again.FindFirst(0, "O'Neil"));
    FieldValue age;
    again.GetFieldValue(1, age);
    EXPECT_EQ(age, FieldValue::Int(30));
}

TEST_F(BoundGrid, CategoriesAreRebuiltAfterASort) {
    list.ModifyStyle(0, GFXLS_SORT);
    std::unique_ptr<CGfxCategoryManager> manager;
    // Two categories by the Active field, made once and filled from the
    // records in the set's current order.
    GFXCATEGORIZEALLFN byActive = [this](CGfxCategoryManager& m) {
        // Categories are looked up before being added, so a rebuild after a sort reuses the two
        // categories instead of adding more.
        const int yes = m.FindCategory("A") >= 0 ? m.FindCategory("A") : m.AddCategory("Attivi", "A");
        const int no = m.FindCategory("B") >= 0 ? m.FindCategory("B") : m.AddCategory("Altri", "B");
        // Item data is the record's position in the set, so each item is read by moving the set
        // there.
        for (intptr_t data : m.ItemData()) {
            people.SetAbsolutePosition(static_cast<int>(data));
            FieldValue active;
            people.GetFieldValue(2, active);
            // A nonzero Active puts the item in A, otherwise in B.
            m.AddItem(active.integer ? yes : no, data);
        }
    };
    ASSERT_TRUE(zorvex::EnableCategories(list, manager, true, {}, byActive, true));
    // Toggles the two header rows, first at 0 and then at the current last row, so that both
    // categories show their members.
    manager->Toggle(list, 0);
    manager->Toggle(list, list.GetItemCount() - 1);
    EXPECT_EQ(Names(), "|;Ann;Bob;|;O'Neil;");
    // Age ascending reorders within Attivi, Bob 35 before Ann 41; O'Neil stays alone under Altri.
    ASSERT_TRUE(Click(2));
    EXPECT_EQ(Names(), "|;Bob;Ann;|;O'Neil;");
    ASSERT_TRUE(Click(2));
    EXPECT_EQ(Names(), "|;Ann;Bob;|;O'Neil;");
}

TEST(BoundGridOwner, ColumnsFromFieldsReplaceTheOwnersManagerAndGreyTheColumnCommands) {
    TempDatabase db(kPeople);
    CRecordset teams;
    ASSERT_TRUE(teams.Open(db.path, "Teams"));
    zorvex::GridModel list;
    list.SetHasHeader(true);
    std::unique_ptr<CGfxColumnManager> owners = std::make_unique<CGfxColumnManager>();
    owners->DefineColumn(0, "Old", nullptr, LVCFMT_LEFT, 50, 0);
    owners->SetShownColumns({0});
    // The binding is given the owner's manager and keeps working through it.
    CGfxRecordsetBinding binding(list, owners);
    // Column commands are on with no record set, off once a set is bound, and on again after
    // unbinding.
    EXPECT_TRUE(binding.ColumnCommandsEnabled());
    binding.SetRecordset(&teams);
    EXPECT_FALSE(binding.ColumnCommandsEnabled());
    ASSERT_TRUE(binding.InitColumnsFromRecordset());
    // Columns from the fields are defined in the owner's own manager: Teams' two fields give ids
    // 0, 1, 2 with Name at 2.
    EXPECT_EQ(binding.GetColumnManager(), owners.get());
    EXPECT_EQ(owners->GetShownIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(owners->GetDef(2).m_pszText, "Name");
    binding.SetRecordset(nullptr);
    EXPECT_TRUE(binding.ColumnCommandsEnabled());
}

TEST(BoundGridEmpty, EmptySetLoadsNoRowsAndUnboundRefuses) {
    TempDatabase db(kPeople);
    CRecordset empty;
    ASSERT_TRUE(empty.Open(db.path, "Empty"));
    zorvex::GridModel list;
    list.SetHasHeader(true);
    CGfxRecordsetBinding binding(list);
    // Without a record set, building columns and loading rows both fail.
    EXPECT_FALSE(binding.InitColumnsFromRecordset());
    EXPECT_FALSE(binding.LoadRecordset());
    binding.SetRecordset(&empty);
    ASSERT_TRUE(binding.InitColumnsFromRecordset());
    ASSERT_TRUE(binding.LoadRecordset());
    EXPECT_EQ(list.GetItemCount(), 0);
    CGfxCellInfo info;
    info.m_nKind = GFXCELL_CHOICES;
    info.m_nColumn = 1;
    EXPECT_TRUE(binding.SetColumnLookup(0, &empty, 0, 0));
    EXPECT_FALSE(binding.OnRecordsetCellInfo(&info));  // an empty look-up set offers nothing
}

// ---- Files that other programs share ----------------------------------------------

TEST(RecordsetRowIds, AnEditWritesItsOwnRecordWhateverTheColumnsAreNamed) {
    // Each table holds a, b and c; columns of their own named like the row
    // id hold the same value in every record.
    const char* const kTables[] = {
        "CREATE TABLE T(rowid INTEGER, Name TEXT); INSERT INTO T VALUES(7, 'a'), (7, 'b'), (7, 'c');",
        "CREATE TABLE T(OID TEXT, Name TEXT); INSERT INTO T VALUES('k', 'a'), ('k', 'b'), ('k', 'c');",
        "CREATE TABLE T(_ROWID_ INTEGER, Name TEXT); INSERT INTO T VALUES(1, 'a'), (1, 'b'), (1, 'c');",
        "CREATE TABLE T(RowId INTEGER, oid INTEGER, Name TEXT); INSERT INTO T VALUES(1, 1, 'a'), (1, 1, 'b'), (1, 1, "
        "'c');",
        "CREATE TABLE T(Id INTEGER PRIMARY KEY, Name TEXT); INSERT INTO T VALUES(5, 'a'), (3, 'b'), (9, 'c');",
    };
    // Each table shadows a row-id name with a column of its own, or aliases it with INTEGER
    // PRIMARY KEY. After sorting by Name, editing position 1 (b) must change b alone.
    for (const char* sql : kTables) {
        SCOPED_TRACE(sql);
        TempDatabase db(sql);
        CRecordset set;
        ASSERT_TRUE(set.Open(db.path, "T")) << set.GetLastError();
        const int name = set.FindField("Name");
        ASSERT_TRUE(set.SetSort("Name"));
        ASSERT_TRUE(set.Requery());
        // Distinct ids show that the set is not using the column that holds one value in every
        // record.
        EXPECT_NE(set.GetRecordId(0), set.GetRecordId(1));
        EXPECT_NE(set.GetRecordId(1), set.GetRecordId(2));
        ASSERT_TRUE(set.SetAbsolutePosition(1));
        ASSERT_TRUE(set.Edit());
        ASSERT_TRUE(set.SetFieldValue(name, "x"));
        EXPECT_TRUE(set.Update()) << set.GetLastError();
        // a;c;x means b became x while a and c stayed.
        EXPECT_EQ(Query(db.path, "SELECT Name FROM T ORDER BY Name"), "a;c;x;");
    }
}

TEST(RecordsetRowIds, ATableWhoseRecordsCannotBeAddressedIsRefusedWithTheReason) {
    // All three row-id names taken, a WITHOUT ROWID table and a view: none gives a row id to
    // address records by.
    const char* const kTables[] = {
        "CREATE TABLE T(rowid INTEGER, OID INTEGER, _rowid_ INTEGER, Name TEXT); INSERT INTO T VALUES(1, 1, 1, 'a');",
        "CREATE TABLE T(Id INTEGER PRIMARY KEY, Name TEXT) WITHOUT ROWID; INSERT INTO T VALUES(1, 'a');",
        "CREATE TABLE U(Name TEXT); INSERT INTO U VALUES('a'); CREATE VIEW T AS SELECT Name FROM U;",
    };
    for (const char* sql : kTables) {
        SCOPED_TRACE(sql);
        TempDatabase db(sql);
        CRecordset set;
        EXPECT_FALSE(set.Open(db.path, "T"));
        EXPECT_FALSE(set.IsOpen());
        // The error text must name the row id as the reason.
        EXPECT_NE(set.GetLastError().find("row id"), std::string::npos) << set.GetLastError();
    }
}

TEST(BoundGridFailures, AFailedWriteSaysWhyAndTheCellShowsWhatTheFileHolds) {
    struct Case {
        const char* what;
        bool readOnly;
        const char* meanwhile;  // what another program does after loading
        bool locked;            // it then holds a write lock
        int column;
        const char* typed;
        const char* shown;
        const char* reason;
    };
    // Each case edits row 2 (Bob) after another connection changed the file. The write must fail
    // with the file unchanged, the cell re-read from the file, and one error naming the reason.
    const Case kCases[] = {
        {"locked", false, "UPDATE People SET Name = 'Zed' WHERE Name = 'Bob'", true, 1, "Robert", "Zed",
         "database is locked"},
        {"read-only", true, "UPDATE People SET Name = 'Zed' WHERE Name = 'Bob'", false, 1, "Robert", "Zed",
         "attempt to write a readonly database"},
        {"deleted", false, "DELETE FROM People WHERE Name = 'Bob'", false, 1, "Robert", "",
         "removed by another program"},
        {"no number", false, "UPDATE People SET Age = 36 WHERE Name = 'Bob'", false, 2, "old", "36",
         "\"old\" is not a value of Age"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BoundPeople bound(c.readOnly);
        // A second connection on the same file acts as the other program.
        OtherProgram other(bound.db.path);
        other.Exec(c.meanwhile);
        // The write lock is held until Release at the end of the case, longer than the 50 ms busy
        // timeout.
        if (c.locked) other.LockForWriting();
        // A snapshot of all records, to show afterwards that the failed write changed nothing.
        const std::string before = Query(bound.db.path, "SELECT Name || Age FROM People ORDER BY rowid");
        EXPECT_FALSE(bound.EndEdit(2, c.column, c.typed));
        // The cell shows what the file now holds: Zed after the rename, nothing after the delete,
        // 36 after the other's update.
        EXPECT_EQ(bound.Text(2, c.column), c.shown);
        EXPECT_EQ(Query(bound.db.path, "SELECT Name || Age FROM People ORDER BY rowid"), before);
        ASSERT_EQ(bound.errors.size(), 1u);
        EXPECT_NE(bound.errors[0].find(c.reason), std::string::npos) << bound.errors[0];
        // Every reason adds the same single trace line.
        EXPECT_EQ(bound.trace, "Error setting value (3)\n");
        if (c.locked) other.Release();
    }
}

// A table of its own bound to a list, read before another program writes.
class BoundTable {
public:
    // Like BoundPeople but for any table, with no trace and no busy timeout set.
    BoundTable(const char* sql, const char* table) : db(sql) {
        list.SetHasHeader(true);
        EXPECT_TRUE(set.Open(db.path, table)) << set.GetLastError();
        binding.SetRecordset(&set);
        EXPECT_TRUE(binding.InitColumnsFromRecordset());
        EXPECT_TRUE(binding.LoadRecordset());
        binding.SetErrorReport([this](const std::string& error) { errors.push_back(error); });
    }
    std::string Text(int row, int columnId) {
        std::string text;
        binding.GetFieldText(row, columnId, list.GetItemData(row), text);
        return text;
    }
    // Ignores the binding's answer; the tests check the file, the cell and the errors instead.
    void EndEdit(int row, int columnId, const std::string& text) {
        CGfxCellInfo info;
        info.m_nKind = GFXCELL_ENDEDIT;
        info.m_nColumn = columnId;
        info.m_lParam = row;
        info.m_strText = text;
        binding.OnRecordsetCellInfo(&info);
    }
    TempDatabase db;
    CRecordset set;
    zorvex::GridModel list;
    CGfxRecordsetBinding binding{list};
    std::vector<std::string> errors;
};

// No index: VACUUM keeps the row ids of a table with one.
constexpr const char* kLetters =
    "CREATE TABLE T(Name TEXT, Age INTEGER, Tag TEXT COLLATE NOCASE, Level REAL);"
    "INSERT INTO T VALUES('a', 1, 'x', 0.5), ('b', 2, 'x', 0.5), ('c', 3, 'x', 1.0), ('d', NULL, 'x', 0.5);";
// The same rows, but Name is UNIQUE ON CONFLICT IGNORE, so SQLite silently skips a write that
// repeats a name.
constexpr const char* kUniqueLetters =
    "CREATE TABLE T(Name TEXT UNIQUE ON CONFLICT IGNORE, Age INTEGER, Tag TEXT COLLATE NOCASE, Level REAL);"
    "INSERT INTO T VALUES('a', 1, 'x', 0.5), ('b', 2, 'x', 0.5), ('c', 3, 'x', 1.0), ('d', NULL, 'x', 0.5);";

TEST(RecordsetOtherWriters, AnEditWritesNothingUnlessTheRecordStillHoldsWhatWasRead) {
    // The write must go through only if the record under the row id still holds exactly what was
    // read. When the record matched but SQLite changed nothing, the error says ignored and blames
    // no other program.
    constexpr const char* kChanged = "the record was changed or removed by another program";
    constexpr const char* kIgnored = "ignored";
    struct Case {
        const char* what;
        const char* table;
        const char* meanwhile;  // another program, after the list is loaded
        const char* premise;    // a query that shows the fixture does what it says
        const char* premiseResult;
        int row;
        const char* typed;  // into Name
        const char* names;  // the file's names afterwards, in row-id order
        const char* shown;  // the row's Name afterwards
        const char* reason;
    };
    const Case kCases[] = {
        {"the last record deleted and another added under its row id", kLetters,
         "DELETE FROM T WHERE Name = 'd'; INSERT INTO T VALUES('e', NULL, 'x', 0.5)",
         "SELECT rowid FROM T WHERE Name = 'e'", "4;", 3, "z", "a;b;c;e;", "e", kChanged},
        {"VACUUM renumbered the records", kLetters, "DELETE FROM T WHERE Name = 'b'; VACUUM",
         "SELECT rowid FROM T WHERE Name = 'd'", "3;", 2, "z", "a;c;d;", "d", kChanged},
        {"another field changed", kLetters, "UPDATE T SET Age = 30 WHERE Name = 'c'", nullptr, nullptr, 2, "z",
         "a;b;c;d;", "c", kChanged},
        {"a field changed to null", kLetters, "UPDATE T SET Age = NULL WHERE Name = 'c'", nullptr, nullptr, 2, "z",
         "a;b;c;d;", "c", kChanged},
        {"a null field changed", kLetters, "UPDATE T SET Age = 0 WHERE Name = 'd'", nullptr, nullptr, 3, "z",
         "a;b;c;d;", "d", kChanged},
        {"a NOCASE field changed in case only", kLetters, "UPDATE T SET Tag = 'X' WHERE Name = 'c'", nullptr, nullptr,
         2, "z", "a;b;c;d;", "c", kChanged},
        {"a REAL changed in its last bit", kLetters,
         "UPDATE T SET Level = Level + 2.220446049250313e-16 WHERE Name = 'c'",
         "SELECT Level > 1.0 FROM T WHERE Name = 'c'", "1;", 2, "z", "a;b;c;d;", "c", kChanged},
        {"the record deleted", kLetters, "DELETE FROM T WHERE Name = 'c'", nullptr, nullptr, 2, "z", "a;b;d;", "",
         kChanged},
        {"a trigger ignores the write", kLetters,
         "CREATE TRIGGER Keep BEFORE UPDATE ON T BEGIN SELECT RAISE(IGNORE); END", nullptr, nullptr, 2, "z", "a;b;c;d;",
         "c", kIgnored},
        {"a conflict rule ignores the write", kUniqueLetters, "SELECT 1", nullptr, nullptr, 2, "a", "a;b;c;d;", "c",
         kIgnored},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BoundTable bound(c.table, "T");
        OtherProgram other(bound.db.path);
        other.Exec(c.meanwhile);
        // The premise shows the case really happened; for example, e took row id 4, which d held
        // before its deletion.
        if (c.premise) {
            ASSERT_EQ(Query(bound.db.path, c.premise), c.premiseResult);
        }
        // A snapshot of the other fields, to show that a refused write changed none of them.
        const std::string before = Query(bound.db.path, "SELECT quote(Age) || Tag || Level FROM T ORDER BY rowid");
        bound.EndEdit(c.row, 1, c.typed);
        EXPECT_EQ(Query(bound.db.path, "SELECT Name FROM T ORDER BY rowid"), c.names);
        EXPECT_EQ(Query(bound.db.path, "SELECT quote(Age) || Tag || Level FROM T ORDER BY rowid"), before);
        // The cell then shows the record now at the row id, or nothing if there is none.
        EXPECT_EQ(bound.Text(c.row, 1), c.shown);
        EXPECT_EQ(bound.errors.size(), 1u);
        // Skips the reason checks when no error came, instead of reading an empty vector.
        if (bound.errors.empty()) continue;
        EXPECT_NE(bound.errors[0].find(c.reason), std::string::npos) << bound.errors[0];
        // A pointer comparison, which works because the reason is one of these two constants.
        if (c.reason == kIgnored) {
            EXPECT_EQ(bound.errors[0].find("another program"), std::string::npos) << bound.errors[0];
        }
    }
}

TEST(RecordsetOtherWriters, ARecordFoundRemovedIsNotWrittenThoughAnotherTakesItsRowId) {
    BoundTable bound(kLetters, "T");
    OtherProgram other(bound.db.path);
    other.Exec("DELETE FROM T WHERE Name = 'd'");
    bound.EndEdit(3, 1, "z");
    // Re-read after the failure, the row shows the missing record as empty.
    EXPECT_EQ(bound.Text(3, 1), "");
    // A record as the row now shows it (all null), under the same row id.
    other.Exec("INSERT INTO T VALUES(NULL, NULL, NULL, NULL)");
    // The new record took row id 4, the one the deleted d had.
    ASSERT_EQ(Query(bound.db.path, "SELECT rowid FROM T WHERE Name IS NULL"), "4;");
    // The new record matches what the row shows, yet the row still counts its own record as
    // removed and writes nothing.
    bound.EndEdit(3, 1, "z");
    EXPECT_EQ(Query(bound.db.path, "SELECT quote(Name) FROM T ORDER BY rowid"), "'a';'b';'c';NULL;");
    ASSERT_EQ(bound.errors.size(), 2u);
    EXPECT_NE(bound.errors[1].find("removed by another program"), std::string::npos) << bound.errors[1];
    // Read afresh, the new record is the row's and takes edits.
    ASSERT_TRUE(bound.set.Requery());
    bound.EndEdit(3, 1, "z");
    EXPECT_EQ(Query(bound.db.path, "SELECT quote(Name) FROM T ORDER BY rowid"), "'a';'b';'c';'z';");
    EXPECT_EQ(bound.errors.size(), 2u);
}

TEST(RecordsetOtherWriters, AnUnchangedRecordIsWrittenWhateverItsValues) {
    // Nulls, floating values that print alike, binary data (with zero bytes,
    // and empty), text with a zero byte, text in a number field, a whole
    // number a REAL field stores as an integer, and the largest INTEGER.
    BoundTable bound(
        "CREATE TABLE V(Name TEXT, Note TEXT, Level REAL, Third DOUBLE, Tiny REAL, Data BLOB, Empty BLOB, Any,"
        " Tag TEXT COLLATE NOCASE, Count INTEGER, Whole REAL, Big INTEGER);"
        "INSERT INTO V VALUES('c', NULL, 0.1, 1.0 / 3, 4.9e-324, x'00ff0041', x'', 'ab' || char(0) || 'cd', 'MiXed',"
        " 'abc', 2, 9223372036854775807);",
        "V");
    // quote shows values exactly, CAST makes the zero byte in Any visible, and typeof checks that
    // Whole is still stored as an integer.
    const char* const kRecord =
        "SELECT quote(Note) || quote(Third) || quote(Tiny) || quote(Data) || quote(Empty) || quote(CAST(Any AS BLOB)) "
        "||"
        " quote(Tag) || quote(Count) || typeof(Whole) || quote(Whole) || quote(Big) FROM V";
    // A snapshot of every field the edits do not touch, compared after all three edits.
    const std::string before = Query(bound.db.path, kRecord);
    EXPECT_EQ(bound.Text(0, 8), "ab");  // a cell's text ends at a zero byte
    bound.EndEdit(0, 1, "x");
    bound.EndEdit(0, 3, "0.3");  // each edit matches the record as re-read after the one before
    bound.EndEdit(0, 1, "y");
    // gtest builds the message only when the check fails, that is, when errors is not empty, so
    // errors[0] is read only then.
    EXPECT_TRUE(bound.errors.empty()) << bound.errors[0];
    EXPECT_EQ(Query(bound.db.path, "SELECT Name || ' ' || Level FROM V"), "y 0.3;");
    EXPECT_EQ(Query(bound.db.path, kRecord), before);
}

TEST_F(BoundGrid, AWriteWaitsForALockAnotherProgramHoldsForAMoment) {
    // A 60 s busy timeout, so the write waits out a lock held for about 100 ms.
    people.SetBusyTimeout(60000);
    OtherProgram other(db.path);
    other.LockForWriting();
    // The release runs on another thread, because the edit below blocks until the lock is gone.
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.Release();
    });
    EXPECT_FALSE(EndEdit(2, 2, "36"));
    // Joined before the checks, so the lock has surely been released by then.
    release.join();
    EXPECT_EQ(Text(2, 2), "36");
    EXPECT_EQ(Query(db.path, "SELECT Age FROM People WHERE Name = 'Bob'"), "36;");
    EXPECT_TRUE(errors.empty());
}

TEST_F(BoundGrid, ASortThatCannotReadKeepsRowsAndMarkAndSaysWhy) {
    list.ModifyStyle(0, GFXLS_SORT);
    ASSERT_TRUE(Click(2));  // Age ascending
    ASSERT_EQ(Names(), "O'Neil;Bob;Ann;");
    OtherProgram other(db.path);
    // An exclusive lock stops the set from even reading the file.
    other.LockExclusively();
    EXPECT_FALSE(Click(2));  // descending, were the file readable
    EXPECT_FALSE(Click(1));
    EXPECT_EQ(Names(), "O'Neil;Bob;Ann;");
    // Both failed clicks leave the rows, the sort column and its direction as they were.
    EXPECT_EQ(list.Header().SortItem(), 2);
    EXPECT_TRUE(list.Header().IsSortAscending(2));
    // Each failed click reports one error, and the first names the lock.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("database is locked"), std::string::npos) << errors[0];
    other.Release();
    // The record set keeps its order; the next click asks for the same direction again.
    ASSERT_TRUE(people.Requery());
    // Reloading shows the set kept Age ascending, so the next click on Age goes descending.
    ASSERT_TRUE(binding.LoadRecordset());
    EXPECT_EQ(Names(), "O'Neil;Bob;Ann;");
    ASSERT_TRUE(Click(2));
    EXPECT_EQ(Names(), "Ann;Bob;O'Neil;");
}

TEST(BoundGridValues, WholeNumbersBeyond32BitsAndTextInNumberColumnsShowAndWriteBack) {
    // Values outside their declared types: 5000000000 in INTEGER, 70000 in SMALLINT, 'yes' in
    // BOOLEAN, 'soon' in DATE, and 'abc' in N's second record.
    TempDatabase db(
        "CREATE TABLE Big(N INTEGER, S SMALLINT, B BOOLEAN, D DATE);"
        "INSERT INTO Big VALUES(5000000000, 70000, 'yes', 'soon'), ('abc', 5, 1, '2004-03-05');");
    CRecordset set;
    ASSERT_TRUE(set.Open(db.path, "Big"));
    zorvex::GridModel list;
    list.SetHasHeader(true);
    CGfxRecordsetBinding binding(list);
    binding.SetRecordset(&set);
    ASSERT_TRUE(binding.InitColumnsFromRecordset());
    ASSERT_TRUE(binding.LoadRecordset());
    // N, an INTEGER field, is a numeric column at position 1.
    EXPECT_NE(list.Masks().numeric & (1u << 1), 0u);
    auto text = [&](int row, int position) {
        std::string t;
        binding.GetFieldText(row, position, list.GetItemData(row), t);
        return t;
    };
    EXPECT_EQ(text(0, 1), "5000000000");
    EXPECT_EQ(text(0, 2), "70000");
    EXPECT_EQ(text(0, 3), "yes");
    EXPECT_EQ(text(0, 4), "soon");
    EXPECT_EQ(text(1, 1), "abc");
    CGfxCellInfo info;
    info.m_nKind = GFXCELL_ENDEDIT;
    info.m_nColumn = 1;
    info.m_lParam = 1;
    // A value far beyond 32 bits is written as a 64-bit integer and shown as typed.
    info.m_strText = "-9000000000000000000";
    binding.OnRecordsetCellInfo(&info);
    EXPECT_EQ(text(1, 1), "-9000000000000000000");
    EXPECT_EQ(Query(db.path, "SELECT N FROM Big ORDER BY rowid"), "5000000000;-9000000000000000000;");
}

TEST(BoundGridWide, FieldsBeyondTheColumnIdsAreNamedInAMessage) {
    // The list holds at most 32 columns, column 0 plus 31 fields. With 31 fields there is no
    // message; with 40, one error gives the field count and says that only the first 31 are shown.
    for (int fields : {31, 40}) {
        SCOPED_TRACE(fields);
        std::string sql = "CREATE TABLE Wide(";
        for (int i = 1; i <= fields; ++i) sql += (i > 1 ? ", F" : "F") + std::to_string(i) + " TEXT";
        TempDatabase db((sql + ");").c_str());
        CRecordset set;
        ASSERT_TRUE(set.Open(db.path, "Wide"));
        zorvex::GridModel list;
        list.SetHasHeader(true);
        CGfxRecordsetBinding binding(list);
        std::vector<std::string> errors;
        binding.SetErrorReport([&](const std::string& error) { errors.push_back(error); });
        binding.SetRecordset(&set);
        ASSERT_TRUE(binding.InitColumnsFromRecordset());
        // In both cases the list stops at 32 columns.
        EXPECT_EQ(list.GetColumnCount(), 32);
        if (fields == 31) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("40 fields"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("first 31"), std::string::npos) << errors[0];
        }
    }
}

}  // namespace
