/*
 * Keeps all values in a sorted map that is filled from the file on construction and written back
 * whole on every change.
 */
#include "engine/files/KeyValueStore.h"

#include <sstream>
#include <tuple>

#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"

namespace quorrix {

KeyValueStore& KeyValueStore::instance() {
    // The path is fixed on the first call, so the writable folder must be set before it.
    static Immortal<KeyValueStore> store(Files::instance().writablePath() + "values.txt");
    return *store;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    std::istringstream lines(Files::instance().read(path_).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Splits at the last equals sign, so a key may contain one: "a=b=3" gives the key "a=b"
        // and the value 3. Lines without a sign or a readable number are skipped.
        const size_t equals = line.rfind('=');
        if (equals == std::string::npos) continue;
        if (const auto value = parseInt(line.substr(equals + 1))) values_[line.substr(0, equals)] = *value;
    }
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void KeyValueStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    std::string text;
    for (const auto& [name, number] : values_) text += concat(name, '=', number, '\n');
    std::ignore = Files::write(path_, text);  // A failure is logged, and the value holds until the process ends.
}

}  // namespace quorrix
