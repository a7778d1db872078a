#pragma once

#include <string>
#include <string_view>

namespace quorrix {

/// The escaping of the cloud service's form bodies. The server fixes both escape sets; they are not inverses.
class URLEncode {
public:
    static std::string UrlEncode(std::string_view text);
    static std::string UrlDecode(std::string_view text);
};

}  // namespace quorrix
