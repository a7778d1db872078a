/*
 * Holds a label's text, font and effects, and keeps what follows from them up to date. A change of
 * text, font or measure lays the text out again and sets the content size, while a change of
 * effect only marks the mesh as out of date. The setters compare first, so that setting the same
 * value again costs no new layout.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/draw/ContentScale.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace quorrix {
namespace {

constexpr float kLargestFontSize = 2000;
constexpr int kWidestEffect = 32;
constexpr float kGlowOutline = 1;
constexpr float kGlowBlur = 3;

// 50 becomes 32 and -3 becomes 0.
float effectWidth(int points) { return static_cast<float>(std::clamp(points, 0, kWidestEffect)); }

}  // namespace

Label::Label(std::string_view text, float fontSize) : text_(text) {
    setAnchorPoint({0.5f, 0.5f});
    setSystemFont(fontSize);
}

Ptr<Label> Label::createWithTrueType(std::string_view text, const std::string& file, float fontSize) {
    auto label = make<Label>();
    // The font is set while the text is still empty, so the real text is laid out just once, in
    // its final font.
    if (!label->setTrueTypeFont(file, fontSize)) return nullptr;
    label->setString(text);
    return label;
}

Ptr<Label> Label::createWithBitmapFont(std::string_view text, const std::string& file) {
    auto label = make<Label>();
    if (!label->setBitmapFont(file)) return nullptr;
    label->setString(text);
    return label;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOutAgain();
}

void Label::setSystemFont(float size) { setFont(TrueTypeFont::system(), size); }

bool Label::setTrueTypeFont(const std::string& file, float size) {
    TrueTypeFont* font = TrueTypeFont::load(file);
    if (font) setFont(font, size);
    return font != nullptr;
}

bool Label::setBitmapFont(const std::string& file) {
    BitmapFont* font = BitmapFont::load(file);
    if (font) setFont(font, font->size());
    return font != nullptr;
}

void Label::enableShadow(Color4B color, Vec2 offset, int blur) {
    setEffect(shadow_, Effect{.color = color, .offset = offset, .blur = effectWidth(blur)});
}

void Label::enableOutline(Color4B color, int width) {
    // A width of 0 or less takes the halo away, even if it was a glow, since both share this
    // field.
    setEffect(halo_, width > 0 ? std::optional(Effect{.color = color, .outline = effectWidth(width)}) : std::nullopt);
}

void Label::enableGlow(Color4B color) {
    setEffect(halo_, Effect{.color = color, .outline = kGlowOutline, .blur = kGlowBlur});
}

void Label::disableEffects() {
    setEffect(shadow_, std::nullopt);
    setEffect(halo_, std::nullopt);
}

void Label::setFont(Font* font, float size) {
    // The test is for above 0, so a size that is not a number also falls back to the default.
    size = size > 0 ? std::min(size, kLargestFontSize) : kDefaultFontSize;
    if (font == font_ && size == fontSize_) return;
    font_ = font;
    fontSize_ = size;
    layOutAgain();
}

void Label::setEffect(std::optional<Effect>& field, const std::optional<Effect>& effect) {
    // Effects are extra quads around the same letters, so the layout stays and only the mesh must
    // be built again.
    if (setVisibleProperty(field, effect)) mesh_.pixelsPerPoint = 0;
}

void Label::layOutAgain() {
    if (!font_) return;
    // Line height and letter spacing are set in pixels of the art and become points here: 40 at a
    // content scale of 2 is 20. The box's width, if it has one, goes before the maximum line
    // width.
    layout_ = layOutText(toUtf32(text_), *font_,
                         {.fontSize = fontSize_,
                          .lineHeight = lineHeight_ / contentScale(),
                          .letterSpacing = letterSpacing_ / contentScale(),
                          .box = dimensions_,
                          .wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_,
                          .hAlign = hAlign_,
                          .vAlign = vAlign_});
    mesh_.pixelsPerPoint = 0;
    // The label's own `setContentSize` does nothing, so the base class has to be named for the
    // size to take effect.
    Node::setContentSize(layout_.size);
    requestRedraw();
}

}  // namespace quorrix
