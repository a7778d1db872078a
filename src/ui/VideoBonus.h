#pragma once

#include "engine/base/Ref.h"
#include "ui/SceneParts.h"

namespace quorrix {

/// A dialog's offer of gold for a video, paid once. It hides the dialog's "btn_video" and flies the coins from its
/// "center" to the screen's counter, as far as those still exist when the video ends.
class VideoBonus : public Ref {
public:
    VideoBonus(JXAnimNode* dialogScene, JXAnimNode* screenScene, int gold)
        : dialogScene_(dialogScene), screenScene_(screenScene), gold_(gold) {}

    void playVideo();

private:
    void pay();

    Weak<JXAnimNode> dialogScene_;
    Weak<JXAnimNode> screenScene_;
    int gold_;
    bool paid_ = false;
};

}  // namespace quorrix
