#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "games/levels/pixels/Patches.h"
#include "games/levels/pixels/PixelPicture.h"
#include "games/levels/pixels/Work.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "ui/SceneParts.h"

namespace quorrix {

/// The zoomable board of the fill-pixels game: the grey picture, the grid, the numbers and the player's work.
///
/// The numbers are drawn once, into one texture. Their labels then wait, hidden, in a pool for the next picture.
class PixelBoard {
public:
    /// The scene is the view's content. Both must outlive the board.
    PixelBoard(JXANIM::JXAScrollView& view, JXAnimNode& scene, JXANIM::JXAScrollViewDelegate& delegate);

    void showPicture(const PixelPicture& picture);
    void showWork(const Work& work);
    /// Zooms out, and brings the picture to rest in its place.
    void showWhole();
    /// Trades the grey picture for the grid and the numbers as the board grows.
    void followZoom();

    /// The pixel under a point of the view, which may lie outside the picture.
    Pixel pixelAt(Vec2 point) const;
    /// Whether the finger rested before it moved, and so paints instead of panning.
    bool isHeld() const { return view_.getDragMode() == JXANIM::JXAScrollView::DragMode::LongPress; }

    /// The label that has waited longest, else a new one.
    Ptr<Label> getLabelFromPool(bool = false);
    void putLabelToPool(Ptr<Label> label) { labelPool_.push_back(std::move(label)); }
    /// Turns the pool over.
    void prepareLabels();

private:
    struct Number {
        Pixel pixel;
        /// The part of the number texture that holds its digits.
        Quad ink;
    };

    float cellSize() const { return scene_.getContentSize().width / kPictureSide; }
    void drawNumbers(const PixelPicture& picture);
    Ptr<Label> placeNumber(int number, Pixel pixel, Node& parent);
    Quad inkOf(const Label& label) const;
    Ptr<Texture> captureNumbers();

    JXANIM::JXAScrollView& view_;
    JXAnimNode& scene_;
    std::deque<Ptr<Label>> labelPool_;
    std::vector<Number> numbers_;
    Ptr<Patches> numberLayer_ = make<Patches>();
    Ptr<Patches> workLayer_ = make<Patches>();
};

}  // namespace quorrix
