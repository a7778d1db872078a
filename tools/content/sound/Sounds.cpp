#include <cmath>
#include <cstdint>
#include <limits>

#include "content/Steps.h"
#include "content/output/Filter.h"
#include "content/sound/Synthesis.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

/// As a mono 16-bit file of the simplest kind that the encoder reads: six big-endian fields, then the samples.
std::string toAuFile(const Samples& samples) {
    constexpr uint32_t kHeaderBytes = 24;
    constexpr uint32_t kLinear16 = 3;
    std::string file = ".snd";
    const auto append = [&](uint32_t value, int bytes) {
        while (bytes-- > 0) file += static_cast<char>(value >> (8 * bytes));
    };
    for (const uint32_t field : {kHeaderBytes, uint32_t(samples.size() * 2), kLinear16, uint32_t(kSampleRate), 1u}) {
        append(field, 4);
    }
    for (const float sample : samples) append(uint32_t(std::lround(sample * std::numeric_limits<int16_t>::max())), 2);
    return file;
}

std::string encode(const Source& sound) {
    // Given a file rather than "-", lame notes in it how much padding to skip, without which a loop would have a gap.
    const auto mp3 =
        runFilter({"lame", "--quiet", "-V", "4", "/dev/stdin", "/dev/stdout"}, toAuFile(synthesise(sound)));
    if (!mp3) sound.fail("lame cannot encode this sound");
    return *mp3;
}

}  // namespace

void compileSounds(Project& project) {
    const auto sounds = project.sources.definitions("sounds");
    project.problems.attemptEach(sounds, [&](const Source& sound) {
        const std::string mp3 = project.output.cached(SYNTHESISER_DIGEST + sound.dump(), [&] { return encode(sound); });
        project.output.write(concat("soundFX/", sound.key, ".mp3"), mp3);
    });
}

}  // namespace quorrix::content
