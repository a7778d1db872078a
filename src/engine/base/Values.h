#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace quorrix {

class Null final : public Ref {};

class Boolean final : public Ref {
public:
    explicit Boolean(bool value) : value_(value) {}
    bool value() const { return value_; }

private:
    bool value_;
};

/// One value, readable as a 32-bit integer, a 64-bit integer or a double. Narrowing saturates.
class Number final : public Ref {
public:
    explicit Number(int value) : Number(int64_t{value}) {}
    explicit Number(int64_t value) : whole_(value), real_(double(value)) {}
    explicit Number(double value);

    int intValue() const;
    int64_t longValue() const { return whole_; }
    double doubleValue() const { return real_; }

private:
    int64_t whole_;
    double real_;
};

class String final : public Ref {
public:
    explicit String(std::string value) : value_(std::move(value)) {}
    const std::string& value() const { return value_; }

private:
    std::string value_;
};

/// A list of counted objects. An index outside it reads as null and writes nothing.
class Array final : public Ref {
public:
    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }

    /// Null when the item is absent or of another kind.
    template <class T = Ref>
    T* at(int index) const {
        return holds(index) ? dynamic_cast<T*>(items_[index].get()) : nullptr;
    }

    void append(Ptr<Ref> item);
    void insert(int index, Ptr<Ref> item);
    void set(int index, Ptr<Ref> item);
    void removeAt(int index);
    void clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool holds(int index) const { return index >= 0 && index < size(); }

    std::vector<Ptr<Ref>> items_;
};

/// Counted objects by text key, in the order in which the keys were first set.
class Dictionary final : public Ref {
public:
    int size() const { return int(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    /// Null when the key is absent or holds another kind.
    template <class T = Ref>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(find(key));
    }
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Tells an empty text from none.
    std::optional<std::string> findString(std::string_view key) const;

    /// A key that exists keeps its place. A null value removes the key.
    void set(std::string_view key, Ptr<Ref> value);
    void setInt(std::string_view key, int value) { set(key, make<Number>(value)); }
    void setString(std::string_view key, std::string value) { set(key, make<String>(std::move(value))); }
    void remove(std::string_view key);
    void clear();

    /// Yields (key, value) pairs.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Ref* find(std::string_view key) const;

    std::vector<std::pair<std::string, Ptr<Ref>>> entries_;
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> places_;
};

}  // namespace quorrix
