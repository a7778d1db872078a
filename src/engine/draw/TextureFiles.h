#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Image.h"

/// What `Image` reads besides plain PNG and JPEG files. The built content uses neither; downloaded content may.
namespace quorrix::texture_files {

/// A protected file is "QTEX" and then an image file masked with a key. It deters copying; it is no encryption.
using Key = std::array<std::uint32_t, 4>;
void setProtectionKey(const Key& key);
std::string protect(std::string_view imageFile);
/// Nothing for a file that is not protected. With another key than the file's, what comes out is no image.
std::optional<std::string> unprotect(std::string_view file);

/// Takes the colours of every PVR file to be multiplied by their alpha, even where its header does not say so.
void setPvrPremultipliedAlpha(bool premultiplied);
bool isPvr(std::string_view file);
/// The first level of a version 3 file of 8-bit RGBA pixels; nothing for other layouts, or a file cut short.
std::optional<Image> decodePvr(std::string_view file);

}  // namespace quorrix::texture_files
