#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "data/GameType.h"

namespace quorrix::test {

/// Describes a save to hand over. It starts as that of a returning player with 100 gold who has seen every guide.
class Save {
public:
    Save();
    /// Nothing stored yet.
    static Save firstRun() { return text(""); }
    /// Exactly this text.
    static Save text(std::string json);

    Save& gold(int amount);
    /// A game in progress.
    Save& game(GameType type, std::string savedText);
    Save& best(GameType type, int score);
    /// The highest completed level.
    Save& level(GameType type, int index);
    Save& guideUnseen(GameType type);
    /// Any other key of "dh_progress".
    Save& progress(const std::string& key, std::variant<int, std::string> value);

    std::string json() const;

private:
    std::optional<std::string> literal_;
    int gold_ = 100;
    std::map<std::string, std::variant<int, std::string>> progress_;
};

}  // namespace quorrix::test
