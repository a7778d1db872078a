/*
 * Plays music directly and sends sound effects through per-key throttles held by one shared
 * manager. A request either plays at once, raises a pending count or is dropped; the scheduler's
 * update counts the timers down and plays what is pending. Music only remembers the current
 * track's name, which decides between resuming and starting afresh.
 */
#include "data/GVSound.h"

#include <iterator>

#include "data/store/RandomSource.h"
#include "engine/audio/Audio.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/events/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"

namespace quorrix {
namespace {

/// Ahead of the screens, so that a request of theirs sees this frame's timers.
constexpr int kUpdatePriority = -1;

std::string& currentMusic() {
    static Immortal<std::string> name;
    return *name;
}

template <class Names>
const std::string& pickAtRandom(const Names& names) {
    // The container must not be empty, or the remainder divides by zero. getRandomEffect checks
    // for that, and a throttle has at least one name before anything is pending.
    return *std::next(names.begin(), RandomSource::getRandom() % std::ssize(names));
}

Ptr<GVSound> makeScheduledManager() {
    auto manager = make<GVSound>();
    Director::getInstance().getScheduler().scheduleUpdate(manager.get(), kUpdatePriority,
                                                          [manager](float dt) { manager->update(dt); });
    return manager;
}

}  // namespace

GVSound* GVSound::manager() {
    static Immortal<Ptr<GVSound>> instance(makeScheduledManager());
    return *instance;
}

GVSound::SoundId GVSound::playEffect(const std::string& name, float window, float interval) {
    return playEffect(name, nullptr, window, interval);
}

GVSound::SoundId GVSound::playEffect(const std::string& name, const char* group, float window, float interval) {
    return manager()->_playEffect(name, group, window, interval);
}

GVSound::SoundId GVSound::_enginePlayEffect(const std::string& name) { return Audio::instance().playEffect(name); }

std::string GVSound::getRandomEffect(std::initializer_list<std::string> names) {
    return std::empty(names) ? std::string() : pickAtRandom(names);
}

void GVSound::setEffectOn(bool on) {
    Audio& audio = Audio::instance();
    audio.setEffectsVolume(on ? 1.f : 0.f);
    on ? audio.resumeAllEffects() : audio.pauseAllEffects();
}

void GVSound::stopAllEffect() { Audio::instance().stopAllEffects(); }

void GVSound::playMusic(const std::string& name) {
    // Tested first, so that a missing file leaves even a paused track paused.
    if (!Files::instance().exists(name)) return log::missing("sound", name);
    // Comes before the comparison, so asking for the current track again continues it after a
    // pause.
    resumeMusic();
    if (currentMusic() == name) return;
    currentMusic() = name;
    _enginePlayMusic(name);
}

void GVSound::_enginePlayMusic(const std::string& name) { Audio::instance().playMusic(name, true); }

void GVSound::stopMusic() {
    Audio::instance().stopMusic();
    // Without this, playMusic would take the stopped track for the current one and only resume it.
    currentMusic().clear();
}

void GVSound::pauseMusic() { Audio::instance().pauseMusic(); }
void GVSound::resumeMusic() { Audio::instance().resumeMusic(); }

void GVSound::setMusicOn(bool on) {
    // playMusic resumes without asking about this switch, so the volume is lowered as well as the
    // music paused.
    Audio::instance().setMusicVolume(on ? 1.f : 0.f);
    on ? resumeMusic() : pauseMusic();
}

GVSound::SoundId GVSound::_playEffect(const std::string& name, const char* group, float window, float interval) {
    // A null group falls back to the effect's name. The interval and the name are recorded even if
    // the request is then dropped, so the latest interval applies to plays already pending.
    SoundPlayData& throttle = throttles_[group ? group : name];
    throttle.interval = interval;
    throttle.names.insert(name);
    if (throttle.timer <= 0) {
        throttle.timer = interval;
        return _enginePlayEffect(name);
    }
    // The left side is the wait until this request's turn. With interval 0.1 and window 0.25,
    // requests right after the first would wait 0.1 and 0.2 and are queued; the next would wait
    // 0.3 and is dropped.
    if (throttle.timer + static_cast<float>(throttle.pending) * interval < window) ++throttle.pending;
    return kNotPlayed;
}

void GVSound::animationWillPlaySound(const std::string& name) { _playEffect(name, nullptr, kWindow, kInterval); }

void GVSound::update(float dt) {
    for (auto& [key, throttle] : throttles_) {
        throttle.timer -= dt;
        if (throttle.timer > 0) continue;
        // Stops an idle timer from running ever further below zero. Lateness is not carried over,
        // so a long frame plays one pending effect per throttle, not several.
        throttle.timer = 0;
        if (throttle.pending == 0) continue;
        --throttle.pending;
        throttle.timer = throttle.interval;
        // Only a count was queued, so the sound is drawn from all the names this throttle has seen
        // and may differ from the one requested. It goes straight to the engine, past the
        // throttle.
        _enginePlayEffect(pickAtRandom(throttle.names));
    }
}

}  // namespace quorrix
