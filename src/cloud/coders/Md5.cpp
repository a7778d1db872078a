/*
 * Computes the MD5 digest of a message held in memory. The message is padded to whole 64-byte
 * blocks, each block is worked into a state of four words by four rounds of sixteen steps, and the
 * final state is written in hexadecimal. One loop serves all rounds, whose differences lie in a
 * table.
 */
#include "cloud/coders/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "cloud/coders/Hex.h"

namespace quorrix {
namespace {

using State = std::array<uint32_t, 4>;

constexpr size_t kBlockBytes = 64;
constexpr size_t kLengthBytes = 8;
constexpr size_t kStepsPerRound = 16;
constexpr State kInitialState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// Step i of a round reads word (`firstWord` + `wordStride` * i) % 16; the second round begins 1,
// 6, 11, 0. The strides are odd, so a round reads each word once.
struct Round {
    uint32_t (*mix)(uint32_t b, uint32_t c, uint32_t d);
    size_t firstWord;
    size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return (d & b) | (~d & c); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

// The whole part of 2^32 times |sin(step + 1)|, in radians; steps count from 0 to 63 across the
// rounds.
uint32_t sineConstant(size_t step) { return uint32_t(std::ldexp(std::abs(std::sin(double(step + 1))), 32)); }

uint32_t littleEndianWord(std::string_view block, size_t index) {
    uint32_t word = 0;
    // The cast to `uint8_t` keeps a negative `char` from spreading its sign into the higher bytes.
    for (size_t i = 0; i < 4; ++i) word |= uint32_t{uint8_t(block[index * 4 + i])} << (8 * i);
    return word;
}

void appendLittleEndian(std::string& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out += char(value >> (8 * i));
}

void absorb(State& state, std::string_view block) {
    State work = state;
    size_t step = 0;
    for (const Round& round : kRounds) {
        for (size_t i = 0; i < kStepsPerRound; ++i) {
            const auto [a, b, c, d] = work;
            const uint32_t word = littleEndianWord(block, (round.firstWord + round.wordStride * i) % kStepsPerRound);
            const uint32_t sum = a + round.mix(b, c, d) + sineConstant(step++) + word;
            work = {d, b + std::rotl(sum, round.rotations[i % 4]), b, c};
        }
    }
    // The block's result is added to the state it started from, which the next block then builds
    // on.
    for (size_t i = 0; i < state.size(); ++i) state[i] += work[i];
}

std::string padded(std::string_view bytes) {
    std::string message(bytes);
    // This byte is added even to a message that already fits. 55 bytes still pad to one block,
    // while 56 need two.
    message += '\x80';
    while (message.size() % kBlockBytes != kBlockBytes - kLengthBytes) message += '\0';
    // The length is that of the unpadded input, in bits.
    appendLittleEndian(message, uint64_t{bytes.size()} * 8, kLengthBytes);
    return message;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    const std::string message = padded(bytes);
    State state = kInitialState;
    for (size_t at = 0; at < message.size(); at += kBlockBytes) {
        absorb(state, std::string_view(message).substr(at, kBlockBytes));
    }
    std::string digest;
    for (const uint32_t word : state) appendLittleEndian(digest, word, sizeof word);
    return toHex(digest);
}

}  // namespace quorrix
