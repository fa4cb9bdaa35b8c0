#include "AppTest.h"
#include "games/odd_game/OddController.h"
#include "kit/scenery/Layout.h"

namespace playnest::odd_game {
namespace {

TEST(OddStars, FallWithTheWrongTaps) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {40, 1}};
    for (const auto& [wrong, stars] : cases) EXPECT_EQ(OddController::starsFor(wrong), stars) << wrong;
}

using OddContent = AppTest;

TEST_F(OddContent, BadPicturesAreNamed) {
    std::vector<std::string> first, second;
    for (int k = 1; k <= 11; ++k) {
        first.push_back(fmt::format("odd_game/monster-{}", k));
        second.push_back(fmt::format("odd_game/monster-{}-odd", k));
    }
    EXPECT_THAT(problemsWith(first, second, 11), testing::IsEmpty());
    const auto with = [](std::vector<std::string> list, std::size_t at, std::string name) {
        list[at] = std::move(name);
        return list;
    };
    const struct {
        std::vector<std::string> first, second;
        const char* problem;
    } cases[] = {
        {{first.begin(), first.end() - 1}, second, "there are 10 monsters, and a game needs 11"},
        {first, {second.begin(), second.end() - 2}, "2 monsters have no second variant"},
        {first, with(second, 3, first[3]), "both variants of 'odd_game/monster-4' are one picture"},
        {with(first, 0, "odd_game/nobody"), second, "there is no picture 'odd_game/nobody'"},
    };
    for (const auto& [monsters, variants, problem] : cases) {
        EXPECT_THAT(problemsWith(monsters, variants, 11), testing::ElementsAre(problem));
    }
}

struct OddGame : AppTest {
    void SetUp() override {
        app.open("OddGame");
        game = findFirst<OddController>();
    }

    /// Waits until every monster of the stage has grown in and takes taps.
    void waitForStage() {
        ASSERT_TRUE(app.waitUntil(
            [&] {
                return !game->allMonsters.empty() && std::ranges::all_of(game->allMonsters, [](const auto& monster) {
                    return monster && monster->canClick && monster->scale().x > 0.99f;
                });
            },
            3));
    }

    Ref<OddMonster> odd() const { return game->allMonsters[game->randOdd]; }
    Ref<OddMonster> notOdd() const { return game->allMonsters[game->randOdd == 0 ? 1 : 0]; }
    void tap(const OddMonster& monster) { app.tapWorld(monster.middle()); }

    Ref<OddController> game;
};

TEST_F(OddGame, TenStagesOfDifferentMonstersEachWithOneOddOneAndStarsByWrongTaps) {
    std::set<std::string> monstersSeen;
    for (int stage = 0; stage < OddController::maxLevel; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage + 1));
        waitForStage();
        const int count = std::ssize(game->allMonsters);
        if (stage < 3) {
            EXPECT_EQ(count, 4 + stage);
        } else {
            EXPECT_TRUE(count == 5 || count == 6) << count;
        }
        std::map<std::string, int> pictures;
        for (const auto& monster : game->allMonsters) ++pictures[monster->monsterImg->spriteName()];
        ASSERT_EQ(pictures.size(), 2u);
        const std::string oddPicture = odd()->monsterImg->spriteName();
        EXPECT_EQ(pictures[oddPicture], 1);
        EXPECT_TRUE(odd()->isOdd);
        if (stage == 0) {
            EXPECT_TRUE(oddPicture.ends_with("-odd")) << "the first stage's odd one shows the second variant";
        }
        monstersSeen.insert(oddPicture.substr(0, oddPicture.find("-odd")));

        // Two wrong taps on the first two stages: four in all, which leaves one star.
        if (stage < 2) {
            const Ref<OddMonster> wrong = notOdd();
            app.sounds();
            tap(*wrong);
            EXPECT_THAT(app.sounds(), testing::Contains("odd_game/wrong"));
            EXPECT_TRUE(game->host->playing(DinoClip::HeadShake));
            tap(*wrong);
            EXPECT_EQ(game->totalWrong, 2 * stage + 1) << "a shaking monster takes no tap";
            app.wait(0.75f);
            tap(*wrong);
            EXPECT_EQ(game->totalWrong, 2 * stage + 2) << "after its shake it counts again";
        }
        const int levelBefore = game->currentLevel;
        tap(*odd());
        EXPECT_TRUE(game->host->playing(DinoClip::Cheer)) << "the host cheers the find at once";
        tap(*odd());
        EXPECT_FALSE(odd()->canClick);
        ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == levelBefore + 1; }, 3));
        EXPECT_NEAR(game->ProgressBar->progress, static_cast<float>(stage + 1) / 10, 1e-4f);
    }
    EXPECT_EQ(monstersSeen.size(), 10u);
    EXPECT_EQ(game->totalWrong, 4);
    EXPECT_EQ(OddController::starsFor(game->totalWrong), 1);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 5));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(app.eventCount("GameOpened"), 0);
    EXPECT_EQ(timeScale(), 1) << "time runs on under the end panel";
}

/// A wrong monster tapped just as the odd one is found would shake while it leaves and is destroyed.
TEST_F(OddGame, OnceTheOddOneIsFoundNoOtherTapCounts) {
    waitForStage();
    const Ref<OddMonster> wrong = notOdd();
    tap(*odd());
    app.wait(1.9f);
    tap(*wrong);
    app.wait(0.1f);
    tap(*wrong);
    EXPECT_EQ(game->totalWrong, 0);
    ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == 1; }, 3));
    app.wait(0.6f);
    EXPECT_FALSE(wrong) << "the leaving monster is gone";
    waitForStage();
    EXPECT_EQ(std::ssize(game->allMonsters), 5);
}

/// Six monsters fill every burrow on the third stage: the tallest and the widest of the pictures, tilted as far as a
/// stage tilts them, stay whole on the screen and below the top bar, and each takes a finger's tap.
TEST_F(OddGame, OnEveryShapeEveryBurrowsMonsterIsWholeBelowTheTopBarAndLargeToTap) {
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(fmt::format("on 540x{}", height));
        restart({.width = 540, .height = height});
        SetUp();
        for (int stage = 0; stage < 2; ++stage) {
            waitForStage();
            tap(*odd());
            ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == stage + 1; }, 3));
        }
        waitForStage();
        ASSERT_EQ(std::ssize(game->allMonsters), 6);
        const Rect clear = layout::clearView(game->topBarReach());
        const float pixelsPerUnit = screen::height() / (2 * mainCamera().size);
        for (const auto& monster : game->allMonsters) {
            for (const char* picture : {"odd_game/monster-2", "odd_game/monster-4"}) {
                monster->SetSprite(picture);
                monster->monsterImg->setLocalAngle(OddController::rotateNum.back());
                const Rect seen = monster->monsterImg->bounds();
                EXPECT_GE(seen.min.x, clear.min.x) << picture;
                EXPECT_LE(seen.max.x, clear.max.x) << picture;
                EXPECT_LE(seen.max.y, clear.max.y) << picture << " reaches under the top bar";
            }
            const auto& reach = dynamic_cast<const CircleCollider&>(*monster->collider);
            EXPECT_GE(2 * reach.radius * pixelsPerUnit, 150.0f * screen::size().x / 1080);
            const Collider* tapped = physics::colliderAt(monster->middle());
            EXPECT_TRUE(tapped && tapped == monster->collider.get()) << "a tap on its middle is its own";
        }
    }
}

TEST_F(OddGame, TheHelpHandShowsOnceARunAndTheHintOnEveryVisit) {
    EXPECT_TRUE(game->HelpHand->activeSelf());
    EXPECT_FALSE(OddController::ShouldShowHelp);
    app.wait(1.1f);
    EXPECT_TRUE(game->handObj->activeSelf());
    app.wait(3);
    EXPECT_FALSE(game->handObj->activeSelf());

    app.open("OddGame");
    game = findFirst<OddController>();
    EXPECT_FALSE(game->HelpHand->activeSelf());
    app.wait(1.1f);
    EXPECT_TRUE(game->handObj->activeSelf());

    // A child quicker than the hint is not shown the way to a monster that is leaving.
    app.open("OddGame");
    game = findFirst<OddController>();
    waitForStage();
    tap(*odd());
    app.wait(1);
    EXPECT_FALSE(game->handObj->activeSelf());
    EXPECT_FALSE(game->firstTime);
}

}  // namespace
}  // namespace playnest::odd_game
