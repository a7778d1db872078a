/*
 * Builds the JSON of a save from chained calls. The setters gather gold and progress entries, a
 * later value replacing an earlier one under the same key, and json() lays them over the contents
 * of data/initSave.dat.
 */
#include "support/Save.h"

#include "data/JsonConverter.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"

namespace quorrix::test {

Save::Save() {
    // Covers the types numbered 0 up to FillPixels; one added after it would need the bound moved.
    for (int type = 0; type <= static_cast<int>(GameType::FillPixels); ++type) {
        progress(concat("game_guide_flag_", type), 1);
    }
}

Save Save::text(std::string json) {
    Save save;
    save.literal_ = std::move(json);
    return save;
}

Save& Save::gold(int amount) {
    gold_ = amount;
    return *this;
}

Save& Save::game(GameType type, std::string savedText) {
    return progress(concat("scenedata_", type), std::move(savedText));
}
Save& Save::best(GameType type, int score) { return progress(concat("bestscore_", type), score); }
Save& Save::level(GameType type, int index) { return progress(concat("game_level_index_", type), index); }
Save& Save::guideUnseen(GameType type) { return progress(concat("game_guide_flag_", type), 0); }

Save& Save::progress(const std::string& key, std::variant<int, std::string> value) {
    progress_[key] = std::move(value);
    return *this;
}

std::string Save::json() const {
    // An exact text goes out as it is, and anything set through the other methods is ignored.
    if (literal_) return *literal_;

    const auto progress = make<Dictionary>();
    for (const auto& [key, value] : progress_) {
        if (const int* number = std::get_if<int>(&value)) {
            progress->setInt(key, *number);
        } else {
            progress->setString(key, std::get<std::string>(value));
        }
    }
    // If the file cannot be read, the save starts from an empty object.
    const auto save = JsonConverter::dictionaryFrom(Files::instance().read("data/initSave.dat").value_or("{}"));
    save->setString("is_first_run", "NO");
    save->setInt("goldbar", gold_);
    save->set("dh_progress", progress);
    return JsonConverter::strFrom(save);
}

}  // namespace quorrix::test
