#pragma once

#include <functional>
#include <string>

#include "scene/core/JXAnimNodeDelegate.h"
#include "scene/widgets/scroll/JXATableView.h"
#include "ui/SceneParts.h"
#include "ui/layer/XBaseWindow.h"

namespace quorrix {

/// A page on which the player chooses one of many numbered things. It reports the choice and leaves it to the
/// callback to close it.
class PickerPage : public XBaseWindow, public JXANIM::JXAnimNodeDelegate {
public:
    /// Hears the index of what was chosen, or one of the two values below.
    using SelectedCallback = std::function<void(int choice)>;
    static constexpr int kBackedOut = -1;
    static constexpr int kEditorAsked = -2;

    bool init() override;
    /// Kept until the page leaves the scene.
    void setSelectedCallback(SelectedCallback callback) { callback_ = std::move(callback); }
    JXAnimNode* getScene() const { return scene_; }

    void onExit() override;
    void onKeyBackClicked(Event* event) override;
    /// Knows "btn_back", and "btn_item", whose node carries the index as its tag.
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

protected:
    explicit PickerPage(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    virtual void onBack() { report(kBackedOut); }
    virtual void onItemTapped(int index) { report(index); }
    void report(int choice);

    /// A child of the page.
    JXAnimNode* scene_ = nullptr;

private:
    std::string sceneName_;
    SelectedCallback callback_;
};

/// A picker whose scene's "scrollview" is a table, each row of which shows one scene.
class TablePicker : public PickerPage, public JXANIM::JXATableViewDataDelegate {
public:
    bool init() override;
    JXANIM::JXATableView* getTableView() const { return table_; }

    Node* createSubclassNode(JXAnimNode* player, const std::string& name) override;
    float getTableCellHeight(JXANIM::JXATableView*, int) override { return rowHeight_; }
    JXANIM::JXATableCell* getTableCell(JXANIM::JXATableView* table, int row) override;

protected:
    TablePicker(std::string sceneName, std::string rowSceneName, float rowHeight);

    /// The player may have shown another row before.
    virtual void fillRow(JXAnimNode& player, int row) = 0;

    /// A node of the scene.
    JXANIM::JXATableView* table_ = nullptr;

private:
    std::string rowSceneName_;
    float rowHeight_;
};

}  // namespace quorrix
