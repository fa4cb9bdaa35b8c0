/*
 * Plays the space shooter and checks its waves, critters, queen, ship, pickups, layout and
 * outcomes. The fixture opens the game before each test; most tests then call `waitForPlay`,
 * `calm` or `withoutPickups` to choose which forces are at work. Shots, harmful objects and
 * pickups are made right at their target and need a frame or two before the contact shows. Several
 * tests set the stage's `WaveIndex` and `PassedSegments`, from which it makes its next attack.
 * Those that `restart` or play a second round call `SetUp` again to renew `game`, `ship` and
 * `stage`.
 */
#include <functional>
#include <ranges>

#include "AppTest.h"
#include "games/galaxy/GalaxyGame.h"
#include "kit/scenery/Layout.h"
#include "platform/Settings.h"

namespace playnest::galaxy {
namespace {

TEST(GalaxyWaves, FourWavesArePlayedAndTheFifthRowIsNever) {
    const WaveConfig config;
    std::vector<int> enemies;
    for (int wave = 0; wave < GalaxyStage::kPlayedWaves; ++wave) {
        int count = 0;
        for (int attack = 0; attack < WaveConfig::kAttacks; ++attack) {
            const AttackDetails& details = config.GetClusterDetails(wave, attack);
            // A mirrored attack sends a twin for each critter, so its count is doubled.
            count += details.Count * (details.isMirror ? 2 : 1);
            EXPECT_LE(details.EnemyLevel, 3) << "every wave has four kinds of critter";
        }
        enemies.push_back(count);
    }
    EXPECT_EQ(enemies, (std::vector{59, 80, 92, 102}));
    // A fifth row exists in the table and holds a fifth kind, but the loop above stops before it.
    EXPECT_EQ(config.GetClusterDetails(4, 4).EnemyLevel, 4);

    const GalaxyClusterPaths paths;
    const auto sizes = [](const std::vector<Path>& list) {
        std::vector<size_t> all;
        for (const Path& path : list) all.push_back(path.size());
        return all;
    };
    // The lengths catch a waypoint lost or added in the tables of paths without listing them all.
    EXPECT_EQ(sizes(paths.Paths), (std::vector<size_t>{11, 9, 9, 8, 11}));
    EXPECT_EQ(sizes(paths.MirroredPaths), (std::vector<size_t>{18, 8, 7, 4, 6}));
    EXPECT_EQ(GalaxyClusterPaths::MirrorPath(paths.Paths[1]).front(), Vec2(4.363006f, -0.9746999f));
}

struct Galaxy : AppTest {
    // Also called by hand inside tests, since opening the game again leaves the three references
    // on the old round.
    void SetUp() override {
        app.open("Galaxy");
        game = findFirst<GalaxyGame>();
        ship = game->Player;
        stage = game->Stage;
    }

    /// Until the count-down is over and the ship can be flown.
    void waitForPlay() {
        ASSERT_TRUE(app.waitUntil([&] { return ship->canDrag; }, 10));
    }

    /// For tests of the critters: the ship neither fires nor gets hurt, and its last shots are gone.
    void calm() {
        waitForPlay();
        ship->canFire = false;
        // A ship that has won can no longer be hurt, which is used here as a shield that does not
        // run out.
        ship->hasWon = true;
        // Shots fired before `canFire` was cleared are still flying and could thin out the
        // critters.
        app.wait(1.1f);
    }

    /// For tests of the ship: only the test's own pickups fall.
    void withoutPickups() {
        waitForPlay();
        // Waits until the attacks have begun, so that the stage is well under way when its pickups
        // are stopped.
        app.waitUntil([&] { return stage->WaveIndex > 0 || findFirst<GalaxyEnemyCluster>(); }, 10);
        stage->stop("pickups");
    }

    /// Three hits, far enough apart to count.
    void loseAllLives() {
        for (int hit = 0; hit < 3; ++hit) {
            // A hit is followed by about three seconds in which no other counts; a shorter wait
            // would lose a hit.
            if (hit > 0) app.wait(3.05f);
            touchShip(kEnemyTag);
        }
    }

    /// Until the attack after `cluster` is under way, with its enemies made.
    GalaxyEnemyCluster* waitForAttack(const GalaxyEnemyCluster* after = nullptr) {
        GalaxyEnemyCluster* found = nullptr;
        app.waitUntil(
            [&] {
                // The newest attack comes last in the list. While that is still `after`, the wait
                // goes on; after 30 s without another the result is null, so callers check it.
                const auto all = findAll<GalaxyEnemyCluster>();
                found = all.empty() || all.back() == after ? nullptr : all.back();
                return found != nullptr;
            },
            30);
        return found;
    }

    /// Every path at once, plain and mirrored, flown by the largest critters: the crowned blobs of the fourth wave, the
    /// widest, and the squids in helmets of the third, the tallest. Calls `launched` as each attack is under way.
    void startEveryPath(const std::function<void(int path, bool mirrored)>& launched = [](int, bool) {}) {
        for (int path = 0; path < 5; ++path) {
            for (const bool mirrored : {false, true}) {
                // `startAttack` takes its critters from these counters, so they are set before
                // each call: the third attack of the third wave for the mirrored flights, the
                // first of the fourth wave for the plain ones. They keep the last values
                // afterwards.
                stage->WaveIndex = mirrored ? 2 : 3;
                stage->PassedSegments = mirrored ? 2 : 0;
                stage->startAttack(path);
                launched(path, mirrored);
            }
        }
    }

    /// A shot of the ship's that is strong enough for anything, right on a target.
    void shoot(const Node& target, int power = 1000) {
        // Made at the target's own position, so it cannot miss; the hit itself comes with the next
        // frames, which the caller has to run.
        Object& shot = instantiate(ship->Bullets[0], stage, target.position());
        shot.get<GalaxyBullet>()->Power = power;
    }

    void shootAll(GalaxyEnemyCluster& cluster) {
        for (const Ref<Object>& enemy : cluster.ClusterEnemies) {
            // The references of critters already downed are empty and are passed over.
            if (enemy) shoot(*enemy);
        }
        app.frames(2);
    }

    /// Something harmful, made at the ship; "GalaxyEnemyBullet" or "GalaxyEnemy".
    void touchShip(std::string_view tag) {
        // The ship tells what touched it by the tag, so a bare object with a small trigger is
        // enough to stand for a shot or a body.
        Object& thing = stage->addChild("Harm", ship->position()).setTag(std::string(tag));
        thing.add<CircleCollider>(0.1f).asTrigger();
        // Gone after 0.2 s, well before the ship can be hurt again, so one call costs one life at
        // most.
        thing.destroy(0.2f);
        app.frames(2);
    }

    // Makes a pickup on the ship and lets two frames pass for the catch. A name is given before
    // those frames run, so that it is in place when the ship meets the pickup.
    template <class Kind>
    void dropOnShip(const Template& pickup, std::string name = {}) {
        auto& item = instantiate<Kind>(pickup, stage, ship->position());
        if (!name.empty()) item.setName(std::move(name));
        app.frames(2);
    }

    int shotsFiredIn(float seconds) {
        // Holds references rather than plain pointers: that of a shot that has gone turns empty,
        // so a new shot made at the same address is not mistaken for it.
        std::vector<Ref<Object>> seen;
        for (Object* shot : findAllTagged(kPlayerShotTag)) seen.emplace_back(shot);
        const auto before = static_cast<int>(seen.size());
        // Looks after every frame, because a shot may be fired and gone again before the time is
        // up.
        app.afterFrame = [&] {
            for (Object* shot : findAllTagged(kPlayerShotTag)) {
                if (std::ranges::find(seen, shot, &Ref<Object>::get) == seen.end()) seen.emplace_back(shot);
            }
        };
        app.wait(seconds);
        // The hook refers to the local `seen`, so it must not outlive this call.
        app.afterFrame = nullptr;
        // The shots already in flight at the start are in `seen` too and are taken off.
        return static_cast<int>(seen.size()) - before;
    }

    int coins() const { return platform::settings().getInt("_GlobalCoinsScore"); }

    Ref<GalaxyGame> game;
    Ref<GalaxyPlayer> ship;
    Ref<GalaxyStage> stage;
};

TEST_F(Galaxy, TheFirstAttackLaunchesTenCrittersThatReachTheirSlotsAfterTheirFlight) {
    calm();
    GalaxyEnemyCluster* cluster = waitForAttack();
    ASSERT_TRUE(cluster);
    const double began = gameClock();
    ASSERT_EQ(cluster->ClusterEnemies.size(), 10u);
    EXPECT_EQ(cluster->AnimationDelay, 0.3f);
    EXPECT_EQ(cluster->PathSpeed, 12);
    const Vec2 start = cluster->waypoints.front();
    const auto atStart = [&](int enemy) {
        return glm::distance(cluster->ClusterEnemies[enemy]->position(), start) < 1e-3f;
    };
    // The first critter is left out, as it may already be on its way; the other nine must wait at
    // the start.
    for (int enemy = 1; enemy < 10; ++enemy) EXPECT_TRUE(atStart(enemy));

    app.wait(0.31f);
    EXPECT_FALSE(atStart(1)) << "the second sets off after 0.3 s";
    EXPECT_TRUE(atStart(2));

    GalaxyGrid& grid = *cluster->ClusterGrid;
    ASSERT_TRUE(app.waitUntil([&] { return grid.enemyCount == 10; }, 20));
    // The last of ten sets off after 9 * 0.3 = 2.7 s and flies for 12 s, which makes 14.7.
    // `PathSpeed` is thus a duration in seconds.
    EXPECT_NEAR(gameClock() - began, 14.7, 0.05);
    // Every critter has a slot of its own.
    std::set<std::pair<float, float>> places;
    // Reaching the grid is counted before the critters have settled, so they get a moment to take
    // their slots.
    app.wait(0.4f);
    for (const Ref<Object>& enemy : grid.Enemies) places.insert({enemy->localPosition().x, enemy->localPosition().y});
    // A set drops equal pairs, so two critters in one slot would leave fewer than ten.
    EXPECT_EQ(places.size(), 10u);

    // Then the formation sways half a unit either way.
    float left = 0, right = 0;
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
        app.frames(1);
        // Follows the extremes over five seconds, enough for the grid to reach both ends of its
        // sway.
        left = std::min(left, grid.x());
        right = std::max(right, grid.x());
    }
    EXPECT_NEAR(left, -GalaxyGrid::kSway, 0.02f);
    EXPECT_NEAR(right, GalaxyGrid::kSway, 0.02f);
}

TEST_F(Galaxy, CrittersSpitStraightDownAndTheGooIsGoneAtTheBottom) {
    calm();
    ASSERT_TRUE(waitForAttack());
    Ref<Object> goo;
    ASSERT_TRUE(app.waitUntil(
        [&] {
            const auto all = findAllTagged(kEnemyShotTag);
            if (!all.empty()) goo = all.front();
            // Waits for a goo that is already below 4, so that the rest of its fall can be
            // followed.
            return goo && goo->y() < 4;
        },
        20));
    // A goo spat from low down falls slowly, so follow it until it goes rather than for a set time.
    const float x = goo->x();
    Vec2 last = goo->position();
    EXPECT_TRUE(app.waitUntil(
        [&] {
            if (!goo) return true;
            // Once the goo is gone its reference is empty, so the last place seen is kept for the
            // checks below.
            last = goo->position();
            return false;
        },
        3.1f));
    EXPECT_EQ(last.x, x);
    EXPECT_LT(last.y, -5.9f);
}

TEST_F(Galaxy, AMirroredAttackFliesInTwinsAndIsClearedWhenAllAreDown) {
    calm();
    GalaxyEnemyCluster* first = waitForAttack();
    ASSERT_TRUE(first);
    shootAll(*first);
    // The fourth attack of the second wave is mirrored, with twelve a side.
    stage->WaveIndex = 1;
    stage->PassedSegments = 3;
    shootAll(*waitForAttack());
    GalaxyEnemyCluster* mirrored = waitForAttack(first);
    ASSERT_TRUE(mirrored);
    ASSERT_EQ(mirrored->ClusterEnemies.size(), 24u);
    EXPECT_EQ(mirrored->EnemyCount, 24);
    app.wait(3);
    // The first twelve are one side and the next twelve their twins in the same order, so critter
    // 0 pairs with 12 and 11 with 23: opposite x, same y.
    for (int i = 0; i < 12; ++i) {
        const Vec2 one = mirrored->ClusterEnemies[i]->position();
        const Vec2 twin = mirrored->ClusterEnemies[i + 12]->position();
        EXPECT_NEAR(one.x, -twin.x, 0.01f);
        EXPECT_NEAR(one.y, twin.y, 0.01f);
    }

    // One critter is spared on purpose: with 23 of 24 down the attack is not over, and the stage's
    // counters must not move.
    for (int i = 0; i < 23; ++i) shoot(*mirrored->ClusterEnemies[i]);
    app.frames(2);
    EXPECT_EQ(stage->PassedSegments, 4);
    EXPECT_EQ(mirrored->DestroyedEnemies, 23);
    shoot(*mirrored->ClusterEnemies[23]);
    app.frames(2);
    // The last critter ends the attack, which was also the last of its wave: the wave goes up and
    // the attacks start from 0 again.
    EXPECT_EQ(stage->WaveIndex, 2) << "the fifth attack was cleared";
    EXPECT_EQ(stage->PassedSegments, 0);
}

TEST_F(Galaxy, ACritterTakesAsManyHitsAsItsStrength) {
    calm();
    GalaxyEnemyCluster* first = waitForAttack();
    ASSERT_TRUE(first);
    // Set before the first attack is cleared, so that the next one is made up from the fourth
    // wave, whose critters are the toughest.
    stage->WaveIndex = 3;
    stage->PassedSegments = 0;
    shootAll(*first);
    GalaxyEnemyCluster* strong = waitForAttack(first);
    ASSERT_TRUE(strong);
    const Ref<Object> critter = strong->ClusterEnemies.front();
    const Ref<Object> figure = critter->get<GalaxyEnemy>()->figure;
    const Vec2 size = figure->scale();
    for (int hit = 1; hit < 4; ++hit) {
        // A power of 1 takes one point of strength: three such shots leave the critter alive, and
        // the fourth brings it down.
        shoot(*critter, 1);
        app.frames(2);
        ASSERT_TRUE(critter) << "down after " << hit << " hits";
    }
    // The shake must be over before the size is compared with the one noted before the first hit.
    app.wait(0.3f);
    EXPECT_EQ(figure->scale(), size) << "a hit shakes a critter, and leaves it its size";
    shoot(*critter, 1);
    app.frames(2);
    EXPECT_FALSE(critter);
    // Four hits on one critter count as one critter down.
    EXPECT_EQ(strong->DestroyedEnemies, 1);
}

TEST_F(Galaxy, EachWaveIsAnnouncedAndTheFourthIsFollowedByTheQueen) {
    waitForPlay();
    ASSERT_TRUE(app.waitUntil([&] { return game->WaveText->active(); }, 1));
    // The same two switches as in `calm`, without its extra wait.
    ship->canFire = false;
    ship->hasWon = true;
    EXPECT_EQ(game->WaveText->text, "Wave 1");
    std::vector<int> announced;
    // Subscribed after the first wave was announced, so only the later three are collected. The
    // numbers count from 0, while the text on the screen counts from 1.
    stage->onNextWave.subscribe(game, [&](int wave) { announced.push_back(wave); });

    const GalaxyEnemyCluster* last = nullptr;
    while (stage->WaveIndex < GalaxyStage::kPlayedWaves) {
        GalaxyEnemyCluster* cluster = waitForAttack(last);
        ASSERT_TRUE(cluster) << "wave " << stage->WaveIndex << ", attack " << stage->PassedSegments;
        // Noted before the shooting, since clearing the wave's last attack moves `WaveIndex` on.
        const int wave = stage->WaveIndex;
        shootAll(*cluster);
        last = cluster;
        // Text is expected only when another wave follows; after the fourth comes the queen.
        if (stage->WaveIndex > wave && stage->WaveIndex < GalaxyStage::kPlayedWaves) {
            app.frames(2);
            EXPECT_EQ(game->WaveText->text, fmt::format("Wave {}", stage->WaveIndex + 1));
        }
    }
    EXPECT_EQ(announced, (std::vector{1, 2, 3}));
    GalaxyQeen* queen = findFirst<GalaxyQeen>();
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->x(), 0);
    EXPECT_NEAR(queen->y(), 7, 0.1f) << "it has just begun its descent";
    app.wait(2.05f);
    // She comes down from 7 to 2 in about two seconds.
    EXPECT_NEAR(queen->y(), 2, 0.01f);
}

TEST_F(Galaxy, TheQueenFallsOnHerTwoHundredthHitAndFiresInBurstsOfTwoToFour) {
    // The ship's own shots are stopped, so that only the hits counted below reach the queen.
    calm();
    stage->GenerateQeen();
    const Ref<GalaxyQeen> queen = findFirst<GalaxyQeen>();

    // Bursts are shots at most 0.3 s apart, and the gaps between them last a second or more.
    std::vector<double> shots;
    std::vector<Ref<Object>> seen;
    app.afterFrame = [&] {
        for (Object* shot : findAllTagged(kEnemyShotTag)) {
            if (std::ranges::find(seen, shot, &Ref<Object>::get) != seen.end()) continue;
            seen.emplace_back(shot);
            // The critters of the first attack fire too.
            if (glm::distance(shot->position(), queen->position()) < 0.2f) shots.push_back(gameClock());
        }
    };
    app.wait(14);
    app.afterFrame = nullptr;
    // Begins with the first shot, and each gap either adds to the last burst or opens a new one.
    // Gaps of 0.2, 0.2, 1.5 and 0.2 s would give bursts of 3 and 2.
    std::vector<int> bursts{1};
    for (size_t i = 1; i < shots.size(); ++i) {
        const double gap = shots[i] - shots[i - 1];
        // A gap between the two limits would belong neither inside a burst nor between bursts.
        EXPECT_TRUE(gap < 0.3 || gap > 0.99) << gap;
        if (gap < 0.3) {
            ++bursts.back();
        } else {
            bursts.push_back(1);
        }
    }
    bursts.pop_back();  // It may have been cut short.
    ASSERT_GE(bursts.size(), 3u);
    for (const int burst : bursts) EXPECT_THAT(burst, testing::AllOf(testing::Ge(2), testing::Le(4)));

    for (int hit = 1; hit <= 50; ++hit) {
        shoot(*queen, 1);
        // A frame after each shot lets the hits land one by one.
        app.frames(1);
    }
    // After 50 of 200 hits 150 are left, and 150 / 200 = 0.75 of the bar.
    EXPECT_FLOAT_EQ(queen->LifeValue->scale().x, 0.75f);
    for (int hit = 51; hit < 200; ++hit) {
        shoot(*queen, 1);
        app.frames(1);
    }
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->LifeIndex, 1);
    // Stronger than the single point that is left: going below zero has to fell her too.
    shoot(*queen, 5);
    app.frames(2);
    EXPECT_FALSE(queen);
}

TEST_F(Galaxy, VolleysGrowWithTheWeaponLevelAndTheWeaponUps) {
    withoutPickups();
    // Keeps the ship from being hurt, and unlike `calm` leaves it firing, which is what is
    // measured here.
    ship->hasWon = true;
    struct Case {
        int level, weaponUps, shotsIn4Seconds;
    };
    // A volley every 0.4, 0.4, 0.3 and 0.2 s; and one, two, four or six shots in each.
    for (const Case& test : {Case{1, 0, 10}, Case{2, 1, 20}, Case{3, 2, 52}, Case{4, 3, 120}, Case{4, 5, 120}}) {
        // The levels count from 1 and the list of templates from 0.
        dropOnShip<GalaxyPowerUp>(stage->WeaponModes[test.level - 1]);
        while (ship->WeaponIndex < test.weaponUps) dropOnShip<GalaxyWeaponUp>(stage->PowerUp, kWeaponUpName);
        app.wait(1);
        EXPECT_EQ(ship->PowerIndex, test.level);
        // The division is between integers, so the tolerances are 1, 2, 6 and 15 shots; a volley
        // may fall just inside or outside the four seconds.
        EXPECT_NEAR(shotsFiredIn(4), test.shotsIn4Seconds, test.shotsIn4Seconds / 8)
            << "level " << test.level << " after " << test.weaponUps << " weapon-ups";
    }
    EXPECT_EQ(ship->RightWing->spriteName(), "galaxy/wing-4");
}

TEST_F(Galaxy, AHitCostsALifeAndABlinkThatNothingElseCanHurt) {
    withoutPickups();
    touchShip(kEnemyShotTag);
    EXPECT_EQ(ship->Lives, 2);
    EXPECT_EQ(game->heartRow->shown(), 2);
    // A different kind of harm straight after the first, to show that the blink covers bodies as
    // well as shots.
    touchShip(kEnemyTag);
    EXPECT_EQ(ship->Lives, 2) << "a body in the same blink";
    EXPECT_FALSE(ship->canFire);
    app.wait(2);
    // Firing comes back after two seconds but the protection lasts three, so for a second the ship
    // fires and cannot be hurt.
    EXPECT_TRUE(ship->canFire) << "it fires again two seconds after the hit";
    EXPECT_TRUE(ship->isHitCooling);
    app.wait(1);
    EXPECT_FALSE(ship->isHitCooling);

    // The bubble keeps off shots, but not bodies.
    dropOnShip<GalaxyShieldIcon>(stage->Shield, kShieldName);
    ASSERT_TRUE(ship->hasShield);
    touchShip(kEnemyShotTag);
    EXPECT_EQ(ship->Lives, 2);
    touchShip(kEnemyTag);
    EXPECT_EQ(ship->Lives, 1);
}

TEST_F(Galaxy, TheFirstShieldToRunOutEndsASecondOne) {
    withoutPickups();
    dropOnShip<GalaxyShieldIcon>(stage->Shield, kShieldName);
    app.wait(3);
    dropOnShip<GalaxyShieldIcon>(stage->Shield, kShieldName);
    // The first bubble's time runs out 6.5 s after it was caught.
    app.wait(3.4f);
    EXPECT_TRUE(ship->hasShield);
    app.wait(0.15f);
    EXPECT_FALSE(ship->hasShield);
    app.wait(0.5f);
    // `hasShield` ends first and the bubble's picture follows, hence the extra half second.
    EXPECT_FALSE(ship->Shield->active());
}

TEST_F(Galaxy, TheBubblePopsTheShotsThatTouchIt) {
    waitForPlay();
    dropOnShip<GalaxyShieldIcon>(stage->Shield, kShieldName);
    app.wait(0.6f);
    // Made by hand rather than with `touchShip`, whose object removes itself after 0.2 s: this one
    // has no timer, so if it goes, the bubble popped it. It lies 0.7 to the side, at the bubble
    // rather than on the ship's middle.
    Object& goo = stage->addChild("Goo", ship->position() + Vec2(0.7f, 0)).setTag(kEnemyShotTag);
    goo.add<CircleCollider>(0.1f).asTrigger();
    const Ref<Object> shot = goo;
    app.frames(2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(ship->Lives, 3);
}

TEST_F(Galaxy, APickupThatIsNotCaughtFallsOutOfTheView) {
    waitForPlay();
    // Far to the left of anything the ship can reach, so nothing can catch it.
    auto& pickup = instantiate<GalaxyWeaponUp>(stage->PowerUp, stage, Vec2(-20, kPlayTop));
    pickup.AnimateItem();
    const Ref<GalaxyWeaponUp> item = pickup;
    app.wait(7.9f);
    // Still there and above the lower edge at 7.9 s, and gone by about 11 s.
    ASSERT_TRUE(item);
    EXPECT_GT(item->y(), -kPlayTop);
    EXPECT_TRUE(app.waitUntil([&] { return !item; }, 3.2f));
}

TEST_F(Galaxy, AFingerAnywhereDragsTheShipWhichStaysInReach) {
    waitForPlay();
    const Vec2 from = ship->position();
    const Vec2 finger = screen::rect().at({0.8f, 0.7f});
    app.down(finger);
    app.move(finger + Vec2(-100, 50));
    // The finger starts away from the ship, and the ship has to move by as much as the finger: 200
    // pixels to the left and 100 up, not to the finger itself.
    app.move(finger + Vec2(-200, 100));
    EXPECT_NEAR(
        glm::distance(mainCamera().worldToScreen(ship->position()), mainCamera().worldToScreen(from) + Vec2(-200, 100)),
        0, 1);

    // The corner of the screen lies beyond the ship's reach, so the ship has to stop short of it,
    // more than 0.3 units from both edges.
    app.move({0, 0});
    app.move({0, 0});
    const Rect view = mainCamera().view();
    EXPECT_TRUE(view.contains(ship->position()));
    EXPECT_GT(ship->x(), view.min.x + 0.3f);
    EXPECT_GT(ship->y(), view.min.y + 0.3f);
    app.up();
    // A new touch in the middle, from which the ship is pushed against the upper limit.
    app.down(screen::rect().at({0.5f, 0.5f}));
    app.move(screen::rect().at({0.5f, 0.99f}));
    app.move(screen::rect().at({0.5f, 0.99f}));
    EXPECT_LT(mainCamera().worldToScreen(ship->position()).y, screen::height() - GameFrame::kTopBarDrop * 2)
        << "below the top bar";
}

TEST_F(Galaxy, OnEveryShapeTheHullStaysWholeOnTheScreenAndBelowTheTopBar) {
    for (const int height : {720, 960, 1170}) {
        restart({.width = 540, .height = height});
        // The restart replaced the running app, so the game is opened again and the references
        // renewed.
        SetUp();
        waitForPlay();
        app.down(screen::rect().at({0.5f, 0.3f}));
        // Far up and to the left, repeated, so that both limits are reached in one drag.
        for (int step = 0; step < 3; ++step) app.move(screen::rect().at({0.01f, 0.99f}));
        const Rect hull = ship->Body->find("hull")->get<Sprite>()->bounds();
        EXPECT_GE(hull.min.x, mainCamera().view().min.x) << "on 540x" << height;
        EXPECT_LE(hull.max.y, layout::clearView(game->topBarReach()).max.y) << "on 540x" << height;
        app.up();
    }
}

/// What a thing covers of the world: all of its pictures that show.
Rect cover(const Object& thing) {
    // Starts inside out, with the lowest corner above the highest, so that the first picture
    // merged sets all four sides. A thing with no picture showing is returned like this.
    Rect all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Graphic* graphic : thing.getAll<Graphic>()) {
        if (graphic->active()) all = all.merged(graphic->bounds());
    }
    return all;
}

/// How far a thing reaches out of a rectangle, in pixels of the screen, on its worst side; 0 or less within it.
float overhang(const Rect& within, const Rect& thing) {
    // The largest of the four distances by which the thing sticks out. With a field from 0 to 10
    // and a thing from -0.2 to 1 across, the left side gives 0.2; when all four are negative, the
    // largest is the smallest clearance.
    const float units = std::max({within.min.x - thing.min.x, thing.max.x - within.max.x, within.min.y - thing.min.y,
                                  thing.max.y - within.max.y});
    return units / layout::unitsPerPixel();
}

TEST_F(Galaxy, OnEveryShapeWhatIsInSightStaysWholeInSightAndClearOfTheTopBar) {
    for (const int height : {720, 960, 1170}) {
        restart({.width = 540, .height = height});
        SetUp();
        calm();
        const Rect view = mainCamera().view();
        // The whole view, except that its top is lowered to the underside of the top bar.
        const Rect field{view.min, {view.max.x, layout::clearView(game->topBarReach()).max.y}};

        startEveryPath([&](int path, bool mirrored) {
            // Those that come in from beyond an edge wait out of sight for their turn.
            if (GalaxyField::kDrawnView.contains(stage->Paths.GetRandomPath(path, mirrored).front())) return;
            // Called straight after the attack was made, so the newest cluster is the one just
            // launched, with its critters still at the start.
            for (const Ref<Object>& critter : findAll<GalaxyEnemyCluster>().back()->ClusterEnemies) {
                EXPECT_FALSE(cover(*critter).overlaps(view)) << "path " << path << " on 540x" << height;
            }
        });
        // Entering from beyond an edge is fine; once a critter is wholly in, it stays so, over its loops, its move into
        // the formation and the sway.
        std::map<const Object*, float> worst;
        // Eighteen seconds cover the longest flight, the move into the formation and some of the
        // sway.
        for (int frame = 0; frame < 18 * kFramesPerSecond; ++frame) {
            app.frames(1);
            for (Object* critter : findAllTagged(kEnemyTag)) {
                const float out = overhang(field, cover(*critter));
                const auto seen = worst.find(critter);
                // A critter enters the map in the first frame in which it is wholly inside, with a
                // value of 0 or less. From then on its worst overhang is kept, so a single frame
                // outside shows up as more than 0.
                if (seen != worst.end()) {
                    seen->second = std::max(seen->second, out);
                } else if (out <= 0) {
                    worst[critter] = out;
                }
            }
        }
        // A critter that never came wholly in would be missing from the map and escape the check
        // below. This also makes sure that the maximum has something to work on.
        ASSERT_EQ(worst.size(), findAllTagged(kEnemyTag).size()) << "every critter comes wholly in, on 540x" << height;
        const float farthest = std::ranges::max(worst | std::views::values);
        EXPECT_LE(farthest, 0) << "pixels out of the field, on 540x" << height;

        // The critters are cleared away so that the queen is alone on the field.
        for (Object* critter : findAllTagged(kEnemyTag)) critter->destroy();
        stage->GenerateQeen();
        // Her descent begins above the view, so she is measured only once it is over.
        app.wait(2);
        const Ref<GalaxyQeen> queen = findFirst<GalaxyQeen>();
        float queenOut = std::numeric_limits<float>::lowest();
        for (int frame = 0; frame < 6 * kFramesPerSecond; ++frame) {
            app.frames(1);
            queenOut = std::max(queenOut, overhang(field, cover(queen->object())));
        }
        EXPECT_LE(queenOut, 0) << "pixels of the queen out of the field, on 540x" << height;
    }
}

TEST_F(Galaxy, OnEveryShapeCrittersOnTheirWayInPassOverTheRestingShipWithAirBetween) {
    // Between the feet of a critter and the top of whatever part of the ship it passes over: a gap that a child sees.
    constexpr float kLeastAir = 0.25f;
    for (const int height : {720, 960, 1170}) {
        restart({.width = 540, .height = height});
        SetUp();
        calm();
        startEveryPath();
        float least = std::numeric_limits<float>::max();
        for (int frame = 0; frame < 18 * kFramesPerSecond; ++frame) {
            app.frames(1);
            std::vector<Rect> critters;
            for (const Object* critter : findAllTagged(kEnemyTag)) critters.push_back(cover(*critter));
            // The ship is taken part by part: its bounds as a whole would put the height of the
            // tallest part over the wings as well, and make the gap look smaller than it is.
            for (const Graphic* part : ship->Graphics->getAll<Graphic>()) {
                if (!part->active()) continue;
                const Rect below = part->bounds();
                for (const Rect& seen : critters) {
                    // Only a critter that overlaps this part across is above or below it; the
                    // others do not count.
                    if (seen.max.x > below.min.x && seen.min.x < below.max.x) {
                        // From the top of the part up to the critter's feet; an overlap would come
                        // out negative.
                        least = std::min(least, seen.min.y - below.max.y);
                    }
                }
            }
        }
        EXPECT_GE(least, kLeastAir) << "on 540x" << height;
    }
}

TEST_F(Galaxy, OnEveryShapeEveryKindOfPickupSwingsItsWholeSwingWhollyOnTheScreen) {
    // One falling pickup with its worst overhang and the ends of its swing, which start at
    // opposite extremes so that the first frame in sight replaces them.
    struct Fall {
        Ref<GalaxyPickup> pickup;
        float worst = std::numeric_limits<float>::lowest();
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
    };
    for (const int height : {720, 960, 1170}) {
        restart({.width = 540, .height = height});
        SetUp();
        waitForPlay();
        // Nothing catches them on the way.
        ship->col->setEnabled(false);
        std::vector<Template> kinds = stage->WeaponModes;
        kinds.push_back(stage->Shield);
        kinds.push_back(stage->PowerUp);
        // From both places where the stage drops them.
        std::vector<Fall> falls;
        for (const Template& kind : kinds) {
            for (const int x : {0, 1}) {
                auto& pickup = instantiate<GalaxyPickup>(kind, stage, Vec2(x, kPlayTop));
                pickup.AnimateItem();
                falls.push_back({pickup});
            }
        }
        const Rect view = mainCamera().view();
        // Open above and below, since pickups enter at the top and leave at the bottom; only the
        // left and right sides count.
        const Rect sides{{view.min.x, std::numeric_limits<float>::lowest()},
                         {view.max.x, std::numeric_limits<float>::max()}};
        for (int frame = 0; frame < 12 * kFramesPerSecond; ++frame) {
            app.frames(1);
            for (Fall& fall : falls) {
                // Skips pickups that have gone or are not in sight, so the swing is measured only
                // while it can be seen.
                if (!fall.pickup || !cover(fall.pickup->object()).overlaps(view)) continue;
                fall.worst = std::max(fall.worst, overhang(sides, cover(fall.pickup->object())));
                fall.left = std::min(fall.left, fall.pickup->x());
                fall.right = std::max(fall.right, fall.pickup->x());
            }
        }
        for (const Fall& fall : falls) {
            EXPECT_LE(fall.worst, 0) << "pixels of a pickup off a side of the screen, on 540x" << height;
            // Both ends 1.5 from the middle make 3. Checking the full width shows that the pickup
            // was not kept on the screen by a smaller swing.
            EXPECT_NEAR(fall.right - fall.left, 3, 0.05) << "a swing of 1.5 either side, on 540x" << height;
        }
    }
}

TEST_F(Galaxy, ThreeHitsLoseAndTheFailPanelShowsThreeSecondsLater) {
    waitForPlay();
    loseAllLives();
    EXPECT_EQ(ship->Lives, 0);
    EXPECT_FALSE(ship->Graphics->active());
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    // The panel is due three seconds after the last hit; the two waits bracket it.
    app.wait(2.9f);
    EXPECT_FALSE(app.endPanel());
    EXPECT_TRUE(app.waitUntil([&] { return app.endPanel() == Outcome::Failed; }, 0.2f));
}

TEST_F(Galaxy, AQueenDownedAfterTheLastLifeIsLostLeavesTheRoundLost) {
    waitForPlay();
    stage->GenerateQeen();
    const Ref<GalaxyQeen> queen = findFirst<GalaxyQeen>();
    // The queen is already there while the lives are lost, so she can still be shot after the
    // round is decided.
    loseAllLives();
    app.wait(1);
    ASSERT_EQ(ship->Lives, 0);
    // A shot that was already on its way.
    ASSERT_TRUE(queen);
    // Downing her would normally win the round; here it comes a second after the last life went.
    shoot(*queen);
    app.frames(2);
    EXPECT_FALSE(queen);
    app.wait(2.5f);
    ASSERT_EQ(app.endPanel(), Outcome::Failed);

    app.back();
    app.wait(2);
    app.tap("Play");
    // Pausing, resuming and a long wait give a late win every chance to show: no finish event, no
    // coins, and the panel still says failed.
    app.wait(10);
    EXPECT_EQ(app.eventCount("GameFinished"), 0);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
}

TEST_F(Galaxy, AWinGivesAStarForEachLifeLeft) {
    for (const int lives : {3, 1}) {
        SetUp();
        withoutPickups();
        ship->canFire = false;
        // Takes lives until `lives` are left: none for 3, two hits for 1. The wait after each
        // outlasts the blink, so that the next one counts.
        for (int hit = lives; hit < 3; ++hit) {
            touchShip(kEnemyShotTag);
            app.wait(3.1f);
        }
        stage->GenerateQeen();
        shoot(*findFirst<GalaxyQeen>());
        ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 7));
        EXPECT_EQ(app.endPanel(), Outcome::Won);
        // The stars come in after the panel has opened, so they are counted only now.
        app.wait(4);
        EXPECT_EQ(std::ranges::count_if(game->EndGame->Stars,
                                        [](const Ref<Sprite>& star) { return star->spriteName() == "ui/star"; }),
                  lives);
        // The second round runs in the same app without a restart, so the events add up: one after
        // the first win, two after the second.
        EXPECT_EQ(app.eventCount("GameFinished"), lives == 3 ? 1 : 2);
    }
}

}  // namespace
}  // namespace playnest::galaxy
