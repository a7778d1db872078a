#include "games/levels/pixels/PixelBoard.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/GameUtils.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "games/levels/pixels/PixelSprite.h"

namespace quorrix {
namespace {

using JXANIM::JXAScrollView;

constexpr float kFlingDecay = 0.9f;
constexpr float kLargestZoom = 20;
constexpr float kHoldSeconds = 0.1f;
/// Where the whole picture lies in the smallest window.
constexpr Vec2 kHomePosition{0, -124};
constexpr Size kSmallestWindow{375, 667};

constexpr int kOpaque = 255;
constexpr int kGreyOpacity = 127;

constexpr char kNumberFont[] = "msyh.ttf";
constexpr float kNumberFontSize = 9;
constexpr float kNumberResolution = 2;
constexpr int kPoolTurns = 1000;

Ptr<Label> makeNumberLabel() {
    const auto label = make<Label>("", kNumberFontSize);
    label->setTrueTypeFont(kNumberFont, kNumberFontSize);
    label->setTextColor(withAlpha(kBlack));
    label->setHorizontalAlignment(HAlign::Center);
    label->setVerticalAlignment(VAlign::Center);
    return label;
}

void setOpacity(Node* node, int opacity) {
    if (node) node->setOpacity(static_cast<std::uint8_t>(opacity));
}

}  // namespace

PixelBoard::PixelBoard(JXAScrollView& view, JXAnimNode& scene, JXANIM::JXAScrollViewDelegate& delegate)
    : view_(view), scene_(scene) {
    view.setZoomEnabled(true);
    view.setConentScaleLimit(1, kLargestZoom);
    view.setScrollPolicy(JXAScrollView::Policy::Center);
    view.getScrollPolicyCenter()->setBoundNode(&scene);
    view.setTouchAllAtOnceMode(true);
    view.setBounceEnabled(true);
    view.flingDecay = kFlingDecay;
    view.longPressTime = kHoldSeconds;
    view.setDelegate(&delegate);
}

void PixelBoard::showPicture(const PixelPicture& picture) {
    const auto grey = make<Texture>(picture.grey());
    for (const char* name : {"sprite", "mask"}) showPixels(findPart<Sprite>(&scene_, name), grey);
    drawNumbers(picture);
    showWhole();
}

void PixelBoard::showWork(const Image& work) {
    showPixels(findPart<Sprite>(&scene_, "work_sprite"), make<Texture>(work));
}

void PixelBoard::showWhole() {
    const Vec2 spareRoom = Director::getInstance().getWinSize().vec() - kSmallestWindow.vec();
    view_.stopAnimation();
    view_.setContentScale(1, {0, 0});
    view_.setContainerPosition(kHomePosition + Vec2{spareRoom.x, -spareRoom.y} / 2.f);
    followZoom();
}

void PixelBoard::followZoom() {
    const int detail = std::clamp(saturate<int>((view_.getContentScale() - 1) * kOpaque), 0, kOpaque);
    setPartVisible(&scene_, "grids", detail != 0);
    setPartVisible(&scene_, "text_texture_parent", detail != 0);
    setOpacity(findPart(&scene_, "grids"), detail);
    setOpacity(numbers_ ? numbers_->getSprite() : nullptr, detail);
    setOpacity(findPart(&scene_, "sprite"), std::max(0, kGreyOpacity - detail));
}

Pixel PixelBoard::pixelAt(Vec2 point) const {
    const Vec2 cells = scene_.convertToNodeSpace(view_.convertToWorldSpace(point)) / cellSize();
    return {saturate<int>(cells.x), saturate<int>(cells.y)};
}

// The numbers

void PixelBoard::drawNumbers(const PixelPicture& picture) {
    Node* parent = findPart(&scene_, "label_parent");
    if (!parent) return;
    std::vector<Ptr<Label>> used;
    int number = 0;
    for (const auto& [key, color] : picture.colors()) {
        ++number;
        for (const Pixel pixel : color.pixels) used.push_back(placeNumber(number, pixel, *parent));
    }
    for (Label* spare : labelPool_) spare->setVisible(false);
    captureNumbers();
    for (Ptr<Label>& label : used) putLabelToPool(std::move(label));
}

Ptr<Label> PixelBoard::placeNumber(int number, Pixel pixel, Node& parent) {
    const Ptr<Label> label = getLabelFromPool(false);
    if (!label->getParent()) parent.addChild(label);
    label->setDimensions({cellSize(), cellSize()});
    label->setPosition((Vec2(pixel.x, pixel.y) + 0.5f) * cellSize());
    label->setString(toText(number));
    label->setVisible(true);
    return label;
}

void PixelBoard::captureNumbers() {
    if (numbers_) std::exchange(numbers_, nullptr)->removeFromParent();
    Node* labels = findPart(&scene_, "capture_node");
    Node* parent = findPart(&scene_, "text_texture_parent");
    if (!labels || !parent) return;

    labels->setVisible(true);
    labels->setScale(kNumberResolution);
    numbers_ = GameUtils::captureTexture(labels);
    labels->setVisible(false);
    if (!numbers_) return;

    numbers_->setScale(1 / kNumberResolution);
    numbers_->getSprite()->setPosition(scene_.getContentSize().vec() * (kNumberResolution / 2));
    numbers_->getSprite()->getTexture()->setFilter(Texture::Filter::Nearest);
    parent->addChild(numbers_);
}

Ptr<Label> PixelBoard::getLabelFromPool(bool) {
    if (labelPool_.empty()) return makeNumberLabel();
    Ptr<Label> label = std::move(labelPool_.front());
    labelPool_.pop_front();
    return label;
}

void PixelBoard::prepareLabels() {
    for (int turn = 0; turn < kPoolTurns && !labelPool_.empty(); ++turn) putLabelToPool(getLabelFromPool(true));
}

}  // namespace quorrix
