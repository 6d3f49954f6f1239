#include "grid/Recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/NumText.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// A value exactly as the file holds it: its storage class kept, text and
// binary data with every byte (zero bytes included), so that it binds back
// as the same value.
FieldValue ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return FieldValue::Int(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT: return FieldValue::Real(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return {};
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt, column));
        return FieldValue::Blob(bytes ? std::string(bytes, size) : std::string());
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt, column));
        return FieldValue::Text(text ? std::string(text, size) : std::string());
    }
    }
}

int BindValue(sqlite3_stmt* stmt, int index, const FieldValue& value) {
    switch (value.kind) {
    case FieldValue::Kind::Integer: return sqlite3_bind_int64(stmt, index, value.integer);
    case FieldValue::Kind::Real: return sqlite3_bind_double(stmt, index, value.real);
    case FieldValue::Kind::Text:
        return sqlite3_bind_text(stmt, index, value.text.c_str(), static_cast<int>(value.text.size()),
                                 SQLITE_TRANSIENT);
    case FieldValue::Kind::Blob:
        // data() is never NULL, so an empty value binds as empty data, not as null.
        return sqlite3_bind_blob(stmt, index, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
    case FieldValue::Kind::Null: break;
    }
    return sqlite3_bind_null(stmt, index);
}

struct IntRange {
    FieldType type;
    long long low, high;
};
constexpr IntRange kIntRanges[] = {
    {FieldType::Byte, 0, 255},
    {FieldType::Integer, -32768, 32767},
    {FieldType::Long, -2147483648LL, 2147483647LL},
    {FieldType::BigInt, INT64_MIN, INT64_MAX},
};

const IntRange* IntRangeOf(FieldType type) {
    for (const IntRange& r : kIntRanges)
        if (r.type == type) return &r;
    return nullptr;
}

// "YYYY-MM-DD" at the start of `text`, a real calendar day.
bool ParseDate(const std::string& text, std::chrono::year_month_day& date) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
    if (text.size() > 10 && text[10] != ' ' && text[10] != 'T') return false;
    long long y = 0, m = 0, d = 0;
    if (!zorvex::ParseWholeInteger(text.substr(0, 4), y) || !zorvex::ParseWholeInteger(text.substr(5, 2), m) ||
        !zorvex::ParseWholeInteger(text.substr(8, 2), d))
        return false;
    date = std::chrono::year_month_day{std::chrono::year(static_cast<int>(y)),
                                       std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d))};
    return date.ok();
}

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string DateText(const std::chrono::year_month_day& date) {
    const std::chrono::weekday weekday{std::chrono::sys_days(date)};
    return zorvex::FormatText("%s, %s %02u, %d", kWeekdays[weekday.c_encoding()],
                              kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
                              static_cast<int>(date.year()));
}

// A currency holds whole ten-thousandths within the range of a 64-bit count
// of them; false for anything beyond (and for NaN).
bool CurrencyUnits(double value, long long& units) {
    constexpr double kLimit = 922337203685477.0;
    if (!(value >= -kLimit && value <= kLimit)) return false;
    units = std::llround(value * 10000.0);
    return true;
}

// The currency as money is written: '.' before the decimals, two of them
// at least and up to the four a currency holds, no grouping and no symbol,
// so that the text reads back as the same value.
std::string CurrencyText(long long units) {
    const unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : units;
    std::string text = zorvex::FormatText("%s%llu.%04llu", units < 0 ? "-" : "", magnitude / 10000, magnitude % 10000);
    for (int i = 0; i < 2 && text.back() == '0'; ++i) text.pop_back();
    return text;
}

// A value as the file holds it: whole numbers in full, floating ones in the
// fewest digits that read back, text and binary data as they are up to a
// first zero byte (a cell's text ends there).
std::string StoredText(const FieldValue& value) {
    switch (value.kind) {
    case FieldValue::Kind::Integer: return zorvex::FormatText("%lld", static_cast<long long>(value.integer));
    case FieldValue::Kind::Real: {
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.real);
        return std::string(buffer.data(), result.ptr);
    }
    case FieldValue::Kind::Text:
    case FieldValue::Kind::Blob: return value.text.substr(0, value.text.find('\0'));
    case FieldValue::Kind::Null: break;
    }
    return {};
}

// The text of a value that fits its (non-text) field type; false when it
// does not fit.
bool TypedText(FieldType type, const FieldValue& value, std::string& text) {
    if (type == FieldType::Date) {
        std::chrono::year_month_day date;
        if (value.kind != FieldValue::Kind::Text || !ParseDate(value.text, date)) return false;
        text = DateText(date);
        return true;
    }
    const bool numeric = value.kind == FieldValue::Kind::Integer || value.kind == FieldValue::Kind::Real;
    if (!numeric) return false;
    const double real = value.kind == FieldValue::Kind::Integer ? static_cast<double>(value.integer) : value.real;
    if (type == FieldType::Boolean) {
        text = real != 0 ? "true" : "false";
        return true;
    }
    if (const IntRange* range = IntRangeOf(type)) {
        if (value.kind != FieldValue::Kind::Integer || value.integer < range->low || value.integer > range->high)
            return false;
        text = zorvex::FormatText("%lld", static_cast<long long>(value.integer));
        return true;
    }
    if (type == FieldType::Currency) {
        long long units = 0;
        if (!CurrencyUnits(real, units)) return false;
        text = CurrencyText(units);
        return true;
    }
    text = zorvex::FormatText("%f", real);
    return true;
}

// Why a write changed nothing.
constexpr const char* kChangedElsewhere = "the record was changed or removed by another program";
constexpr const char* kIgnored = "the write was ignored: a trigger or conflict rule of the table skipped it";

bool IsWhole(FieldType type) { return type == FieldType::Boolean || IntRangeOf(type) != nullptr; }
bool IsFloating(FieldType type) {
    return type == FieldType::Single || type == FieldType::Double || type == FieldType::Currency;
}

}  // namespace

FieldType FieldTypeFromDeclared(const std::string& declared) {
    const std::string t = Lower(declared);
    struct Rule {
        const char* part;
        FieldType type;
    };
    // Checked in order: "tinyint" and "smallint" before "int" (any other
    // integer, 64 bits as SQLite keeps them); "datetime" is a date.
    static constexpr Rule kRules[] = {
        {"bool", FieldType::Boolean},   {"bit", FieldType::Boolean},      {"tinyint", FieldType::Byte},
        {"byte", FieldType::Byte},      {"smallint", FieldType::Integer}, {"short", FieldType::Integer},
        {"int", FieldType::BigInt},     {"long", FieldType::Long},        {"currency", FieldType::Currency},
        {"money", FieldType::Currency}, {"single", FieldType::Single},    {"float", FieldType::Single},
        {"double", FieldType::Double},  {"real", FieldType::Double},      {"date", FieldType::Date},
        {"time", FieldType::Date},      {"blob", FieldType::Binary},      {"binary", FieldType::Binary},
    };
    for (const Rule& rule : kRules)
        if (Contains(t, rule.part)) return rule.type;
    return FieldType::Text;
}

bool FormatFieldValue(FieldType type, const FieldValue& value, std::string& text) {
    if (value.IsNull() || type == FieldType::Binary) return false;
    if (type == FieldType::Text || !TypedText(type, value, text)) text = StoredText(value);
    return true;
}

bool ParseFieldValue(FieldType type, const std::string& text, FieldValue& value) {
    if (type == FieldType::Text) {
        value = FieldValue::Text(text);
        return true;
    }
    if (type == FieldType::Binary) return false;
    if (type == FieldType::Boolean) {
        const std::string t = Lower(text);
        if (t != "true" && t != "false" && t != "1" && t != "0") return false;
        value = FieldValue::Int(t == "true" || t == "1" ? 1 : 0);
        return true;
    }
    if (type == FieldType::Date) {
        std::chrono::year_month_day date;
        if (!ParseDate(text, date)) return false;
        value = FieldValue::Text(text);
        return true;
    }
    if (const IntRange* range = IntRangeOf(type)) {
        long long parsed = 0;
        if (!zorvex::ParseWholeInteger(text, parsed) || parsed < range->low || parsed > range->high) return false;
        value = FieldValue::Int(parsed);
        return true;
    }
    double parsed = 0;
    if (!IsFloating(type) || !zorvex::ParseWholeDouble(text, parsed)) return false;
    long long units = 0;
    if (type == FieldType::Currency && !CurrencyUnits(parsed, units)) return false;
    value = FieldValue::Real(type == FieldType::Currency ? static_cast<double>(units) / 10000.0 : parsed);
    return true;
}

std::string QuoteIdentifier(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

CRecordset::CRecordset() = default;
CRecordset::~CRecordset() { Close(); }

bool CRecordset::Fail(const std::string& what) { return Fail(what, m_db ? sqlite3_errmsg(m_db) : ""); }

bool CRecordset::Fail(const std::string& what, const std::string& reason) {
    m_error = reason.empty() ? what : what + ": " + reason;
    return false;
}

void CRecordset::SetBusyTimeout(int milliseconds) {
    m_busyTimeout = milliseconds;
    if (m_db) sqlite3_busy_timeout(m_db, milliseconds);
}

void CRecordset::Close() {
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
    m_fields.clear();
    m_rows.clear();
    m_pos = -1;
    CancelUpdate();
}

bool CRecordset::Open(const std::string& path, const std::string& table) {
    Close();
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        Fail("cannot open " + path);
        Close();
        return false;
    }
    sqlite3_busy_timeout(m_db, m_busyTimeout);
    m_table = table;
    m_sortField.clear();
    if (!ReadFields() || !ChooseRowIdName() || !Requery()) {
        const std::string error = m_error;
        Close();
        m_error = error;
        return false;
    }
    return true;
}

bool CRecordset::ReadFields() {
    // The table's columns, by their declared types.
    Statement stmt(m_db, "SELECT name, type FROM pragma_table_info(?)");
    if (!stmt) return Fail("cannot read the fields of " + m_table);
    sqlite3_bind_text(stmt.get(), 1, m_table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1));
        m_fields.push_back({name ? name : "", FieldTypeFromDeclared(type ? type : "")});
    }
    if (m_fields.empty()) return Fail("no table " + m_table);
    return true;
}

// A column of the table's own may take a name of the row id and hide it;
// the records are addressed by a name no column takes.
bool CRecordset::ChooseRowIdName() {
    static constexpr const char* kNames[] = {"rowid", "oid", "_rowid_"};
    const auto free =
        std::find_if(std::begin(kNames), std::end(kNames), [this](const char* name) { return FindField(name) < 0; });
    const std::string what = "cannot address the records of " + m_table;
    if (free == std::end(kNames))
        return Fail(what, "its columns rowid, oid and _rowid_ hide the row id that tells its records apart");
    m_rowId = *free;
    Statement view(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE");
    if (view) {
        sqlite3_bind_text(view.get(), 1, m_table.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(view.get()) == SQLITE_ROW) return Fail(what, "it is a view, whose records have no row id");
    }
    Statement probe(m_db, std::string("SELECT ") + m_rowId + " FROM " + QuoteIdentifier(m_table) + " LIMIT 0");
    if (!probe) return Fail(what, "it has no row id (" + std::string(sqlite3_errmsg(m_db)) + ")");
    return true;
}

int CRecordset::FindField(const std::string& name) const {
    const std::string wanted = Lower(name);
    for (int i = 0; i < GetFieldCount(); ++i)
        if (Lower(m_fields[i].name) == wanted) return i;
    return -1;
}

bool CRecordset::SetSort(const std::string& field, bool descending) {
    if (!field.empty() && FindField(field) < 0) return false;
    m_sortField = field.empty() ? std::string() : m_fields[FindField(field)].name;
    m_sortDescending = descending;
    return true;
}

bool CRecordset::Requery() {
    if (!m_db) return false;
    CancelUpdate();
    std::string sql = std::string("SELECT ") + m_rowId;
    for (const FieldInfo& f : m_fields) sql += ", " + QuoteIdentifier(f.name);
    sql += " FROM " + QuoteIdentifier(m_table) + " ORDER BY ";
    if (!m_sortField.empty()) sql += QuoteIdentifier(m_sortField) + (m_sortDescending ? " DESC, " : " ASC, ");
    sql += m_rowId;
    Statement stmt(m_db, sql);
    if (!stmt) return Fail("cannot read " + m_table);
    std::vector<Row> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        Row row{sqlite3_column_int64(stmt.get(), 0), {}};
        for (int i = 0; i < GetFieldCount(); ++i) row.values.push_back(ColumnValue(stmt.get(), i + 1));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) return Fail("cannot read " + m_table);
    m_rows = std::move(rows);
    m_pos = 0;
    return true;
}

bool CRecordset::SetAbsolutePosition(int position) {
    if (position < 0 || position >= GetRecordCount()) return false;
    m_pos = position;
    return true;
}

std::optional<int64_t> CRecordset::GetRecordId(int position) const {
    if (position < 0 || position >= GetRecordCount()) return std::nullopt;
    return m_rows[position].rowid;
}

int CRecordset::FindRecordId(int64_t id) const {
    for (int i = 0; i < GetRecordCount(); ++i)
        if (m_rows[i].rowid == id) return i;
    return -1;
}

bool CRecordset::GetFieldValue(int field, FieldValue& value) const {
    if (IsBOF() || IsEOF() || field < 0 || field >= GetFieldCount()) return false;
    value = m_rows[m_pos].values[field];
    return true;
}

bool CRecordset::IsFieldNull(int field) const {
    FieldValue value;
    return !GetFieldValue(field, value) || value.IsNull();
}

bool CRecordset::Edit() {
    if (IsBOF() || IsEOF()) return false;
    m_pending.clear();
    m_editing = true;
    return true;
}

bool CRecordset::SetFieldValue(int field, const std::string& text) {
    if (!m_editing || field < 0 || field >= GetFieldCount()) return false;
    FieldValue value;
    if (!ParseFieldValue(m_fields[field].type, text, value)) {
        m_error = "\"" + text + "\" is not a value of " + m_fields[field].name;
        return false;
    }
    m_pending.emplace_back(field, std::move(value));
    return true;
}

bool CRecordset::Update() {
    if (!m_editing || IsBOF() || IsEOF()) return false;
    const auto pending = std::move(m_pending);
    CancelUpdate();
    if (pending.empty()) return true;
    if (!WriteRecord(pending)) {
        RefreshRecord();
        return false;
    }
    for (const auto& [field, value] : pending) m_rows[m_pos].values[field] = value;
    RefreshRecord();
    return true;
}

// The current record as it was read: its row id, and every field holding
// the value read from it. Null matches null (IS); the unary + drops the
// column's type affinity and BINARY any collation of its own, so a value
// matches only when it has the storage class and the bytes that were read
// (another program's 'abc' -> 'ABC' in a NOCASE column is a change too).
std::string CRecordset::MatchCondition() const {
    std::string sql = std::string(m_rowId) + " = ?";
    for (const FieldInfo& f : m_fields) sql += " AND +" + QuoteIdentifier(f.name) + " IS ? COLLATE BINARY";
    return sql;
}

void CRecordset::BindMatch(sqlite3_stmt* stmt, int first) const {
    const Row& row = m_rows[m_pos];
    sqlite3_bind_int64(stmt, first, row.rowid);
    for (size_t i = 0; i < row.values.size(); ++i) BindValue(stmt, first + 1 + static_cast<int>(i), row.values[i]);
}

// One UPDATE of the current record inside a transaction of its own, kept
// only when it changed exactly that record as it was read. A row id alone
// could name another program's record: SQLite hands a deleted record's row
// id to the next one added, and VACUUM may renumber a table's records.
bool CRecordset::WriteRecord(const std::vector<std::pair<int, FieldValue>>& pending) {
    const std::string what = "cannot write " + m_table;
    if (m_rows[m_pos].removed) return Fail(what, kChangedElsewhere);
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(what);
    // The reason is taken before the rollback, which would replace it.
    auto rollback = [this, &what](const std::string& reason) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Fail(what, reason);
    };
    std::string sql = "UPDATE " + QuoteIdentifier(m_table) + " SET ";
    for (size_t i = 0; i < pending.size(); ++i)
        sql += (i ? ", " : "") + QuoteIdentifier(m_fields[pending[i].first].name) + " = ?";
    sql += " WHERE " + MatchCondition();
    {
        Statement stmt(m_db, sql);
        if (!stmt) return rollback(sqlite3_errmsg(m_db));
        int index = 1;
        for (const auto& [field, value] : pending) BindValue(stmt.get(), index++, value);
        BindMatch(stmt.get(), index);
        if (sqlite3_step(stmt.get()) != SQLITE_DONE) return rollback(sqlite3_errmsg(m_db));
    }
    const int changed = sqlite3_changes(m_db);
    if (changed > 1) return rollback(zorvex::FormatText("the write would change %d records", changed));
    if (changed == 1) {
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return rollback(sqlite3_errmsg(m_db));
        return true;
    }
    // Nothing changed: either the record is no longer as it was read, or it
    // is and the table skipped the write (RAISE(IGNORE), ON CONFLICT IGNORE).
    // The transaction still holds the file, so the answer is the write's.
    std::string reason;
    const std::optional<bool> asRead = IsRecordAsRead(reason);
    if (!asRead) return rollback(reason);
    return rollback(*asRead ? kIgnored : kChangedElsewhere);
}

std::optional<bool> CRecordset::IsRecordAsRead(std::string& reason) const {
    Statement check(m_db, "SELECT 1 FROM " + QuoteIdentifier(m_table) + " WHERE " + MatchCondition());
    if (check) BindMatch(check.get(), 1);
    const int rc = check ? sqlite3_step(check.get()) : SQLITE_ERROR;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc == SQLITE_ROW;
    reason = sqlite3_errmsg(m_db);
    return std::nullopt;
}

bool CRecordset::RefreshRecord() {
    if (IsBOF() || IsEOF()) return false;
    Row& row = m_rows[m_pos];
    if (row.removed) return true;
    std::string sql = "SELECT ";
    for (int i = 0; i < GetFieldCount(); ++i) sql += (i ? ", " : "") + QuoteIdentifier(m_fields[i].name);
    sql += " FROM " + QuoteIdentifier(m_table) + " WHERE " + m_rowId + " = ?";
    Statement stmt(m_db, sql);
    if (!stmt) return false;
    sqlite3_bind_int64(stmt.get(), 1, row.rowid);
    std::vector<FieldValue> values(m_fields.size());  // no record: nulls
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return false;
    if (rc == SQLITE_ROW)
        for (int i = 0; i < GetFieldCount(); ++i) values[i] = ColumnValue(stmt.get(), i);
    row.values = std::move(values);
    row.removed = rc == SQLITE_DONE;
    return true;
}

bool CRecordset::FindFirst(int field, const std::string& text) {
    if (field < 0 || field >= GetFieldCount()) return false;
    const FieldType type = m_fields[field].type;
    FieldValue wanted;
    if (!ParseFieldValue(type, text, wanted)) return false;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const FieldValue& have = m_rows[i].values[field];
        const bool equal = IsWhole(type) && have.kind == FieldValue::Kind::Real
                               ? have.real == static_cast<double>(wanted.integer)
                           : IsFloating(type) && have.kind == FieldValue::Kind::Integer
                               ? static_cast<double>(have.integer) == wanted.real
                               : have == wanted;
        if (equal) {
            m_pos = i;
            return true;
        }
    }
    return false;
}
