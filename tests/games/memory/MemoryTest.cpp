/*
 * Plays both modes of the egg-matching game by tapping eggs in the world, and checks the deal, the
 * judging of pairs and the mode kept in the settings. Eggs are picked by dinoIndex, which the two
 * eggs of a pair share, so tests know the pairs without having to search for them. Hatched eggs
 * stay in allEggs, which lets a pair be looked up after its match. Much of the timing matters,
 * because taps count at some moments of judging and swapping and not at others.
 */
#include "AppTest.h"
#include "games/memory/MemoryGame.h"
#include "platform/Settings.h"

namespace playnest::memory {
namespace {

struct Memory : AppTest {
    /// Opens the game and waits for the first deal to grow.
    void openAndDeal() {
        app.open("Memory");
        game = findFirst<MemoryGame>();
        app.wait(3);
    }

    std::vector<Ref<MemoryEgg>> eggsOf(int pair) const {
        std::vector<Ref<MemoryEgg>> eggs;
        for (const auto& egg : game->allEggs) {
            if (egg->dinoIndex == pair) eggs.push_back(egg);
        }
        return eggs;
    }

    void tapEgg(const MemoryEgg& egg) { app.tapWorld(egg.collider->bounds().centre()); }

    /// Opens both eggs of a pair and waits until it has been judged.
    void findPair(int pair) {
        for (const auto& egg : eggsOf(pair)) tapEgg(*egg);
        // Both eggs hatch as a pair, so watching the first is enough. The limit is just over the
        // second or so that judging takes.
        ASSERT_TRUE(app.waitUntil([&] { return eggsOf(pair).front()->hatched(); }, 1.1f));
    }

    int openEggs() const {
        return static_cast<int>(std::ranges::count_if(game->allEggs, [](const auto& egg) { return egg->isOpened; }));
    }

    Ref<MemoryGame> game;
};

TEST_F(Memory, BothModesAreWonOnEveryShapeWithNineDinosaursInAllAndEachVisitFlipsTheMode) {
    for (const int height : {720, 960, 1170}) {
        restart({.height = height, .seed = static_cast<std::uint64_t>(height)});
        for (const auto& [mode, dealt, pairs] : {std::tuple("shuffle", 16, 8), std::tuple("add", 18, 9)}) {
            SCOPED_TRACE(fmt::format("{} on 540x{}", mode, height));
            app.open("Memory");
            game = findFirst<MemoryGame>();
            EXPECT_EQ(MemoryGame::gameMode, mode);
            ASSERT_EQ(app.autoplay(), Outcome::Won);
            EXPECT_EQ(std::ssize(game->allEggs), dealt);
            EXPECT_EQ(game->completedEggs, dealt);
            // A set drops repeats, so its size is the number of different dinosaurs dealt: 16 eggs
            // give 8 as long as no two pairs look alike.
            std::set<std::tuple<Species, float, float, float, std::string_view>> looks;
            for (const auto& egg : game->allEggs) {
                const Hatchling& look = allDinos()[game->possibleIndexes[egg->dinoIndex]];
                looks.emplace(look.species, look.skin.r, look.skin.g, look.skin.b, look.hat);
            }
            EXPECT_EQ(std::ssize(looks), pairs);
        }
        // One win in each mode; the count starts afresh with the restart for the next height.
        EXPECT_EQ(app.eventCount("GameFinished"), 2);
    }
    EXPECT_EQ(allDinos().size(), 9u);
}

TEST_F(Memory, LeavingARoundEarlyStillFlipsTheMode) {
    for (const int stored : {0, 1, 0}) {
        openAndDeal();
        // While a round is open the setting still names the mode being played, 0 for the 16-egg
        // deal and 1 for the one that starts with 6. Going Home unfinished has to change it for
        // the next visit.
        EXPECT_EQ(platform::settings().getInt(MemoryGame::kModeKey), stored);
        EXPECT_EQ(std::ssize(game->allEggs), stored == 0 ? 16 : 6);
        app.tap("PauseButton");
        app.wait(2);
        app.tap("Home");
        app.wait(0.1f);
    }
}

TEST_F(Memory, TwoEggsOpenAtATimeAndADifferentPairClosesAgain) {
    openAndDeal();
    const Ref<MemoryEgg> first = eggsOf(0).front();
    // Drops the sounds made so far, so that the comparison below sees just those of the two taps.
    app.sounds();
    tapEgg(*first);
    tapEgg(*first);
    EXPECT_EQ(openEggs(), 1);
    EXPECT_EQ(app.sounds(), std::vector<std::string>{"memory/egg-open"});
    tapEgg(*eggsOf(1).front());
    // With two eggs already open, a third tap has to be ignored until they have been judged.
    tapEgg(*eggsOf(2).front());
    EXPECT_EQ(openEggs(), 2);

    app.wait(1.1f);
    EXPECT_EQ(openEggs(), 0);
    EXPECT_THAT(app.sounds(), testing::Contains("memory/egg-wrong"));
    for (const auto& egg : game->allEggs) EXPECT_TRUE(egg->canOpen() && egg->wholeEgg->active());
}

/// Six matches bring the last swap; from then on the eggs take taps again as soon as a pair has hatched.
TEST_F(Memory, AQuickWrongPairAfterAMatchLeavesTheHatchedPairOpenAndUncounted) {
    openAndDeal();
    int swaps = 0;
    for (int pair = 0; pair < 6; ++pair) {
        ASSERT_TRUE(app.waitUntil([&] { return eggsOf(pair).front()->canOpen(); }, 5));
        app.sounds();
        findPair(pair);
        // The first five matches get 3 s for the eggs to swap. The sixth gets just 0.55 s, so that
        // the next taps come before its pair has left the screen.
        app.wait(pair < 5 ? 3 : 0.55f);
        swaps += static_cast<int>(std::ranges::count(app.sounds(), "memory/egg-swap"));
    }
    EXPECT_EQ(swaps, 5);
    EXPECT_EQ(game->completedEggs, 12);

    // The sixth pair is still on show while two others are opened and judged.
    tapEgg(*eggsOf(6).front());
    tapEgg(*eggsOf(7).front());
    // Long enough for the wrong pair to be judged. Closing it must not close the hatched pair too.
    app.wait(1.05f);
    const auto hatched = eggsOf(5);
    for (const auto& egg : hatched) {
        ASSERT_TRUE(egg->active());
        EXPECT_FALSE(egg->wholeEgg->active());
        EXPECT_FALSE(egg->canOpen());
    }
    // Taps on hatched eggs must not count them again, so the total stays at 12, two for each of
    // the six pairs.
    for (const auto& egg : hatched) tapEgg(*egg);
    app.wait(1.1f);
    EXPECT_EQ(game->completedEggs, 12);

    while (!game->isOver()) app.autoplay(0.5f);
    EXPECT_EQ(game->completedEggs, 16);
    EXPECT_TRUE(std::ranges::all_of(game->allEggs, [](const auto& egg) { return egg->hatched(); }));
    app.tap("PauseButton");
    EXPECT_FALSE(game->isPaused()) << "pausing is refused once the round is won";
    EXPECT_EQ(app.autoplay(), Outcome::Won);
}

TEST_F(Memory, InAddModeNewEggsFillTheFreedSlotsFirst) {
    // Has to be set before the game opens, since the mode decides how the first eggs are dealt.
    platform::settings().setInt(MemoryGame::kModeKey, 1);
    openAndDeal();
    ASSERT_EQ(std::ssize(game->allEggs), 6);
    // Looked up before the match, to remember which two slots it will free.
    const auto freed = eggsOf(0);
    findPair(0);
    app.wait(3.5f);
    ASSERT_EQ(std::ssize(game->allEggs), 10);
    std::set<int> added, onShelves;
    // New eggs go to the end of allEggs, so with 6 dealt at first the four added ones are at 6 to
    // 9. Two of them must take the freed slots.
    for (int i = 6; i < 10; ++i) added.insert(game->allEggs[i]->eggPosition);
    EXPECT_THAT(added, testing::IsSupersetOf({freed[0]->eggPosition, freed[1]->eggPosition}));
    for (const auto& egg : game->allEggs) {
        // Hatched eggs keep their old slot number though a new egg may now be there, so they are
        // left out of the check for shared slots.
        if (!egg->hatched()) {
            EXPECT_TRUE(onShelves.insert(egg->eggPosition).second) << "two eggs in one slot";
        }
    }
}

}  // namespace
}  // namespace playnest::memory
