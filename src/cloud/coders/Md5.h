#pragma once

#include <string>
#include <string_view>

namespace quorrix {

/// The MD5 digest (RFC 1321) as 32 lower-case hexadecimal digits. The server's protocol asks for it; it is not secure.
std::string md5Hex(std::string_view bytes);

}  // namespace quorrix
