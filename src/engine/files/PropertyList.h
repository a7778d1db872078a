#pragma once

#include <string>
#include <string_view>

#include "engine/base/Values.h"

namespace quorrix {

/// Reads an XML property list whose top is a dictionary. Null when it is malformed, with the reason in `error`.
Ptr<Dictionary> parsePropertyList(std::string_view xml, std::string& error);

}  // namespace quorrix
