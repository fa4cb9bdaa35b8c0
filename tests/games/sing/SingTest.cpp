/*
 * Plays the singing toy, in which four platforms each hold a battery, a glass, an egg and a
 * singer. Taps charge the battery, grow the egg, have the glass lifted and crack the shell, until
 * a dinosaur hatches that can be switched on and off. The helpers walk one platform through these
 * stages and wait wherever taps are not taken yet. Other tests listen to the rendered mix, and the
 * last one mashes at random before it lets the autoplay finish the band. The toy has no end, so
 * success is read from the singers and not from an end panel.
 */
#include "AppTest.h"
#include "Toddler.h"
#include "engine/audio/AudioSystem.h"
#include "games/sing/SingGame.h"

namespace playnest::sing {
namespace {

struct Sing : AppTest {
    void openGame() {
        app.open("Sing");
        game = findFirst<SingGame>();
        // The last platform comes in about 2.5 seconds after the opening, so the limit of three
        // leaves little to spare.
        ASSERT_TRUE(app.waitUntil([&] { return std::ranges::all_of(game->platforms, active); }, 3));
    }

    static bool active(const Ref<SingPlatform>& platform) { return platform->platformActive; }

    void tap(const Collider& collider) {
        app.tapWorld(collider.bounds().centre());
        app.wait(0.2f);
    }

    /// Charges the battery, grows the egg and has the glass lifted away.
    void uncover(SingPlatform& platform) {
        while (!platform.glassCompleted) tap(*platform.collider);
        // Once the battery is full, one more tap makes the egg grow.
        tap(*platform.collider);
        ASSERT_TRUE(app.waitUntil([&] { return platform.platformCompleted; }, 3));
        // The next tap calls the hand that lifts the glass away; the egg takes no taps before that
        // is done.
        tap(*platform.collider);
        ASSERT_TRUE(app.waitUntil([&] { return platform.egg->clickEnabled; }, 3));
        // All platforms refuse taps while the hand is at work, so the next helper must not start
        // until they are active again.
        ASSERT_TRUE(app.waitUntil([&] { return std::ranges::all_of(game->platforms, active); }, 2));
    }

    void hatch(SingPlatform& platform) {
        uncover(platform);
        while (!platform.egg->eggCompleted) tap(*platform.egg->collider);
        // The dinosaur has to come out before it can be tapped; hatching alone does not make it
        // sing.
        ASSERT_TRUE(app.waitUntil([&] { return platform.dino->clickEnabled; }, 3));
    }

    Ref<SingGame> game;
};

TEST_F(Sing, TheBandleaderHatchesFourDifferentSingersAndMixesTheBandWhichNeverEnds) {
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(height);
        // The height doubles as the seed, so each shape also gets its own run of chance.
        restart({.height = height, .seed = static_cast<std::uint64_t>(height)});
        app.open("Sing");
        game = findFirst<SingGame>();
        app.wait(1.1f);
        // Taken before anything is hatched. The singers' clips must already be in this list: their
        // loops start together in silence, and a tap merely turns one up, which keeps the band in
        // time.
        const std::vector<std::string> started = app.sounds();
        // No outcome is the right result here, for the toy never finishes.
        EXPECT_EQ(app.autoplay(120), std::nullopt);
        std::set<int> singers;
        for (const auto& platform : game->platforms) {
            EXPECT_TRUE(platform->dinoShown);
            EXPECT_TRUE(platform->dino->dinoActive);
            EXPECT_EQ(platform->dino->audioSource->volume, 1);
            EXPECT_TRUE(platform->dino->audioSource->isPlaying());
            EXPECT_TRUE(std::ranges::find(started, platform->dino->audioSource->clip) != started.end());
            singers.insert(platform->dino->dinoIndex);
        }
        EXPECT_EQ(singers.size(), 4u);
        EXPECT_EQ(game->numCompleted, 4);
        EXPECT_TRUE(game->background->showing());
        EXPECT_EQ(app.endPanel(), std::nullopt);
        EXPECT_EQ(app.eventCount("GameFinished"), 0);
    }
}

TEST_F(Sing, PlatformsArriveInTurnAndOneShowsTheHandForTwoSeconds) {
    app.open("Sing");
    game = findFirst<SingGame>();
    // -1 marks a platform that has not arrived yet, so the first frame in which it is active is
    // the one kept.
    std::vector<float> arrivals(kPlatforms, -1);
    int hands = 0;
    app.afterFrame = [&] {
        for (int i = 0; i < kPlatforms; ++i) {
            if (arrivals[i] < 0 && game->platforms[i]->platformActive) arrivals[i] = static_cast<float>(gameClock());
            // One bit for each platform, kept once set: a hand on platform 2 adds 4. Equality with
            // a single bit below then shows that no other platform had a hand at any time.
            if (game->platforms[i]->hand->activeSelf()) hands |= 1 << i;
        }
    };
    const auto opened = static_cast<float>(gameClock());
    app.wait(2.5f);
    // The platforms are due at 1.75, 2, 2.25 and 2.5 seconds.
    for (int i = 0; i < kPlatforms; ++i) EXPECT_NEAR(arrivals[i] - opened, 1.75f + 0.25f * i, 0.05f) << i;
    EXPECT_EQ(hands, 1 << game->hasHand);
    app.wait(1.5f);
    // The hook writes to local variables and must be gone before the test ends.
    app.afterFrame = nullptr;
    EXPECT_FALSE(game->platforms[game->hasHand]->hand->activeSelf());
}

TEST_F(Sing, EachBatteryStepTakesTwoToSixTapsAndTheEggWaitsForTheGlassToGo) {
    openGame();
    SingPlatform& platform = *game->platforms[0];
    for (int step = 0; step < SingPlatform::maxSteps; ++step) {
        // Noted before tapping, because the number counts down with each tap.
        const int needed = platform.clicksPerStep;
        EXPECT_GE(needed, 2);
        EXPECT_LE(needed, 6);
        // Starts at 1 and so leaves one tap out; the indicator must stay dark until that last tap.
        for (int i = 1; i < needed; ++i) tap(*platform.collider);
        EXPECT_FALSE(platform.indicators[step]->activeSelf());
        tap(*platform.collider);
        EXPECT_TRUE(platform.indicators[step]->activeSelf());
    }
    EXPECT_TRUE(platform.glassCompleted);
    tap(*platform.collider);
    EXPECT_TRUE(platform.eggReadyToGrow);
    app.wait(3);
    tap(*platform.egg->collider);
    // The glass is still over the egg: the tap counts for the platform, which moves on a step, and
    // not for the shell.
    EXPECT_EQ(platform.egg->mouseClicked, 0);
    EXPECT_TRUE(platform.nextStep);

    // While the hand lifts the glass, the other platforms take no taps.
    SingPlatform& other = *game->platforms[1];
    // Compared after the tap, since a refused tap leaves the countdown as it was.
    const int before = other.clicksPerStep;
    tap(*other.collider);
    EXPECT_EQ(other.clicksPerStep, before);
    ASSERT_TRUE(app.waitUntil([&] { return other.platformActive; }, 3));
    // By the time the others take taps again, the glass has been destroyed and its reference is
    // empty.
    EXPECT_FALSE(platform.glass);
    tap(*other.collider);
    EXPECT_EQ(other.clicksPerStep, before - 1);
}

TEST_F(Sing, AnEggCracksOnTheSecondAndFourthTapBreaksOnTheSixthAndHatchesOnTheSeventh) {
    openGame();
    SingPlatform& platform = *game->platforms[2];
    uncover(platform);
    SingEgg& egg = *platform.egg;
    // The look in the order whole egg, first crack, second crack, broken top.
    const auto look = [&] {
        return std::tuple(egg.wholeEgg->activeSelf(), egg.eggCrack1->activeSelf(), egg.eggCrack2->activeSelf(),
                          egg.eggTop->activeSelf());
    };
    const std::array expected{std::tuple(true, false, false, false), std::tuple(true, true, false, false),
                              std::tuple(true, true, false, false),  std::tuple(true, true, true, false),
                              std::tuple(true, true, true, false),   std::tuple(false, false, false, true)};
    for (int taps = 1; taps <= 6; ++taps) {
        tap(*egg.collider);
        // Row taps - 1 is the look after that many taps: the third tap changes nothing to be seen,
        // and the sixth swaps the whole egg for the broken one.
        EXPECT_EQ(look(), expected[taps - 1]) << taps;
        EXPECT_EQ(game->numCompleted, 0);
    }
    tap(*egg.collider);
    EXPECT_TRUE(egg.eggCompleted);
    EXPECT_EQ(game->numCompleted, 1);
    // One singer of four is not enough for the background to show.
    EXPECT_FALSE(game->background->showing());
}

TEST_F(Sing, ATapTogglesASingerAndPauseSilencesOnlyThoseThatSing) {
    openGame();
    SingDino& first = *game->platforms[0]->dino;
    SingDino& second = *game->platforms[3]->dino;
    hatch(*game->platforms[0]);
    hatch(*game->platforms[3]);
    app.wait(1);
    // Aims half a unit above the dinosaur's position, so as to meet its body.
    const auto tapDino = [&](SingDino& dino) { app.tapWorld(dino.position() + Vec2(0, 0.5f)); };
    tapDino(first);
    tapDino(second);
    EXPECT_TRUE(first.dinoActive && second.dinoActive);
    tapDino(second);
    EXPECT_FALSE(second.dinoActive);
    // A resting singer is muted, not stopped, so it can join in again at the right place in its
    // loop.
    EXPECT_EQ(second.audioSource->volume, 0);

    app.tap("PauseButton");
    EXPECT_EQ(first.audioSource->volume, 0);
    app.wait(2);
    app.tap("Play");
    app.wait(1);
    EXPECT_EQ(first.audioSource->volume, 1);
    // Play must bring back just those that sang before; raising all volumes would wake the resting
    // singer.
    EXPECT_EQ(second.audioSource->volume, 0);
    EXPECT_EQ(app.eventCount("Paused"), 0);
    EXPECT_EQ(app.eventCount("GamePausedEvent"), 0);
}

TEST_F(Sing, ASquarerScreenSeesTheStageCloserWithTheLightsLower) {
    for (const auto& [height, size] : {std::pair(720, 4.0f), {960, 5.0f}}) {
        SCOPED_TRACE(height);
        restart({.height = height});
        app.open("Sing");
        game = findFirst<SingGame>();
        const auto& lights = game->background->lights;
        // Noted before the wait, as the lights are moved after the scene has opened.
        const std::vector<Vec2> built{lights[0]->position(), lights[1]->position()};
        app.wait(1.5f);
        EXPECT_EQ(mainCamera().size, size);
        const Vec2 by = size < 5 ? Vec2(-0.6f, -0.8f) : Vec2(0, 0);
        EXPECT_NEAR(distance(lights[0]->position(), built[0] + by), 0, 1e-4f);
        // The second light mirrors the first: at height 720 one moves by (-0.6, -0.8) and the
        // other by (0.6, -0.8).
        EXPECT_NEAR(distance(lights[1]->position(), built[1] + by * Vec2(-1, 1)), 0, 1e-4f);
    }
}

TEST_F(Sing, TheWholeBandIsHeardTurnAfterTurnWithoutClippingAndPauseSilencesIt) {
    // Opened before the scene, so that all its players are part of the mix that is captured.
    audio::openLoopback();
    std::vector<float> mix;
    // The mix moves on only as it is rendered, so it is rendered in every frame, as a device would play it.
    app.afterFrame = [&] {
        std::ranges::copy(audio::renderLoopback(audio::kLoopbackRate / kFramesPerSecond), std::back_inserter(mix));
    };
    app.open("Sing");
    game = findFirst<SingGame>();
    app.autoplay(120);
    ASSERT_TRUE(std::ranges::all_of(game->platforms, [](const auto& platform) { return platform->dino->dinoActive; }));
    // Two turns of the loops, which all last four seconds, once the last singer has joined in.
    app.wait(2);
    // Drops all that was rendered while the band was being hatched.
    mix.clear();
    app.wait(8.1f);
    // Stereo: two samples a frame.
    const auto loop = static_cast<std::ptrdiff_t>(2 * 4 * audio::kLoopbackRate);
    // The comparison reads up to sample 2 * loop - 1, so two whole turns must be there; the extra
    // 0.1 seconds of waiting provide for that.
    ASSERT_GE(std::ssize(mix), 2 * loop);
    const float peak = std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
    // max compares by size but gives back the sample itself, which may be negative, hence the
    // second abs.
    EXPECT_GT(std::abs(peak), 0.1f);
    EXPECT_LT(std::abs(peak), 1);
    // The second turn repeats the first: the parts keep their places against each other.
    double same = 0, energy = 0;
    for (std::ptrdiff_t i = 0; i < loop; ++i) {
        // Adds up products of samples one turn apart. An exact repeat makes this equal to the
        // energy, a ratio of 1, while parts that drift against each other bring it down.
        same += mix[i] * mix[i + loop];
        energy += mix[i] * mix[i];
    }
    EXPECT_GT(same / energy, 0.9);

    // Once the pause button's own sound has passed, nothing is heard.
    app.tap("PauseButton");
    app.wait(1);
    mix.clear();
    app.wait(0.5f);
    app.afterFrame = nullptr;
    const auto loudness = [](std::span<const float> samples) {
        return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
    };
    // The root of energy / loop is the loudness of the playing band; the pause must lie below a
    // tenth of it.
    EXPECT_LT(loudness(mix), 0.1 * std::sqrt(energy / loop));
}

// The toy has no end, so the mashing that every game gets cannot wait for one: here the band is whole at the end.
// PLAYNEST_MASH_SEED picks another run, and PLAYNEST_MASH_SECONDS how long the mashing lasts on each shape.
TEST_F(Sing, AfterAToddlersMashingTheBandleaderStillHatchesTheBand) {
    const int seed = Toddler::setting("PLAYNEST_MASH_SEED", 1);
    SCOPED_TRACE(fmt::format("repeat with PLAYNEST_MASH_SEED={}", seed));
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(height);
        restart({.height = height, .seed = static_cast<std::uint64_t>(seed)});
        // Mixes seed and height, so seed 1 gives 10720 on the first shape and 10960 on the next.
        Toddler toddler(app, seed * 10000 + height);
        for (double left = Toddler::setting("PLAYNEST_MASH_SECONDS", 45); left > 0;) {
            app.open("Sing");
            // A later change in this count shows that the mashing led to another scene.
            const int visit = scenes::loadCount();
            // Sometimes the autoplay goes first, so that the mashing also meets a band that is
            // partly hatched.
            if (toddler.roll(2) == 0) app.autoplay(toddler.roll(60));
            // The unscaled clock, because the mashing may pause the game and its own clock would
            // then stand still.
            const double from = unscaledClock();
            while (unscaledClock() < from + 5 + toddler.roll(40) && scenes::loadCount() == visit) {
                ASSERT_NO_THROW(toddler.doSomething());
                ASSERT_EQ(Toddler::findLostObject(), "");
            }
            left -= unscaledClock() - from;
            // The mashing has left the toy, so there is no band to check; the next round opens it
            // again if time is left.
            if (scenes::loadCount() != visit || !findFirst<SingGame>()) continue;
            game = findFirst<SingGame>();
            // Picks up from whatever state the mashing left and must still complete the band.
            app.autoplay(180);
            ASSERT_TRUE(findFirst<SingGame>());
            EXPECT_EQ(game->numCompleted, kPlatforms);
            for (const auto& platform : game->platforms) EXPECT_TRUE(platform->dino->dinoActive);
            EXPECT_EQ(app.eventCount("GameFinished"), 0);
        }
    }
}

}  // namespace
}  // namespace playnest::sing
