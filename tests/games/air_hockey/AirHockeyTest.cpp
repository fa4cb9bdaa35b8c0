/*
 * Plays air hockey through the screen as a child would, and checks the rink's shapes, the layout,
 * the serves, the goals, the end of the match and the sound. The fixture opens the scene before a
 * test and holds its gameplay object, through which the tests read scores, mallets and puck, or
 * put the puck where they need it. The puck is inactive at first, so a test that needs it in play
 * has to wait for it before anything else. Time passes only as the tests wait or run frames, which
 * lets them check delays to a tenth of a second.
 */
#include "AppTest.h"
#include "Listening.h"
#include "drive/Player.h"
#include "games/InView.h"
#include "games/air_hockey/AirHockeyLook.h"
#include "games/air_hockey/Game6AirHockeyGameplay.h"
#include "platform/Settings.h"
#include "shell/services/GenericStats.h"

namespace playnest::air_hockey {
namespace {

TEST(AirHockeyRink, TheScreenShapeChoosesTheVariantAtItsThresholds) {
    struct Case {
        float aspect;
        Variant variant;
    };
    // The aspect is width over height, and the values lie close on either side of the thresholds:
    // 3 / 4 = 0.75 is still 4 by 3 while 0.74 is not, and 9 / 16 = 0.5625 is still 16 by 9 while
    // 0.56 is not.
    for (const Case& row :
         {Case{0.75f, Variant::Shape4by3}, Case{0.74f, Variant::Shape16by9}, Case{0.5625f, Variant::Shape16by9},
          Case{0.56f, Variant::Shape18by9}, Case{0.51f, Variant::Shape18by9}, Case{0.5f, Variant::Shape21by9},
          Case{0.42f, Variant::Shape21by9}}) {
        EXPECT_EQ(variantFor(row.aspect), row.variant) << row.aspect;
    }
}

TEST(AirHockeyRink, AMalletIsKeptOffTheSlopingWalls) {
    const RinkSize size = rinkSize(Variant::Shape16by9);
    for (const Design design : {Design::Normal, Design::Hex, Design::Triangle}) {
        const auto outline = rinkOutline(design, size);
        for (const Vec2 point : {Vec2{9, 9}, Vec2{-9, -9}, Vec2{size.halfWidth, size.halfHeight}, Vec2{0, -9}}) {
            const Vec2 kept = keepInside(point, outline, 0.5f);
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 along = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
                // The outline runs anticlockwise, so an edge's direction turned a quarter to the
                // left points into the rink: (1, 0) gives (0, 1). The dot product is then the
                // distance from that wall, and it must be at least the margin of 0.5, but for
                // rounding.
                EXPECT_GE(glm::dot(kept - outline[i], Vec2(-along.y, along.x)), 0.5f - 1e-3f)
                    << "design " << static_cast<int>(design) << ", edge " << i;
            }
        }
        EXPECT_EQ(keepInside({0.2f, -0.4f}, outline, 0.5f), Vec2(0.2f, -0.4f)) << "a point well inside stays";
    }
}

struct AirHockey : AppTest {
    void SetUp() override { open(); }

    void open() {
        app.open("AirHockey");
        // Opening the scene again replaces its objects, so the reference is fetched anew each
        // time.
        game = findFirst<Game6AirHockeyGameplay>();
    }

    bool waitForPuck() {
        return app.waitUntil([&] { return game->ball->active(); }, 3);
    }

    /// Puts the puck into a goal, as a hard shot would.
    void shootInto(const char* goal) {
        const Object* post = findObject(goal);
        game->ball->setPosition(post->position());
        app.frames(2);
    }

    Ref<Game6AirHockeyGameplay> game;
};

TEST_F(AirHockey, TheComputersGoalShowsWholeBelowTheBannersStripAndTheTopBarOnEveryShape) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        open();
        std::vector<const Sprite*> goals;
        for (const Sprite* sprite : findAll<Sprite>()) {
            if (sprite->spriteName() == "air_hockey/goal" && sprite->active()) goals.push_back(sprite);
        }
        // This has to stop the test if it fails, since std::ranges::max has no answer for an empty
        // range. Of the two goals, the computer's is the one higher up.
        ASSERT_EQ(goals.size(), 2u);
        const Sprite& top = *std::ranges::max(goals, {}, [](const Sprite* goal) { return goal->y(); });
        EXPECT_TRUE(in_view::isUncoveredByTopBar(top));
        EXPECT_LE(in_view::rectOf(top).max.y, screen::height() - GenericStats::bannerHeight());
    }
}

/// How far a point lies inside a convex outline, anticlockwise: negative outside it.
float depthInside(Vec2 point, const std::vector<Vec2>& outline) {
    // The smallest of the distances from the edges decides. In a square from (0, 0) to (2, 2), the
    // point (0.5, 1) lies 0.5 deep, and (3, 1) lies at -1, as it is 1 beyond the right edge.
    float depth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        depth = std::min(depth, glm::dot(point - outline[i], Vec2(-along.y, along.x)));
    }
    return depth;
}

/// What the pictures below a node cover, in the world.
Rect worldRectOf(const Node& node) {
    // Stays in world units, unlike in_view::rectOf, because the result is compared with the rink's
    // outline.
    std::optional<Rect> all;
    for (const Graphic* graphic : node.getAll<Graphic>()) {
        if (graphic->active() && graphic->enabled()) all = all ? all->merged(graphic->bounds()) : graphic->bounds();
    }
    return all.value_or(Rect{node.position(), node.position()});
}

TEST_F(AirHockey, TheScoresAndTheFansShowWholeBesideTheRinkAndClearOfTheTopBarOnEveryShapeAndDesign) {
    constexpr int kSamples = 12;
    for (const in_view::Shape& shape : in_view::kShapes) {
        for (int design = 0; design < kDesignCount; ++design) {
            SCOPED_TRACE(fmt::format("{}, design {}", shape.name, design));
            restart({.height = shape.height});
            // The scene chooses its design as it opens, so the number is stored before open().
            platform::settings().setInt("AirHockeyBoard", design);
            open();
            for (const char* name : {"EnemyScore", "PlayerScore", "Fans"}) {
                const Object& piece = *findObject(name);
                // Beside the pause button, and below the banner's strip.
                EXPECT_TRUE(in_view::isWholeOnScreen(piece));
                EXPECT_TRUE(in_view::isUncoveredByTopBar(piece));
                EXPECT_LE(in_view::rectOf(piece).max.y, screen::height() - GenericStats::bannerHeight()) << name;
                // Nothing of them lies over the surface that the puck slides on.
                const Rect rect = worldRectOf(piece);
                // Thirteen by thirteen points are spread over the piece from corner to corner. The
                // one that lies deepest in the rink may be inside by 0.05 at most, so touching the
                // edge is allowed.
                float deepest = -1;
                for (int i = 0; i <= kSamples; ++i) {
                    for (int j = 0; j <= kSamples; ++j) {
                        const Vec2 share{static_cast<float>(i) / kSamples, static_cast<float>(j) / kSamples};
                        deepest =
                            std::max(deepest, depthInside(rect.min + (rect.max - rect.min) * share, game->outline));
                    }
                }
                EXPECT_LE(deepest, 0.05f) << name << " covers the surface";
            }
        }
    }
}

TEST_F(AirHockey, TheDesignsTakeTurnsFromVisitToVisitAndAnUnknownOneIsTheNormalRink) {
    const auto shownDesign = [&] {
        if (game->holderNormal->active()) return 0;
        if (game->holderHex->active()) return 1;
        return game->holderTriangle->active() ? 2 : -1;
    };
    for (const int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(shownDesign(), expected);
        // The setting already names the next visit's design: while 0 shows it holds 1, and while 2
        // shows it holds (2 + 1) % 3 = 0, so the turns begin again.
        EXPECT_EQ(platform::settings().getInt("AirHockeyBoard"), (expected + 1) % 3);
        open();
    }
    // Numbers out of range, too large or negative, fall back to design 0, and the turn goes on
    // from there to 1 rather than from the stored number.
    for (const int stored : {7, -1}) {
        platform::settings().setInt("AirHockeyBoard", stored);
        open();
        EXPECT_EQ(shownDesign(), 0) << stored;
        ASSERT_TRUE(game->playerBoundaryHolder);
        EXPECT_EQ(platform::settings().getInt("AirHockeyBoard"), 1);
    }
}

TEST_F(AirHockey, ThePuckComesAfterASecondAndAHalfAndTheComputerWaitsUntilItIsTouched) {
    app.wait(1.4f);
    EXPECT_FALSE(game->ball->active());
    ASSERT_TRUE(waitForPuck());
    EXPECT_THAT(app.sounds(), testing::Contains("air_hockey/start"));
    const Vec2 enemyHome = game->aiPlayer->position();
    app.wait(2);
    EXPECT_EQ(game->aiPlayer->position(), enemyHome);
    EXPECT_FALSE(Game6AirHockeyPuck::IsHit);

    // The child's mallet goes up to the puck and knocks it.
    const Vec2 mallet = game->player->position();
    app.down(Hands::pixelOf(mallet));
    // In thirty steps the finger goes to a point 1 above the puck, so that the mallet runs into
    // the puck rather than stopping short of it. The target is worked out anew at each step, as
    // the puck may move meanwhile.
    for (int i = 1; i <= 30; ++i)
        app.move(Hands::pixelOf(blend(mallet, game->ball->position() + Vec2(0, 1), i / 30.0f)));
    app.wait(0.3f);
    EXPECT_TRUE(Game6AirHockeyPuck::IsHit);
    EXPECT_GT(glm::length(game->ball->rb->velocity), 0.5f);
    app.up();
    app.wait(1);
    EXPECT_NE(game->aiPlayer->position(), enemyHome) << "now the computer plays";
}

TEST_F(AirHockey, TheComputerGoesForAPuckInItsHalfAndScoresAgainstAChildWhoStandsBack) {
    ASSERT_TRUE(waitForPuck());
    const Vec2 mallet = game->player->position();
    app.down(Hands::pixelOf(mallet));
    for (int i = 1; i <= 20; ++i)
        app.move(Hands::pixelOf(blend(mallet, game->ball->position() + Vec2(0, 1), i / 20.0f)));
    app.up();
    EXPECT_TRUE(app.waitUntil([&] { return game->scoreEnemy >= 1; }, 60));
}

TEST_F(AirHockey, APressInTheComputersHalfNeverMovesTheChildsMallet) {
    const Vec2 home = game->player->position();
    app.down(Hands::pixelOf({0, 1.5f}));
    // The finger starts in the computer's half and ends at y = 1.5 - 0.2 * 19 = -2.3, in the
    // child's. Where the press began decides, so even there it must not pick up the mallet.
    for (int i = 0; i < 20; ++i) app.move(Hands::pixelOf({0.5f, 1.5f - 0.2f * i}));
    app.wait(0.2f);
    EXPECT_FALSE(game->player->canMove);
    EXPECT_EQ(game->player->position(), home);
    app.up();

    // A press in its own half takes it, and the mallet stays in that half however high the finger goes.
    app.down(Hands::pixelOf(home));
    for (int i = 0; i < 30; ++i) app.move(Hands::pixelOf(home + Vec2(0, 0.4f * i)));
    app.wait(0.2f);
    EXPECT_TRUE(game->player->canMove);
    EXPECT_NEAR(game->player->y(), game->player->playerBoundary.Up, 0.01f);
    app.up();
    app.frames(2);
    EXPECT_FALSE(game->player->canMove);
}

TEST_F(AirHockey, AGoalScoresChangesTheFaceAndServesThePuckToTheSideThatLetItIn) {
    ASSERT_TRUE(waitForPuck());
    app.sounds();
    shootInto("GoalPostEnemy");
    EXPECT_EQ(game->scorePlayer, 1);
    EXPECT_EQ(game->scoreTextPlayer->text, "1 / 9");
    EXPECT_EQ(game->scoreTextEnemy->text, "0 / 9");
    EXPECT_EQ(game->player->faceRenderer->face(), DinoFace::Joy);
    EXPECT_THAT(app.sounds(), testing::Contains("air_hockey/goal-player"));
    EXPECT_TRUE(Game6AirHockeyPuck::WasGoal);
    app.wait(2.2f);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_NEAR(glm::distance(game->ball->position(), Game6AirHockeyPuck::kServeToEnemy), 0, 0.05f);
    EXPECT_THAT(app.sounds(), testing::Contains("air_hockey/pop")) << "it pops back";
    EXPECT_EQ(game->player->faceRenderer->face(), DinoFace::Happy);

    shootInto("GoalPostPlayer");
    EXPECT_EQ(game->scoreEnemy, 1);
    EXPECT_EQ(game->player->faceRenderer->face(), DinoFace::Sad);
    app.wait(2.2f);
    EXPECT_NEAR(glm::distance(game->ball->position(), Game6AirHockeyPuck::kServeToPlayer), 0, 0.05f);
}

TEST_F(AirHockey, AGoalLightsItsMouthAndTheFansCheerTheChildsAndGroanAtTheComputers) {
    ASSERT_TRUE(waitForPuck());
    const AirHockeyTableLights& lights = *findFirst<AirHockeyTableLights>();
    const auto fans = findFirst<AirHockeyFans>()->fans;
    shootInto("GoalPostEnemy");
    EXPECT_TRUE(lights.enemyGlow->enabled());
    EXPECT_FALSE(lights.playerGlow->enabled());
    for (const Ref<Dino>& fan : fans) EXPECT_TRUE(fan->playing(DinoClip::Cheer));
    app.wait(2.2f);
    EXPECT_FALSE(lights.enemyGlow->enabled()) << "the light goes out before the next serve";

    shootInto("GoalPostPlayer");
    EXPECT_TRUE(lights.playerGlow->enabled());
    for (const Ref<Dino>& fan : fans) EXPECT_TRUE(fan->playing(DinoClip::Sad));
}

TEST_F(AirHockey, AHardHitSparksAndSquashesThePucksPictureAndLeavesItsColliderAlone) {
    ASSERT_TRUE(waitForPuck());
    Game6AirHockeyPuck& puck = *game->ball;
    const float radius = puck.get<CircleCollider>()->radius * puck.worldScale().x;
    // The first corner of the outline gives the x of the right-hand wall. The puck flies at it
    // from 1.5 away at full speed, and a velocity that has turned negative shows that it bounced.
    const Vec2 wall = game->outline.front();
    puck.setPosition({wall.x - 1.5f, 0.5f});
    puck.rb->velocity = {puck.MaxSpeed, 0};
    ASSERT_TRUE(app.waitUntil([&] { return puck.rb->velocity.x < 0; }, 1)) << "it bounced off the side";
    EXPECT_GT(puck.sparks->count(), 0);
    EXPECT_LT(puck.squash->scale().x, 0.95f);
    // The squash is on the picture alone. Were the puck itself scaled, its collider's radius in
    // the world would change with it.
    EXPECT_FLOAT_EQ(puck.get<CircleCollider>()->radius * puck.worldScale().x, radius);
    app.wait(0.5f);
    EXPECT_NEAR(puck.squash->scale().x, 1, 0.01f) << "it springs back";

    // A soft knock only nudges it.
    puck.setPosition({wall.x - 1.5f, -0.5f});
    puck.rb->velocity = {2, 0};
    // At speed 2 the 1.5 to the wall can take up to 0.75 s, so this wait is longer than the one
    // for the hard shot.
    ASSERT_TRUE(app.waitUntil([&] { return puck.rb->velocity.x < 0; }, 2));
    EXPECT_NEAR(puck.squash->scale().x, 1, 0.01f);
}

TEST_F(AirHockey, APuckLyingAtAWallIsServedAgainAfterThreeSeconds) {
    ASSERT_TRUE(waitForPuck());
    const Vec2 corner = game->outline[game->outline.size() / 2];
    // The radius with 1 % to spare puts the puck beside the walls without overlapping them, so
    // that it lies still from the start.
    const Vec2 wedged = keepInside(corner, game->outline,
                                   game->ball->get<CircleCollider>()->radius * 1.01f * game->ball->worldScale().x);
    game->ball->setPosition(wedged);
    app.wait(2.8f);
    EXPECT_LT(glm::distance(game->ball->position(), wedged), 0.1f);
    app.wait(0.4f);
    EXPECT_NEAR(glm::distance(game->ball->position(), Game6AirHockeyPuck::kServeToPlayer), 0, 0.05f);

    // One out in the open waits for the child for as long as it takes.
    game->ball->setPosition({1, -2});
    app.wait(10);
    EXPECT_NEAR(glm::distance(game->ball->position(), Vec2(1, -2)), 0, 0.05f);
}

TEST_F(AirHockey, APuckThatAMalletHoldsAgainstAWallIsServedAgainAtOnce) {
    ASSERT_TRUE(waitForPuck());
    const float radius = game->ball->get<CircleCollider>()->radius * game->ball->worldScale().x;
    // The point is far outside, so keepInside brings it back to the wall on the left, in the
    // child's half.
    const Vec2 atTheWall = keepInside({-100, -2}, game->outline, radius * 1.01f);
    game->ball->setPosition(atTheWall);

    // The child brings its mallet slowly onto the puck, into the wall, and holds it there: the puck only shivers.
    const Vec2 mallet = game->player->position();
    const auto served = [&] {
        return glm::distance(game->ball->position(), Game6AirHockeyPuck::kServeToPlayer) < 0.05f;
    };
    float furthest = 0;
    app.down(Hands::pixelOf(mallet));
    // Since served() is asked before the distance is taken, the jump to the serving spot does not
    // count as being knocked away. The mallet's path takes 30 frames, and it then presses for up
    // to 60 more.
    for (int frame = 1; frame <= 90 && !served(); ++frame) {
        furthest = std::max(furthest, glm::distance(game->ball->position(), atTheWall));
        app.move(Hands::pixelOf(blend(mallet, atTheWall, std::min(frame / 30.0f, 1.0f))));
        app.frames(1);
    }
    app.up();
    EXPECT_TRUE(served()) << "well before the three seconds that a puck lying alone at a wall waits";
    EXPECT_LT(furthest, 0.6f) << "it was held at the wall, not knocked away";
}

TEST_F(AirHockey, LeavingInMidMatchLeavesNoPuckInPlayForTheNext) {
    ASSERT_TRUE(waitForPuck());
    // Both flags are static, so they outlive the scene. The child leaves after both were set, and
    // the next match must not inherit them: an IsHit left over would set the computer moving
    // before the puck is touched.
    Game6AirHockeyPuck::IsHit = true;
    shootInto("GoalPostEnemy");
    ASSERT_TRUE(Game6AirHockeyPuck::WasGoal);
    app.back();
    app.wait(1);
    app.tap("Home");
    app.wait(0.5f);
    open();
    EXPECT_FALSE(Game6AirHockeyPuck::IsHit);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    const Vec2 enemyHome = game->aiPlayer->position();
    app.wait(3);
    EXPECT_EQ(game->aiPlayer->position(), enemyHome);
}

TEST_F(AirHockey, NineGoalsEndTheMatchAndTheVersusPanelFollowsSixSecondsAfterAWin) {
    ASSERT_TRUE(waitForPuck());
    for (int goal = 0; goal < Game6AirHockeyGameplay::kWinningScore; ++goal) {
        shootInto("GoalPostEnemy");
        // Each goal but the last waits for the puck to be served again. After the ninth there is
        // no wait, so that the six seconds are counted from that goal.
        if (goal < Game6AirHockeyGameplay::kWinningScore - 1) app.wait(2.3f);
    }
    EXPECT_FALSE(game->ball->active());
    EXPECT_FALSE(game->player->enabled());
    EXPECT_FALSE(game->aiPlayer->enabled());
    // 5.9 s and the two frames of shootInto stay just under the six seconds, and 0.2 s more passes
    // them.
    app.wait(5.9f);
    EXPECT_FALSE(app.endPanel());
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_AirHockey"), 1);
}

TEST_F(AirHockey, TheComputerWinsNineGoalsAndTheChildStillGetsACoin) {
    ASSERT_TRUE(waitForPuck());
    for (int goal = 0; goal < Game6AirHockeyGameplay::kWinningScore; ++goal) {
        shootInto("GoalPostPlayer");
        if (goal < Game6AirHockeyGameplay::kWinningScore - 1) app.wait(2.3f);
    }
    // After a defeat the panel comes a second sooner, between 4.9 and 5.1 s.
    app.wait(4.9f);
    EXPECT_FALSE(app.endPanel());
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(app.eventCount("GameFinished"), 0);
    EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_AirHockey"), 1);
    app.wait(1);
    app.tap("Replay");
    app.wait(0.2f);
    EXPECT_EQ(app.eventCount("ReplayFromFailed"), 1);
}

class AirHockeySounds : public Listening<AirHockey> {};

TEST_F(AirHockeySounds, TheStartTheKnocksTheGoalsAndTheEndAreHeardAndTheMixNeverClips) {
    open();
    float loudest = 0;
    // Returns the peak of one action for its own check and keeps the highest of all, which is held
    // against the clipping limit once at the end.
    const auto heard = [&](const std::function<void()>& action) {
        const float peak = heardDuring(action);
        loudest = std::max(loudest, peak);
        return peak;
    };
    // The start sound comes with the puck after 1.5 s, so 1.6 s take it in, and the puck is in
    // play for what follows.
    EXPECT_GT(heard([&] { app.wait(1.6f); }), kHeard) << "the start";
    Game6AirHockeyPuck& puck = *game->ball;
    const Vec2 wall = game->outline.front();
    puck.setPosition({wall.x - 1.5f, 0.5f});
    EXPECT_GT(heard([&] {
                  puck.rb->velocity = {puck.MaxSpeed, 0};
                  app.wait(0.4f);
              }),
              kHeard)
        << "the hardest knock on a wall";
    const Vec2 mallet = game->player->position();
    puck.rb->velocity = {0, 0};
    puck.setPosition(mallet + Vec2(0, 1.2f));
    EXPECT_GT(heard([&] {
                  app.down(Hands::pixelOf(mallet));
                  for (int i = 1; i <= 10; ++i) app.move(Hands::pixelOf(mallet + Vec2(0, 0.2f * i)));
                  app.up();
              }),
              kHeard)
        << "the mallet's strike";
    EXPECT_GT(heard([&] { shootInto("GoalPostPlayer"); }), kHeard) << "the computer's goal";
    app.wait(2.3f);
    for (int goal = 0; goal < Game6AirHockeyGameplay::kWinningScore; ++goal) {
        EXPECT_GT(heard([&] { shootInto("GoalPostEnemy"); }), kHeard) << "the child's goal";
        // The last wait is shorter, as the fanfare must still sound in the second that is listened
        // to next.
        app.wait(goal < Game6AirHockeyGameplay::kWinningScore - 1 ? 2.3f : 0.8f);
    }
    EXPECT_GT(heard([&] { app.wait(1); }), kHeard) << "the fanfare of the end";
    EXPECT_THAT(app.sounds(), testing::Contains("sfx/win"));
    EXPECT_LT(loudest, 1) << "the mix clips";
}

TEST_F(AirHockeySounds, APuckRattlingInACornerKnocksAFewTimesAndTheMixNeverClips) {
    open();
    ASSERT_TRUE(waitForPuck());
    Game6AirHockeyPuck& puck = *game->ball;
    const Vec2 corner = game->outline[game->outline.size() / 2];
    const float radius = puck.get<CircleCollider>()->radius * puck.worldScale().x;
    puck.setPosition(keepInside(corner, game->outline, radius * 1.05f));
    app.sounds();
    const float loudest = heardDuring([&] {
        // As if a mallet jiggled it there, it is thrown at the corner and back, again and again.
        for (int frame = 0; frame < 30; ++frame) {
            // Two frames at full speed into the corner alternate with two at a quarter of it the
            // other way, so the puck stays close and keeps striking the walls.
            puck.rb->velocity = glm::normalize(corner) * (frame % 4 < 2 ? puck.MaxSpeed : -puck.MaxSpeed / 4);
            app.frames(1);
        }
    });
    const auto sounds = app.sounds();
    EXPECT_GT(std::ranges::count(sounds, "air_hockey/puck"), 0);
    // Thirty frames are half a second, so knocks at 0, 0.12, 0.24, 0.36 and 0.48 s make five at
    // most.
    EXPECT_LE(std::ranges::count(sounds, "air_hockey/puck"), 5) << "a knock at most every 0.12 s";
    EXPECT_LT(loudest, 1) << "the mix clips";
}

}  // namespace
}  // namespace playnest::air_hockey
