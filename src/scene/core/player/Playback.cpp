// Starting, stepping and ending animations, and applying their keyframes.

#include <iterator>
#include <utility>

#include "engine/base/Numbers.h"
#include "scene/attributes/JXAAttribute.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"
#include "scene/values/JXAValuePool.h"

namespace quorrix::JXANIM {
namespace {

using Keys = JXANodeKeyFrames::Keys;

/// Half a frame is added so that rounding in the summed time cannot make a step miss the key it is due on.
float framePosition(const JXADataAnimation& animation, float time) {
    // With a step of 0.1, a time of 0.2 gives position 2.5, and a sum that came out as 0.1999
    // gives 2.499. Both fall on frame 2.
    const float step = animation.frameDuration();
    return (time + step * 0.5f) / step;
}

bool isAtEnd(const JXADataAnimation& animation, float frame) {
    // With a length of 10 the end is reached at position 9. The negated comparison also counts NaN
    // as the end, which a plain >= would not.
    return !(frame < static_cast<float>(animation.timeLen()) - 1);
}

/// A key that sets one of these starts something over, even when the switch is on already.
bool isPlaySwitch(Attr attr) {
    return attr == Attr::ScenePlay || attr == Attr::SkeletonPlay || attr == Attr::SoundPlay;
}

// Relies on the uniform attributes being contiguous in the enum.
bool isUniform(Attr attr) { return attr >= Attr::UniformFirst && attr <= Attr::UniformLast; }

/// Calls `visit(record, attr, keys)` for every attribute that has keys, until it answers false.
template <typename Visit>
void visitKeyedAttributes(const JXADataAnimation* animation, Visit visit) {
    if (!animation) return;
    for (const auto& [record, keyFrames] : animation->mapNIDAndKeyFrames()) {
        for (const auto& [attr, keys] : keyFrames->keys()) {
            // After a false answer the maps being walked may no longer exist, so this must return
            // without touching the iterators again.
            if (!keys.empty() && !visit(*record, attr, keys)) return;
        }
    }
}

}  // namespace

void JXAnimNode::playAnimation(std::string_view names, int startFrame, bool removeWhenDone, Callback callback,
                               bool reverse, float delay, bool applyImmediately) {
    // A positive delay makes update() count down instead of advancing, so whatever is playing
    // stands still until then. In that case `startFrame` and `applyImmediately` have no effect,
    // and countDownDelay picks the first frame itself.
    playback_.delay = delay;
    playback_.queueIndex = 0;
    playback_.queue.clear();
    // The names are separated by commas: "walk,run" plays walk and then run. An empty list leaves
    // the callback and the current animation as they are.
    JXAUtils::split(names, playback_.queue, ",");
    if (playback_.queue.empty()) return;

    playback_.reverse = reverse;
    playback_.removeWhenDone = removeWhenDone;
    playback_.callback = std::move(callback);
    if (delay <= 0) playAnimationInner(playback_.queue.front(), startFrame, applyImmediately);
}

void JXAnimNode::playAnimation(std::string_view names, float delay, Callback callback, bool reverse) {
    playAnimation(names, 0, false, std::move(callback), reverse, delay, false);
}

void JXAnimNode::playAnimationInner(std::string_view name, int startFrame, bool applyImmediately) {
    // Applying values can reach game code that lets go of the player, so a reference is held until
    // the call is over.
    const Ptr<JXAnimNode> keepAlive(this);
    if (switchAnimation(name, startFrame) && applyImmediately) advance(0);
}

// Answers true only if the named animation is now current and running. It is false for an unknown
// name, or when game code started something else during the switch; the caller must then leave the
// playback state alone.
bool JXAnimNode::switchAnimation(std::string_view name, int startFrame) {
    JXADataAnimation* next = animationByName(name);
    if (!next) {
        playback_.callback = nullptr;
        return false;
    }
    // Makes a walk over keyed attributes that is still under way stop at its next check.
    ++revision_;
    const unsigned run = ++playback_.run;
    playback_.time = 0;
    playback_.paused = false;
    // While the switch is going on, an advance() called from game code does nothing.
    playback_.stopped = true;

    // Restoring a value can reach game code, which may start something else in turn.
    updateOriginValue();
    if (playback_.run != run) return false;
    currentAnimation_ = next;
    updateOriginValue();
    if (playback_.run != run) return false;
    // Links to substitutes are set only for keys of the current animation, so each switch has to
    // set them anew.
    updateValuesUserData();

    playback_.stopped = false;
    playback_.time = static_cast<float>(startFrame) * next->frameDuration();
    return true;
}

void JXAnimNode::stopAnimation(bool apply) {
    const Ptr<JXAnimNode> keepAlive(this);
    playback_.time = 0;
    // Shows the state at time 0. It must come before the flag is set, because advance() does
    // nothing once playback is stopped.
    if (apply && playback_.delay <= 0) advance(0);
    playback_.paused = false;
    playback_.stopped = true;
}

void JXAnimNode::useSkin(std::string_view name) {
    JXADataSkin* skin = skinByName(name);
    if (!skin) return;
    currentSkin_ = skin;
    // The keys must point at the new skin's values before the frame is applied again. An unknown
    // name has already returned with nothing changed.
    updateValuesUserData();
    reapplyFrame();
}

void JXAnimNode::reapplyFrame() {
    const Ptr<JXAnimNode> keepAlive(this);
    const unsigned run = playback_.run;
    // advance() refuses to work while paused or stopped, so both flags are lifted for one step of
    // zero length. They are put back only if no other animation was started meanwhile, whose flags
    // would be overwritten.
    const bool paused = std::exchange(playback_.paused, false);
    const bool stopped = std::exchange(playback_.stopped, false);
    advance(0);
    if (playback_.run != run) return;
    playback_.paused = paused;
    playback_.stopped = stopped;
}

void JXAnimNode::update(float dt) {
    const Ptr<JXAnimNode> keepAlive(this);
    // Bodies move during a delay, a pause and after a stop as well, since those states are looked
    // at only further down.
    if (hasBodies()) updateb2World(dt);
    if (playback_.delay > 0) {
        countDownDelay(dt);
    } else {
        advance(dt);
    }
}

void JXAnimNode::countDownDelay(float dt) {
    playback_.delay -= dt;
    if (playback_.delay > 0 || playback_.queueIndex >= playback_.queue.size()) return;
    const std::string& name = playback_.queue[playback_.queueIndex];
    const JXADataAnimation* animation = animationByName(name);
    if (!animation) return;

    // With 0.1 s of delay left and a step of 0.25 s, the overshoot is 0.15 s. At 0.1 s per frame
    // the animation starts on frame 1.
    const float overshoot = -playback_.delay;
    if (!switchAnimation(name, saturate<int>(overshoot / animation->frameDuration()))) return;
    const unsigned run = playback_.run;
    advance(0);
    // Starting on a whole frame set the time to 0.1 s in that example; this restores the full 0.15
    // s. It is skipped if the animation has ended or another has begun.
    if (playback_.run == run && !playback_.stopped) playback_.time = overshoot;
}

void JXAnimNode::advance(float dt) {
    if (!currentAnimation_ || playback_.paused || playback_.stopped) return;
    playback_.time += dt;

    // Each round moves on to the next animation of the queue, which may be over as soon as it starts.
    while (true) {
        const float frame = framePosition(*currentAnimation_, playback_.time);
        // An animation of length 1 is at its end from the start, as position 0.5 is not below 0.
        if (!isAtEnd(*currentAnimation_, frame)) return applyFrame(frame);
        if (currentAnimation_->isLoop()) {
            // A loop starts again at exactly 0, and the time beyond its end is dropped.
            playback_.time = 0;
            return applyFrame(0);
        }
        // With two names in the queue, index 0 moves on to the second and index 1 completes.
        if (playback_.queueIndex + 1 >= playback_.queue.size()) return completeQueue(frame);
        if (!switchAnimation(playback_.queue[++playback_.queueIndex], 0)) return;
    }
}

void JXAnimNode::completeQueue(float frame) {
    // The state is settled before any outside code runs, so a callback that starts an animation is
    // not undone afterwards.
    playback_.stopped = true;
    playback_.time = 0;
    const unsigned run = playback_.run;
    // A copy, since whoever receives it may load another scene.
    const auto currentName = [this] { return currentAnimation_ ? currentAnimation_->name() : std::string(); };

    // The callback is taken out before it is called, so it runs once and can set a new one through
    // playAnimation.
    if (const Callback callback = std::exchange(playback_.callback, nullptr)) callback(this, currentName());
    if (delegate_) delegate_->onAnimationCompleted(this, currentName());

    // An animation that they started shows its own first frame, and brings its own removal.
    const bool isDone = playback_.stopped && playback_.delay <= 0;
    // A start with a delay does not change the run number and shows only in the delay, hence both
    // conditions in isDone.
    if (isDone && playback_.removeWhenDone) removeFromParent();
    // The last frame is applied after the notifications, unless one of them has begun another run.
    if (playback_.run == run) applyFrame(frame);
}

void JXAnimNode::applyFrame(float frame) {
    // Setting an attribute can reach game code that replaces the animation or the scene. The walk
    // ends as soon as the revision differs.
    const unsigned revision = revision_;
    visitKeyedAttributes(currentAnimation_, [&](JXANodeData& record, Attr attr, const Keys& keys) {
        int prev = kNoKey;
        int next = kNoKey;
        if (auto value = calculateFrameValue(frame, keys, attr, &prev, &next)) {
            // A key that switches play on at frame 5 forces a restart at frame 5, but not at frame
            // 6, where its value merely persists.
            const bool force = prev == kOnKey && isPlaySwitch(attr) && value->boolValue();
            record.setAttribute(attr, *value, true, force);
            JXAValuePool::getInstance()->put(std::move(value), this);
        }
        return revision_ == revision;
    });
}

// Takes a value from the pool and fills it for the given frame; applyFrame puts it back after use.
// `prev` and `next` receive the neighbouring key frames, or kOnKey when the frame is exactly on a
// key. A side without a key is left unchanged.
std::unique_ptr<JXAValue> JXAnimNode::calculateFrameValue(float frame, const Keys& keys, Attr attr, int* prev,
                                                          int* next) {
    if (keys.empty()) return nullptr;
    // With a length of 10, position 0.5 becomes 9.5 and position 8.5 becomes 1.5.
    if (playback_.reverse && currentAnimation_) frame = static_cast<float>(currentAnimation_->timeLen()) - frame;

    const int index = saturate<int>(frame);
    // For keys at 0 and 10 and position 4.5, the index is 4, so `later` is the key at 10 and
    // `earlier` the one at 0. With a key at 4 as well, that key is used as it is.
    const auto atOrAfter = keys.lower_bound(index);
    const bool isOnKey = atOrAfter != keys.end() && atOrAfter->first == index;
    const auto resolve = [&](Keys::const_iterator key, int* report) {
        *report = isOnKey ? kOnKey : key->first;
        return valueOrSkinValue(key->second.get(), attr);
    };
    const JXAValue* later = atOrAfter == keys.end() ? nullptr : resolve(atOrAfter, next);
    const JXAValue* earlier = isOnKey || atOrAfter == keys.begin() ? nullptr : resolve(std::prev(atOrAfter), prev);
    // On a key only `next` has been reported so far, while applyFrame looks at `prev`.
    if (isOnKey) *prev = kOnKey;

    // Before the first key the later one holds, and after the last key the earlier one. As `keys`
    // is not empty, one of them is always set.
    const JXAValue* source = earlier ? earlier : later;
    auto value = JXAValuePool::getInstance()->get(source->type());
    if (!value) return nullptr;
    if (isUniform(attr)) value->setUniformLocation(source->uniformLocation(this), this);
    if (earlier && later) {
        const auto from = static_cast<float>(*prev);
        const auto to = static_cast<float>(*next);
        // The unrounded position is passed on, so movement between whole frames stays smooth. If
        // the values cannot be blended, the earlier key holds until the next one.
        if (earlier->calculateInterpolation(frame, from, to, later, value.get(), this)) return value;
    }
    // Only the payload is ever applied, so the key's other links are not copied along.
    value->copyValueFrom(source);
    return value;
}

JXAValue* JXAnimNode::valueOrSkinValue(JXAValue* value, Attr attr) {
    // A related node comes first: its present attribute is read into the key at each use, and no
    // skin is asked. Otherwise the linked substitute is used if there is one, else the key itself.
    if (const JXANodeData* related = value->getRelateNode(this)) {
        JXAAttribute::updateAttributeFromNode(related->node(), attr, value, nullptr);
        return value;
    }
    JXAValue* substitute = value->getUserData(this);
    return substitute ? substitute : value;
}

void JXAnimNode::updateOriginValue() {
    if (valueTables_.origins.empty()) return;
    const unsigned revision = revision_;
    visitKeyedAttributes(currentAnimation_, [&](JXANodeData& record, Attr attr, const Keys&) {
        const JXAValue* value = record.attribute(attr);
        // The attribute's present value leads to its origin, if one is recorded for this player,
        // and that origin is set again.
        if (const JXAValue* origin = value ? value->originValue(this) : nullptr) record.setAttribute(attr, *origin);
        return revision_ == revision;
    });
}

void JXAnimNode::updateValuesUserData() {
    const auto substituteFor = [this](const JXAValue& key) -> JXAValue* {
        if (!currentSkin_) return nullptr;
        const JXADataVariable* variable = key.getVariable(this);
        // A key bound to a variable takes its value from there alone. If the variable has none for
        // this skin, the skin's own entry is not tried.
        return variable ? variable->getValue(currentSkin_->name()) : currentSkin_->keyFrame(key);
    };
    visitKeyedAttributes(currentAnimation_, [&](JXANodeData&, Attr, const Keys& keys) {
        // Null is stored as well, which clears the link that an earlier skin left behind.
        for (const auto& [frame, key] : keys) key->setUserData(substituteFor(*key), this);
        return true;
    });
}

}  // namespace quorrix::JXANIM
