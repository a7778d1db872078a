#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quorrix {

/// Plays one music track and any number of effects. With no sound device it is silent and works all the same.
/// A file that is missing or corrupt is logged and not played.
class Audio {
public:
    /// Names one playing of an effect.
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    static Audio& instance();
    Audio();
    ~Audio();

    bool playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// True from `playMusic` until the track is stopped or ends, but not while it is paused.
    bool isMusicPlaying() const;
    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    EffectId playEffect(std::string_view file, bool loop = false);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    /// The listener hears the name of each track and effect as it is asked for.
    using Listener = std::function<void(std::string_view file)>;
    void setListener(Listener listener) { listener_ = std::move(listener); }

    /// Lets go of the device; the next sound opens it again.
    void close();

private:
    class Device;
    Device* device();

    std::unique_ptr<Device> device_;
    Listener listener_;
    bool deviceFailed_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace quorrix
