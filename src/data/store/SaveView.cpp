/*
 * Carries out reads and writes as the key descriptors prescribe. A write stores its value first
 * and then hands the key's effects to the document. A read leaves the save alone unless its key
 * asks for a missing entry to be created.
 */
#include "data/store/SaveView.h"

#include <algorithm>

#include "data/store/SaveDocument.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace quorrix {

int SaveView::read(const IntKey& key) const {
    // The minimum limits what is read, not what is stored: with a minimum of 0, a stored -5 reads
    // as 0 and stays -5 until the next write.
    if (const auto stored = findNumber(key.name)) return std::max(*stored, key.minimum);
    if (key.ifAbsent == IfAbsent::Create) write(key, key.fallback);
    return key.fallback;
}

void SaveView::write(const IntKey& key, int value) const {
    set(key.name, value);
    apply(key.effect);
}

// Starts from the value as read, so adding 3 to a stored -5 under a minimum of 0 stores 3.
void SaveView::add(const IntKey& key, int amount) const { write(key, saturatingAdd(read(key), amount)); }

bool SaveView::read(const FlagKey& key) const {
    const auto stored = findNumber(key.name);
    if (!stored) return key.fallback;
    switch (key.trueIf) {
    case TrueIf::NonZero: return *stored != 0;
    case TrueIf::Positive: return *stored > 0;
    case TrueIf::One: return *stored == 1;
    case TrueIf::NotPositive: return *stored <= 0;
    }
    // Reached only by a value outside the enumeration.
    return key.fallback;
}

void SaveView::write(const FlagKey& key, bool value) const {
    set(key.name, key.trueIf == TrueIf::NotPositive ? !value : value);
    apply(key.effect);
}

int SaveView::read(const ArrayKey& key, int index) const {
    if (key.ifAbsent == IfAbsent::Create) ensure<Array>(key.name);
    return numberAt(find<Array>(key.name), index, key.fallback);
}

void SaveView::write(const ArrayKey& key, int index, int value) const {
    Ptr<Array> array = find<Array>(key.name);
    if (!array) array = make<Array>();
    // A refused index returns before `set`, so a newly made array is dropped and no effect
    // follows.
    if (!extendTo(*array, index, key.fill)) return;
    array->set(index, make<Number>(value));
    set(key.name, array);
    apply(key.effect);
}

int SaveView::stock(const ArrayKey& key, int index) const { return numberAt(find<Array>(key.name), index); }

void SaveView::add(const ArrayKey& key, int index, int amount) const {
    // Uses `stock` and not `read`, to keep the fallback out of the sum: adding 2 to a missing
    // element whose fallback is 5 stores 2, not 7.
    write(key, index, saturatingAdd(stock(key, index), amount));
}

int SaveView::size(const ArrayKey& key) const {
    const auto* array = find<Array>(key.name);
    return array ? array->size() : 0;
}

int SaveView::read(const TableKey& key, int id) const {
    if (key.ifAbsent == IfAbsent::Create) ensureChild(key.name);
    return child(key.name).number(toText(id), key.fallback);
}

void SaveView::write(const TableKey& key, int id, int value) const {
    ensureChild(key.name).set(toText(id), value);
    apply(key.effect);
}

void SaveView::apply(Effect effects) const {
    // Counting comes first, so that the menu and the stored save both see the raised counter.
    // `addSaveExp` sets the counter without a descriptor and so does not come back here for it.
    if (includes(effects, Effect::Count)) document_->addSaveExp();
    if (includes(effects, Effect::Refresh)) document_->updateStatusBar();
    if (includes(effects, Effect::Save)) document_->saveGame();
}

unsigned SaveView::generation() const { return document_->saveGeneration(); }

}  // namespace quorrix
