/*
 * Renders short recipe texts to signals and measures them, mostly by finding the loudest key in a
 * stretch of the sound. Pitch, timing, chance, takes and loops are checked on the samples or on
 * the scheduled notes, and faulty recipes by the message they raise. The last test puts the kit's
 * real recipes through the same check that the earlier ones try out on bad signals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "bake/Sound.h"
#include "bake/Text.h"

namespace playnest::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Renders only the first recipe of the text, with a new orchestra each time, so no state passes
// from one call to the next.
Signal render(const std::string& text) {
    Orchestra orchestra;
    return renderSound(parseRecipes(text).at(0), orchestra);
}

/// The key that sounds loudest in the tenth of a second from `start`, or up to the end.
int keyAt(const Signal& sound, double start) {
    const auto first = size_t(start * kStoredRate);
    // The start must lie within the sound. Beyond the end this subtraction wraps round, the window
    // stays a full tenth of a second, and at() throws.
    const size_t length = std::min<size_t>(kStoredRate / 10, sound.size() - first);
    int loudestKey = 0;
    double loudest = 0;
    for (int key = 48; key < 96; ++key) {
        // Correlating with both a sine and a cosine makes the result independent of the note's
        // phase. On a tie the higher key wins, so pure silence gives 95, the last one tried.
        double sine = 0, cosine = 0;
        for (size_t i = 0; i < length; ++i) {
            const double angle = 2 * std::numbers::pi * frequencyOf(key) * i / kStoredRate;
            sine += sound.at(first + i) * std::sin(angle);
            cosine += sound.at(first + i) * std::cos(angle);
        }
        if (std::hypot(sine, cosine) < loudest) continue;
        loudest = std::hypot(sine, cosine);
        loudestKey = key;
    }
    return loudestKey;
}

TEST(Sounds, NotesSoundAtTheirPitchAndTime) {
    for (const std::string source : {"tone", "ocarina ring=.02"}) {
        // With steps of .2 seconds, C5 fills 0 to .4, the rest ends at .6, F#5 at .8 and 880 Hz,
        // which is key 81, at 1.0. The glide takes three steps to 1.6 and has reached G5 when it
        // is heard at 1.3.
        const Signal sound = render("sound tune\n" + source + " C5*2 - F#5 880 C5>C5@.2>G5@.3*3 step=.2  # a comment");
        const std::vector keys{keyAt(sound, .25), keyAt(sound, .65), keyAt(sound, .85), keyAt(sound, 1.3)};
        EXPECT_EQ(keys, (std::vector{72, 78, 81, 79})) << source;
        EXPECT_NEAR(double(sound.size()) / kStoredRate, 1.6, .05) << source;
    }
}

// Some of the sound font's samples hardly follow the keyboard; the orchestra makes up for them.
TEST(Sounds, SampledInstrumentsSoundTheWrittenNote) {
    const std::pair<const char*, int> cases[] = {
        {"woodblock C5", 72}, {"woodblock G5", 79}, {"woodblock C6", 84}, {"woodblock E6", 88},
        {"marimba G5", 79},   {"xylophone C6", 84}, {"kalimba E5", 76},   {"pizzicato C5", 72},
    };
    for (const auto& [layer, key] : cases) {
        const Signal sound = render(std::string("sound knock\n") + layer + " for=.05 ring=.2");
        EXPECT_EQ(keyAt(sound, 0), key) << layer;
    }
}

TEST(Sounds, ChanceDependsOnTheNameAlone) {
    const std::string layers = "\n marimba C5 repeat=5 jitter=.1 scatter=3\n noise 900 for=.5";
    EXPECT_TRUE(render("sound rain" + layers) == render("sound rain" + layers));
    EXPECT_FALSE(render("sound rain" + layers) == render("sound hail" + layers));
}

TEST(Sounds, ScatteredNotesLandInKeyUnlessTheyHaveNone) {
    // Looks at the scheduled notes without rendering them. 600 Hz lies near key 74.4, so whole
    // keys show that a tone was moved into the scale, while noise may stay between keys.
    const auto keysOf = [](const std::string& line) {
        const Recipe recipe = parseRecipes("sound rain\n" + line).at(0);
        Dice dice(7);
        std::set<double> keys;
        for (const Note& note : schedule(recipe.layers.at(0), std::nullopt, dice)) keys.insert(note.keyAt(0));
        return keys;
    };
    const std::set<double> scattered = keysOf("tone 600>900 for=.05 repeat=20 scatter=6");
    EXPECT_GT(scattered.size(), 4u);
    for (const double key : scattered) {
        EXPECT_EQ(key, std::round(key));
        const std::vector major{0, 2, 4, 5, 7, 9, 11};
        EXPECT_THAT(major, testing::Contains(int(key) % 12)) << key;
    }
    const std::set<double> noisy = keysOf("noise 600>900 for=.05 repeat=20 scatter=6");
    EXPECT_TRUE(std::ranges::any_of(noisy, [](double key) { return key != std::round(key); }));
}

TEST(Sounds, TakesShareTheSoundsOptionsAndHaveTheirOwnFilesAndChance) {
    const std::vector<Recipe> takes =
        parseRecipes("sound step level=-9 room=.2\n marimba C5 jitter=.1\ntake\n marimba E5 jitter=.1\ntake\n tone G5");
    ASSERT_EQ(takes.size(), 3u);
    for (int take = 1; take <= 3; ++take) {
        const Recipe& recipe = takes[take - 1];
        EXPECT_EQ(recipe.name, "step");
        EXPECT_EQ(recipe.take, take);
        EXPECT_EQ(recipe.level, -9);
        EXPECT_EQ(recipe.room, .2);
        EXPECT_EQ(recipe.layers.size(), 1u);
    }
    EXPECT_EQ(takes[0].fileName(), "step");
    EXPECT_EQ(takes[1].fileName(), "step~2");
    Orchestra orchestra;
    EXPECT_EQ(keyAt(renderSound(takes[1], orchestra), .01), 76);
    // The copy differs from the first take in its number alone, which must be enough to change the
    // jitter.
    Recipe again = takes[0];
    again.take = 2;
    EXPECT_FALSE(renderSound(takes[0], orchestra) == renderSound(again, orchestra));
}

TEST(Sounds, LoopsHaveTheirExactLengthAndJoinUp) {
    // None of these fits half a second by itself: 100.5 Hz makes 50.25 cycles, and the marimba
    // note lasts from .45 to .65, past the end of the loop.
    for (const std::string layer : {"tone 100.5 tremolo=3.3,.8 vibrato=2.5,1", "voice 130.5 vowel=u", "noise 90 q=20",
                                    "marimba C4 at=.45 for=.2"}) {
        const Signal loop = render("sound hum loop=.5 room=.3\n" + layer);
        ASSERT_EQ(loop.size(), size_t(kStoredRate / 2));
        float steepest = 0;
        // The step from the last sample back to the first may hardly exceed the steepest one
        // inside. Fifty samples at each end are left out, so a jump near the seam cannot raise its
        // own limit.
        for (size_t i = 50; i < loop.size() - 50; ++i) steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
        EXPECT_LE(std::abs(loop.front() - loop.back()), steepest * 1.05) << layer;
        EXPECT_NO_THROW(checkSound(loop, true)) << layer;
    }
}

TEST(Sounds, TheCheckRefusesSilenceClippingAndClicks) {
    const auto refuses = [](const Signal& sound, bool loops, const char* why) {
        EXPECT_THAT([&] { checkSound(sound, loops); }, ThrowsMessage<BakeError>(HasSubstr(why)));
    };
    refuses(Signal(1000), false, "silent");
    refuses({0, 1, 0}, false, "clipped");
    // This one stays below full scale, but it jumps by .5 and never returns to zero.
    refuses({0, .5, .5}, false, "clicks");
    refuses(render("sound ramp loop=1\n tone 200 volume=0>1"), true, "seam");
}

TEST(Sounds, ABadRecipeFailsWithItsLineAndSound) {
    const std::pair<const char*, const char*> cases[] = {
        {"kazoo C4", "no instrument"},   {"drums C4", "no drum"},      {"tone H4", "no note"},
        {"tone C4 q=2", "no option"},    {"tone C4 for=-1", "\"-1\""}, {"tone for=1", "nothing to play"},
        {"tone C4 bend=", "is missing"}, {"sound moo", "is taken"},    {"take", "no layers"},
        {"take room=1", "no options"},
    };
    for (const auto& [line, message] : cases) {
        const std::string text = std::string("# Cows\nsound moo\n") + line;
        EXPECT_THAT([&] { parseRecipes(text); },
                    ThrowsMessage<BakeError>(testing::AllOf(HasSubstr("line 3: moo"), HasSubstr(message))));
    }
}

TEST(Sounds, EveryKitSoundIsAudibleCleanAndPrompt) {
    Orchestra orchestra;
    for (const char* file : {"kit/sfx.sounds", "kit/voice.sounds"}) {
        for (const Recipe& recipe : parseRecipes(readFile(fs::path(PLAYNEST_ASSET_SOURCES) / file))) {
            SCOPED_TRACE(recipe.name);
            const Signal sound = renderSound(recipe, orchestra);
            EXPECT_NO_THROW(checkSound(sound, recipe.loop.has_value()));
            const auto [low, high] = std::ranges::minmax(sound);
            EXPECT_GT(std::max(-low, high), fromDecibels(-13));
            EXPECT_LT(std::max(-low, high), fromDecibels(-2.9));
            // If no sample is loud enough, the search gives the end, so a sound longer than a
            // tenth of a second fails here as well.
            const auto onset = std::ranges::find_if(sound, [](float sample) { return std::abs(sample) > .02f; });
            EXPECT_LT(onset - sound.begin(), kStoredRate / 10);
        }
    }
}

}  // namespace
}  // namespace playnest::bake
