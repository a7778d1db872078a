#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/display/Sprite.h"
#include "engine/nodes/Node.h"
#include "engine/text/Label.h"

namespace quorrix {

/// One word, image or line break of a rich text.
struct t_label_info {
    /// Null makes a line break.
    explicit t_label_info(Ptr<Node> node);

    bool lineBreak;
    /// Unique in the process.
    unsigned index;
    Ptr<Node> node;
    int line = 0;
};

/// A text of one label per word, wrapped and aligned in a box. "[e]coin[/e]" stands for the image "coin.png".
/// Setters only mark what has to be redone; the next frame, or `updateContent`, redoes it.
class JXARichTextNode : public Node {
public:
    /// Lives to the end of the frame unless somebody takes it.
    static JXARichTextNode* create();

    void onEnter() override;
    void onExit() override;
    void update(float) override { updateContent(); }
    void updateContent();

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    /// A ".ttf" or ".fnt" file, or the name of a system font.
    void setFontName(std::string_view name) { setContentProperty(fontName_, name); }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(int size) { setContentProperty(fontSize_, size); }
    int getFontSize() const { return fontSize_; }
    /// A change of the alpha alone is ignored.
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return textColor_; }

    /// The width to wrap at; 0 or less for never.
    void setFixedWidth(float width) { setContentProperty(fixedWidth_, width); }
    float getFixedWidth() const { return fixedWidth_; }
    /// Grows to the height of the text, and does not shrink again.
    void setFixedHeight(float height) { setLayoutProperty(fixedHeight_, height); }
    float getFixedHeight() const { return fixedHeight_; }
    /// Both are in pixels of the art: points times the content scale.
    void setLineHeight(float height) { setLayoutProperty(lineHeight_, height); }
    float getLineHeight() const { return lineHeight_; }
    void setAdditionalKerning(float kerning) { setContentProperty(kerning_, kerning); }
    float getAdditionalKerning() const { return kerning_; }
    void setTextHAlign(HAlign alignment) { setLayoutProperty(hAlign_, alignment); }
    HAlign getTextHAlign() const { return hAlign_; }
    void setTextVAlign(VAlign alignment) { setLayoutProperty(vAlign_, alignment); }
    VAlign getTextVAlign() const { return vAlign_; }

    /// From the sheet frame of that name, else from the image file, else null.
    static Ptr<Sprite> createSprite(const std::string& name) { return Sprite::create(name); }

    // The steps of `updateContent`, each of which works only when it has been marked.
    void updateChildrenNode();
    void layoutChildren();
    void updateTextColor();
    /// Not among those steps: new labels are given the kerning as they are made.
    void updateAdditionalKerning();

private:
    enum class FontKind { System, TrueType, Bitmap };

    struct Dirty {
        bool content = false;
        bool color = true;
        bool layout = true;
        bool kerning = true;
    };

    template <typename Field, typename Value>
    void setContentProperty(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        dirty_ = {.content = true};
    }

    template <typename Value>
    void setLayoutProperty(Value& field, Value value) {
        dirty_.layout |= field != value;
        field = value;
    }

    Ptr<Node> createImage(std::string token) const;
    Ptr<Node> createWord(const std::string& token) const;
    std::vector<float> flowIntoLines(float lineHeight);
    std::vector<Label*> labels() const;

    std::string text_;
    std::vector<std::string> tokens_;
    std::vector<t_label_info> labelInfos_;
    std::string fontName_ = "Arial";
    int fontSize_ = 10;
    float fixedWidth_ = 0;
    float fixedHeight_ = 0;
    float lineHeight_ = 0;
    float kerning_ = 0;
    Color4B textColor_ = withAlpha(kWhite);
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    /// Of the labels last built.
    FontKind fontKind_ = FontKind::System;
    Dirty dirty_;
};

}  // namespace quorrix
