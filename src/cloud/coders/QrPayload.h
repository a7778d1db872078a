#pragma once

#include "cloud/coders/AES.h"
#include "engine/base/OptionalText.h"

namespace quorrix {

/// The key of this game's QR codes.
const AES::Key& getEncodeKey();

/// Encrypts the text, zero-filled to whole blocks, and writes it with `UDCoder`. No text for null.
OptionalText encodeBytes(const char* text, const AES::Key& key);
/// The reverse. No text for null, or for anything but whole blocks of hexadecimal digits.
OptionalText decodeBytes(const char* hex, const AES::Key& key);

}  // namespace quorrix
