/*
 * Flies the craft through its levels and checks steering, hits, pipes, magnets, stars, the sky and
 * the layout on several screen shapes. The fixture opens a level and keeps the game and its craft;
 * `bring` and `reachTheEnd` move a hazard or the finish to the craft instead of flying there, then
 * run two frames so that the contact is noticed. The later tests measure instead: helpers turn
 * pictures and hazards into world rectangles and sweeps, which are compared with the view, the
 * buttons and the width of the craft. After a `restart` a level has to be opened again before
 * `game` and `craft` are used.
 */
#include "AppTest.h"
#include "drive/Screen.h"
#include "games/fly_up/FlyUpGame.h"
#include "kit/scenery/Layout.h"

namespace playnest::fly_up {
namespace {

struct FlyUp : AppTest {
    void open(int level = 1) {
        app.open("FlyUp", level);
        game = findFirst<FlyUpGame>();
        craft = game->Player;
    }

    /// A hazard's collider, brought onto the craft.
    Ref<Object> bring(std::string_view name) {
        const std::vector<Object*> found = findAllNamed(name);
        EXPECT_FALSE(found.empty()) << "no " << name;
        // A function that returns a value cannot use ASSERT, so the failure is recorded above and
        // an empty reference goes back to the caller.
        if (found.empty()) return {};
        Ref<Object> piece = *found.front();
        piece->setPosition(craft->position());
        app.frames(2);
        return piece;
    }

    // Searches the colliders rather than all objects, so a name without a collider on the same
    // object is not found.
    static std::vector<Object*> findAllNamed(std::string_view name) {
        std::vector<Object*> found;
        for (Collider* collider : findAll<Collider>())
            if (collider->name() == name) found.push_back(&collider->object());
        return found;
    }

    void reachTheEnd() {
        Object* end = findAllNamed("LevelEnd").front();
        // The finish comes to the craft's height, so a test need not fly the whole level.
        end->setPosition({0, craft->y()});
        app.frames(2);
    }

    long shownStars() const {
        return std::ranges::count_if(game->EndGame->Stars,
                                     [](const Ref<Sprite>& star) { return star->spriteName() == "ui/star"; });
    }

    Ref<FlyUpGame> game;
    Ref<FlyUpPlayer> craft;
};

TEST_F(FlyUp, HoldingAButtonSlidesTheCraftAndLettingGoStopsItAtOnce) {
    open(2);
    app.down(screenPointOf(*game->RightButton));
    // The speed builds up rather than jumping: 5 * 5 / 60 is about 0.42 after the first sixtieth
    // of a second.
    EXPECT_NEAR(craft->currXSpeed, 5 * 5 / 60.0f, 0.01f);
    EXPECT_TRUE(craft->BeamLeft->active());
    app.wait(0.5f);
    EXPECT_GT(craft->x(), 0.5f);
    app.up();
    EXPECT_EQ(craft->currXSpeed, 0);
    EXPECT_FALSE(craft->BeamLeft->active());
    const float stoppedAt = craft->x();
    // The craft still climbs during this wait, so only its x is compared.
    app.wait(0.3f);
    EXPECT_NEAR(craft->x(), stoppedAt, 0.01f);
    // It climbs on its own, and the walls keep it in sight.
    app.down(screenPointOf(*game->LeftButton));
    app.wait(2);
    EXPECT_GT(craft->x(), game->WallLeft->x());
    EXPECT_LT(mainCamera().view().min.x, craft->x() - 0.3f);
    EXPECT_GT(craft->y(), 4);
}

TEST_F(FlyUp, TheHandHelpsOnTheFirstLevelOnlyAndGoesAfterFiveSeconds) {
    open(1);
    EXPECT_TRUE(game->HelpHand->active());
    // The two waits bracket the five seconds: still shown at 4.9 s, gone at 5.1 s.
    app.wait(4.9f);
    EXPECT_TRUE(game->HelpHand->active());
    app.wait(0.2f);
    EXPECT_FALSE(game->HelpHand->active());
    open(2);
    EXPECT_FALSE(game->HelpHand->active());
}

TEST_F(FlyUp, OneHitSmokesAndTheSecondBringsTheCraftDown) {
    open(2);
    bring("EnemyCollider");
    EXPECT_EQ(craft->Lives, 1);
    EXPECT_TRUE(craft->FXSmoke->active());
    EXPECT_TRUE(app.waitUntil([&] { return !craft->FXSmoke->active(); }, 3.2f));
    // The beetle burst; it slides on hidden but hurts no more.
    app.wait(3);
    // A burst beetle that could still hurt would have taken the last life during the wait.
    EXPECT_EQ(craft->Lives, 1);
    bring("EnemyCollider");
    EXPECT_TRUE(craft->isDead);
    EXPECT_THAT(app.sounds(), testing::Contains("fly_up/engine-fail"));
    // The panel is due about three seconds after the crash: not yet at 2.9 s, there by 3.1 s.
    app.wait(2.9f);
    EXPECT_EQ(app.endPanel(), std::nullopt);
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(app.eventCount("GameFinished"), 0);
}

TEST_F(FlyUp, ABombLightsUpAndItsBlastCostsALife) {
    open(4);
    bring("Bomb");
    // Touching the bomb must cost nothing by itself; the life goes with the blast, within the next
    // second.
    EXPECT_EQ(craft->Lives, 2) << "the fuse only lights";
    EXPECT_TRUE(app.waitUntil([&] { return craft->Lives == 1; }, 1));
    EXPECT_THAT(app.sounds(), testing::Contains("fly_up/bomb"));
}

TEST_F(FlyUp, StarsAndWinsGiveStarsByTheLivesLeft) {
    for (const int hits : {0, 1}) {
        restart();
        open(2);
        if (hits) bring("EnemyCollider");
        reachTheEnd();
        EXPECT_EQ(game->ProgressBar->progress, 1);
        // The panel follows about six seconds of cheering, so seven are allowed.
        EXPECT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 7));
        EXPECT_EQ(app.endPanel(), Outcome::Won);
        app.wait(3.5f);
        // The craft starts with two lives: unhurt it earns three stars, and with one life left
        // two.
        EXPECT_EQ(shownStars(), hits ? 2 : 3);
        // The time stands for the climb and the six seconds of cheering.
        EXPECT_GT(game->inGameTimer->measuredTime, 6);
    }
}

TEST_F(FlyUp, AfterTheEndNothingHurtsAndTheWinIsRaisedOnce) {
    open(2);
    reachTheEnd();
    // Meeting the finish a second time must not raise a second win.
    reachTheEnd();
    bring("EnemyCollider");
    // Two hits would bring down a craft still in play, so a pair of them shows that it can no
    // longer be hurt.
    bring("EnemyCollider");
    EXPECT_EQ(craft->Lives, 2);
    EXPECT_FALSE(craft->isDead);
    app.wait(10);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(app.eventCount("GameFailed"), 0);
    EXPECT_EQ(shownStars(), 3);
}

/// Checks that the painted sky covers the view down to the horizon with opaque bands, and returns its colour at the
/// top.
Color paintedSky(const FlyUpHeights& heights, const std::string& when) {
    const Rect view = mainCamera().view();
    // The day's sky is itself not drawn, but its lower edge still marks where the painted bands
    // may end.
    const float horizon = heights.daySky->bounds().min.y;
    Color top{0, 0, 0, 0};
    // Samples the height every 0.05 units, starting just inside the top edge, and stops at the
    // horizon or the bottom of the view, whichever is higher.
    for (float y = view.max.y - 0.01f; y > std::max(view.min.y, horizon); y -= 0.05f) {
        const auto band = std::ranges::find_if(heights.bands, [y](const Ref<Fill>& it) {
            return it->enabled() && it->bounds().min.y <= y && it->bounds().max.y >= y;
        });
        if (band == heights.bands.end()) {
            ADD_FAILURE() << when << ": no sky at " << y;
            // There is no band to look at here, so the checks below must not run; one gap is
            // enough to fail.
            break;
        }
        EXPECT_EQ((*band)->color.a, 1) << when;
        EXPECT_TRUE((*band)->bounds().min.x <= view.min.x && (*band)->bounds().max.x >= view.max.x) << when;
        // An alpha of 0 means that no colour has been taken yet, so the first band met, the
        // topmost, gives the result.
        if (top.a == 0) top = (*band)->color;
    }
    return top;
}

TEST_F(FlyUp, TheSkyIsOneOpaqueLayerThatDeepensWithHeightAndLetsStarsOutOverTheWholeView) {
    // Half the side of a tile of stars: a tile covers two units either way from its middle.
    constexpr float kStarTileHalf = 2;
    open(2);
    const FlyUpHeights& heights = *game->Heights;
    app.wait(0.5f);
    EXPECT_EQ(heights.daySky->color.a, 0) << "the meadow's own sky is not drawn";
    const Color low = paintedSky(heights, "at the start");
    EXPECT_NEAR(low.g, Color::hex(0x4dbff5).g, 0.02f) << "the day's blue";
    EXPECT_EQ(heights.stars->opacity(), 0);
    // Straight up to the top, with nothing in the way.
    game->Stage->setActive(false);
    craft->setPosition({0, heights.top});
    // Time for the view and the sky to follow the craft to its new height.
    app.wait(2);
    const Color high = paintedSky(heights, "at the top");
    EXPECT_LT(high.g, low.g - 0.15f);
    EXPECT_LT(high.r, low.r - 0.1f);
    EXPECT_GT(heights.stars->opacity(), 0.7f);
    const Rect view = mainCamera().view();
    int dark = 0;
    // Tests a grid of points a quarter of a unit apart; each point that lies within no tile adds
    // one to `dark`.
    for (float x = view.min.x; x <= view.max.x; x += 0.25f) {
        for (float y = view.min.y; y <= view.max.y; y += 0.25f) {
            dark += std::ranges::none_of(heights.stars->children(), [&](const Object* tile) {
                return std::abs(tile->x() - x) <= kStarTileHalf && std::abs(tile->y() - y) <= kStarTileHalf;
            });
        }
    }
    EXPECT_EQ(dark, 0) << "points of the view that no tile of stars covers";
}

TEST_F(FlyUp, TwoOverlappingPipesCarryTheCraftUntilItHasLeftBoth) {
    open(3);
    std::vector<Object*> pipes = findAllNamed("TurboPipe");
    ASSERT_GE(pipes.size(), 2u);
    // Both pipes touch the craft, the second half a unit higher, so `isInPipe` has to work as a
    // count and not as a switch.
    pipes[0]->setPosition(craft->position());
    pipes[1]->setPosition(craft->position() + Vec2{0, 0.5f});
    app.frames(2);
    EXPECT_EQ(craft->isInPipe, 2);
    EXPECT_EQ(craft->rigidB->velocity, FlyUpPlayer::kPipeVelocity);
    // Leaving one pipe takes the count from 2 to 1, and the craft must keep the pipe's speed until
    // it reaches 0.
    pipes[0]->setPosition({0, -100});
    app.frames(2);
    EXPECT_EQ(craft->isInPipe, 1);
    EXPECT_EQ(craft->rigidB->velocity, FlyUpPlayer::kPipeVelocity);
    pipes[1]->setPosition({0, -100});
    app.frames(2);
    EXPECT_EQ(craft->isInPipe, 0);
    // Out of the pipes the colliders are swapped back; left as they were, the craft would go on
    // flying with the one meant for pipes.
    EXPECT_TRUE(craft->flyingCollider->enabled());
    EXPECT_FALSE(craft->pipeCollider->enabled());
}

TEST_F(FlyUp, ACraftThatMeetsAPipeOffCentreRidesItOutAtTheTopAndCanSteerAgain) {
    open(3);
    Ref<Object> pipe = findAllNamed("TurboPipe").front();
    const float length = pipe->get<BoxCollider>()->size.y;
    // Its mouth a little above the craft, and to one side: only the edge of the craft meets it.
    pipe->setPosition(craft->position() + Vec2{0.55f, length / 2 + 0.3f});
    ASSERT_TRUE(app.waitUntil([&] { return craft->isInPipe == 1; }, 1));
    EXPECT_NEAR(craft->x(), pipe->x(), 0.01f) << "drawn into the middle";
    EXPECT_TRUE(app.waitUntil([&] { return craft->isInPipe == 0; }, 3));
    // It must come out beyond the upper mouth, half a length above the middle, and not slip out at
    // the side.
    EXPECT_GT(craft->y(), pipe->y() + length / 2);
    app.wait(0.5f);
    EXPECT_EQ(craft->isInPipe, 0) << "the flying collider, back at the top, does not count the pipe again";
    app.down(screenPointOf(*game->RightButton));
    app.wait(0.3f);
    EXPECT_GT(craft->rigidB->velocity.x, 1);
}

TEST_F(FlyUp, ASecondMagnetKeepsTheFieldOnFourSecondsMore) {
    open(4);
    Ref<Object> magnet = bring("magnetGraphic");
    ASSERT_TRUE(magnet);
    EXPECT_TRUE(craft->isMagnetActive);
    EXPECT_TRUE(craft->MagnetGraphics->active());
    EXPECT_FALSE(magnet->active());
    app.wait(3);
    // Catching the magnet switched it off, so the same one is put back on the craft and switched
    // on again.
    magnet->setPosition(craft->position()).setActive(true);
    app.frames(2);
    // By now about 6.5 s have passed since the first catch and 3.5 s since the second. A field of
    // four seconds that was not renewed would have ended; the renewed one ends within the next 0.6
    // s.
    app.wait(3.5f);
    EXPECT_TRUE(craft->isMagnetActive);
    app.wait(0.6f);
    EXPECT_FALSE(craft->isMagnetActive);
    EXPECT_FALSE(craft->horseShoe->active());
}

TEST_F(FlyUp, TheMagnetPullsAStarInAndItCountsOnce) {
    open(4);
    bring("magnetGraphic");
    auto stars = findAll<FlyUpSingleStar>();
    ASSERT_FALSE(stars.empty());
    Ref<FlyUpSingleStar> star = stars.front();
    // To one side of the craft, so that the star is drawn in by the field.
    star->setPosition(craft->position() + Vec2{1.5f, 0});
    app.frames(2);
    EXPECT_TRUE(star->claimed);
    app.wait(0.3f);
    EXPECT_FALSE(star->graphics->active());
    // Picking up the star plays its sound, so one sound stands for one count, even though the star
    // is first claimed and then arrives.
    const auto taken = std::ranges::count(app.sounds(), std::string("fly_up/star"));
    EXPECT_EQ(taken, 1);
}

TEST_F(FlyUp, NextOnTheLastLevelLeadsToTheFirst) {
    open(10);
    reachTheEnd();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 7));
    app.wait(1);
    app.tap("Next");
    app.wait(0.5f);
    // The last level is the tenth, and the level is kept as text.
    EXPECT_EQ(SceneData::NextLevel, "1");
}

TEST_F(FlyUp, OnEveryShapeAHazardShowsBelowTheBarWellBeforeItReachesTheCraft) {
    constexpr float kLeastSeconds = 0.6f;
    // Heights for a width of 540: shapes of 4:3, 16:9 and 19.5:9.
    for (const int height : {720, 960, 1170}) {
        restart({.width = 540, .height = height});
        open(1);
        app.wait(2);
        // The part of the view below the top bar; a hazard behind the bar does not count as seen.
        const Rect clear = layout::clearView(layout::reachFromTop(*game->TopBar));
        // Even at a turbo pipe's speed, the quickest the craft goes.
        const float seconds = (clear.max.y - craft->y()) / FlyUpPlayer::kPipeVelocity.y;
        EXPECT_GT(seconds, kLeastSeconds) << "on 540x" << height;
    }
}

/// What the pictures on and below an object cover, in the world or on a canvas.
Rect picturesOf(const Node& node) {
    // Starts from the first picture, so the node needs at least one; the others widen the
    // rectangle.
    Rect covered = node.getAll<Graphic>().front()->bounds();
    for (const Graphic* graphic : node.getAll<Graphic>()) covered = covered.merged(graphic->bounds());
    return covered;
}

/// Where the pictures of an interface object lie in the world.
Rect inTheWorld(const Node& onCanvas) {
    const Rect view = mainCamera().view();
    const Rect pixels = picturesOf(onCanvas);
    // Canvas pixels count from the lower left corner of the view. At 0.01 units a pixel, for
    // example, pixel 270 would lie 2.7 units to the right of the left edge.
    return {view.min + pixels.min * layout::unitsPerPixel(), view.min + pixels.max * layout::unitsPerPixel()};
}

bool contains(const Rect& outer, const Rect& inner) {
    // For upright rectangles it is enough that two opposite corners lie inside.
    return outer.contains(inner.min) && outer.contains(inner.max);
}

TEST_F(FlyUp, OnEveryShapeTheCraftStaysWholeInViewAndClearOfTheButtonsAtEitherEdge) {
    for (const int height : {720, 960, 1170}) {
        restart({.width = 540, .height = height});
        open(2);
        // Nothing in the way, so that only the walls stop it.
        game->Stage->setActive(false);
        for (const Ref<Button>& button : {game->LeftButton, game->RightButton}) {
            app.down(screenPointOf(*button));
            // Long enough, with the stage switched off, to slide from one wall to the other.
            app.wait(2);
            // The head is a separate set of pictures, so the body's bounds alone would miss what
            // sticks out.
            const Rect craftSeen = craft->playerBody->bounds().merged(picturesOf(*craft->playerHead));
            const Rect clear = layout::clearView(game->topBarReach());
            const bool atTheLeft = button == game->LeftButton;
            // Shows that the craft really got to the edge; otherwise the checks below could pass
            // with it somewhere in the middle.
            EXPECT_LT(
                atTheLeft ? craftSeen.min.x - mainCamera().view().min.x : mainCamera().view().max.x - craftSeen.max.x,
                0.2f)
                << "on 540x" << height << ", the craft has reached the edge";
            EXPECT_TRUE(contains(clear, craftSeen)) << "on 540x" << height << ", the craft is whole below the bar";
            // Both buttons are compared at either edge, not just the one being held.
            for (const Ref<Button>& other : {game->LeftButton, game->RightButton}) {
                EXPECT_FALSE(inTheWorld(*other).overlaps(craftSeen)) << "on 540x" << height << ", under a button";
            }
            app.up();
        }
    }
}

/// Across, where the middle of a craft of that half-width would be hurt by a hazard somewhere along its whole travel,
/// and how far the hazard reaches up and down.
struct Sweep {
    float low, high, bottom, top;
};

Sweep sweepOf(const Object& hurting, float from, float to, float craftHalfWidth) {
    const Rect reach = hurting.get<Collider>()->bounds();
    // Adding the craft's half-width lets the craft be treated as a point. A hazard 1 wide that
    // travels from -1 to 1, met by a craft of half-width 0.3, blocks -1.8 to 1.8.
    const float across = reach.size().x / 2 + craftHalfWidth;
    // Only the size and height come from the collider's present place; the travel comes from the
    // caller, so it does not matter where along its way the hazard is now.
    return {from - across, to + across, reach.min.y, reach.max.y};
}

/// Every hazard of the stage, with its travel: beetles over their rails, spikes over their swings, bombs' blasts.
std::vector<Sweep> sweeps(float craftHalfWidth) {
    std::vector<Sweep> all;
    for (const FlyUpEnemy* beetle : findAll<FlyUpEnemy>()) {
        // The travel is always twice `moveMax` long, and the starting side decides where `initX`
        // lies on it. With `initX` 1 and `moveMax` 2 it is -1 to 3 by default, 1 to 5 from the
        // left and -3 to 1 from the right.
        float low = beetle->initX - beetle->moveMax;
        if (beetle->startFrom == StartSide::Left) low = beetle->initX;
        if (beetle->startFrom == StartSide::Right) low = beetle->initX - 2 * beetle->moveMax;
        all.push_back(sweepOf(*beetle->object().find("EnemyCollider"), low, low + 2 * beetle->moveMax, craftHalfWidth));
    }
    for (const FlyUpSpikeEnemy* spike : findAll<FlyUpSpikeEnemy>()) {
        // A spike that stands still may have a `moveMax` all the same, which must not widen its
        // sweep.
        const float swing = spike->isMoving ? spike->moveMax : 0;
        all.push_back(sweepOf(*spike->object().find("EnemyCollider"), spike->initX - swing, spike->initX + swing,
                              craftHalfWidth));
    }
    for (const FlyUpEnemyBomb* bomb : findAll<FlyUpEnemyBomb>()) {
        // The blast is measured, not the bomb, and it has no travel, so both ends are the same x.
        all.push_back(sweepOf(*bomb->object().find("BombExposion"), bomb->x(), bomb->x(), craftHalfWidth));
    }
    return all;
}

/// The widest stretch between `-side` and `side` that none of the sweeps covers.
float widestWay(std::vector<Sweep> row, float side) {
    // Sorted by their left ends, the sweeps can be walked once from left to right, with `from` as
    // the end of what is covered so far.
    std::ranges::sort(row, {}, &Sweep::low);
    float widest = 0, from = -side;
    for (const Sweep& sweep : row) {
        widest = std::max(widest, sweep.low - from);
        // The maximum matters when one sweep lies inside another: the shorter must not pull `from`
        // back. With `side` 3 and sweeps -1 to 1 and 0 to 2, the stretches are 2 on the left and 1
        // on the right, so 2 is returned.
        from = std::max(from, sweep.high);
    }
    return std::max(widest, side - from);
}

TEST_F(FlyUp, OnEveryShapeEveryHazardOfEveryLevelLeavesAWayPastWithRoomBesideTheCraft) {
    // Either side of the craft's body, as it passes in the middle of the widest way: more than half the body's width,
    // without waiting for a beetle or a spike to swing aside.
    constexpr float kLeastRoom = 0.35f;
    // The fourth height adds a still taller shape, 21:9.
    for (const int height : {720, 960, 1170, 1260}) {
        restart({.width = 540, .height = height});
        for (int level = 1; level <= 10; ++level) {
            open(level);
            app.frames(2);
            const Rect body = craft->flyingCollider->bounds();
            // The farthest the middle of the craft can go: the inner face of the right wall less
            // half the body. The left side is taken to be its mirror image.
            const float side = game->WallRight->get<Collider>()->bounds().min.x - body.size().x / 2;
            const std::vector<Sweep> all = sweeps(body.size().x / 2);
            // With no hazards the loop below would check nothing.
            ASSERT_FALSE(all.empty());
            for (const Sweep& hazard : all) {
                // It and whatever the craft meets at the same time.
                std::vector<Sweep> row;
                std::ranges::copy_if(all, std::back_inserter(row), [&](const Sweep& other) {
                    // Two hazards belong to one row when the craft can touch both at once, so the
                    // body's height is added on both sides. For a hazard from 2 to 3 and a body 1
                    // high, the other must begin below 4 and end above 1. The hazard itself passes
                    // this test too.
                    return other.bottom < hazard.top + body.size().y && other.top > hazard.bottom - body.size().y;
                });
                // The sweeps already include the craft's half-width, so what remains is free
                // space, and half of it lies on either side of a craft in the middle.
                EXPECT_GE(widestWay(row, side) / 2, kLeastRoom)
                    << "level " << level << " on 540x" << height << ", at the height " << hazard.bottom;
            }
        }
    }
}

}  // namespace
}  // namespace playnest::fly_up
