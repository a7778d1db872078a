// Writes a puzzle's level file, and on request a contact sheet of its levels. The same code always writes the same
// file.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "engine/base/Random.h"
#include "levels/LevelSet.h"
#include "levels/box/BoxLevels.h"
#include "levels/tangram/TangramLevels.h"

namespace quorrix::levels {
namespace {

constexpr std::uint64_t kSeed = 1;

const std::map<std::string, LevelSet (*)(Random&)> kGames{
    {"box", makeBoxLevelSet},
    {"tangram", makeTangramLevelSet},
};

bool write(const char* path, const std::string& text) {
    if (std::ofstream file(path); file << text << std::flush) return true;
    std::cerr << "cannot write " << path << '\n';
    return false;
}

int run(int argumentCount, char** arguments) {
    if (argumentCount < 3 || argumentCount > 4 || !kGames.contains(arguments[1])) {
        std::cerr << "usage: generate_levels box|tangram LEVEL_FILE [SHEET.svg]\n";
        return 2;
    }
    Random random(kSeed);
    const LevelSet levels = kGames.at(arguments[1])(random);
    if (!write(arguments[2], levelFileOf(levels))) return 1;
    return argumentCount == 3 || write(arguments[3], contactSheetOf(levels)) ? 0 : 1;
}

}  // namespace
}  // namespace quorrix::levels

int main(int argumentCount, char** arguments) { return quorrix::levels::run(argumentCount, arguments); }
