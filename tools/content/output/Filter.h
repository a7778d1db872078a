#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrix::content {

/// Runs a program, without a shell, on the input and gives what it printed; nothing when it fails.
/// Its input and output are files, so it may seek in them.
std::optional<std::string> runFilter(std::vector<std::string> command, std::string_view input);

}  // namespace quorrix::content
