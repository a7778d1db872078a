/*
 * Encrypts and decrypts with AES-128 and converts between texts and hexadecimal. The constructor
 * expands the key into eleven round keys, the only state of an object; a block is then laid out as
 * a 4 by 4 state, taken through ten rounds and written back. The buffer overloads feed their
 * blocks one by one to the block overloads, and the text overloads code a single block. Blocks are
 * not chained, so equal blocks under one key give equal results.
 */
#include "cloud/coders/AES.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "cloud/coders/Hex.h"

namespace quorrix {
namespace {

using Substitution = std::array<uint8_t, 256>;
using Column = std::array<uint8_t, 4>;

constexpr size_t kSide = 4;

// Doubles a field element; a bit that leaves at the top is folded back by the reduction. 0x57
// gives 0xae, and 0xae gives 0x5c ^ 0x1b = 0x47.
constexpr uint8_t timesTwo(uint8_t value) {
    constexpr uint8_t kReduction = 0x1b;
    return uint8_t(value << 1) ^ (value & 0x80 ? kReduction : 0);
}

/// Each byte's inverse in the field, put through the standard's affine map.
constexpr Substitution kSBox = [] {
    constexpr uint8_t kAffineConstant = 0x63;
    constexpr size_t kOrder = 255;
    // The powers of 3 run through every element but 0, and the inverse of 3^n is 3^(255 - n).
    std::array<uint8_t, kOrder + 1> powers{1};
    // Three times a value is the value xor its double, so the powers begin 1, 3, 5, 15.
    for (size_t n = 1; n <= kOrder; ++n) powers[n] = powers[n - 1] ^ timesTwo(powers[n - 1]);

    // Sets entry 0 alone: 0 has no inverse and is no power of 3, so the loop below never reaches
    // it.
    Substitution box{kAffineConstant};
    for (size_t n = 0; n < kOrder; ++n) {
        uint8_t mapped = kAffineConstant;
        // Xors the inverse with its rotations by 1 to 4 bits. For the element 1, its own inverse,
        // that is 0x1f, and with the constant 0x7c.
        for (int turn = 0; turn <= 4; ++turn) mapped ^= std::rotl(powers[kOrder - n], turn);
        box[powers[n]] = mapped;
    }
    return box;
}();

constexpr Substitution kInvSBox = [] {
    Substitution box{};
    for (size_t i = 0; i < box.size(); ++i) box[kSBox[i]] = uint8_t(i);
    return box;
}();

AES::State toState(const AES::Block& block) {
    AES::State state;
    // Byte 6, for example, lands in row 2, column 1.
    for (size_t i = 0; i < block.size(); ++i) state[i % kSide][i / kSide] = block[i];
    return state;
}

AES::Block toBlock(const AES::State& state) {
    AES::Block block;
    for (size_t i = 0; i < block.size(); ++i) block[i] = state[i % kSide][i / kSide];
    return block;
}

void substitute(AES::State& state, const Substitution& box) {
    for (auto& row : state) {
        for (uint8_t& byte : row) byte = box[byte];
    }
}

/// Multiplies each column by the circulant matrix whose first row is `factors`.
void mix(AES::State& state, const Column& factors) {
    AES::State mixed{};
    for (size_t row = 0; row < kSide; ++row) {
        for (size_t column = 0; column < kSide; ++column) {
            // Each row of the matrix is the one above turned right by one, so instead of turning
            // the factors the state's row index is shifted, modulo 4.
            for (size_t i = 0; i < kSide; ++i)
                mixed[row][column] ^= AES::FFmul(factors[i], state[(row + i) % kSide][column]);
        }
    }
    state = mixed;
}

template <class Code>
std::span<char> codeBlocks(std::span<char> buffer, size_t length, Code code) {
    // Length 20 codes both blocks of a 32-byte buffer, but only the first of a 20-byte one, whose
    // last 4 bytes stay as they are.
    for (size_t at = 0; at < length && at + AES::kBlockBytes <= buffer.size(); at += AES::kBlockBytes) {
        AES::Block block;
        std::memcpy(block.data(), &buffer[at], block.size());
        code(block);
        std::memcpy(&buffer[at], block.data(), block.size());
    }
    return buffer;
}

}  // namespace

void AES::Cipher(Block& block) const {
    State state = toState(block);
    AddRoundKey(state, roundKeys_.front());
    for (size_t round = 1; round <= kRounds; ++round) {
        SubBytes(state);
        ShiftRows(state);
        // The last round does not mix columns; `InvCipher` must skip the same round, which is its
        // first.
        if (round != kRounds) MixColumns(state);
        AddRoundKey(state, roundKeys_[round]);
    }
    block = toBlock(state);
}

void AES::InvCipher(Block& block) const {
    State state = toState(block);
    // Undoes the steps of `Cipher` in exactly the opposite order. The counter is unsigned, so the
    // loop ends at 1 and round key 0 is applied after it.
    for (size_t round = kRounds; round >= 1; --round) {
        AddRoundKey(state, roundKeys_[round]);
        if (round != kRounds) InvMixColumns(state);
        InvShiftRows(state);
        InvSubBytes(state);
    }
    AddRoundKey(state, roundKeys_.front());
    block = toBlock(state);
}

std::span<char> AES::Cipher(std::span<char> buffer, size_t length) const {
    // Without a zero byte the search ends at the buffer's end, so the whole buffer counts.
    if (length == 0) length = size_t(std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
    return codeBlocks(buffer, length, [this](Block& block) { Cipher(block); });
}

std::span<char> AES::InvCipher(std::span<char> buffer, size_t length) const {
    return codeBlocks(buffer, length, [this](Block& block) { InvCipher(block); });
}

void AES::Cipher(const char* text, std::string& hexOut) const {
    std::string block = text ? text : "";
    block.resize(kBlockBytes);
    Cipher(block, kBlockBytes);
    hexOut = toHex(block, kUpperHexDigits);
}

void AES::InvCipher(const char* hex, std::string& textOut) const {
    std::string block;
    hexToUChar(hex, &block);
    // After a null or odd-length input the block is still empty, and after a bad digit it holds
    // the bytes before it; this fills up the rest.
    block.resize(kBlockBytes);
    InvCipher(block, kBlockBytes);
    // Going through the C string cuts the text at its first zero byte and so drops the fill.
    textOut = block.c_str();
}

void AES::KeyExpansion(const Key& key, RoundKeys& roundKeys) {
    roundKeys.front() = toState(key);
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
        const State& previous = roundKeys[round - 1];
        for (size_t row = 0; row < kSide; ++row) {
            // The first column starts from the previous key's last column, moved up one row and
            // substituted, with the round constant on row 0 only. After that `left` carries each
            // new byte into the column to its right.
            uint8_t left = kSBox[previous[(row + 1) % kSide].back()] ^ (row == 0 ? roundConstant : 0);
            for (size_t column = 0; column < kSide; ++column) {
                left ^= previous[row][column];
                roundKeys[round][row][column] = left;
            }
        }
        // The constants run 1, 2, 4 up to 0x80, then 0x1b and 0x36 for rounds 9 and 10.
        roundConstant = timesTwo(roundConstant);
    }
}

void AES::AddRoundKey(State& state, const State& roundKey) {
    for (size_t row = 0; row < kSide; ++row) {
        for (size_t column = 0; column < kSide; ++column) state[row][column] ^= roundKey[row][column];
    }
}

void AES::SubBytes(State& state) { substitute(state, kSBox); }
void AES::InvSubBytes(State& state) { substitute(state, kInvSBox); }
void AES::MixColumns(State& state) { mix(state, {2, 3, 1, 1}); }
// The inverse of the matrix in `MixColumns`: its first row times that matrix's first column 2, 1,
// 1, 3 is 28 ^ 11 ^ 13 ^ 27 = 1.
void AES::InvMixColumns(State& state) { mix(state, {14, 11, 13, 9}); }

// Row n turns left by n places and row 0 stays, which spreads the bytes of one column over all
// four.
void AES::ShiftRows(State& state) {
    for (size_t row = 1; row < kSide; ++row) std::ranges::rotate(state[row], state[row].begin() + row);
}

void AES::InvShiftRows(State& state) {
    for (size_t row = 1; row < kSide; ++row) std::ranges::rotate(state[row], state[row].end() - row);
}

// Adds up, by xor, the doublings of `b` that match the set bits of `a`. For 3 times 0x57 that is
// 0x57 ^ 0xae = 0xf9.
uint8_t AES::FFmul(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; a != 0; a >>= 1, b = timesTwo(b)) {
        if (a & 1) product ^= b;
    }
    return product;
}

int AES::ucharToStr(const char* bytes, std::string* out) {
    if (bytes == nullptr || out == nullptr) return kNullArgument;
    *out = bytes;
    return 0;
}

int AES::strToUChar(const char* text, std::string* out) {
    if (text == nullptr || out == nullptr) return kNullArgument;
    return *text == '\0' ? kBadLength : ucharToStr(text, out);
}

// `out` first holds the raw bytes and then their digits; on failure it is left untouched.
int AES::ucharToHex(const char* bytes, std::string* out) {
    const int status = strToUChar(bytes, out);
    if (status == 0) *out = toHex(*out, kUpperHexDigits);
    return status;
}

// `hex` must not point into `*out`, which is cleared before the digits are read. A null or
// odd-length input leaves the output as it was.
int AES::hexToUChar(const char* hex, std::string* out) {
    if (hex == nullptr || out == nullptr) return kNullArgument;
    const std::string_view digits = hex;
    if (digits.size() % 2 != 0) return kBadLength;
    out->clear();
    for (size_t at = 0; at < digits.size(); at += 2) {
        const int high = ascillToValue(digits[at]);
        const int low = ascillToValue(digits[at + 1]);
        if (high < 0 || low < 0) return kBadDigit;
        *out += char(high * 16 + low);
    }
    return 0;
}

int AES::ascillToValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'Z') return digit - 'A' + 10;
    return -1;
}

char AES::valueToHexCh(int value) {
    return value >= 0 && size_t(value) < kUpperHexDigits.size() ? kUpperHexDigits[size_t(value)] : '\0';
}

int AES::getUCharLen(const char* bytes) { return bytes ? int(std::strlen(bytes)) : 0; }

}  // namespace quorrix
