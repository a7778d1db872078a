/*
 * Turns YAML text into a tree of values that know their file and line, and reads typed values out
 * of it. The tree is built in one pass, with its nodes sharing one file name, and the readers
 * leave it unchanged. A reader checks the kind before it touches the data, and a mismatch ends in
 * fail, which throws an Error that starts with the place. An empty value counts as an empty map or
 * list, but not as a scalar.
 */
#include "content/source/Source.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "content/source/Arithmetic.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

Source convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Source source{.file = file, .line = std::max(node.Mark().line, 0) + 1};
    if (node.IsScalar()) {
        source.kind = Source::Kind::Scalar;
        source.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        source.kind = Source::Kind::List;
        for (const auto& item : node) source.items.push_back(convert(item, file));
    } else if (node.IsMap()) {
        source.kind = Source::Kind::Map;
        for (const auto& entry : node) {
            Source member = convert(entry.second, file);
            member.key = entry.first.Scalar();
            // Errors about a member point at its key, since a nested value may begin on a later
            // line.
            member.line = entry.first.Mark().line + 1;
            // The check runs before the member is added, or it would find itself.
            if (source.find(member.key)) member.fail(concat("'", member.key, "' is given twice"));
            source.items.push_back(std::move(member));
        }
    }
    return source;
}

}  // namespace

Source Source::parse(const std::string& yaml, const std::string& file) {
    try {
        return convert(YAML::Load(yaml), std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& error) {
        // The Error for a repeated key is no YAML::Exception, so it passes this handler with its
        // own place.
        throw Error(concat(file, ":", error.mark.line + 1, ": ", error.msg));
    }
}

Source Source::withText(std::string text) const {
    return {.kind = Kind::Scalar, .key = key, .scalar = std::move(text), .file = file, .line = line};
}

// The pointer leads into items, so it holds only while this Source lives and its items stay put.
const Source* Source::find(std::string_view name) const {
    if (!isMap()) return nullptr;
    for (const Source& member : items) {
        if (member.key == name && !member.isNull()) return &member;
    }
    return nullptr;
}

const Source& Source::require(std::string_view name) const {
    const Source* member = find(name);
    if (!member) fail(concat("'", name, "' is missing"));
    return *member;
}

void Source::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const Source& member : members()) {
        if (std::ranges::count(names, member.key) == 0) member.fail(concat("unknown key '", member.key, "'"));
    }
}

const std::vector<Source>& Source::members() const {
    if (!isMap() && !isNull()) fail("expected a map, not " + dump());
    return items;
}

const std::vector<Source>& Source::list() const {
    if (!isList() && !isNull()) fail("expected a list, not " + dump());
    return items;
}

const std::string& Source::text() const {
    if (!isScalar()) fail("expected a single value, not " + dump());
    return scalar;
}

bool Source::boolean() const {
    if (text() != "true" && text() != "false") fail("expected true or false, not " + dump());
    return scalar == "true";
}

float Source::number() const {
    const auto value = evaluate(text());
    if (!value) fail("expected a number, not " + dump());
    return *value;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int Source::integer() const { return saturate<int>(std::round(number())); }

float Source::numberOr(std::string_view name, float fallback) const {
    const Source* member = find(name);
    // The fallback covers only a missing or empty member; one that holds something other than a
    // number still fails.
    return member ? member->number() : fallback;
}

std::vector<float> Source::numbers(size_t count) const {
    if (isScalar()) return std::vector<float>(count, number());
    // An empty value counts as a list of none, so it fails here unless count is 0.
    if (list().size() != count) fail(concat("expected ", count, " numbers, not ", dump()));
    std::vector<float> values;
    for (const Source& item : items) values.push_back(item.number());
    return values;
}

Vec2 Source::pair() const {
    const auto values = numbers(2);
    return {values[0], values[1]};
}

// Nested values are written the same way, so {a: 1, b: [2, 3]} becomes {a: '1', b: ['2', '3']}.
std::string Source::dump() const {
    if (isNull()) return "nothing";
    if (isScalar()) return "'" + scalar + "'";
    std::string inside;
    for (const Source& item : items)
        inside += concat(inside.empty() ? "" : ", ", isMap() ? item.key + ": " : "", item.dump());
    return isMap() ? "{" + inside + "}" : "[" + inside + "]";
}

std::string Source::place() const { return concat(file ? *file : "", ":", line); }

void Source::fail(std::string_view what) const { throw Error(concat(place(), ": ", what)); }

}  // namespace quorrix::content
