#pragma once

#include <string>
#include <string_view>

#include "engine/display/ClipNode.h"
#include "engine/display/DrawNode.h"
#include "engine/display/NineSlice.h"
#include "engine/nodes/Node.h"
#include "engine/text/Label.h"

namespace quorrix {

/// One line of text that the player types after tapping it. It is anchored at its centre.
class EditBox : public Node {
public:
    /// Which characters it takes. The numbers, here and below, are those of scene files.
    enum class InputMode { Any, Email, Numeric, Phone, Url, Decimal, SingleLine };
    /// Only `Password` and `CapitalsOnly` change anything with a real keyboard.
    enum class InputFlag { Password, Sensitive, CapitalizeWords, CapitalizeSentences, CapitalsOnly, Lowercase, None };

    EditBox();

    /// The box that has the keyboard, or null. A tap gives it to a box, and a touch elsewhere takes it away.
    static EditBox* focused();
    void beginEditing();
    void endEditing();
    /// What the keyboard does to the focused box.
    void insertText(std::string_view utf8);
    void deleteBackward();

    /// Replaces the background, which is kept fitted to the box; null leaves none.
    void setBackground(NineSlice* background);
    NineSlice* getBackground() const { return background_; }

    void setText(std::string_view text);
    std::string getText() const;
    void setPlaceholder(std::string_view text);
    /// A system font's name or a TrueType file, for text and placeholder alike.
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(Color3B color);
    void setPlaceholderColor(Color3B color);
    /// In characters, for typed text; no limit when negative.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    /// The caption of an on-screen keyboard's return key; a real keyboard has no use for it.
    void setReturnType(int type) { returnType_ = type; }
    int getReturnType() const { return returnType_; }

    void setContentSize(const Size& size) override;
    void onExit() override;

protected:
    /// Fits the background and the text to the box; runs whenever its size or its background changes.
    virtual void adaptRenderers();

private:
    void listenForTaps();
    bool accepts(char32_t character) const;
    void applyFont();
    void refresh();

    Ptr<NineSlice> background_;
    Ptr<ClipNode> clip_;
    Ptr<DrawNode> clipShape_;
    Ptr<Label> label_;
    Ptr<DrawNode> caret_;
    std::u32string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = Label::kDefaultFontSize;
    Color3B fontColor_ = kWhite;
    Color3B placeholderColor_ = rgb(0xa6a6a6);
    int maxLength_ = -1;
    int returnType_ = 0;
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::None;
};

}  // namespace quorrix
