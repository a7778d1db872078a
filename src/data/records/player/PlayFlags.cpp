/*
 * Backs the flags that go through the save, namely the repeated story and two time values, and
 * reports where a losing player left. The key constants carry an entry's name and default, so the
 * accessors only hand them to the save view. Click state, limit time and exit behaviour are plain
 * members that the save never sees here.
 */
#include "data/records/player/PlayFlags.h"

#include <array>

#include "data/store/SaveView.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr FlagKey kRepeatStory{"m_isRepeatStory", false, TrueIf::NonZero, Effect::Count};
constexpr IntKey kGameStartTime{"startGameTime", 0, Effect::None};
constexpr IntKey kLastGameDate{"lastTimeGameDate", 0, Effect::None};

// Indexed by exitBehavior_, so the order matters: its initial value 1 picks
// "kExitBehavior_Loading".
constexpr std::array kExitBehaviors{"",
                                    "kExitBehavior_Loading",
                                    "kExitBehavior_Game",
                                    "kExitBehavior_LevelStart",
                                    "kExitBehavior_World",
                                    "kExitBehavior_GoldShop",
                                    "kExitBehavior_MakeView",
                                    "kExitBehavior_StepView",
                                    "kExitBehavior_FailRetry"};

}  // namespace

bool PlayFlags::getIsRepeatStory() { return save().read(kRepeatStory); }

void PlayFlags::setIsRepeatStory(bool repeat) {
    repeatStory_ = repeat;
    save().write(kRepeatStory, repeat);
}

int PlayFlags::getGameStartTime() { return save().read(kGameStartTime); }
void PlayFlags::setGameStartTime(int time) { save().write(kGameStartTime, time); }
int PlayFlags::getLastTimeGameDate() { return save().read(kLastGameDate); }
void PlayFlags::setLastTimeGameDate(int date) { save().write(kLastGameDate, date); }

void PlayFlags::logGameBehavior() const {
    // An index outside the table still sends the event, with an empty behaviour.
    const std::string attributes = fill(R"({"loss_behavior":"%s"})", elementOr(kExitBehaviors, exitBehavior_, ""));
    SNSFunction_umEventWithAttributes("id_lossRatio_behavior", attributes, 0);
}

void PlayFlags::setIsClickUiButton(bool clicked) {
    clickedUiButton_ = clicked;
    // Passing false clears only the flag; a limit set by an earlier click stays.
    if (clicked) limitTime_ = 1;
}

}  // namespace quorrix
