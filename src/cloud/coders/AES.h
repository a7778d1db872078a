#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace quorrix {

/// AES-128 (FIPS-197), block by block, with helpers between zero-terminated texts and hexadecimal.
class AES {
public:
    static constexpr size_t kBlockBytes = 16;
    static constexpr size_t kRounds = 10;

    using Block = std::array<uint8_t, kBlockBytes>;
    using Key = Block;
    /// Indexed by row, then column. A block fills it column by column.
    using State = std::array<std::array<uint8_t, 4>, 4>;
    using RoundKeys = std::array<State, kRounds + 1>;

    explicit AES(const Key& key) { KeyExpansion(key, roundKeys_); }

    void Cipher(Block& block) const;
    void InvCipher(Block& block) const;
    /// Codes, in place, every block that starts below `length` and lies wholly inside the buffer.
    /// When encrypting, length 0 stands for the length of the zero-terminated text in the buffer.
    std::span<char> Cipher(std::span<char> buffer, size_t length) const;
    std::span<char> InvCipher(std::span<char> buffer, size_t length) const;
    /// The text's first 16 bytes, zero-filled, as 32 upper-case digits.
    void Cipher(const char* text, std::string& hexOut) const;
    /// The text in the first block; missing digits count as zeros.
    void InvCipher(const char* hex, std::string& textOut) const;

    // The steps of the cipher

    static void KeyExpansion(const Key& key, RoundKeys& roundKeys);
    static void AddRoundKey(State& state, const State& roundKey);
    static void SubBytes(State& state);
    static void InvSubBytes(State& state);
    static void ShiftRows(State& state);
    static void InvShiftRows(State& state);
    static void MixColumns(State& state);
    static void InvMixColumns(State& state);
    /// The product in the cipher's field of 256 elements.
    static uint8_t FFmul(uint8_t a, uint8_t b);

    // Conversions of zero-terminated input. Each answers 0 or one of these:

    static constexpr int kNullArgument = -1;
    /// Empty where bytes are expected, or an odd number of digits.
    static constexpr int kBadLength = -2;
    /// The output holds the bytes before it.
    static constexpr int kBadDigit = -3;

    static int strToUChar(const char* text, std::string* out);
    static int ucharToStr(const char* bytes, std::string* out);
    static int ucharToHex(const char* bytes, std::string* out);
    static int strToHex(const char* text, std::string* out) { return ucharToHex(text, out); }
    static int hexToUChar(const char* hex, std::string* out);
    static int hexToStr(const char* hex, std::string* out) { return hexToUChar(hex, out); }

    /// 0 to 9 for digits, 10 to 35 for letters of either case, -1 for anything else.
    static int ascillToValue(char digit);
    /// The upper-case digit of 0 to 15, or the zero byte.
    static char valueToHexCh(int value);
    static int getUCharLen(const char* bytes);

private:
    RoundKeys roundKeys_;
};

}  // namespace quorrix
