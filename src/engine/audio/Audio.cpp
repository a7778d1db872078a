/*
 * Plays music and effects through SDL_mixer on a device that opens at the first request for a
 * sound. `playMusic` and `playEffect` tell the listener first and then go through `device()`; the
 * stop, pause, resume and volume calls touch the mixer only if it is already open. Both volumes
 * live in `Audio`, so they outlast a closed device and are applied again at each play. The current
 * track and the loaded effects belong to the device and go with it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

// NaN fails the comparison and gives 0, just as a negative volume does.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }
int mixerVolume(float volume) { return int(volume * MIX_MAX_VOLUME); }

// `Sound` is one of the owning pointers above. A file that does not resolve and a file that cannot
// be read both give null, but they are logged differently.
template <class Sound, class Loader>
Sound load(std::string_view file, Loader loader) {
    const std::string path = Files::instance().resolve(file);
    if (path.empty()) {
        log::missing("sound", file);
        return nullptr;
    }
    Sound sound(loader(path.c_str()));
    if (!sound) log::error("cannot read the sound ", file, ": ", Mix_GetError());
    return sound;
}

}  // namespace

class Audio::Device {
public:
    /// With no loudspeaker the mixer runs on a silent driver, so that tracks still start, pause and end.
    static std::unique_ptr<Device> open() {
        // A `Device` is made only after `tryOpen` has succeeded, because its destructor closes
        // what `tryOpen` opened.
        if (tryOpen()) return std::make_unique<Device>();
        log::info("no sound: ", SDL_GetError());
        // The override priority makes the hint win over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return tryOpen() ? std::make_unique<Device>() : nullptr;
    }

    // Tracks and chunks must be freed while the mixer is open. Left to the members' own
    // destructors, they would go after `Mix_CloseAudio`.
    ~Device() {
        music.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A failure is remembered too, so that a bad file is reported once.
    Mix_Chunk* chunk(std::string_view file) {
        auto known = chunks_.find(file);
        if (known == chunks_.end()) known = chunks_.emplace(file, load<Chunk>(file, Mix_LoadWAV)).first;
        return known->second.get();
    }

    Music music;
    EffectId lastEffect = kNoEffect;

private:
    static bool tryOpen() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
            // Undoes the start of the subsystem, so that a second attempt picks its driver afresh.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        return true;
    }

    std::map<std::string, Chunk, std::less<>> chunks_;
};

Audio& Audio::instance() {
    static Immortal<Audio> audio;
    return *audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

// A failed opening is remembered and not tried again. `close` leaves that flag alone, so a device
// that did open can be opened again.
Audio::Device* Audio::device() {
    if (!device_ && !deviceFailed_) {
        device_ = Device::open();
        deviceFailed_ = !device_;
    }
    return device_.get();
}

void Audio::close() { device_.reset(); }

bool Audio::playMusic(std::string_view file, bool loop) {
    if (listener_) listener_(file);
    if (!device()) return false;
    Music music = load<Music>(file, Mix_LoadMUS);
    if (!music) return false;
    // Frees the previous track, which also stops it. Since this comes after the load, a file that
    // cannot be read leaves the old track playing.
    device_->music = std::move(music);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_ResumeMusic();
    // For music the number counts playings, so 1 plays once. For effects it counts repeats, so
    // `playEffect` passes 0 for the same result.
    return Mix_PlayMusic(device_->music.get(), loop ? kForever : 1) == 0;
}

void Audio::stopMusic() {
    if (device_) device_->music.reset();
}

void Audio::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (device_) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const { return device_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    if (listener_) listener_(file);
    Mix_Chunk* chunk = device() ? device_->chunk(file) : nullptr;
    if (!chunk) return kNoEffect;
    // The channels of a newly opened device do not know the stored volume yet.
    Mix_Volume(kAllChannels, mixerVolume(effectsVolume_));
    // With all 24 channels busy the mixer returns -1 and no number is used up. The count is raised
    // before it is returned, so the first effect gets 1 and `kNoEffect` stays distinct.
    return Mix_PlayChannel(kAnyFreeChannel, chunk, loop ? kForever : 0) < 0 ? kNoEffect : ++device_->lastEffect;
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (device_) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (device_) Mix_Resume(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (device_) Mix_Volume(kAllChannels, mixerVolume(effectsVolume_));
}

}  // namespace quorrix
