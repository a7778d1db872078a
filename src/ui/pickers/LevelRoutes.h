#pragma once

#include <string>

#include "data/GameType.h"
#include "engine/base/Values.h"

/// What the pickers need of the games. The launch table defines these, so that the pickers include no game.
namespace quorrix {

class PickerPage;

/// Shows a level game's screen. The index may be `kNewLevel`; the fill-pixels game has no level file.
void openLevel(GameType type, Dictionary* levelFile, int index);

/// The number of fill-pixels pictures.
int countPictures();
/// A new list of some of them, not yet shown; null if it cannot be built.
PickerPage* makePictureList(const std::string& title, int first, int count);

}  // namespace quorrix
