/*
 * Reads the text of a sound file into recipes, one line at a time. A "sound" line opens a recipe,
 * a "take" line opens another with the same heading, and any other line adds a layer to the latest
 * one, so the order of lines matters. Within a layer, the first word picks the source, words with
 * "=" set options and the rest are steps of the tune. Values are checked against their ranges as
 * they are read, and a bad one throws. The curves built here are read later through Curve::at.
 */
#include "bake/Recipe.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include "bake/Orchestra.h"
#include "bake/Text.h"

namespace playnest::bake {
namespace {

constexpr double kOneShotLevel = -3;
constexpr double kLoopLevel = -9;
// Above zero, because a note's times are divided by its length. At the working rate this is 88
// samples.
constexpr double kShortest = 0.002;
constexpr double kLongest = 60;
constexpr double kConcertKey = 69, kConcertHertz = 440;

using Words = std::span<const std::string>;

struct Vowel {
    double firstFormant, secondFormant;
};

// Both ends of the range are allowed.
double number(std::string_view word, double lowest, double highest) {
    const std::optional<double> value = toNumber(word);
    if (!value || *value < lowest || *value > highest) fail("\"{}\" is no number from {} to {}", word, lowest, highest);
    return *value;
}

// Captures the limits by value, since the reader it returns outlives this call.
auto between(double lowest, double highest) {
    return [=](std::string_view word) { return number(word, lowest, highest); };
}

// The names are gathered while searching, so a failure can list every choice.
template <typename Value>
Value choose(std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        names += fmt::format(" {}", name);
    }
    fail("\"{}\" is none of:{}", word, names);
}

/// What comes before and after the first `mark`; the second is empty if there is none.
std::pair<std::string_view, std::string_view> cut(std::string_view word, char mark) {
    const size_t at = word.find(mark);
    return {word.substr(0, at), at == word.npos ? "" : word.substr(at + 1)};
}

/// The key of a note such as C4, F#5 or Bb2, or of a frequency in hertz.
double pitch(std::string_view word) {
    // A plain number is a frequency, and its key may be fractional: 440 gives 69 and 220 gives 57.
    if (toNumber(word)) return kConcertKey + 12 * std::log2(number(word, 20, 12000) / kConcertHertz);
    // The place of the letter in this string is its semitone above C, with blanks for the black
    // keys: F is at 5 and B at 11.
    const size_t semitone = word.size() < 2 ? word.npos : std::string_view("C D EF G A B").find(word[0]);
    const std::string_view accidental = word.size() < 2 ? "" : word.substr(1, word.size() - 2);
    if (semitone == word.npos || !std::isdigit(word.back())) fail("\"{}\" is no note or frequency", word);
    const int shift = choose<int>(accidental, {{"", 0}, {"#", 1}, {"b", -1}});
    // C4 is 12 * 5 + 0 = 60, and Bb2 is 12 * 3 + 11 - 1 = 46. The octave is the last character
    // alone, so it runs from 0 to 9.
    return 12 * (word.back() - '0' + 1) + int(semitone) + shift;
}

/// The resonances of a small mouth, in hertz.
Vowel vowel(std::string_view word) {
    return choose<Vowel>(word, {{"a", {950, 1450}},
                                {"e", {620, 2300}},
                                {"i", {380, 2900}},
                                {"o", {560, 950}},
                                {"u", {380, 800}},
                                {"m", {250, 400}}});
}

/// Reads `a>b>c`. Points are evenly spaced, unless they say where they lie: `a>b@.2>c`.
template <typename ReadValue>
Curve curve(std::string_view word, ReadValue readValue) {
    const std::vector<std::string> points = split(word, ">");
    if (points.empty()) fail("a value is missing");
    Curve result;
    // Drops whatever points a new curve starts with, so that only those in the word count.
    result.points.clear();
    double previous = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [value, place] = cut(points[i], '@');
        // Shares out what is left after the previous point. In `a>b@.2>c>d`, c lies at 0.2 + 0.8 /
        // 2 = 0.6 and d at 0.6 + 0.4 / 1 = 1.
        const double evenly = i == 0 ? 0 : previous + (1 - previous) / double(points.size() - i);
        // A place may not lie before the previous one, which keeps the points sorted for the
        // search in Curve::at. Two points at the same place make a jump.
        previous = place.empty() ? evenly : number(place, previous, 1);
        result.points.push_back({previous, readValue(value)});
    }
    return result;
}

// Only the limit on the depth differs between callers: vibrato allows 24 and tremolo 1.
Wobble wobble(std::string_view word, double deepest) {
    const auto [rate, depth] = cut(word, ',');
    if (depth.empty()) fail("\"{}\" should be rate,depth", word);
    return {number(rate, 0.1, 200), number(depth, 0, deepest)};
}

// Reads `C4+E4*2` as two pitches held for two beats. The beats are cut off first and apply to the
// whole chord; without them a step lasts one beat.
Step readStep(std::string_view word, Source source) {
    const auto [chord, beats] = cut(word, '*');
    Step step{.beats = beats.empty() ? 1 : number(beats, 0.1, 64)};
    // A rest keeps its beats but has no pitches, so it takes up time in the tune and makes no
    // note.
    if (chord == "-") return step;
    for (const std::string& note : split(chord, "+")) {
        // The chord is split before its curves are read, so each note can glide by itself, as in
        // `C4>G4+E4`. A drum's name becomes a curve that stays on its key.
        step.pitches.push_back(source == Source::Drums ? Curve(drumKey(note)) : curve(note, pitch));
    }
    return step;
}

// Like the two setters below, returns false for a name it does not know, so that readLayer can try
// the next. A known name with a bad value throws instead.
bool setTiming(Layer& layer, std::string_view name, std::string_view value) {
    if (name == "at")
        layer.start = number(value, 0, kLongest);
    else if (name == "for")
        layer.length = number(value, kShortest, kLongest);
    else if (name == "step")
        layer.step = number(value, 0, kLongest);
    else if (name == "ring")
        layer.ring = number(value, kShortest, kLongest);
    else if (name == "repeat")
        layer.repeat = int(number(value, 1, 1000));
    else if (name == "every")
        layer.every = number(value, kShortest, kLongest);
    else if (name == "jitter")
        layer.jitter = number(value, 0, kLongest);
    else
        return false;
    return true;
}

bool setExpression(Layer& layer, std::string_view name, std::string_view value) {
    if (name == "gain")
        layer.gain = curve(value, between(-60, 20));
    else if (name == "volume")
        layer.volume = curve(value, between(0, 1));
    else if (name == "vary")
        layer.vary = number(value, 0, 60);
    else if (name == "transpose")
        layer.transpose = curve(value, between(-48, 48));
    else if (name == "bend")
        layer.bend = curve(value, between(-36, 36));
    else if (name == "scatter")
        layer.scatter = number(value, 0, 36);
    else if (name == "vibrato")
        layer.vibrato = wobble(value, 24);
    else if (name == "tremolo")
        layer.tremolo = wobble(value, 1);
    else if (name == "shape")
        layer.shape = choose<Shape>(
            value, {{"hold", Shape::Hold}, {"pluck", Shape::Pluck}, {"swell", Shape::Swell}, {"fade", Shape::Fade}});
    else
        return false;
    return true;
}

/// The options that only one kind of source has.
bool setTimbre(Layer& layer, std::string_view name, std::string_view value) {
    // An option that belongs to another source counts as unknown: `wave` on a noise ends in the
    // error of readLayer.
    const Source source = layer.source;
    if (name == "velocity" && (source == Source::Instrument || source == Source::Drums)) {
        layer.velocity = int(number(value, 1, 127));
    } else if (name == "wave" && source == Source::Tone) {
        layer.wave = choose<Wave>(
            value, {{"sine", Wave::Sine}, {"soft", Wave::Soft}, {"hollow", Wave::Hollow}, {"buzz", Wave::Buzz}});
    } else if (name == "vowel" && source == Source::Voice) {
        // The word is read twice, once for each formant, so both curves have their points at the
        // same places and glide together.
        layer.firstFormant = curve(value, [](std::string_view word) { return vowel(word).firstFormant; });
        layer.secondFormant = curve(value, [](std::string_view word) { return vowel(word).secondFormant; });
    } else if (name == "filter" && source == Source::Noise) {
        layer.filter = choose<Filter>(value, {{"band", Filter::Band}, {"low", Filter::Low}, {"high", Filter::High}});
    } else if (name == "q" && source == Source::Noise) {
        layer.resonance = number(value, 0.3, 60);
    } else {
        return false;
    }
    return true;
}

// Any word that is not one of the four built-in sources must be the name of an instrument, and an
// unknown one throws an error that lists them all.
Layer layerOf(std::string_view source) {
    if (source == "tone") return {.source = Source::Tone};
    if (source == "voice") return {.source = Source::Voice};
    if (source == "noise") return {.source = Source::Noise};
    if (source == "drums") return {.source = Source::Drums, .program = kDrumKit};
    return {.source = Source::Instrument, .program = instrumentProgram(source)};
}

Layer readLayer(Words words) {
    // The source is settled before any other word is read, because steps and timbre options depend
    // on it. The options and steps after it may be mixed in any order.
    Layer layer = layerOf(words[0]);
    for (const std::string& word : words.subspan(1)) {
        const auto [name, value] = cut(word, '=');
        // Without a "=", cut gives back the whole word as the name, which marks a step.
        if (name == word) {
            layer.tune.push_back(readStep(word, layer.source));
        } else if (!setTiming(layer, name, value) && !setExpression(layer, name, value) &&
                   !setTimbre(layer, name, value)) {
            fail("{} has no option \"{}\"", words[0], name);
        }
    }
    // schedule reads the last step of the tune, so a layer must have at least one.
    if (layer.tune.empty()) fail("{} has nothing to play", words[0]);
    return layer;
}

Recipe readHeading(Words words) {
    if (words.size() < 2 || !isAssetName(words[1])) fail("a sound needs a name of letters, digits and '-'");
    Recipe recipe{.name = words[1]};
    // Kept apart until the whole line is read, as the default depends on `loop`, which may come
    // after `level`.
    std::optional<double> level;
    for (const std::string& word : words.subspan(2)) {
        const auto [name, value] = cut(word, '=');
        if (name == "loop")
            recipe.loop = number(value, 0.1, kLongest);
        else if (name == "level")
            level = number(value, -30, -1);
        else if (name == "room")
            recipe.room = number(value, 0, 1);
        else
            fail("a sound has no option \"{}\"", name);
    }
    recipe.level = level.value_or(recipe.loop ? kLoopLevel : kOneShotLevel);
    return recipe;
}

/// Another take of the sound before it, with the same options and layers of its own.
Recipe nextTake(const Recipe& previous, Words words) {
    if (words.size() > 1) fail("a take has no options; they are the sound's");
    if (previous.layers.empty()) fail("the take before this one has no layers");
    // The copy carries over the name, loop, level and room; only the layers start afresh and the
    // take's number goes up.
    Recipe take = previous;
    take.layers.clear();
    ++take.take;
    return take;
}

/// A comment starts at a word that starts with '#', which leaves F#4 alone.
std::vector<std::string> wordsOf(std::string_view line) {
    // A carriage return counts as a blank, so files with Windows line ends read the same.
    std::vector<std::string> words = split(line, " \t\r");
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
    return words;
}

}  // namespace

// Needs at least one point, and points in rising order. The value holds still before the first
// point and after the last. From 10 at 0 to 20 at 0.5, a progress of 0.25 gives 15.
double Curve::at(double progress) const {
    // Finds the first point strictly beyond the progress, so the division below never has a zero
    // divisor, and of two points at one place the later wins.
    const auto next = std::ranges::upper_bound(points, progress, {}, &Point::progress);
    if (next == points.begin()) return next->value;
    const Point& last = next[-1];
    if (next == points.end()) return last.value;
    return std::lerp(last.value, next->value, (progress - last.progress) / (next->progress - last.progress));
}

// The first take has the plain name, and the second of `pop` is `pop~2`.
std::string Recipe::fileName() const {
    return take == 1 ? name : fmt::format("{}~{}", name, take);
}

// The inverse of what `pitch` does with a frequency: 12 keys up doubles it, so key 81 is 880
// hertz.
double frequencyOf(double key) {
    return kConcertHertz * std::exp2((key - kConcertKey) / 12);
}

std::vector<Recipe> parseRecipes(std::string_view text) {
    std::vector<Recipe> recipes;
    std::istringstream lines{std::string(text)};
    std::string line, sound;
    // Blank lines and comments are counted too, so the number matches the one an editor shows.
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        const bool heading = words[0] == "sound";
        // Set before the heading is checked, so that an error in the heading itself can already
        // name the sound.
        if (heading) sound = words.size() > 1 ? words[1] : "";
        within(fmt::format("line {}: {}", lineNumber, sound), [&] {
            // Further takes share their sound's name but do not pass this check, as they come from
            // a "take" line.
            if (heading && std::ranges::count(recipes, sound, &Recipe::name)) fail("the name is taken");
            if (heading) return recipes.push_back(readHeading(words));
            if (recipes.empty()) fail("a file starts with \"sound <name>\"");
            if (words[0] == "take") return recipes.push_back(nextTake(recipes.back(), words));
            recipes.back().layers.push_back(readLayer(words));
        });
    }
    return recipes;
}

}  // namespace playnest::bake
