/*
 * Plays a short tone through Audio and checks its state instead of the sound, so no speaker is
 * needed. Covered are the playing and pausing of music, effects, the move to the background and
 * back, and files that cannot be played. The tone is made on the spot by the sox program, which
 * must be installed.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/EventPump.h"
#include "engine/files/Files.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace quorrix {
namespace {

std::string makeTone() {
    const std::string path = test::scratchFolder() + "/tone.mp3";
    // A missing sox or one without MP3 support gives a nonzero status and fails the test here. The
    // tone lasts one second.
    EXPECT_EQ(std::system(("sox -n -r 44100 " + path + " synth 1 sine 440 vol 0.5").c_str()), 0);
    return path;
}

TEST(Audio, PlaysPausesAndStopsEvenWithoutADevice) {
    // Has to come before the Audio object exists, so that it finds no working driver. The playing
    // state must be right all the same.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    const std::string tone = makeTone();
    Audio audio;
    ASSERT_TRUE(audio.playMusic(tone, true));
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    const auto first = audio.playEffect(tone);
    EXPECT_NE(first, Audio::kNoEffect);
    EXPECT_NE(audio.playEffect(tone), first);
}

TEST(Audio, MusicPausesInTheBackgroundUntilTheApplicationResumesIt) {
    // Its hooks do nothing, so the pause seen below comes from the engine and not from the
    // application.
    struct Idle : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    };
    Application::install(std::make_unique<Idle>());
    EventPump events(*Surface::require());
    // The shared instance is used here, as the event pump is not given an Audio of its own to
    // pause. It outlives the test and is therefore closed at the end.
    Audio& audio = Audio::instance();
    ASSERT_TRUE(audio.playMusic(makeTone(), true));

    events.setInBackground(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    events.setInBackground(false);
    // Coming back does not restart the music; the application decides when to resume it.
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.close();
}

TEST(Audio, ABadFileIsNamedAndLeavesTheTrackPlaying) {
    const std::string tone = makeTone();
    const std::string folder = test::scratchFolder();
    // Twenty bytes of a real MP3, too few for sound, next to a file of the right name with no MP3
    // data in it.
    ASSERT_TRUE(Files::write(folder + "/cut.mp3", Files::instance().read(tone)->substr(0, 20)));
    ASSERT_TRUE(Files::write(folder + "/corrupt.mp3", std::string(4000, 'x')));
    Audio audio;
    ASSERT_TRUE(audio.playMusic(tone, true));

    for (const char* name : {"/absent.mp3", "/cut.mp3", "/corrupt.mp3"}) {
        // A new capture for each file, so that a message about an earlier one cannot satisfy the
        // check.
        const test::LogCapture log;
        EXPECT_EQ(audio.playEffect(folder + name), Audio::kNoEffect) << name;
        EXPECT_FALSE(audio.playMusic(folder + name, true)) << name;
        EXPECT_TRUE(log.contains(name)) << name;
    }
    EXPECT_TRUE(audio.isMusicPlaying());
}

}  // namespace
}  // namespace quorrix
