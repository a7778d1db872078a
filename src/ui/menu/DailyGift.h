#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "ui/SceneParts.h"

namespace quorrix {

class XCustomDialog;

/// What happens behind the reward-box dialog: the player opens one of three boxes and collects the gold in it.
class DailyGift : public Ref {
public:
    /// Whether today's gift is still to be collected.
    static bool isWaiting();

    /// `onCollected` runs once the gold has reached `coinCounter`, or the dialog has been left with a box open.
    DailyGift(XCustomDialog* dialog, Node* coinCounter, std::function<void()> onCollected);

    /// False when the dialog is to close.
    bool onButton(const std::string& name);

private:
    enum class State { Choosing, Opened, Collected };

    JXAnimNode* scene() const;
    void openBox(const std::string& chosen);
    void presentBox(const std::string& box);
    void pay();
    void collect();

    Weak<XCustomDialog> dialog_;
    Weak<Node> coinCounter_;
    std::function<void()> onCollected_;
    State state_ = State::Choosing;
    int reward_ = 0;
};

}  // namespace quorrix
