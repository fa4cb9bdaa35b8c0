#include <glm/trigonometric.hpp>

#include "AppTest.h"
#include "games/InView.h"
#include "games/squeze/SquezeGame.h"
#include "platform/Settings.h"

namespace playnest::squeze {
namespace {

struct Squeze : AppTest {
    using AppTest::AppTest;

    void open(int level) {
        app.open("Squeze", level);
        bind();
    }

    /// Opens the game as a level-select screen would, whatever the text says.
    void openWithText(const std::string& text) {
        app.open("MainMenu");
        SceneData::NextLevel = text;
        scenes::load("Squeze");
        app.frames(2);
        bind();
    }

    void bind() {
        game = findFirst<SquezeGame>();
        ball = game->Player;
    }

    /// The glass pieces of the stage, in the order of its file.
    std::vector<Ref<SquezeBreakablePlatform>> glasses() const {
        std::vector<Ref<SquezeBreakablePlatform>> all;
        for (SquezeBreakablePlatform* glass : game->Level->getAll<SquezeBreakablePlatform>()) all.emplace_back(glass);
        return all;
    }

    bool settles(float seconds = 4) {
        app.wait(0.3f);
        return app.waitUntil([&] { return glm::length(ball->speed()) < 0.2f; }, seconds);
    }

    void breakGlass(const Ref<SquezeBreakablePlatform>& glass) { app.tapWorld(glass->position()); }

    /// The furthest a bone strays from the middle of the ball.
    float spread() const {
        float most = 0;
        for (const Ref<Body>& bone : ball->AllBones) {
            most = std::max(most, glm::distance(bone->position(), ball->middle()));
        }
        return most;
    }

    Ref<SquezeGame> game;
    Ref<SquezePlayer> ball;
};

TEST_F(Squeze, ALevelTextThatNamesNoLevelOpensTheFirst) {
    struct Case {
        const char* text;
        int level;
    };
    for (const Case& row : {Case{"", 1}, Case{"abc", 1}, Case{"0", 1}, Case{"-3", 1}, Case{"21", 1}, Case{"7x", 1},
                            Case{"2.5", 1}, Case{"99999999999999", 1}, Case{"7", 7}, Case{"20", 20}}) {
        openWithText(row.text);
        ASSERT_TRUE(game) << '"' << row.text << '"';
        EXPECT_EQ(game->LevelSelected, row.level) << '"' << row.text << '"';
        EXPECT_EQ(game->Level->object().name(), fmt::format("Stage {}(Clone)", row.level)) << '"' << row.text << '"';
        EXPECT_EQ(game->LevelLabel->text, fmt::format("Level {}", row.level));
    }
}

TEST_F(Squeze, BreakingTheGlassDropsTheBallThroughTheBalloonAndWinsWithThreeStars) {
    open(1);
    ASSERT_TRUE(settles());
    const float restingY = ball->middle().y;
    app.wait(1);
    EXPECT_NEAR(ball->middle().y, restingY, 0.05f) << "the ball rests on the glass until it breaks";
    breakGlass(glasses().front());
    EXPECT_TRUE(glasses().front()->isBroken());
    EXPECT_THAT(app.sounds(), testing::Contains("squeze/crack"));
    ASSERT_TRUE(app.waitUntil([&] { return game->Level->BaloonsToPop == 0; }, 3));
    EXPECT_THAT(app.sounds(), testing::Contains("squeze/pop"));
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    // The celebration comes first, and the panel 5.5 seconds after the pop.
    app.wait(5.3f);
    EXPECT_EQ(app.endPanel(), std::nullopt);
    EXPECT_FALSE(game->ButtonBack->active());
    app.wait(0.4f);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(platform::settings().getInt("Squeze_1_Stars"), 3);
}

TEST_F(Squeze, NextLeadsToTheFollowingLevelWithoutANoteAndKeepsItAndComesRoundAfterTheLast) {
    for (const auto& [level, next] : {std::pair{1, 2}, std::pair{20, 1}}) {
        open(level);
        ASSERT_EQ(app.autoplay(), Outcome::Won) << level;
        const int notes = app.eventCount("GameFinishedEvent");
        app.wait(1.5f);
        app.tap("Next");
        app.frames(2);
        EXPECT_EQ(SceneData::NextLevel, std::to_string(next));
        EXPECT_EQ(platform::settings().getInt(SquezeGame::kLevelKey), next);
        EXPECT_EQ(app.eventCount("GameFinishedEvent"), notes);
        EXPECT_EQ(findFirst<SquezeGame>()->LevelSelected, next);
    }
}

TEST_F(Squeze, BreakingTheLowerGlassFirstDropsTheBallIntoThePondAndLoses) {
    open(2);
    ASSERT_TRUE(settles());
    const auto glass = glasses();
    breakGlass(glass[1]);
    breakGlass(glass[0]);
    ASSERT_TRUE(app.waitUntil([&] { return game->hasFailed(); }, 4));
    EXPECT_GT(game->Level->BaloonsToPop, 0);
    app.wait(0.9f);
    EXPECT_EQ(app.endPanel(), std::nullopt);
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 0);
    // The words of the lost round are sent as those of a finished one.
    app.wait(1.5f);
    app.tap("Home");
    app.frames(2);
    EXPECT_EQ(app.eventCount("GameFinishedEvent"), 1);
    EXPECT_EQ(app.eventCount("GameFailedHome"), 0);
    EXPECT_EQ(scenes::activeName(), SquezeGame::kHome);
}

TEST_F(Squeze, AFallIntoThePondAfterTheLastBalloonChangesNothing) {
    open(12);
    ASSERT_TRUE(settles());
    const auto glass = glasses();
    breakGlass(glass[0]);
    ASSERT_TRUE(app.waitUntil([&] { return glass[1]->hinge->connected; }, 6));
    breakGlass(glass[1]);
    ASSERT_TRUE(app.waitUntil([&] { return game->isOver(); }, 6));
    // The ball has come to rest on the glass floor, which gives way into the pond.
    ASSERT_TRUE(settles());
    breakGlass(glass[2]);
    ASSERT_TRUE(app.waitUntil([&] { return ball->middle().y < game->Level->StageEnd->y(); }, 4));
    EXPECT_THAT(app.sounds(), testing::Contains("squeze/splash"));
    app.wait(6);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
}

TEST_F(Squeze, ASeesawCreaksOnceAsItTipsAndAStoneSmashesACrate) {
    open(4);
    ASSERT_TRUE(settles());
    breakGlass(glasses().front());
    app.wait(3);
    const auto heard = app.sounds();
    EXPECT_EQ(std::ranges::count(heard, "squeze/creak"), 1);

    open(9);
    const Ref<SquezeCrate> crate = findFirst<SquezeCrate>();
    ASSERT_TRUE(settles());
    EXPECT_TRUE(crate->collider->enabled()) << "the ball alone leaves it whole";
    breakGlass(glasses().front());
    ASSERT_TRUE(app.waitUntil([&] { return !crate->collider->enabled(); }, 3));
    EXPECT_FALSE(crate->Graphics->active());
    EXPECT_THAT(app.sounds(), testing::Contains("squeze/smash"));
}

TEST_F(Squeze, TheBackButtonLeavesForTheLevelsAtOnce) {
    open(3);
    app.tap("BackButton");
    app.frames(2);
    EXPECT_EQ(scenes::activeName(), SquezeGame::kHome);
    EXPECT_EQ(app.eventCount("Paused"), 0);
}

TEST_F(Squeze, ASpringThrowsTheBallUpwardsLeaningAsItDoes) {
    struct Case {
        int level;
        Vec2 direction;
    };
    for (const Case& row : {Case{5, {0.5f, 0.866f}}, Case{13, {-0.5f, 0.866f}}}) {
        open(row.level);
        ASSERT_TRUE(settles());
        breakGlass(glasses().front());
        ASSERT_TRUE(app.waitUntil(
            [&] {
                const auto heard = app.sounds();
                return std::ranges::find(heard, "squeze/boing") != heard.end();
            },
            4))
            << row.level;
        // Every part of the ball left together, in the spring's direction.
        const Vec2 launch = ball->speed();
        EXPECT_NEAR(launch.x / glm::length(launch), row.direction.x, 0.06f) << row.level;
        EXPECT_GT(launch.y, 5) << row.level;
        for (const Ref<Body>& bone : ball->AllBones) EXPECT_NEAR(glm::distance(bone->velocity, launch), 0, 1.5f);
    }
    EXPECT_NEAR(springLaunch(-30).x, 0.5f, 1e-4f);
    EXPECT_NEAR(springLaunch(180).y, 1, 1e-4f);
}

TEST_F(Squeze, ABubbleFloatsTheBallUpForThreeSecondsAndThenLetsItFall) {
    open(7);
    ASSERT_TRUE(settles());
    breakGlass(glasses().front());
    ASSERT_TRUE(app.waitUntil([&] { return ball->floating(); }, 5));
    const float from = ball->middle().y;
    EXPECT_EQ(ball->MainWeight->gravityScale, SquezePlayer::kFloatGravity);
    app.wait(2.9f);
    EXPECT_TRUE(ball->floating());
    EXPECT_GT(ball->middle().y, from + 1.5f);
    app.wait(0.2f);
    EXPECT_FALSE(ball->floating());
    for (const Ref<Body>& bone : ball->AllBones) EXPECT_EQ(bone->gravityScale, 1);
}

TEST_F(Squeze, HoneyHoldsTheBallUpUntilItBreaks) {
    open(12);
    ASSERT_TRUE(settles());
    breakGlass(glasses().front());
    const Ref<SquezeBreakablePlatform> honey = glasses()[1];
    ASSERT_TRUE(honey->IsSticky);
    ASSERT_TRUE(app.waitUntil([&] { return honey->hinge->connected && honey->hinge->enabled(); }, 6));
    // Long after the bubble has gone, the ball still hangs.
    app.wait(4);
    const float hanging = ball->middle().y;
    EXPECT_GT(hanging, honey->y() - 1.2f);
    breakGlass(honey);
    EXPECT_FALSE(honey->hinge->enabled());
    app.wait(0.6f);
    EXPECT_LT(ball->middle().y, hanging - 1);
}

TEST_F(Squeze, ASwirlCarriesTheWholeBallToItsExit) {
    open(8);
    ASSERT_TRUE(settles());
    breakGlass(glasses().front());
    const Ref<SquezeVortex> vortex = findFirst<SquezeVortex>();
    ASSERT_TRUE(app.waitUntil([&] { return ball->middle().x > 0; }, 4));
    EXPECT_NEAR(glm::distance(ball->middle(), vortex->Exit->position()), 0, 0.6f);
    EXPECT_LT(spread(), SquezePlayer::kRadius * 1.5f) << "the ring came through with the middle";
}

TEST_F(Squeze, AHandShowsTheGlassToAChildWhoWaits) {
    open(1);
    ASSERT_TRUE(settles());
    app.wait(2.2f);
    ASSERT_TRUE(game->hand->active());
    EXPECT_NEAR(game->hand->x(), glasses().front()->x(), 0.01f);
    breakGlass(glasses().front());
    app.frames(2);
    EXPECT_FALSE(game->hand->active());
}

struct SquezeInView : Squeze, testing::WithParamInterface<in_view::Shape> {
    SquezeInView() : Squeze(Harness::Options{.height = GetParam().height}) {}
};

/// What a child must see: the ball, every balloon and every piece of glass. On a tall stage the view follows the
/// ball down, and what lies low need only show once it has.
TEST_P(SquezeInView, TheBallBalloonsAndGlassShowBelowTheTopBar) {
    for (int level = 1; level <= SquezeGame::kLevelCount; ++level) {
        open(level);
        std::vector<Ref<Object>> seen{ball->skin->object()};
        for (SquezeBalloon* balloon : game->Level->getAll<SquezeBalloon>()) seen.emplace_back(balloon->BalloonGraphics);
        for (const Ref<SquezeBreakablePlatform>& glass : glasses()) seen.emplace_back(glass->Graphics);
        app.frames(1);
        std::vector<bool> shown(seen.size(), false);
        const auto look = [&] {
            for (std::size_t i = 0; i < seen.size(); ++i) shown[i] = shown[i] || in_view::isInClearView(*seen[i]);
        };
        look();
        if (game->Level->TrackCamera) {
            mainCamera().object().setY(SquezeCamera::kLowest);
            look();
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(shown[i]) << "level " << level << ": " << in_view::isInClearView(*seen[i]).message()
                                  << " camera " << mainCamera().y() << " at " << seen[i]->y();
        }
    }
}

/// The pond shows a band of water with the dinosaur wading in it, its head and shoulders above the water.
TEST_P(SquezeInView, TheWaderStandsInABandOfPondAtTheFoot) {
    constexpr float kPondShare = 1.0f / 14, kShownShare = 0.4f;
    open(1);
    app.frames(1);
    const SquezeStageEnd& end = *game->Level->StageEnd;
    const float waterLine = mainCamera().worldToScreen({0, end.waterY}).y;
    const Rect wader = in_view::rectOf(*end.wader);
    EXPECT_GE(waterLine, kPondShare * screen::height());
    EXPECT_GE(wader.max.y - waterLine, kShownShare * wader.size().y);
    EXPECT_TRUE(in_view::isBelowTopBar(*end.wader));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SquezeInView, testing::ValuesIn(in_view::kShapes),
                         [](const auto& shape) { return shape.param.name; });

}  // namespace
}  // namespace playnest::squeze
