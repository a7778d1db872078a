/*
 * Builds message boxes and passing notices out of nodes and puts them in the director's overlay.
 * Both stack their rows with `makeColumn` on a rounded panel cut from a drawn disc. A box takes
 * touches and keys for itself until a button or the Back key leads to `answer`, which stores the
 * field's text, removes the box and runs the callback. A notice takes no input and removes itself
 * through its actions.
 */
#include "engine/app/MessageBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/display/ColorLayer.h"
#include "engine/display/EditBox.h"
#include "engine/display/NineSlice.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"

namespace quorrix {
namespace {

constexpr Color4B kShade{0, 0, 0, 170};
constexpr Color3B kPanel = rgb(0x232850);
constexpr Color3B kPlainButton = rgb(0x303665);
constexpr Color3B kPrimaryButton = rgb(0x25e675);
constexpr Color3B kInk = rgb(0x171a33);
constexpr Color3B kQuietText = rgb(0xaab0d8);

constexpr float kWidth = 311;
constexpr float kPadding = 24;
constexpr float kInnerWidth = kWidth - 2 * kPadding;
constexpr float kGap = 12;
constexpr float kButtonHeight = 48;
constexpr float kPressedScale = 0.96f;
constexpr float kTitleSize = 22;
constexpr float kTextSize = 16;
constexpr float kCaptionSize = 18;

constexpr std::string_view kNoticeName = "notice";
constexpr float kNoticeBaseline = 48;
constexpr float kNoticeSeconds = 2.5f;
constexpr float kNoticeFadeSeconds = 0.25f;

/// Drawn here rather than loaded, so that a message can be shown when the content is what failed.
Ptr<SpriteFrame> makeDisc() {
    constexpr int kSide = 66;
    Image disc({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The depth of the pixel's centre inside the circle serves as alpha, which gives a
            // soft edge: pixel (0, 32) lies 32.5 from the centre, so its alpha is about 0.5.
            // Values run from about -13 in the corners to 32 in the middle, so this relies on
            // `toBytes` to limit them.
            const float inside = kSide / 2.f - glm::length(Vec2(x, y) + 0.5f - kSide / 2.f);
            disc.setPixel(x, y, toBytes({1, 1, 1, inside}));
        }
    }
    return make<SpriteFrame>(make<Texture>(std::move(disc)));
}

Ptr<NineSlice> makePanel(Size size, Color3B color) {
    auto panel = make<NineSlice>(makeDisc());
    // For a frame 66 wide this is 32.5, which leaves a strip 1 wide between the insets to stretch
    // while the round corners keep their shape.
    const float radius = panel->getFrame()->size().width / 2 - 0.5f;
    panel->setInsets({radius, radius, radius, radius});
    panel->setPreferredSize(size);
    panel->setColor(color);
    return panel;
}

Ptr<Node> makeText(const std::string& text, float size, Color3B color) {
    auto label = make<Label>(text, size);
    // Longer text wraps, so no row outgrows the panel's inner width.
    label->setMaxLineWidth(kInnerWidth);
    label->setHorizontalAlignment(HAlign::Center);
    label->setColor(color);
    return label;
}

Ptr<EditBox> makeField() {
    constexpr Size kSize{kInnerWidth, kButtonHeight};
    auto field = make<EditBox>();
    field->setContentSize(kSize);
    field->setBackground(makePanel(kSize, kInk));
    field->setFontSize(kCaptionSize);
    // Editing starts at once, so the player can type without touching the field first.
    field->beginEditing();
    return field;
}

/// A panel with the rows on it, top to bottom.
Ptr<Node> makeColumn(const std::vector<Ptr<Node>>& rows, float width, float padding, Color3B color) {
    // One gap is taken off because the loop adds one for every row, though gaps lie only between
    // rows. Rows of 22 and 48 with padding 24 give 36 + 34 + 60 = 130, which is 48 of padding, 70
    // of rows and 12 of gap.
    float height = 2 * padding - kGap;
    for (const auto& row : rows) height += row->getContentSize().height + kGap;
    auto panel = makePanel({width, height}, color);
    float top = height - padding;
    for (const auto& row : rows) {
        row->setPosition(width / 2, top - row->getContentSize().height / 2);
        top -= row->getContentSize().height + kGap;
        panel->addChild(row);
    }
    return panel;
}

class MessageBoxView : public ColorLayer {
public:
    explicit MessageBoxView(MessageBox box)
        : ColorLayer(kShade), box_(std::move(box)), field_(box_.field ? makeField() : nullptr) {
        // An empty list is replaced by the default one of `MessageBox`, as a box without buttons
        // could not be answered.
        if (box_.buttons.empty()) box_.buttons = MessageBox{}.buttons;
        std::vector<Ptr<Node>> rows;
        if (!box_.title.empty()) rows.push_back(makeText(box_.title, kTitleSize, kWhite));
        // Text without a title above it takes the title's white.
        if (!box_.text.empty()) rows.push_back(makeText(box_.text, kTextSize, rows.empty() ? kWhite : kQuietText));
        if (field_) rows.push_back(field_);
        // An empty row adds nothing but a second gap, which sets the buttons 24 below the content
        // instead of 12.
        rows.push_back(make<Node>());
        for (const std::string& caption : box_.buttons) rows.push_back(addButton(caption));

        auto panel = makeColumn(rows, kWidth, kPadding, kPanel);
        panel->setPosition(getContentSize().vec() / 2.f);
        // A panel taller than the screen is shrunk to fit, 1000 on a height of 800 to 0.8, and a
        // smaller one is never enlarged.
        panel->setScale(std::min(1.f, getContentSize().height / panel->getContentSize().height));
        addChild(panel);
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }

    bool onTouchBegan(Touch* touch, Event*) override {
        if (Node* button = buttonAt(touch->getLocation())) button->setScale(kPressedScale);
        // Touches beside the buttons are claimed too, which keeps them from what lies under the
        // box.
        return true;
    }

    void onTouchEnded(Touch* touch, Event* event) override {
        // The scale is restored before the hit tests, so they measure the button at its full size.
        onTouchCancelled(touch, event);
        Node* button = buttonAt(touch->getLocation());
        // A press counts only if it starts and ends on the same button; sliding off, or onto
        // another, gives no answer.
        if (button && button == buttonAt(touch->getStartLocation())) answer(button->getTag());
    }

    void onTouchCancelled(Touch*, Event*) override {
        for (Node* button : buttons_) button->setScale(1);
    }

    // Stopped here so that keys do not act on the scene behind the box.
    void onKeyPressed(KeyCode, Event* event) override { event->stopPropagation(); }

    void onKeyReleased(KeyCode key, Event* event) override {
        event->stopPropagation();
        // Back stands for the last button: with two buttons the answer is 1.
        if (key == KeyCode::Back) answer(buttons_.back()->getTag());
    }

private:
    Ptr<Node> addButton(const std::string& caption) {
        const bool primary = buttons_.empty();
        auto button = makePanel({kInnerWidth, kButtonHeight}, primary ? kPrimaryButton : kPlainButton);
        auto label = makeText(caption, kCaptionSize, primary ? kInk : kWhite);
        label->setPosition(button->getContentSize().vec() / 2.f);
        button->addChild(label);
        button->setName(caption);
        // The tag is the button's index in the list, and it is the number that the callback
        // receives.
        button->setTag(int(buttons_.size()));
        return buttons_.emplace_back(button);
    }

    Node* buttonAt(Vec2 point) const {
        const auto hit =
            std::ranges::find_if(buttons_, [&](Node* button) { return button->containsWorldPoint(point); });
        return hit == buttons_.end() ? nullptr : hit->get();
    }

    void answer(int button) {
        // Stored before the callback runs, since that is where the text is read.
        if (field_) *box_.field = field_->getText();
        removeFromParent();
        if (const auto onAnswer = std::exchange(box_.onAnswer, nullptr)) onAnswer(button);
    }

    // Must stay declared before `field_`, whose initialiser reads it.
    MessageBox box_;
    Ptr<EditBox> field_;
    std::vector<Ptr<Node>> buttons_;
};

}  // namespace

void showMessageBox(MessageBox box) {
    Director& director = Director::getInstance();
    director.getOverlay().addChild(make<MessageBoxView>(std::move(box)));
}

void showNotice(const std::string& text) {
    Director& director = Director::getInstance();
    // Found by its name, the earlier notice makes way at once, so two never overlap.
    if (Node* earlier = director.getOverlay().getChildByName(kNoticeName)) earlier->removeFromParent();

    const auto label = makeText(text, kTextSize, kInk);
    // The gap serves as the padding above and below: a label 20 high gives a panel of 12 + 20 + 12
    // = 44.
    const auto notice = makeColumn({label}, label->getContentSize().width + 2 * kPadding, kGap, kWhite);
    notice->setName(std::string(kNoticeName));
    // Anchored at its lower edge, the notice grows upward from the baseline when its text takes
    // more lines.
    notice->setAnchorPoint({0.5f, 0});
    notice->setPosition(director.getWinSize().width / 2, kNoticeBaseline);
    // The fade acts on the panel, and without this the label on it would stay opaque.
    notice->setCascadeOpacityEnabled(true);
    notice->runAction(actions::sequence(
        {actions::delay(kNoticeSeconds), actions::fadeOut(kNoticeFadeSeconds), actions::removeSelf()}));
    // The order of 1 places the notice above message boxes, which are added without one.
    director.getOverlay().addChild(notice, 1);
}

}  // namespace quorrix
