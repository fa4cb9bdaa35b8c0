#include "bake/Sound.h"

#include <algorithm>
#include <numbers>
#include <span>

#include "bake/Text.h"

namespace playnest::bake {
namespace {

constexpr double kPi = std::numbers::pi;

constexpr double kAttack = 0.002;
constexpr double kVoiceAttack = 0.015;
constexpr double kRelease = 0.03;
/// Room for the filters and the echoes to die away in.
constexpr double kTail = 1;
constexpr double kLowestHertz = 30;
constexpr double kHighestHertz = 10000;
/// A sound ends where it has fallen this far below its peak, in decibels.
constexpr double kTailFloor = -44;
constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.02;
/// A held note sounds far louder than a knock with the same peak, so no stretch of kLoudnessSpan seconds may
/// average more than this, in decibels from the sound's level.
constexpr double kLoudest = -8;
constexpr double kLoudnessSpan = 0.1;

constexpr float kSilent = 1e-6f;
constexpr float kFaint = 0.005f;
constexpr float kClipped = 0.99f;
constexpr float kAudibleStep = 0.004f;

float peakOf(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void addTo(Signal& mix, const Signal& part, size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += float(part[i] * gain);
}

void fadeEnds(Signal& signal, double inSamples, double outSamples) {
    const auto ease = [](double share) { return share >= 1 ? 1 : std::pow(std::sin(share * kPi / 2), 2); };
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= float(ease(double(i) / inSamples) * ease(double(signal.size() - 1 - i) / outSamples));
    }
}

Signal playNote(const Note& note, Orchestra& orchestra) {
    const Source source = note.layer.source;
    const bool sampled = source == Source::Instrument || source == Source::Drums;
    Signal signal = sampled ? orchestra.play(note) : synthesize(note);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= float(note.volumeAt(double(i) / kWorkingRate));
    if (sampled) {
        fadeEnds(signal, 1, note.layer.ring * kWorkingRate);
    } else if (!note.endless) {
        const double attack = source == Source::Voice ? kVoiceAttack : kAttack;
        fadeEnds(signal, attack * kWorkingRate, std::min(kRelease, note.length / 3) * kWorkingRate);
    }
    return signal;
}

/// Every layer peaks at its own `gain`, so a recipe can be balanced without knowing how loud each instrument is.
void addLayer(Signal& mix, const Layer& layer, const std::vector<Note>& notes, Orchestra& orchestra) {
    Signal part;
    for (const Note& note : notes) addTo(part, playNote(note, orchestra), samplesIn(note.start), note.gain);
    const float peak = peakOf(part);
    if (peak < kSilent) fail("is silent; is the note out of the instrument's range?");
    const double gain = std::ranges::max(layer.gain.points, {}, &Curve::Point::value).value;
    addTo(mix, part, 0, fromDecibels(gain) / peak);
}

/// A small, soft room: a few echoes that lose their treble as they die away.
void addRoom(Signal& signal, double amount) {
    constexpr double kDecayTime = 0.7, kDullness = 0.45, kEchoGain = 0.3;
    const Signal dry = signal;
    for (const double delay : {0.0231, 0.0293, 0.0367, 0.0419, 0.0473, 0.0557}) {
        const double feedback = fromDecibels(-60 * delay / kDecayTime);
        Signal line(samplesIn(delay));
        double dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % line.size()];
            dulled = std::lerp(double(slot), dulled, kDullness);
            slot = float(dry[i] + dulled * feedback);
            signal[i] += float(dulled * amount * kEchoGain);
        }
    }
}

void removeRumble(Signal& signal) {
    double drift = 0;
    for (float& sample : signal) {
        drift += (sample - drift) * 2 * kPi * kLowestHertz / kWorkingRate;
        sample -= float(drift);
    }
}

/// Lays whatever sounds past the end of a loop over its start.
Signal wrapped(const Signal& signal, size_t length) {
    Signal loop(length);
    for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

/// Down to kStoredRate through a windowed sinc. It reads round the ends, where a one-shot has its silent tail.
Signal halveRate(const Signal& signal) {
    constexpr size_t kReach = 32;
    std::vector<double> taps;
    for (double offset = -double(kReach); offset <= kReach; ++offset) {
        const double angle = 2 * kPi * kHighestHertz / kWorkingRate * offset;
        taps.push_back((offset == 0 ? 1 : std::sin(angle) / angle) * (1 + std::cos(kPi * offset / kReach)));
    }
    Signal ring(signal.end() - kReach, signal.end());
    addTo(ring, signal, kReach, 1);
    ring.insert(ring.end(), signal.begin(), signal.begin() + kReach);

    Signal half(signal.size() / 2);
    for (size_t i = 0; i < half.size(); ++i) {
        for (size_t tap = 0; tap < taps.size(); ++tap) half[i] += float(taps[tap] * ring[2 * i + tap]);
    }
    return half;
}

void trimTail(Signal& sound) {
    const double floor = peakOf(sound) * fromDecibels(kTailFloor);
    const size_t size = sound.size();
    size_t end = size;
    while (end > 0 && std::abs(sound[end - 1]) < floor) --end;
    sound.resize(std::min(size, end + size_t(kFadeOut * kStoredRate)));
}

double loudnessOf(const Signal& sound) {
    const auto span = size_t(kLoudnessSpan * kStoredRate);
    double energy = 0, most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i] - (i < span ? 0 : sound[i - span] * sound[i - span]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(span));
}

void setLevel(Signal& sound, double level) {
    const double gain = fromDecibels(level) * std::min(1.0 / peakOf(sound), fromDecibels(kLoudest) / loudnessOf(sound));
    for (float& sample : sound) sample *= float(gain);
}

/// From the name, so that editing one sound does not reshuffle the others in its file.
uint64_t seedOf(std::string_view name) {
    uint64_t seed = 0;
    for (const unsigned char letter : name) seed = seed * 131 + letter;
    return seed;
}

/// Whether the wave turns far more sharply at the seam than anywhere near it.
bool seamClicks(const Signal& loop) {
    constexpr int kSeam = 6, kNear = 400;
    const auto at = [&](int offset) { return loop[(loop.size() + offset) % loop.size()]; };
    float atSeam = 0, nearSeam = 0;
    for (int offset = -kNear; offset <= kNear; ++offset) {
        float& sharpest = std::abs(offset) <= kSeam ? atSeam : nearSeam;
        sharpest = std::max(sharpest, std::abs(at(offset - 1) - 2 * at(offset) + at(offset + 1)));
    }
    return atSeam > kAudibleStep && atSeam > 2 * nearSeam;
}

}  // namespace

Signal renderSound(const Recipe& recipe, Orchestra& orchestra) {
    if (recipe.layers.empty()) fail("has no layers");
    Signal mix;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        const Layer& layer = recipe.layers[i];
        const std::string where = fmt::format("layer {}", i + 1);
        Dice dice(seedOf(where + recipe.fileName()));
        within(where, [&] { addLayer(mix, layer, schedule(layer, recipe.loop, dice), orchestra); });
    }
    mix.resize(mix.size() + samplesIn(kTail));
    if (recipe.room > 0) addRoom(mix, recipe.room);
    removeRumble(mix);

    Signal sound = halveRate(recipe.loop ? wrapped(mix, samplesIn(*recipe.loop)) : mix);
    if (!recipe.loop) {
        sound.resize(sound.size() - size_t(kFadeOut * kStoredRate));  // The filter has carried the start round to here.
        trimTail(sound);
        fadeEnds(sound, kFadeIn * kStoredRate, kFadeOut * kStoredRate);
    }
    setLevel(sound, recipe.level);
    return sound;
}

void checkSound(const Signal& sound, bool loops) {
    const float peak = peakOf(sound);
    if (peak < kFaint) fail("is silent");
    if (peak > kClipped) fail("is clipped");
    if (loops && seamClicks(sound)) fail("clicks at its seam; a curve that fills the loop must end where it starts");
    if (!loops && std::max(std::abs(sound.front()), std::abs(sound.back())) > kAudibleStep) fail("clicks at an end");
}

std::string encodeWav(const Signal& sound) {
    constexpr uint32_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36, kPcm = 1, kMono = 1;
    const auto dataBytes = uint32_t(sound.size() * kSampleBytes);
    std::string bytes;
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
    };
    bytes += "RIFF";
    put(kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kMono, 2);
    put(kStoredRate, 4);
    put(kStoredRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const float sample : sound) put(uint32_t(std::lround(sample * INT16_MAX)), kSampleBytes);
    return bytes;
}

}  // namespace playnest::bake
