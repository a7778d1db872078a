#include <gmock/gmock.h>

#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

/// Requests effects that do not exist, so that each attempt to play one shows in the log.
class Throttle : public testing::Test {
protected:
    /// The frames, of 26 ms, in which something was played.
    std::vector<int> playsOver(int frames) {
        std::vector<int> plays;
        for (int frame = 1; frame <= frames; ++frame) {
            Audio::instance().close();  // An open device reports each missing file only once.
            const size_t before = log.text().size();
            Director::getInstance().step(0.026f);
            if (log.text().size() != before) plays.push_back(frame);
        }
        return plays;
    }

    LogCapture log;
};

TEST_F(Throttle, ABurstIsHeardAtOnceAndTwiceMore) {
    EXPECT_NE(GVSound::playEffect("burst.mp3"), GVSound::kNotPlayed);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GVSound::playEffect("burst.mp3"), GVSound::kNotPlayed);
    EXPECT_THAT(playsOver(30), testing::ElementsAre(4, 8));
    EXPECT_NE(GVSound::playEffect("burst.mp3"), GVSound::kNotPlayed);
}

TEST_F(Throttle, LaterRequestsFitOneMoreIntoTheWindow) {
    GVSound::playEffect("late.mp3");
    playsOver(2);
    for (int i = 0; i < 4; ++i) GVSound::playEffect("late.mp3");
    EXPECT_THAT(playsOver(30), testing::ElementsAre(2, 6, 10));
}

TEST_F(Throttle, IsSharedWithinAGroupOnly) {
    GVSound::playEffect("a.mp3", "group", 0.3f, 0.1f);
    EXPECT_EQ(GVSound::playEffect("b.mp3", "group", 0.3f, 0.1f), GVSound::kNotPlayed);
    EXPECT_NE(GVSound::playEffect("b.mp3"), GVSound::kNotPlayed);
}

TEST(Music, FollowsTheSwitchAndIgnoresMissingTracks) {
    Files::instance().setSearchPaths({"soundFX"});
    const Audio& audio = Audio::instance();
    GameUtils::playMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    GVDataManager::sharedManager()->setMusicOn(true);
    GameUtils::playMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    GVSound::playMusic("missing.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());

    // Stopped behind the manager's back, the current track shows whether it would be started again.
    Audio::instance().stopMusic();
    GameUtils::playMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    GVSound::stopMusic();
    GameUtils::playMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    GVSound::setMusicOn(false);
    EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
}  // namespace quorrix::test
