/*
 * Hands out ids for waiting requests and keeps their callbacks in one map for the whole process.
 */
#include "platform/XRequestCallbackManager.h"

#include <utility>

#include "engine/base/Immortal.h"

namespace quorrix {

XRequestCallbackManager& XRequestCallbackManager::manager() {
    static Immortal<XRequestCallbackManager> registry;
    return *registry;
}

int XRequestCallbackManager::addReqInfo(XReqInfo info) {
    pending_.emplace(++lastId_, std::move(info));
    return lastId_;
}

XReqInfo XRequestCallbackManager::removeReqInfo(int id) {
    // The entry leaves the map here, so a second answer with the same id gets no callbacks.
    auto entry = pending_.extract(id);
    return entry ? std::move(entry.mapped()) : XReqInfo{};
}

}  // namespace quorrix
