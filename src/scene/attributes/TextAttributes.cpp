// The attributes of labels and rich texts.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/text/Label.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXACreator.h"
#include "scene/widgets/JXARichTextNode.h"

namespace quorrix::JXANIM {
namespace {

// Applies and reads the attributes of labels and rich texts. Label attributes that stand alone are
// set straight from the changed value; text, font, colour, blend and effects depend on one
// another, so applyCoupled reads the group from the component, which must be present. The font
// type decides which font attributes count and which colours and effects a label can take. Rich
// text has no such groups, and each of its attributes goes to one setter. Line height and kerning
// are multiplied by the text scale in both.
enum class FontType { System, TrueType, Bitmap };
// The component stores the effect as a number, so the order here is part of the data: 0 is a
// shadow, 1 an outline and 2 a glow.
enum class Effect { Shadow, Outline, Glow };

// The number is not checked. One outside the three types matches no case in applyFont, and
// isScalable is false for it.
FontType fontTypeOf(const AttributeChange& change) {
    return static_cast<FontType>(change.member(Attr::FontType).intValue());
}

/// A bitmap font's letters are finished pictures: they take neither a text colour nor an outline.
bool isScalable(FontType type) { return type == FontType::System || type == FontType::TrueType; }

// Turns a stored number into an alignment, or into nothing when it is out of range, in which case
// the callers keep the present alignment. With a last enumerator of 2, the numbers 0 to 2 pass,
// and -1 and 3 do not. This needs enumerators that run from 0 without gaps, with the last one
// passed in.
template <typename Alignment>
std::optional<Alignment> alignmentOf(const JXAValue& value, Alignment last) {
    const int number = value.intValue();
    if (number < 0 || number > static_cast<int>(last)) return std::nullopt;
    return static_cast<Alignment>(number);
}

// Without a positive width the height is dropped too: (0, 50) becomes an empty size. With a width,
// a negative height is raised to zero, so (200, -5) becomes (200, 0).
Size usableDimensions(Size size) { return size.width > 0 ? Size{size.width, std::max(0.f, size.height)} : Size{}; }

/// With a text file, the text is a key into it, and is shown as it is when the file lacks it.
void applyText(Label& label, const AttributeChange& change) {
    const std::string& text = change.member(Attr::LabelText).stringValue();
    const std::string& file = change.member(Attr::LabelTextFile).stringValue();
    const std::string* localized = nullptr;
    if (!file.empty()) {
        localized = JXACreator::getInstance()->readLocalizedStringWithFile(file, text, change.reload);
        // Only a key that has text is reported as missing; an empty one is simply shown as empty.
        if (!localized && !text.empty()) log::missing("text", text);
    }
    label.setString(localized ? *localized : text);
}

// Scalable fonts take the colour with its alpha as the text colour. A bitmap font is tinted
// through the node's colour instead, which has no alpha.
void applyTextColor(Label& label, const AttributeChange& change) {
    const FontType type = fontTypeOf(change);
    if (isScalable(type)) label.setTextColor(change.value.color4BValue());
    if (type == FontType::Bitmap) label.setColor(change.value.color4BValue().rgb());
}

void applyShadow(Label& label, const AttributeChange& change) {
    const Size offset = change.member(Attr::ShadowOffset).sizeValue();
    const int blur = change.member(Attr::ShadowBlur).intValue();
    // A shadow with neither offset nor blur would lie exactly beneath the letters, so it is not
    // enabled. An offset of (2, 0) without blur is enough to enable it.
    if (blur == 0 && offset == Size{}) return;
    label.enableShadow(change.member(Attr::ShadowColor).color4BValue(), offset.vec(), blur);
}

// Outline and glow first clear the other effects and so stand alone, while a shadow is added to
// whatever the label already has.
void applyEffect(Label& label, const AttributeChange& change) {
    switch (static_cast<Effect>(change.member(Attr::LabelEffect).intValue())) {
    case Effect::Shadow: applyShadow(label, change); break;
    case Effect::Outline:
        // The test comes before the clearing, so asking for an outline on a bitmap font leaves its
        // present effects in place.
        if (!isScalable(fontTypeOf(change))) break;
        label.disableEffects();
        label.enableOutline(change.member(Attr::OutlineColor).color4BValue(),
                            change.member(Attr::OutlineWidth).intValue());
        break;
    case Effect::Glow:
        label.disableEffects();
        label.enableGlow(change.member(Attr::GlowColor).color4BValue());
        break;
    }
}

// The stored numbers are unscaled: at a text scale of 2, a line height of 20 is set as 40 and a
// kerning of 1.5 as 3.
void applySpacing(Label& label, const AttributeChange& change, Attr lineHeight, Attr kerning) {
    label.setLineHeight(change.textScale() * change.member(lineHeight).floatValue());
    label.setAdditionalKerning(change.textScale() * change.member(kerning).floatValue());
}

void applyTrueTypeFont(Label& label, const AttributeChange& change) {
    const std::string& file = change.member(Attr::TtfFile).stringValue();
    // Spacing follows only once the font has been set, since it belongs to that font; a missing or
    // failing file leaves the old spacing. The blend below is set in either case.
    if (!file.empty() && label.setTrueTypeFont(file, change.member(Attr::TtfSize).floatValue())) {
        applySpacing(label, change, Attr::TtfLineHeight, Attr::TtfKerning);
    }
    label.setBlend({Blend::kSourceAlpha, Blend::kOneMinusSourceAlpha});
}

void applyBitmapFont(Label& label, const AttributeChange& change) {
    const std::string& file = change.member(Attr::BitmapFontFile).stringValue();
    // Here a missing or failing file ends the call, so font, spacing and blend all stay as they
    // were.
    if (file.empty() || !label.setBitmapFont(file)) return;
    applySpacing(label, change, Attr::BitmapFontLineHeight, Attr::BitmapFontKerning);
    label.setBlend(kBlendNormal);
}

// A change to any font attribute applies the font of the current type as a whole. A changed
// attribute of another type, such as the bitmap file of a system font, therefore only sets the
// system font again.
void applyFont(Label& label, const AttributeChange& change) {
    switch (fontTypeOf(change)) {
    case FontType::System: label.setSystemFont(change.member(Attr::SystemFontSize).floatValue()); break;
    case FontType::TrueType: applyTrueTypeFont(label, change); break;
    case FontType::Bitmap: applyBitmapFont(label, change); break;
    }
}

/// Whichever member of a group changes, the whole group is read from the component.
void applyCoupled(Label& label, const AttributeChange& change) {
    const Attr id = change.id;
    if (id == Attr::LabelText || id == Attr::LabelTextFile) {
        applyText(label, change);
    } else if (id == Attr::LabelColor) {
        applyTextColor(label, change);
    } else if (id == Attr::LabelBlendSrc || id == Attr::LabelBlendDst) {
        if (const auto blend = change.blendPair(Attr::LabelBlendSrc, Attr::LabelBlendDst)) label.setBlend(*blend);
    } else if (id >= Attr::LabelEffect && id <= Attr::GlowColor) {
        applyEffect(label, change);
    } else if (id >= Attr::FontType && id <= Attr::BitmapFontKerning) {
        applyFont(label, change);
    }
}

}  // namespace

void applyLabel(Label& label, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::LabelDimensions: label.setDimensions(usableDimensions(value.sizeValue())); break;
    case Attr::LabelMaxLineWidth: label.setMaxLineWidth(static_cast<float>(value.intValue())); break;
    // The margin is kept as an integer, where any number but 0 switches it on; readLabel gives
    // back 0 or 1.
    case Attr::LabelClipMargin: label.setClipMarginEnabled(value.intValue() != 0); break;
    case Attr::LabelHAlign:
        if (const auto alignment = alignmentOf(value, HAlign::Right)) label.setHorizontalAlignment(*alignment);
        break;
    case Attr::LabelVAlign:
        if (const auto alignment = alignmentOf(value, VAlign::Bottom)) label.setVerticalAlignment(*alignment);
        break;
    default:
        // The groups are read from the component, so without one a coupled change is dropped,
        // while the cases above need only the value.
        if (change.component) applyCoupled(label, change);
    }
}

// Answers only for what the label itself can tell. Text, fonts, colours and effects have no case,
// so the value stays as it was passed in.
void readLabel(const Label& label, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::LabelDimensions: store<JXASize>(value, label.getDimensions()); break;
    case Attr::LabelMaxLineWidth: store<JXAInt>(value, saturate<int>(label.getMaxLineWidth())); break;
    case Attr::LabelHAlign: store<JXAInt>(value, static_cast<int>(label.getHorizontalAlignment())); break;
    case Attr::LabelVAlign: store<JXAInt>(value, static_cast<int>(label.getVerticalAlignment())); break;
    case Attr::LabelBlendSrc: store<JXAInt>(value, label.getBlend().source); break;
    case Attr::LabelBlendDst: store<JXAInt>(value, label.getBlend().destination); break;
    case Attr::LabelClipMargin: store<JXAInt>(value, label.isClipMarginEnabled()); break;
    default: break;
    }
}

void applyRichText(JXARichTextNode& text, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::RichText: text.setString(value.stringValue()); break;
    // The size is applied as a whole number, although readRichText hands it back as a float.
    case Attr::RichFontSize: text.setFontSize(value.intValue()); break;
    case Attr::RichFontName: text.setFontName(value.stringValue()); break;
    case Attr::RichColor: text.setTextColor(value.color4BValue()); break;
    case Attr::RichFixedWidth: text.setFixedWidth(value.floatValue()); break;
    case Attr::RichFixedHeight: text.setFixedHeight(value.floatValue()); break;
    case Attr::RichLineHeight: text.setLineHeight(change.textScale() * value.floatValue()); break;
    case Attr::RichKerning: text.setAdditionalKerning(change.textScale() * value.floatValue()); break;
    case Attr::RichHAlign:
        if (const auto alignment = alignmentOf(value, HAlign::Right)) text.setTextHAlign(*alignment);
        break;
    case Attr::RichVAlign:
        if (const auto alignment = alignmentOf(value, VAlign::Bottom)) text.setTextVAlign(*alignment);
        break;
    default: break;
    }
}

// Line height and kerning read back as the node has them, that is, multiplied by the text scale.
void readRichText(const JXARichTextNode& text, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::RichText: store<JXAString>(value, text.getString()); break;
    case Attr::RichFontSize: store<JXAFloat>(value, static_cast<float>(text.getFontSize())); break;
    case Attr::RichFontName: store<JXAString>(value, text.getFontName()); break;
    case Attr::RichColor: store<JXAColor4B>(value, text.getTextColor()); break;
    case Attr::RichFixedWidth: store<JXAFloat>(value, text.getFixedWidth()); break;
    case Attr::RichFixedHeight: store<JXAFloat>(value, text.getFixedHeight()); break;
    // At a text scale of 2, a line height applied as 20 reads as 40 here, so it has to be divided
    // by the scale before it is applied again.
    case Attr::RichLineHeight: store<JXAFloat>(value, text.getLineHeight()); break;
    case Attr::RichKerning: store<JXAFloat>(value, text.getAdditionalKerning()); break;
    case Attr::RichHAlign: store<JXAInt>(value, static_cast<int>(text.getTextHAlign())); break;
    case Attr::RichVAlign: store<JXAInt>(value, static_cast<int>(text.getTextVAlign())); break;
    default: break;
    }
}

}  // namespace quorrix::JXANIM
