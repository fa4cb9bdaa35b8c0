#include "AppTest.h"
#include "games/InView.h"
#include "games/trampoline/TrampolineGame.h"

namespace playnest::trampoline {
namespace {

struct Trampoline : AppTest {
    void SetUp() override { openAndStart(); }

    void openAndStart() {
        app.open("Trampoline");
        game = findFirst<TrampolineGame>();
        dino = game->player;
        ASSERT_TRUE(app.waitUntil([&] { return dino->rb->type == BodyType::Dynamic; }, 8));
    }

    /// Drops the dino, still, from just above a point.
    void dropAt(Vec2 point) {
        dino->setPosition(point + Vec2(0, 1.2f));
        dino->rb->velocity = {0, 0};
    }

    /// Puts the dino on its way to the floor, beside the drum.
    void dropBesideTheDrum() {
        game->mainDrum->setX(mainCamera().halfExtent().x);
        dropAt({-mainCamera().halfExtent().x + 0.6f, game->mainDrum->y() - 1.2f});
    }

    bool bouncedUp(float seconds = 2) {
        return app.waitUntil([&] { return dino->rb->velocity.y > 0; }, seconds);
    }

    /// Pops a group's balloons as the dino would, but for the last `keep` of them.
    void popGroup(int keep = 0) {
        ASSERT_TRUE(app.waitUntil([&] { return game->currentBalloonGroup; }, 2));
        std::vector<TrampolineBaloon*> balloons = game->currentBalloonGroup->object().getAll<TrampolineBaloon>();
        ASSERT_EQ(balloons.size(), TrampolineGame::kBalloonsInGroup);
        for (std::size_t i = 0; i + keep < balloons.size(); ++i) balloons[i]->triggerBegan(*dino->collider);
        if (keep == 0) app.wait(0.7f);
    }

    int starsShown() const {
        return static_cast<int>(std::ranges::count_if(
            game->EndGame->Stars, [](const Ref<Sprite>& star) { return star->spriteName() == "ui/star"; }));
    }

    Ref<TrampolineGame> game;
    Ref<TrampolinePlayer> dino;
};

TEST_F(Trampoline, ACatchGoesStraightUpAtTheMiddleAndSidewaysByTheCubeOfTheDistanceFromIt) {
    struct Case {
        float offCentre, sideways;
    };
    const float drumX = game->mainDrum->x();
    const float skin = game->mainDrum->y() + 0.2f + dino->collider->get<CircleCollider>()->radius;
    for (const Case& row : {Case{0, 0}, Case{1, 9}, Case{0.5f, 1.125f}, Case{-1, -9}, Case{-0.5f, -1.125f}}) {
        // Dropped from just above, the dino meets the drum a little below where it starts.
        dino->setPosition({drumX + row.offCentre, skin + 0.3f});
        dino->rb->velocity = {0, -1};
        ASSERT_TRUE(bouncedUp()) << row.offCentre;
        EXPECT_NEAR(dino->currentXSpeed, row.sideways, 0.01f) << row.offCentre;
        EXPECT_FLOAT_EQ(dino->currentYSpeed, TrampolinePlayer::kMaxYSpeed * dino->rb->gravityScale);
        app.wait(0.2f);
    }
    EXPECT_THAT(app.sounds(), testing::Contains("trampoline/bong"));
}

TEST_F(Trampoline, OnlyTheLeftSideDrumDampsTheBounceUntilTheNextCatch) {
    const float bounce = TrampolinePlayer::kMaxYSpeed * dino->rb->gravityScale;
    dropAt({game->mainDrum->x(), game->mainDrum->y() + 0.2f});
    ASSERT_TRUE(bouncedUp());
    for (const bool left : {false, true}) {
        TrampolineSideDrum& drum = *(left ? game->secondDrumLeft : game->secondDrum);
        drum.showDrum();
        app.wait(TrampolineSideDrum::kSlideSeconds + 0.1f);
        const Vec2 skin = drum.pc->bounds().centre();
        dino->setPosition(skin + Vec2(left ? 1.2f : -1.2f, 0));
        dino->rb->velocity = {left ? -6.0f : 6.0f, 0};
        ASSERT_TRUE(app.waitUntil([&] { return std::abs(std::abs(dino->rb->velocity.x) - 4.8f) < 0.01f; }, 1)) << left;
        EXPECT_NEAR(dino->rb->velocity.x, left ? 4.8f : -4.8f, 0.01f);
        dino->rb->type = BodyType::Kinematic;
        dino->rb->velocity = {0, 0};
        EXPECT_NEAR(dino->currentYSpeed, bounce * (left ? 0.7f : 1), 0.01f) << left;
        drum.hideDrum();
        app.wait(TrampolineSideDrum::kSlideSeconds + 0.1f);
        dino->rb->type = BodyType::Dynamic;
        if (left) {
            // A catch on the main drum brings the full bounce back.
            dropAt({game->mainDrum->x(), game->mainDrum->y() + 0.2f});
            ASSERT_TRUE(bouncedUp());
            EXPECT_FLOAT_EQ(dino->currentYSpeed, bounce);
        }
    }
}

TEST_F(Trampoline, SideDrumsComeThreeTimesOnAlternateSides) {
    // The dino bounces on the middle of the drum all along, away from the side drums.
    std::vector<bool> sides;
    for (int showing = 0; showing < 4; ++showing) {
        const bool came =
            app.waitUntil([&] { return game->secondDrum->pc->enabled() || game->secondDrumLeft->pc->enabled(); }, 41);
        if (!came) break;
        sides.push_back(game->secondDrumLeft->pc->enabled());
        ASSERT_TRUE(app.waitUntil(
            [&] { return !game->secondDrum->pc->enabled() && !game->secondDrumLeft->pc->enabled(); }, 21));
    }
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_NE(sides[0], sides[1]);
    EXPECT_NE(sides[1], sides[2]);
}

TEST_F(Trampoline, TwoFallsLoseAndTheDinoStaysDownThroughAPause) {
    game->mainDrum->setX(mainCamera().halfExtent().x);  // nobody drags it back, and the dino falls beside it twice
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 20));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(game->lives, 0);
    EXPECT_EQ(game->dinoDownCount, 2);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(app.eventCount("GameFinished"), 0);

    app.back();
    app.wait(1.5f);
    if (findObject("Play") && findObject("Play")->active()) app.tap("Play");
    app.wait(4);
    EXPECT_NE(dino->rb->type, BodyType::Dynamic);
    EXPECT_FALSE(dino->currentDino->active());
    EXPECT_EQ(game->dinoDownCount, 2);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(Trampoline, AFallCostsALifeAndAStarAndTheDinoComesBackFromTheStart) {
    dropBesideTheDrum();
    ASSERT_TRUE(app.waitUntil([&] { return dino->hasFinished; }, 3));
    ASSERT_TRUE(app.waitUntil([&] { return game->dinoDownCount == 1; }, 3));
    EXPECT_EQ(game->lives, 1);
    EXPECT_EQ(dino->position(), game->playerInitPos);
    EXPECT_TRUE(dino->currentDino->active());
    app.wait(1.9f);
    EXPECT_EQ(dino->rb->type, BodyType::Kinematic) << "it waits two seconds in the air";
    ASSERT_TRUE(app.waitUntil([&] { return dino->rb->type == BodyType::Dynamic; }, 0.5f));

    for (int group = 0; group < TrampolineGame::kGroups; ++group) popGroup();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 5));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    app.wait(4);
    EXPECT_EQ(starsShown(), 2);
    EXPECT_FLOAT_EQ(game->ProgressBar->progress, 1);
}

TEST_F(Trampoline, AFallAfterTheLastPopChangesNothing) {
    for (int group = 0; group + 1 < TrampolineGame::kGroups; ++group) popGroup();
    popGroup(1);
    dropBesideTheDrum();
    ASSERT_TRUE(app.waitUntil([&] { return dino->hasFinished; }, 3));
    app.wait(1.6f);  // the fall is reported 2 s after it, within the wait before the win
    popGroup();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 5));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    app.wait(4);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(game->dinoDownCount, 0);
    EXPECT_EQ(game->lives, TrampolineGame::kLives);
    EXPECT_EQ(starsShown(), 3);
}

TEST_F(Trampoline, ThePlayerBanksTheDinoOffTheWallWhenTheDrumCannotGetFurtherOut) {
    game->stop("sideDrums");
    // Only the balloons down the middle are left, and the dino falls onto the drum's middle, as far out as it goes.
    int left = 0;
    for (TrampolineBaloon* balloon : game->currentBalloonGroup->object().getAll<TrampolineBaloon>()) {
        if (std::abs(balloon->x()) > 0.5f) {
            balloon->triggerBegan(*dino->collider);
        } else {
            ++left;
        }
    }
    ASSERT_GT(left, 0);
    const float farthest = mainCamera().halfExtent().x - TrampolineMainDrum::kHalfWidth;
    game->mainDrum->setX(-farthest);
    dropAt({-farthest, game->mainDrum->y() + 0.2f});
    const int popped = game->currentBalloons;
    app.autoplay(30);
    EXPECT_GT(game->currentBalloons, popped);
}

TEST_F(Trampoline, SquarerScreensTakeTheWideGroupsAndALowerBounce) {
    struct Case {
        int height;
        float bounce;
        const char* groups;
    };
    for (const Case& row : {Case{720, 10.6f, "wide"}, Case{960, 11.1f, "tall"}, Case{1170, 11.1f, "tall"}}) {
        restart({.height = row.height});
        openAndStart();
        EXPECT_FLOAT_EQ(dino->maxYSpeed, row.bounce) << row.height;
        ASSERT_TRUE(game->currentBalloonGroup);
        EXPECT_THAT(game->currentBalloonGroup->name(), testing::HasSubstr(row.groups)) << row.height;
        // Every balloon lies in the air that the dino reaches, inside the walls.
        const float highest = game->mainDrum->y() + 0.2f + dino->collider->get<CircleCollider>()->radius +
                              std::pow(dino->maxYSpeed * dino->rb->gravityScale, 2.0f) /
                                  (-2 * physics::kGravity.y * dino->rb->gravityScale);
        for (const TrampolineBaloon* balloon : game->currentBalloonGroup->object().getAll<TrampolineBaloon>()) {
            EXPECT_LT(balloon->y(), highest) << row.height;
            EXPECT_LT(std::abs(balloon->x()), mainCamera().halfExtent().x - 0.4f) << row.height;
        }
    }
}

TEST_F(Trampoline, BalloonsComeInWithinTwentySecondsOfTheirGroup) {
    const std::vector<TrampolineBaloon*> balloons = game->currentBalloonGroup->object().getAll<TrampolineBaloon>();
    const auto shown = [&] {
        return std::ranges::count_if(balloons, [](const TrampolineBaloon* b) { return b->collider->enabled(); });
    };
    EXPECT_LT(shown(), TrampolineGame::kBalloonsInGroup);
    dino->collider->setEnabled(false);  // pops none of them
    app.wait(21);
    EXPECT_EQ(shown(), TrampolineGame::kBalloonsInGroup);
}

/// A tablet's screen is limited by its height, a phone's by its width: on each the play fills the screen, so that the
/// drum and the dino are drawn nearly as large on a tablet as on a phone.
TEST_F(Trampoline, TheDrumAndTheDinoAreNearlyAsLargeOnATabletAsOnAPhone) {
    constexpr float kLeastShareOfThePhones = 0.85f;
    const auto sizeOnScreen = [&] {
        return Vec2{in_view::rectOf(*findObject("Shell")).size().x, in_view::rectOf(*dino->currentDino).size().y};
    };
    const Vec2 phone = sizeOnScreen();
    restart({.height = 720});
    openAndStart();
    const Vec2 tablet = sizeOnScreen();
    EXPECT_GE(tablet.x / phone.x, kLeastShareOfThePhones) << "the drum";
    EXPECT_GE(tablet.y / phone.y, kLeastShareOfThePhones) << "the dino";
}

/// On every shape the dino stays whole on the screen and clear of the top bar, whether it bounces, is knocked up by a
/// side drum or banks off a wall; the drum stays whole as it is dragged; and every balloon is in clear view.
TEST_F(Trampoline, ThePlayStaysInClearViewOnEveryShape) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        openAndStart();
        Ref<Object> drum = findObject("Shell");
        int framesOff = 0;
        app.afterFrame = [&] {
            testing::AssertionResult inView = in_view::isWholeOnScreen(*drum);
            if (inView && dino->currentDino->active()) inView = in_view::isInClearView(*dino->currentDino);
            if (!inView && ++framesOff == 1) ADD_FAILURE() << inView.message();
        };
        // Long enough for a side drum to come and knock the dino up to the ceiling.
        ASSERT_TRUE(
            app.waitUntil([&] { return game->secondDrum->pc->enabled() || game->secondDrumLeft->pc->enabled(); }, 16));
        app.autoplay(12);
        app.afterFrame = nullptr;
        EXPECT_EQ(framesOff, 0);

        restart({.height = shape.height});
        openAndStart();
        dino->collider->setEnabled(false);  // pops none of them
        app.wait(TrampolineBalloonGroup::kLatestShow + TrampolineBaloon::kGrowSeconds + 0.5f);
        for (const TrampolineBaloon* balloon : game->currentBalloonGroup->object().getAll<TrampolineBaloon>()) {
            EXPECT_TRUE(in_view::isInClearView(*balloon));
        }
    }
}

}  // namespace
}  // namespace playnest::trampoline
