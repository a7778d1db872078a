/*
 * Plays the menu and the games through the test harness and measures how long they take to open
 * and to draw. For each scenario, measure restarts the game from a prepared save, opens the screen
 * several times, checks that it stands still, and then lets a Player make gestures and open a
 * dialog while each frame is timed. The table of scenarios fixes the order of the results, so two
 * calls of measureScreens can be compared by index. A separate loop opens and closes the games
 * many times to see whether the heap grows.
 */
#include "Screens.h"

#include <algorithm>

#include "data/GameUtils.h"
#include "engine/base/Random.h"
#include "engine/nodes/Director.h"
#include "games/arcade/falling/SavedWell.h"
#include "games/arcade/falling/TMap.h"
#include "games/common/SavedText.h"
#include "games/common/board/Lattice.h"
#include "support/Harness.h"
#include "ui/menu/GameList.h"
#include "ui/menu/MainWindow.h"
#include "ui/pickers/LevelRoutes.h"

namespace quorrix::bench {
namespace {

using test::Harness;
using test::Save;

constexpr int kGestures = 20;
constexpr int kFramesOfDrag = 20;
constexpr int kFramesAfterGesture = 15;
constexpr int kFramesOfDialog = 40;
constexpr int kOpenings = 5;
constexpr int kLastLevel = 349;
/// By then the menu's cards have had their shake.
constexpr float kSecondsToRest = 4;
/// Between two steps of a falling piece.
constexpr float kSecondsAfterOpening = 1.1f;
/// The daily gift is taken, so that its box stands still.
constexpr int kToday = 260615;

enum class Gesture { Scroll, DragUp, Tap };

struct Scenario {
    const char* name;
    GameType type;
    Gesture gesture;
    std::string savedText;
};

/// Seven cells in eight are taken, no line is full and no two equal values touch.
std::string crowded(const Lattice& lattice, std::string_view pieces) {
    std::vector<int> values;
    for (const Cell cell : lattice.cells()) {
        // In row 1, column 5 is free by the first rule, as 5 + 3 is 8, and column 1 by the second.
        const bool free = (cell.column + 3 * cell.row) % 8 == 0 || cell.row == cell.column;
        // Taken cells hold 2 to 6. A step along the row changes the value by 1 and a step to the
        // next row by 2, modulo 5, so neighbours differ.
        values.push_back(!lattice.contains(cell) ? kOutside : free ? 0 : 2 + (cell.column + 2 * cell.row) % 5);
    }
    return concat(SavedText::terminated(values), '|', pieces, "|1280");
}

/// All but the top four rows are nearly full, and a square is about to complete the highest two.
std::string fullWell() {
    constexpr int kSquare = 5;
    falling::SavedWell well{.type = kSquare, .place = {8, 2}, .score = 280};
    for (int row = 0; row < TMap::kRows; ++row) {
        for (int column = 0; column < TMap::kColumns; ++column) {
            // Rows 4 and 5 are open from column 8 on. Each lower row has one gap, which wanders:
            // column 6 in row 6, column 0 in row 8.
            const bool free = row < 4 || (row < 6 ? column >= 8 : column == row % 8);
            well.cells.push_back(free ? 0 : 1 + (column + 2 * row) % TMap::kTypes);
        }
    }
    return well.text();
}

/// A full Star Pop board on which every tap pops four cells or more.
std::string fullOfGroups() {
    const SquareLattice lattice(10, 10);
    std::vector<int> values;
    // The integer divisions give each block of two by two cells one value: columns 2 and 3 in rows
    // 4 and 5 get 2, the block to their right gets 3.
    for (const Cell cell : lattice.cells()) values.push_back(2 + (cell.column / 2 + cell.row / 2 * 2) % 5);
    return SavedText::terminated(values) + "|1280,2,1200,0,0,0,3";
}

// The menu must stay first, because measureGrowth skips the first entry, and its type None is what
// marks it as the menu elsewhere.
std::vector<Scenario> scenarios() {
    constexpr char kSingle[] = "6,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
    return {
        {"Menu", GameType::None, Gesture::Scroll, ""},
        {"Hex Blocks", GameType::SixDragBlock, Gesture::DragUp, crowded(HexLattice(), "12,2,9")},
        {"Square Blocks", GameType::DragBlock, Gesture::DragUp, crowded(SquareLattice(8, 8), "16,18,7")},
        {"Hex Merge", GameType::SixDragBlockMix, Gesture::DragUp, crowded(HexLattice(), kSingle)},
        {"Tangram", GameType::JigsawPuzzle, Gesture::DragUp, ""},
        {"Box Puzzle", GameType::DragBlockPuzzle, Gesture::DragUp, ""},
        {"Falling Blocks", GameType::Tetris, Gesture::Tap, fullWell()},
        {"Number Merge", GameType::DragBlockMix, Gesture::DragUp, crowded(SquareLattice(6, 6), kSingle)},
        {"Star Pop", GameType::CrashBlockX, Gesture::Tap, fullOfGroups()},
    };
}

/// Gives the time from the tap to the first picture; for a level game, the longer of its picker's and its level's.
double openScreen(Harness& game, Renderer& renderer, GameType type) {
    const double card = timeOf([&] {
        // For the menu there is no card to tap, so this times a plain frame.
        if (type != GameType::None) game.open(type);
        drawWholeFrame(renderer);
    });
    const char* levelFile = levelFileOf(type);
    if (!levelFile) return card;
    // The picker is closed and the level opened in a second timing of its own. The two are
    // separate waits for the player, so the longer one counts and not their sum.
    return std::max(card, timeOf([&] {
                        game.page()->closeWindow();
                        openLevel(type, GameUtils::readDictionaryFromCache(levelFile), kLastLevel);
                        game.step();
                        drawWholeFrame(renderer);
                    }));
}

// Closes pages from the top until the menu is reached, however many are open, and does not close
// anything when the menu is already on top.
void closeScreen(Harness& game) {
    while (!game.page<MainWindow>()) game.page()->closeWindow();
    game.step();
}

// Makes gestures on the open screen and collects the time of each frame and the highest number of
// draw calls. The random generator starts from the same seed in each Player, so the runs with and
// without a surface get the same gestures.
class Player {
public:
    Player(Harness& game, Renderer& renderer) : game_(game), renderer_(renderer) {}

    // A drag takes 20 frames of moving, one for the release and 15 of waiting; a tap has the
    // release and 35 of waiting, so both add 36 samples.
    void make(Gesture gesture) {
        // Both points are drawn whatever the gesture, and the braces fix the order of x and y, so
        // the n-th gesture uses the same random numbers on each screen.
        const Vec2 onBoard{random_.real(30, 345), random_.real(170, 480)};
        const Vec2 inTray{random_.real(60, 315), 85};
        const Vec2 from = gesture == Gesture::DragUp ? inTray : onBoard;
        // A scroll heads for the far half: from 200 it goes to 350, from 400 to 250, and so it
        // stays between 170 and 480.
        const Vec2 to = gesture == Gesture::Scroll ? from + Vec2(0, from.y < 325 ? 150 : -150) : onBoard;
        game_.press(from);
        // Counting from 1 to 20 makes the last move land exactly on the target.
        for (int frame = 1; gesture != Gesture::Tap && frame <= kFramesOfDrag; ++frame) {
            runFrame([&] { game_.move(glm::mix(from, to, float(frame) / kFramesOfDrag)); });
        }
        runFrame([&] { game_.release(); });
        // Every screen is measured over as many frames.
        wait(kFramesAfterGesture + (gesture == Gesture::Tap ? kFramesOfDrag : 0));
    }

    void openDialog(std::string_view button) {
        game_.press(game_.centerOf(button));
        runFrame([&] { game_.release(); });
        wait(kFramesOfDialog);
    }

    std::vector<double> times;
    int drawCalls = 0;

private:
    void wait(int frames) {
        while (frames-- > 0) runFrame([] {});
    }

    void runFrame(const std::function<void()>& input) {
        // Input, step and drawing are timed together in this order, so the picture drawn already
        // shows the effect of the input.
        times.push_back(timeOf([&] {
            input();
            game_.step();
            drawWholeFrame(renderer_);
        }));
        drawCalls = std::max(drawCalls, renderer_.drawCalls());
    }

    Harness& game_;
    Renderer& renderer_;
    Random random_{1};
};

ScreenFigures measure(Harness& game, Renderer& renderer, const Scenario& scenario) {
    const bool isMenu = scenario.type == GameType::None;
    ScreenFigures figures{.name = scenario.name};
    game.restart(Save().game(scenario.type, scenario.savedText).progress("today_reward_day", kToday));
    game.wait(kSecondsToRest);

    std::vector<double> openings;
    for (int i = 0; i < kOpenings; ++i) {
        // Closing comes before opening, so that the screen opened last stays open for the
        // measurements below.
        closeScreen(game);
        openings.push_back(openScreen(game, renderer, scenario.type));
    }
    // A share of 1 picks the slowest of the five openings. The menu keeps its 0, which leaves its
    // row out of the report.
    if (!isMenu) figures.opening = percentile(openings, 1);

    game.wait(kSecondsAfterOpening);
    figures.still = measureStillness(renderer);

    Player player(game, renderer);
    // A dialog that comes up by itself, as when a game ends, stops the gestures, and then no
    // second one is opened.
    for (int i = 0; i < kGestures && game.dialog().empty(); ++i) player.make(scenario.gesture);
    if (game.dialog().empty())
        player.openDialog(isMenu ? "setting" : levelFileOf(scenario.type) ? "btn_pause" : "pause");
    figures.frame = percentile(player.times, 0.99);
    figures.drawCalls = player.drawCalls;
    return figures;
}

}  // namespace

std::vector<ScreenFigures> measureScreens() {
    Harness game;
    game.java().recording = false;
    Renderer renderer;
    std::vector<ScreenFigures> figures;
    for (const Scenario& scenario : scenarios()) figures.push_back(measure(game, renderer, scenario));
    return figures;
}

long measureGrowth() {
    Harness game;
    game.java().recording = false;
    Renderer renderer;
    const std::vector<Scenario> all = scenarios();
    const auto heapAfter = [&](int openings) {
        for (int i = 0; i < openings; ++i) {
            // The same pieces every time, so that the caches of frames and glyphs are filled by the first round.
            Random::shared().seed(1);
            // With nine scenarios the index runs from 1 to 8 and starts over, so opening 8 shows
            // the same game as opening 0.
            openScreen(game, renderer, all[1 + i % (all.size() - 1)].type);
            closeScreen(game);
        }
        return heapBytesInUse();
    };
    // The first 200 openings take each of the eight games 25 times and fill the caches; only what
    // the next 1,000 add is returned. It is negative if the heap shrinks.
    const long before = heapAfter(200);
    return heapAfter(1000) - before;
}

}  // namespace quorrix::bench
