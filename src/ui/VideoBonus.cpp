/*
 * Plays a video and pays the bonus when its status is 0 or above.
 */
#include "ui/VideoBonus.h"

#include "platform/SNSFunction.h"
#include "ui/Gold.h"

namespace quorrix {

void VideoBonus::playVideo() {
    if (!screenScene_) return;
    // The closure owns the bonus, which therefore outlives its dialog until the answer comes.
    SNSFunction_showVideoAd([self = Ptr(this)](int status) {
        if (status >= 0) self->pay();
    });
}

void VideoBonus::pay() {
    // The flag is set before the payment, so a second video's answer pays nothing.
    if (paid_) return;
    paid_ = true;
    setPartVisible(dialogScene_.get(), "btn_video", false);
    payFlyingGold(findPart(dialogScene_.get(), "center"), findPart(screenScene_.get(), "anim_coins"), gold_,
                  [scene = screenScene_] { showGoldCount(scene.get()); });
}

}  // namespace quorrix
