// The fill-pixels game within one picture: opening it, choosing colours, and filling pixels by touch.

#include <span>
#include <utility>

#include "games/levels/pixels/FillPixelWindow.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

using JXANIM::JXAScrollView;
using JXANIM::TouchInfos;

/// In points.
constexpr float kTapRadius = 20;
constexpr char kCompletionButton[] = "btn_5";

}  // namespace

// The picture

void FillPixelWindow::analyseColors(const std::string& fileName) {
    // The replay builds up the canvas's work image, so it has to end before the canvas is dropped.
    cancelReplay();
    canvas_.reset();
    setPartVisible(scene_, kCompletionButton, false);
    std::optional<PixelPicture> picture = PixelPicture::load(fileName);
    if (!picture) return;

    // The initializer leaves out the work, whose default then reads it from the files member. This
    // relies on Canvas declaring files before work.
    canvas_ = Canvas{.picture = std::move(*picture), .files = WorkFiles(getLevelIndex())};
    const PixelPicture::Colors& colors = canvas_->picture.colors();
    // The board needs the new picture's numbers before chooseColor shows the work on top of them.
    board_->showPicture(canvas_->picture);
    colorBar_->showColors(colors);
    chooseColor(colors.empty() ? kNoColor : colors.begin()->first);
    // Passing false keeps a picture that was finished earlier from being paid again when it is
    // opened. If the last colour proves complete, the call also takes back the choice made above.
    for (const auto& [key, color] : colors) updateCompletedStateOfColorButton(key, false);
    // A picture without colours counts as complete, 0 of 0, and never enters the loop, so for it
    // this line alone shows the button.
    setPartVisible(scene_, kCompletionButton, canvas_->isComplete());
}

std::uint32_t FillPixelWindow::getPixel(Pixel pixel) const { return canvas_ ? wordOf(canvas_->work.at(pixel)) : 0; }

std::uint32_t FillPixelWindow::getPixelFromOrigin(Pixel pixel) const {
    return canvas_ ? wordOf(canvas_->picture.at(pixel)) : 0;
}

// Colours

const PixelPicture::Color* FillPixelWindow::findColor(ColorKey key) const {
    return canvas_ ? canvas_->picture.find(key) : nullptr;
}

int FillPixelWindow::indexOfColor(ColorKey key) const { return canvas_ ? canvas_->picture.indexOf(key) : -1; }

bool FillPixelWindow::isAllColoursCompleted(ColorKey key) const {
    const PixelPicture::Color* color = findColor(key);
    return color && canvas_->work.areRight(color->pixels);
}

void FillPixelWindow::chooseColor(ColorKey key) {
    // Set first, because both calls below read it.
    currentColor_ = key;
    updateCurrentColorPixels();
    updateColorButtons();
}

void FillPixelWindow::updateCurrentColorPixels() {
    if (!canvas_) return;
    const PixelPicture::Color* color = findColor(currentColor_);
    // With no colour chosen, the empty list takes the old marks away and sets none.
    canvas_->work.markOnly(color ? color->pixels : std::span<const Pixel>());
    board_->showWork(canvas_->work);
}

void FillPixelWindow::updateColorButtons() { colorBar_->select(indexOfColor(currentColor_)); }

void FillPixelWindow::updateCompletedStateOfColorButton(ColorKey key, bool pay) {
    if (!canvas_) return;
    const bool completed = isAllColoursCompleted(key);
    if (completed) canvas_->completedColors.insert(key);
    if (canvas_->isComplete()) {
        chooseColor(kNoColor);
        setPartVisible(scene_, kCompletionButton, true);
        if (pay) {
            // The last fill is already in the work image and in the fill order here, since
            // setPixelWrapper records both before it asks for this update.
            saveGame();
            payFirstCompletion();
        }
    }
    colorBar_->showCompleted(indexOfColor(key), completed);
}

// Filling

void FillPixelWindow::setPixels(Pixel pixel, bool refresh, std::optional<Color3B> color, Fill fill) {
    if (!canvas_) return;
    // A colour that is passed in wins over the current one. With neither, nothing is written, but
    // the board can still be refreshed.
    if (const PixelPicture::Color* current = findColor(currentColor_); current && !color) color = current->rgb;
    if (color) canvas_->work.set(pixel, *color, fill);
    if (refresh) board_->showWork(canvas_->work);
}

void FillPixelWindow::setPixelWrapper(Pixel pixel) {
    const PixelPicture::Color* brush = findColor(currentColor_);
    if (!brush) return;
    const Color4B wanted = canvas_->picture.at(pixel);
    // Background and places outside the picture both read as transparent, so a touch that misses
    // the picture ends here.
    if (wanted.a == 0) return;

    if (wanted.rgb() == brush->rgb) {
        setPixels(pixel, true, brush->rgb, Fill::Right);
        canvas_->work.fillOrder.push_back(pixel);
    } else if (canvas_->work.fillAt(pixel) == Fill::Wrong) {
        // A second wrong fill wipes the pixel instead of painting it again. The pixel was not
        // right before and is not right now, so its colour's completed state cannot change and the
        // update below is skipped.
        return setPixels(pixel, true, kBlack, Fill::Empty);
    } else {
        // This also paints over a pixel that was right, which is why the update below must be able
        // to report a colour as no longer completed.
        setPixels(pixel, true, brush->rgb, Fill::Wrong);
        SNSFunction_phoneShakeSelf();
    }
    // The pixel's colour, not the brush's: a brush also fills the colours that differ from it only in alpha.
    updateCompletedStateOfColorButton(keyOf(wanted), true);
}

// Fingers. The board goes on with its own panning and zooming whatever happens here.

bool FillPixelWindow::onScrollviewBeginTouch(JXAScrollView*, const TouchInfos& fingers, Event*) {
    if (takesPaint()) paintingAllowed_ = fingers.size() <= 1;
    return true;
}

bool FillPixelWindow::onScrollviewMoveTouch(JXAScrollView*, const TouchInfos& fingers, Event*) {
    if (!takesPaint() || fingers.empty()) return true;
    if (fingers.size() > 1) paintingAllowed_ = false;
    if (!paintingAllowed_ || !board_->isHeld()) return true;
    const Pixel pixel = board_->pixelAt(fingers.front().currentPoint);
    // The pixel is filled once on entering it. Without this check, each small move within one
    // pixel would fill it again, and a wrong pixel would flicker between wrong and empty.
    if (std::exchange(lastDragPixel_, pixel) != pixel) setPixelWrapper(pixel);
    return true;
}

bool FillPixelWindow::onScrollviewEndTouch(JXAScrollView*, const TouchInfos& fingers, Event*) {
    if (!takesPaint() || !paintingAllowed_ || fingers.empty()) return true;
    const JXANIM::t_touchInfo& finger = fingers.front();
    // A finger that lifts 12 points from where it came down is a tap and fills. One that lifts 35
    // points away fills only if it was held first, otherwise it was panning.
    const bool isTap = glm::distance(finger.downPoint, finger.currentPoint) < kTapRadius;
    if (isTap || board_->isHeld()) setPixelWrapper(board_->pixelAt(finger.currentPoint));
    return true;
}

}  // namespace quorrix
