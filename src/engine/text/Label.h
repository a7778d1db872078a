#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/VisualNode.h"
#include "engine/draw/Vertex.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace quorrix {

/// A UTF-8 text, anchored at its centre. Its content size is that of its box, or else of its text.
class Label : public VisualNode {
public:
    static constexpr float kDefaultFontSize = 12;

    /// In the system font.
    explicit Label(std::string_view text = {}, float fontSize = kDefaultFontSize);
    /// Null, with a log line, when the font file is missing or bad.
    static Ptr<Label> createWithTrueType(std::string_view text, const std::string& file, float fontSize);
    static Ptr<Label> createWithBitmapFont(std::string_view text, const std::string& file);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }

    /// There is one system font, whatever its name. Sizes are in points; 0 or less stands for the default.
    void setSystemFont(float size);
    /// False, with a log line, leaves the font as it was.
    bool setTrueTypeFont(const std::string& file, float size);
    bool setBitmapFont(const std::string& file);
    float getFontSize() const { return fontSize_; }

    /// Multiplied by the node's colour and opacity.
    void setTextColor(Color4B color) { setVisibleProperty(textColor_, color); }
    Color4B getTextColor() const { return textColor_; }

    /// The box that the text wraps and aligns in; a side of 0 follows the text. What does not fit runs over.
    void setDimensions(const Size& size) { setLayoutProperty(dimensions_, size); }
    const Size& getDimensions() const { return dimensions_; }
    /// Wraps a text that has no box width; 0 for never.
    void setMaxLineWidth(float width) { setLayoutProperty(maxLineWidth_, width); }
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setHorizontalAlignment(HAlign alignment) { setLayoutProperty(hAlign_, alignment); }
    HAlign getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(VAlign alignment) { setLayoutProperty(vAlign_, alignment); }
    VAlign getVerticalAlignment() const { return vAlign_; }
    /// In pixels of the art: points times the content scale. A line height of 0 is the font's own.
    void setLineHeight(float height) { setLayoutProperty(lineHeight_, height); }
    float getLineHeight() const { return lineHeight_; }
    void setAdditionalKerning(float spacing) { setLayoutProperty(letterSpacing_, spacing); }
    float getAdditionalKerning() const { return letterSpacing_; }
    /// Cuts off whatever runs over the content rectangle.
    void setClipMarginEnabled(bool enabled) { setVisibleProperty(clipsMargin_, enabled); }
    bool isClipMarginEnabled() const { return clipsMargin_; }
    int getLineCount() const { return layout_.lineCount; }

    /// Measures are in points. A bitmap font takes only a shadow, without blur.
    void enableShadow(Color4B color, Vec2 offset, int blur);
    /// An outline and a glow replace each other.
    void enableOutline(Color4B color, int width);
    void enableGlow(Color4B color);
    void disableEffects();

    /// Does nothing: see `setDimensions`.
    void setContentSize(const Size&) override {}
    void draw(Renderer& renderer, const Mat4& world) override;

private:
    /// One copy of the text under the text itself.
    struct Effect {
        Color4B color;
        Vec2 offset{};
        float outline = 0;
        float blur = 0;

        bool operator==(const Effect&) const = default;
    };

    /// The quads of the text and its effects at one pixel density.
    struct Mesh {
        Ptr<Texture> texture;
        float pixelsPerPoint = 0;  // 0 while out of date.
        std::vector<Quad> shadow, halo, letters;
    };

    template <class T>
    void setLayoutProperty(T& field, const T& value) {
        if (setVisibleProperty(field, value)) layOutAgain();
    }
    void setFont(Font* font, float size);
    void setEffect(std::optional<Effect>& field, const std::optional<Effect>& effect);
    void layOutAgain();
    Rect reach() const;
    void buildMesh(float pixelsPerPoint);
    bool buildOnOnePage(float density);
    void buildQuads(std::vector<Quad>& quads, const std::optional<Effect>& effect, float density);
    void drawMesh(Renderer& renderer, const Mat4& world) const;

    std::string text_;
    Ptr<Font> font_;
    float fontSize_ = kDefaultFontSize;
    Color4B textColor_ = withAlpha(kWhite);
    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;
    float letterSpacing_ = 0;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool clipsMargin_ = false;
    std::optional<Effect> shadow_, halo_;
    TextLayout layout_;
    Mesh mesh_;
};

}  // namespace quorrix
