/*
 * Shows a rich text as one child node per token. `setString` splits the text at once; the nodes
 * are made, flowed into lines and coloured later in `updateContent`, which `update` runs once per
 * frame while the node is on stage. `labelInfos_` links the steps: building fills it in text
 * order, and layout writes each entry's line. Building has to come first, because layout and
 * colouring work on the nodes it has just made.
 */
#include "scene/widgets/JXARichTextNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/ContentScale.h"
#include "scene/widgets/RichTextWords.h"

namespace quorrix {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// How much of the spare room goes before the text.
template <typename Alignment>
float shareOfRoom(Alignment alignment, Alignment farSide) {
    return alignment == farSide ? 1.f : alignment == Alignment::Center ? 0.5f : 0.f;
}

unsigned nextLabelIndex() {
    static unsigned count = 0;
    return count++;
}

}  // namespace

// Members are initialised in the order of their declaration, so `lineBreak` reads the parameter
// before `node` moves it away. With `node` declared first, every entry would count as a line
// break.
t_label_info::t_label_info(Ptr<Node> node) : lineBreak(!node), index(nextLabelIndex()), node(std::move(node)) {}

JXARichTextNode* JXARichTextNode::create() { return autorelease(make<JXARichTextNode>()); }

void JXARichTextNode::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

void JXARichTextNode::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void JXARichTextNode::setString(std::string_view text) {
    if (text == text_) return;
    setContentProperty(text_, text);
    // `utf8_to_wordset` appends, so the tokens of the previous text have to go first.
    tokens_.clear();
    utf8_to_wordset(text_, tokens_);
}

void JXARichTextNode::setTextColor(Color4B color) {
    if (color.rgb() == textColor_.rgb()) return;
    textColor_ = color;
    dirty_.color = true;
}

void JXARichTextNode::updateContent() {
    updateChildrenNode();
    layoutChildren();
    updateTextColor();
}

void JXARichTextNode::updateChildrenNode() {
    if (!std::exchange(dirty_.content, false)) return;
    for (const t_label_info& info : std::exchange(labelInfos_, {})) {
        if (info.node) info.node->removeFromParent();
    }

    // The extension may stand anywhere in the name, and case counts: "a.TTF" is taken for a system
    // font.
    fontKind_ = contains(fontName_, ".ttf")   ? FontKind::TrueType
                : contains(fontName_, ".fnt") ? FontKind::Bitmap
                                              : FontKind::System;
    for (const std::string& token : tokens_) {
        const bool isImage = contains(token, kImageOpenTag) && contains(token, kImageCloseTag);
        if (token == "\n" || token == "\r") {
            labelInfos_.emplace_back(nullptr);
        } else if (const Ptr<Node> node = isImage ? createImage(token) : createWord(token)) {
            // A token that yields no node does not get here, so an image that cannot be found
            // takes no room in its line.
            addChild(node);
            labelInfos_.emplace_back(node);
        }
    }
}

Ptr<Node> JXARichTextNode::createImage(std::string token) const {
    replaceString(token, kImageOpenTag, "");
    replaceString(token, kImageCloseTag, "");
    const Ptr<Sprite> image = createSprite(token + ".png");
    if (!image) return nullptr;

    // Fits the longer side to the font size: at size 20, a 40 by 80 image gets the scale 0.25 and
    // shows as 10 by 20. An image without extent keeps its scale, as there is nothing to divide
    // by.
    const float longerSide = std::max(image->getContentSize().width, image->getContentSize().height);
    if (longerSide > 0) image->setScale(static_cast<float>(fontSize_) / longerSide);
    return image;
}

Ptr<Node> JXARichTextNode::createWord(const std::string& token) const {
    const auto size = static_cast<float>(fontSize_);
    if (fontKind_ == FontKind::System) return make<Label>(token, size);

    const Ptr<Label> label = fontKind_ == FontKind::TrueType ? Label::createWithTrueType(token, fontName_, size)
                                                             : Label::createWithBitmapFont(token, fontName_);
    if (label) label->setAdditionalKerning(kerning_);
    return label;
}

void JXARichTextNode::layoutChildren() {
    if (!std::exchange(dirty_.layout, false)) return;
    const float lineHeight = lineHeight_ / contentScale();
    const std::vector<float> lineWidths = flowIntoLines(lineHeight);

    const float textHeight = lineHeight * static_cast<float>(lineWidths.size());
    fixedHeight_ = std::max(textHeight, fixedHeight_);
    setContentSize({fixedWidth_, fixedHeight_});

    // The upper edge of the text. With 60 of text in a box 100 high, 40 is spare, so this is 100
    // for `Top`, 80 for `Center` and 60 for `Bottom`.
    const float top = fixedHeight_ - (fixedHeight_ - textHeight) * shareOfRoom(vAlign_, VAlign::Bottom);
    for (const t_label_info& info : labelInfos_) {
        if (info.lineBreak) continue;
        const float left = (fixedWidth_ - std::trunc(lineWidths[info.line])) * shareOfRoom(hAlign_, HAlign::Right);
        // Adding is right only because `flowIntoLines` has just set each position afresh;
        // otherwise the shifts would pile up from one layout to the next.
        info.node->setPosition(info.node->getPosition() + Vec2{left, top});
    }
}

/// Places the nodes as if the text hung from (0, 0), aligned left, and answers the width of each line.
std::vector<float> JXARichTextNode::flowIntoLines(float lineHeight) {
    const float spacing = kerning_ / contentScale();
    // There is one line from the start, so even an empty text is one line high.
    std::vector<float> widths{0};
    for (t_label_info& info : labelInfos_) {
        if (info.lineBreak) {
            widths.push_back(0);
        } else {
            const float advance = spacing + info.node->getContentSize().width * info.node->getScaleX();
            // A node that is too wide for the box stays on its line if that line is still empty,
            // so no blank line comes before it. In a box 100 wide with 80 taken, an advance of 20
            // still fits and one of 30 wraps.
            if (fixedWidth_ > 0 && widths.back() != 0 && widths.back() + advance > fixedWidth_) widths.push_back(0);
            info.node->setAnchorPoint({0, 0});
            // The anchor is the lower left corner, so the first line sits one line height below 0,
            // the second two.
            info.node->setPosition(widths.back(), -lineHeight * static_cast<float>(widths.size()));
            widths.back() += advance;
        }
        info.line = static_cast<int>(widths.size()) - 1;
    }
    return widths;
}

std::vector<Label*> JXARichTextNode::labels() const {
    std::vector<Label*> found;
    for (const t_label_info& info : labelInfos_) {
        // The cast gives null for images and for the null node of a line break, so neither is
        // coloured or kerned.
        if (auto* label = dynamic_cast<Label*>(info.node.get())) found.push_back(label);
    }
    return found;
}

void JXARichTextNode::updateTextColor() {
    if (!std::exchange(dirty_.color, false)) return;
    for (Label* label : labels()) {
        if (fontKind_ == FontKind::System) {
            label->setTextColor(textColor_);
        } else {
            label->setColor(textColor_.rgb());
        }
    }
}

void JXARichTextNode::updateAdditionalKerning() {
    // `updateContent` leaves this mark set, so the first call after a change of content goes
    // through all labels, system ones included.
    if (!std::exchange(dirty_.kerning, false)) return;
    for (Label* label : labels()) label->setAdditionalKerning(kerning_);
}

}  // namespace quorrix
