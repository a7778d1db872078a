/*
 * Builds node trees from JSON descriptions and checks how they look, which handlers they call and
 * how mistakes are refused. The Builder tests run on a Stage with an Owner that records the
 * members and events it is given; the BuilderInGame tests use the whole game for translated text
 * and dialogs. A description goes through one scratch file, which the next one overwrites, so it
 * must be read before another is written.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "data/GVDataManager.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "scene/SampleArt.h"
#include "support/Harness.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/Stage.h"
#include "ui/layer/XDialog.h"
#include "ui/layer/XUtils.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string fileWith(std::string_view text) {
    const std::string path = scratchFolder() + "/nodes.json";
    EXPECT_TRUE(Files::write(path, text));
    return path;
}

// Stands in for a dialog or screen that owns a built tree, and writes down what the builder and
// the controls tell it.
class Owner : public Node, public BuilderOwner {
public:
    // Records the node whatever the target is, then accepts it only if the target is this owner.
    // With emplace, the first node of a name stays if the name comes again.
    bool onAssignMemberVariable(Ref* target, std::string_view name, Node* node) override {
        members.emplace(name, node);
        return target == this;
    }
    ControlHandler onResolveControlSelector(Ref*, std::string_view name) override {
        // The handler outlives this call, so it takes its own copy of the name. It holds the owner
        // by bare pointer, so the owner must live as long as the controls can fire.
        return [this, name = std::string(name)](Node*, ControlEvent event) { heard.push_back(concat(name, event)); };
    }
    MenuItemHandler onResolveMenuItemSelector(Ref*, std::string_view name) override {
        return [this, name = std::string(name)](Node* item) { heard.push_back(concat(name, item->getTag())); };
    }

    // Bare pointers, which do not keep the nodes alive.
    std::map<std::string, Node*> members;
    // Name and number joined, in the order of the calls: the event's value for a button, as in
    // "down1", and the tag for a menu item, as in "item7".
    std::vector<std::string> heard;
};

class Builder : public Stage {
protected:
    Node* read(std::string_view text) { return XUtils::createBuilderNode(fileWith(text), owner_); }

    Ptr<Owner> owner_ = make<Owner>();
};

TEST_F(Builder, AFileBecomesTheNodesThatItDescribes) {
    installSampleArt();
    Node* root =
        read(R"({"class": "ColorLayer", "Size contentSize": [60, 40], "Color3 color": [0, 0, 255], "children": [
        {"class": "Sprite", "member": "tile", "SpriteFrame displayFrame": "tile.png", "Point position": [20, 20],
         "Float rotation": 90, "Point scale": [1, 2], "BlendFunc blendFunc": [1, 1]},
        {"class": "Sprite", "SpriteFrame displayFrame": "plain.png", "Check visible": false}]})");
    ASSERT_NE(root, nullptr);
    const Picture picture = Picture::of(*root, {80, 80});
    // The sprite covers 32 by 8 pixels after its doubled height is turned on its side by the
    // rotation.
    EXPECT_EQ(picture.count(rgb(0xff00ff)), 32 * 8);
    EXPECT_EQ(picture.count(rgb(0x0000ff)), 60 * 40 - 32 * 8);
    // This point lies 13 to the right of the sprite's position. It is within the 16 that the
    // turned sprite reaches, but outside the 4 of an unturned one.
    EXPECT_TRUE(isNear(picture.at(33, 20), rgb(0xff00ff)));
    EXPECT_EQ(owner_->members.at("tile"), root->getChildren().front().get());
}

TEST_F(Builder, ButtonsAndMenuItemsCallTheOwnersHandlers) {
    // The hidden menu item is large enough to cover the points touched below, yet must not take a
    // touch from the others.
    scene->addChild(read(R"({"class": "Node", "children": [
        {"class": "Button", "Point position": [50, 50], "Size contentSize": [40, 40], "Selector touchDown": "down",
         "Selector touchUpInside": "in", "Selector touchUpOutside": "out"},
        {"class": "MenuItem", "Point position": [150, 50], "Size contentSize": [40, 40], "Integer tag": 7,
         "Selector tap": "item"},
        {"class": "MenuItem", "Size contentSize": [900, 900], "Check visible": false, "Selector tap": "hidden"}]})"));
    tap({40, 40});
    // A press that is let go outside the button gives "out64". It ends on the menu item, which
    // stays silent because the press did not start there; the tap that follows gives "item7".
    press({40, 40});
    lift({150, 50});
    tap({150, 50});
    EXPECT_THAT(owner_->heard, ElementsAre("down1", "in32", "down1", "out64", "item7"));
}

TEST_F(Builder, AFileWithAMistakeGivesNoNodeAndTheOwnerNoMember) {
    // Puts the mistake below a valid node with a member name. The owner must not hear of 'top'
    // even though the fault lies deeper in the file.
    const auto withChild = [](std::string_view child) {
        return concat(R"({"class": "Node", "member": "top", "children": [)", child, "]}");
    };
    std::string deep;
    // Wraps an empty list of children 100 times, so that the depth is the one thing wrong.
    for (int depth = 0; depth < 100; ++depth) deep = withChild(deep);
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not a JSON object"},
        {withChild(R"({"class": "Ship"})"), "unknown class 'Ship'"},
        {withChild(R"({"class": "Node", "position": [1, 2]})"), "unknown key 'position'"},
        {withChild(R"({"class": "Node", "Place position": [1, 2]})"), "unknown type 'Place'"},
        {withChild(R"({"class": "Node", "Point position": [1]})"), "a list of 2 numbers"},
        {withChild(R"({"class": "BitmapLabel", "Text title": "a"})"), "no property 'title'"},
        {deep, "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        // A fresh capture for each case, so that an earlier message cannot satisfy a later check.
        const LogCapture log;
        EXPECT_EQ(read(text), nullptr) << reason;
        EXPECT_THAT(log.text(), testing::HasSubstr(reason));
    }
    const LogCapture log;
    EXPECT_EQ(XUtils::createBuilderNode("nowhere.json", owner_), nullptr);
    // The owner is shared by the cases above, so this one check covers them all.
    EXPECT_THAT(owner_->members, IsEmpty());
}

TEST(BuilderInGame, ALabelShowsItsLocalisedText) {
    Harness game(Save(), {.language = "zh-Hans"});
    // The file names no member and no selector, so it needs no owner.
    const Ptr<Node> node = GVDataManager::createNode(fileWith(R"json({"class": "BitmapLabel",
        "Text string": "V140_(D)DAY_(D)HOUR", "FntFile fntFile": "font_3.fnt", "Color3 color": [1, 2, 3],
        "Byte opacity": 128})json"),
                                                     nullptr);
    const auto* label = dynamic_cast<Label*>(node.get());
    ASSERT_NE(label, nullptr);
    // The string in the file is a text key. The label shows its translation, with the placeholders
    // not yet filled in.
    EXPECT_EQ(label->getString(), "%d天%d小时");
    // Compared with a label made directly from the same font, so the test does not depend on the
    // font's size.
    EXPECT_EQ(label->getFontSize(), Label::createWithBitmapFont("", "font_3.fnt")->getFontSize());
    EXPECT_EQ(label->getColor(), rgb(0x010203));
    EXPECT_EQ(label->getOpacity(), 128);
}

TEST(BuilderInGame, AButtonClosesItsDialogWithItsTag) {
    Harness game;
    const std::string file = fileWith(R"({"class": "Button", "Point position": [100, 100], "Size contentSize": [80, 44],
        "Integer tag": 5, "Selector touchUpInside": "onBtnClicked"})");
    std::vector<int> tags;
    // Notes the tag that the dialog passes on from its button. It refers to the local list, which
    // therefore has to be declared before the dialog is shown.
    const auto onClose = [&tags](int tag, const std::string&) {
        tags.push_back(tag);
        return true;
    };
    XDialog::createWithBuilderFile(file.c_str())->showDialog(game.page(), onClose, false);
    game.tap(Vec2(100, 100));
    EXPECT_THAT(tags, ElementsAre(5));
    EXPECT_EQ(XDialog::getTopDialog(), nullptr);
}

}  // namespace
}  // namespace quorrix::test
