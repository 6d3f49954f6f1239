// A grid bound to a record set: one column per field (id = field + 1, with
// an untitled column 0 first), one row per record (item data = position),
// cell texts read from the fields, edited texts written back, and drop-list
// columns whose keys are shown through a look-up record set.
//
//     CGfxRecordsetBinding binding(list.GetModel());
//     binding.SetRecordset(&people);
//     binding.InitColumnsFromRecordset();
//     binding.SetColumnLookupByName("Team", &teams, "Id", "Name");
//     binding.LoadRecordset();
//     // the owner's text and cell-information callbacks:
//     //   binding.GetFieldText(...), binding.OnRecordsetCellInfo(info)
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/GfxCellInfo.h"
#include "grid/GfxColumnManager.h"
#include "grid/Recordset.h"

namespace zorvex {
class GridModel;
}

class CGfxRecordsetBinding {
public:
    // The binding keeps the column manager it makes in its own slot, or in
    // `manager`: a list window hands its own, so that the columns made from
    // the fields replace the list's.
    explicit CGfxRecordsetBinding(zorvex::GridModel& list);
    CGfxRecordsetBinding(zorvex::GridModel& list, std::unique_ptr<CGfxColumnManager>& manager);

    // Binds (non-NULL) or unbinds (NULL); always true.
    bool SetRecordset(CRecordset* recordset);
    bool IsBound() const { return m_pRecordset != nullptr; }
    // The column commands (customise, format) are for unbound lists only.
    bool ColumnCommandsEnabled() const { return m_pColumnManager && !IsBound(); }

    // Columns from the fields: a new column manager, the list's columns
    // replaced. False when not bound. Column ids end at 31: of a table with
    // more fields the first 31 get columns, and a message says so.
    bool InitColumnsFromRecordset();
    // One row per record; false when not bound. An empty set gives 0 rows.
    bool LoadRecordset();
    // Sorts the rows through the record set: its sort order becomes the
    // field of the column at `position` (ascending or descending), the
    // records are read again, the rows reloaded and the column marked in
    // the header. Selected and focused rows follow their records; in
    // category mode the rows are grouped again. False, changing nothing,
    // when not bound or for column 0 or a column without a field; false too,
    // with the reason reported and rows, order and mark as they were, when
    // the records cannot be read again (a file another program locks).
    bool SortByColumn(int position, bool ascending);
    // A cell's text; unchanged for column 0, a missing record or a value
    // that has no text.
    void GetFieldText(int row, int position, intptr_t data, std::string& text) const;
    // Choices and end of edit for a bound list; false for anything else. An
    // end of edit writes the text through; a write that fails is reported
    // and the record read again, so that the cell shows what the file holds.
    bool OnRecordsetCellInfo(CGfxCellInfo* info);

    // Makes field `field`'s column a drop list showing `display` of the
    // look-up record whose `key` equals the field; false without a column
    // manager or a definition of that column.
    bool SetColumnLookup(int field, CRecordset* lookup, int key, int display);
    // The same by names (case ignored); false, changing nothing, when any is missing.
    bool SetColumnLookupByName(const std::string& field, CRecordset* lookup, const std::string& key,
                               const std::string& display);

    CGfxColumnManager* GetColumnManager() { return m_pColumnManager.get(); }
    void SetColumnManager(std::unique_ptr<CGfxColumnManager> manager) { m_pColumnManager = std::move(manager); }
    // The bound record set; NULL when unbound.
    CRecordset* GetRecordset() const { return m_pRecordset; }
    // Where the diagnostic lines go ("Setting value to ...", "Error setting value (n)").
    void SetTrace(std::function<void(const std::string&)> trace) { m_trace = std::move(trace); }
    // Where the user is told why something failed: a value not written (the
    // reason from SQLite, such as "database is locked", or a text that is no
    // value of the field), a sort that could not read the records, fields
    // beyond the last column.
    void SetErrorReport(std::function<void(const std::string&)> report) { m_report = std::move(report); }

private:
    struct Lookup {
        CRecordset* set = nullptr;
        int keyField = 0;
        int displayField = 0;
    };
    const Lookup* LookupOf(int columnId) const;
    std::string RecordText(const CRecordset& set, int field) const;
    bool Choices(int columnId, std::vector<std::string>& choices) const;
    bool EndEdit(const CGfxCellInfo& info);
    bool WriteField(int field, const std::string& text);
    std::vector<int64_t> MarkedRecords(unsigned state) const;
    void MarkRecords(const std::vector<int64_t>& ids, unsigned state);
    void Trace(const std::string& line) const;
    void Report(const std::string& error) const;

    zorvex::GridModel& m_list;
    CRecordset* m_pRecordset = nullptr;
    std::unique_ptr<CGfxColumnManager> m_ownManager;
    std::unique_ptr<CGfxColumnManager>& m_pColumnManager;
    std::map<int, Lookup> m_lookups;  // by column id
    std::function<void(const std::string&)> m_trace;
    std::function<void(const std::string&)> m_report;
};
