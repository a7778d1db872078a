#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/draw/Blend.h"
#include "engine/nodes/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/widgets/containers/Setting.h"

namespace quorrix::JXANIM {

class JXAnimNode;

/// Stands in a scene for a skeleton. It keeps the settings while there is none, and builds one whenever either file
/// changes, unless its player has skeletons switched off.
class JXASpineContainer : public Node {
public:
    using CompleteCallback = std::function<void(int track, int loops)>;

    static JXASpineContainer* create(JXAnimNode* player);
    explicit JXASpineContainer(JXAnimNode* player);

    // Each setter brings the skeleton up to date at once.
    void setJson(const std::string& file) { change(json_, file); }
    void setAtlas(const std::string& file) { change(atlas_, file); }
    /// A skeleton that is built later starts in its default skin all the same.
    void setSkin(const std::string& name) { change(skin_, name); }
    void setShowBones(bool show);
    void setTimeScale(float scale);
    /// Counts from the next `playAnimations` on.
    void setLoop(bool loop) { loop_ = loop; }

    const std::string& getJson() const { return json_.get(); }
    const std::string& getAtlas() const { return atlas_.get(); }
    const std::string& getSkin() const { return skin_.get(); }
    bool isShowBones() const { return showBones_; }
    float getTimeScale() const { return timeScale_; }
    /// The names that were played last.
    const std::string& getAnimations() const { return animations_; }

    // These belong to the skeleton: without one they do nothing, and the blend reads as `kBlendReplace`.

    /// Plays the comma-separated animations one after another, starting from the set-up pose.
    void playAnimations(const std::string& names);
    void stopAnimations();
    void setCompleteCallback(CompleteCallback callback);
    void setBlendFunc(Blend blend);
    Blend getBlendFunc() const;

    /// The skeleton, brought up to date; null when there is none.
    Skeleton* getContentObject();
    /// Drops the skeleton until a file changes.
    void releaseContainObject();

private:
    void change(Setting<std::string>& setting, const std::string& value);
    void rebuild();

    Setting<std::string> json_;
    Setting<std::string> atlas_;
    Setting<std::string> skin_;
    bool showBones_ = false;
    float timeScale_ = 1;
    bool loop_ = false;
    std::string animations_;
    Ptr<Skeleton> skeleton_;
    Weak<JXAnimNode> player_;
};

}  // namespace quorrix::JXANIM
