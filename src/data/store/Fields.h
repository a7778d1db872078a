#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

/// A typed view of a dictionary that came from outside. A member of another kind than the one asked for counts as
/// absent, and a view of no dictionary at all reads as an empty one; only a view of a dictionary can be written.
class Fields {
public:
    Fields() = default;
    explicit Fields(Ptr<Dictionary> dictionary) : dictionary_(std::move(dictionary)) {}

    explicit operator bool() const { return dictionary_ != nullptr; }
    Dictionary* dictionary() const { return dictionary_; }

    template <class T = Ref>
    T* find(std::string_view key) const {
        return dictionary_ ? dictionary_->get<T>(key) : nullptr;
    }
    std::optional<int> findNumber(std::string_view key) const;
    std::optional<std::string> findText(std::string_view key) const;
    int number(std::string_view key, int fallback = 0) const { return findNumber(key).value_or(fallback); }
    std::string text(std::string_view key) const { return findText(key).value_or(""); }
    Fields child(std::string_view key) const { return Fields(find<Dictionary>(key)); }

    void set(std::string_view key, int number) const { set(key, make<Number>(number)); }
    void set(std::string_view key, std::int64_t number) const { set(key, make<Number>(number)); }
    void set(std::string_view key, std::string text) const { set(key, make<String>(std::move(text))); }
    void set(std::string_view key, Ptr<Ref> object) const { dictionary_->set(key, std::move(object)); }

    /// The array or dictionary under `key`, after storing an empty one if there was none.
    template <class Container>
    Container& ensure(std::string_view key) const {
        if (!find<Container>(key)) set(key, make<Container>());
        return *find<Container>(key);
    }
    Fields ensureChild(std::string_view key) const { return Fields(&ensure<Dictionary>(key)); }

private:
    Ptr<Dictionary> dictionary_;
};

/// The JSON object in a file. Null, with a line in the log, when the file is missing or holds anything else.
Ptr<Dictionary> readJsonFile(const std::string& name);

Ptr<Dictionary> dictionaryOf(std::initializer_list<std::pair<std::string_view, int>> numbers);
Ptr<Array> arrayOf(std::initializer_list<int> numbers);

/// The readers of arrays take null for an empty one.
int numberAt(const Array* array, int index, int fallback = 0);
bool holdsNumber(const Array* array, int number);
/// The elements that are dictionaries.
std::vector<Fields> recordsIn(const Array* array);

/// No array of the save grows longer than this, whatever index a caller or a corrupt save comes up with.
inline constexpr int kMaxArrayLength = 100'000;
/// Appends `fill` until `index` exists. False, with nothing changed, for a negative or oversized index.
bool extendTo(Array& array, int index, int fill);

/// Null when `index` lies outside the table.
template <class Table>
auto* findAt(Table& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

template <class Table, class Value = std::iter_value_t<decltype(std::begin(std::declval<const Table&>()))>>
Value elementOr(const Table& table, int index, std::type_identity_t<Value> fallback = {}) {
    const auto* element = findAt(table, index);
    return element ? *element : fallback;
}

}  // namespace quorrix
