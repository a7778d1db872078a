/*
 * Copies records between structs and dictionaries by walking a table of keys and member pointers.
 * The type of the member pointer picks the conversion at compile time.
 */
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "data/store/Fields.h"

namespace quorrix {

/// Ties a member of a record to its key in a dictionary.
template <class Record>
struct RecordField {
    const char* key;
    std::variant<int Record::*, bool Record::*, std::string Record::*> member;
};

// The identity wrapper keeps the span out of template deduction, so a plain array of fields
// converts to it. `readRecord` needs its record type spelled out, while `writeRecord` deduces it
// from the record.
template <class Record>
using RecordFields = std::type_identity_t<std::span<const RecordField<Record>>>;

/// A field that the dictionary lacks reads as zero or empty.
template <class Record>
Record readRecord(const Fields& stored, RecordFields<Record> fields) {
    // A member that the table leaves out keeps what default initialisation gives it.
    Record record;
    for (const auto& field : fields) {
        const auto read = [&]<class Value>(Value Record::*member) {
            if constexpr (std::is_same_v<Value, std::string>) {
                record.*member = stored.text(field.key);
            } else if constexpr (std::is_same_v<Value, bool>) {
                // A stored -1 reads as false.
                record.*member = stored.number(field.key) > 0;
            } else {
                record.*member = stored.number(field.key);
            }
        };
        std::visit(read, field.member);
    }
    return record;
}

template <class Record>
void writeRecord(const Fields& stored, RecordFields<Record> fields, const Record& record) {
    for (const auto& field : fields) {
        std::visit([&](auto member) { stored.set(field.key, record.*member); }, field.member);
    }
}

}  // namespace quorrix
