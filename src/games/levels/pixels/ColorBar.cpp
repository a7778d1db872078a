/*
 * Fills a horizontal scroll view with one square button per colour and changes their looks later
 * on. Each button is tagged with its index, by which select and showCompleted find it again, while
 * its face is tagged with the colour's key.
 */
#include "games/levels/pixels/ColorBar.h"

#include "engine/text/Label.h"
#include "ui/SceneParts.h"

namespace quorrix {
namespace {

constexpr int kDarkestForBlackInk = 129;

// The luminance is cut to a whole number first, so 128.9 still gets white ink and 129 gets black.
Color3B inkOn(Color3B color) { return static_cast<int>(luminanceOf(color)) < kDarkestForBlackInk ? kWhite : kBlack; }

}  // namespace

void ColorBar::showColors(const PixelPicture::Colors& colors) {
    const float side = view_.getContentSize().height;
    const auto row = make<Node>();
    row->setContentSize({side * static_cast<float>(colors.size()), side});
    int index = 0;
    for (const auto& [key, color] : colors) {
        if (JXAnimNode* button = makeButton(index, key, color.rgb)) {
            // In a bar 60 high, button 2 is centred at 2.5 * 60 = 150.
            button->setPosition((static_cast<float>(index) + 0.5f) * side, side / 2);
            row->addChild(button);
        }
        // Counted even when a button fails to load, so that the later ones keep their numbers and
        // places.
        ++index;
    }
    view_.setContentNode(row);
    view_.setDirection(JXANIM::JXAScrollView::Direction::Horizontal);
}

JXAnimNode* ColorBar::makeButton(int index, ColorKey key, Color3B color) const {
    JXAnimNode* button = loadScene("ctrl_btn.jxe", &delegate_);
    if (!button) return nullptr;
    button->setTag(index);
    setLabel(button, "label", index + 1);
    if (auto* label = findPart<Label>(button, "label")) label->setTextColor(withAlpha(inkOn(color)));
    if (Node* face = findPart(button, "sprite")) {
        face->setColor(color);
        face->setTag(key);
    }
    return button;
}

void ColorBar::select(int index) {
    const Node* row = view_.getContentNode();
    // Goes through the whole row, so the button selected before falls back to its default look.
    for (int i = 0; row && i < row->getChildrenCount(); ++i) {
        playIfLoaded(button(i), i == index ? "selected" : "default");
    }
}

void ColorBar::showCompleted(int index, bool completed) {
    if (JXAnimNode* player = button(index)) player->useSkin(completed ? "right" : "default");
}

JXAnimNode* ColorBar::button(int index) const {
    const Node* row = view_.getContentNode();
    return row ? dynamic_cast<JXAnimNode*>(row->getChildByTag(index)) : nullptr;
}

}  // namespace quorrix
