#pragma once

#include "engine/base/Immortal.h"
#include "platform/Callbacks.h"

namespace quorrix {

/// One callback for each kind of request that the Java side answers without a request id. A request replaces the
/// callback of the one before it, and nothing empties a slot: every later answer reaches the latest callback.
struct ResultSlots {
    IntCallback feedCallback;            ///< sendFeedback
    TwoIntsCallback feedCallback2;       ///< sendFeedbacktwo
    ResultCallback feedCallback3;        ///< queryFeedback
    ResultCallback feedCallback4;        ///< getActivityList
    ResultCallback feedCallback5;        ///< getSystemMessageData
    ResultCallback feedCallback6;        ///< querySmashRewards
    ResultCallback feedCallback7;        ///< syncSmashReward
    ResultCallback feedCallback8;        ///< getMyWeiXinRedData
    ResultCallback feedCallback9;        ///< getFriendWeiXinRedData
    ResultCallback feedCallback10;       ///< requestHelpOrderCar
    ResultCallback feedCallback11;       ///< helpOrderCar
    ListCallback feedCallback12;         ///< queryHelpsOrderCar; no entry point answers it
    ResultCallback feedCallback13;       ///< syncGGLReward
    ResultCallback feedCallback14;       ///< queryGGLRewards
    ResultCallback feedCallback15;       ///< queryGroupPurchaseList
    ResultCallback feedCallback16;       ///< buyGroupPruchaseItem
    StatusTextCallback feedCallback17;   ///< nimQueryFeedback
    StatusTextCallback nimFeedCallback;  ///< nimSendFeedback
    TextCallback scan2DBCodeCallback;    ///< scan2DBCode
};

inline ResultSlots& resultSlots() {
    static Immortal<ResultSlots> slots;
    return *slots;
}

}  // namespace quorrix
