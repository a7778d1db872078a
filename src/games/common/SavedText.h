#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

/// A saved game: groups separated by "|", each a list of values separated by ",", perhaps with a "," at its end.
class SavedText {
public:
    explicit SavedText(std::string_view text);

    int groupCount() const { return int(groups_.size()); }
    /// The values as they are written; none for a group that the text lacks.
    std::span<const std::string> fields(int group) const;
    /// Nothing unless the group exists and every value in it is a whole number.
    std::optional<std::vector<int>> ints(int group) const;

    /// "1,2,3" and "1,2,3,".
    static std::string joined(std::span<const int> values);
    static std::string terminated(std::span<const int> values) { return joined(values) + ","; }
    static std::string ofGroups(std::initializer_list<std::string> groups);

private:
    std::vector<std::vector<std::string>> groups_;
};

}  // namespace quorrix
