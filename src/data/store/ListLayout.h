#pragma once

#include <algorithm>

#include "data/store/CountedList.h"
#include "data/store/RecordFields.h"
#include "data/store/SaveView.h"
#include "engine/base/Text.h"

namespace quorrix {

/// Where a list lies in the save, and how its records are written. A value-initialised record is the placeholder.
template <class Record>
struct ListLayout {
    const char* name;
    const char* countKey;  ///< Null for a list of `fixedCount` records, whose placeholders are listed too.
    Effect afterStore;
    RecordFields<Record> fields;
    int fixedCount = 0;

    Record decode(const Fields& stored) const { return readRecord<Record>(stored, fields); }
    Record placeholder() const { return Record{}; }
    /// Writes into the dictionary that is there, so that fields of other versions of the game survive.
    void encode(const Record& record, const Fields& list, const std::string& position) const {
        writeRecord<Record>(list.ensureChild(position), fields, record);
    }
};

/// A list whose records are the save's own dictionaries, so that a change to one is a change to the save.
template <>
struct ListLayout<Ptr<Dictionary>> {
    const char* name;
    const char* countKey;
    Effect afterStore;
    Ptr<Dictionary> (*decode)(const Fields& stored);
    Ptr<Dictionary> (*placeholder)();
    int fixedCount = 0;

    /// Moves the dictionary itself. Copying its fields would overwrite a record that is listed at another position.
    void encode(const Ptr<Dictionary>& record, const Fields& list, const std::string& position) const {
        list.set(position, record);
    }
};

template <class Record>
std::vector<Record>& CountedList<Record>::records(SaveView save) {
    if (generation_ != save.generation()) load(save, false);
    return records_;
}

template <class Record>
std::vector<Record>& CountedList<Record>::reload(SaveView save) {
    load(save, true);
    return records_;
}

template <class Record>
void CountedList<Record>::store(SaveView save) {
    const int count = static_cast<int>(records(save).size());
    if (layout_.countKey) save.set(layout_.countKey, count);
    const Fields list = save.ensureChild(layout_.name);
    for (int i = 0; i < count; ++i) layout_.encode(records_[i], list, toText(i));
    save.apply(layout_.afterStore);
}

template <class Record>
void CountedList<Record>::load(SaveView save, bool fillGaps) {
    // A count this far beyond the records is corrupt, and filling its gaps could exhaust the memory.
    constexpr int kMaxGaps = 100;

    const auto* stored = save.find<Dictionary>(layout_.name);
    const int plausible = (stored ? stored->size() : 0) + kMaxGaps;
    const int count = layout_.countKey ? save.number(layout_.countKey) : layout_.fixedCount;
    records_.clear();
    generation_ = save.generation();
    for (int i = 0; i < std::min(count, plausible); ++i) {
        const std::string position = toText(i);
        if (const Fields record = save.child(layout_.name).child(position)) {
            records_.push_back(layout_.decode(record));
            continue;
        }
        if (fillGaps && count <= plausible) {
            layout_.encode(layout_.placeholder(), save.ensureChild(layout_.name), position);
        }
        if (!layout_.countKey) records_.push_back(layout_.placeholder());
    }
}

}  // namespace quorrix
