#pragma once

#include <string>

#include "ui/layer/XCustomDialog.h"

namespace quorrix {

/// Offers to continue a lost game for gold, a video or a share. `BaseWindow::showRelifeDialog` acts on its buttons.
class RelifeDlg : public XCustomDialog {
public:
    static RelifeDlg* getInstance();
    /// What the next revive costs: it grows with each one that was paid for today.
    static int price();

    using XCustomDialog::init;
    bool init();
    void updateUI();
    void onBuyIapComp(Ref* /*notice*/) { updateUI(); }

    void onTouchUp(JXANIM::JXAnimNode* player, Event* event, Node* node, const std::string& name) override;
    void onEnter() override;
    void onExit() override;
};

}  // namespace quorrix
