/*
 * Checks which sound files play, and in what order, as buttons are tapped and games open, pause
 * and end. SoundLog collects the names, and take hands over those since the last call, so each
 * check sees only its own step.
 */
#include <gmock/gmock.h>

#include "data/GVDataManager.h"
#include "engine/audio/Audio.h"
#include "support/Harness.h"
#include "support/SoundLog.h"

namespace quorrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Sound, ButtonsClickAndThoseThatCloseSoundDifferent) {
    // The order matters: each button must be on the dialog that the taps before it left open.
    const struct {
        const char *button, *sound;
    } taps[] = {{"setting", "click.mp3"},  {"btn_support", "click.mp3"}, {"back", "shut_down.mp3"},
                {"back", "shut_down.mp3"}, {"btn_sort", "click.mp3"},    {"exit", "shut_down.mp3"},
                {"btn_gift", "click.mp3"}, {"back", "shut_down.mp3"}};
    Harness game;
    SoundLog sounds;
    for (const auto& [button, sound] : taps) {
        game.tap(button);
        EXPECT_THAT(sounds.take(), ElementsAre(sound)) << button;
    }

    game.tap("btn_gift");
    game.tap("btn_praise");
    EXPECT_THAT(sounds.take(), Contains("collect_gold.mp3"));

    game.back();
    game.open(GameType::DragBlockPuzzle);
    // Throws away the sounds of opening the game, so that only the back key's is compared.
    sounds.take();
    game.back();
    EXPECT_THAT(sounds.take(), ElementsAre("shut_down.mp3"));
}

TEST(Sound, TheChosenTrackPlaysInAGameAndEndsWithIt) {
    Harness game(Save().progress("music_index", 3));
    GVDataManager::sharedManager()->setMusicOn(true);
    SoundLog sounds;
    game.open(GameType::DragBlock);
    EXPECT_THAT(sounds.take(), ElementsAre("click.mp3", "bgm3.mp3"));

    game.back();
    // Pausing leaves this game's music running, unlike SixDragBlock below.
    EXPECT_TRUE(Audio::instance().isMusicPlaying());
    game.tap("back");
    // Resuming starts the chosen track again after the closing sound.
    EXPECT_THAT(sounds.take(), ElementsAre("shut_down.mp3", "bgm3.mp3"));
    game.back();
    game.tap("exit");
    EXPECT_FALSE(Audio::instance().isMusicPlaying());

    game.open(GameType::SixDragBlock);
    game.back();
    EXPECT_FALSE(Audio::instance().isMusicPlaying()) << "this game falls silent as it pauses";
}

}  // namespace
}  // namespace quorrix::test
