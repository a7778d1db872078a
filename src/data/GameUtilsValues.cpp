/*
 * Supplies the clock, rounding, random ratios, grid and direction arithmetic, and the conversion
 * of points to arrays and back. It also searches trees of dictionaries and arrays for a key.
 */
#include <algorithm>
#include <cmath>

#include "data/GameUtils.h"
#include "data/store/RandomSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"

namespace quorrix {

std::int64_t GameUtils::millisecondNow() { return Clock::milliseconds(); }
std::int64_t GameUtils::current_milliseconds() { return millisecondNow(); }

// The half is added away from zero before the fraction is dropped: -2.5 becomes -3.0 and gives -3.
int GameUtils::round_double(double number) { return saturate<int>(number > 0 ? number + 0.5 : number - 0.5); }

float GameUtils::getRandomRatio() {
    // The highest draws would round up to 1 in single precision.
    return std::min(std::ldexp(static_cast<float>(RandomSource::nextRandom()), -31), std::nextafter(1.f, 0.f));
}

// The result counts cells, not points: 130 with cells of 50 is 2.6 and gives 3. `cellSize` must
// not be 0.
Vec2 GameUtils::getGridPoint(Vec2 position, float cellSize) {
    return Vec2(round_double(position.x / cellSize), round_double(position.y / cellSize));
}

int GameUtils::getDirectionByPos(Vec2 from, Vec2 to) {
    // A difference of zero counts as up or right, so equal points give 1.
    const Vec2 step = to - from;
    if (step.y >= 0) return step.x >= 0 ? 1 : 2;
    return step.x >= 0 ? -2 : -1;
}

Ptr<Array> GameUtils::Vec2ToArray(Vec2 point) {
    auto list = make<Array>();
    list->append(make<Number>(double{point.x}));
    list->append(make<Number>(double{point.y}));
    return list;
}

Vec2 GameUtils::ArrayToVec2(const Array* list) {
    // A null list or a coordinate that is not found gives 0.
    const auto coordinate = [list](int index) {
        const auto* number = list ? list->at<Number>(index) : nullptr;
        return number ? static_cast<float>(number->doubleValue()) : 0.f;
    };
    return {coordinate(0), coordinate(1)};
}

void GameUtils::loopAllKey(Ref* tree, const std::string& key, const std::function<void(Ref*)>& callback) {
    // Walks copies, so that the callback may change the tree.
    if (const auto* dictionary = dynamic_cast<Dictionary*>(tree)) {
        for (const auto& [name, value] : std::vector(dictionary->begin(), dictionary->end())) {
            // The callback gets a value before the search goes into it, so matches nested inside a
            // match are reported as well, the outer one first. The tree must not contain itself,
            // or the recursion would not end.
            if (name == key) callback(value);
            loopAllKey(value, key, callback);
        }
    } else if (const auto* array = dynamic_cast<Array*>(tree)) {
        for (const auto& element : std::vector(array->begin(), array->end())) loopAllKey(element, key, callback);
    }
}

}  // namespace quorrix
