/*
 * Loads keyed poses from files and plays a stretch of them on a 3D sprite as an action. The cache
 * and the actions share the poses as const data, so one file can drive several sprites at once,
 * while each action has its own start and duration.
 */
#include "engine/space/Animation3D.h"

#include <unordered_map>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/files/JsonFile.h"
#include "engine/space/Sprite3D.h"

namespace quorrix {
namespace {

class Animate3D final : public Action {
public:
    Animate3D(std::shared_ptr<const KeyedPose> animation, float start, float duration)
        : Action(duration), animation_(std::move(animation)), start_(start) {}

    void start(Node&) override {}
    void seek(Node& target, double time) override {
        auto* sprite = dynamic_cast<Sprite3D*>(&target);
        // The action's time counts from 0: with a start of 2, half a second in shows the pose at
        // 2.5.
        if (sprite) sprite->setPose(animation_->at(start_ + static_cast<float>(time)));
    }

private:
    std::shared_ptr<const KeyedPose> animation_;
    float start_;
};

}  // namespace

std::shared_ptr<const KeyedPose> loadAnimation3D(const std::string& file) {
    // The key is the path as given, so two spellings of one path are read separately.
    static Immortal<std::unordered_map<std::string, std::shared_ptr<const KeyedPose>>> cache;
    if (const auto cached = cache->find(file); cached != cache->end()) return cached->second;

    JsonFile json("3D animation", file);
    auto animation = std::make_shared<const KeyedPose>(KeyedPose::read(json.top(), json));
    // Only a sound file is stored. After a failure the next call reads the file again.
    return json.isSound() ? (*cache)[file] = std::move(animation) : nullptr;
}

Ptr<Action> actions::animate3D(std::shared_ptr<const KeyedPose> animation, float start, float duration) {
    return animation ? make<Animate3D>(std::move(animation), start, duration) : nullptr;
}

}  // namespace quorrix
