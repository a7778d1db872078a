#pragma once

namespace quorrix {

/// Hears when the level service has new levels.
class BubbleLevelDelegate {
public:
    virtual void onLevelSyncFinished() = 0;

protected:
    ~BubbleLevelDelegate() = default;
};

inline BubbleLevelDelegate* gDelegate = nullptr;

}  // namespace quorrix
