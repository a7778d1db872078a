/*
 * Reads typed values out of loosely typed dictionaries and arrays, and builds such containers from
 * plain numbers. Each lookup checks the kind of the element it finds, so malformed data leads to
 * an empty result or a fallback and not to a bad cast.
 */
#include "data/store/Fields.h"

#include <algorithm>

#include "data/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace quorrix {

// The optional keeps a stored 0 apart from a missing number, which the fallback in number() relies
// on.
std::optional<int> Fields::findNumber(std::string_view key) const {
    const auto* number = find<Number>(key);
    return number ? std::optional(number->intValue()) : std::nullopt;
}

std::optional<std::string> Fields::findText(std::string_view key) const {
    const auto* text = find<String>(key);
    return text ? std::optional(text->value()) : std::nullopt;
}

Ptr<Dictionary> readJsonFile(const std::string& name) {
    const auto text = Files::instance().read(name);
    auto dictionary = text ? JsonConverter::dictionaryFrom(*text) : nullptr;
    // Both failures return null; only the log tells them apart.
    if (!dictionary) log::error("cannot read ", name, text ? ": not a JSON object" : ": no such file");
    return dictionary;
}

Ptr<Dictionary> dictionaryOf(std::initializer_list<std::pair<std::string_view, int>> numbers) {
    auto dictionary = make<Dictionary>();
    for (const auto& [key, number] : numbers) dictionary->setInt(key, number);
    return dictionary;
}

Ptr<Array> arrayOf(std::initializer_list<int> numbers) {
    auto array = make<Array>();
    for (const int number : numbers) array->append(make<Number>(number));
    return array;
}

int numberAt(const Array* array, int index, int fallback) {
    const auto* number = array ? array->at<Number>(index) : nullptr;
    return number ? number->intValue() : fallback;
}

bool holdsNumber(const Array* array, int number) {
    return array && std::ranges::any_of(*array, [number](const Ref* element) {
               const auto* held = dynamic_cast<const Number*>(element);
               return held && held->intValue() == number;
           });
}

// Skipped elements close up, so a position in the result may differ from the one in the array. The
// views refer to the array's own dictionaries, and writing through one changes the array's data.
std::vector<Fields> recordsIn(const Array* array) {
    std::vector<Fields> records;
    for (int i = 0; array && i < array->size(); ++i) {
        if (auto* record = array->at<Dictionary>(i)) records.emplace_back(record);
    }
    return records;
}

bool extendTo(Array& array, int index, int fill) {
    // The larger bound keeps existing elements reachable in an array that is already over the
    // limit. With 3 elements, index 5 appends three.
    if (index < 0 || index >= std::max(array.size(), kMaxArrayLength)) return false;
    while (array.size() <= index) array.append(make<Number>(fill));
    return true;
}

}  // namespace quorrix
