/*
 * Turns a description into samples: each line of notes is added to one shared mix, then come an
 * optional room, an optional loop and the loudness. The order matters. The room lengthens the mix,
 * so it comes before the loop folds the excess back, and loudness is measured on what then
 * remains.
 */
#include "content/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

constexpr float kLoudness = -19;
/// No sample of a sound lies further from zero; the rest is room for the encoder and for sounds that overlap.
constexpr float kHighestPeak = 0.6f;
constexpr float kUsualStep = 0.08f;
// About -66 decibels, measured after the gain has been applied.
constexpr float kSilence = 0.0005f;

size_t samplesIn(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }
float gainOf(float decibels) { return std::pow(10.f, decibels / 20); }

/// From a name such as "C4", "F#5" or "Bb3".
float pitchOf(std::string_view name, const Source& where) {
    // The position of a letter is its semitone above C: D is at 2, E at 4, F at 5 and B at 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t degree = kScale.find(name.substr(0, 1));
    const int shift = name.size() > 2 ? (name[1] == '#') - (name[1] == 'b') : 0;
    const auto octave = name.size() > 1 ? parseInt(name.substr(shift == 0 ? 1 : 2)) : std::nullopt;
    if (degree == std::string_view::npos || !octave) where.fail(concat("'", name, "' is not a note"));
    // "A4" gives 12 * 5 + 9 = 69, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return float(12 * (*octave + 1) + int(degree) + shift);
}

/// The steps of a line, as often as it repeats. Bar lines are only for the eye.
std::vector<std::string> stepsOf(const Source& line) {
    std::vector<std::string> steps;
    // A fraction rounds up, so 1.5 plays two rounds; zero or less plays none.
    for (int round = 0; float(round) < line.numberOr("repeat", 1); ++round) {
        std::istringstream words(line.require("play").text());
        for (std::string word; words >> word;) {
            if (word != "|") steps.push_back(word);
        }
    }
    return steps;
}

void playLine(const Source& line, Samples& mix) {
    line.allowOnly({"play", "voice", "step", "at", "gain", "slide", "transpose", "repeat", "loose"});
    const Voice& voice = rowNamed(voices(), line.require("voice").text(), line);
    const float step = line.numberOr("step", kUsualStep);
    const float at = line.numberOr("at", 0);
    const float loose = line.numberOr("loose", 0);
    if (step <= 0 || at < 0 || loose < 0) line.fail("times cannot be negative, nor a step zero");

    // Seeded from the length of the mix so far, so the same description gives the same sound on
    // every run.
    std::minstd_rand random(static_cast<unsigned>(mix.size() + 1));
    const auto chance = [&] { return float(random()) / float(std::minstd_rand::max()); };
    const auto steps = stepsOf(line);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "." || steps[i] == "-") continue;
        // Each "-" lengthens the note before it: in "C4 - - E4" with a step of 0.1, C4 lasts 0.3
        // seconds and E4 starts at 0.3. After a rest, "-" is just more rest.
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        std::istringstream chord(steps[i]);
        // Every note of a chord draws its own chances, so a loose chord is spread. With loose at
        // 0.2 a note starts up to a fifth of a step late and loses up to a fifth of its gain.
        for (std::string name; std::getline(chord, name, '+');) {
            const Note note{.start = at + step * (float(i) + loose * chance()),
                            .length = step * float(held),
                            .pitch = pitchOf(name, line) + line.numberOr("transpose", 0),
                            .slide = line.numberOr("slide", 0),
                            .gain = line.numberOr("gain", 1) * (1 - std::min(loose, 1.f) * chance())};
            play(voice, note, mix);
        }
    }
}

/// Delays of unrelated lengths, each feeding a duller copy of itself back, sound like a small room.
void addRoom(Samples& mix, float amount) {
    constexpr float kDelays[] = {0.0437f, 0.0593f, 0.0731f, 0.0899f, 0.1133f};
    constexpr float kFeedback = 0.6f;
    constexpr float kBrightness = 0.35f;
    constexpr float kTail = 1.5f;
    mix.resize(mix.size() + samplesIn(kTail));
    // Each delay reads this copy, so that the echoes of one do not enter the next.
    const Samples dry = mix;
    for (const float delay : kDelays) {
        Samples line(samplesIn(delay));
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // A ring buffer: the slot still holds what was stored one delay ago, or zero on the
            // first round, and must be read before it is overwritten below.
            float& slot = line[i % line.size()];
            dulled += kBrightness * (slot - dulled);
            mix[i] += dulled * amount / 2;
            slot = dry[i] + dulled * kFeedback;
        }
    }
}

/// What rings on past the end sounds at the start, as it would on the second time round.
void closeLoop(Samples& mix, size_t length) {
    // With a length of 100, sample 250 is added to sample 50. A mix shorter than the loop is
    // padded with silence instead.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void setLoudness(Samples& mix, float decibels, const Source& sound) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Also keeps the division by the peak below from dividing by zero.
    if (peak == 0) sound.fail("this sound is silent");
    // The lower gain wins, so a sound with sharp peaks can end up quieter than asked.
    const float gain = std::min(gainOf(decibels - loudnessOf(mix)), kHighestPeak / peak);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

float loudnessOf(const Samples& samples) {
    // The running sum gains the newest sample and drops the one that leaves the window. A sound
    // shorter than the window is still divided by its full size, and so counts as quieter.
    const size_t window = samplesIn(0.1f);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return float(10 * std::log10(most / double(window)));
}

Samples synthesise(const Source& sound) {
    if (sound.isMap()) sound.allowOnly({"voices", "level", "loop", "echo"});
    Samples mix;
    for (const Source& line : (sound.isMap() ? sound.require("voices") : sound).list()) playLine(line, mix);
    if (const Source* echo = sound.find("echo")) addRoom(mix, echo->number());

    // A loop must keep its exact length, so only other sounds have their quiet end trimmed below.
    const size_t loop = samplesIn(std::max(sound.numberOr("loop", 0), 0.f));
    if (loop > 0) closeLoop(mix, loop);
    setLoudness(mix, kLoudness + sound.numberOr("level", 0), sound);
    while (loop == 0 && mix.size() > 1 && std::abs(mix.back()) < kSilence) mix.pop_back();
    return mix;
}

}  // namespace quorrix::content
