#include "bake/Note.h"

#include <algorithm>
#include <numbers>

namespace playnest::bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDefaultLength = 0.2;
/// A pluck has fallen to e to the minus this by the end of its note.
constexpr double kPluckDecay = 4.5;

constexpr double kHighestPartial = 7000;
constexpr int kMostPartials = 48;
constexpr double kThirdFormant = 3400;
/// Wide, so that a high voice, whose partials lie far apart, keeps an even volume as it glides.
constexpr double kFormantWidth = 170;

/// The nearest key of C major, the one key of every sound.
double nearestInKey(double key) {
    constexpr bool kInKey[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    const double nearest = std::round(key);
    if (kInKey[(int(nearest) % 12 + 12) % 12]) return nearest;
    // Each black key lies between two white ones.
    return key < nearest ? nearest - 1 : nearest + 1;
}

/// A note scattered by chance lands on C major, unless it is a drum or a noise, which have no key.
double landInKey(const Layer& layer, const Step& step, double transpose) {
    const bool pitched = layer.source != Source::Drums && layer.source != Source::Noise;
    if (!pitched || layer.scatter == 0 || step.pitches.empty()) return transpose;
    const double key = step.pitches.front().at(0) + transpose;
    return transpose + nearestInKey(key) - key;
}

/// From -1 to 1. In an endless note the rate is rounded to fit the loop.
double sway(const Note& note, Wobble wobble, double time) {
    const double rate = note.endless ? std::ceil(wobble.rate * note.length - 0.5) / note.length : wobble.rate;
    return std::sin(2 * kPi * rate * time);
}

double shapeAt(Shape shape, double progress) {
    switch (shape) {
        case Shape::Pluck: return std::exp(-kPluckDecay * progress);
        case Shape::Swell: return std::pow(std::sin(kPi * progress), 2);
        case Shape::Fade: return 1 - progress;
        case Shape::Hold: break;
    }
    return 1;
}

double secondsAt(size_t sample) {
    return double(sample) / kWorkingRate;
}

double waveWeight(Wave wave, int partial) {
    const bool odd = partial % 2 == 1;
    switch (wave) {
        case Wave::Soft: return 1.0 / (partial * partial);
        case Wave::Hollow: return odd ? 1.0 / partial : 0;
        case Wave::Buzz: return 1.0 / partial;
        case Wave::Sine: break;
    }
    return partial == 1 ? 1 : 0;
}

/// How much of a partial a mouth lets through: a little of the fundamental, and most near its three resonances.
double mouthWeight(double first, double second, int partial, double hertz) {
    const auto near = [&](double formant) { return 1 / (1 + std::pow((hertz - formant) / kFormantWidth, 2)); };
    const double openness = std::min(second / 1400, 1.0);
    return 0.45 / (partial * partial) + near(first) + 0.45 * near(second) + 0.08 * openness * near(kThirdFormant);
}

std::vector<double> cyclesPerSample(const Note& note) {
    std::vector<double> speeds(samplesIn(note.length));
    double cycles = 0;
    for (size_t i = 0; i < speeds.size(); ++i) {
        speeds[i] = frequencyOf(note.keyAt(secondsAt(i))) / kWorkingRate;
        cycles += speeds[i];
    }
    if (note.endless) {
        for (double& speed : speeds) speed *= std::round(cycles) / cycles;
    }
    return speeds;
}

/// A tone or a voice, as a sum of partials of even power.
Signal partials(const Note& note) {
    const Layer& layer = note.layer;
    const bool sung = layer.source == Source::Voice;
    const int count = !sung && layer.wave == Wave::Sine ? 1 : kMostPartials;
    Signal signal;
    double phase = 0;
    for (const double speed : cyclesPerSample(note)) {
        const double progress = secondsAt(signal.size()) / note.length;
        const double first = layer.firstFormant.at(progress), second = layer.secondFormant.at(progress);
        double sum = 0, power = 0;
        for (int partial = 1; partial <= count; ++partial) {
            const double hertz = partial * speed * kWorkingRate;
            if (partial > 1 && hertz >= kHighestPartial) break;
            double weight = sung ? mouthWeight(first, second, partial, hertz) : waveWeight(layer.wave, partial);
            if (partial > 1) weight *= 1 - hertz / kHighestPartial;
            sum += weight * std::sin(2 * kPi * partial * phase);
            power += weight * weight;
        }
        signal.push_back(float(sum / std::sqrt(power)));
        phase += speed;
    }
    return signal;
}

/// A state-variable filter, which stays stable however fast it is swept.
class SweptFilter {
public:
    SweptFilter(Filter kind, double resonance) : kind_(kind), damping_(1 / resonance) {}

    double pass(double input, double hertz) {
        const double g = std::tan(kPi * std::min(hertz / kWorkingRate, 0.45));
        const double band = (bandState_ + g * (input - lowState_)) / (1 + g * (g + damping_));
        const double low = lowState_ + g * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        if (kind_ == Filter::High) return input - damping_ * band - low;
        return kind_ == Filter::Low ? low : band;
    }

private:
    Filter kind_;
    double damping_, bandState_ = 0, lowState_ = 0;
};

Signal noise(const Note& note) {
    Signal signal(samplesIn(note.length));
    SweptFilter filter(note.layer.filter, note.layer.resonance);
    // A second lap of the same noise starts with the filter as the lap will leave it, so its ends meet.
    for (int lap = 0; lap < (note.endless ? 2 : 1); ++lap) {
        Dice dice(note.seed);
        for (size_t i = 0; i < signal.size(); ++i) {
            const double hertz = frequencyOf(note.keyAt(secondsAt(i)));
            // A filter lets more noise through the higher it is set; a sweep should not get louder for it.
            const double evening = note.layer.filter == Filter::High ? 1 : 1 / std::sqrt(hertz);
            signal[i] = float(filter.pass(dice.swing(), hertz) * evening);
        }
    }
    return signal;
}

}  // namespace

double Note::keyAt(double time) const {
    const double progress = time / length;
    return pitch.at(progress) + transpose + layer.bend.at(progress) +
           layer.vibrato.depth * sway(*this, layer.vibrato, time);
}

double Note::volumeAt(double time) const {
    const double progress = std::min(time / length, 1.0);
    const double dip = layer.tremolo.depth * (1 - sway(*this, layer.tremolo, time)) / 2;
    return layer.volume.at(progress) * shapeAt(layer.shape, progress) * (1 - dip);
}

std::vector<Note> schedule(const Layer& layer, std::optional<double> loop, Dice& dice) {
    const bool endless = loop && !layer.length && !layer.step && layer.tune.size() == 1 && layer.repeat == 1;
    const double length =
        endless ? *loop : layer.length.value_or(layer.step.value_or(0) > 0 ? *layer.step : kDefaultLength);
    const double beat = layer.step.value_or(length);
    double tuneLength = 0;
    for (const Step& step : layer.tune) tuneLength += step.beats * beat;
    const double every = layer.every.value_or(loop ? *loop / layer.repeat : tuneLength);
    const double lastStart = (layer.repeat - 1) * every + tuneLength - layer.tune.back().beats * beat;

    std::vector<Note> notes;
    for (int round = 0; round < layer.repeat; ++round) {
        double time = round * every;
        for (const Step& step : layer.tune) {
            const double progress = lastStart > 0 ? time / lastStart : 0;
            const double start = layer.start + time + layer.jitter * dice.share();
            const double transpose =
                landInKey(layer, step, layer.transpose.at(progress) + layer.scatter * dice.swing());
            const double gain = fromDecibels(layer.gain.at(progress) - layer.vary * dice.share());
            for (const Curve& pitch : step.pitches) {
                notes.push_back({layer, pitch, start, length * step.beats, transpose, gain, dice.next(), endless});
            }
            time += step.beats * beat;
        }
    }
    return notes;
}

Signal synthesize(const Note& note) {
    return note.layer.source == Source::Noise ? noise(note) : partials(note);
}

}  // namespace playnest::bake
