#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playnest::bake {

/// A value that moves in straight lines from point to point, as progress goes from 0 to 1.
struct Curve {
    struct Point {
        double progress, value;
    };
    std::vector<Point> points;

    Curve(double constant = 0) : points{{0, constant}} {}
    double at(double progress) const;
};

/// Vibrato, with its depth in semitones, or tremolo, with its depth as a share of the volume.
struct Wobble {
    double rate = 0, depth = 0;
};

enum class Source { Instrument, Drums, Tone, Voice, Noise };
enum class Wave { Sine, Soft, Hollow, Buzz };
enum class Filter { Band, Low, High };
enum class Shape { Hold, Pluck, Swell, Fade };

/// One word of a layer's tune: a note, a chord, or a rest if it has no pitches.
struct Step {
    /// In MIDI keys: 60 is middle C.
    std::vector<Curve> pitches;
    double beats = 1;
};

/// One line of a recipe. docs/assets.md explains the options; times are in seconds.
struct Layer {
    Source source = Source::Tone;
    int program = 0;
    std::vector<Step> tune;

    double start = 0;
    std::optional<double> length, step, every;
    double ring = 0.3;
    int repeat = 1;
    double jitter = 0, scatter = 0, vary = 0;

    // These two move over the whole layer; the curves below them move over each note.
    Curve gain, transpose;
    Curve bend, volume = 1;
    Curve firstFormant = 900, secondFormant = 1400;
    Wobble vibrato, tremolo;
    Shape shape = Shape::Hold;
    int velocity = 96;
    Wave wave = Wave::Sine;
    Filter filter = Filter::Band;
    double resonance = 1;
};

struct Recipe {
    std::string name;
    /// 1, or from 2 on for the takes that `take` lines begin: other versions of the sound, of which the app plays one.
    int take = 1;
    /// The length of a loop.
    std::optional<double> loop;
    /// The highest peak, in dBFS.
    double level = 0;
    double room = 0;
    std::vector<Layer> layers;

    /// The name of its file: `name`, or `name~2` for the second take.
    std::string fileName() const;
};

/// Reads the text of a `.sounds` file. A fault throws a BakeError with its line and its sound.
std::vector<Recipe> parseRecipes(std::string_view text);

double frequencyOf(double key);

}  // namespace playnest::bake
