#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "games/common/level/LevelScreen.h"
#include "games/levels/pixels/ColorBar.h"
#include "games/levels/pixels/PixelBoard.h"
#include "games/levels/pixels/PixelPicture.h"
#include "games/levels/pixels/Work.h"
#include "games/levels/pixels/WorkFiles.h"
#include "scene/widgets/scroll/JXAScrollViewDelegate.h"

namespace quorrix {

/// Pixel Paint: the player chooses a colour and fills the pixels that bear its number. A finished picture is replayed
/// in the order in which it was filled.
class FillPixelWindow final : public LevelScreen, public JXANIM::JXAScrollViewDelegate {
public:
    enum class Replay { None = -1, Running, Finished, Closing };

    static FillPixelWindow* getInstance();
    /// The number of pictures before the first that is missing.
    static int detectLevelCount();

    FillPixelWindow();
    bool init() override;
    void setLevelData(int pictureIndex) { setLevelIndex(pictureIndex); }
    int getLevelCount() const override { return pictureCount_; }

    void runGame() override;
    void pauseGame() override;
    void resumeGame() override;
    void endGame() override;
    /// Writes the work files, unless there is no picture or it is being replayed.
    void saveGame() override;
    void updateUI() override;
    bool isGameOver() const { return false; }
    Replay getReplayState() const { return replay_; }

    // The picture

    /// Opens the picture with the work that was saved for this level. A file that is refused leaves the board as it
    /// looked, but with nothing to fill and nothing to save.
    void analyseColors(const std::string& fileName);
    void prepareLabels() { board_->prepareLabels(); }
    std::uint32_t getPixel(Pixel pixel) const;
    std::uint32_t getPixelFromOrigin(Pixel pixel) const;
    /// One less than the colour's number; -1 for a key that is no colour of the picture.
    int indexOfColor(ColorKey key) const;
    /// Whether every pixel of that one colour is filled right.
    bool isAllColoursCompleted(ColorKey key) const;
    ColorKey getCurrentColor() const { return currentColor_; }

    // Painting

    /// One fill by the player, with the current colour.
    void setPixelWrapper(Pixel pixel);
    /// Writes a pixel of the work image, in the current colour if none is given. `refresh` shows the image anew.
    void setPixels(Pixel pixel, bool refresh, std::optional<Color3B> color, Fill fill);
    /// Marks the empty pixels of the current colour, and no others.
    void updateCurrentColorPixels();
    void updateColorButtons();
    /// Notes whether the colour is complete. With `pay`, a picture that is complete is saved and rewarded.
    void updateCompletedStateOfColorButton(ColorKey key, bool pay);
    void updateImageByScaleOfScrollView() { board_->followZoom(); }

    /// The board hears the fingers; the page claims none.
    bool onTouchBegan(Touch*, Event*) override { return false; }
    bool onScrollviewBeginTouch(JXANIM::JXAScrollView*, const JXANIM::TouchInfos& fingers, Event*) override;
    bool onScrollviewMoveTouch(JXANIM::JXAScrollView*, const JXANIM::TouchInfos& fingers, Event*) override;
    bool onScrollviewEndTouch(JXANIM::JXAScrollView*, const JXANIM::TouchInfos& fingers, Event*) override;
    void onViewScrolled(JXANIM::JXAScrollView*) override { updateImageByScaleOfScrollView(); }

private:
    /// The open picture. It carries its own files, so that its work is never saved as another's.
    struct Canvas {
        PixelPicture picture;
        WorkFiles files;
        Work work = files.read();
        /// A colour stays in here even if the player paints over it afterwards.
        std::set<ColorKey> completedColors;

        bool isComplete() const { return completedColors.size() == picture.colors().size(); }
    };

    void runStep() override;
    void onButton(const std::string& name, Node* node) override;
    void onPauseAnswer(const std::string& name) override;
    PickerPage* makeLevelPicker(const std::string& title, int first, int count) override;
    int firstCompletionGold(bool playerLevelRose) const override;
    bool offersVideoGold() const override { return false; }

    const PixelPicture::Color* findColor(ColorKey key) const;
    void chooseColor(ColorKey key);
    bool takesPaint() const { return replay_ == Replay::None && !paused_; }

    void startReplay();
    void replayNextPixel();
    void leaveReplay(Replay next);
    void cancelReplay();

    std::optional<PixelBoard> board_;
    std::optional<ColorBar> colorBar_;
    int pictureCount_ = 0;

    std::optional<Canvas> canvas_;
    ColorKey currentColor_ = kNoColor;
    /// Lost to a second finger until the next touch.
    bool paintingAllowed_ = false;
    Pixel lastDragPixel_;

    Replay replay_ = Replay::None;
    std::size_t replayPosition_ = 0;
    /// Put aside while the replay builds the work image up again.
    std::optional<Image> imageBeforeReplay_;
};

}  // namespace quorrix
