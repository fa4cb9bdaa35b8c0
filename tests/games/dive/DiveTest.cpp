#include <map>
#include <set>

#include "AppTest.h"
#include "games/InView.h"
#include "games/dive/DiveGame.h"
#include "games/dive/DiveScenery.h"

namespace playnest::dive {
namespace {

struct Dive : AppTest {
    void open() {
        app.open("Dive");
        game = findFirst<DinoDiveGame>();
        dino = game->Player;
        // Only what a test sends comes near the dinosaur.
        game->Stage->stopSpawn();
        app.wait(0.5f);
    }

    /// A fish right on the dinosaur's nose.
    Ref<DinoDiveEnemy> fishAtDino() {
        Object& fish = instantiate(game->Stage->EnemyPrefabs.front(), game->Stage, dino->position());
        fish.setName("Enemy");
        app.frames(2);
        return fish.get<DinoDiveEnemy>();
    }

    void shieldAtDino() {
        instantiate(game->Stage->ShieldPrefab, game->Stage, dino->position()).setName("ShieldIcon");
        app.frames(2);
    }

    /// Brings the end's trigger to the dinosaur, wherever it is.
    void endHere() {
        game->Stage->GameEnd->setPosition(dino->position() + Vec2{0.5f, 0});
        app.frames(2);
    }

    void tapToDive() { app.tap({screen::kWidth / 2, 0.4f * screen::height()}); }

    Ref<DinoDiveGame> game;
    Ref<DinoDivePlayer> dino;
};

TEST_F(Dive, TheFirstKnockSendsTheDinosaurOffBlinkingAndTheSecondLoses) {
    open();
    fishAtDino();
    EXPECT_EQ(dino->GetLivesCount(), 1);
    EXPECT_TRUE(dino->isEscaping);
    EXPECT_FALSE(dino->canBeHit);

    // While it blinks, nothing hurts it.
    app.wait(2);
    fishAtDino();
    EXPECT_EQ(dino->GetLivesCount(), 1);
    EXPECT_TRUE(app.waitUntil([&] { return dino->canBeHit; }, 4));
    EXPECT_FALSE(game->isOver());

    fishAtDino();
    EXPECT_EQ(dino->GetLivesCount(), 0);
    EXPECT_TRUE(dino->isDead());
    app.wait(0.4f);
    EXPECT_EQ(app.endPanel(), std::nullopt);
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Dive, OnceLostNothingMoreCountsAndThePauseCannotSetTheSwimGoing) {
    open();
    dino->livesCount = 1;
    fishAtDino();
    ASSERT_TRUE(dino->isDead());
    const Vec2 dazedAt = dino->position();
    // A fish that follows, or the end itself, changes nothing.
    fishAtDino();
    endHere();
    tapToDive();
    app.wait(1);
    ASSERT_EQ(app.endPanel(), Outcome::Failed);
    app.back();
    app.wait(1);
    EXPECT_FALSE(findObject("Play"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_NEAR(dino->x(), dazedAt.x, 0.01f);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(app.eventCount("GameFinished"), 0);
}

TEST_F(Dive, FromTheEndNothingHurtsAndNothingStopsTheLastSwim) {
    for (const bool midDive : {false, true}) {
        SCOPED_TRACE(midDive ? "entered in mid-dive" : "entered while swimming");
        restart();
        open();
        if (midDive) {
            tapToDive();
            ASSERT_TRUE(dino->is_locked);
        }
        endHere();
        const Vec2 end = game->Stage->GameEnd->position();
        ASSERT_TRUE(dino->hasFinished());
        for (int i = 0; i < 4; ++i) {
            fishAtDino();
            tapToDive();
            app.wait(0.3f);
        }
        app.wait(0.5f);
        EXPECT_EQ(dino->GetLivesCount(), 2);
        EXPECT_EQ(game->outcome(), Outcome::Won);
        EXPECT_NEAR(glm::distance(dino->position(), end), 0, 0.01f);

        // After the win, neither a knock nor the end again makes another outcome, and there is no pause.
        fishAtDino();
        endHere();
        app.back();
        app.wait(3);
        EXPECT_EQ(app.endPanel(), Outcome::Won);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(findObject("Play"));
        EXPECT_EQ(app.eventCount("GameFinished"), 1);
        EXPECT_EQ(app.eventCount("GameFailed"), 0);
    }
}

TEST_F(Dive, AWinWithBothLivesHasThreeStarsAndWithOneTwo) {
    for (const int lives : {2, 1}) {
        restart();
        open();
        dino->livesCount = lives;
        const Ref<Object> gold = findObject("Glow");
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->scale().x, 0) << "the closed chest hides its gold";
        endHere();
        app.wait(9);
        ASSERT_EQ(app.endPanel(), Outcome::Won);
        EXPECT_GT(gold->scale().x, 1) << "the open chest shows its gold";
        EXPECT_EQ(std::ranges::count_if(game->EndGame->Stars,
                                        [](const Ref<Sprite>& star) { return star->spriteName() == "ui/star"; }),
                  lives + 1);
    }
}

TEST_F(Dive, OnlyATapBelowTheTopBandWhileTimeRunsDives) {
    open();
    app.tap({screen::kWidth / 2, 0.75f * screen::height()});
    EXPECT_FALSE(dino->is_locked);
    app.tap("PauseButton");
    app.wait(1);
    // Beside the panel's buttons.
    app.tap({100, 0.2f * screen::height()});
    EXPECT_FALSE(dino->is_locked);
    app.tap("Play");
    app.wait(0.5f);
    tapToDive();
    EXPECT_TRUE(dino->is_locked);
    // Another tap in the dive does nothing; the dive's end lets the next one go.
    const float y = dino->y();
    tapToDive();
    EXPECT_TRUE(app.waitUntil([&] { return !dino->is_locked; }, 1));
    EXPECT_LT(dino->y(), y);
}

TEST_F(Dive, TheDinosaurKeepsBetweenTheSeabedAndTheSurface) {
    open();
    float lowest = dino->y(), highest = dino->y();
    app.afterFrame = [&] {
        lowest = std::min(lowest, dino->y());
        highest = std::max(highest, dino->y());
        EXPECT_GE(mainCamera().y(), DinoDiveCamera::kLowestY);
        EXPECT_LE(mainCamera().y(), DinoDiveCamera::kHighestY);
    };
    app.down({screen::kWidth / 2, 0.4f * screen::height()});
    app.wait(6);
    app.up();
    EXPECT_NEAR(lowest, DinoDivePlayer::kLowestDiveY, 0.01f);
    app.wait(14);
    EXPECT_NEAR(highest, DinoDivePlayer::kHighestY, 0.01f);
    app.afterFrame = nullptr;
}

/// From the deepest dive to the surface, a band of sand shows at the foot of the screen; with the camera down, where
/// the crabs come, it lies where it always does.
TEST_F(Dive, TheSeabedStaysInSightFromTheBottomToTheSurfaceOnEveryShape) {
    constexpr float kSandInSight = 1;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        open();
        const Object& sand = *findObject("Place");
        float fewestInSight = kSandInSight + 1, highestCamera = 0;
        std::optional<float> sandWithCameraDown;
        app.afterFrame = [&] {
            fewestInSight = std::min(fewestInSight, sand.y() - mainCamera().view().min.y);
            highestCamera = std::max(highestCamera, mainCamera().y());
            if (mainCamera().y() > DinoDiveCamera::kLowestY) return;
            if (!sandWithCameraDown) sandWithCameraDown = sand.y();
            EXPECT_FLOAT_EQ(sand.y(), *sandWithCameraDown);
        };
        app.down({screen::kWidth / 2, 0.4f * screen::height()});
        app.wait(6);
        app.up();
        app.wait(14);
        app.afterFrame = nullptr;
        EXPECT_TRUE(sandWithCameraDown) << "the camera went down to the seabed";
        EXPECT_FLOAT_EQ(highestCamera, DinoDiveCamera::kHighestY);
        EXPECT_GE(fewestInSight, kSandInSight);
    }
}

/// What a child should see of the sea from below: the waterline across the whole width, under the top bar and over the
/// dinosaur, and the sky over it up to the top of the screen. Says how the surface falls short of that, if it does.
std::optional<std::string> faultOfSurface(const Object& surface, const Node& dino, float barFoot) {
    constexpr float kWaveCrest = 14;  // screen pixels above the line, with its stroke
    constexpr float kSlack = 0.5f;
    std::vector<Rect> tiles;
    float line = 0;
    for (const Object* wave : surface.children()) {
        const Rect seen = in_view::rectOf(*wave);
        if (seen.max.x < 0 || seen.min.x > screen::kWidth) continue;
        tiles.push_back(seen);
        line = mainCamera().worldToScreen(wave->position()).y;
    }
    if (tiles.empty()) return "no waterline in sight";
    if (line + kWaveCrest > barFoot) return fmt::format("the line at {} is not below the bar, at {}", line, barFoot);
    const float dinoTop = in_view::rectOf(dino).max.y;
    if (line <= dinoTop) return fmt::format("the dinosaur at {} swims up through the line at {}", dinoTop, line);
    std::ranges::sort(tiles, {}, [](const Rect& tile) { return tile.min.x; });
    float covered = 0;
    for (const Rect& tile : tiles) {
        if (tile.min.x > covered + kSlack) return fmt::format("a gap in the sky from {} to {}", covered, tile.min.x);
        if (tile.max.y < screen::height() - kSlack) return fmt::format("the sky stops at {}", tile.max.y);
        covered = std::max(covered, tile.max.x);
    }
    if (covered < screen::kWidth - kSlack) return fmt::format("the sky stops at x {}", covered);
    return std::nullopt;
}

/// From the deepest dive up to the highest stroke, and through a whole round as the player plays it, the surface
/// stays at the top of the sea, whatever the camera does.
TEST_F(Dive, TheSurfaceCoversTheTopOfTheSeaBelowTheBarInEveryFrameOnEveryShape) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        float lowestCamera = DinoDiveCamera::kHighestY, highestCamera = DinoDiveCamera::kLowestY;
        int faults = 0;
        const auto watch = [&] {
            const Object* surface = findObject("WaterSurface");
            ASSERT_TRUE(surface);
            // As the bar stands, and not where a lost heart tumbles from it.
            const float barFoot = screen::height() - game->topBarReach();
            app.afterFrame = [&, surface, barFoot] {
                lowestCamera = std::min(lowestCamera, mainCamera().y());
                highestCamera = std::max(highestCamera, mainCamera().y());
                const std::optional<std::string> fault = faultOfSurface(*surface, *dino->Figure, barFoot);
                if (fault && ++faults <= 3) ADD_FAILURE() << *fault << ", with the camera at " << mainCamera().y();
            };
        };

        restart({.height = shape.height});
        open();
        watch();
        app.down({screen::kWidth / 2, 0.4f * screen::height()});
        app.wait(6);
        app.up();
        app.wait(10);
        EXPECT_FLOAT_EQ(lowestCamera, DinoDiveCamera::kLowestY);
        EXPECT_FLOAT_EQ(highestCamera, DinoDiveCamera::kHighestY);

        restart({.height = shape.height});
        app.open("Dive");
        game = findFirst<DinoDiveGame>();
        dino = game->Player;
        watch();
        EXPECT_EQ(app.autoplay(120), Outcome::Won);
        app.afterFrame = nullptr;
        EXPECT_EQ(faults, 0);
    }
}

TEST_F(Dive, TheShieldPushesEnemiesAwayForFiveSecondsFromTheLastIconTaken) {
    open();
    shieldAtDino();
    ASSERT_TRUE(dino->isShieldActive);
    Ref<DinoDiveEnemy> fish = fishAtDino();
    EXPECT_EQ(dino->GetLivesCount(), 2);
    EXPECT_TRUE(fish->hasAvoided);
    app.wait(3);
    shieldAtDino();
    app.wait(4);
    EXPECT_TRUE(dino->isShieldActive);
    app.wait(1.2f);
    EXPECT_FALSE(dino->isShieldActive);
    fishAtDino();
    EXPECT_EQ(dino->GetLivesCount(), 1);
    app.wait(1);
    EXPECT_FALSE(fish);
}

TEST_F(Dive, ADiveStreamsBubblesAKnockThrowsSparksAndTheShieldRingsOut) {
    open();
    const float calm = dino->Wake->style.rate;
    tapToDive();
    EXPECT_GT(dino->Wake->style.rate, calm);
    app.wait(DinoDivePlayer::diveTime + 0.1f);
    EXPECT_FLOAT_EQ(dino->Wake->style.rate, calm) << "the stream calms once the dive is over";

    EXPECT_EQ(dino->Knock->count(), 0);
    fishAtDino();
    EXPECT_GT(dino->Knock->count(), 0);
    EXPECT_LT(glm::distance(dino->Knock->object().position(), dino->position()), 1) << "the sparks fly where they met";

    shieldAtDino();
    EXPECT_GT(dino->ShieldRing->count(), 0);
}

TEST_F(Dive, NothingComesAfterTheDinosaurNearsTheEnd) {
    app.open("Dive");
    game = findFirst<DinoDiveGame>();
    dino = game->Player;
    findObject("BeforeGameEnd")->setPosition(dino->position());
    app.wait(0.5f);
    EXPECT_FALSE(game->Stage->canSpawn);
    const size_t before = findAll<DinoDiveEnemy>().size();
    app.wait(20);
    EXPECT_LE(findAll<DinoDiveEnemy>().size(), before);
}

TEST_F(Dive, EveryFishAndCrabIsInSightWellBeforeItCanReachTheDinosaur) {
    constexpr float kLeastWarning = 0.6f;
    /// The top bar and the hearts under it.
    constexpr float kTopBarPixels = 300;
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(height);
        restart({.height = height});
        app.open("Dive");
        dino = findFirst<DinoDivePlayer>();
        std::map<const DinoDiveEnemy*, int> seenAt;
        std::set<const DinoDiveEnemy*> arrived;
        int frame = 0;
        app.afterFrame = [&] {
            ++frame;
            const Rect view = mainCamera().view();
            const float below = mainCamera().screenToWorld({0, screen::height() - kTopBarPixels}).y;
            // Over the sea's surface a fish is out of sight, and it shows once most of it is under.
            const float waterline = findObject("WaterSurface")->children().front()->position().y;
            for (const DinoDiveEnemy* enemy : findAll<DinoDiveEnemy>()) {
                const Rect box = enemy->get<Collider>()->bounds();
                if (!seenAt.contains(enemy) && box.max.x < view.max.x && box.max.y < below && box.min.y > view.min.y &&
                    enemy->y() < waterline) {
                    seenAt[enemy] = frame;
                }
                if (box.min.x - dino->x() < dino->get<CircleCollider>()->radius && arrived.insert(enemy).second) {
                    ASSERT_TRUE(seenAt.contains(enemy)) << "unseen at x " << enemy->x() << ", y " << enemy->y();
                    EXPECT_GE((frame - seenAt[enemy]) / 60.0f, kLeastWarning) << "at y " << enemy->y();
                }
            }
        };
        app.autoplay(40);
        app.afterFrame = nullptr;
        EXPECT_GT(arrived.size(), 8u);
    }
}

/// What the pictures of a creature cover in the world.
Rect drawnRect(const Object& creature) {
    Rect drawn{creature.position(), creature.position()};
    for (const Sprite* picture : creature.getAll<Sprite>()) drawn = drawn.merged(picture->bounds());
    return drawn;
}

/// The surface stays at the top of the view, however high the dinosaur swims, and a fish comes in wholly under it. On
/// every shape, from where it starts out of sight on the right until all of it is in the view, a fish's back stays
/// below the waterline: one that sets off as high as it may, as the dinosaur climbs on or dives away under it, and
/// every fish as the player plays a round. The highest comes in near the surface, so that the sea keeps its height.
TEST_F(Dive, EveryFishSwimsInWhollyUnderTheSurfaceOnEveryShape) {
    /// Between the waterline and the back of a fish that sets off as high as it may.
    constexpr float kHighestComesThisNear = 0.3f;
    constexpr float kSetOffAbove = 2.5f;
    /// Across the screen, where the stage sends fish from.
    constexpr float kSetOffAcross = 1.2f;
    const auto waterline = [] { return findObject("WaterSurface")->children().front()->position().y; };
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        // Weak, so that a fish made where a gone one was is not taken for it.
        std::vector<Ref<const DinoDiveEnemy>> inSight;
        const auto cameInSight = [&](const DinoDiveEnemy* enemy) {
            return std::ranges::any_of(inSight, [enemy](const auto& seen) { return seen.get() == enemy; });
        };
        int faults = 0;
        const auto watchSwimmingIn = [&] {
            const Rect view = mainCamera().view();
            for (const DinoDiveEnemy* enemy : findAll<DinoDiveEnemy>()) {
                // A fish that the shield sends tumbling up is meant to leave the water.
                if (enemy->get<DinoDiveCrab>() || enemy->hasAvoided || cameInSight(enemy)) continue;
                const Rect drawn = drawnRect(enemy->object());
                if (drawn.max.x < view.max.x) inSight.emplace_back(enemy);
                if (drawn.max.y >= waterline() && ++faults <= 3) {
                    ADD_FAILURE() << "a fish at y " << enemy->y() << " reaches " << drawn.max.y - waterline()
                                  << " over the waterline, with the camera at " << mainCamera().y();
                }
            }
        };

        for (const bool dives : {false, true}) {
            SCOPED_TRACE(dives ? "the dinosaur dives under it" : "the dinosaur climbs on");
            open();
            ASSERT_TRUE(app.waitUntil([&] { return dino->y() > kSetOffAbove; }, 3));
            auto& fish = *instantiate(game->Stage->EnemyPrefabs.front(), game->Stage, {worldXAcross(kSetOffAcross), 0})
                              .get<DinoDiveEnemy>();
            fish.swimInUnderSurface();
            fish.setPosition({fish.x(), fish.highestUnderSurface()});
            EXPECT_LT(waterline() - drawnRect(fish.object()).max.y, kHighestComesThisNear);
            app.afterFrame = watchSwimmingIn;
            for (int dive = 0; dives && dive < 2; ++dive) {
                tapToDive();
                ASSERT_TRUE(app.waitUntil([&] { return !dino->is_locked; }, 1));
            }
            EXPECT_TRUE(app.waitUntil([&] { return cameInSight(&fish); }, 3));
            app.afterFrame = nullptr;
        }

        inSight.clear();
        app.open("Dive");
        app.afterFrame = watchSwimmingIn;
        app.autoplay(60);
        app.afterFrame = nullptr;
        EXPECT_GE(inSight.size(), 10u) << "fish came in as the player played";
    }
}

/// The hand is for a child who has not found the tap: it comes as a fish swims at a dinosaur that has not dived yet,
/// or not for the game's idle time, and goes with the dive. A child who dives now and then never sees it.
TEST_F(Dive, TheHandComesAsAFishMeetsADinosaurThatHasNotDivedForAWhile) {
    constexpr float kFishAhead = 5;
    constexpr float kSecondsToTheTop = 5;
    struct Case {
        const char* what;
        std::optional<float> divedSecondsBefore;
        bool warned;
    };
    for (const Case& row : {Case{"never dived", {}, true}, Case{"dived a little before", 3, false},
                            Case{"dived long before", DinoDiveGame::kHintSeconds + 1, true}}) {
        SCOPED_TRACE(row.what);
        restart();
        open();
        app.wait(kSecondsToTheTop);
        if (row.divedSecondsBefore) {
            tapToDive();
            app.wait(*row.divedSecondsBefore);
        }
        EXPECT_FALSE(game->Hand->activeSelf()) << "nothing comes at it yet";
        instantiate(game->Stage->EnemyPrefabs.front(), game->Stage, dino->position() + Vec2{kFishAhead, 0})
            .setName("Enemy");
        const bool warned = app.waitUntil([&] { return game->Hand->activeSelf() || dino->GetLivesCount() < 2; }, 5) &&
                            game->Hand->activeSelf();
        EXPECT_EQ(warned, row.warned);
        if (warned) {
            tapToDive();
            EXPECT_FALSE(game->Hand->activeSelf()) << "the dive sends it away";
        }
    }
}

/// The player dives only when something would knock the dinosaur, at times long after its last dive: it plays well,
/// and is never shown the hand.
TEST_F(Dive, ThePlayerWhichDivesOnlyWhenItMustSeesNoHand) {
    for (const in_view::Shape& shape : {in_view::kShapes[0], in_view::kShapes[1], in_view::kShapes[2]}) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        app.open("Dive");
        game = findFirst<DinoDiveGame>();
        float handSeconds = 0;
        app.afterFrame = [&] { handSeconds += game->Hand->activeSelf() ? kFrameSeconds : 0; };
        ASSERT_EQ(app.autoplay(120), Outcome::Won);
        app.afterFrame = nullptr;
        EXPECT_EQ(handSeconds, 0);
    }
}

}  // namespace
}  // namespace playnest::dive
