// Image areas declared as data: each field names its address (or its offset
// within a row), its bit position and width, and the record member it holds.
// The build writes a table with WriteFields, the parse reads it back with
// ReadFields; only irregular rules need code of their own.
#pragma once

#include <cstdint>
#include <span>

#include "document/ImageBytes.h"

namespace zorvex {

enum class FieldUse : uint8_t {
    Both,       // written by the build, read by the parse
    WriteOnly,  // the parse leaves the member alone
    ReadOnly,   // the build leaves the bits 0; the parse reads them
};

template <class Record>
struct ImageField {
    int address;  // absolute, or relative to the row's base address
    int shift;    // lowest bit
    int width;    // 1 to 8 bits
    int32_t Record::*intMember = nullptr;
    uint32_t Record::*uintMember = nullptr;
    FieldUse use = FieldUse::Both;

    constexpr ImageField(int address_, int shift_, int width_, int32_t Record::*member, FieldUse use_ = FieldUse::Both)
        : address(address_), shift(shift_), width(width_), intMember(member), use(use_) {}
    constexpr ImageField(int address_, int shift_, int width_, uint32_t Record::*member, FieldUse use_ = FieldUse::Both)
        : address(address_), shift(shift_), width(width_), uintMember(member), use(use_) {}

    int Get(const Record& record) const {
        return intMember ? static_cast<int>(record.*intMember) : static_cast<int>(record.*uintMember);
    }
    void Set(Record& record, int value) const {
        if (intMember) {
            record.*intMember = value;
        } else {
            record.*uintMember = static_cast<uint32_t>(value);
        }
    }
};

// Shorthands for the tables: a whole byte, a bit field, one flag bit. The
// record type is given explicitly; the member may belong to one of its bases.
template <class Record, class Member, class Owner>
constexpr ImageField<Record> BitsField(int address, int shift, int width, Member Owner::*member,
                                       FieldUse use = FieldUse::Both) {
    return ImageField<Record>(address, shift, width, static_cast<Member Record::*>(member), use);
}
template <class Record, class Member, class Owner>
constexpr ImageField<Record> ByteField(int address, Member Owner::*member, FieldUse use = FieldUse::Both) {
    return BitsField<Record>(address, 0, 8, member, use);
}
template <class Record, class Member, class Owner>
constexpr ImageField<Record> FlagField(int address, int bit, Member Owner::*member, FieldUse use = FieldUse::Both) {
    return BitsField<Record>(address, bit, 1, member, use);
}

// Writes every field that the build writes, at base + address. A one-bit
// field is set for any value other than 0 (a flag); wider fields take the
// value masked to their width.
template <class Record>
void WriteFields(ImageBytes& image, const Record& record, std::span<const ImageField<Record>> fields, int base = 0) {
    for (const ImageField<Record>& field : fields) {
        if (field.use == FieldUse::ReadOnly) continue;
        const int value = field.Get(record);
        image.SetBits(base + field.address, field.shift, field.width, field.width == 1 ? (value != 0 ? 1 : 0) : value);
    }
}

// Reads every field that the parse reads, from base + address.
template <class Record>
void ReadFields(const ImageBytes& image, Record& record, std::span<const ImageField<Record>> fields, int base = 0) {
    for (const ImageField<Record>& field : fields) {
        if (field.use == FieldUse::WriteOnly) continue;
        field.Set(record, image.Bits(base + field.address, field.shift, field.width));
    }
}

}  // namespace zorvex
