#pragma once

#include <map>
#include <vector>

#include "data/GameType.h"
#include "engine/base/Values.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "ui/pickers/PickerPage.h"

namespace quorrix {

/// All the levels of a puzzle in one long grid, with a title over every hundred. The menu leads to the chapter picker
/// instead.
class DragBlockPSelectWindow final : public PickerPage, public JXANIM::JXAScrollViewDelegate {
public:
    static DragBlockPSelectWindow* getInstance();
    DragBlockPSelectWindow();
    bool init() override;

    /// Builds the grid, scrolled to the next level to play.
    void setLevelData(Dictionary* levelFile, GameType type);
    /// Gives a button to each level that is in view.
    void updateButtons(bool resetScroll);
    void updateCurrentScrollPos();
    void onViewScrolled(JXANIM::JXAScrollView*) override { updateButtons(false); }

    /// Null when the button's scene is missing.
    Ptr<JXAnimNode> getNodeFromPool();
    void putNodeToPool(JXAnimNode* button);
    /// Null while that level is out of view.
    JXAnimNode* getButton(int level) const;

private:
    void showTitle(int firstLevel);
    void showButton(int level, int levelCount);

    /// A node of the scene.
    JXANIM::JXAScrollView* view_ = nullptr;
    Ptr<Node> content_ = make<Node>();
    /// The grid hangs from it, at the top of the content.
    Ptr<Node> holder_ = make<Node>();
    Ptr<Dictionary> levelFile_;
    GameType gameType_ = GameType::None;
    std::map<int, Ptr<JXAnimNode>> buttons_;
    std::vector<Ptr<JXAnimNode>> pool_;
};

}  // namespace quorrix
