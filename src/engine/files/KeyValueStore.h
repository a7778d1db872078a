#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quorrix {

/// Integers that stay on the device from one run to the next, in one small file of "key=value" lines.
class KeyValueStore {
public:
    /// The store in the writable folder.
    static KeyValueStore& instance();
    explicit KeyValueStore(std::string path);

    int getInt(std::string_view key, int fallback) const;
    /// Writes the file at once. A key holds no line break.
    void setInt(const std::string& key, int value);

private:
    std::string path_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace quorrix
