#include "bake/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>

#include "bake/Text.h"

namespace playnest::bake {
namespace {

/// In General MIDI order, eight to a line.
constexpr std::string_view kInstruments = R"(
piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
drawbar-organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdriven-guitar distorted-guitar guitar-harmonics
bass finger-bass picked-bass fretless-bass slap-bass pop-bass synth-bass rubber-bass
violin viola cello contrabass tremolo-strings pizzicato harp timpani
strings slow-strings synth-strings soft-synth-strings choir oohs synth-voice orchestra-hit
trumpet trombone tuba muted-trumpet horn brass synth-brass soft-synth-brass
soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead
new-age warm-pad polysynth choir-pad bowed-glass metal-pad halo sweep-pad
ice-rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
sitar banjo shamisen koto kalimba bagpipe fiddle shanai
tinkle-bell agogo steel-drum woodblock taiko tom synth-drum reverse-cymbal
fret-noise breath seashore bird telephone helicopter applause gunshot)";

constexpr int kFirstDrumKey = 35;
constexpr std::string_view kDrums = R"(
soft-kick kick side-stick snare clap tight-snare low-floor-tom hi-hat floor-tom pedal-hat low-tom open-hat
mid-tom upper-tom crash high-tom ride china ride-bell tambourine splash cowbell dark-crash vibraslap dark-ride
high-bongo low-bongo muted-conga high-conga low-conga high-timbale low-timbale high-agogo low-agogo cabasa maracas
short-whistle long-whistle short-guiro long-guiro claves high-block low-block muted-cuica cuica
muted-triangle triangle shaker sleigh-bells bell-tree castanets)";

/// A sample of the sound font that hardly follows the keyboard: it is always played at `key`, where it sounds as
/// the key `sounds` (measured, and fractional), and bent from there to the note.
struct FixedPitch {
    std::string_view instrument;
    int key;
    double sounds;
};

/// The woodblock rings in three modes a semitone apart, of which the highest is the loudest and is heard as its pitch.
constexpr FixedPitch kFixedPitches[] = {{"woodblock", 72, 80.6}};

constexpr int kDrumBank = 128;
/// Each program has a channel of its own, since leaving a program unloads its samples.
constexpr int kChannels = 144;
constexpr int kBendRange = 48;
constexpr int kBendCentre = 8192;
/// The synthesiser works in blocks of this many samples. Whole blocks keep one note from shifting the next.
constexpr int kBlock = 64;

int positionIn(std::string_view names, std::string_view name, std::string_view kind) {
    const std::vector<std::string> all = split(names, " \n");
    const auto found = std::ranges::find(all, name);
    if (found == all.end()) fail("there is no {} \"{}\"; there are:{}", kind, name, names);
    return int(found - all.begin());
}

}  // namespace

int instrumentProgram(std::string_view name) {
    return positionIn(kInstruments, name, "instrument");
}

int drumKey(std::string_view name) {
    return kFirstDrumKey + positionIn(kDrums, name, "drum");
}

namespace {

/// A key to press, and the key that it sounds as.
struct Press {
    int key;
    double sounds;
};

/// Where to press for a note that starts at `firstKey`.
Press pressFor(const Layer& layer, double firstKey) {
    for (const FixedPitch& fixed : kFixedPitches) {
        if (layer.source == Source::Instrument && instrumentProgram(fixed.instrument) == layer.program) {
            return {fixed.key, fixed.sounds};
        }
    }
    const int key = std::clamp(int(std::lround(firstKey)), 0, 127);
    return {key, double(key)};
}

}  // namespace

struct Orchestra::Synth {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> fluid{nullptr, delete_fluid_synth};
    int font = FLUID_FAILED;
    std::vector<bool> loaded = std::vector<bool>(kChannels);

    Synth() {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kWorkingRate);
        fluid_settings_setint(settings.get(), "synth.midi-channels", kChannels);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings.get(), unwanted, 0);
        }
        fluid.reset(new_fluid_synth(settings.get()));
        font = fluid_synth_sfload(fluid.get(), PLAYNEST_SOUND_FONT, false);
        if (font == FLUID_FAILED) fail("cannot load {}", PLAYNEST_SOUND_FONT);
    }

    void load(int program) {
        if (loaded[program]) return;
        const bool drums = program == kDrumKit;
        fluid_synth_program_select(fluid.get(), program, font, drums ? kDrumBank : 0, drums ? 0 : program);
        fluid_synth_pitch_wheel_sens(fluid.get(), program, kBendRange);
        loaded[program] = true;
    }

    void bend(int channel, double semitones) {
        const int wheel = kBendCentre + int(std::lround(semitones / kBendRange * kBendCentre));
        fluid_synth_pitch_bend(fluid.get(), channel, std::clamp(wheel, 0, 2 * kBendCentre - 1));
    }

    void appendBlock(Signal& signal) {
        float left[kBlock], right[kBlock];
        fluid_synth_write_float(fluid.get(), kBlock, left, 0, 1, right, 0, 1);
        for (int i = 0; i < kBlock; ++i) signal.push_back(left[i] + right[i]);
    }

    void silence(int channel) {
        fluid_synth_all_sounds_off(fluid.get(), channel);
        Signal discarded;
        appendBlock(discarded);
    }
};

Orchestra::Orchestra() = default;
Orchestra::~Orchestra() = default;

Signal Orchestra::play(const Note& note) {
    if (!synth_) synth_ = std::make_unique<Synth>();
    const int channel = note.layer.program;
    // A drum's key chooses the drum, so all of its transposing is done by bending.
    const double firstKey = note.layer.source == Source::Drums ? note.pitch.at(0) : note.keyAt(0);
    const Press press = pressFor(note.layer, firstKey);
    synth_->load(channel);
    synth_->bend(channel, note.keyAt(0) - press.sounds);
    fluid_synth_noteon(synth_->fluid.get(), channel, press.key, note.layer.velocity);

    Signal signal;
    const auto playUntil = [&](double end) {
        while (signal.size() < samplesIn(end)) {
            synth_->bend(channel, note.keyAt(double(signal.size()) / kWorkingRate) - press.sounds);
            synth_->appendBlock(signal);
        }
    };
    playUntil(note.length);
    fluid_synth_noteoff(synth_->fluid.get(), channel, press.key);
    playUntil(note.length + note.layer.ring);
    synth_->silence(channel);
    return signal;
}

}  // namespace playnest::bake
