#pragma once

#include "data/store/Fields.h"
#include "data/store/SaveKeys.h"

namespace quorrix {

class SaveDocument;

/// The save, or one record in it, read and written through key descriptors. Made for one operation and never kept.
class SaveView : public Fields {
public:
    SaveView(Dictionary* dictionary, SaveDocument& document) : Fields(dictionary), document_(&document) {}

    int read(const IntKey& key) const;
    void write(const IntKey& key, int value) const;
    /// Saturates.
    void add(const IntKey& key, int amount) const;

    bool read(const FlagKey& key) const;
    void write(const FlagKey& key, bool value) const;

    /// A negative or oversized index reads the default and writes nothing.
    int read(const ArrayKey& key, int index) const;
    void write(const ArrayKey& key, int index, int value) const;
    /// An element that is missing counts as 0, whatever it reads as.
    int stock(const ArrayKey& key, int index) const;
    void add(const ArrayKey& key, int index, int amount) const;
    /// 0 when the array is absent.
    int size(const ArrayKey& key) const;

    int read(const TableKey& key, int id) const;
    void write(const TableKey& key, int id, int value) const;

    void apply(Effect effects) const;
    unsigned generation() const;

private:
    SaveDocument* document_;
};

}  // namespace quorrix
