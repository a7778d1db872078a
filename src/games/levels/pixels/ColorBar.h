#pragma once

#include "games/levels/pixels/PixelPicture.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix {

/// The row of numbered colour buttons. A tap reports "btn_color" with a node whose tag is the colour's key.
class ColorBar {
public:
    /// Both must outlive the bar.
    ColorBar(JXANIM::JXAScrollView& view, JXANIM::JXAnimNodeDelegate& delegate) : view_(view), delegate_(delegate) {}

    void showColors(const PixelPicture::Colors& colors);
    /// Buttons are counted from 0; an index that no button has selects none.
    void select(int index);
    void showCompleted(int index, bool completed);

private:
    JXANIM::JXAnimNode* makeButton(int index, ColorKey key, Color3B color) const;
    JXANIM::JXAnimNode* button(int index) const;

    JXANIM::JXAScrollView& view_;
    JXANIM::JXAnimNodeDelegate& delegate_;
};

}  // namespace quorrix
