// A small record set over one table of an SQLite database: the records in
// a stable order (row id, or a sort field), a current position, typed field
// values, and editing that writes one field back with its text converted to
// the field's type. Every statement binds its values as parameters and
// quotes its identifiers; no SQL text is ever made from data.
//
// Records are addressed by the table's row id, under whichever of its names
// (rowid, oid, _rowid_) no column of the table takes; a table whose columns
// take all three, or that has no row id, is refused. Other programs may use
// the file meanwhile: a write changes exactly its one record, and only while
// that record still holds every value read from it (a row id alone may name
// another record by then: SQLite gives a deleted record's row id to the next
// one, and VACUUM may renumber); otherwise it writes nothing. It waits a
// moment for another program's lock, and afterwards the record holds what
// the file holds.
//
//     CRecordset set;
//     if (!set.Open("people.db", "People")) report(set.GetLastError());
//     set.SetSort("Age");  set.Requery();
//     for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) use(set.GetFieldValue(0));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Field types, numbered as the data-access engine numbers them.
enum class FieldType {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    BigInt = 16,  // SQLite's INTEGER: 64 bits
};

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Text;
};

// One field's value: null, a whole number, a floating number, text (dates
// as "YYYY-MM-DD", optionally with " HH:MM:SS") or binary data (its bytes
// in `text`).
struct FieldValue {
    enum class Kind { Null, Integer, Real, Text, Blob } kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;

    static FieldValue Int(int64_t v) { return {Kind::Integer, v, 0, {}}; }
    static FieldValue Real(double v) { return {Kind::Real, 0, v, {}}; }
    static FieldValue Text(std::string v) { return {Kind::Text, 0, 0, std::move(v)}; }
    static FieldValue Blob(std::string bytes) { return {Kind::Blob, 0, 0, std::move(bytes)}; }
    bool IsNull() const { return kind == Kind::Null; }
    bool operator==(const FieldValue&) const = default;
};

// The field type a declared column type stands for ("BOOLEAN", "INTEGER",
// "CURRENCY", "DATE", "VARCHAR(20)", ...); text for anything unknown.
FieldType FieldTypeFromDeclared(const std::string& declared);
// A value as a cell shows it: whole numbers "%d", floating "%f", currency
// rounded to its four decimals and shown with two to four ("1234.50",
// "0.1235"; '.' whatever the locale, no grouping, so it reads back), dates
// as "Friday, March 05, 2004", Booleans "true" or "false", text as it is.
// A value that does not fit its type (text in a number field, a number
// beyond the field's range, a date that is no day) shows as the file holds
// it (text and binary data up to a first zero byte). False (text untouched)
// for null and for a binary field.
bool FormatFieldValue(FieldType type, const FieldValue& value, std::string& text);
// Text typed by the user as a value of the field type; false when it is not
// one ("12x" for a number, "maybe" for a Boolean, "2004-13-01" for a date).
// A currency keeps four decimals (rounded).
bool ParseFieldValue(FieldType type, const std::string& text, FieldValue& value);

class CRecordset {
public:
    CRecordset();
    ~CRecordset();
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // Opens `table` of the database file (a path, or a "file:" URI such as
    // "file:people.db?mode=ro") and reads its records; false (and closed)
    // when the file, the table or its columns cannot be read, or its records
    // have no row id to address them by.
    bool Open(const std::string& path, const std::string& table);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const std::string& GetTableName() const { return m_table; }
    // Why the last operation failed, SQLite's reason included ("cannot write
    // People: database is locked").
    const std::string& GetLastError() const { return m_error; }
    // How long a statement waits for another program's lock before it fails.
    static constexpr int kDefaultBusyTimeout = 1000;  // milliseconds
    void SetBusyTimeout(int milliseconds);

    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    const FieldInfo& GetFieldInfo(int index) const { return m_fields.at(index); }
    // Index of the field named `name` (case ignored), or -1.
    int FindField(const std::string& name) const;

    // Sort order for the next Requery: a field name (ascending unless
    // `descending`), "" for the table's own order. False for an unknown field.
    bool SetSort(const std::string& field, bool descending = false);
    const std::string& GetSortField() const { return m_sortField; }
    bool IsSortDescending() const { return m_sortDescending; }
    // Reads the records again; the position goes to the first record. False,
    // with the records and position as they were, when they cannot be read.
    bool Requery();

    int GetRecordCount() const { return static_cast<int>(m_rows.size()); }
    void MoveFirst() { m_pos = 0; }
    void MoveLast() { m_pos = GetRecordCount() - 1; }
    void MoveNext() {
        if (m_pos < GetRecordCount()) ++m_pos;
    }
    void MovePrev() {
        if (m_pos >= 0) --m_pos;
    }
    bool IsBOF() const { return m_rows.empty() || m_pos < 0; }
    bool IsEOF() const { return m_rows.empty() || m_pos >= GetRecordCount(); }
    // Moves to record `position` (from 0); false, staying put, when there is none.
    bool SetAbsolutePosition(int position);
    int GetAbsolutePosition() const { return IsBOF() || IsEOF() ? -1 : m_pos; }
    // The stored identity of the record at `position` (the table's row id),
    // which a requery in another order keeps; nullopt outside the records.
    std::optional<int64_t> GetRecordId(int position) const;
    // The position of the record with that identity; -1 when none has it.
    int FindRecordId(int64_t id) const;

    // The current record's field; false without a current record or field.
    bool GetFieldValue(int field, FieldValue& value) const;
    bool IsFieldNull(int field) const;

    // Editing the current record: Edit, then SetFieldValue (text converted to
    // the field's type), then Update writes the changed fields. False, with
    // nothing written, when a text does not convert or the write fails; a
    // write fails too when the record no longer holds the values read (another
    // program changed or removed it) or the table ignores it (a trigger or a
    // conflict rule), and the record is read again from the file.
    bool Edit();
    bool SetFieldValue(int field, const std::string& text);
    bool Update();
    // Reads the current record again from the file; a record no longer in
    // the file has only nulls from then on, and no edit writes it until the
    // next Requery (a record another program adds may take its row id).
    // False, keeping the values, when the file cannot be read.
    bool RefreshRecord();
    void CancelUpdate() {
        m_pending.clear();
        m_editing = false;
    }

    // Moves to the first record (in the current order) whose field equals
    // `text` taken as a value of that field's type; false, staying put, when
    // none does.
    bool FindFirst(int field, const std::string& text);

private:
    bool Fail(const std::string& what);
    bool Fail(const std::string& what, const std::string& reason);
    bool ReadFields();
    bool ChooseRowIdName();
    bool WriteRecord(const std::vector<std::pair<int, FieldValue>>& pending);
    std::string MatchCondition() const;
    void BindMatch(sqlite3_stmt* stmt, int first) const;
    // Whether the current record is in the file as it was read; nullopt,
    // with SQLite's reason, when that cannot be read.
    std::optional<bool> IsRecordAsRead(std::string& reason) const;

    sqlite3* m_db = nullptr;
    std::string m_table;
    const char* m_rowId = "rowid";  // a name of the row id that no column takes
    std::string m_sortField;
    bool m_sortDescending = false;
    std::vector<FieldInfo> m_fields;
    struct Row {
        int64_t rowid = 0;
        std::vector<FieldValue> values;
        bool removed = false;  // found no longer in the file
    };
    std::vector<Row> m_rows;
    int m_pos = -1;
    bool m_editing = false;
    std::vector<std::pair<int, FieldValue>> m_pending;
    std::string m_error;
    int m_busyTimeout = kDefaultBusyTimeout;
};

// An identifier in double quotes, every double quote in it doubled.
std::string QuoteIdentifier(const std::string& name);
