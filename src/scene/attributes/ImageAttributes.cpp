// The attributes of sprites, nine-slice sprites and edit boxes.

#include <string>

#include "engine/base/Log.h"
#include "engine/display/EditBox.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Sprite.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/draw/TextureCache.h"
#include "engine/files/Files.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

// The ending may stand anywhere in the name, but must be in lower case: "coin.png" passes,
// "coin.PNG" and a bare frame name such as "coin" do not.
bool isImageName(const std::string& name) {
    return name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
}

/// Null, and no complaint, when there is no such file: the name may yet be found in a sheet.
Texture* looseImage(const std::string& name) {
    TextureCache& textures = TextureCache::instance();
    // A cached texture is used without asking whether its file exists.
    if (Texture* cached = textures.find(name)) return cached;
    return Files::instance().exists(name) ? textures.load(name) : nullptr;
}

SpriteFrame* frameAfterLoading(const std::string& sheet, const std::string& name) {
    // Without a sheet name there is nothing further to search.
    if (sheet.empty()) return nullptr;
    // The sheet has to be loaded before the lookup, as that is what makes its frames known by
    // name.
    SpriteSheets::instance().load(sheet);
    return SpriteSheets::instance().frame(name);
}

/// A loaded frame, else an image file, else a frame of `sheet`.
Ptr<SpriteFrame> findPicture(const std::string& name, const std::string& sheet) {
    // The sheet comes last, so it is loaded only when the name is found neither among the loaded
    // frames nor as a file.
    if (SpriteFrame* frame = SpriteSheets::instance().frame(name)) return frame;
    // Wrapping the texture in a frame of its own lets callers treat loose images and sheet frames
    // alike.
    if (Texture* texture = looseImage(name)) return make<SpriteFrame>(texture);
    SpriteFrame* frame = frameAfterLoading(sheet, name);
    if (!frame) log::missing("frame", name);
    return frame;
}

/// Makes the texture repeat over `area`, if it can.
void tile(Sprite& sprite, Size area) {
    Texture* texture = sprite.getTexture();
    // A texture of 64 by 128 qualifies, one of 100 by 128 does not and is left showing as it is.
    if (!texture || !texture->hasPowerOfTwoSize()) return;
    // Filter and wrapping belong to the texture, so other sprites that show the same one are
    // affected too.
    texture->setFilter(Texture::Filter::Linear);
    texture->setWrap(Texture::Wrap::Repeat);
    // The rectangle may exceed the texture. An area of 256 by 64 over a texture of 64 by 64 shows
    // it four times side by side.
    sprite.setTextureRect({Vec2{0}, area});
}

void showTexture(Sprite& sprite, Texture& texture, const AttributeChange& change) {
    // Taken before the new texture is set, because the picture brings its own size. Tiling has to
    // fill the area that the sprite covered until now.
    const Size area = sprite.getContentSize();
    sprite.setTexture(&texture);
    if (change.member(Attr::SpriteRepeat).boolValue()) tile(sprite, area);
    if (const auto blend = change.blendPair(Attr::SpriteBlendSrc, Attr::SpriteBlendDst)) sprite.setBlend(*blend);
}

/// Answers whether the sprite took a picture, and with it a size.
bool showImage(Sprite& sprite, const AttributeChange& change) {
    const std::string& name = change.value.stringValue();
    // A frame that is already loaded wins over an image file of the same name.
    const SpriteFrame* frame = SpriteSheets::instance().frame(name);
    if (!frame) {
        Texture* texture = looseImage(name);
        // The texture that the sprite already shows is not set again unless this is a reload. In
        // that case the search goes on to the sheet.
        if (texture && (change.reload || texture != sprite.getTexture())) {
            showTexture(sprite, *texture, change);
            return true;
        }
        frame = frameAfterLoading(change.member(Attr::SpriteSheet).stringValue(), name);
        // Reported only when there is no loose image either.
        if (!frame && !texture) log::missing("frame", name);
    }
    sprite.setFrame(frame);
    // False makes applySpriteImage leave the recorded size alone.
    return frame != nullptr;
}

void applySpriteImage(Sprite& sprite, const AttributeChange& change) {
    // showImage stands last because it changes the sprite. The cheaper conditions must hold first.
    if (!change.component || !isImageName(change.value.stringValue()) || !showImage(sprite, change)) return;
    // The size goes through the record, so that its attribute and the layout of its children follow.
    if (change.record) change.record->setAttribute(Attr::ContentSize, JXASize(sprite.getContentSize()));
}

void applySliceImage(NineSlice& sprite, const AttributeChange& change) {
    const std::string& name = change.value.stringValue();
    if (!isImageName(name)) return;
    // Must be read before setFrame, after which the answer would no longer tell a first picture
    // from a replacement.
    const bool hadPicture = sprite.getFrame() != nullptr;
    // If no picture is found, the sprite keeps its present frame.
    if (const auto frame = findPicture(name, change.member(Attr::SliceSheet).stringValue())) sprite.setFrame(frame);
    // The insets come from the record, not from the sprite, and are set again after each change of
    // picture.
    sprite.setInsets({
        change.recordValue(Attr::SliceInsetLeft).floatValue(),
        change.recordValue(Attr::SliceInsetTop).floatValue(),
        change.recordValue(Attr::SliceInsetRight).floatValue(),
        change.recordValue(Attr::SliceInsetBottom).floatValue(),
    });
    // A replacement is stretched to the recorded size again. The first picture leaves the size to
    // the SliceSize attribute.
    if (hadPicture) sprite.setPreferredSize(change.recordValue(Attr::SliceSize).sizeValue());
}

void setInset(NineSlice& sprite, float Insets::*side, float width) {
    // The other three sides are kept: left, top, right and bottom of 1, 2, 3 and 4 become 1, 2, 9
    // and 4 when `side` is the right one and `width` is 9.
    Insets insets = sprite.getInsets();
    insets.*side = width;
    sprite.setInsets(insets);
}

/// An edit box stores the four insets of its background in the fields of a rectangle.
Insets insetsOf(const JXAValue& value) {
    // Width and height are not extents here. A rectangle at 4, 5 with the size 6 by 7 means left
    // 4, top 5, right 6 and bottom 7.
    const Rect rect = value.rectValue();
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

void applyEditBackground(EditBox& box, const AttributeChange& change) {
    // The insets are read from the component below.
    if (!change.component) return;
    const std::string& name = change.value.stringValue();
    // An empty name makes a background without a picture. The empty sheet name limits the search
    // to loaded frames and image files.
    const auto background = make<NineSlice>(name.empty() ? nullptr : findPicture(name, {}));
    // The new background starts without the insets of the one it replaces, so they are applied
    // before the box receives it.
    background->setInsets(insetsOf(change.member(Attr::EditInsets)));
    box.setBackground(background);
}

}  // namespace

void applySprite(Sprite& sprite, const AttributeChange& change) {
    switch (change.id) {
    case Attr::SpriteImage: applySpriteImage(sprite, change); break;
    case Attr::SpriteRepeat:
        if (change.value.boolValue()) tile(sprite, sprite.getContentSize());
        break;
    // Sprites keep their flips as integers, and any value but zero flips. Nine-slice sprites use
    // booleans.
    case Attr::SpriteFlipX: sprite.setFlippedX(change.value.intValue() != 0); break;
    case Attr::SpriteFlipY: sprite.setFlippedY(change.value.intValue() != 0); break;
    case Attr::SpriteBlendSrc:
    case Attr::SpriteBlendDst:
        if (const auto blend = change.blendPair(Attr::SpriteBlendSrc, Attr::SpriteBlendDst)) sprite.setBlend(*blend);
        break;
    default: break;
    }
}

void readSprite(const Sprite& sprite, Attr id, JXAValue& value) {
    switch (id) {
    // Can only be read: applySprite has no case for it.
    case Attr::SpriteTextureRect: store<JXARect>(value, sprite.getTextureRect()); break;
    case Attr::SpriteFlipX: store<JXAInt>(value, sprite.isFlippedX()); break;
    case Attr::SpriteFlipY: store<JXAInt>(value, sprite.isFlippedY()); break;
    case Attr::SpriteBlendSrc: store<JXAInt>(value, sprite.getBlend().source); break;
    case Attr::SpriteBlendDst: store<JXAInt>(value, sprite.getBlend().destination); break;
    default: break;
    }
}

void applyNineSlice(NineSlice& sprite, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::SliceImage: applySliceImage(sprite, change); break;
    case Attr::SliceInsetLeft: setInset(sprite, &Insets::left, value.floatValue()); break;
    case Attr::SliceInsetTop: setInset(sprite, &Insets::top, value.floatValue()); break;
    case Attr::SliceInsetRight: setInset(sprite, &Insets::right, value.floatValue()); break;
    case Attr::SliceInsetBottom: setInset(sprite, &Insets::bottom, value.floatValue()); break;
    case Attr::SliceFlipX: sprite.setFlippedX(value.boolValue()); break;
    case Attr::SliceFlipY: sprite.setFlippedY(value.boolValue()); break;
    // Sets the preferred size, whereas readNineSlice answers with the content size.
    case Attr::SliceSize: sprite.setPreferredSize(value.sizeValue()); break;
    default: break;
    }
}

void readNineSlice(const NineSlice& sprite, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::SliceInsetLeft: store<JXAFloat>(value, sprite.getInsets().left); break;
    case Attr::SliceInsetTop: store<JXAFloat>(value, sprite.getInsets().top); break;
    case Attr::SliceInsetRight: store<JXAFloat>(value, sprite.getInsets().right); break;
    case Attr::SliceInsetBottom: store<JXAFloat>(value, sprite.getInsets().bottom); break;
    case Attr::SliceFlipX: store<JXABool>(value, sprite.isFlippedX()); break;
    case Attr::SliceFlipY: store<JXABool>(value, sprite.isFlippedY()); break;
    case Attr::SliceSize: store<JXASize>(value, sprite.getContentSize()); break;
    default: break;
    }
}

// The placeholder's own font and size are not applied: it shares those of the text.
void applyEditBox(EditBox& box, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::EditBackground: applyEditBackground(box, change); break;
    case Attr::EditText: box.setText(value.stringValue()); break;
    case Attr::EditFontName: box.setFontName(value.stringValue()); break;
    case Attr::EditFontSize: box.setFontSize(static_cast<float>(value.intValue())); break;
    case Attr::EditColor: box.setFontColor(value.color3BValue()); break;
    case Attr::EditPlaceholder: box.setPlaceholder(value.stringValue()); break;
    case Attr::EditPlaceholderColor: box.setPlaceholderColor(value.color3BValue()); break;
    case Attr::EditMaxLength: box.setMaxLength(value.intValue()); break;
    case Attr::EditReturnType: box.setReturnType(value.intValue()); break;
    case Attr::EditInputMode: box.setInputMode(static_cast<EditBox::InputMode>(value.intValue())); break;
    case Attr::EditInputFlag: box.setInputFlag(static_cast<EditBox::InputFlag>(value.intValue())); break;
    case Attr::EditInsets:
        // Without a background nothing is lost: applyEditBackground reads the insets from the
        // component when it makes one.
        if (NineSlice* background = box.getBackground()) background->setInsets(insetsOf(value));
        break;
    default: break;
    }
}

void readEditBox(const EditBox& box, Attr id, JXAValue& value) {
    // The text is the only attribute of an edit box that is read back. For the others the value
    // stays unchanged.
    if (id == Attr::EditText) store<JXAString>(value, box.getText());
}

}  // namespace quorrix::JXANIM
