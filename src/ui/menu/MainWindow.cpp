/*
 * Builds the main menu as a scrolling column with one card per entry of gameList, and keeps
 * scores, stars, gold and gift box current. init() loads the scene and lays the column out; a
 * later return to the page refreshes the cards in place. A card's tag, its index plus one, ties
 * the parts together: cardAt() finds the card by it, and openCard() turns a touched card back into
 * its game. The window is registered by name with the DialogManager, where the static functions
 * look it up.
 */
#include "ui/menu/MainWindow.h"

#include <algorithm>
#include <map>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "engine/display/Sprite.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/text/Label.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "ui/ButtonSounds.h"
#include "ui/LevelBadge.h"
#include "ui/layer/DialogManager.h"
#include "ui/layer/XDialog.h"
#include "ui/menu/DailyGift.h"
#include "ui/menu/GameList.h"
#include "ui/menu/LaunchTable.h"
#include "ui/pickers/Chapters.h"

namespace quorrix {
namespace {

constexpr const char* kRegisteredName = "MainWindow";
constexpr LevelBar kLevelBar{"mask", 8.2074f};
constexpr float kBannerHeight = 40;
// Exactly eight cards at a pitch of 174, as 8 * 174 = 1392; a longer gameList needs a larger
// value.
constexpr float kColumnHeight = 1392;
constexpr float kFirstCardY = 1382;
constexpr float kCardPitch = 174;
constexpr float kShakeStagger = 0.3f;
constexpr int kMostStars = 3;
constexpr std::uint8_t kLockedTitleOpacity = 128;

// Null while no menu is registered, or when the node under that name is of another type.
MainWindow* registeredMenu() {
    return dynamic_cast<MainWindow*>(DialogManager::getInstance()->getNode(kRegisteredName));
}

int countLevels(const char* file) {
    const Array* levels = levelsOf(GameUtils::readDictionaryFromCache(file, false));
    return levels ? levels->size() : 0;
}

int starsByProgress(GameType type) {
    static std::map<GameType, int> levelCounts;
    // Each file is counted once per run; a result of 0 is remembered too.
    if (!levelCounts.contains(type)) levelCounts[type] = countLevels(levelFileOf(type));
    const int levelCount = levelCounts[type];
    // Also keeps the division below from dividing by zero.
    if (levelCount == 0) return 0;

    // The share of levels reached, scaled to three stars and rounded down. With 40 levels, a
    // current level of 19 gives 20 / 40 * 3 = 1.5, hence one star; the third needs level 39. The
    // clamp holds values beyond the last level at three.
    const float completed = static_cast<float>(UserDataManager::getInstance()->getCurrentLevel(type)) + 1;
    return static_cast<int>(std::clamp<float>(completed / static_cast<float>(levelCount) * kMostStars, 0, kMostStars));
}

void showIdentity(const JXAnimNode& card, const GameListEntry& game) {
    auto* picture = findPart<Sprite>(&card, "back");
    auto* lock = findPart<Sprite>(&card, "lock");
    if (picture) picture->setFrameNamed(game.iconFrame);
    if (lock) lock->setVisible(game.locked);
    if (picture && lock) picture->setColor(game.locked ? game.lockTint : kWhite);

    auto* title = findPart<Label>(&card, "lab_title");
    if (!title) return;
    // Without a text for the key the label keeps what it shows already.
    if (const auto* text =
            JXANIM::JXACreator::getInstance()->readLocalizedStringWithFile("localized.txt", game.titleKey)) {
        title->setString(*text);
    }
    title->setColor(game.locked ? kBlack : kWhite);
    title->setOpacity(game.locked ? kLockedTitleOpacity : UINT8_MAX);
}

void placeCard(JXAnimNode& card, int index, float columnWidth) {
    const GameListEntry& game = gameList[index];
    // Counts down from the top: card 0 lies at 1382 and card 7 at 1382 - 7 * 174 = 164.
    card.setPosition(columnWidth / 2, kFirstCardY - kCardPitch * static_cast<float>(index));
    if (JXAnimNode* face = findNestedScene(&card, "card")) {
        face->useSkin(game.cardSkin);
        face->playAnimation("shake", kShakeStagger * static_cast<float>(index), {}, false);
    }
    setPartVisible(&card, "card.new", game.isNew);
}

void showRecord(const JXAnimNode& card, const GameListEntry& game) {
    const int best = UserDataManager::getInstance()->getBestScore(game.type);
    setLabel(&card, "lab_score", best);
    // A game without a score shows no number rather than a 0.
    setPartVisible(&card, "lab_score", best != 0);
    setPartVisible(&card, "stars", game.type != GameType::None);
    MainWindow::showStars(findNestedScene(&card, "stars"), game.type);
}

}  // namespace

MainWindow* MainWindow::getInstance() {
    if (MainWindow* menu = registeredMenu()) return menu;
    auto* menu = registeredOrNew<MainWindow>(kRegisteredName);
    // Registered so that later calls find this window instead of asking for another.
    if (menu) DialogManager::getInstance()->setNode(kRegisteredName, menu);
    return menu;
}

void MainWindow::updateUIIfBuilt() {
    // Does nothing before the menu exists, whereas getInstance() would build it.
    if (MainWindow* menu = registeredMenu()) menu->updateUI();
}

int MainWindow::getStarNumber(GameType type, int score) {
    // Level games are rated by progress, and their score is ignored; their starScores are not read
    // here.
    if (levelFileOf(type)) return starsByProgress(type);

    const auto game =
        std::find_if(gameList.begin(), gameList.end(), [type](const auto& entry) { return entry.type == type; });
    if (game == gameList.end()) return kNoStars;
    // Tries the highest threshold first. The comparison is strict: with {200, 2000, 50000} a score
    // of 2000 earns one star and 2001 earns two.
    for (int stars = kMostStars; stars > 0; --stars) {
        if (score > game->starScores[stars - 1]) return stars;
    }
    return kNoStars;
}

void MainWindow::showStars(const JXAnimNode* starRow, GameType type) {
    const int stars = getStarNumber(type, UserDataManager::getInstance()->getBestScore(type));
    // Only switches stars on, so the row has to start with them hidden.
    for (int star = 1; star <= stars; ++star) setPartVisible(starRow, concat("star_", star), true);
}

bool MainWindow::init() {
    if (!XBaseWindow::init()) return false;
    SpriteSheets::instance().load("ui_1.plist");
    scene_ = loadScene("ui_game_main.jxe", this);
    if (!scene_) return false;
    addChild(scene_);
    // The column is measured below, before entering would fit the scene to the window.
    scene_->rootNodeData()->updateEngineNodeLayout();
    // Done before the cards go in, so that the content is attached to a column of its final
    // height.
    if (SNSFunction_hasBanner()) makeRoomForBanner();
    if (JXAnimNode* coins = findNestedScene(scene_, "anim_coins")) coins->setDelegate(this);
    updateContentNode(true);
    return true;
}

void MainWindow::makeRoomForBanner() {
    if (Node* column = findPart(scene_, "scrollview")) {
        const Size size = column->getContentSize();
        column->setContentSize({size.width, size.height - kBannerHeight});
    }
}

void MainWindow::updateContentNode(bool firstBuild) {
    auto* column = findPart<JXANIM::JXAScrollView>(scene_, "scrollview");
    if (!column) return;
    // The strong reference owns a new holder until the column takes it at the end of the first
    // build.
    const Ptr<Node> holder = column->getContentNode() ? Ptr(column->getContentNode()) : make<Node>();
    const float width = column->getContentSize().width;

    for (int index = 0; index < std::ssize(gameList); ++index) {
        JXAnimNode* card = cardAt(*holder, index);
        // A card that fails to load leaves a gap: the others keep their places, which depend on
        // the index alone.
        if (!card) continue;
        showIdentity(*card, gameList[index]);
        if (firstBuild) placeCard(*card, index, width);
        showRecord(*card, gameList[index]);
    }
    // On a refresh the holder is already attached and its size is unchanged, so the column is left
    // alone.
    if (firstBuild) {
        holder->setContentSize({width, kColumnHeight});
        column->setContentNode(holder, {0, 0});
    }
}

JXAnimNode* MainWindow::cardAt(Node& holder, int index) {
    // Starts at 1, so that a tag of 0 becomes index -1 in openCard() and is rejected there.
    const int tag = index + 1;
    if (auto* card = dynamic_cast<JXAnimNode*>(holder.getChildByTag(tag))) return card;
    JXAnimNode* card = loadScene("ctrl_game_item.jxe", this);
    if (card) {
        card->setTag(tag);
        holder.addChild(card);
    }
    return card;
}

void MainWindow::updateUI() {
    showGoldCount(scene_);
    playIfLoaded(findNestedScene(scene_, "anim_giftbox"), DailyGift::isWaiting() ? "flare" : "init");
    showUserLevel(scene_, kLevelBar);
}

void MainWindow::onEnter() {
    XBaseWindow::onEnter();
    updateUI();
}

void MainWindow::onBeforeBringToForground() {
    SNSFunction_showSpotAd("ui_main");
    // Scores and progress may have changed while another page was on top. False leaves the cards
    // where they are and does not start their shaking again.
    updateContentNode(false);
    updateUI();
}

void MainWindow::onKeyBackClicked(Event*) {
    // closeTopDialog() is true even when the dialog refuses to close, so the exit dialog comes up
    // only when no other dialog was there to ask.
    if (!isTopWindow() || XDialog::closeTopDialog()) return;
    if (GameUtils::isNodeVisibled(this)) SNSFunction_showExitDialog();
}

void MainWindow::onTouchUp(JXAnimNode* player, Event*, Node*, const std::string& name) {
    // A second finger can lift off a card after the first has opened a game.
    if (!isTopWindow()) return;
    playClick();
    // For a card's button the player is the card's own scene, whose tag tells the game.
    if (name == "btn_game_item") openCard(*player);
    if (name == "btn_more") SNSFunction_showAdWall();
    if (name == "btn_gold") GameUtils::showGoldDialog(this, scene_, {}, false);
    if (name == "setting") showSettingsDialog();
    if (name == "btn_gift") showDailySignDialog();
    if (name == "btn_user_level") showUserLevelDialog();
    if (name == "btn_sort") showRecordsDialog();
}

void MainWindow::openCard(const Node& card) {
    const int index = card.getTag() - 1;
    // A tag outside 1 to 8 or a locked game opens nothing; tag 3 leads to index 2.
    if (index >= 0 && index < std::ssize(gameList) && !gameList[index].locked) launchGame(gameList[index].type);
}

}  // namespace quorrix
