/*
 * Lets bots interrupt games at random, with one generator of fixed seed shared by all callers.
 */
#include "support/Playing.h"

#include "data/UserDataManager.h"

namespace quorrix::test {

Random& whim() {
    static Random random(1);
    return random;
}

void leaveAndReturn(Harness& game, GameType type) {
    game.back();
    game.tap("exit");
    game.open(type);
}

void perhapsInterrupt(Harness& game, GameType type) {
    if (whim().between(1, 8) != 1) return;
    game.step(whim().between(0, 20));
    // An open dialog, such as the one at game over, rules the interruption out.
    if (!game.dialog().empty()) return;
    if (whim().between(0, 1) == 0) return leaveAndReturn(game, type);
    // The first press pauses, the second resumes.
    game.back();
    game.back();
}

std::string savedText(GameType type) { return UserDataManager::getInstance()->getGameSceneData(type); }

}  // namespace quorrix::test
