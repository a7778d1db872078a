#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/screen/BaseWindow.h"

namespace quorrix {

class RelifeDlg;

/// What happens behind the revive dialog of one lost game. The dialog and any video or share under way hold the offer;
/// once it is settled, or its screen has gone, their late answers change nothing.
class ReviveOffer : public Ref {
public:
    ReviveOffer(BaseWindow* screen, Node* parent, int percent, BaseWindow::GameOverCallback callback);

    void show();

private:
    enum class State {
        Open,
        /// The game-over dialog has the word. After a failed video the revive dialog still lies under it.
        GivenUp,
        Settled,
    };

    bool isOpen() const;
    /// Whether the dialog may close.
    bool onButton(const std::string& name);
    bool payForRevive();
    void offerToBuyGold();
    void playVideo();
    void share();
    void revive();
    void giveUp();
    void settle(const std::string& answer);

    Weak<BaseWindow> screen_;
    Weak<Node> parent_;
    Weak<RelifeDlg> dialog_;
    int percent_;
    BaseWindow::GameOverCallback callback_;
    State state_ = State::Open;
};

}  // namespace quorrix
