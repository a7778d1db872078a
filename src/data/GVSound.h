#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"

namespace quorrix {

/// Background music, and sound effects behind a throttle: of a burst of requests the first is heard at once, the next
/// few follow `interval` apart for as long as they fit into `window`, and the rest are dropped.
class GVSound : public Ref {
public:
    using SoundId = unsigned;
    /// The answer to a request that was queued or dropped.
    static constexpr SoundId kNotPlayed = ~0U;
    static constexpr float kWindow = 0.3f;
    static constexpr float kInterval = 0.1f;

    static GVSound* manager();

    static SoundId playEffect(const std::string& name, float window = kWindow, float interval = kInterval);
    /// Effects of one group share a throttle; a null group means the effect's own.
    static SoundId playEffect(const std::string& name, const char* group, float window, float interval);
    static SoundId _enginePlayEffect(const std::string& name);
    static std::string getRandomEffect(std::initializer_list<std::string> names);
    static void setEffectOn(bool on);
    static void stopAllEffect();

    /// Loops the track. A missing file changes nothing, and the current track is resumed, not restarted.
    static void playMusic(const std::string& name);
    static void _enginePlayMusic(const std::string& name);
    static void playMusicGroup(std::initializer_list<std::string> /*names*/) {}
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void setMusicOn(bool on);

    SoundId _playEffect(const std::string& name, const char* group, float window, float interval);
    void animationWillPlaySound(const std::string& name);
    /// Plays the queued effects that are due; runs every frame for the shared manager.
    void update(float dt);

private:
    struct SoundPlayData {
        float timer = 0;  ///< Seconds until the next play may happen; 0 when idle.
        float interval = 0;
        int pending = 0;
        std::set<std::string> names;
    };

    std::map<std::string, SoundPlayData, std::less<>> throttles_;
};

}  // namespace quorrix
