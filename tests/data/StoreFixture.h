#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "data/GVDataManager.h"
#include "data/GameUtils.h"
#include "data/JsonConverter.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "platform/AppState.h"
#include "support/LevelWorlds.h"
#include "support/ScriptedHelper.h"

namespace quorrix::test {

/// What an operation did besides changing its keys.
struct Effects {
    int counted = 0;
    int saves = 0;
    int refreshes = 0;

    bool operator==(const Effects&) const = default;
    friend void PrintTo(const Effects& effects, std::ostream* out) {
        *out << "counted " << effects.counted << ", saves " << effects.saves << ", refreshes " << effects.refreshes;
    }
};

inline std::string toJson(Ref* value) {
    if (!value) return "absent";
    const auto wrapper = make<Dictionary>();
    wrapper->set("", value);
    const std::string text = JsonConverter::strFrom(wrapper);
    constexpr size_t kOpening = std::string_view(R"({"":)").size();
    return text.substr(kOpening, text.size() - kOpening - 1);
}

inline Ptr<Dictionary> fromJson(const std::string& text) { return JsonConverter::dictionaryFrom(text); }

/// The data store on an empty save, at noon on Wednesday 16 December 2026, with worlds of 10, 12 and 8 levels.
class StoreFixture : public testing::Test {
protected:
    static constexpr int kToday = 261216;

    StoreFixture() {
        gInitialized = true;
        setClock(kToday);
        Clock::replace([this] { return double(now); });
        offerWorlds(java, {10, 12, 8});
        store = GVDataManager::sharedManager();
        store->setMenuRefresh([this] { ++refreshes_; });
    }
    ~StoreFixture() override { Clock::replace(nullptr); }
    void SetUp() override { handOver(""); }

    void setClock(int dateInt, int hour = 12, int minute = 0, int second = 0) {
        using namespace std::chrono;
        const sys_days day = year(2000 + dateInt / 10000) / (dateInt / 100 % 100) / (dateInt % 100);
        now = int(seconds(day.time_since_epoch()).count()) + hour * 3600 + minute * 60 + second;
    }

    /// Hands over a save of these JSON members, and a counter.
    void handOver(const std::string& members) {
        const std::string text = R"({"cnt":0)" + (members.empty() ? "" : "," + members) + "}";
        ASSERT_TRUE(fromJson(text)) << text;
        store->loadGame(text.c_str());
        effects();
    }

    /// The JSON of what the platform would pull under a path like "leveldata/0-1/stars", or "absent".
    std::string saved(const std::string& path) const {
        Ptr<Ref> value = fromJson(store->getUserSaveString());
        for (const std::string& key : GameUtils::split(path, "/")) {
            const auto* parent = dynamic_cast<Dictionary*>(value.get());
            value = parent ? parent->get(key) : nullptr;
        }
        return toJson(value);
    }

    /// What has happened since the last call or hand-over.
    Effects effects() {
        const Effects total{store->getUserSave()->getInt("cnt"), java.count("saveGame"), refreshes_};
        const Effects before = std::exchange(seen_, total);
        return {total.counted - before.counted, total.saves - before.saves, total.refreshes - before.refreshes};
    }

    /// Puts a file in front of the packaged one of that name.
    static void shadowFile(const std::string& name, const std::string& text) {
        const std::string folder = Files::instance().writablePath() + "shadow";
        ASSERT_TRUE(Files::write(folder + "/" + name, text));
        Files::instance().setSearchPaths({folder, "data"});
    }

    ScriptedHelper java;
    GVDataManager* store = nullptr;
    int now = 0;

private:
    int refreshes_ = 0;
    Effects seen_;
};

}  // namespace quorrix::test
