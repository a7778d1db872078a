#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorrix::content {

/// A mistake in the sources, as "file:line: what". It ends the step that met it, and `Problems` collects it.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A YAML value that remembers where it was written. The typed readers fail with that place.
struct Source {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;            ///< Its key, when it is a member of a map.
    std::string scalar;         ///< The text of a scalar.
    std::vector<Source> items;  ///< A list's items or a map's members, in order.
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Source parse(const std::string& yaml, const std::string& file);
    /// A scalar from the same place, under the same key.
    Source withText(std::string text) const;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's member; null when it is absent or has no value.
    const Source* find(std::string_view name) const;
    const Source& require(std::string_view name) const;
    /// Fails on the first member with any other key.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    const std::vector<Source>& members() const;
    const std::vector<Source>& list() const;
    const std::string& text() const;
    bool boolean() const;
    /// A number or a sum.
    float number() const;
    int integer() const;
    float numberOr(std::string_view name, float fallback) const;
    /// Exactly `count` numbers; a single one stands for all.
    std::vector<float> numbers(size_t count) const;
    Vec2 pair() const;

    /// The value on one line, for comparing and hashing.
    std::string dump() const;
    std::string place() const;
    [[noreturn]] void fail(std::string_view what) const;
};

/// The row of a table whose `name` is `text`; fails at `where` with the names that there are.
template <class Table>
const auto& rowNamed(const Table& table, std::string_view text, const Source& where) {
    std::string names;
    for (const auto& row : table) {
        if (row.name == text) return row;
        names.append(names.empty() ? "" : ", ").append(row.name);
    }
    where.fail("'" + std::string(text) + "' is not one of: " + names);
}

}  // namespace quorrix::content
