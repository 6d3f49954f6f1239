/*
 * Connects a CRecordset to a grid list: each field up to the 31st gets a column whose id is its
 * index plus one, behind a fixed empty column 0, and each record gets a row whose item data is its
 * position in the record set. Cell requests turn that data back into a position with
 * SetAbsolutePosition and format the field, so the record set's current record moves with every
 * cell shown. Sorting requeries and restores selection and focus by row id. Look-ups turn a
 * field's column into a drop list of another record set's display field, and edits go back through
 * Edit, SetFieldValue and Update.
 */
#include "grid/RecordsetBinding.h"

#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/NumText.h"

namespace {

// Width of each field's column; column 0 is defined with width 0.
constexpr int kBoundColumnWidth = 120;
// Column ids run from 0 to 31 and id 0 has no field.
constexpr int kMaxBoundFields = 31;

// Currency (5) lies within Byte (2) to Double (7), so it is numeric too; Date, Binary and Text
// only get editing, and Boolean gets a drop list filled with "true" and "false" by Choices.
uint32_t FlagsOfField(FieldType type) {
    if (type == FieldType::Boolean) return GFXCOL_DROPLIST;
    if ((type >= FieldType::Byte && type <= FieldType::Double) || type == FieldType::BigInt)
        return GFXCOL_NUMERIC | GFXCOL_EDIT;
    return GFXCOL_EDIT;
}

}  // namespace

CGfxRecordsetBinding::CGfxRecordsetBinding(zorvex::GridModel& list) : m_list(list), m_pColumnManager(m_ownManager) {}

CGfxRecordsetBinding::CGfxRecordsetBinding(zorvex::GridModel& list, std::unique_ptr<CGfxColumnManager>& manager)
    : m_list(list), m_pColumnManager(manager) {}

// Only stores the pointer, which may be null; columns and rows are rebuilt only by
// InitColumnsFromRecordset and LoadRecordset.
bool CGfxRecordsetBinding::SetRecordset(CRecordset* recordset) {
    m_pRecordset = recordset;
    return true;
}

bool CGfxRecordsetBinding::InitColumnsFromRecordset() {
    if (!IsBound()) return false;
    // The new manager is fully defined and applied to the list before it replaces the current one.
    auto manager = std::make_unique<CGfxColumnManager>();
    manager->DefineColumn(0, "", nullptr, LVCFMT_LEFT, 0, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH);
    std::vector<int> shown{0};
    const int fields = m_pRecordset->GetFieldCount();
    if (fields > kMaxBoundFields)
        Report(zorvex::FormatText("%s has %d fields; the list shows the first %d of them",
                                  m_pRecordset->GetTableName().c_str(), fields, kMaxBoundFields));
    for (int field = 0; field < fields && field < kMaxBoundFields; ++field) {
        const FieldInfo& info = m_pRecordset->GetFieldInfo(field);
        manager->DefineColumn(field + 1, info.name.c_str(), nullptr, LVCFMT_LEFT, kBoundColumnWidth,
                              FlagsOfField(info.type));
        shown.push_back(field + 1);
    }
    manager->SetShownColumns(static_cast<int>(shown.size()), shown.data());
    // Look-ups are keyed by column id, and after a rebuild those ids may name other fields, so
    // every look-up is dropped.
    m_lookups.clear();
    manager->ApplyColumns(m_list);
    m_pColumnManager = std::move(manager);
    return true;
}

bool CGfxRecordsetBinding::LoadRecordset() {
    if (!IsBound()) return false;
    m_list.DeleteAllItems();
    m_pRecordset->MoveLast();
    const int count = m_pRecordset->GetRecordCount();
    m_list.SetItemCount(count);
    // Row r carries position r, so the rows follow the record set's current order; a requery needs
    // this to run again.
    for (int row = 0; row < count; ++row) m_list.InsertItemEx(row, row);
    return true;
}

// The records of the rows in `state` (selected or focused), by identity.
std::vector<int64_t> CGfxRecordsetBinding::MarkedRecords(unsigned state) const {
    std::vector<int64_t> ids;
    for (int row = m_list.GetNextItem(-1, state); row >= 0; row = m_list.GetNextItem(row, state)) {
        const intptr_t data = m_list.GetItemData(row);
        // Item data outside 0 to INT32_MAX cannot be a position, so it is skipped instead of
        // narrowed.
        if (data < 0 || data > INT32_MAX) continue;
        if (std::optional<int64_t> id = m_pRecordset->GetRecordId(static_cast<int>(data))) ids.push_back(*id);
    }
    return ids;
}

void CGfxRecordsetBinding::MarkRecords(const std::vector<int64_t>& ids, unsigned state) {
    for (int64_t id : ids) {
        const int position = m_pRecordset->FindRecordId(id);
        if (position < 0) continue;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            if (m_list.GetItemData(row) == position && !m_list.IsHeaderRow(row)) m_list.SetItemState(row, state, state);
    }
}

bool CGfxRecordsetBinding::SortByColumn(int position, bool ascending) {
    if (!IsBound() || position < 0 || position >= m_list.GetColumnCount()) return false;
    // Column 0 gives field -1 and is refused just below.
    const int field = m_list.GetColumnId(position) - 1;
    if (field < 0 || field >= m_pRecordset->GetFieldCount()) return false;
    // Row ids are taken before the requery because positions change with the order: a record at
    // position 2 may be at position 0 after sorting.
    const std::vector<int64_t> selected = MarkedRecords(LVIS_SELECTED);
    const std::vector<int64_t> focused = MarkedRecords(LVIS_FOCUSED);
    // The field is named by the record set's own field list, never by text
    // from elsewhere; the record set quotes it. Rows, sort order and the
    // header's mark stay as they were when the records cannot be read.
    const std::string previousField = m_pRecordset->GetSortField();
    const bool previousDescending = m_pRecordset->IsSortDescending();
    if (!m_pRecordset->SetSort(m_pRecordset->GetFieldInfo(field).name, !ascending)) return false;
    if (!m_pRecordset->Requery()) {
        // The error is copied before the earlier sort is restored, so the message reported is the
        // requery's.
        const std::string error = m_pRecordset->GetLastError();
        m_pRecordset->SetSort(previousField, previousDescending);
        Report(error);
        return false;
    }
    m_list.Header().SetSortColumn(position, ascending);
    m_list.Reorder([&] { LoadRecordset(); });
    // Every row loses selection and focus first, so only rows whose records were marked before get
    // them back.
    for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    MarkRecords(selected, LVIS_SELECTED);
    MarkRecords(focused, LVIS_FOCUSED);
    const int first = m_list.GetFirstSelected();
    if (first >= 0) m_list.EnsureVisible(first);
    return true;
}

const CGfxRecordsetBinding::Lookup* CGfxRecordsetBinding::LookupOf(int columnId) const {
    const auto it = m_lookups.find(columnId);
    return it == m_lookups.end() ? nullptr : &it->second;
}

// Empty when there is no current record or field, and for null and binary values, which
// FormatFieldValue leaves untouched.
std::string CGfxRecordsetBinding::RecordText(const CRecordset& set, int field) const {
    std::string text;
    FieldValue value;
    if (set.GetFieldValue(field, value)) FormatFieldValue(set.GetFieldInfo(field).type, value, text);
    return text;
}

void CGfxRecordsetBinding::GetFieldText(int row, int position, intptr_t data, std::string& text) const {
    (void)row;
    const int columnId = m_list.GetColumnId(position);
    if (!IsBound() || columnId <= 0) return;
    const int field = columnId - 1;
    if (data < 0 || data > INT32_MAX || !m_pRecordset->SetAbsolutePosition(static_cast<int>(data))) return;
    FieldValue value;
    if (!m_pRecordset->GetFieldValue(field, value) ||
        !FormatFieldValue(m_pRecordset->GetFieldInfo(field).type, value, text))
        return;
    const Lookup* lookup = LookupOf(columnId);
    if (!lookup) return;
    // The key is matched as a value of the key field's type, never as SQL.
    if (!lookup->set->FindFirst(lookup->keyField, text)) return;
    // A display value without a text (null) leaves the key showing.
    FieldValue shown;
    if (lookup->set->GetFieldValue(lookup->displayField, shown))
        FormatFieldValue(lookup->set->GetFieldInfo(lookup->displayField).type, shown, text);
}

// A column without a look-up is taken as Boolean. Choices are appended to what the list already
// holds, null display values are skipped, and the loop leaves the look-up set past its last
// record.
bool CGfxRecordsetBinding::Choices(int columnId, std::vector<std::string>& choices) const {
    const Lookup* lookup = LookupOf(columnId);
    if (!lookup) {
        choices = {"true", "false"};
        return true;
    }
    CRecordset& set = *lookup->set;
    if (set.GetRecordCount() == 0) return false;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        if (!set.IsFieldNull(lookup->displayField)) choices.push_back(RecordText(set, lookup->displayField));
    return true;
}

void CGfxRecordsetBinding::Trace(const std::string& line) const {
    if (m_trace) m_trace(line);
}

void CGfxRecordsetBinding::Report(const std::string& error) const {
    if (m_report) m_report(error);
}

// A value not written leaves the record as the file holds it, and the user
// is told why.
bool CGfxRecordsetBinding::WriteField(int field, const std::string& text) {
    // Update runs only when Edit and SetFieldValue both succeeded.
    const bool written = m_pRecordset->Edit() && m_pRecordset->SetFieldValue(field, text) && m_pRecordset->Update();
    if (!written) {
        // Pending values are dropped so the next Edit starts empty; the error is read before
        // RefreshRecord, which can set its own.
        m_pRecordset->CancelUpdate();
        const std::string error = m_pRecordset->GetLastError();
        m_pRecordset->RefreshRecord();
        Trace("Error setting value (3)\n");
        Report(error);
        return false;
    }
    Trace("Setting value to " + text + "\n");
    return true;
}

bool CGfxRecordsetBinding::EndEdit(const CGfxCellInfo& info) {
    // Positions outside 0 to INT32_MAX, or past the records, write nothing.
    if (info.m_lParam < 0 || info.m_lParam > INT32_MAX ||
        !m_pRecordset->SetAbsolutePosition(static_cast<int>(info.m_lParam))) {
        Trace("Error setting value (2)\n");
        return false;
    }
    const int field = info.m_nColumn - 1;
    const Lookup* lookup = LookupOf(info.m_nColumn);
    if (!lookup) {
        // EndEdit returns false on every path; the outcome reaches the user only through Trace and
        // Report.
        WriteField(field, info.m_strText);
        return false;
    }
    // The typed text is taken as a display value; when no look-up record has it, nothing is
    // written.
    if (lookup->set->FindFirst(lookup->displayField, info.m_strText)) {
        const std::string key = RecordText(*lookup->set, lookup->keyField);
        // The look-up's formatting is the cell's: write back what the key field holds.
        FieldValue value;
        lookup->set->GetFieldValue(lookup->keyField, value);
        // A text key is written as stored; any other key goes as its formatted text, e.g. integer
        // 5 as "5", which parses back.
        WriteField(field, value.kind == FieldValue::Kind::Text ? value.text : key);
    }
    return false;
}

bool CGfxRecordsetBinding::OnRecordsetCellInfo(CGfxCellInfo* info) {
    if (!info || !IsBound()) return false;
    // Format requests are accepted without changing anything.
    if (info->m_nKind == GFXCELL_FORMAT) return true;
    if (info->m_nColumn <= 0) return false;
    if (info->m_nKind == GFXCELL_CHOICES) {
        // The choices list is created on first request and then reused.
        if (!info->m_pChoices) info->m_pChoices = std::make_unique<std::vector<std::string>>();
        return Choices(info->m_nColumn, *info->m_pChoices);
    }
    if (info->m_nKind == GFXCELL_ENDEDIT) return EndEdit(*info);
    return false;
}

bool CGfxRecordsetBinding::SetColumnLookup(int field, CRecordset* lookup, int key, int display) {
    const int columnId = field + 1;
    // Ids 1 to 31 match the bound columns and keep the mask bit within 32 bits.
    if (!m_pColumnManager || !lookup || columnId <= 0 || columnId > 31) return false;
    if (key < 0 || key >= lookup->GetFieldCount() || display < 0 || display >= lookup->GetFieldCount()) return false;
    const int index = m_pColumnManager->FindColumn(columnId);
    if (index < 0) return false;
    zorvex::GridModel::ColumnMasks masks = m_list.Masks();
    // For field 2 the column id is 3 and the bit 0x8: set in the drop-list mask, cleared from the
    // edit mask.
    const uint32_t bit = 1u << columnId;
    masks.dropList |= bit;
    masks.edit &= ~bit;
    m_list.SetMasks(masks);
    CGfxColumn& def = m_pColumnManager->GetDef(index);
    def.m_dwFlags = (def.m_dwFlags | GFXCOL_DROPLIST) & ~GFXCOL_EDIT;
    m_lookups[columnId] = {lookup, key, display};
    return true;
}

bool CGfxRecordsetBinding::SetColumnLookupByName(const std::string& field, CRecordset* lookup, const std::string& key,
                                                 const std::string& display) {
    if (!IsBound() || !lookup) return false;
    // Names are matched case ignored; an unknown name gives -1 and refuses the look-up.
    const int f = m_pRecordset->FindField(field);
    const int k = lookup->FindField(key);
    const int d = lookup->FindField(display);
    if (f < 0 || k < 0 || d < 0) return false;
    return SetColumnLookup(f, lookup, k, d);
}
