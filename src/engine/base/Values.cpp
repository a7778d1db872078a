/*
 * Holds the bodies of the counted value types. A dictionary keeps its pairs in a vector, which
 * gives the order, and a map from each key to its index there, which gives the lookup, so a change
 * to one has to be matched in the other. The getters with a fallback go through `get`, so a value
 * of another kind counts as absent.
 */
#include "engine/base/Values.h"

#include "engine/base/Numbers.h"

namespace quorrix {

// Given 3e10, `longValue` is 30000000000 while `intValue` stops at 2147483647.
Number::Number(double value) : whole_(saturate<int64_t>(value)), real_(value) {}

int Number::intValue() const { return saturate<int>(whole_); }

void Array::append(Ptr<Ref> item) { insert(size(), std::move(item)); }

void Array::insert(int index, Ptr<Ref> item) {
    // An index equal to the size is let through, unlike in `set`, since `append` relies on it.
    if (item && index >= 0 && index <= size()) items_.insert(items_.begin() + index, std::move(item));
}

void Array::set(int index, Ptr<Ref> item) {
    if (item && holds(index)) items_[index] = std::move(item);
}

void Array::removeAt(int index) {
    if (holds(index)) items_.erase(items_.begin() + index);
}

Ref* Dictionary::find(std::string_view key) const {
    const auto place = places_.find(key);
    return place == places_.end() ? nullptr : entries_[place->second].second.get();
}

int Dictionary::getInt(std::string_view key, int fallback) const {
    const auto* number = get<Number>(key);
    return number ? number->intValue() : fallback;
}

std::string Dictionary::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = get<String>(key);
    return text ? text->value() : std::string(fallback);
}

std::optional<std::string> Dictionary::findString(std::string_view key) const {
    const auto* text = get<String>(key);
    return text ? std::optional(text->value()) : std::nullopt;
}

void Dictionary::set(std::string_view key, Ptr<Ref> value) {
    if (!value) return remove(key);
    if (const auto place = places_.find(key); place != places_.end()) {
        entries_[place->second].second = std::move(value);
        return;
    }
    // Taken before the pair is added, the size is the index that the pair will get.
    places_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
}

void Dictionary::remove(std::string_view key) {
    const auto place = places_.find(key);
    if (place == places_.end()) return;
    // Copied out, since erasing from the map invalidates `place`.
    const size_t removed = place->second;
    places_.erase(place);
    entries_.erase(entries_.begin() + removed);
    // The pairs behind the gap have moved down by one: after removing index 1 of 4, the old 2 and
    // 3 are recorded as 1 and 2.
    for (size_t i = removed; i < entries_.size(); ++i) places_[entries_[i].first] = i;
}

void Dictionary::clear() {
    entries_.clear();
    places_.clear();
}

}  // namespace quorrix
