/*
 * Splits a saved text once, in the constructor, into groups of fields that stay strings until
 * `ints` converts them. A single bad field makes `ints` give up the whole group, so no half-read
 * list gets out.
 */
#include "games/common/SavedText.h"

#include "data/GameUtils.h"
#include "engine/base/Text.h"

namespace quorrix {

SavedText::SavedText(std::string_view text) {
    for (const std::string& group : GameUtils::split(text, "|")) {
        std::vector<std::string>& fields = groups_.emplace_back(GameUtils::split(group, ","));
        // Drops the empty field after a closing comma. A group with no text thus becomes an empty
        // list, whereas a missing group makes `ints` return nothing.
        if (fields.back().empty()) fields.pop_back();
    }
}

std::span<const std::string> SavedText::fields(int group) const {
    return group < groupCount() ? groups_[group] : std::span<const std::string>();
}

std::optional<std::vector<int>> SavedText::ints(int group) const {
    if (group >= groupCount()) return std::nullopt;
    std::vector<int> values;
    for (const std::string& field : groups_[group]) {
        const std::optional<int> value = parseInt(field);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::string SavedText::joined(std::span<const int> values) { return join(values, ","); }

std::string SavedText::ofGroups(std::initializer_list<std::string> groups) { return join(groups, "|"); }

}  // namespace quorrix
