/*
 * Turns taps and keyboard input into one line of text, and lays out the label and caret to match.
 * One weak reference, shared by all boxes, says which has the keyboard; beginEditing and
 * endEditing move it. Typed characters pass a limit and a filter, while setText stores what it is
 * given. Changes to the text, font, colours, size or focus end in refresh, which rebuilds the
 * label and caret from the fields.
 */
#include "engine/display/EditBox.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/events/InputListener.h"

namespace quorrix {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 1.5f;
constexpr char32_t kPasswordDot = U'\u2022';

Weak<EditBox>& focus() {
    static Immortal<Weak<EditBox>> box;
    return *box;
}

bool isOneOf(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

}  // namespace

EditBox::EditBox()
    : clip_(make<ClipNode>()), clipShape_(make<DrawNode>()), label_(make<Label>()), caret_(make<DrawNode>()) {
    setAnchorPoint({0.5f, 0.5f});
    label_->setAnchorPoint({0, 0.5f});
    clip_->setStencil(clipShape_);
    clip_->addChild(label_);
    clip_->addChild(caret_);
    clip_->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(clip_);
    listenForTaps();
    refresh();
}

void EditBox::listenForTaps() {
    auto listener = make<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch, Event*) {
        const bool hit = isVisibleInTree() && containsWorldPoint(touch->getLocation());
        hit ? beginEditing() : endEditing();
        return hit;
    };
    addListener(listener);
}

EditBox* EditBox::focused() { return focus().get(); }

void EditBox::beginEditing() {
    // The old box gives up the keyboard before the new one takes it, so that its own refresh
    // removes its caret.
    if (focused()) focused()->endEditing();
    focus() = this;
    refresh();
}

void EditBox::endEditing() {
    // A box without the keyboard gets here too, on a missed tap or on leaving the scene, and must
    // not take it from another.
    if (focused() == this) focus().reset();
    refresh();
}

void EditBox::deleteBackward() {
    if (!text_.empty()) text_.pop_back();
    refresh();
}

void EditBox::insertText(std::string_view utf8) {
    for (char32_t character : toUtf32(utf8)) {
        if (maxLength_ >= 0 && std::ssize(text_) >= maxLength_) break;
        const bool isSmallLetter = character >= U'a' && character <= U'z';
        if (isSmallLetter && inputFlag_ == InputFlag::CapitalsOnly) character -= U'a' - U'A';
        if (accepts(character)) text_ += character;
    }
    refresh();
}

bool EditBox::accepts(char32_t character) const {
    const bool isDigit = character >= U'0' && character <= U'9';
    switch (inputMode_) {
    case InputMode::Numeric: return isDigit;
    // Typing 1.2.3 leaves 1.23, since the second point is refused.
    case InputMode::Decimal: return isDigit || (character == U'.' && !isOneOf(U'.', text_));
    case InputMode::Phone: return isDigit || isOneOf(character, U"+-() #*");
    // Control characters such as tab and line feed lie below the space, so typed text stays on one
    // line.
    default: return character >= U' ';
    }
}

void EditBox::setBackground(NineSlice* background) {
    if (background_ && background_ != background) background_->removeFromParent();
    background_ = background;
    if (background && background->getParent() != this) addChild(background, -1);
    adaptRenderers();
}

void EditBox::setText(std::string_view text) {
    text_ = toUtf32(text);
    refresh();
}

std::string EditBox::getText() const { return toUtf8(text_); }

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setFontName(const std::string& name) {
    fontName_ = name;
    applyFont();
}

void EditBox::setFontSize(float size) {
    fontSize_ = size;
    applyFont();
}

void EditBox::setFontColor(Color3B color) {
    fontColor_ = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color3B color) {
    placeholderColor_ = color;
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refresh();
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    adaptRenderers();
}

void EditBox::onExit() {
    endEditing();
    Node::onExit();
}

void EditBox::adaptRenderers() {
    const Size& size = getContentSize();
    if (background_) {
        background_->setContentSize(size);
        background_->setPosition(size.vec() / 2.0f);
    }
    clipShape_->clear();
    // The clip is inset by half the padding: a box 200 wide shows 4 to 196, which leaves room for
    // a caret past the text.
    clipShape_->drawSolidRect({kPadding / 2, 0, std::max(size.width - kPadding, 0.0f), size.height}, {1, 1, 1, 1});
    refresh();
}

void EditBox::applyFont() {
    if (!fontName_.ends_with(".ttf") || !label_->setTrueTypeFont(fontName_, fontSize_))
        label_->setSystemFont(fontSize_);
    refresh();
}

void EditBox::refresh() {
    const std::u32string shown = inputFlag_ == InputFlag::Password ? std::u32string(text_.size(), kPasswordDot) : text_;
    label_->setString(text_.empty() ? placeholder_ : toUtf8(shown));
    label_->setTextColor(withAlpha(text_.empty() ? placeholderColor_ : fontColor_));

    // While it is being typed, a long text slides left so that its end stays in view.
    const Size& size = getContentSize();
    // Measured after the text is set. Empty text counts as 0 wide though the label holds the
    // placeholder, which puts the caret at the start.
    const float textWidth = text_.empty() ? 0 : label_->getContentSize().width;
    const bool editing = focused() == this;
    // With a box 200 wide and text 250 wide, left is 200 - 8 - 250 = -58, so the text ends at 192,
    // inside the clip. Without the keyboard the text starts at 8 and shows its beginning.
    const float left = editing ? std::min(kPadding, size.width - kPadding - textWidth) : kPadding;
    label_->setPosition(left, size.height / 2);

    const float caretHeight = label_->getFontSize();
    caret_->clear();
    // The old caret is already cleared, so an unfocused box has none.
    if (!editing) return;
    caret_->drawSolidRect({left + textWidth, (size.height - caretHeight) / 2, kCaretWidth, caretHeight},
                          toFloats(withAlpha(fontColor_)));
}

}  // namespace quorrix
