#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/source/Source.h"
#include "engine/base/Color.h"

namespace quorrix::content {

/// Reads colours: a name or "#rrggbb", then an optional shade ("-dark") and alpha in percent ("/40").
class Palette {
public:
    void add(const Source& definition);

    std::optional<Color4B> find(std::string_view text) const;
    Color4B read(const Source& source) const;

private:
    std::map<std::string, Color3B, std::less<>> colors_;
};

/// "#rrggbbaa".
std::string toHex(Color4B color);

}  // namespace quorrix::content
