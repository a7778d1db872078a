/*
 * Draws the board as layers over one scene and turns touches back into pixels. showPicture puts
 * the grey picture in place, has every number drawn into one texture and notes which part of it
 * belongs to which pixel. showWork builds the rectangles of both layers from those notes and the
 * work image, so it must follow showPicture before the new numbers appear. Zooming changes only
 * what is visible and how strongly. Positions are measured in cells, whose size comes from the
 * width of the scene.
 */
#include "games/levels/pixels/PixelBoard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "data/GameUtils.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/display/RenderTexture.h"
#include "engine/nodes/Director.h"
#include "games/levels/pixels/PixelSprite.h"

namespace quorrix {
namespace {

using JXANIM::JXAScrollView;

constexpr float kFlingDecay = 0.9f;
constexpr float kLargestZoom = 20;
// How long a finger has to rest before its drag counts as held and paints.
constexpr float kHoldSeconds = 0.1f;
/// Where the whole picture lies in the smallest window.
constexpr Vec2 kHomePosition{0, -124};
constexpr Size kSmallestWindow{375, 667};

constexpr int kOpaque = 255;
constexpr int kGreyOpacity = 127;

constexpr char kNumberFont[] = "msyh.ttf";
constexpr float kNumberFontSize = 9;
constexpr Vec2 kDigitBox{5.5f, 8};
// The labels are enlarged by this factor while they are captured, which gives the texture finer
// digits for the zoomed board.
constexpr float kNumberResolution = 2;
constexpr int kPoolTurns = 1000;

Ptr<Label> makeNumberLabel() {
    const auto label = make<Label>("", kNumberFontSize);
    label->setTrueTypeFont(kNumberFont, kNumberFontSize);
    label->setTextColor(withAlpha(kBlack));
    label->setHorizontalAlignment(HAlign::Center);
    // inkOf measures the digits outwards from the label's position, so they have to be centred.
    label->setVerticalAlignment(VAlign::Center);
    return label;
}

/// One rectangle for each run of equal pixels in a row. The opaque colours come last, and so share a draw call.
std::vector<Patches::Group> runsOf(const Work& work, float cellSize) {
    // Alpha is the top byte of the unsigned word, so the order is marked (120), wrong (121), right
    // (255). The signed ColorKey would put the opaque colours first.
    std::map<std::uint32_t, Patches::Group> byColor;
    for (int y = 0; y < kPictureSide; ++y) {
        for (int start = 0, end = 0; start < kPictureSide; start = end) {
            // The first comparison is of the pixel with itself, so each run has at least one pixel
            // and the loop moves on. In a row that begins A A A B, the first run goes from 0 to 3.
            const Color4B color = work.at({start, y});
            while (end < kPictureSide && work.at({end, y}) == color) ++end;
            if (color.a == 0) continue;
            Patches::Group& group = byColor[wordOf(color)];
            group.color = color;
            group.quads.push_back({Vec2(start, y) * cellSize, Vec2(end, y + 1) * cellSize, {}, {}});
        }
    }
    std::vector<Patches::Group> groups;
    for (auto& [word, group] : byColor) groups.push_back(std::move(group));
    return groups;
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
    // If the scene lacks the parent, the layer still takes its rectangles but is not shown.
    if (Node* parent = findPart(&scene, "text_texture_parent")) parent->addChild(numberLayer_);
    if (Node* parent = findPart(&scene, "work_sprite")) parent->addChild(workLayer_);
}

void PixelBoard::showPicture(const PixelPicture& picture) {
    const auto grey = make<Texture>(picture.grey());
    for (const char* name : {"sprite", "mask"}) showPixels(findPart<Sprite>(&scene_, name), grey);
    drawNumbers(picture);
    showWhole();
}

void PixelBoard::showWork(const Work& work) {
    workLayer_->setGroups(runsOf(work, cellSize()));
    // By row, so that the rows out of sight are not drawn.
    std::vector<Patches::Group> rows(kPictureSide);
    for (const auto& [pixel, ink] : numbers_) {
        // A number goes once its pixel is right, and stays over empty, marked and wrong ones.
        if (work.fillAt(pixel) != Fill::Right) rows[pixel.y].quads.push_back(ink);
    }
    numberLayer_->setGroups(std::move(rows));
}

void PixelBoard::showWhole() {
    // Half the spare room goes to each side. A window of 414 x 896 has 39 x 229 to spare, which
    // puts the container at (19.5, -238.5).
    const Vec2 spareRoom = Director::getInstance().getWinSize().vec() - kSmallestWindow.vec();
    // Stopped first, so that a running movement does not carry the board off again.
    view_.stopAnimation();
    view_.setContentScale(1, {0, 0});
    view_.setContainerPosition(kHomePosition + Vec2{spareRoom.x, -spareRoom.y} / 2.f);
    followZoom();
}

void PixelBoard::followZoom() {
    // Scale 1 gives 0, 1.2 gives 51 and anything from 2 up gives 255. The grey picture fades from
    // 127 by the same amount, so at 1.2 it has 76 left, and it is gone at about 1.5.
    const int detail = std::clamp(saturate<int>((view_.getContentScale() - 1) * kOpaque), 0, kOpaque);
    setPartVisible(&scene_, "grids", detail != 0);
    setPartVisible(&scene_, "text_texture_parent", detail != 0);
    setOpacity(findPart(&scene_, "grids"), detail);
    setOpacity(numberLayer_, detail);
    setOpacity(findPart(&scene_, "sprite"), std::max(0, kGreyOpacity - detail));
}

Pixel PixelBoard::pixelAt(Vec2 point) const {
    // In a scene 350 wide a cell measures 7, so the point (24, 50) of the scene lies in pixel (3,
    // 7).
    const Vec2 cells = scene_.convertToNodeSpace(view_.convertToWorldSpace(point)) / cellSize();
    return {saturate<int>(cells.x), saturate<int>(cells.y)};
}

// The numbers

void PixelBoard::drawNumbers(const PixelPicture& picture) {
    Node* parent = findPart(&scene_, "label_parent");
    if (!parent) return;
    numbers_.clear();
    numberLayer_->setTexture(nullptr);
    std::vector<Ptr<Label>> used;
    int number = 0;
    for (const auto& [key, color] : picture.colors()) {
        ++number;
        for (const Pixel pixel : color.pixels) {
            // Kept out of the pool until the capture is done, or the same label would be handed
            // out for two pixels.
            used.push_back(placeNumber(number, pixel, *parent));
            numbers_.push_back({pixel, inkOf(*used.back())});
        }
    }
    // Labels that this picture does not need may still show the number of an earlier one, and
    // would be captured with the rest.
    for (Label* spare : labelPool_) spare->setVisible(false);
    const Ptr<Texture> texture = captureNumbers();
    numberLayer_->setTexture(texture);
    // Without a texture the layer would draw its rectangles as blocks of plain colour.
    if (!texture) numbers_.clear();
    for (Ptr<Label>& label : used) putLabelToPool(std::move(label));
}

Ptr<Label> PixelBoard::placeNumber(int number, Pixel pixel, Node& parent) {
    const Ptr<Label> label = getLabelFromPool(false);
    if (!label->getParent()) parent.addChild(label);
    label->setDimensions({cellSize(), cellSize()});
    // The middle of the cell: with cells of 7, pixel (3, 7) has its label at (24.5, 52.5).
    label->setPosition((Vec2(pixel.x, pixel.y) + 0.5f) * cellSize());
    label->setString(toText(number));
    label->setVisible(true);
    return label;
}

Quad PixelBoard::inkOf(const Label& label) const {
    const float digits = static_cast<float>(label.getString().size());
    // No wider or higher than the cell. With cells of 7.5, a single digit gets 5.5 x 7.5, while
    // two digits would need 11 x 8 and get the whole cell.
    const Vec2 reach = glm::min(Vec2{digits, 1} * kDigitBox, cellSize()) / 2.f;
    const Vec2 low = label.getPosition() - reach;
    const Vec2 high = label.getPosition() + reach;
    // A texture that was drawn into has its bottom row first.
    const Vec2 board = scene_.getContentSize().vec();
    return {low, high, low / board, high / board};
}

Ptr<Texture> PixelBoard::captureNumbers() {
    Node* labels = findPart(&scene_, "capture_node");
    if (!labels) return nullptr;
    labels->setVisible(true);
    labels->setScale(kNumberResolution);
    const Ptr<RenderTexture> capture = GameUtils::captureTexture(labels);
    labels->setVisible(false);
    if (!capture) return nullptr;
    Texture* texture = capture->getSprite()->getTexture();
    texture->setFilter(Texture::Filter::Nearest);
    return texture;
}

Ptr<Label> PixelBoard::getLabelFromPool(bool) {
    if (labelPool_.empty()) return makeNumberLabel();
    Ptr<Label> label = std::move(labelPool_.front());
    labelPool_.pop_front();
    return label;
}

void PixelBoard::prepareLabels() {
    // Each turn moves the front label to the back, so the pool keeps its size. The check for an
    // empty pool keeps this from making new labels.
    for (int turn = 0; turn < kPoolTurns && !labelPool_.empty(); ++turn) putLabelToPool(getLabelFromPool(true));
}

}  // namespace quorrix
