// The item order of the data file, declared as data.
//
// The file is a list of blocks. A block is either a set of scalar members of
// the document or a range of rows of one table, each row written as all its
// fields before the next row. The base block of every file comes first; each
// later block carries the version that added it and the value its members
// get when a file older than that is loaded (std::monostate: the document
// keeps its value).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "document/DataFile.h"
#include "document/OptionValues.h"

class CZorvexDoc;

namespace zorvex {

enum class DataFileItemType { Int, UInt, Double, Text };

// What a value means to its user, so that two values can be compared as the
// editors show them: the value the document holds against the value the
// radio would hold after a Write.
enum class ValueMeaning : unsigned char {
    Exact,      // texts: character for character (codes, list texts)
    Number,     // a number, also a number written as text ("030" is 30)
    Truth,      // a check: zero is off, any other value on
    Frequency,  // a frequency text in MHz, compared in whole hertz
    Display,    // a display text: trailing blanks are fill
    Alias,      // a display text that, left empty, shows its row's number
    UserTone,   // a user tone in hertz: tones the radio holds alike are one
    CustomTone, // a custom tone in hertz: tones the radio holds alike are one
    Held,       // a number the radio holds to its own resolution (a level of
                // 0 to 100 in 16 steps): values it holds alike are one
};

// What the editors accept for a field: the values the check before a Write
// tries in its place, and the bounds of the value it proposes where the
// radio would hold the document's otherwise (document/HeldValueCheck.h).
struct EditorValues {
    // Numbers, and numbers written as text: the range the editors accept.
    bool ranged = false;
    double low = 0.0;
    double high = 0.0;
    // Texts typed into an edit: the characters it takes (letters are
    // upper-cased as they are typed) and how many it keeps; empty: not an
    // edit of typed text.
    std::string_view characters;
    int length = 0;
    bool exact = false;  // the edit takes exactly `length` characters
    // Texts chosen from a list or by buttons: every text the editor offers.
    std::span<const std::string_view> offers;
    // The text a number field shows for 0 ("Off", "Home"): the two are one.
    std::string_view zeroWord;
    // The range is a list's (a drop-down of numbers, or of entries stored
    // by their index), not an edit's: every number field's, and the texts
    // marked Listed.
    bool list = false;
    // Each row of the table holds its own value of the range (positions):
    // a value in its place is the first one no other row holds.
    bool distinct = false;
};

// One field of the document: its type and where it lives. `address` gives
// the member of table row `row` (scalar fields ignore the row); it points to
// an int32_t, uint32_t, double or std::string as `type` says.
struct DataFileField {
    DataFileItemType type = DataFileItemType::Int;
    void* (*address)(CZorvexDoc& doc, int row) = nullptr;
    const void* (*constAddress)(const CZorvexDoc& doc, int row) = nullptr;
    DataFileValue whenNotRead;  // the value when the block is not in the file
    // Where the user edits the value, as the editors name it: the page or
    // dialog and the field ("Radio Options, TOT: Tx limit time"); for a
    // table's field only the column ("Name"), the block names the row.
    const char* where = "";
    ValueMeaning meaning = ValueMeaning::Exact;
    // The check box while which the radio holds a value for the field: the
    // document's where the build takes it, one of the build's own where it
    // does not (a power-up channel the radio would not power up on), so
    // that the image need not change with the value; none while the box is
    // off. Null: the image alone tells (HeldValueDependence.h).
    int32_t OptionValues::*heldWhile = nullptr;
    EditorValues editor;
    // Fields of one chain (the same non-zero number, in layout order) are
    // sent up to the first empty one: the radio's table ends there, and
    // the values after it are lost through it.
    int chain = 0;

    DataFileField Where(const char* place) const {
        DataFileField field = *this;
        field.where = place;
        return field;
    }
    DataFileField HeldWhile(int32_t OptionValues::*box) const {
        DataFileField field = *this;
        field.heldWhile = box;
        return field;
    }
    DataFileField Means(ValueMeaning how) const {
        DataFileField field = *this;
        field.meaning = how;
        return field;
    }
    // The editors take numbers from `low` to `high`: number fields from a
    // list, texts from an edit unless Listed.
    DataFileField Range(double low, double high) const {
        DataFileField field = *this;
        field.editor.ranged = true;
        field.editor.list = type != DataFileItemType::Text;
        field.editor.low = low;
        field.editor.high = high;
        return field;
    }
    // An edit that takes `characters` (letters upper-cased), `length` at most.
    DataFileField Typed(std::string_view characters, int length) const {
        DataFileField field = *this;
        field.editor.characters = characters;
        field.editor.length = length;
        return field;
    }
    // A typed text of exactly its length.
    DataFileField Exactly() const {
        DataFileField field = *this;
        field.editor.exact = true;
        return field;
    }
    // A list or buttons offering exactly `texts` (static storage).
    DataFileField Offers(std::span<const std::string_view> texts) const {
        DataFileField field = *this;
        field.editor.offers = texts;
        return field;
    }
    // The number 0 shows as `word`.
    DataFileField ZeroIs(std::string_view word) const {
        DataFileField field = *this;
        field.editor.zeroWord = word;
        return field;
    }
    // A text whose range is a list's.
    DataFileField Listed() const {
        DataFileField field = *this;
        field.editor.list = true;
        return field;
    }
    // Rows hold distinct values of the range.
    DataFileField Distinct() const {
        DataFileField field = *this;
        field.editor.distinct = true;
        return field;
    }
    DataFileField Chain(int number) const {
        DataFileField field = *this;
        field.chain = number;
        return field;
    }
};

struct DataFileBlock {
    int firstItem;     // number of the block's first item (the header is 1 and 2)
    double since;      // 0 for the base block, which every file holds
    int firstRow = 0;  // table blocks: the first row and the number of rows;
    int rows = 1;      // scalar blocks have one "row"
    std::vector<DataFileField> fields;
    // Table blocks: the row as the editors name it, a printf format of the
    // row number counted from 1 ("Channel %d").
    const char* rowPlace = "";

    bool ReadFrom(double version) const { return since == 0.0 || version >= since; }
};

// Every block in file order.
const std::vector<DataFileBlock>& DataFileLayout();

// Where a field stands in the editors, for listing values in the order the
// user meets them: the channels, then Radio Options page by page, then the
// windows of the menus in the menu bar's order, the levels no window shows,
// and last the values no control shows. Smaller comes first; fields of one
// window keep their layout order. kNoEditorPlace for a field whose window is
// none of these (every field of the layout has one).
inline constexpr int kNoEditorPlace = -1;
int EditorRank(const DataFileBlock& block, const DataFileField& field);

// The value of a field of `doc`, and setting it (the value must have the
// field's type).
DataFileValue GetFieldValue(const DataFileField& field, const CZorvexDoc& doc, int row);
void SetFieldValue(const DataFileField& field, CZorvexDoc& doc, int row, const DataFileValue& value);

}  // namespace zorvex
