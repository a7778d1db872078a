#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/display/ParticleEmitter.h"
#include "engine/draw/Blend.h"
#include "engine/nodes/Node.h"
#include "scene/widgets/containers/Setting.h"

namespace quorrix::JXANIM {

class JXAnimNode;

/// Stands in a scene for a particle system. It keeps the settings while there is no system, and builds one whenever
/// the file changes, unless its player has particle systems switched off.
class JXAParticleSystemContainer : public Node {
public:
    using PositionType = ParticleEmitter::PositionType;

    static JXAParticleSystemContainer* create(JXAnimNode* player);
    explicit JXAParticleSystemContainer(JXAnimNode* player);

    // Each setter brings the system up to date at once.
    void setFile(const std::string& file) { change(file_, file); }
    void setSourcePosition(Vec2 position) { change(source_, position); }
    void setAutoRemoveOnFinish(bool remove) { change(autoRemove_, remove); }
    void setPositionType(PositionType type) { change(positionType_, type); }
    void setPlay(bool play) { change(play_, play); }
    /// Switching it on restarts a system that has finished; while it is on, `setPlay` starts and stops nothing.
    void setPlayOnce(bool once) { change(playOnce_, once); }

    const std::string& getFile() const { return file_.get(); }
    Vec2 getSourcePosition() const { return source_.get(); }
    bool isAutoRemoveOnFinish() const { return autoRemove_.get(); }
    PositionType getPositionType() const { return positionType_.get(); }
    bool isPlay() const { return play_.get(); }
    bool isPlayOnce() const { return playOnce_.get(); }

    /// The blend belongs to the system: without one it is not kept, and reads as `kBlendReplace`.
    void setBlendFunc(Blend blend);
    Blend getBlendFunc() const;

    /// The system, brought up to date; null when there is none.
    ParticleEmitter* getContentObject();
    /// Drops the system until the file changes.
    void releaseContainObject();

private:
    template <typename T>
    void change(Setting<T>& setting, const T& value) {
        setting.set(value);
        getContentObject();
    }
    void rebuild();
    void startOrStop();
    void followPlaySwitches();

    Setting<std::string> file_;
    Setting<Vec2> source_;
    Setting<bool> autoRemove_;
    Setting<PositionType> positionType_;
    Setting<bool> play_{true};
    Setting<bool> playOnce_;
    Ptr<ParticleEmitter> system_;
    Weak<JXAnimNode> player_;
};

}  // namespace quorrix::JXANIM
